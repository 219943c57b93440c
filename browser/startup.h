// Start-up: defaults, the window, the folders, the fonts, the settings file and the first paint.
#pragma once

namespace tl {

void startUp();

// Two of start-up's steps, when the settings give no row count: the wait for a key or wheel
// notch, and the list taking the window's size in cells.
void waitForKey();
void resizeToWindow();

}  // namespace tl
