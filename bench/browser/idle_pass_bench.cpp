// The cost of one idle pass of the main loop on the program thread: start-up on a small folder
// (the settings giving the rows), then passes with no input, each timed on the real clock. The
// headless console's limiter waits on its virtual clock, so the figure is the pass's own work.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/support/bench_support.h"
#include "browser/main_loop.h"
#include "browser/startup.h"
#include "state/state.h"
#include "console/headless/headless.h"

namespace {

constexpr int kEntries = 40;
constexpr int kWarmUpPasses = 1'000;
constexpr int kPasses = 50'000;

std::vector<double> micros;

void startUpThenIdle() {
    bench::withoutStandardOutput(tl::startUp);
    for (int pass = 0; pass < kWarmUpPasses; ++pass) tl::mainLoopPass();
    micros.resize(kPasses);
    for (double& spent : micros) {
        const auto start = std::chrono::steady_clock::now();
        tl::mainLoopPass();
        spent = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    }
}

}  // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    const fs::path base = fs::path(argc > 1 ? argv[1] : fs::temp_directory_path().string()) / "treloom-idle-pass";
    fs::remove_all(base);
    fs::create_directories(base / "start" / "sub");
    fs::create_directories(base / "resources");
    for (int k = 1; k <= kEntries; ++k) std::ofstream(base / "start" / ("file_" + std::to_string(k) + ".txt")) << k;
    std::ofstream(base / "resources" / "Treloom.ini") << "\n186\n48\n1\n";

    tl::resetState();
    con::headless::reset(
        {.startDirectory = (base / "start").string(), .resourceDirectory = (base / "resources").string()});
    // A script that waits keeps the headless program running; one that ran out would end it.
    con::headless::loadScript("wait 1000000\n");
    con::headless::runProgram(startUpThenIdle);
    fs::current_path("/");
    fs::remove_all(base);

    std::sort(micros.begin(), micros.end());
    std::printf("idle_pass_median: %.2f us\n", micros[kPasses / 2]);
    std::printf("idle_pass_p99: %.2f us\n", micros[kPasses * 99 / 100]);
    return 0;
}
