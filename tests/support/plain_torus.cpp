// The torus renderer's arithmetic done plainly; built without fused multiply-adds, like the
// renderer, so that every product and sum is rounded as written.
#include "tests/support/plain_torus.h"

#include <cmath>
#include <cstddef>
#include <vector>

namespace testing_support {

void plainTorus(char* frame, std::int32_t rows, std::int32_t columns, float a, float b, std::int32_t rowOffset,
                std::int32_t columnOffset, std::int32_t columnScale, std::int32_t rowScale) {
    // An empty frame draws nothing and allocates no depth buffer.
    if (rows <= 0 || columns <= 0) return;
    // Holds, per cell, the largest d drawn so far; starting at 0, the first positive d in a cell
    // always wins.
    std::vector<float> depth(static_cast<std::size_t>(rows) * columns, 0.0f);
    const float cA = std::cos(a), sA = std::sin(a), cB = std::cos(b), sB = std::sin(b);
    float theta = 0.0f, cosTheta = 1.0f, sinTheta = 0.0f;
    // 629 steps of 0.01 take each angle from 0 to about 6.28, one full turn; each step adds in
    // double, rounds to float and takes sine and cosine anew.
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
            // d is a reciprocal, so a larger d means a nearer point.
            const float d = 1.0f / (h * sinPhi * sA + (sinTheta * cA + 5.0f));
            const float t = h * sinPhi * cA - sinTheta * sA;
            const int row = static_cast<int>(static_cast<float>(rowOffset) +
                                             (static_cast<float>(rowScale) * d) * (h * cosPhi * sB + t * cB));
            // Row 0 and column 0 are never drawn, and the column is only worked out for a row
            // inside the frame.
            if (row <= 0 || row >= rows) continue;
            const int column = static_cast<int>(static_cast<float>(columnOffset) +
                                                (static_cast<float>(columnScale) * d) * (h * cosPhi * cB - t * sB));
            if (column <= 0 || column >= columns) continue;
            // Cells are row-major, rows times columns in all.
            const std::size_t cell = static_cast<std::size_t>(row) * columns + column;
            // Written as a negated comparison, so a NaN d is skipped as well as a farther one.
            if (!(d > depth[cell])) continue;
            depth[cell] = d;
            const float l = ((sinTheta * sA - sinPhi * cosTheta * cA) * cB - sinTheta * cA) -
                            (cosPhi * cosTheta * sB + sinPhi * cosTheta * sA);
            // The conversion truncates toward zero, so l in (-0.125, 0) gives 0 too; l = 1.2 gives
            // n = 9 and the character 's', and n % 16 keeps larger values inside the 16-character
            // ramp.
            int n = static_cast<int>(l * 8.0f);
            if (n < 0) n = 0;
            frame[cell] = ".,-~:;=!|s+x*#$@"[n % 16];
        }
    }
}

}  // namespace testing_support
