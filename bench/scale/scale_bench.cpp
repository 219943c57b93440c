// Start-up as a user meets it on a big tree and on a big folder: the scripted driver started cold
// as its own process for each run, from start to quit, against `find ROOT` followed by
// `find ROOT -printf` with each path's size and time, alternated, standard output to /dev/null.
// Prints the medians, their ratio and the peak resident memory of each side, also per path.
//   treloom_bench_scale [TEMP_FOLDER]
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/support/bench_support.h"

namespace {

namespace fs = std::filesystem;

constexpr int kMillion = 1'000'000;

std::int64_t countPaths(const std::string& root) {
    std::int64_t paths = 1;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) ++paths;
    return paths;
}

// The comparison, then the paths walked and the memory it took per path.
void compareAndCount(const std::string& name, const std::string& root, const bench::StartUp& startUp) {
    const std::int64_t paths = countPaths(root);
    const bench::StartUpMedians medians = bench::compareStartUp(name, root, startUp);
    const char* n = name.c_str();
    std::printf("%s paths: %lld count\n", n, static_cast<long long>(paths));
    std::printf("%s startup_memory_per_path: %.0f bytes\n", n, medians.ourPeakBytes / static_cast<double>(paths));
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
    const bench::StartUp startUp = bench::makeStartUp(fixture.base, TRELOOM_HEADLESS);

    compareAndCount("tree", fixture.tree, startUp);
    compareAndCount("million", million, startUp);

    bench::removeFixture(fixture);
    return 0;
}
