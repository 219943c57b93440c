// Start-up as a user meets it on a deep tree: a chain of 4,000 folders with four files in each,
// the scripted driver started cold as its own process for each run, from start to quit, under a
// limit of 8 open descriptors (its standard three among them) and of 1,024, against `find ROOT`
// followed by `find ROOT -printf` with each path's size and time, alternated, standard output to
// /dev/null. find itself stops with "Too many open files" under a limit of 8, so it runs under
// 1,024 beside both. Prints the medians, their ratio and the peak resident memory of each side.
//   treloom_bench_chain [TEMP_FOLDER]
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/support/bench_support.h"

namespace {

namespace fs = std::filesystem;

constexpr int kLevels = 4000;
constexpr int kFilesPerLevel = 4;
constexpr unsigned kPeerDescriptors = 1024;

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

}  // namespace

int main(int argc, char** argv) {
    const std::string temporary = argc > 1 ? argv[1] : fs::temp_directory_path().string();
    const std::string base = temporary + "/treloom_bench_chain";
    std::printf("making the chain under %s ...\n", base.c_str());
    std::fflush(stdout);
    const std::string root = base + "/chain";
    makeChain(root);
    const bench::StartUp startUp = bench::makeStartUp(base, TRELOOM_HEADLESS);

    std::printf("chain paths: %d count\n", kLevels * (kFilesPerLevel + 1) + 1);
    bench::compareStartUp("chain_limit_8", root, startUp, 8, kPeerDescriptors);
    bench::compareStartUp("chain_limit_1024", root, startUp, 1024, kPeerDescriptors);

    bench::runShell("rm -rf '" + base + "'");
    return 0;
}
