// Torus renderer: frames equal to the plain arithmetic, drawn only inside the frame's cells past
// row 0 and column 0, with the first twelve characters of the light ramp.

#include "core/torus.h"
#include "tests/support/plain_torus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace tl {
namespace {

constexpr char kBlank = ' ';
constexpr char kDrawn[] = ".,-~:;=!|s+x";  // the ramp's first twelve characters

struct Pose {
    std::int32_t rows, columns;
    float a, b;
    std::int32_t rowOffset, columnOffset, columnScale, rowScale;
};

// The torus screen's frame and opening parameters.
constexpr Pose kOpening{100, 302, 0.0f, 0.0f, 32, 68, 90, 42};

// The renderer's arithmetic step by step, each angle step's sine and cosine taken anew.
std::string plainFrame(const Pose& pose, char background) {
    std::string frame(static_cast<std::size_t>(pose.rows) * pose.columns, background);
    testing_support::plainTorus(frame.data(), pose.rows, pose.columns, pose.a, pose.b, pose.rowOffset,
                                pose.columnOffset, pose.columnScale, pose.rowScale);
    return frame;
}

// A frame of exactly rows x columns bytes (none when either is 0 or less), so that the address
// sanitizer sees a byte written past it.
std::vector<char> renderedFrame(const Pose& pose, char background) {
    const std::size_t size =
        pose.rows > 0 && pose.columns > 0 ? static_cast<std::size_t>(pose.rows) * pose.columns : 0;
    std::vector<char> frame(size, background);
    Torus(frame.data(), pose.rows, pose.columns, pose.a, pose.b, pose.rowOffset, pose.columnOffset, pose.columnScale,
          pose.rowScale);
    return frame;
}

std::string text(const std::vector<char>& frame) { return {frame.begin(), frame.end()}; }

TEST(Torus, DrawsWhatThePlainArithmeticDraws) {
    const Pose poses[] = {
        kOpening,
        {100, 302, 1.0f, 1.0f, 32, 68, 90, 42},
        {100, 302, 0.7f, 2.9f, 32, 68, 75, 32},       // smallest size on the torus screen, angles apart
        {100, 302, 5.1f, 0.3f, 32, 68, 144, 78},      // largest size
        {100, 302, 25.13f, 25.13f, 32, 68, 90, 42},   // the last turn before the angles wrap
        {100, 302, -1.2f, 40.0f, 32, 68, 90, 42},     // negative and beyond the wrap
        {24, 80, 2.2f, 4.4f, 10, 30, 90, 42},         // cut off on every side
        {3, 5, 0.4f, 0.9f, 1, 2, 1, 1},               // a tiny frame that many points share
    };
    for (const Pose& pose : poses) {
        SCOPED_TRACE(testing::Message() << pose.rows << "x" << pose.columns << " A " << pose.a << " B " << pose.b);
        const std::string plain = plainFrame(pose, kBlank);
        EXPECT_EQ(text(renderedFrame(pose, kBlank)), plain);
        EXPECT_NE(plain.find_first_not_of(kBlank), std::string::npos);  // the pose draws something
    }
}

TEST(Torus, SameArgumentsGiveTheSameFrame) {
    const Pose turned{100, 302, 2.5f, 0.8f, 32, 68, 90, 42};
    const std::vector<char> first = renderedFrame(kOpening, kBlank);
    renderedFrame(turned, kBlank);  // nothing of this frame may carry over into the next
    EXPECT_EQ(renderedFrame(kOpening, kBlank), first);
    EXPECT_NE(renderedFrame(turned, kBlank), first);
}

TEST(Torus, RowsOrColumnsOfOneOrLessDrawNothing) {
    const Pose poses[] = {
        {1, 302, 0.0f, 0.0f, 0, 68, 90, 42}, {100, 1, 0.0f, 0.0f, 32, 0, 90, 42},
        {1, 1, 0.0f, 0.0f, 0, 0, 90, 42},    {0, 302, 0.0f, 0.0f, 32, 68, 90, 42},
        {100, 0, 0.0f, 0.0f, 32, 68, 90, 42}, {-100, -302, 0.0f, 0.0f, 32, 68, 90, 42},
    };
    for (const Pose& pose : poses) {
        SCOPED_TRACE(testing::Message() << pose.rows << "x" << pose.columns);
        const std::vector<char> frame = renderedFrame(pose, kBlank);
        EXPECT_EQ(std::count(frame.begin(), frame.end(), kBlank), static_cast<std::ptrdiff_t>(frame.size()));
    }
}

TEST(Torus, OpeningFrameSpansRows7To56AndColumns14To121) {
    const std::vector<char> frame = renderedFrame(kOpening, kBlank);
    int top = kOpening.rows, bottom = -1, left = kOpening.columns, right = -1;
    for (int row = 0; row < kOpening.rows; ++row) {
        for (int column = 0; column < kOpening.columns; ++column) {
            if (frame[row * kOpening.columns + column] == kBlank) continue;
            top = std::min(top, row);
            bottom = std::max(bottom, row);
            left = std::min(left, column);
            right = std::max(right, column);
        }
    }
    EXPECT_EQ(top, 7);
    EXPECT_EQ(bottom, 56);
    EXPECT_EQ(left, 14);
    EXPECT_EQ(right, 121);
}

TEST(Torus, NothingDrawnWhenEveryPointFallsOutside) {
    constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kLeast = std::numeric_limits<std::int32_t>::min();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    const float notANumber = std::nanf("");
    const Pose poses[] = {
        {100, 302, 0.5f, 0.5f, -1000, 68, 90, 42},
        {100, 302, 0.5f, 0.5f, 1000, 68, 90, 42},
        {100, 302, 0.5f, 0.5f, 32, -1000, 90, 42},
        {100, 302, 0.5f, 0.5f, 32, 1000, 90, 42},
        {100, 302, 0.5f, 0.5f, kLeast, 68, 90, 42},
        {100, 302, 0.5f, 0.5f, kMost, 68, 90, 42},
        {100, 302, 0.5f, 0.5f, 32, kLeast, 90, 42},
        {100, 302, 0.5f, 0.5f, 32, kMost, 90, 42},
        {100, 302, 0.5f, 0.5f, 0, 68, 90, 0},  // every point on row 0
        {100, 302, notANumber, 0.5f, 32, 68, 90, 42},
        {100, 302, 0.5f, kInfinity, 32, 68, 90, 42},
        {100, 302, -kInfinity, notANumber, 32, 68, 90, 42},
    };
    for (const Pose& pose : poses) {
        SCOPED_TRACE(testing::Message() << "offsets " << pose.rowOffset << ", " << pose.columnOffset << " A " << pose.a
                                        << " B " << pose.b);
        EXPECT_EQ(text(renderedFrame(pose, kBlank)), std::string(30200, kBlank));
    }
}

TEST(Torus, DrawsOnlyTheFirstTwelveCharactersOfTheRamp) {
    std::string seen;
    for (int i = 0; i < 8; ++i) {
        for (int j = 0; j < 8; ++j) {
            const Pose pose{100, 302, 0.8f * i, 0.8f * j, 32, 68, 90, 42};
            for (const char character : renderedFrame(pose, kBlank)) {
                if (character != kBlank && seen.find(character) == std::string::npos) seen += character;
            }
        }
    }
    std::sort(seen.begin(), seen.end());
    std::string drawn = kDrawn;
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(seen, drawn);  // all twelve, and none of "*#$@"
}

TEST(Torus, RowZeroAndColumnZeroKeepTheCallersBytes) {
    constexpr char kMark = '\x01';
    // Each pose draws on row 1 and on column 1, next to the cells that must stay.
    const Pose poses[] = {
        {100, 302, 0.0f, 0.0f, 0, 0, 90, 42},      // centred on the corner
        {100, 302, 0.5f, 0.5f, 0, 0, -90, -42},    // mirrored about it
        {100, 302, 1.9f, 0.6f, 3, 5, 144, 78},
        {100, 302, 4.0f, 2.0f, 1, 1, 90, 42},
        {2, 2, 0.5f, 0.5f, 1, 1, 1, 1},            // one drawable cell
    };
    for (const Pose& pose : poses) {
        SCOPED_TRACE(testing::Message() << pose.rows << "x" << pose.columns << " offsets " << pose.rowOffset << ", "
                                        << pose.columnOffset << " scales " << pose.columnScale << ", "
                                        << pose.rowScale);
        const std::vector<char> frame = renderedFrame(pose, kMark);
        for (int column = 0; column < pose.columns; ++column) {
            EXPECT_EQ(frame[column], kMark) << "row 0, column " << column;
        }
        for (int row = 0; row < pose.rows; ++row) {
            EXPECT_EQ(frame[row * pose.columns], kMark) << "column 0, row " << row;
        }
        bool rowOneDrawn = false, columnOneDrawn = false;
        for (int column = 1; column < pose.columns; ++column) rowOneDrawn |= frame[pose.columns + column] != kMark;
        for (int row = 1; row < pose.rows; ++row) columnOneDrawn |= frame[row * pose.columns + 1] != kMark;
        EXPECT_TRUE(rowOneDrawn);
        EXPECT_TRUE(columnOneDrawn);
    }
}

}  // namespace
}  // namespace tl
