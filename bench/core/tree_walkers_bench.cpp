// Times the tree walkers and the directory reader against the system's own tools (find, ls) on
// a generated tree under a temporary folder, warm cache, median of 5 runs each, and removes the
// tree afterwards. Prints "NAME: VALUE UNIT" figures and "NAME ratio: VALUE" (ours / peer's).

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/support/bench_support.h"
#include "core/directory_reader.h"
#include "core/tree_walkers.h"

using bench::compare;
using bench::withoutStandardOutput;

int main(int argc, char** argv) {
    const std::string temporary = argc > 1 ? argv[1] : std::filesystem::temp_directory_path().string();
    std::printf("making the fixture under %s ...\n", temporary.c_str());
    std::fflush(stdout);
    const bench::Fixture fixture = bench::makeFixture(temporary);

    std::int64_t entries = 0, folders = 0, files = 0;
    // A first untimed walk gives the tree's folder and file counts for the header lines and leaves
    // the tree in the cache before any timed run.
    withoutStandardOutput([&] { tl::treedumpMORE(fixture.tree.c_str(), 0, 0, entries, folders, files); });
    std::printf("tree folders: %lld count\ntree files: %lld count\n", static_cast<long long>(folders),
                static_cast<long long>(files));

    // 512 << 20 is 536,870,912 bytes, one pool shared by the two pool walkers and the directory
    // reader; `used` is their fill level.
    constexpr std::int64_t kPoolSize = std::int64_t{512} << 20;
    const std::unique_ptr<std::uint8_t[]> pool(new std::uint8_t[kPoolSize]);
    const std::int64_t capacity = kPoolSize;
    std::int64_t used = 0;
    const char* tree = fixture.tree.c_str();

    compare(
        "treedumpMORE",
        [&] {
            std::int64_t e = 0, d = 0, f = 0;
            withoutStandardOutput([&] { tl::treedumpMORE(tree, 0, 0, e, d, f); });
        },
        "find_all", "find " + fixture.tree + " > /dev/null");

    compare(
        "treedumpPOOL",
        [&] {
            std::int64_t f = 0;
            // Each timed walk fills the pool from its start, so `used` after a run is one walk's
            // bytes, not a sum over runs.
            used = 0;
            tl::treedumpPOOL(tree, 0, 0, f, pool.get(), capacity, used);
        },
        "find_files_printf", "TZ=:/etc/localtime find " + fixture.tree + " -type f -printf '%s %TY-%Tm-%Td_%TH:%TM:%TS %p\\n' > /dev/null");
    // `used` as the last timed run left it.
    std::printf("treedumpPOOL pool: %lld bytes\n", static_cast<long long>(used));

    compare(
        "treedumpPOOL_DIRonly",
        [&] {
            std::int64_t d = 0;
            used = 0;
            tl::treedumpPOOL_DIRonly(tree, 0, 0, d, pool.get(), capacity, used);
        },
        "find_dirs", "find " + fixture.tree + " -type d > /dev/null");

    // The flat folder is read through its path with a trailing slash while the process works
    // inside it.
    if (chdir(fixture.flat.c_str()) != 0) std::perror("chdir");
    const std::string flatPath = fixture.flat + "/";
    compare(
        "PORT_OpenReadCloseDIR",
        [&] {
            std::int64_t count = 0;
            tl::PORT_OpenReadCloseDIR(flatPath.c_str(), count, pool.get(), capacity, used);
        },
        "ls_f_l", "ls -f -l " + fixture.flat + " > /dev/null");

    // The process leaves the flat folder before the fixture that holds it is removed.
    if (chdir("/") != 0) std::perror("chdir");
    bench::removeFixture(fixture);
    return 0;
}
