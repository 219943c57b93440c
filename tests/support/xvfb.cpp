// Starting and stopping Xvfb. The server picks a free display number itself and writes it to the
// pipe that it is given.
#include "tests/support/xvfb.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "tests/support/child_process.h"

namespace testing_support {

namespace {

// Xvfb took over 20 s to start beside two dozen busy loops; a longer wait costs nothing while it
// starts in time, and stays below the window tests' CTest timeout.
constexpr int startPatienceMilliseconds = 120'000;
constexpr auto stopPatience = std::chrono::seconds(5);

// Xvfb removes its socket and lock file only when it is asked to end; a server that does not end
// in time is killed.
void stopServer(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + stopPatience;
    while (waitpid(pid, nullptr, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            stopProcess(pid);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace

Xvfb::Xvfb() {
    int channel[2];
    if (pipe(channel) != 0) throw std::runtime_error("cannot make a pipe for Xvfb");
    Launch launch;
    // -noreset: the server lives on when its last client leaves, as clients come and go.
    launch.arguments = {"Xvfb", "-displayfd", std::to_string(channel[1]), "-screen", "0", "1920x1080x24",
                        "-nolisten", "tcp", "-noreset"};
    launch.closeInChild = channel[0];
    try {
        server_ = spawn(launch);
    } catch (...) {
        close(channel[0]);
        close(channel[1]);
        throw;
    }
    close(channel[1]);
    std::string number;
    pollfd answer{channel[0], POLLIN, 0};
    char c = 0;
    while (poll(&answer, 1, startPatienceMilliseconds) == 1 && read(channel[0], &c, 1) == 1 && c != '\n') number += c;
    close(channel[0]);
    if (number.empty() || c != '\n') {
        stopServer(server_);
        throw std::runtime_error("Xvfb did not start within 120 s");
    }
    display_ = ":" + number;
}

Xvfb::~Xvfb() { stopServer(server_); }

}  // namespace testing_support
