// Starting Xvfb and the programs under test, running the X tools, taking screenshots, and the WM's
// close request sent with Xlib.
#include "tests/e2e/x_session.h"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace e2e {

namespace {

// How long one run of an X tool may take before it is stopped (xdotool's --sync waits otherwise).
const std::string toolPatience = "20";

bool onPath(const std::string& tool) {
    return std::system(("command -v " + tool + " > /dev/null 2>&1").c_str()) == 0;
}

std::string trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text;
}

// How a program is started: its arguments, display, working directory and where its standard
// output and error go; `closeInChild` is a descriptor of this process that it must not keep.
struct Launch {
    std::vector<std::string> arguments;
    std::string display;
    std::string workingDirectory;  // this process's when empty
    std::string output = "/dev/null";
    std::string errors = "/dev/null";
    int closeInChild = -1;
};

// Starts a program that the kernel kills when this process ends, however it ends, so that no
// server or program outlives a test that was stopped.
pid_t spawn(const Launch& launch) {
    std::vector<std::string> environment;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        if (std::string(*variable).rfind("DISPLAY=", 0) != 0) environment.emplace_back(*variable);
    }
    environment.push_back("DISPLAY=" + launch.display);
    std::vector<char*> argv, envp;
    for (const std::string& argument : launch.arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    for (const std::string& variable : environment) envp.push_back(const_cast<char*>(variable.c_str()));
    envp.push_back(nullptr);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("cannot start " + launch.arguments[0]);
    if (pid > 0) return pid;
    // The child: only calls that are safe between fork and exec.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(127);
    if (launch.closeInChild >= 0) close(launch.closeInChild);
    const int output = open(launch.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int errors = open(launch.errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (output < 0 || errors < 0 || dup2(output, 1) < 0 || dup2(errors, 2) < 0) _exit(127);
    if (!launch.workingDirectory.empty() && chdir(launch.workingDirectory.c_str()) != 0) _exit(127);
    execvpe(argv[0], argv.data(), envp.data());
    _exit(127);
}

std::string contents(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void stop(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// Xvfb removes its socket and lock file only when it is asked to end; a server that does not end
// in time is killed.
void stopServer(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (waitpid(pid, nullptr, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            stop(pid);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace

std::string missingTools() {
    std::string missing;
    for (const char* tool : {"Xvfb", "xdotool", "import"}) {
        if (!onPath(tool)) missing += std::string(missing.empty() ? "" : ", ") + tool;
    }
    return missing;
}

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
                 const std::string& outputFile)
    : pid_(spawn(Launch{{program}, display, workingDirectory, outputFile, outputFile + ".err"})), outputFile_(outputFile) {}

Process::~Process() { stop(pid_); }

int Process::waitForExit(std::chrono::milliseconds limit) {
    int status = 0;
    const bool ended = eventually([&] { return waitpid(pid_, &status, WNOHANG) == pid_; }, limit);
    if (!ended) return -1;
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string Process::output() const { return contents(outputFile_); }
std::string Process::errors() const { return contents(outputFile_ + ".err"); }

// ---------------------------------------------------------------------------------------------

// Xvfb picks a free display number itself and writes it to the pipe it is given.
XSession::XSession() {
    int channel[2];
    if (pipe(channel) != 0) throw std::runtime_error("cannot make a pipe for Xvfb");
    Launch launch;
    launch.arguments = {"Xvfb", "-displayfd", std::to_string(channel[1]), "-screen", "0", "1920x1080x24", "-nolisten", "tcp", "-noreset"};
    launch.closeInChild = channel[0];
    server_ = spawn(launch);
    close(channel[1]);
    std::string number;
    pollfd answer{channel[0], POLLIN, 0};
    char c = 0;
    while (poll(&answer, 1, 20'000) == 1 && read(channel[0], &c, 1) == 1 && c != '\n') number += c;
    close(channel[0]);
    if (number.empty() || c != '\n') {
        stopServer(server_);
        throw std::runtime_error("Xvfb did not start within 20 s");
    }
    display_ = ":" + number;
}

XSession::~XSession() { stopServer(server_); }

std::string XSession::run(const std::string& command) const {
    std::FILE* pipe = popen(("DISPLAY=" + display_ + " timeout " + toolPatience + " " + command + " 2>/dev/null").c_str(), "r");
    if (pipe == nullptr) return {};
    std::string output;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, got);
    pclose(pipe);
    return trimmed(output);
}

unsigned long XSession::findWindow(const std::string& titlePattern) const {
    unsigned long window = 0;
    eventually([&] {
        const std::string found = run("xdotool search --onlyvisible --name '" + titlePattern + "'");
        window = found.empty() ? 0 : std::stoul(found.substr(0, found.find('\n')));
        return window != 0;
    });
    return window;
}

std::string XSession::windowTitle(unsigned long window) const {
    return run("xdotool getwindowname " + std::to_string(window));
}

int XSession::keyCode(const std::string& keySymbol) const {
    Display* display = XOpenDisplay(display_.c_str());
    if (display == nullptr) return 0;
    const int code = XKeysymToKeycode(display, XStringToKeysym(keySymbol.c_str()));
    XCloseDisplay(display);
    return code;
}

void XSession::focus(unsigned long window) const { run("xdotool windowfocus --sync " + std::to_string(window)); }

void XSession::requestClose(unsigned long window) const {
    Display* display = XOpenDisplay(display_.c_str());
    if (display == nullptr) return;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XCloseDisplay(display);
}

// imagemagick writes the window as a binary PPM of 8-bit channels: "P6", width, height, 255, then
// RGB bytes.
Screenshot takeScreenshot(const XSession& session, unsigned long window) {
    Screenshot shot;
    std::FILE* pipe = popen(("DISPLAY=" + session.display() + " timeout " + toolPatience + " import -window " + std::to_string(window) +
                             " -depth 8 ppm:- 2>/dev/null").c_str(), "r");
    if (pipe == nullptr) return shot;
    int maximum = 0;
    if (std::fscanf(pipe, "P6 %d %d %d", &shot.width, &shot.height, &maximum) == 3 && maximum == 255) {
        std::fgetc(pipe);  // the one white-space byte before the pixels
        std::vector<unsigned char> rgb(static_cast<std::size_t>(shot.width) * shot.height * 3);
        if (std::fread(rgb.data(), 1, rgb.size(), pipe) == rgb.size()) {
            for (std::size_t i = 0; i < rgb.size(); i += 3) shot.pixels.push_back(rgb[i] << 16 | rgb[i + 1] << 8 | rgb[i + 2]);
        }
    }
    pclose(pipe);
    if (shot.pixels.empty()) shot.width = shot.height = 0;
    return shot;
}

}  // namespace e2e
