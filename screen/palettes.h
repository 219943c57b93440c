// The two states of the palette: grey while the system is busy, its own colour scheme otherwise.
#pragma once

namespace tl {

// Turns each of the 16 palette entries into the grey of its mean level, as read back through the
// colour registers.
void GREYSCALING();

// Sets the system's colour scheme: the 16 standard colours, then its ten own shades.
void SETORIGINALCOLORSCHEME();

}  // namespace tl
