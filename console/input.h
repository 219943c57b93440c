// The key-down table, the key-event queue, the typed-key buffer and the mouse queue: filled by
// the backend (the window thread, or the headless script), polled by the program.
#pragma once

#include <string>
#include <string_view>

#include "console/key_codes.h"

namespace con::input {

// A press marks the key down and queues its number; typed text, when given, goes into the
// typed-key buffer. A release clears exactly what its press set.
void keyPressed(KeyCode key, std::string_view typed);
void keyReleased(KeyCode key);
void releaseAllKeys();
// Text for the typed-key buffer alone, with no key press.
void typed(std::string_view text);

// Each call queues one mouse message with the buttons' states and the pointer cell after it.
void mouseMoved(int column, int row);
void mouseButton(int button, bool down);
// One notch: a message with the movement, then one without.
void mouseWheel(int direction);
int pointerColumn();
int pointerRow();

void clear();

// Called with every answer that keyDown() gives, on the program's thread; null (the default) for
// none. Set before the program starts.
using KeyDownWatcher = void (*)(KeyCode key, bool down);
void watchKeyDown(KeyDownWatcher watcher);

}  // namespace con::input
