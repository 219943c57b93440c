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

}  // namespace bench
