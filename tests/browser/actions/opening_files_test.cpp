// Opening a listed file in the file view: its line count and line-number width, its screen, the
// largest file there can be, the file kept open until the next opens, and files that cannot be
// opened.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "state/state.h"
#include "console/console.h"
#include "console/headless/headless.h"
#include "core/file_view_lines.h"
#include "tests/browser/entering_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

namespace key = con::key;
namespace headless = con::headless;

class OpeningFiles : public entering_test::EnteringFixture {};

// Files of 0, 64, 65 and 128 bytes: the file view's line counts and line-number widths.
TEST_F(OpeningFiles, FileViewLineCountFollowsTheLength) {
    struct Case {
        std::size_t bytes;
        std::int64_t lines;
    };
    const Case cases[] = {{0, 1}, {1, 1}, {64, 1}, {65, 2}, {128, 2}, {129, 3}, {64 * 1000, 1000}, {64 * 1000 + 1, 1001}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        const std::string name = "f" + std::to_string(c.bytes);
        folder.file(name, std::string(c.bytes, 'q'));
        list(folder.path());
        cursorOn(name);
        releaseEnter();
        EXPECT_EQ(tl::FILECOUNT_TREE, c.lines);
        EXPECT_EQ(tl::FILECOUNT, c.lines);
        EXPECT_EQ(tl::FIELDLINENUM_TREE, c.lines >= 1000 ? 5 : 1);
        EXPECT_EQ(tl::FIELDLINENUM, tl::FIELDLINENUM_TREE);
        EXPECT_EQ(tl::DIRORTREE_FLAG, 0);
        EXPECT_EQ(tl::TREEDUMPPOOLFLAG, 0);
        EXPECT_EQ(tl::TREEDUMPPOOL_DIRONLYFLAG, 0);
        EXPECT_EQ(tl::CURRENTLINE, 1);
        EXPECT_TRUE(status().starts_with(doneStatus("\"\""))) << status();
        tl::DIRORTREE_FLAG = -1;
    }
}

// The file view of a 65-byte file in a window wide enough for the offsets, as the next pass shows
// it: the cursor line on line 1, line 2 below it, the rest of the window blank, and the readout
// at line 1 of 2. A byte 10 and a byte 255 show as their glyphs, a zero byte as a blank.
TEST_F(OpeningFiles, FileViewScreen) {
    const std::string content = std::string("Hex\0view\n\xFF", 10) + std::string(54, '.') + "!";
    folder.file("data.bin", content);
    con::newScreen(212, 4);
    tl::XDIMCOL = 212;
    tl::YDIMROW = 3;
    tl::FILEARRAYWINDOW.resize(3);
    list(folder.path());
    cursorOn("data.bin");
    releaseEnter();
    pass();
    const std::string dots(54, '.');
    std::string dotDigits;
    for (int i = 0; i < 54; ++i) dotDigits += "2E";
    const std::string status = "[Status: DONE; LastKeyMouseInput: \"\";";
    const std::string readout = "Offset: 050%; Line: 1]";
    const std::string golden =
        "=== screen 212x4\n"
        "Hex view◙\u00A0" + dots + " 48657800766965770AFF" + dotDigits + " 0000000000000000  \n"
        "!" + std::string(63, ' ') + " 21" + std::string(126, '0') + " 0000000000000040  \n" +
        std::string(212, ' ') + "\n" +
        status + std::string(212 - status.size() - readout.size(), ' ') + readout + "\n"
        "=== end\n";
    EXPECT_EQ(headless::screenDump(false), golden);
    EXPECT_EQ(con::cellAt(1, 100).background, tl::INVERSEBCKGR);
    EXPECT_EQ(con::cellAt(2, 100).background, tl::NORMALBCKGR);
}

