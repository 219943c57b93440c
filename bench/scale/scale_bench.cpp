// Start-up as a user meets it on a big tree and on a big folder: the scripted driver started cold
// as its own process for each run, from start to quit, against `find ROOT` followed by
// `find ROOT -printf` with each path's size and time, alternated, standard output to /dev/null.
// Prints the medians, their ratio and the peak resident memory of each side, also per path.
//   treloom_bench_scale [TEMP_FOLDER]
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/support/bench_support.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kMillion = 1'000'000;

struct Run {
    double seconds = 0;
    double peakBytes = 0;  // the largest resident set of the processes of the run
};

// Runs a program to its end, standard output to /dev/null; `variable` is added to its environment.
Run runProgram(const std::vector<std::string>& arguments, const std::string& variable = "") {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (char** entry = environ; *entry != nullptr; ++entry) envp.push_back(*entry);
    if (!variable.empty()) envp.push_back(const_cast<char*>(variable.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        std::fprintf(stderr, "cannot start %s\n", arguments[0].c_str());
        std::exit(1);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s ended with status %d\n", arguments[0].c_str(), status);
        std::exit(1);
    }
    return {seconds, static_cast<double>(usage.ru_maxrss) * 1024.0};
}

std::int64_t countPaths(const std::string& root) {
    std::int64_t paths = 1;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) ++paths;
    return paths;
}

double medianOf(const std::vector<Run>& runs, double Run::*field) {
    std::vector<double> values;
    for (const Run& run : runs) values.push_back(run.*field);
    return bench::median(values);
}

// One warm-up each, then alternated runs of the driver and of the two finds.
void compareStartUp(const std::string& name, const std::string& root, const std::string& resources,
                    const std::string& script) {
    const std::int64_t paths = countPaths(root);
    const std::vector<std::string> driver = {TRELOOM_HEADLESS, "--start", root, "--resources", resources, script};
    const std::vector<std::string> findAll = {"/usr/bin/find", root};
    const std::vector<std::string> findPrintf = {"/usr/bin/find", root, "-printf", "%s %TY-%Tm-%Td %TH:%TM:%TS %p\n"};
    const auto peer = [&] {
        const Run all = runProgram(findAll);
        const Run printed = runProgram(findPrintf, "TZ=:/etc/localtime");
        return Run{all.seconds + printed.seconds, std::max(all.peakBytes, printed.peakBytes)};
    };
    runProgram(driver);
    peer();
    std::vector<Run> ours, theirs;
    for (int run = 0; run < bench::kRuns; ++run) {
        ours.push_back(runProgram(driver));
        theirs.push_back(peer());
    }
    const double ourSeconds = medianOf(ours, &Run::seconds);
    const double peerSeconds = medianOf(theirs, &Run::seconds);
    const double ourPeak = medianOf(ours, &Run::peakBytes);
    const double peerPeak = medianOf(theirs, &Run::peakBytes);
    const char* n = name.c_str();
    std::printf("%s paths: %lld count\n", n, static_cast<long long>(paths));
    std::printf("%s startup_to_quit: %.3f s\n%s find_two_walks: %.3f s\n%s startup_to_quit ratio: %.3f\n", n,
                ourSeconds, n, peerSeconds, n, ourSeconds / peerSeconds);
    std::printf("%s startup_peak_memory: %.1f MiB\n%s find_peak_memory: %.1f MiB\n", n, ourPeak / 1048576.0, n,
                peerPeak / 1048576.0);
    std::printf("%s startup_memory_per_path: %.0f bytes\n", n, ourPeak / static_cast<double>(paths));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string temporary = argc > 1 ? argv[1] : fs::temp_directory_path().string();
    std::printf("making the fixtures under %s ...\n", temporary.c_str());
    std::fflush(stdout);
    const bench::Fixture fixture = bench::makeFixture(temporary);
    const std::string million = fixture.base + "/million";
    fs::create_directory(million);
    std::mt19937_64 random(19700101);
    for (int made = 0; made < kMillion;) {
        const int fd = open((million + "/" + bench::randomName(random)).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0) continue;  // a name drawn twice
        close(fd);
        ++made;
    }
    // The settings give the list's size, so start-up does not wait for a key; the script quits
    // with Ctrl+Q.
    const std::string resources = fixture.base + "/resources";
    fs::create_directory(resources);
    std::ofstream(resources + "/Treloom.ini") << "\n186\n48\n\n";
    const std::string script = fixture.base + "/quit";
    std::ofstream(script) << "down 100306\nwait 0.1\ndown 81\nwait 1\n";

    compareStartUp("tree", fixture.tree, resources, script);
    compareStartUp("million", million, resources, script);

    bench::removeFixture(fixture);
    return 0;
}
