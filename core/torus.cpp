// The torus renderer. Both angles of the surface walk the same 629 steps in every frame, so their
// sines and cosines come from one table made on first use. Each ring of the tube is projected in
// a pass without branches, which the compiler vectorises, and then drawn point by point against
// the depth buffer. This file is compiled without contraction into fused multiply-adds: every
// product and sum is rounded to 32 bits on its own, so a frame does not depend on the compiler.

#include "core/torus.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

namespace tl {

namespace {

constexpr char kLuminance[] = ".,-~:;=!|s+x*#$@";

// 629 steps of 0.01 radians cover a little more than a full turn, so the surface closes.
constexpr int kSteps = 629;
// The projection pass runs over whole vectors of up to eight lanes, as the compiler vectorises
// only loops without a remainder at the default optimisation; the padding points are never drawn.
constexpr int kPaddedSteps = (kSteps + 7) / 8 * 8;

struct AngleSteps {
    std::array<float, kPaddedSteps> cosine;
    std::array<float, kPaddedSteps> sine;
};

// The angles 0, 0.01, 0.02, ..., each one the previous plus 0.01 added in double precision and
// rounded back to 32 bits, with their single-precision cosines and sines.
const AngleSteps& angleSteps() {
    static const AngleSteps steps = [] {
        AngleSteps table{};
        table.cosine.fill(1.0f);
        float angle = 0.0f;
        for (int step = 1; step < kSteps; ++step) {
            angle = static_cast<float>(static_cast<double>(angle) + 0.01);
            table.cosine[step] = std::cos(angle);
            table.sine[step] = std::sin(angle);
        }
        return table;
    }();
    return steps;
}

// The least float that is not below bound: a projected coordinate v (a float) truncates to a
// whole number below bound exactly when v < floatCeiling(bound).
float floatCeiling(std::int32_t bound) {
    const float nearest = static_cast<float>(bound);
    return static_cast<double>(nearest) < bound ? std::nextafter(nearest, std::numeric_limits<float>::infinity())
                                                : nearest;
}

// picked when pick holds, else kept; computed with a mask, where a plain conditional would
// compile to a branch that mispredicts as often as not.
char choose(bool pick, char picked, char kept) {
    return static_cast<char>(kept ^ ((kept ^ picked) & -static_cast<int>(pick)));
}

}  // namespace

void Torus(char* frame, std::int32_t rows, std::int32_t columns, float a, float b, std::int32_t rowOffset,
           std::int32_t columnOffset, std::int32_t columnScale, std::int32_t rowScale) {
    if (rows < 2 || columns < 2 || !std::isfinite(a) || !std::isfinite(b)) return;
    const std::size_t width = static_cast<std::size_t>(columns);
    std::vector<float> depth(static_cast<std::size_t>(rows) * width);  // larger is nearer; 0 is empty

    const float sinA = std::sin(a), cosA = std::cos(a);
    const float sinB = std::sin(b), cosB = std::cos(b);
    const float rowOrigin = static_cast<float>(rowOffset), columnOrigin = static_cast<float>(columnOffset);
    const float rowStretch = static_cast<float>(rowScale), columnStretch = static_cast<float>(columnScale);
    // A coordinate v lands in the frame when 1 <= v < limit: it truncates to 1 .. rows - 1.
    const float rowLimit = floatCeiling(rows), columnLimit = floatCeiling(columns);
    const AngleSteps& steps = angleSteps();

    // One ring of the tube (one tube angle, every angle around the axis), projected. A point that
    // misses the frame is sent to row 0, column 0, whose depth no point can pass, so that cell's
    // byte is only ever written back as it was.
    alignas(32) std::array<float, kPaddedSteps> nearness;
    alignas(32) std::array<std::int32_t, kPaddedSteps> rowAt, columnAt, shadeAt;
    depth[0] = std::numeric_limits<float>::infinity();

    for (int tube = 0; tube < kSteps; ++tube) {
        const float cosTheta = steps.cosine[tube], sinTheta = steps.sine[tube];
        const float h = static_cast<float>(static_cast<double>(cosTheta) + 1.8);  // the circle's distance from the axis
        const float sinThetaCosA = sinTheta * cosA;
        const float sinThetaSinA = sinTheta * sinA;
        const float viewerDistance = sinThetaCosA + 5.0f;

        for (int around = 0; around < kPaddedSteps; ++around) {
            const float cosPhi = steps.cosine[around], sinPhi = steps.sine[around];
            const float hSinPhi = h * sinPhi;
            const float hCosPhi = h * cosPhi;
            const float inverseDepth = 1.0f / (hSinPhi * sinA + viewerDistance);
            const float t = hSinPhi * cosA - sinThetaSinA;
            const float row = rowOrigin + (rowStretch * inverseDepth) * (hCosPhi * sinB + t * cosB);
            const float column = columnOrigin + (columnStretch * inverseDepth) * (hCosPhi * cosB - t * sinB);
            const bool inside = (row >= 1.0f) & (row < rowLimit) & (column >= 1.0f) & (column < columnLimit);
            rowAt[around] = static_cast<std::int32_t>(inside ? row : 0.0f);
            columnAt[around] = static_cast<std::int32_t>(inside ? column : 0.0f);
            nearness[around] = inverseDepth;
            const float sinPhiCosTheta = sinPhi * cosTheta;
            const float light = ((sinThetaSinA - sinPhiCosTheta * cosA) * cosB - sinThetaCosA) -
                                (cosPhi * cosTheta * sinB + sinPhiCosTheta * sinA);
            const std::int32_t shade = static_cast<std::int32_t>(light * 8.0f);  // |light| <= 5
            shadeAt[around] = shade < 0 ? 0 : shade & 15;
        }

        // Which of two points that meet in a cell is nearer is as good as random, so no branch.
        for (int around = 0; around < kSteps; ++around) {
            const std::size_t cell = static_cast<std::size_t>(rowAt[around]) * width + columnAt[around];
            const float stored = depth[cell];
            const bool nearer = nearness[around] > stored;  // an equal depth keeps the point drawn first
            depth[cell] = std::max(stored, nearness[around]);
            frame[cell] = choose(nearer, kLuminance[shadeAt[around]], frame[cell]);
        }
    }
}

}  // namespace tl
