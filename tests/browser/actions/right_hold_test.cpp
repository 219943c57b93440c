// The right-button hold through the main loop on a real fixture tree: the flip in each direction,
// the statistics panel with its counts and its wait, and the windows too short for the panel.
#include "browser/actions/right_hold.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "browser/actions/entering.h"
#include "browser/actions/file_type_statistics.h"
#include "browser/listing_model.h"
#include "browser/popular_formats.h"
#include "browser/runtime_errors.h"
#include "console/console.h"
#include "console/headless/headless.h"
#include "state/state.h"
#include "tests/browser/listing_fixture.h"
#include "tests/browser/pass_fixture.h"
#include "tests/support/trimmed.h"
#include "tests/support/working_folder.h"

#ifndef _WIN32
#include <cstdio>

#include "tests/support/folder_chain.h"
#endif

namespace {

namespace headless = con::headless;
using testing_support::trimmed;
using pass_test::passAt;

constexpr const char* kHeld = "Held 'RightButton' for 4 seconds";

// Columns first to first + count - 1 of a dumped row, whose cells are UTF-8 characters.
std::string cells(const std::string& row, std::size_t first, std::size_t count) {
    std::string text;
    std::size_t column = 0;
    for (std::size_t at = 0; at < row.size();) {
        std::size_t length = 1;
        while (at + length < row.size() && (static_cast<unsigned char>(row[at + length]) & 0xC0) == 0x80) ++length;
        ++column;
        if (column >= first && column < first + count) text += row.substr(at, length);
        at += length;
    }
    return text;
}

// A folder as start-up leaves it: the listing and the tree of files loaded, the directory view
// shown from its top in a list window of 186 columns and `rows` rows.
class RightHold : public listing_test::ListingFixture {
protected:
    void load(std::int64_t rows = 48) {
        folder.file("report.pdf", "123");
        folder.file("sub/SCAN.PDF", "12345");
        folder.file("sub/notes.pdf.txt", "1234567");
        folder.file("sub/main.h", "1");
        browse(folder.path());
        tl::YDIMROW = rows;
        con::newScreen(static_cast<int>(tl::XDIMCOL), static_cast<int>(rows + 1));
        tl::FILEARRAYWINDOW.resize(rows);
        tl::fillPopularFormats();
        loadDirectory();
        tl::treeWalkAndParse(false);
        tl::takeShownCounts();
        tl::viewReset();
        headless::setScriptOutput([this](std::string_view text) { dumps += text; });
    }

    // The right button held still from 2 s on; the hold fires in the pass at 6.001 s, which runs
    // with `script` loaded. 0 when that pass ended, 3 when it was still waiting once the script
    // had run out.
    static int holdRightButton(const std::string& script) {
        headless::mouseMove(10, 10);
        passAt(1.0);
        headless::mousePress(2);
        passAt(2.0);
        passAt(4.0);
        headless::loadScript(script);
        return headless::runProgram([] { passAt(6.001); });
    }

    // Rows first to last of the screen that a "dump colours" line of the script printed: each
    // row's text, its foreground digits and its background digits.
    struct DumpedRow {
        std::string text, fg, bg;
    };
    std::vector<DumpedRow> dumpedRows() const {
        std::istringstream in(dumps);
        std::string line;
        std::getline(in, line);
        std::vector<DumpedRow> rows;
        DumpedRow row;
        while (std::getline(in, row.text) && row.text != "=== end" && std::getline(in, row.fg) && std::getline(in, row.bg)) {
            row.fg.erase(0, 3);
            row.bg.erase(0, 3);
            rows.push_back(row);
        }
        return rows;
    }

    static std::string statusRow() { return trimmed(headless::rowText(static_cast<int>(tl::YDIMROW + 1))); }
    static std::string doneLine() { return "[Status: DONE; LastKeyMouseInput: " + std::string(kHeld) + ";"; }

    // The view shown from its first line, with the cursor line on it.
    static void expectShownFromTheTop(const std::string& firstLine) {
        EXPECT_EQ(tl::FILE_FRAME_Y, 1);
        EXPECT_EQ(tl::CURRENTLINE, 1);
        EXPECT_EQ(tl::CRY, 1);
        EXPECT_EQ(tl::CRX, 1);
        EXPECT_TRUE(headless::rowText(1).starts_with(firstLine)) << headless::rowText(1);
        EXPECT_EQ(con::cellAt(1, 1).background, tl::INVERSEBCKGR);
    }

