// The window tests' X session: a private X server (Xvfb) with the programs they start in it, the
// commands they run against it (xdotool, imagemagick) and bounded waiting.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/xvfb.h"

namespace e2e {

// Which of the tools these tests need is missing from PATH; empty when all are there.
std::string missingTools();

// How many times slower than the plain Linux build's the programs under test run (the build sets
// it: more under the sanitizers and under wine); a bound that a test times on its own clock, from
// outside the program, is scaled by it.
inline constexpr int slowdown = TRELOOM_E2E_SLOWDOWN;

// How long a test waits for the program to show or do something before it fails: what a start-up
// may take on a loaded machine, in the build under test (the build sets it, scaled like the
// bounds). Waiting longer costs nothing while the tests pass.
inline constexpr std::chrono::seconds patience{TRELOOM_E2E_PATIENCE_SECONDS};

// Polls `condition` every 50 ms until it holds or `limit` has passed; its last answer.
bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds limit = patience);

// A program of the build under test started in the session, its standard output going to a file
// (or to a descriptor of this process, when one is given) and its standard error to the file name
// with ".err" added; its key-down report (console/window/key_down_report.h) goes to the file name
// with ".keys" added. It ends with this process at the latest.
class Process {
public:
    Process(const std::string& display, const std::string& program, const std::string& workingDirectory,
            const std::string& outputFile, int outputDescriptor = -1);
    ~Process();  // kills the program if it still runs
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // The exit status once the program has ended within `limit`; -1 if it has not.
    int waitForExit(std::chrono::milliseconds limit);
    // What the program has written so far on standard output, and on standard error.
    std::string output() const;
    std::string errors() const;
    std::string keyDownReport() const;

private:
    pid_t pid_ = -1;
    std::string outputFile_;
};

// The session's server starts with it and stops with it.
class XSession {
public:
    const std::string& display() const { return server_.display(); }
    // Runs a shell command with DISPLAY set to this session; its standard output, trimmed.
    std::string run(const std::string& command) const;
    // The id of the visible window whose title matches the pattern, once there is one; 0 if none comes.
    unsigned long findWindow(const std::string& titlePattern) const;
    std::string windowTitle(unsigned long window) const;
    // The window's size in pixels, "WIDTHxHEIGHT", as the server has it.
    std::string windowSize(unsigned long window) const;
    // The server's key code of a key symbol ("Shift_R"). xdotool, given a symbol, may press a
    // modifier with it; given the key code, it presses that key alone.
    int keyCode(const std::string& keySymbol) const;
    // Presses or releases a key by its key code, as the keyboard does, for the window that has the
    // focus; the server has the event when this returns.
    void sendKey(int keyCode, bool down) const;
    // Gives the window the keyboard focus (there is no window manager to do it).
    void focus(unsigned long window) const;
    // The window manager's close request (WM_DELETE_WINDOW), as a window manager sends it; the
    // server has it when this returns.
    void requestClose(unsigned long window) const;

private:
    testing_support::Xvfb server_;
};

// A screenshot of a window, as 0xRRGGBB pixels row by row from the top.
struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<unsigned> pixels;
};
Screenshot takeScreenshot(const XSession& session, unsigned long window);

}  // namespace e2e
