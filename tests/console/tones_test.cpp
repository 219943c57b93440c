// Tones on the headless console: kept for the tests to read, one text per call, until a reset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"
#include "console/headless/headless.h"

namespace {

TEST(HeadlessTones, EachTextIsKeptInTheOrderPlayedUntilAReset) {
    con::headless::reset();
    con::playTones("v3o2l32eef");
    con::playTones("v3o2l32ba");
    con::playTones("v3o2l32eef");
    EXPECT_EQ(con::headless::tonesPlayed(), (std::vector<std::string>{"v3o2l32eef", "v3o2l32ba", "v3o2l32eef"}));
    con::headless::reset();
    EXPECT_TRUE(con::headless::tonesPlayed().empty());
}

}  // namespace
