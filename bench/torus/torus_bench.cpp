// The torus renderer against a plain form of the same arithmetic that takes the sine and cosine
// of every angle step anew, on the torus screen's 100 x 302 frame with its opening parameters.
// Checks that both draw the same frames byte for byte (exits with 1 otherwise), then prints the
// median time per frame of 5 alternated runs, the frames per second of both and their ratio.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/support/bench_support.h"
#include "core/torus.h"
#include "tests/support/plain_torus.h"

namespace {

using testing_support::plainTorus;

constexpr std::int32_t kRows = 100;
constexpr std::int32_t kColumns = 302;
constexpr int kFramesPerRun = 120;

using Renderer = void (*)(char*, std::int32_t, std::int32_t, float, float, std::int32_t, std::int32_t, std::int32_t,
                          std::int32_t);

// One run: kFramesPerRun frames, the angles turning together as on the torus screen but in larger
// steps, so that a run sweeps a whole turn. Every frame is kept for the comparison.
double secondsPerFrame(Renderer render, std::vector<std::string>& frames) {
    frames.assign(kFramesPerRun, std::string(kRows * kColumns, ' '));
    float angle = 0.0f;
    const auto start = std::chrono::steady_clock::now();
    for (std::string& frame : frames) {
        render(frame.data(), kRows, kColumns, angle, angle, 32, 68, 90, 42);
        angle += 0.0523f;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kFramesPerRun;
}

}  // namespace

int main() {
    std::vector<std::string> ourFrames, plainFrames;
    std::vector<double> ourTimes, plainTimes;
    for (int run = 0; run < bench::kRuns; ++run) {
        ourTimes.push_back(secondsPerFrame(tl::Torus, ourFrames));
        plainTimes.push_back(secondsPerFrame(plainTorus, plainFrames));
        if (ourFrames != plainFrames) {
            std::printf("torus frames differ from the plain arithmetic\n");
            return 1;
        }
    }
    // The two angles apart, and the scales of the torus screen's smallest and largest size.
    struct Pose {
        float a, b;
        std::int32_t columnScale, rowScale;
    };
    for (const Pose pose : {Pose{0.7f, 2.9f, 75, 32}, Pose{5.1f, 0.3f, 144, 78}, Pose{-1.2f, 24.9f, 90, 42}}) {
        std::string ours(kRows * kColumns, ' '), plain(kRows * kColumns, ' ');
        tl::Torus(ours.data(), kRows, kColumns, pose.a, pose.b, 32, 68, pose.columnScale, pose.rowScale);
        plainTorus(plain.data(), kRows, kColumns, pose.a, pose.b, 32, 68, pose.columnScale, pose.rowScale);
        if (ours != plain) {
            std::printf("torus frames differ from the plain arithmetic at A %g, B %g\n", pose.a, pose.b);
            return 1;
        }
    }
    std::printf("torus frames identical to the plain arithmetic: %d frames\n", bench::kRuns * kFramesPerRun + 3);
    const double ours = bench::median(ourTimes), plain = bench::median(plainTimes);
    std::printf("Torus: %.3f ms\nplain_torus: %.3f ms\n", ours * 1e3, plain * 1e3);
    std::printf("Torus fps: %.1f fps\nplain_torus fps: %.1f fps\n", 1.0 / ours, 1.0 / plain);
    std::printf("Torus ratio: %.3f\n", ours / plain);
}
