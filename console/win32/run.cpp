// The Win32 half of the window backend: a window of its own class with an OpenGL context through
// WGL, its messages turned into the window thread's events, and the system's clipboard and sound.
//
//   [x] run              run.cpp        the resource folder, pixel-exact sizes, millisecond sleeps,
//                                       the program's thread
//   [x] the window       window.cpp     window class and procedure, WGL context, title and icon,
//                                       position, size, full screen, pointer warp, buffer swap
//   [x] full screen      full_screen_area.cpp the monitor's area, the primary screen's when the
//                                       monitor's cannot be had
//   [x] mouse            window.cpp     buttons (captured while held), wheel notches, motion
//   [x] events           window.cpp     the message pump; pages drawn by a timer while the user
//                                       moves or sizes the window (Windows' own loop)
//   [x] wake             wake.cpp       an event beside the message queue
//   [x] keyboard         keyboard.cpp   every key by its physical key (scan code and extended bit)
//   [x] lock keys        keyboard.cpp   Caps Lock and Num Lock as the window thread last saw them
//   [x] clipboard        clipboard.cpp  CF_UNICODETEXT (which the system makes from CF_TEXT too)
//   [x] tones            tone_player.cpp the wave-out device
//   [ ] writing to the clipboard: nothing asks for it
//   [ ] input methods (IME): keys are read as the layout maps them, as on X11
//   [ ] rows of the back buffer shown alone: every frame is drawn whole and swapped
#include <windows.h>
#include <timeapi.h>

#include "console/console.h"
#include "console/window/window_system.h"

namespace con {

int run(int, char**, void (*program)()) {
    enterResourceFolder();
    // A cell is as many pixels on the screen as in the font, as on X11: no scaling for the
    // screen's resolution.
    SetProcessDPIAware();
    // The rate limiter sleeps for a millisecond or two; the system's default tick is 15.6 ms.
    timeBeginPeriod(1);
    startProgram(program);
    runWindow();
}

}  // namespace con
