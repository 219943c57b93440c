// The benchmarks' own Xvfb, stopped at every exit, freeglut's exit on an error included.
#include "bench/support/xvfb.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

extern char** environ;

namespace bench {

namespace {

pid_t server = -1;

void stopXvfb() {
    if (server <= 0) return;
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
    server = -1;
}

// Starts Xvfb on a free display number, which it writes to the pipe it is given; its process id.
pid_t startXvfb(std::string& display) {
    int channel[2];
    if (pipe(channel) != 0) return -1;
    const std::string fd = std::to_string(channel[1]);
    const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten", "tcp", nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int failed = posix_spawnp(&pid, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(channel[1]);
    if (failed != 0) {
        close(channel[0]);
        return -1;
    }
    std::string number;
    pollfd answer{channel[0], POLLIN, 0};
    char c = 0;
    while (poll(&answer, 1, 20'000) == 1 && read(channel[0], &c, 1) == 1 && c != '\n') number += c;
    close(channel[0]);
    if (number.empty() || c != '\n') {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return -1;
    }
    display = ":" + number;
    return pid;
}

}  // namespace

bool ensureDisplay() {
    if (std::getenv("DISPLAY") != nullptr) return true;
    std::string display;
    server = startXvfb(display);
    if (server < 0) return false;
    std::atexit(stopXvfb);
    setenv("DISPLAY", display.c_str(), 1);
    return true;
}

}  // namespace bench
