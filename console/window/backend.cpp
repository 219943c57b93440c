// The window backend's side of the program thread: its start, the seam (display requests, the
// error dialog, the end) and the window operations, each handed to the window thread as a request.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <string>
#include <thread>

#include "console/backend.h"
#include "console/console.h"
#include "console/input.h"
#include "console/page.h"
#include "console/window/key_down_report.h"
#include "console/window/window_shared.h"
#include "console/window/window_system.h"
#include "platform/system.h"

namespace con {

namespace {

using Guard = std::lock_guard<std::mutex>;

// How long waitForWindow() waits at most, so that a window that never appears cannot hang the program.
constexpr auto windowPatience = std::chrono::seconds(10);

// A failure that escapes the program still ends in the error dialog, never in a crash; the
// program cannot go on from there, so either answer ends it, with a status that tells so.
void runProgram(void (*program)()) {
    try {
        program();
        endProgram();
    } catch (const std::bad_alloc&) {
        backend::errorDialog(errorText(Error::OutOfMemory));
    } catch (const std::exception& failure) {
        backend::errorDialog(failure.what());
    }
    closeAllFiles();
    std::fflush(stdout);
    std::_Exit(1);
}

}  // namespace

// The start directory stays known by its name, even when it was removed before the start.
void enterResourceFolder() {
    std::string start;
    os::workingFolder(start);
    setStartDirectory(start);
    const std::string resources = os::executableFolder();
    if (resources.empty() || !os::changeWorkingFolder(resources.c_str())) {
        std::fprintf(stderr, "treloom: cannot enter the executable's folder \"%s\"\n", resources.c_str());
    }
}

void startProgram(void (*program)()) {
    startKeyDownReport();
    std::thread(runProgram, program).detach();
}

// ---------------------------------------------------------------------------------------------
// The seam
// ---------------------------------------------------------------------------------------------

namespace backend {

// The caller holds the page lock, so the copy is of one consistent page. While a frame waits to be
// shown the window is awake for it already; a newer page simply replaces it.
void present(const Page& page) {
    WindowShared& s = shared();
    bool wasPending = false;
    {
        Guard guard(s.lock);
        takeFrame(page, s.presented);
        wasPending = s.framePending;
        s.framePending = true;
        s.displayed = true;
    }
    if (!wasPending) native::wake();
}

void inputPolled() {}

bool errorDialog(std::string_view message) {
    std::fprintf(stderr, "error dialog: %.*s\n", static_cast<int>(message.size()), message.data());
    WindowShared& s = shared();
    std::unique_lock<std::mutex> lock(s.lock);
    s.dialogMessage = message;
    s.dialogAnswer = DialogAnswer::Unanswered;
    s.dialogOpen = true;
    native::wake();
    s.changed.wait(lock, [&] { return s.dialogAnswer != DialogAnswer::Unanswered; });
    return s.dialogAnswer == DialogAnswer::Continue;
}

// Ends the process from whichever thread asks; the other thread's state is not touched again.
void endProgram() {
    std::fflush(stdout);
    noteProgramEnd();
    std::_Exit(0);
}

}  // namespace backend

// ---------------------------------------------------------------------------------------------
// The window
// ---------------------------------------------------------------------------------------------

void setTitle(std::string_view title) {
    {
        Guard guard(shared().lock);
        shared().title = title;
        shared().titlePending = true;
    }
    native::wake();
}

std::string title() {
    Guard guard(shared().lock);
    return shared().title;
}

void setProgramIcon() {
    {
        Guard guard(shared().lock);
        shared().iconPending = true;
    }
    native::wake();
}

void moveWindow(int x, int y) {
    {
        Guard guard(shared().lock);
        shared().moveX = x;
        shared().moveY = y;
        shared().movePending = true;
    }
    native::wake();
}

void waitForWindow() {
    WindowShared& s = shared();
    std::unique_lock<std::mutex> lock(s.lock);
    s.changed.wait_for(lock, windowPatience, [&] { return s.shown; });
}

// The user's size while the page is the one that was shown when the user sized the window; the
// page's own size otherwise.
int windowWidth() {
    const WindowShared& s = shared();
    Guard guard(shared().lock);
    const Page& p = page();
    return s.userSized && s.sizedColumns == p.columns && s.sizedRows == p.rows ? s.width : p.columns * fontWidth();
}

int windowHeight() {
    const WindowShared& s = shared();
    Guard guard(shared().lock);
    const Page& p = page();
    return s.userSized && s.sizedColumns == p.columns && s.sizedRows == p.rows ? s.height : p.rows * fontHeight();
}

void allowFullScreen(FullScreenMode mode, bool smooth) {
    Guard guard(shared().lock);
    shared().fullScreenAllowed = true;
    shared().allowedMode = mode;
    shared().allowedSmooth = smooth;
}

void setFullScreen(FullScreenMode mode, bool smooth) {
    {
        Guard guard(shared().lock);
        shared().fullScreenMode = mode;
        shared().smooth = smooth;
        shared().fullScreenPending = true;
    }
    native::wake();
}

FullScreenMode fullScreenMode() {
    Guard guard(shared().lock);
    return shared().fullScreenMode;
}

bool fullScreenSmooth() {
    Guard guard(shared().lock);
    return shared().smooth;
}

// The program sees the pointer in its new cell at once; the window moves the real pointer.
void movePointer(int column, int row) {
    input::mouseMoved(column, row);
    {
        Guard guard(shared().lock);
        shared().pointerColumn = column;
        shared().pointerRow = row;
        shared().pointerPending = true;
    }
    native::wake();
}

}  // namespace con
