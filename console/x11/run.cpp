// The X11 half of the window backend: freeglut for the window and its OpenGL context, Xlib for the
// keyboard, the clipboard, the lock keys, the title and the icon.
//
//   [x] run              run.cpp       the resource folder, the display and its loss, the program's thread
//   [x] the window       window.cpp    freeglut's window and callbacks, title and icon (EWMH),
//                                      position, size, full screen, pointer warp, buffer swap,
//                                      rows of the back buffer shown alone (GLX_MESA_copy_sub_buffer)
//   [x] events           window.cpp    freeglut's event pump; the wait on X and the wake; X errors,
//                                      the window destroyed from outside
//   [x] wake             wake.cpp      an eventfd
//   [x] keyboard         keyboard.cpp  every key by its physical key, on a connection of its own
//   [x] clipboard        clipboard.cpp reading CLIPBOARD, else PRIMARY, as UTF-8
//   [x] lock keys        lock_keys.cpp the keyboard's indicators (XKB)
//   [x] tones            tones.cpp     none: the Linux build sounds no tones
//   [ ] writing to the clipboard: nothing asks for it
#include <GL/freeglut.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

#include "console/backend.h"
#include "console/console.h"
#include "console/window/window_system.h"
#include "console/x11/keyboard.h"

namespace con {

namespace {

// A lost connection to the X server (the server gone, the session ended, the client killed) ends
// the process at once with a failure: Xlib's own handler calls exit(), whose handlers would tear
// down what the program's thread still runs on.
int onDisplayLost(Display* display) {
    std::fflush(stdout);
    std::fprintf(stderr, "treloom: lost the connection to the X display \"%s\"\n", DisplayString(display));
    std::_Exit(1);
}

}  // namespace

int run(int argc, char** argv, void (*program)()) {
    // Three threads talk to the X server: the window's, the keyboard's connection on it, and the
    // program's clipboard and lock-key queries.
    XInitThreads();
    XSetIOErrorHandler(onDisplayLost);
    enterResourceFolder();
    if (!openKeyboard()) {
        const char* name = std::getenv("DISPLAY");
        std::fprintf(stderr, "treloom: cannot open the X display \"%s\"\n", name != nullptr ? name : "");
        return 1;
    }
    glutInit(&argc, argv);
    startProgram(program);
    runWindow();
}

}  // namespace con
