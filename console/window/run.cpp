// The window program's start: the folders, the X display, the program on a thread of its own, and
// the window's event loop on the initial thread.
#include <GL/freeglut.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <string>
#include <thread>

#include "console/backend.h"
#include "console/console.h"
#include "console/window/event_loop.h"
#include "platform/system.h"

namespace con {

namespace {

// The executable's folder becomes the working directory; the start directory stays known, by
// its name even when it was removed before the start.
void enterResourceFolder() {
    std::string start;
    os::workingFolder(start);
    setStartDirectory(start);
    const std::string resources = os::executableFolder();
    if (resources.empty() || !os::changeWorkingFolder(resources.c_str())) {
        std::fprintf(stderr, "treloom: cannot enter the executable's folder \"%s\"\n", resources.c_str());
    }
}

// A failure that escapes the program still ends in the error dialog, never in a crash; the
// program cannot go on from there, so either answer ends it.
void runProgram(void (*program)()) {
    try {
        program();
    } catch (const std::bad_alloc&) {
        backend::errorDialog(errorText(Error::OutOfMemory));
    } catch (const std::exception& failure) {
        backend::errorDialog(failure.what());
    }
    endProgram();
}

}  // namespace

int run(int argc, char** argv, void (*program)()) {
    // Three threads talk to the X server: the window's, the keyboard's connection on it, and the
    // program's clipboard and lock-key queries.
    XInitThreads();
    enterResourceFolder();
    Display* keyboardDisplay = XOpenDisplay(nullptr);
    if (keyboardDisplay == nullptr) {
        const char* name = std::getenv("DISPLAY");
        std::fprintf(stderr, "treloom: cannot open the X display \"%s\"\n", name != nullptr ? name : "");
        return 1;
    }
    glutInit(&argc, argv);
    std::thread(runProgram, program).detach();
    runWindow(keyboardDisplay);
}

}  // namespace con
