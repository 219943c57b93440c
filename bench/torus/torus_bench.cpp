// The torus renderer against a plain form of the same arithmetic that takes the sine and cosine
// of every angle step anew, on the torus screen's 100 x 302 frame with its opening parameters.
// Checks that both draw the same frames byte for byte (exits with 1 otherwise), then prints the
// median time per frame of 5 alternated runs, the frames per second of both and their ratio.

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/support/bench_support.h"
#include "core/torus.h"

namespace {

constexpr std::int32_t kRows = 100;
constexpr std::int32_t kColumns = 302;
constexpr int kFramesPerRun = 120;

void plainTorus(char* frame, std::int32_t rows, std::int32_t columns, float a, float b, std::int32_t rowOffset,
                std::int32_t columnOffset, std::int32_t columnScale, std::int32_t rowScale) {
    std::vector<float> depth(static_cast<std::size_t>(rows) * columns, 0.0f);
    const float cA = std::cos(a), sA = std::sin(a), cB = std::cos(b), sB = std::sin(b);
    float theta = 0.0f, cosTheta = 1.0f, sinTheta = 0.0f;
    for (int i = 0; i < 629; ++i) {
        if (i > 0) {
            theta = static_cast<float>(static_cast<double>(theta) + 0.01);
            cosTheta = std::cos(theta);
            sinTheta = std::sin(theta);
        }
        const float h = static_cast<float>(static_cast<double>(cosTheta) + 1.8);
        float phi = 0.0f, cosPhi = 1.0f, sinPhi = 0.0f;
        for (int j = 0; j < 629; ++j) {
            if (j > 0) {
                phi = static_cast<float>(static_cast<double>(phi) + 0.01);
                cosPhi = std::cos(phi);
                sinPhi = std::sin(phi);
            }
            const float d = 1.0f / (h * sinPhi * sA + (sinTheta * cA + 5.0f));
            const float t = h * sinPhi * cA - sinTheta * sA;
            const int row = static_cast<int>(static_cast<float>(rowOffset) +
                                             (static_cast<float>(rowScale) * d) * (h * cosPhi * sB + t * cB));
            if (row <= 0 || row >= rows) continue;
            const int column = static_cast<int>(static_cast<float>(columnOffset) +
                                                (static_cast<float>(columnScale) * d) * (h * cosPhi * cB - t * sB));
            if (column <= 0 || column >= columns) continue;
            const int cell = row * columns + column;
            if (!(d > depth[cell])) continue;
            depth[cell] = d;
            const float l = ((sinTheta * sA - sinPhi * cosTheta * cA) * cB - sinTheta * cA) -
                            (cosPhi * cosTheta * sB + sinPhi * cosTheta * sA);
            int n = static_cast<int>(l * 8.0f);
            if (n < 0) n = 0;
            frame[cell] = ".,-~:;=!|s+x*#$@"[n % 16];
        }
    }
}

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
