// The plain-text searches of F3, through the main loop under a script: left Shift with F3 seeks
// the clipboard's first line, left Alt with F3 the last pattern applied, case counting, each once
// F3 is let go.
#include "browser/actions/f3_searches.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "state/state.h"
#include "console/console.h"
#include "console/headless/headless.h"
#include "core/file_view_lines.h"
#include "tests/browser/search_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace search_test;

const std::string kLeftShift = "100304";
const std::string kLeftCtrl = "100306";
const std::string kLeftAlt = "100308";
const std::string kF3 = "15616";
const std::string kDown = "tap 20480";

// F3 pressed and let go while `modifier` is held.
std::string f3With(const std::string& modifier) {
    return script({"down " + modifier, "down " + kF3, "up " + kF3, "up " + modifier});
}

class F3Search : public testing::Test {
protected:
    void SetUp() override { freshBrowser(kDirectory, smallTree()); }
};

// The clipboard's first line, found as part of a line, case counting; a CR LF line end is not
// part of it.
TEST_F(F3Search, SeeksTheClipboardsFirstLine) {
    struct Case {
        std::string clipboard;
        std::string text;
        std::int64_t line;
    };
    const Case cases[] = {
        {"report.txt\\r\\nsecond line\\r\\n", "report.txt", 7},
        {"Report\\nreport.txt", "Report", 6},
        {"REPORT", "REPORT", 12},
        {"/home/user/\\r", "/home/user/\\r", 12},
        {"/home/user/", "/home/user/", 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clipboard);
        freshBrowser(kDirectory, smallTree());
        EXPECT_EQ(browse(script({"clipboard " + c.clipboard}) + f3With(kLeftShift)), 3);
        std::string text = c.text;
        if (text.ends_with("\\r")) text.replace(text.size() - 2, 2, "\r");
        EXPECT_EQ(tl::F3PATTERN, text);
        EXPECT_EQ(tl::CURRENTLINE, c.line);
        EXPECT_EQ(inverseRows(), std::vector<int>{static_cast<int>(c.line)});
    }
}

// An empty clipboard is found in every line that is not empty: the search stops on the next one,
// passing over the empty footer line.
TEST_F(F3Search, AnEmptyClipboardStopsOnTheNextLineThatIsNotEmpty) {
    std::string keys;
    for (int down = 1; down <= 6; ++down) keys += kDown + "\n";
    EXPECT_EQ(browse(keys + f3With(kLeftShift)), 3);
    EXPECT_EQ(tl::F3PATTERN, "");
    EXPECT_EQ(position(), (Position{9, 9, 1}));
}

// While F3 is held the step waits, redrawing only; the search runs once, after the release,
// however many passes F3 was held for.
TEST_F(F3Search, RunsOnceFThreeIsLetGo) {
    EXPECT_EQ(browse(script({"down " + kLeftShift, "down " + kF3, "wait 2", "up " + kF3, "wait 1", "up " + kLeftShift})),
              3);
    EXPECT_EQ(position(), (Position{2, 2, 1}));
}

// In the tree the lines are tree lines; the search draws the window once it stops, with the frame
// moved so that the line found is on the last row.
TEST_F(F3Search, FindsATreeLineBelowTheWindow) {
    showTree();
    EXPECT_EQ(browse(script({"clipboard src/old/notes"}) + f3With(kLeftShift)), 3);
    EXPECT_EQ(position(), (Position{19, 14, 6}));
    EXPECT_EQ(trimmed(con::headless::rowText(14)),
              "000,000,000,019,000 [KB]  2023_01/Jan-08_17:13:21  /home/user/src/old/notes19.PDF");
}

// In the file view the text is sought in the whole line, its offset included.
TEST_F(F3Search, SeeksInTheFileViewsWholeLines) {
    testing_support::TempFolder folder;
    showFile(folder.file("eight.bin", std::string(8 * 64, 'x')));
    EXPECT_EQ(browse(script({"clipboard 00000000000100"}) + f3With(kLeftShift)), 3);
    EXPECT_EQ(tl::CURRENTLINE, 5);
}

