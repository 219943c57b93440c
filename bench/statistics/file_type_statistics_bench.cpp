// The file-type statistics of the right-button hold over the benchmarks' generated tree (300,000
// files in 20,000 folders), against find run once for each of the same 40 patterns, printing the
// sizes of the files it matches. Two figures, each the median of 5 alternated runs:
//   - the whole run: the scripted driver started cold as its own process, which starts up on the
//     tree (walking it, as start-up does), holds the right button, tallies, takes a key and quits;
//     beside it the same run without the hold, so the statistics' share shows;
//   - in process: the tally alone over the tree's lines, as the hold runs it.
// Before timing, the counts are checked against find's.
#include <sys/resource.h>
#include <sys/wait.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/support/bench_support.h"
#include "browser/popular_formats.h"
#include "state/state.h"
#include "core/file_type_tally.h"
#include "core/tree_walkers.h"

namespace {

// find once per pattern, each printing the size of every file whose name matches.
std::string findCommand(const std::string& tree, const std::string& pattern) {
    return "find " + tree + " -type f -iname '" + pattern + "' -printf '%s\\n'";
}

std::string findForEveryPattern(const std::string& tree) {
    std::string command;
    for (const std::string& pattern : tl::POPULARFORMATS.items) command += findCommand(tree, pattern) + " > /dev/null; ";
    return command;
}

// The files find matches and their bytes, for one pattern.
tl::FileTypeTally findTally(const std::string& tree, const std::string& pattern) {
    tl::FileTypeTally tally;
    FILE* output = popen(findCommand(tree, pattern).c_str(), "r");
    long long size = 0;
    while (output != nullptr && std::fscanf(output, "%lld", &size) == 1) {
        tally.files += 1;
        tally.bytes += size;
    }
    if (output != nullptr) pclose(output);
    return tally;
}

// The tree of files' lines as the browser keeps them, each with its zero byte.
std::vector<std::string> treeLines(const std::string& tree) {
    std::vector<std::uint8_t> pool(std::size_t{512} << 20);
    const std::int64_t capacity = static_cast<std::int64_t>(pool.size());
    std::int64_t files = 0, used = 0;
    tl::treedumpPOOL(tree.c_str(), 0, 0, files, pool.data(), capacity, used);
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(files));
    const auto* text = reinterpret_cast<const char*>(pool.data());
    for (std::int64_t at = 0; at < used;) {
        const std::string line(text + at);
        at += static_cast<std::int64_t>(line.size()) + 1;
        lines.push_back(line + '\0');
    }
    return lines;
}

// The peak resident memory, in MB, of one run of a shell command.
double peakMegabytes(const std::string& command) {
    const pid_t child = fork();
    if (child == 0) {
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string temporary = argc > 1 ? argv[1] : std::filesystem::temp_directory_path().string();
    std::printf("making the fixture under %s ...\n", temporary.c_str());
    std::fflush(stdout);
    const bench::Fixture fixture = bench::makeFixture(temporary);
    tl::fillPopularFormats();
    const auto& patterns = tl::POPULARFORMATS.items;

    // The tally must agree with find before either is timed.
    tl::OneBasedLines lines;
    lines.assign(treeLines(fixture.tree));
    std::vector<tl::FileTypeTally> tallies(patterns.size());
    tl::tallyFileTypes(lines, patterns, tallies);
    std::int64_t files = 0, bytes = 0;
    bool agree = true;
    for (std::size_t k = 0; k < patterns.size(); ++k) {
        const tl::FileTypeTally found = findTally(fixture.tree, patterns[k]);
        agree = agree && found.files == tallies[k].files && found.bytes == tallies[k].bytes;
        files += tallies[k].files;
        bytes += tallies[k].bytes;
    }
    std::printf("tree lines: %zu count\nmatching files: %" PRId64 " count\nmatching bytes: %" PRId64
                " bytes\ncounts agree with find: %s\n",
                static_cast<std::size_t>(lines.size()), files, bytes, agree ? "yes" : "NO");
    std::fflush(stdout);

    // The driver: settings give the rows (48, so the panel shows) and the pool; once start-up is
    // over the script holds the right button still, ends the statistics' wait with a key and
    // quits with Alt+X. The run without the hold lasts as long on the virtual clock.
    const std::string resources = fixture.base + "/resources";
    std::filesystem::create_directory(resources);
    std::ofstream(resources + "/Treloom.ini") << "\n186\n48\n1\n";
    const std::string hold = "wait 3\nmouse 10 10\npress 2\nwait 6\n";
    const std::string quit = "type x\nwait 0.5\ndown 100308\ndown 120\n";
    std::ofstream(fixture.base + "/hold.script") << hold << quit;
    std::ofstream(fixture.base + "/shown.script") << hold << "dump\n" << quit;
    std::ofstream(fixture.base + "/quit.script") << "wait 3\nmouse 10 10\nwait 6\n" << quit;
    const std::string driver = std::string(TRELOOM_HEADLESS) + " --start " + fixture.tree + " --resources " + resources + " ";
    const std::string withHold = driver + fixture.base + "/hold.script > /dev/null";
    const std::string withoutHold = driver + fixture.base + "/quit.script > /dev/null";

    // The driver's panel must show all 40 rows while it waits.
    const std::string shown = driver + fixture.base + "/shown.script | grep -c ' files in '";
    FILE* rows = popen(shown.c_str(), "r");
    int panelRows = 0;
    if (rows == nullptr || std::fscanf(rows, "%d", &panelRows) != 1) panelRows = 0;
    if (rows != nullptr) pclose(rows);
    std::printf("driver panel rows: %d count\n", panelRows);
    std::fflush(stdout);

    const std::string finds = findForEveryPattern(fixture.tree);

    bench::compare("statistics_driver_cold", [&] { bench::runShell(withHold); }, "find_40_patterns", finds);
    bench::compare("startup_driver_cold", [&] { bench::runShell(withoutHold); }, "find_40_patterns", finds);
    bench::compare(
        "statistics_in_process", [&] { tl::tallyFileTypes(lines, patterns, tallies); }, "find_40_patterns", finds);
    std::printf("statistics_driver_cold peak memory: %.1f MB\n", peakMegabytes(withHold));

    std::filesystem::current_path("/");
    bench::removeFixture(fixture);
    return 0;
}
