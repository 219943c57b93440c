// Start-up as a user meets it on a deep tree: a chain of 4,000 folders with four files in each,
// the scripted driver started cold as its own process for each run, from start to quit, under a
// limit of 8 open descriptors (its standard three among them) and of 1,024, against `find ROOT`
// followed by `find ROOT -printf` with each path's size and time, alternated, standard output to
// /dev/null. find itself stops with "Too many open files" under a limit of 8, so it runs under
// 1,024 beside both. Prints the medians, their ratio and the peak resident memory of each side.
//   treloom_bench_chain [TEMP_FOLDER]
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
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

constexpr int kLevels = 4000;
constexpr int kFilesPerLevel = 4;
constexpr unsigned kPeerDescriptors = 1024;

struct Run {
    double seconds = 0;
    double peakBytes = 0;  // the largest resident set of the processes of the run
};

// Runs a program to its end with no descriptor but its standard three, at most `descriptors`
// open, standard output to /dev/null; `variable` is added to its environment.
Run runProgram(const std::vector<std::string>& arguments, unsigned descriptors, const std::string& variable = "") {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (char** entry = environ; *entry != nullptr; ++entry) envp.push_back(*entry);
    if (!variable.empty()) envp.push_back(const_cast<char*>(variable.c_str()));
    envp.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int output = open("/dev/null", O_WRONLY);
        if (output < 0 || dup2(output, STDOUT_FILENO) < 0) _exit(127);
        close_range(3, ~0u, 0);
        rlimit limit;
        getrlimit(RLIMIT_NOFILE, &limit);
        limit.rlim_cur = descriptors;
        if (setrlimit(RLIMIT_NOFILE, &limit) != 0) _exit(127);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    if (pid < 0) {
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

// The chain below root, each folder made and opened relative to the one before, as no path this
// long can be looked up whole.
void makeChain(const std::string& root) {
    fs::create_directories(root);
    int folder = open(root.c_str(), O_RDONLY | O_DIRECTORY);
    for (int level = 0; level < kLevels && folder >= 0; ++level) {
        for (int file = 0; file < kFilesPerLevel; ++file) {
            const int made = openat(folder, ("f" + std::to_string(file)).c_str(), O_WRONLY | O_CREAT, 0644);
            if (made >= 0) close(made);
        }
        const int next = mkdirat(folder, "a", 0755) == 0 ? openat(folder, "a", O_RDONLY | O_DIRECTORY) : -1;
        close(folder);
        folder = next;
    }
    if (folder < 0) {
        std::fprintf(stderr, "cannot make the chain below %s\n", root.c_str());
        std::exit(1);
    }
    close(folder);
}

double medianOf(const std::vector<Run>& runs, double Run::*field) {
    std::vector<double> values;
    for (const Run& run : runs) values.push_back(run.*field);
    return bench::median(values);
}

// One warm-up each, then alternated runs of the driver and of the two finds.
void compareStartUp(const std::string& name, const std::string& root, unsigned descriptors, const std::string& resources,
                    const std::string& script) {
    const std::vector<std::string> driver = {TRELOOM_HEADLESS, "--start", root, "--resources", resources, script};
    const std::vector<std::string> findAll = {"/usr/bin/find", root};
    const std::vector<std::string> findPrintf = {"/usr/bin/find", root, "-printf", "%s %TY-%Tm-%Td %TH:%TM:%TS %p\n"};
    const auto peer = [&] {
        const Run all = runProgram(findAll, kPeerDescriptors);
        const Run printed = runProgram(findPrintf, kPeerDescriptors, "TZ=:/etc/localtime");
        return Run{all.seconds + printed.seconds, std::max(all.peakBytes, printed.peakBytes)};
    };
    runProgram(driver, descriptors);
    peer();
    std::vector<Run> ours, theirs;
    for (int run = 0; run < bench::kRuns; ++run) {
        ours.push_back(runProgram(driver, descriptors));
        theirs.push_back(peer());
    }
    const double ourSeconds = medianOf(ours, &Run::seconds);
    const double peerSeconds = medianOf(theirs, &Run::seconds);
    const char* n = name.c_str();
    std::printf("%s startup_to_quit: %.3f s\n%s find_two_walks: %.3f s\n%s startup_to_quit ratio: %.3f\n", n, ourSeconds, n,
                peerSeconds, n, ourSeconds / peerSeconds);
    std::printf("%s startup_peak_memory: %.1f MiB\n%s find_peak_memory: %.1f MiB\n", n, medianOf(ours, &Run::peakBytes) / 1048576.0,
                n, medianOf(theirs, &Run::peakBytes) / 1048576.0);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string temporary = argc > 1 ? argv[1] : fs::temp_directory_path().string();
    const std::string base = temporary + "/treloom_bench_chain";
    std::printf("making the chain under %s ...\n", base.c_str());
    std::fflush(stdout);
    const std::string root = base + "/chain";
    makeChain(root);
    // The settings give the list's size, so start-up does not wait for a key; the script quits
    // with Ctrl+Q.
    const std::string resources = base + "/resources";
    fs::create_directory(resources);
    std::ofstream(resources + "/Treloom.ini") << "\n186\n48\n\n";
    const std::string script = base + "/quit";
    std::ofstream(script) << "down 100306\nwait 0.1\ndown 81\nwait 1\n";

    std::printf("chain paths: %d count\n", kLevels * (kFilesPerLevel + 1) + 1);
    compareStartUp("chain_limit_8", root, 8, resources, script);
    compareStartUp("chain_limit_1024", root, 1024, resources, script);

    bench::runShell("rm -rf '" + base + "'");
    return 0;
}
