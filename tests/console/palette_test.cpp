// The palette: VGA defaults, setting entries, and reading them back through the colour registers.
#include <gtest/gtest.h>

#include "console/console.h"
#include "console/headless/headless.h"

namespace {

// After a reset, each entry reads as 0xRRGGBB. Entry 6 is 0xAA5500, not 0xAAAA00.
TEST(PaletteTest, StartsWithTheSixteenVgaColours) {
    con::headless::reset();
    EXPECT_EQ(con::paletteEntry(0), 0x000000u);
    EXPECT_EQ(con::paletteEntry(3), 0x00AAAAu);
    EXPECT_EQ(con::paletteEntry(6), 0xAA5500u);
    EXPECT_EQ(con::paletteEntry(15), 0xFFFFFFu);
}

// Each read returns one six-bit level, in the order red, green, blue. After blue it moves on to
// the next entry without a new select, so six reads cover entries 4 and 5.
TEST(PaletteTest, RegistersReadSixBitLevelsRedGreenBlueThenMoveOn) {
    con::headless::reset();
    con::setPalette(4, 0xFF0380);  // 255 -> 63 (64 capped), 3 -> 0, 128 -> 32
    con::setPalette(5, 0x04FEBF);  // 4 -> 1, 254 -> 63, 191 -> 47
    con::selectPaletteReadIndex(4);
    const int expected[] = {63, 0, 32, 1, 63, 47};
    for (int level : expected) EXPECT_EQ(con::readPaletteLevel(), level);
}

// The dump starts with a header line and then gives one line per entry: the index in decimal and
// six uppercase hex digits. Entry 15 keeps its default.
TEST(PaletteTest, DumpListsEveryEntry) {
    con::headless::reset();
    con::setPalette(2, 0x123456);
    const std::string dump = con::headless::paletteDump();
    EXPECT_EQ(dump.substr(0, 12), "=== palette\n");
    EXPECT_NE(dump.find("\n2 123456\n"), std::string::npos);
    EXPECT_NE(dump.find("\n15 FFFFFF\n"), std::string::npos);
}

}  // namespace
