// Starting the programs under test (as program_under_test.h says), running the X tools, taking screenshots, and the WM's close
// request sent with Xlib.
#include "tests/e2e/x_session.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "tests/e2e/program_under_test.h"
#include "tests/support/child_process.h"

namespace e2e {

namespace {

// How long one run of an X tool may take before it is stopped (xdotool's --sync waits otherwise).
const std::string toolPatience = "20";

// True when the shell's `command -v` finds the tool, that is, when it exits with status 0; what it
// prints is thrown away.
bool onPath(const std::string& tool) {
    return std::system(("command -v " + tool + " > /dev/null 2>&1").c_str()) == 0;
}

// Strips only newlines and spaces at the end, so "123\n" becomes "123" and leading blanks stay.
std::string trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text;
}

// Reads the whole file on each call, so it shows what has been written so far; a file that does
// not open reads as an empty string.
std::string contents(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

// Checks the three fixed tools and then those launchTools() names, joining the absent ones with ",
// ", as in "xdotool, import".
std::string missingTools() {
    std::string missing;
    std::vector<std::string> tools = {"Xvfb", "xdotool", "import"};
    for (const std::string& tool : launchTools()) tools.push_back(tool);
    for (const std::string& tool : tools) {
        if (!onPath(tool)) missing += (missing.empty() ? "" : ", ") + tool;
    }
    return missing;
}

// After the deadline the condition is asked once more, so one that comes true during the last 50
// ms sleep still counts; a condition that holds at once returns true even with a zero limit.
bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) return condition();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

// ---------------------------------------------------------------------------------------------

Process::Process(const std::string& display, const std::string& program, const std::string& workingDirectory,
                 const std::string& outputFile, int outputDescriptor)
    : outputFile_(outputFile) {
    // The standard error and the key-down report go to files named after the output file, which is
    // how errors() and keyDownReport() find them; a descriptor of -1 leaves the output in the
    // file.
    testing_support::Launch launch;
    launch.arguments = commandFor(program);
    launch.display = display;
    launch.environment = {"TRELOOM_KEY_DOWN_REPORT=" + shownPath(outputFile + ".keys")};
    launch.workingDirectory = workingDirectory;
    launch.output = outputFile;
    launch.outputDescriptor = outputDescriptor;
    launch.errors = outputFile + ".err";
    pid_ = testing_support::spawn(launch);
}

// Stops nothing once waitForExit has set pid_ to -1, because that child has already been reaped.
Process::~Process() {
    testing_support::stopProcess(pid_);
    afterProgram();
}

int Process::waitForExit(std::chrono::milliseconds limit) {
    int status = 0;
    // With WNOHANG, waitpid returns the pid only once the child has ended, and it reaps the child
    // then, which is why pid_ is cleared afterwards.
    const bool ended = eventually([&] { return waitpid(pid_, &status, WNOHANG) == pid_; }, limit);
    if (!ended) return -1;
    pid_ = -1;
    // A signal maps to 128 plus its number as shells report it, so SIGKILL (9) gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string Process::output() const { return contents(outputFile_); }
std::string Process::errors() const { return contents(outputFile_ + ".err"); }
std::string Process::keyDownReport() const { return contents(outputFile_ + ".keys"); }

// ---------------------------------------------------------------------------------------------

std::string XSession::run(const std::string& command) const {
    // timeout stops any tool after toolPatience seconds and its standard error is dropped; the
    // command goes through the shell, so its quoting is the caller's.
    std::FILE* pipe = popen(("DISPLAY=" + display() + " timeout " + toolPatience + " " + command + " 2>/dev/null").c_str(), "r");
    if (pipe == nullptr) return {};
    std::string output;
    char buffer[4096];
    // Reads to the end of the pipe before pclose, so no output is lost.
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, got);
    pclose(pipe);
    return trimmed(output);
}

unsigned long XSession::findWindow(const std::string& titlePattern) const {
    unsigned long window = 0;
    eventually([&] {
        const std::string found = run("xdotool search --onlyvisible --name '" + titlePattern + "'");
        // Search prints one id per line when several windows match, and the first is taken.
        window = found.empty() ? 0 : std::stoul(found.substr(0, found.find('\n')));
        return window != 0;
    });
    return window;
}

std::string XSession::windowTitle(unsigned long window) const {
    return run("xdotool getwindowname " + std::to_string(window));
}

std::string XSession::windowSize(unsigned long window) const {
    const std::string geometry = run("xdotool getwindowgeometry " + std::to_string(window));
    const std::size_t at = geometry.find("Geometry: ");
    // Skips the 10 characters of "Geometry: " and keeps the rest of that line, such as "1488x784".
    return at == std::string::npos ? std::string() : geometry.substr(at + 10, geometry.find('\n', at) - at - 10);
}

int XSession::keyCode(const std::string& keySymbol) const {
    Display* connection = XOpenDisplay(display().c_str());
    if (connection == nullptr) return 0;
    // 0 also when no key of the server's keyboard carries the symbol.
    const int code = XKeysymToKeycode(connection, XStringToKeysym(keySymbol.c_str()));
    XCloseDisplay(connection);
    return code;
}

void XSession::sendKey(int keyCode, bool down) const {
    Display* connection = XOpenDisplay(display().c_str());
    if (connection == nullptr) return;
    XTestFakeKeyEvent(connection, static_cast<unsigned>(keyCode), down ? True : False, CurrentTime);
    // XSync makes the server process the event before the connection closes.
    XSync(connection, False);
    XCloseDisplay(connection);
}

void XSession::focus(unsigned long window) const { run("xdotool windowfocus --sync " + std::to_string(window)); }

void XSession::requestClose(unsigned long window) const {
    Display* connection = XOpenDisplay(display().c_str());
    if (connection == nullptr) return;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(connection, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(connection, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // The event goes to the window itself with an empty event mask, so only the client that
    // selected nothing, its owner, gets it as a ClientMessage.
    XSendEvent(connection, window, False, NoEventMask, &event);
    XSync(connection, False);
    XCloseDisplay(connection);
}

// imagemagick writes the window as a binary PPM of 8-bit channels: "P6", width, height, 255, then
// RGB bytes.
Screenshot takeScreenshot(const XSession& session, unsigned long window) {
    Screenshot shot;
    std::FILE* pipe = popen(("DISPLAY=" + session.display() + " timeout " + toolPatience + " import -window " + std::to_string(window) +
                             " -depth 8 ppm:- 2>/dev/null").c_str(), "r");
    if (pipe == nullptr) return shot;
    int maximum = 0;
    // In fscanf, each space matches any white space, newlines included; a maximum of 255 means one
    // byte per channel.
    if (std::fscanf(pipe, "P6 %d %d %d", &shot.width, &shot.height, &maximum) == 3 && maximum == 255) {
        std::fgetc(pipe);  // the one white-space byte before the pixels
        // Width times height times 3 bytes, so a window of 1488 x 784 takes 3,499,776.
        std::vector<unsigned char> rgb(static_cast<std::size_t>(shot.width) * shot.height * 3);
        if (std::fread(rgb.data(), 1, rgb.size(), pipe) == rgb.size()) {
            for (std::size_t i = 0; i < rgb.size(); i += 3) shot.pixels.push_back(rgb[i] << 16 | rgb[i + 1] << 8 | rgb[i + 2]);
        }
    }
    pclose(pipe);
    // Any failure leaves a size of 0 x 0, so width times height always equals the number of
    // pixels.
    if (shot.pixels.empty()) shot.width = shot.height = 0;
    return shot;
}

}  // namespace e2e