    std::string dumps;
};

TEST_F(RightHold, FromTheListingIntoTheTreeShowsTheStatisticsUntilAKey) {
    load();
    EXPECT_EQ(holdRightButton("wait 3\ndump colours\ntype x\n"), 0);

    // The panel as it waited: rows 3 to 46, columns 3 to 65.
    const std::vector<DumpedRow> rows = dumpedRows();
    ASSERT_EQ(rows.size(), 49u);
    std::string panel;
    for (int row = 3; row <= 46; ++row) panel += cells(rows[row - 1].text, 3, 63) + "\n";
    EXPECT_EQ(panel,
              "┌─[ Popular File Types Statistics (within the whole list) ]───┐\n"
              "│┌───────────────────────────────────────────────────────────┐│\n"
              "││Found            0 *.MOBI files in                  0 bytes││\n"
              "││Found            0 *.EPUB files in                  0 bytes││\n"
              "││Found            2  *.PDF files in                  8 bytes││\n"
              "││Found            0  *.DOC files in                  0 bytes││\n"
              "││Found            0 *.DJVU files in                  0 bytes││\n"
              "││Found            0  *.RTF files in                  0 bytes││\n"
              "││Found            0   *.PS files in                  0 bytes││\n"
              "││Found            0  *.HTM files in                  0 bytes││\n"
              "││Found            0 *.HTML files in                  0 bytes││\n"
              "││Found            1  *.TXT files in                  7 bytes││\n"
              "││Found            0 *.JSON files in                  0 bytes││\n"
              "││Found            0  *.XML files in                  0 bytes││\n"
              "││Found            0  *.CHM files in                  0 bytes││\n"
              "││Found            0  *.PNG files in                  0 bytes││\n"
              "││Found            0  *.JPG files in                  0 bytes││\n"
              "││Found            0  *.GIF files in                  0 bytes││\n"
              "││Found            0  *.TAR files in                  0 bytes││\n"
              "││Found            0  *.ZIP files in                  0 bytes││\n"
              "││Found            0  *.RAR files in                  0 bytes││\n"
              "││Found            0   *.7Z files in                  0 bytes││\n"
              "││Found            0  *.BZ2 files in                  0 bytes││\n"
              "││Found            0   *.GZ files in                  0 bytes││\n"
              "││Found            0   *.XZ files in                  0 bytes││\n"
              "││Found            0  *.ASM files in                  0 bytes││\n"
              "││Found            1    *.H files in                  1 bytes││\n"
              "││Found            0    *.C files in                  0 bytes││\n"
              "││Found            0  *.CPP files in                  0 bytes││\n"
              "││Found            0  *.DLL files in                  0 bytes││\n"
              "││Found            0  *.OBJ files in                  0 bytes││\n"
              "││Found            0  *.LIB files in                  0 bytes││\n"
              "││Found            0  *.EXE files in                  0 bytes││\n"
              "││Found            0  *.BAT files in                  0 bytes││\n"
              "││Found            0   *.SH files in                  0 bytes││\n"
              "││Found            0  *.MP3 files in                  0 bytes││\n"
              "││Found            0  *.MP4 files in                  0 bytes││\n"
              "││Found            0  *.MKV files in                  0 bytes││\n"
              "││Found            0  *.AVI files in                  0 bytes││\n"
              "││Found            0  *.WAV files in                  0 bytes││\n"
              "││Found            0 *.FLAC files in                  0 bytes││\n"
              "││Found            0  *.ISO files in                  0 bytes││\n"
              "│└───────────────────────────────────────────────────────────┘│\n"
              "└─────────────────────────────────────────────────────────────┘\n");
    // Odd patterns in grey, even ones in bright cyan, all on the panel's green.
    EXPECT_EQ(rows[4].fg.substr(4, 59), std::string(59, '7'));
    EXPECT_EQ(rows[5].fg.substr(4, 59), std::string(59, 'B'));
    EXPECT_EQ(rows[4].bg.substr(2, 63), std::string(63, '2'));
    EXPECT_TRUE(trimmed(rows[48].text).starts_with(doneLine())) << rows[48].text;

    // Dismissed: the tree from its top, and done; the frame limiter counts the key as input.
    EXPECT_EQ(tl::LASTHIT, static_cast<std::uint64_t>(tl::EPOCHTIME()));
    EXPECT_EQ(tl::DIRORTREE_FLAG, 0);
    EXPECT_EQ(tl::FILECOUNT, tl::FILECOUNT_TREE);
    expectShownFromTheTop(std::string(tl::FILEARRAY_TREE[1].substr(0, 60)));
    EXPECT_TRUE(statusRow().starts_with(doneLine())) << statusRow();
    EXPECT_TRUE(headless::scriptDone());
    EXPECT_TRUE(headless::dialogs().empty());
}

// The file view in the tree slot has its own line count; the statistics count the tree read
// before the file was opened, and read none of its lines past the last.
TEST_F(RightHold, IntoTheFileViewTheStatisticsCountTheTreeReadLast) {
    folder.file("data.bin", std::string(64 * 100, 'x'));
    load();
    tl::reportSubscriptErrors();
    ASSERT_EQ(tl::FILEARRAY_TREE.size(), 5);
    for (std::int64_t entry = 1; entry <= tl::POSIX_FILEDIRCOUNT; ++entry) {
        if (tl::FILENA[entry] == "data.bin") tl::CURRENTLINE = entry;
    }
    tl::ISENTERRELEASED_FLAG = 1;
    tl::enterFolderOrFile();
    ASSERT_EQ(tl::FILECOUNT_TREE, 100);
    tl::DIRORTREE_FLAG = -1;
    tl::takeShownCounts();
    tl::viewReset();

    EXPECT_EQ(holdRightButton("wait 1\ndump colours\ntype x\n"), 0);
    const std::vector<DumpedRow> rows = dumpedRows();
    ASSERT_EQ(rows.size(), 49u);
    EXPECT_EQ(cells(rows[6].text, 5, 59), "Found            2  *.PDF files in                  8 bytes");
    EXPECT_EQ(cells(rows[13].text, 5, 59), "Found            1  *.TXT files in                  7 bytes");
    EXPECT_TRUE(headless::dialogs().empty());
    EXPECT_EQ(tl::DIRORTREE_FLAG, 0);
    EXPECT_EQ(tl::FILECOUNT, 100);
    EXPECT_EQ(tl::CURRENTLINE, 1);
}

#ifndef _WIN32
// A file whose path is longer than the system looks up at once adds its bytes to its pattern's
// row like any other.
TEST_F(RightHold, TheStatisticsCountTheBytesOfAFilePastTheSystemsPathLength) {
    const std::string deepest = testing_support::folderChain(folder.folder("deep"), 24, 200);
    ASSERT_GT(deepest.size(), 4800u);
    testing_support::enterFolder(deepest);
    std::FILE* far = std::fopen("far.pdf", "wb");
    ASSERT_NE(far, nullptr);
    std::fputs(std::string(1000, 'f').c_str(), far);
    std::fclose(far);
    load();
    EXPECT_EQ(holdRightButton("wait 1\ndump colours\ntype x\n"), 0);
    const std::vector<DumpedRow> rows = dumpedRows();
    ASSERT_EQ(rows.size(), 49u);
    EXPECT_EQ(cells(rows[6].text, 5, 59), "Found            3  *.PDF files in              1,008 bytes");
    testing_support::removeTree(folder / "deep");
}
#endif

TEST_F(RightHold, AWindowOf47RowsFlipsWithoutTheStatistics) {
    load(47);
    EXPECT_EQ(holdRightButton(""), 0);
    EXPECT_EQ(tl::DIRORTREE_FLAG, 0);
    EXPECT_EQ(tl::FILECOUNT, tl::FILECOUNT_TREE);
    expectShownFromTheTop(std::string(tl::FILEARRAY_TREE[1].substr(0, 60)));
    for (int row = 1; row <= 47; ++row) EXPECT_EQ(headless::rowText(row).find("Found"), std::string::npos) << row;
    EXPECT_TRUE(statusRow().starts_with(doneLine())) << statusRow();
}

TEST_F(RightHold, FromATreeBackToTheListingWithoutTheStatistics) {
    load();
    tl::DIRORTREE_FLAG = 0;
    tl::takeShownCounts();
    tl::viewReset();
    tl::CURRENTLINE = 3;
    tl::FILE_FRAME_Y = 2;
    EXPECT_EQ(holdRightButton(""), 0);
    EXPECT_EQ(tl::DIRORTREE_FLAG, -1);
    EXPECT_EQ(tl::FILECOUNT, tl::FILECOUNT_DIR);
    expectShownFromTheTop(tl::FILEARRAY[1]);
    EXPECT_TRUE(statusRow().starts_with(doneLine())) << statusRow();
    // The tree stays loaded for the next flip.
    EXPECT_EQ(tl::TREEDUMPPOOLFLAG, 1);
    EXPECT_EQ(tl::FILECOUNT_TREE, 4);
}

TEST_F(RightHold, AFilterIsGoneAfterTheFlip) {
    load();
    tl::FILTER_APPLY_FLAG = 1;
    tl::FILECOUNT = 1;
    EXPECT_EQ(holdRightButton("wait 1\ntype x\n"), 0);
    EXPECT_EQ(tl::FILTER_APPLY_FLAG, 0);
    EXPECT_EQ(tl::DIRORTREE_FLAG, 0);
    EXPECT_EQ(tl::FILECOUNT, tl::FILECOUNT_TREE);
}

// A double tap of left Shift recorded before the hold is no longer pending after it.
TEST_F(RightHold, TakesAPendingDoubleTapOfLeftShift) {
    load(47);
    tl::STEPPING = 2;
    tl::DOUBLE_LSHIFTKEY = 1;
    tl::KEYTAP_BUTTON1LOG_FIRSTDETECTION[3] = 43201.0;
    tl::KEYTAP_BUTTON1LOG_FIRSTDETECTION[4] = 43201.1;
    tl::KEYTAP_BUTTON1LOG_FORHOWLONGHOLDED[4] = 0.05;
    tl::rightHoldFired = 1;
    tl::flipViewOnRightHold();
    EXPECT_EQ(tl::DOUBLE_LSHIFTKEY, 0);
    EXPECT_EQ(tl::KEYTAP_BUTTON1LOG_FIRSTDETECTION.items, tl::TapLog{}.items);
    EXPECT_EQ(tl::KEYTAP_BUTTON1LOG_FORHOWLONGHOLDED.items, tl::TapLog{}.items);
    EXPECT_EQ(tl::STEPPING, 10);
    EXPECT_EQ(tl::DIRORTREE_FLAG, 0);
}

// Without the hold's signal the step does nothing.
TEST_F(RightHold, NothingWithoutTheHold) {
    load();
    const int displays = headless::displayCount();
    tl::rightHoldFired = 0;
    tl::flipViewOnRightHold();
    EXPECT_EQ(tl::DIRORTREE_FLAG, -1);
    EXPECT_EQ(headless::displayCount(), displays);
}

// ---------------------------------------------------------------------------------------------
// The wait
// ---------------------------------------------------------------------------------------------

TEST(StatisticsWait, EndsOnAKeyALeftOrMiddleButtonOrTheWheelButNotTheRightButton) {
    struct Case {
        const char* script;
        int status;  // 0 the wait ended, 3 it still waited when the script had run out
    };
    const Case cases[] = {
        {"type x", 0},
        {"tap 18432", 0},  // Up, an extended key
        {"press 1", 0},
        {"press 3", 0},
        {"wheel -1", 0},
        {"wheel 1", 0},
        {"press 2\nrelease 2", 3},
        {"tap 100304", 3},  // left Shift types nothing
        {"mouse 5 5", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        headless::reset();
        headless::loadScript(std::string("wait 1\n") + c.script + "\n");
        EXPECT_EQ(headless::runProgram([] { tl::waitUntilStatisticsDismissed(); }), c.status);
    }
}

// The key that ends the wait is not left for the navigation keys of the next pass.
TEST(StatisticsWait, TheKeyThatEndsItIsTaken) {
    headless::reset();
    headless::loadScript("wait 1\ntap 20480\n");
    EXPECT_EQ(headless::runProgram([] { tl::waitUntilStatisticsDismissed(); }), 0);
    EXPECT_EQ(con::typedKey(), "");
}

// Keys typed and a click and a wheel notch made before the statistics were shown do not end it.
TEST(StatisticsWait, InputFromBeforeTheWaitIsDropped) {
    headless::reset();
    headless::typeCharacter('x');
    headless::mousePress(1);
    headless::mouseRelease(1);
    headless::mouseWheelNotch(1);
    headless::loadScript("wait 1\n");
    EXPECT_EQ(headless::runProgram([] { tl::waitUntilStatisticsDismissed(); }), 3);
}

// Each look at the input passes a little time, so the wait leaves the processor to others.
TEST(StatisticsWait, PausesBetweenLooks) {
    headless::reset();
    headless::loadScript("wait 2\npress 1\n");
    const long double start = headless::clockSeconds();
    EXPECT_EQ(headless::runProgram([] { tl::waitUntilStatisticsDismissed(); }), 0);
    const long double waited = headless::clockSeconds() - start;
    EXPECT_GE(waited, 2.0L);
    EXPECT_LT(waited, 2.1L);
}

}  // namespace
