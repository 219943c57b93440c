// What the benchmarks share: the generated fixture tree, timing, running a peer command, and
// the side-by-side comparison that prints "NAME: VALUE UNIT" and "NAME ratio: VALUE".
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace bench {

inline constexpr int kRuns = 5;

struct Fixture {
    std::string base;  // the temporary folder that holds both
    std::string tree;  // 300,000 files in 20,000 folders, up to 8 deep
    std::string flat;  // 100,000 files in one folder
};

// A file name of 5 to 30 letters, digits, "_", "-" and ".", never starting with ".".
std::string randomName(std::mt19937_64& random);

// Makes the fixture under `temporary`; removeFixture takes it away again.
Fixture makeFixture(const std::string& temporary);
void removeFixture(const Fixture& fixture);

double secondsOf(const std::function<void()>& work);
// Runs a shell command line and waits for it.
void runShell(const std::string& command);

// A file of `bytes` (a whole number of MiB) of xorshift noise, written a MiB at a time: no line
// of it repeats, and zero bytes are rare.
void writeNoiseFile(const std::string& path, std::int64_t bytes);
// Standard output goes to /dev/null while the work runs.
void withoutStandardOutput(const std::function<void()>& work);
double median(std::vector<double> values);
// One warm-up each, then kRuns alternating runs; prints both medians and their ratio.
void compare(const char* ours, const std::function<void()>& ourWork, const char* peer, const std::string& peerCommand);

// A scripted start-up of the driver, from start to quit, as a user meets it: the settings give the
// list's size, so start-up waits for no key, and the script quits with Ctrl+Q.
struct StartUp {
    std::string driver;     // the scripted driver's executable
    std::string resources;  // the folder of Treloom.ini
    std::string script;
};
// Writes the settings and the script below `base`, which exists.
StartUp makeStartUp(const std::string& base, const std::string& driver);

// The medians of a start-up comparison.
struct StartUpMedians {
    double ourSeconds, peerSeconds;
    double ourPeakBytes, peerPeakBytes;  // the largest resident set of the processes of a run
};
// The driver started cold on `root` as its own process for each run, against `find ROOT` followed
// by `find ROOT -printf` with each path's size and time, alternated after one warm-up each,
// standard output to /dev/null; prints the medians as NAME startup_to_quit, find_two_walks, their
// ratio and the peak memory of each side. With `ourDescriptors` or `peerDescriptors` not 0, that
// side holds only its standard three descriptors and may open no more than that many in all.
StartUpMedians compareStartUp(const std::string& name, const std::string& root, const StartUp& startUp,
                              unsigned ourDescriptors = 0, unsigned peerDescriptors = 0);

}  // namespace bench