// The largest file a file system allows, 2^63 - 1 bytes, sparse on a memory file system where
// there is one, its last 63 bytes "z": opened, it shows its first lines, and Ctrl+End its last,
// at offset 7FFFFFFFFFFFFFC0, the byte past its end as a blank. The readout's field keeps the
// rightmost digits of the line number, 2^57.
TEST_F(OpeningFiles, LargestFileShowsItsLastLine) {
    testing_support::TempFolder place(std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "");
    constexpr std::int64_t largest = std::numeric_limits<std::int64_t>::max();
    const std::string path = place.file("largest");
    std::error_code error;
    std::filesystem::resize_file(path, static_cast<std::uintmax_t>(largest), error);
    if (error) GTEST_SKIP() << "the file system of " << place.path() << " holds no file of 2^63 - 1 bytes: " << error.message();
    {
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(largest - 63);
        file << std::string(63, 'z');
        ASSERT_TRUE(file.good());
    }
    con::newScreen(212, 4);
    tl::XDIMCOL = 212;
    tl::YDIMROW = 3;
    tl::FILEARRAYWINDOW.resize(3);
    list(place.path());
    cursorOn("largest");
    releaseEnter();

    const auto zeros = [](std::size_t count) { return std::string(count, '0'); };
    const std::string emptyLine = std::string(64, ' ') + " " + zeros(128) + " ";
    std::string lastDigits;
    for (int i = 0; i < 63; ++i) lastDigits += "7A";
    struct Case {
        const char* what;
        con::KeyCode key;  // held with left Ctrl; 0 for none
        std::string rows;
        std::string readout;
    };
    const Case cases[] = {
        {"opened", 0, emptyLine + "0000000000000000  \n" + emptyLine + "0000000000000040  \n" + emptyLine + "0000000000000080  \n",
         "Offset: 000%; Line: 000,000,000,001]"},
        {"Ctrl+End", key::end,
         emptyLine + "7FFFFFFFFFFFFF40  \n" + emptyLine + "7FFFFFFFFFFFFF80  \n" + std::string(63, 'z') + "  " + lastDigits +
             "00 7FFFFFFFFFFFFFC0  \n",
         "Offset: 100%; Line: 188,075,855,872]"},
    };
    const std::string status = "[Status: DONE; LastKeyMouseInput: \"\";";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.key != 0) {
            headless::pressKey(key::leftCtrl);
            headless::pressKey(c.key);
        }
        pass();
        if (c.key != 0) {
            headless::releaseKey(c.key);
            headless::releaseKey(key::leftCtrl);
        }
        EXPECT_EQ(tl::FILECOUNT, std::int64_t{1} << 57);
        EXPECT_EQ(screenRows(), c.rows + status + std::string(212 - status.size() - c.readout.size(), ' ') + c.readout + "\n");
    }
    EXPECT_TRUE(headless::dialogs().empty());
}

// The file shown stays open while folders are entered; opening the next file closes it.
TEST_F(OpeningFiles, ShownFileStaysOpenUntilTheNextOpens) {
    folder.file("a.bin", "first");
    folder.file("sub/b.bin", "second");
    list(folder.path());
    cursorOn("a.bin");
    releaseEnter();
    const std::int32_t first = tl::FFF;
    ASSERT_NE(first, 0);

    list(folder.path());
    cursorOn("sub");
    releaseEnter();
    EXPECT_EQ(tl::FFF, first);
    EXPECT_EQ(con::fileLength(first), 5);

    cursorOn("b.bin");
    releaseEnter();
    EXPECT_NE(tl::FFF, first);
    EXPECT_EQ(con::fileLength(tl::FFF), 6);
    EXPECT_EQ(con::freeFile(), first);
    EXPECT_TRUE(tl::GETHEXLINE(1).starts_with("second "));
    EXPECT_TRUE(headless::dialogs().empty());
}

// A listed file that has gone, or has been replaced by a named pipe: the runtime's dialog without
// any wait, and after "continue" the directory view as it was with the done status in the
// scheme's colours. The file view left in the tree slot keeps its file.
TEST_F(OpeningFiles, FileThatCannotBeOpenedLeavesTheView) {
    folder.file("shown.bin", "kept");
    folder.file("gone.bin", "g");
    folder.file("pipe", "p");
    list(folder.path());
    cursorOn("shown.bin");
    releaseEnter();
    const std::int32_t shown = tl::FFF;
    list(folder.path());

    std::filesystem::remove(folder / "gone.bin");
    struct Case {
        const char* name;
        std::string message;
    };
    std::vector<Case> cases = {{"gone.bin", "File not found: gone.bin"}};
#ifndef _WIN32
    std::filesystem::remove(folder / "pipe");
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    cases.push_back({"pipe", "Path/File access error: pipe is not a regular file"});
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cursorOn(c.name);
        const std::size_t dialogs = headless::dialogs().size();
        const std::int64_t count = tl::FILECOUNT;
        releaseEnter();
        ASSERT_EQ(headless::dialogs().size(), dialogs + 1);
        EXPECT_EQ(headless::dialogs().back().message, c.message);
        EXPECT_EQ(tl::DIRORTREE_FLAG, -1);
        EXPECT_EQ(tl::FILECOUNT, count);
        EXPECT_EQ(tl::FFF, shown);
        EXPECT_EQ(tl::FILECOUNT_TREE, 1);
        EXPECT_TRUE(status().starts_with(doneStatus("\"\""))) << status();
        EXPECT_EQ(con::paletteEntry(3), 0x009E9Eu);
    }
    EXPECT_TRUE(tl::GETHEXLINE(1).starts_with("kept "));
}

}  // namespace
