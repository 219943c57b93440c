// The keyboard, read from the X server on a connection of its own so that every press and release
// is known by its physical key: a release clears exactly what its press set.
#pragma once

namespace con {

// Opens the keyboard's connection, which also tells whether the display can be reached at all;
// false when it cannot. The connection then belongs to the window thread.
bool openKeyboard();
// Watches the window's key and focus events, and its destruction, on the keyboard's connection.
void watchKeyboard(unsigned long window);
// The connection's descriptor, to wait on.
int keyboardDescriptor();

// The window was destroyed (window.cpp); window thread only.
void onWindowDestroyed();

}  // namespace con
