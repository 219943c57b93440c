// Loading fonts: each file measured into its cell size at the pixel height asked (FreeType on
// Linux, stb_truetype on Windows, to the same sizes), and files that are no font refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "console/console.h"
#include "console/headless/headless.h"
#include "tests/support/temp_folder.h"

namespace {

const std::string fontFolder = "/usr/share/fonts/pc/";

class FontsTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(fontFolder + "Px_IBM_VGA8.ttf")) {
            GTEST_SKIP() << fontFolder << " is missing (Debian package fonts-pc)";
        }
        con::headless::reset();
        con::newScreen(10, 2);
    }
};

TEST_F(FontsTest, CellsAreTheAdvanceOfMAndThePixelHeight) {
    const struct {
        const char* file;
        int pixels;
        int width;
    } cases[] = {
        {"Px_IBM_VGA8.ttf", 16, 8}, {"Px_IBM_VGA8.ttf", 32, 16}, {"Px_IBM_VGA9.ttf", 16, 9},
        {"Px_IBM_CGA.ttf", 8, 8},   {"Px_IBM_MDA.ttf", 14, 8}, {"Px_IBM_VGA9.ttf", 12, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.pixels));
        const int handle = con::loadFont(fontFolder + c.file, c.pixels);
        ASSERT_GE(handle, 1);
        con::selectFont(handle);
        EXPECT_EQ(con::fontWidth(), c.width);
        EXPECT_EQ(con::fontHeight(), c.pixels);
    }
}

// A text, a font cut short (its table directory promises tables past the end) and a folder.
TEST_F(FontsTest, WhatIsNoWholeFontIsRefused) {
    testing_support::TempFolder folder;
    std::ifstream whole(fontFolder + "Px_IBM_VGA8.ttf", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(whole)), std::istreambuf_iterator<char>());
    for (const std::string& path : {folder.file("text.ttf", "not a font"), folder.file("cut.ttf", bytes.substr(0, 600)),
                                    folder.folder("folder.ttf")}) {
        EXPECT_LT(con::loadFont(path, 16), 1) << path;
    }
}

}  // namespace
