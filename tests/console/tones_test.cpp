// Tones on the headless console: kept for the tests to read, one text per call with the display
// requests made before it, until a reset.
#include <gtest/gtest.h>

#include <vector>

#include "console/console.h"
#include "console/headless/headless.h"

namespace {

using Tones = con::headless::Tones;

TEST(HeadlessTones, EachTextIsKeptInTheOrderPlayedUntilAReset) {
    con::headless::reset();
    con::newScreen(20, 6);
    con::playTones("v3o2l32eef");
    con::display();
    con::playTones("v3o2l32ba");
    con::playTones("v3o2l32eef");
    EXPECT_EQ(con::headless::tonesPlayed(),
              (std::vector<Tones>{{"v3o2l32eef", 0}, {"v3o2l32ba", 1}, {"v3o2l32eef", 1}}));
    con::headless::reset();
    EXPECT_TRUE(con::headless::tonesPlayed().empty());
}

}  // namespace
