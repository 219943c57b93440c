// The seam between the window backend's two halves: the OpenGL half here, shared by every window
// system, and the window-system half (x11/, win32/), one file set per system.
//
// A window-system half implements:
//   run()                          console.h: enterResourceFolder(), connects to the window system,
//                                  startProgram(), then runWindow()
//   backend::now, sleepUntil       backend.h: the real local clock
//   clipboardText()                console.h: the system clipboard's text in code page 437
//   capsLockOn(), numLockOn()      console.h: the keyboard's lock indicators
//   playTones()                    console.h: the tones, where the system sounds them
//   everything in namespace native below
// and calls back, on the window thread, the handlers at the end of this file.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "console/key_codes.h"
#include "console/window/icon.h"

namespace con {

// A key press as the console numbers it, with the modifiers held at the time.
struct KeyStroke {
    KeyCode key = 0;       // character, scan code x 256, or a modifier
    std::string typed;     // what goes into the typed-key buffer; empty for a modifier
    bool alt = false;      // for the runtime's own Alt+Enter
};

enum class MouseButton { Left, Right, Middle, WheelAway, WheelTowards, Other };

namespace native {

// ---------------------------------------------------------------------------------------------
// Supplied by the window-system half; window thread only, except wake()
// ---------------------------------------------------------------------------------------------

// Makes the window, of a size in pixels, with its OpenGL context current on this thread, and
// starts delivering its events. A window that cannot be made ends the process.
void openWindow(int width, int height, const std::string& title);
void setTitle(const std::string& title);
void setIcon(const Icon& icon);
void moveWindow(int x, int y);
// Asks for a client size; the window system answers with onResized().
void resizeWindow(int width, int height);
void setFullScreen(bool on);
// Puts the pointer on a pixel of the client area.
void warpPointer(int x, int y);
// Shows the back buffer; its content is undefined afterwards.
void swapBuffers();
// True when presentRows() shows part of the back buffer and leaves the back buffer as it is, so
// that a frame need draw only what changed.
bool keepsBackBuffer();
// True when the back buffer takes a new size of the window only at the next swap, and only at the
// first OpenGL call after it; false when it follows the window at once.
bool sizesBuffersAtSwap();
// Shows the back buffer's rows top to top + height - 1, in pixels from the top; a system that
// cannot show part of it swaps the buffers.
void presentRows(int top, int height);
// An OpenGL entry point by name, in the window's context; null when it has none.
using GlFunction = void (*)();
GlFunction glFunction(const char* name);

// Hands the key presses and releases that have arrived to offerKey() and the input tables.
void readKeyboard();
// Handles the window's other events (pointer, size, exposure, close) and carries out the
// requests made above that the window system queues.
void handleEvents();
// Sleeps until an event arrives, wake() is called, or the timeout passes (-1: none).
void waitForWork(int timeoutMilliseconds);
// Ends the window thread's current or next waitForWork(); safe from any thread.
void wake();

}  // namespace native

// ---------------------------------------------------------------------------------------------
// Offered by the shared half to the window-system half
// ---------------------------------------------------------------------------------------------

// Makes the executable's folder the working directory, where the program finds its fonts and
// settings (on Windows the root of the current drive when the executable's path cannot be had),
// and keeps the directory it was started from as the start directory.
void enterResourceFolder();
// Runs the program on a thread of its own, with the key-down report when the environment asks for
// it (key_down_report.h); a failure that escapes the program ends in the error dialog.
void startProgram(void (*program)());
// The window thread's loop, on the initial thread; the window is made once there is a page.
[[noreturn]] void runWindow();

// The window-system half's events, in pixels of the client area from its top left.
void onExposed();
void onResized(int width, int height);
void onPointerMoved(int x, int y);
void onMouseButton(MouseButton button, bool down, int x, int y);
// A physical key (the window system's own number for it) went down; `strokeOf` makes its
// stroke. Held, it repeats: the key stays down and types again. A new press goes to the runtime's
// own keys first (the dialog's answers, Alt+Enter); a key the runtime takes is seen by the
// program neither pressed nor released.
void onKeyPressed(unsigned physical, const std::function<KeyStroke()>& strokeOf);
// A physical key went up. Two physical keys can give one number (Enter and the keypad's Enter,
// Home and the keypad's Home): the number stays down until the last of them is released.
void onKeyReleased(unsigned physical);
// The keyboard went to another window: every key is up.
void onKeysLost();
// The physical keys held, each with the number its press set (0: taken by the runtime).
const std::unordered_map<unsigned, KeyCode>& heldKeys();
// The user asks to close the window.
void onCloseRequest();
// The window system runs a loop of its own that holds the window thread (Windows, while the user
// moves or sizes the window): the pages handed over meanwhile are drawn from there.
void onModalTick();

}  // namespace con
