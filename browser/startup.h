// Start-up: defaults, the window, the folders, the fonts, the settings file and the first paint.
#pragma once

namespace tl {

void STARTUP();

}  // namespace tl