// Left Alt with F3 seeks the last pattern applied; left Shift with it makes the clipboard search,
// and left Ctrl with it neither.
TEST_F(F3Search, LeftAltSeeksTheLastPatternApplied) {
    struct Case {
        std::string keys;
        std::int64_t line;
    };
    const Case cases[] = {
        {f3With(kLeftAlt), 5},
        {script({"down " + kLeftAlt, "down " + kLeftShift, "down " + kF3, "up " + kF3, "up " + kLeftShift,
                 "up " + kLeftAlt}),
         6},
        {script({"down " + kLeftAlt, "down " + kLeftCtrl, "down " + kF3, "up " + kF3, "up " + kLeftCtrl,
                 "up " + kLeftAlt}),
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        freshBrowser(kDirectory, smallTree());
        tl::CURRENTWORD = "notes.txt";
        EXPECT_EQ(browse(script({"clipboard Report"}) + c.keys), 3);
        EXPECT_EQ(tl::CURRENTLINE, c.line);
    }
}

// The last search's pattern, repeated as a plain text: a whole-line pattern without wildcards
// matches no listing line, but the text is part of one.
TEST_F(F3Search, LeftAltRepeatsTheLastSearchAsPlainText) {
    EXPECT_EQ(browse(script({"tap 96", "type notes.txt", "tap 96", kAfterTheEditor, "tap 18176"})), 3);
    EXPECT_EQ(tl::CURRENTLINE, 12);
    tl::CURRENTLINE = tl::CRY = tl::CRYOLD = 1;
    EXPECT_EQ(browse(f3With(kLeftAlt)), 3);
    EXPECT_EQ(tl::CURRENTLINE, 5);
    EXPECT_EQ(tl::F3PATTERN, "notes.txt");
}

// A terabyte file in the file view, sparse but for "needle" in line 100,000: both searches take
// a key typed while they run (Esc or any other) as the end of it, with the cursor line back where
// it stood, two virtual seconds in; untouched, the search walks on to the needle.
TEST_F(F3Search, AKeyStopsTheSearchThroughALargeFile) {
    testing_support::TempFolder folder;
    const std::string path = folder.file("big.bin");
    constexpr std::int64_t kNeedleLine = 100'000;
    std::fstream(path, std::ios::in | std::ios::out | std::ios::binary).seekp((kNeedleLine - 1) * 64 + 10) << "needle";
    std::error_code error;
    std::filesystem::resize_file(path, std::uintmax_t{1} << 40, error);
    if (error) GTEST_SKIP() << "the file system of " << folder.path() << " holds no file of 1 TB: " << error.message();
    struct Case {
        std::string keys;
        Position stop;
    };
    const Position start{20, 14, 7};
    const Case cases[] = {
        {f3With(kLeftShift) + script({"wait 2", "tap 27"}), start},
        {f3With(kLeftAlt) + script({"wait 2", "tap 32"}), start},
        {f3With(kLeftShift) + script({"wait 200"}), {kNeedleLine, 14, kNeedleLine - 13}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        freshBrowser(kDirectory, smallTree());
        showFile(path);
        ASSERT_EQ(tl::FILECOUNT, std::int64_t{1} << 34);
        tl::CURRENTLINE = start.line;
        tl::CRY = tl::CRYOLD = start.row;
        tl::FILE_FRAME_Y = start.frame;
        tl::CURRENTWORD = "needle";
        // A run of the program closes its files at its end: the line is read while it is open.
        const std::string stopLine = trimmed(tl::GETHEXLINE(c.stop.line).substr(0, kColumns));
        EXPECT_EQ(browse(script({"clipboard needle"}) + c.keys), 3);
        EXPECT_EQ(position(), c.stop);
        EXPECT_EQ(inverseRows(), std::vector<int>{14});
        EXPECT_EQ(trimmed(con::headless::rowText(14)), stopLine);
    }
}

}  // namespace
