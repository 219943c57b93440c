// The benchmarks' shared fixture tree and timing helpers.
#include "bench/support/bench_support.h"

#include <fcntl.h>
#include <spawn.h>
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

// posix_spawn and runCold pass this process's own environment on, so each child starts with the
// caller's variables.
extern char** environ;

namespace bench {

namespace {

// kFolders counts folders below the tree's root, so the folder list stops at kFolders + 1 entries.
// kDeepest caps a folder's depth, the root being depth 0.
constexpr int kFolders = 20'000;
constexpr int kFiles = 300'000;
constexpr int kFlatFiles = 100'000;
constexpr int kDeepest = 8;

// A sparse file of a random size up to 100 KB and a random modification time in the last 5 years.
void makeFile(const std::string& path, std::mt19937_64& random) {
    // O_EXCL makes the open fail on a name that already exists, so a repeated name is skipped
    // rather than overwritten. The tree can therefore end with fewer than kFiles files.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0) return;  // a name drawn twice
    std::uniform_int_distribution<long> size(0, 100 * 1024);
    std::uniform_int_distribution<long> age(0, 5L * 365 * 86400);
    // ftruncate sets the length without writing any data, which keeps every file sparse and the
    // fixture cheap on disk.
    if (ftruncate(fd, size(random)) != 0) std::perror("ftruncate");
    // The first entry is the access time and the second the modification time. Each draws its own
    // age, with whole seconds only.
    const timespec times[2] = {{time(nullptr) - age(random), 0}, {time(nullptr) - age(random), 0}};
    futimens(fd, times);
    close(fd);
}

}  // namespace

std::string randomName(std::mt19937_64& random) {
    static constexpr char kCharacters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-.";
    std::uniform_int_distribution<int> length(5, 30);
    // sizeof counts the terminating zero, so subtracting 2 gives the last character's index: 65
    // characters make sizeof 66 and picks from 0 to 64.
    std::uniform_int_distribution<int> pick(0, sizeof kCharacters - 2);
    std::string name;
    // The length is drawn once, in the loop's initialiser, and characters are appended until the
    // name reaches it.
    for (int n = length(random); static_cast<int>(name.size()) < n;) name += kCharacters[pick(random)];
    // Only a leading dot is replaced, so no name is a hidden dot file; dots later in the name
    // stay.
    if (name[0] == '.') name[0] = '_';
    return name;
}

Fixture makeFixture(const std::string& temporary) {
    Fixture fixture;
    std::string pattern = temporary + "/treloom-bench-XXXXXX";
    // mkdtemp rewrites the six X characters in place, so `pattern` holds the created folder's real
    // path afterwards. Failure ends the process.
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    fixture.base = pattern;
    fixture.tree = fixture.base + "/tree";
    fixture.flat = fixture.base + "/flat";
    // A fixed seed gives the same sequence of draws, and so the same tree, on every run.
    std::mt19937_64 random(20230108);

    struct Folder {
        std::string path;
        int depth;
    };
    std::vector<Folder> folders{{fixture.tree, 0}};
    mkdir(fixture.tree.c_str(), 0755);
    while (static_cast<int>(folders.size()) < kFolders + 1) {
        // The parent is drawn uniformly from every folder made so far, so early folders collect
        // more children. The reference is used only before push_back, which may reallocate the
        // vector.
        const Folder& parent = folders[std::uniform_int_distribution<std::size_t>(0, folders.size() - 1)(random)];
        // A parent already at kDeepest is simply redrawn, so no folder lies deeper than 8.
        if (parent.depth == kDeepest) continue;
        Folder child{parent.path + "/" + randomName(random), parent.depth + 1};
        // mkdir fails on a name drawn twice under the same parent. That child is dropped, and the
        // loop runs until the folder count is reached.
        if (mkdir(child.path.c_str(), 0755) == 0) folders.push_back(std::move(child));
    }
    for (int i = 0; i < kFiles; ++i) {
        // Files go to a uniformly drawn folder, the root included.
        const Folder& folder = folders[std::uniform_int_distribution<std::size_t>(0, folders.size() - 1)(random)];
        makeFile(folder.path + "/" + randomName(random), random);
    }
    mkdir(fixture.flat.c_str(), 0755);
    for (int i = 0; i < kFlatFiles; ++i) makeFile(fixture.flat + "/" + randomName(random), random);
    return fixture;
}

double secondsOf(const std::function<void()>& work) {
    // steady_clock is monotonic, so changes to the wall clock cannot distort the measured span.
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Runs a shell command line and waits for it.
void runShell(const std::string& command) {
    const char* arguments[] = {"sh", "-c", command.c_str(), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, "/bin/sh", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) {
        std::perror("posix_spawn");
        std::exit(1);
    }
    int status = 0;
    // Only the command's end is awaited; its exit status is not examined.
    waitpid(child, &status, 0);
}

// Standard output goes to /dev/null while the work runs.
void withoutStandardOutput(const std::function<void()>& work) {
    // Flushing first sends output buffered before the redirection to the real standard output
    // rather than to /dev/null.
    std::fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    close(null);
    work();
    dup2(saved, STDOUT_FILENO);
    close(saved);
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    // The values are taken by copy, so the caller's order is kept. Index size / 2 gives the middle
    // of an odd count (index 2 of 5) and the upper middle of an even one (index 2 of 4).
    return values[values.size() / 2];
}

// One warm-up each, then kRuns alternating runs; prints both medians and their ratio.
void compare(const char* ours, const std::function<void()>& ourWork, const char* peer, const std::string& peerCommand) {
    // The warm-ups go unrecorded. Alternating the timed runs afterwards lets a slowly changing
    // machine load weigh on both sides alike.
    ourWork();
    runShell(peerCommand);
    std::vector<double> ourTimes;
    std::vector<double> peerTimes;
    for (int run = 0; run < kRuns; ++run) {
        ourTimes.push_back(secondsOf(ourWork));
        peerTimes.push_back(secondsOf([&] { runShell(peerCommand); }));
    }
    const double ourMedian = median(ourTimes);
    const double peerMedian = median(peerTimes);
    // The ratio is ours over the peer's, so a value below 1 means ours is faster.
    std::printf("%s: %.3f s\n%s: %.3f s\n%s ratio: %.3f\n", ours, ourMedian, peer, peerMedian, ours, ourMedian / peerMedian);
    std::fflush(stdout);
}

void removeFixture(const Fixture& fixture) {
    std::error_code ignored;
    // The error_code overload keeps a missing or partly removed fixture from throwing.
    std::filesystem::remove_all(fixture.base, ignored);
}

void writeNoiseFile(const std::string& path, std::int64_t bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    // One chunk is 1 MiB, which is 131,072 words of 8 bytes.
    std::vector<std::uint64_t> chunk((1 << 20) / sizeof(std::uint64_t));
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    // Each step writes a whole MiB, so a size that is not a multiple of 1 MiB rounds up: 1.5 MiB
    // writes 2 MiB.
    for (std::int64_t written = 0; written < bytes; written += 1 << 20) {
        for (std::uint64_t& word : chunk) {
            // These are the xorshift64 shifts 13, 7 and 17. Starting from a nonzero seed, the
            // state never becomes zero.
            state ^= state << 13;
            state ^= state >> 7;
            state ^= state << 17;
            word = state;
        }
        std::fwrite(chunk.data(), 1, 1 << 20, file);
    }
    std::fclose(file);
}

namespace {

struct ColdRun {
    double seconds = 0;
    double peakBytes = 0;
};

// Runs a program to its end, standard output to /dev/null, `variable` added to its environment;
// with `descriptors` not 0 it keeps no descriptor but its standard three and may hold that many.
// Ends the benchmark when the program cannot start or fails.
ColdRun runCold(const std::vector<std::string>& arguments, unsigned descriptors, const std::string& variable = "") {
    // argv points into `arguments`, whose strings must outlive execve. argv[0] must be a path,
    // since execve searches no PATH.
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (char** entry = environ; *entry != nullptr; ++entry) envp.push_back(*entry);
    // The added variable follows the inherited entries.
    if (!variable.empty()) envp.push_back(const_cast<char*>(variable.c_str()));
    envp.push_back(nullptr);
    // The clock starts before fork, so each run's time includes creating the process.
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int output = open("/dev/null", O_WRONLY);
        // Exit status 127 marks a failed setup in the child; the parent reports it as a failed
        // run.
        if (output < 0 || dup2(output, STDOUT_FILENO) < 0) _exit(127);
        if (descriptors != 0) {
            // close_range closes every descriptor from 3 up, the /dev/null one included. Only the
            // soft limit changes, and setrlimit fails when it exceeds the hard limit.
            close_range(3, ~0u, 0);
            rlimit limit;
            getrlimit(RLIMIT_NOFILE, &limit);
            limit.rlim_cur = descriptors;
            if (setrlimit(RLIMIT_NOFILE, &limit) != 0) _exit(127);
        } else {
            // Without a limit, only the extra /dev/null descriptor is closed, and inherited
            // descriptors stay open.
            close(output);
        }
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    if (pid < 0) {
        std::fprintf(stderr, "cannot start %s\n", arguments[0].c_str());
        std::exit(1);
    }
    int status = 0;
    rusage usage{};
    // wait4 returns this child's resource use; on Linux, ru_maxrss is in kilobytes, hence the
    // multiplication by 1024.
    wait4(pid, &status, 0, &usage);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s ended with status %d\n", arguments[0].c_str(), status);
        std::exit(1);
    }
    return {seconds, static_cast<double>(usage.ru_maxrss) * 1024.0};
}

// The member pointer selects which field of each run is collected.
double medianOf(const std::vector<ColdRun>& runs, double ColdRun::*field) {
    std::vector<double> values;
    for (const ColdRun& run : runs) values.push_back(run.*field);
    return median(values);
}

}  // namespace

StartUp makeStartUp(const std::string& base, const std::string& driver) {
    StartUp startUp{driver, base + "/resources", base + "/quit"};
    std::filesystem::create_directory(startUp.resources);
    // A temporary ofstream closes at the end of the statement, so the file is complete before the
    // function returns.
    std::ofstream(startUp.resources + "/Treloom.ini") << "\n186\n48\n\n";
    std::ofstream(startUp.script) << "down 100306\nwait 0.1\ndown 81\nwait 1\n";
    return startUp;
}

StartUpMedians compareStartUp(const std::string& name, const std::string& root, const StartUp& startUp,
                              unsigned ourDescriptors, unsigned peerDescriptors) {
    const std::vector<std::string> driver = {startUp.driver, "--start", root, "--resources", startUp.resources, startUp.script};
    const std::vector<std::string> findAll = {"/usr/bin/find", root};
    const std::vector<std::string> findPrintf = {"/usr/bin/find", root, "-printf", "%s %TY-%Tm-%Td %TH:%TM:%TS %p\n"};
    const auto peer = [&] {
        const ColdRun all = runCold(findAll, peerDescriptors);
        const ColdRun printed = runCold(findPrintf, peerDescriptors, "TZ=:/etc/localtime");
        // The peer side is two processes: their seconds are summed, and the larger of their two
        // peaks is kept.
        return ColdRun{all.seconds + printed.seconds, std::max(all.peakBytes, printed.peakBytes)};
    };
    runCold(driver, ourDescriptors);
    peer();
    std::vector<ColdRun> ours, theirs;
    for (int run = 0; run < kRuns; ++run) {
        ours.push_back(runCold(driver, ourDescriptors));
        theirs.push_back(peer());
    }
    // Each field's median is taken on its own, so the seconds and the bytes may come from
    // different runs.
    const StartUpMedians medians{medianOf(ours, &ColdRun::seconds), medianOf(theirs, &ColdRun::seconds),
                                 medianOf(ours, &ColdRun::peakBytes), medianOf(theirs, &ColdRun::peakBytes)};
    const char* n = name.c_str();
    std::printf("%s startup_to_quit: %.3f s\n%s find_two_walks: %.3f s\n%s startup_to_quit ratio: %.3f\n", n,
                medians.ourSeconds, n, medians.peerSeconds, n, medians.ourSeconds / medians.peerSeconds);
    std::printf("%s startup_peak_memory: %.1f MiB\n%s find_peak_memory: %.1f MiB\n", n, medians.ourPeakBytes / 1048576.0, n,
                medians.peerPeakBytes / 1048576.0);
    std::fflush(stdout);
    return medians;
}

}  // namespace bench
