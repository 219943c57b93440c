// A double tap of left Alt: full screen on, or back to the window.
#pragma once

namespace tl {

// A double tap of left Alt: full screen on, or back to the window.
void switchFullScreenOnDoubleLeftAlt();

}  // namespace tl
