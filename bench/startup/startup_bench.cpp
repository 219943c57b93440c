// Start-up to the first paint on the benchmarks' generated tree (the settings give the rows, so
// there is no wait), standard output to /dev/null, against find making the same two walks: the
// counting walk that prints every path and the files walk with sizes and times. Start-up runs on
// the headless console, whose delays cost no real time: the figure is the program's own work.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/support/bench_support.h"
#include "browser/startup.h"
#include "state/state.h"
#include "console/headless/headless.h"

int main(int argc, char** argv) {
    const std::string temporary = argc > 1 ? argv[1] : std::filesystem::temp_directory_path().string();
    std::printf("making the fixture under %s ...\n", temporary.c_str());
    std::fflush(stdout);
    const bench::Fixture fixture = bench::makeFixture(temporary);
    const std::string resources = fixture.base + "/resources";
    std::filesystem::create_directory(resources);
    std::ofstream(resources + "/Treloom.ini") << "\n186\n48\n1\n";

    bench::compare(
        "startup_to_first_paint",
        [&] {
            tl::resetState();
            con::headless::reset({.startDirectory = fixture.tree, .resourceDirectory = resources});
            bench::withoutStandardOutput([] { con::headless::runProgram(tl::startUp); });
        },
        "find_two_walks",
        "find " + fixture.tree + " > /dev/null; TZ=:/etc/localtime find " + fixture.tree +
            " -type f -printf '%s %TY-%Tm-%Td_%TH:%TM:%TS %p\\n' > /dev/null");

    std::filesystem::current_path("/");
    bench::removeFixture(fixture);
    return 0;
}
