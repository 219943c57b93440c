// The eleven font settings: loaded once at start-up, chosen by a one-character key.
#pragma once

namespace tl {

// Loads every font of the table from the resource folder, in the table's order.
void loadFonts();
// Selects the font of the key in WAITINGFORAKEY (compared in upper case) and presents; a key
// whose font did not load leaves the screen's font as it is.
void chooseFont();

}  // namespace tl
