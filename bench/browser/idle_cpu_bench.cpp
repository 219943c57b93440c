// The whole process's CPU use while the browser sits idle at its top pass rate, and while its
// start-up waits for a key: the program with its window backend, on an X server of its own (Xvfb)
// unless DISPLAY names one, in a small folder. Idle, the settings give the rows so that start-up
// does not wait, and the CPU time of every thread is read from /proc over 10 s of the first idle
// minute, when the loop runs 505 passes a second; waiting, the settings give no rows, and the
// same 10 s are taken from the wait. Prints "NAME: VALUE UNIT" lines.
// A PROGRAM ending in ".exe" is the Windows build's, run under wine in a prefix of the run's own;
// the wine server's CPU time over the same 10 s is printed beside it ("NAME_wineserver_...").
//   treloom_bench_idle_cpu [PROGRAM [TEMP_FOLDER]]
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/support/xvfb.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kEntries = 40;
constexpr auto kStartUp = std::chrono::seconds(3);
// Under wine the process itself takes some seconds to start.
constexpr auto kStartUpUnderWine = std::chrono::seconds(8);
constexpr auto kIdle = std::chrono::seconds(10);

const std::string wine = "/usr/lib/wine/wine64";
const std::string wineServer = "/usr/lib/wine/wineserver";

// Starts a program, its standard output to /dev/null.
pid_t spawn(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        std::fprintf(stderr, "cannot start %s\n", arguments[0].c_str());
        std::exit(1);
    }
    return pid;
}

void stop(pid_t pid) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// User and system time of all the process's threads, in seconds; 0 for no process.
double cpuSeconds(pid_t pid) {
    if (pid == 0) return 0;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // Fields after the command name, which is in parentheses and may hold blanks.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    unsigned long long user = 0, system = 0;
    for (int n = 3; fields >> field; ++n) {
        if (n == 14) user = std::stoull(field);
        if (n == 15) {
            system = std::stoull(field);
            break;
        }
    }
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

bool alive(pid_t pid) { return waitpid(pid, nullptr, WNOHANG) == 0; }

// The wine server of the prefix in WINEPREFIX, found by the prefix in its environment; 0 when none runs.
pid_t wineServerProcess() {
    const std::string prefix = std::string("WINEPREFIX=") + std::getenv("WINEPREFIX");
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::string command;
        std::getline(std::ifstream(entry.path() / "comm"), command);
        if (!command.starts_with("wineserver")) continue;
        std::ifstream environment(entry.path() / "environ");
        for (std::string variable; std::getline(environment, variable, '\0');) {
            if (variable == prefix) return static_cast<pid_t>(std::stol(name));
        }
    }
    return 0;
}

// Makes a wine prefix in `folder` and points WINEPREFIX at it, without the display and without
// wine's add-ons, whose installers would wait for an answer. False when wine does not start there.
bool makeWinePrefix(const fs::path& folder) {
    setenv("WINEPREFIX", folder.c_str(), 1);
    setenv("WINEDEBUG", "-all", 1);
    setenv("WINEDLLOVERRIDES", "mscoree,mshtml=", 1);
    const std::string make = "env -u DISPLAY " + wine + " wineboot --init > /dev/null 2>&1 && " + wineServer + " -w";
    return std::system(make.c_str()) == 0;
}

// Starts the program in the start folder with the given settings file and prints its CPU use over
// kIdle once kStartUp has passed, as "NAME_cpu_seconds" and "NAME_cpu_share". False when the
// program did not last that long.
bool measure(const fs::path& base, const fs::path& program, const std::string& settings, const std::string& name) {
    const bool underWine = program.extension() == ".exe";
    std::ofstream(base / "resources" / "Treloom.ini") << settings;
    fs::current_path(base / "start");
    const std::string copy = (base / "resources" / program.filename()).string();
    const pid_t browser = spawn(underWine ? std::vector<std::string>{wine, copy} : std::vector<std::string>{copy});
    std::this_thread::sleep_for(underWine ? kStartUpUnderWine : kStartUp);
    if (!alive(browser)) {
        std::fprintf(stderr, "the program ended during start-up\n");
        return false;
    }
    const pid_t server = underWine ? wineServerProcess() : 0;
    const double cpuBefore = cpuSeconds(browser);
    const double serverBefore = cpuSeconds(server);
    const Clock::time_point wallBefore = Clock::now();
    std::this_thread::sleep_for(kIdle);
    const double cpu = cpuSeconds(browser) - cpuBefore;
    const double serverCpu = cpuSeconds(server) - serverBefore;
    const double wall = std::chrono::duration<double>(Clock::now() - wallBefore).count();
    const bool stillRunning = alive(browser);
    stop(browser);
    if (underWine) std::system((wineServer + " -k > /dev/null 2>&1; " + wineServer + " -w").c_str());
    if (!stillRunning) {
        std::fprintf(stderr, "the program ended while idle\n");
        return false;
    }
    std::printf("%s_cpu_seconds: %.3f s\n", name.c_str(), cpu);
    std::printf("%s_cpu_share: %.2f %%\n", name.c_str(), 100.0 * cpu / wall);
    if (underWine) std::printf("%s_wineserver_cpu_seconds: %.3f s\n", name.c_str(), serverCpu);
    std::fflush(stdout);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path program = fs::absolute(argc > 1 ? argv[1] : TRELOOM_PROGRAM);
    const fs::path base = fs::path(argc > 2 ? argv[2] : fs::temp_directory_path().string()) / "treloom-idle-cpu";
    fs::remove_all(base);
    fs::create_directories(base / "start" / "sub");
    for (int k = 1; k <= kEntries; ++k) std::ofstream(base / "start" / ("file_" + std::to_string(k) + ".txt")) << k;
    // The resource folder is the executable's: a copy of the program beside its settings file.
    fs::create_directories(base / "resources");
    fs::copy_file(program, base / "resources" / program.filename());
    if (program.extension() == ".exe" && !makeWinePrefix(base / "wine")) {
        std::fprintf(stderr, "wine does not start in %s\n", (base / "wine").c_str());
        return 1;
    }

    if (!bench::ensureDisplay()) {
        std::fprintf(stderr, "no DISPLAY, and Xvfb cannot be started\n");
        return 1;
    }
    // The main loop idle at its top rate; then start-up waiting for a key, with no row count given.
    const bool measured = measure(base, program, "\n186\n48\n1\n", "idle") &&
                          measure(base, program, "\n186\n\n1\n", "startup_wait");
    fs::current_path("/");
    fs::remove_all(base);
    return measured ? 0 : 1;
}
