// The benchmarks' shared fixture tree and timing helpers.
#include "bench/support/bench_support.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

extern char** environ;

namespace bench {

namespace {

constexpr int kFolders = 20'000;
constexpr int kFiles = 300'000;
constexpr int kFlatFiles = 100'000;
constexpr int kDeepest = 8;

// A sparse file of a random size up to 100 KB and a random modification time in the last 5 years.
void makeFile(const std::string& path, std::mt19937_64& random) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0) return;  // a name drawn twice
    std::uniform_int_distribution<long> size(0, 100 * 1024);
    std::uniform_int_distribution<long> age(0, 5L * 365 * 86400);
    if (ftruncate(fd, size(random)) != 0) std::perror("ftruncate");
    const timespec times[2] = {{time(nullptr) - age(random), 0}, {time(nullptr) - age(random), 0}};
    futimens(fd, times);
    close(fd);
}

}  // namespace

std::string randomName(std::mt19937_64& random) {
    static constexpr char kCharacters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-.";
    std::uniform_int_distribution<int> length(5, 30);
    std::uniform_int_distribution<int> pick(0, sizeof kCharacters - 2);
    std::string name;
    for (int n = length(random); static_cast<int>(name.size()) < n;) name += kCharacters[pick(random)];
    if (name[0] == '.') name[0] = '_';
    return name;
}

Fixture makeFixture(const std::string& temporary) {
    Fixture fixture;
    std::string pattern = temporary + "/treloom-bench-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    fixture.base = pattern;
    fixture.tree = fixture.base + "/tree";
    fixture.flat = fixture.base + "/flat";
    std::mt19937_64 random(20230108);

    struct Folder {
        std::string path;
        int depth;
    };
    std::vector<Folder> folders{{fixture.tree, 0}};
    mkdir(fixture.tree.c_str(), 0755);
    while (static_cast<int>(folders.size()) < kFolders + 1) {
        const Folder& parent = folders[std::uniform_int_distribution<std::size_t>(0, folders.size() - 1)(random)];
        if (parent.depth == kDeepest) continue;
        Folder child{parent.path + "/" + randomName(random), parent.depth + 1};
        if (mkdir(child.path.c_str(), 0755) == 0) folders.push_back(std::move(child));
    }
    for (int i = 0; i < kFiles; ++i) {
        const Folder& folder = folders[std::uniform_int_distribution<std::size_t>(0, folders.size() - 1)(random)];
        makeFile(folder.path + "/" + randomName(random), random);
    }
    mkdir(fixture.flat.c_str(), 0755);
    for (int i = 0; i < kFlatFiles; ++i) makeFile(fixture.flat + "/" + randomName(random), random);
    return fixture;
}

double secondsOf(const std::function<void()>& work) {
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
    waitpid(child, &status, 0);
}

// Standard output goes to /dev/null while the work runs.
void withoutStandardOutput(const std::function<void()>& work) {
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
    return values[values.size() / 2];
}

// One warm-up each, then kRuns alternating runs; prints both medians and their ratio.
void compare(const char* ours, const std::function<void()>& ourWork, const char* peer, const std::string& peerCommand) {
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
    std::printf("%s: %.3f s\n%s: %.3f s\n%s ratio: %.3f\n", ours, ourMedian, peer, peerMedian, ours, ourMedian / peerMedian);
    std::fflush(stdout);
}

void removeFixture(const Fixture& fixture) {
    std::error_code ignored;
    std::filesystem::remove_all(fixture.base, ignored);
}

void writeNoiseFile(const std::string& path, std::int64_t bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::vector<std::uint64_t> chunk((1 << 20) / sizeof(std::uint64_t));
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    for (std::int64_t written = 0; written < bytes; written += 1 << 20) {
        for (std::uint64_t& word : chunk) {
            state ^= state << 13;
            state ^= state >> 7;
            state ^= state << 17;
            word = state;
        }
        std::fwrite(chunk.data(), 1, 1 << 20, file);
    }
    std::fclose(file);
}

}  // namespace bench
