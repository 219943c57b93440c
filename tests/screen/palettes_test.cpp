// The system's colour scheme and the greys of the busy palette.
#include "screen/palettes.h"

#include <gtest/gtest.h>

#include "tests/screen/screen_test_support.h"

namespace {

const char* const kScheme =
    "=== palette\n"
    "0 000000\n1 944000\n2 015050\n3 009E9E\n4 6E0219\n5 21637A\n6 A85400\n7 A8A8A8\n"
    "8 3E3E3E\n9 5454FC\n10 2D7C7C\n11 54FCFC\n12 9A2E45\n13 4D8FA6\n14 DE8A00\n15 FCFCFC\n";

TEST(SetOriginalColorScheme, SetsTheSystemsScheme) {
    screen_test::freshWindow(40, 3);
    tl::SETORIGINALCOLORSCHEME();
    EXPECT_EQ(con::headless::paletteDump(), kScheme);
}

// The first busy status of the initial load greys the runtime's default palette.
TEST(GreyScaling, GreysTheDefaultPaletteByItsMeanReadLevel) {
    screen_test::freshWindow(40, 3);
    tl::GREYSCALING();
    EXPECT_EQ(con::headless::paletteDump(),
              "=== palette\n"
              "0 000000\n1 383838\n2 383838\n3 707070\n4 383838\n5 707070\n6 545454\n7 A8A8A8\n"
              "8 545454\n9 8C8C8C\n10 8C8C8C\n11 C4C4C4\n12 8C8C8C\n13 C4C4C4\n14 C4C4C4\n15 FCFCFC\n");
}

}  // namespace
