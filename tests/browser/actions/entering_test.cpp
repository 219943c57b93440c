// Entering a listed folder and opening a listed file in the file view: the triggers and when
// they wait, the new listing and title, the file view's lines, and folders and files that cannot
// be entered or opened.
#include "browser/actions/entering.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "browser/browser_main.h"
#include "browser/listing_model.h"
#include "browser/main_loop.h"
#include "state/state.h"
#include "console/console.h"
#include "console/headless/headless.h"
#include "core/date_texts.h"
#include "core/file_view_lines.h"
#include "core/number_texts.h"
#include "screen/palettes.h"
#include "tests/browser/listing_fixture.h"
#include "tests/support/file_override.h"
#include "tests/support/temp_folder.h"
#include "tests/support/working_folder.h"

namespace {

namespace key = con::key;
namespace headless = con::headless;

class Entering : public listing_test::ListingFixture {
protected:
    void SetUp() override {
        ListingFixture::SetUp();
        con::controlCodesAsGlyphs(true);
        tl::REVISION = "7+";
        tl::LASTHIT = static_cast<std::uint64_t>(tl::EPOCHTIME());
    }

    // The folder as the directory view, from its first line.
    void list(const std::string& path) {
        browse(path);
        loadDirectory();
        tl::viewReset();
    }

    static std::int64_t lineOf(const std::string& name) {
        for (std::int64_t k = 1; k <= tl::POSIX_FILEDIRCOUNT; ++k) {
            if (tl::FILENA[k] == name) return k;
        }
        ADD_FAILURE() << name << " is not listed";
        return 0;
    }

    static void cursorOn(const std::string& name) { tl::CURRENTLINE = lineOf(name); }

    static void releaseEnter() {
        tl::ISENTERRELEASED_FLAG = 1;
        tl::enterFolderOrFile();
    }

    // One pass of the main loop, a tenth of a second after the last.
    static void pass() {
        headless::advanceClock(0.1);
        tl::mainLoopPass();
    }

    // Left Ctrl tapped twice, 50 ms between the passes that see its presses and releases.
    static void doubleTapLeftCtrl() {
        for (int step = 0; step < 4; ++step) {
            headless::advanceClock(0.05);
            step % 2 == 0 ? headless::pressKey(key::leftCtrl) : headless::releaseKey(key::leftCtrl);
            tl::mainLoopPass();
        }
    }

    static std::string status() { return headless::rowText(tl::YDIMROW + 1); }

    static std::string doneStatus(const std::string& input) {
        return "[Status: DONE; LastKeyMouseInput: " + input + ";";
    }

    static std::string screenRows() {
        std::string rows;
        for (int r = 1; r <= tl::YDIMROW + 1; ++r) rows += headless::rowText(r) + "\n";
        return rows;
    }

    static void expectTapLogCleared() {
        EXPECT_EQ(tl::DOUBLE_LCTRLKEY, 0);
        for (int entry = 1; entry <= 4; ++entry) {
            EXPECT_EQ(tl::KEYTAP_BUTTON2LOG_FIRSTDETECTION[entry], 0) << entry;
            EXPECT_EQ(tl::KEYTAP_BUTTON2LOG_FORHOWLONGHOLDED[entry], 0) << entry;
        }
    }
};

// "." lists the folder again, ".." its parent, and the root's ".." the root; each entry empties
// the sorted-column marker and shows the new listing from its top under the new title.
TEST_F(Entering, DotEntriesListTheFolderItsParentAndTheRoot) {
    folder.folder("sub/inner");
    folder.file("sub/note.txt", "n");
    struct Case {
        std::string from;
        const char* name;
        std::string to;
    };
    const Case cases[] = {
        {folder / "sub", ".", folder / "sub/"},
        {folder / "sub", "..", folder.path() + tl::kSeparator},
        {folder.path(), "sub", folder / "sub/"},
#ifndef _WIN32
        // A Windows drive's root lists no dot entries.
        {"/", "..", "/"},
        {"/", ".", "/"},
#endif
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from + " " + c.name);
        list(c.from);
        tl::WHICHCOLUMNISSORTED = 3;
        tl::FILE_FRAME_Y = 2;
        cursorOn(c.name);
        releaseEnter();
        EXPECT_EQ(tl::PATHTOENGAGE, c.to);
        std::string working = testing_support::workingFolder();
        if (working.back() != tl::kSeparator) working += tl::kSeparator;
        EXPECT_EQ(working, c.to);
        EXPECT_EQ(con::title(), "Treloom, 186x48, revision 7+; Directory: " + c.to);
        EXPECT_EQ(tl::FILEARRAY[tl::POSIX_FILEDIRCOUNT + 2], "Path:        " + c.to);
        EXPECT_EQ(tl::FILECOUNT, tl::POSIX_FILEDIRCOUNT + 5);
        EXPECT_EQ(tl::WHICHCOLUMNISSORTED, 0);
        EXPECT_EQ(tl::DIRORTREE_FLAG, -1);
        EXPECT_EQ(tl::CURRENTLINE, 1);
        EXPECT_EQ(tl::FILE_FRAME_Y, 1);
        EXPECT_EQ(tl::ISENTERRELEASED_FLAG, 0);
        EXPECT_EQ(headless::rowText(1).substr(0, tl::FILEARRAY[1].size()), tl::FILEARRAY[1]);
        EXPECT_TRUE(status().starts_with(doneStatus("Enter released"))) << status();
    }
    EXPECT_TRUE(headless::dialogs().empty());
}

// The busy and done statuses name what asked for the entry: a double tap of left Ctrl before the
// middle button, the middle button before Enter. Neither the middle button nor the double tap
// minds an Alt key; Enter does nothing while one is held.
TEST_F(Entering, TriggersAndAltKeys) {
    folder.folder("sub");
    struct Case {
        const char* what;
        int altKey;  // 0 none
        bool enter, middle, doubleCtrl;
        const char* status;  // nullptr: nothing entered
    };
    const Case cases[] = {
        {"Enter", 0, true, false, false, "Enter released"},
        {"Enter, left Alt held", key::leftAlt, true, false, false, nullptr},
        {"Enter, right Alt held", key::rightAlt, true, false, false, nullptr},
        {"middle button, left Alt held", key::leftAlt, false, true, false, "Button3 released"},
        {"middle button with Enter", 0, true, true, false, "Button3 released"},
        {"double left Ctrl, right Alt held", key::rightAlt, true, true, true, "Double_LCTRLkey"},
        {"nothing", 0, false, false, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        list(folder.path());
        cursorOn("sub");
        if (c.altKey != 0) headless::pressKey(c.altKey);
        tl::ISENTERRELEASED_FLAG = c.enter ? 1 : 0;
        tl::ISBUTTON3RELEASED_FLAG = c.middle ? 1 : 0;
        tl::DOUBLE_LCTRLKEY = c.doubleCtrl ? 1 : 0;
        const std::string before = screenRows();
        const int displays = headless::displayCount();
        tl::enterFolderOrFile();
        if (c.status == nullptr) {
            EXPECT_EQ(tl::PATHTOENGAGE, folder.path() + tl::kSeparator);
            EXPECT_EQ(headless::displayCount(), displays);
            EXPECT_EQ(screenRows(), before);
            EXPECT_EQ(tl::ISENTERRELEASED_FLAG, c.enter ? 1 : 0);
        } else {
            EXPECT_EQ(tl::PATHTOENGAGE, folder / "sub/");
            EXPECT_TRUE(status().starts_with(doneStatus(c.status))) << status();
            EXPECT_EQ(tl::ISENTERRELEASED_FLAG, 0);
            EXPECT_EQ(tl::DOUBLE_LCTRLKEY, 0);
        }
        if (c.altKey != 0) headless::releaseKey(c.altKey);
    }
}

// The whole road from the key: Enter pressed and released over two passes enters the folder in
// the second, at the step after the screen's display, and the next pass shows the listing.
TEST_F(Entering, EnterKeyEntersInThePassOfItsRelease) {
    folder.folder("sub");
    folder.file("sub/inside.txt", "i");
    list(folder.path());
    cursorOn("sub");
    tl::CRY = tl::CURRENTLINE;
    headless::pressKey(key::enter);
    pass();
    EXPECT_EQ(tl::PATHTOENGAGE, folder.path() + tl::kSeparator);
    headless::releaseKey(key::enter);
    pass();
    EXPECT_EQ(tl::PATHTOENGAGE, folder / "sub/");
    pass();
    EXPECT_NE(screenRows().find("inside.txt"), std::string::npos);
    EXPECT_EQ(tl::STEPPING, 10);
}

// On a footer line the trigger is spent and nothing shows, but a pending double tap of left Ctrl
// is still cleared.
TEST_F(Entering, FooterLineDoesNothingVisible) {
    folder.folder("sub");
    list(folder.path());
    for (std::int64_t footer = 1; footer <= 5; ++footer) {
        SCOPED_TRACE(footer);
        tl::CURRENTLINE = tl::POSIX_FILEDIRCOUNT + footer;
        tl::DOUBLE_LCTRLKEY = 1;
        tl::KEYTAP_BUTTON2LOG_FIRSTDETECTION[3] = 43200.0;
        tl::KEYTAP_BUTTON2LOG_FIRSTDETECTION[4] = 43200.1;
        tl::KEYTAP_BUTTON2LOG_FORHOWLONGHOLDED[4] = 0.05;
        const std::string before = screenRows();
        const int displays = headless::displayCount();
        releaseEnter();
        EXPECT_EQ(headless::displayCount(), displays);
        EXPECT_EQ(screenRows(), before);
        EXPECT_EQ(tl::PATHTOENGAGE, folder.path() + tl::kSeparator);
        EXPECT_EQ(tl::ISENTERRELEASED_FLAG, 0);
        expectTapLogCleared();
    }
}

// A double tap of left Ctrl in a tree view, the file view or under a filter waits, and enters the
// entry under the cursor in the first pass that shows the directory view without a filter.
TEST_F(Entering, DoubleTapOfLeftCtrlWaitsForTheDirectoryView) {
    folder.folder("sub");
    list(folder.path());
    cursorOn("sub");
    tl::CRY = tl::CURRENTLINE;
    tl::DIRORTREE_FLAG = 0;  // a tree view is shown
    doubleTapLeftCtrl();
    ASSERT_EQ(tl::DOUBLE_LCTRLKEY, 1);
    for (int waiting = 0; waiting < 3; ++waiting) pass();
    tl::FILTER_APPLY_FLAG = 1;
    tl::DIRORTREE_FLAG = -1;
    pass();
    EXPECT_EQ(tl::DOUBLE_LCTRLKEY, 1);
    EXPECT_EQ(tl::PATHTOENGAGE, folder.path() + tl::kSeparator);

    tl::FILTER_APPLY_FLAG = 0;
    pass();
    EXPECT_EQ(tl::PATHTOENGAGE, folder / "sub/");
    EXPECT_TRUE(status().starts_with(doneStatus("Double_LCTRLkey"))) << status();
    expectTapLogCleared();
}

// A later single tap of left Ctrl replaces a waiting double tap: nothing is entered any more.
TEST_F(Entering, LaterTapOfLeftCtrlCancelsTheWaitingDoubleTap) {
    folder.folder("sub");
    list(folder.path());
    cursorOn("sub");
    tl::DIRORTREE_FLAG = 0;
    doubleTapLeftCtrl();
    ASSERT_EQ(tl::DOUBLE_LCTRLKEY, 1);
    headless::advanceClock(1.0);
    headless::pressKey(key::leftCtrl);
    tl::mainLoopPass();
    headless::releaseKey(key::leftCtrl);
    pass();
    EXPECT_EQ(tl::DOUBLE_LCTRLKEY, 0);
    tl::DIRORTREE_FLAG = -1;
    pass();
    EXPECT_EQ(tl::PATHTOENGAGE, folder.path() + tl::kSeparator);
}

// The middle button's release enters too, two passes after its press message.
TEST_F(Entering, MiddleButtonEntersOnItsRelease) {
    folder.folder("sub");
    list(folder.path());
    cursorOn("sub");
    headless::mousePress(3);
    pass();
    headless::mouseRelease(3);
    pass();
    pass();
    EXPECT_EQ(tl::PATHTOENGAGE, folder / "sub/");
    EXPECT_TRUE(status().starts_with(doneStatus("Button3 released"))) << status();
}

// Files of 0, 64, 65 and 128 bytes: the file view's line counts and line-number widths.
TEST_F(Entering, FileViewLineCountFollowsTheLength) {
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
TEST_F(Entering, FileViewScreen) {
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
TEST_F(Entering, LargestFileShowsItsLastLine) {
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
TEST_F(Entering, ShownFileStaysOpenUntilTheNextOpens) {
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

// A listed folder that cannot be entered, because it has gone or lacks search permission: the
// runtime's dialog, and after "continue" the same folder listed again from its first line under
// the directory title, without the sorted-column marker, the done status naming the trigger.
TEST_F(Entering, FolderThatCannotBeEnteredIsListedAgain) {
    struct Case {
        const char* name;
        bool removed;  // else its search permission is taken away
    };
    std::vector<Case> cases = {{"gone", true}};
#ifndef _WIN32
    cases.push_back({"locked", false});
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.folder(c.name);
        folder.file("other.txt", "o");
        list(folder.path());
        con::setTitle("title before");
        tl::WHICHCOLUMNISSORTED = 4;
        tl::FILE_FRAME_Y = 2;
        cursorOn(c.name);
        const std::size_t dialogs = headless::dialogs().size();
        if (c.removed) {
            std::filesystem::remove(path);
            releaseEnter();
        } else {
#ifndef _WIN32
            ASSERT_EQ(chmod(path.c_str(), 0600), 0);
            const testing_support::WithoutFileOverride asAnyUser;
            releaseEnter();
#endif
        }
        ASSERT_EQ(headless::dialogs().size(), dialogs + 1);
        EXPECT_EQ(headless::dialogs().back().message, "Path not found: " + std::string(c.name) + tl::kSeparator);
        EXPECT_EQ(tl::PATHTOENGAGE, folder.path() + tl::kSeparator);
        EXPECT_EQ(testing_support::workingFolder(), folder.path());
        EXPECT_EQ(con::title(), "Treloom, 186x48, revision 7+; Directory: " + folder.path() + tl::kSeparator);
        EXPECT_EQ(tl::WHICHCOLUMNISSORTED, 0);
        EXPECT_EQ(tl::FILE_FRAME_Y, 1);
        EXPECT_EQ(tl::CURRENTLINE, 1);
        EXPECT_EQ(headless::rowText(1).substr(0, tl::FILEARRAY[1].size()), tl::FILEARRAY[1]);
        EXPECT_TRUE(status().starts_with(doneStatus("Enter released"))) << status();
        bool listed = false;
        for (std::int64_t k = 1; k <= tl::POSIX_FILEDIRCOUNT; ++k) listed = listed || tl::FILENA[k] == c.name;
        EXPECT_EQ(listed, !c.removed);
        EXPECT_NE(lineOf("other.txt"), 0);
    }
}

// chmod, and paths beyond the system's length for a path, are POSIX systems' alone.
#ifndef _WIN32

// A folder entered that cannot be read whole shows what it can: one with search permission but
// without read permission its "." and "..", one deeper than the system's longest path all its
// entries, under its full path. ".." then leads back.
TEST_F(Entering, EnteredFolderListsWhatCanBeRead) {
    // A browsed folder whose path is some 3,900 bytes long: a folder in it goes past 4,096.
    std::string relative;
    for (char part = 'a'; folder.path().size() + relative.size() < 3900; ++part) {
        relative += (relative.empty() ? "" : "/") + std::string(200, part);
    }
    const std::string deep = folder.folder(relative);
    const std::string longName(250, 'L');
    testing_support::enterFolder(deep);
    std::filesystem::create_directory(longName);
    std::ofstream(longName + "/inside.txt") << "1234";
    std::filesystem::create_directory(longName + "/sub");

    folder.file("sealed/hidden.txt", "h");
    ASSERT_EQ(chmod((folder / "sealed").c_str(), 0111), 0);
    const testing_support::WithoutFileOverride asAnyUser;

    struct Case {
        std::string parent;
        std::string name;
        std::vector<std::string> entries;  // sorted
        std::int64_t folders;
        std::int64_t files;
    };
    const Case cases[] = {
        {folder.path(), "sealed", {".", ".."}, 2, 0},
        {deep, longName, {".", "..", "inside.txt", "sub"}, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list(c.parent);
        cursorOn(c.name);
        releaseEnter();
        EXPECT_TRUE(headless::dialogs().empty());
        const std::string entered = c.parent + tl::kSeparator + c.name + tl::kSeparator;
        EXPECT_EQ(tl::PATHTOENGAGE, entered);
        EXPECT_EQ(con::title(), "Treloom, 186x48, revision 7+; Directory: " + entered);
        std::vector<std::string> names;
        for (std::int64_t k = 1; k <= tl::POSIX_FILEDIRCOUNT; ++k) names.push_back(std::string(tl::FILENA[k]));
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, c.entries);
        const std::int64_t n = tl::POSIX_FILEDIRCOUNT;
        const std::vector<std::string> footer = {"", "Path:        " + entered,
                                                 "Directories: " + tl::ADDCOMMASPADDEDLEN(c.folders),
                                                 "Files:       " + tl::ADDCOMMASPADDEDLEN(c.files)};
        for (std::int64_t line = 1; line <= n + 4; ++line) {
            const std::string shown = line <= n ? tl::FILEARRAY[line] : footer[static_cast<std::size_t>(line - n - 1)];
            EXPECT_EQ(headless::rowText(static_cast<int>(line)).substr(0, std::min<std::size_t>(shown.size(), 186)),
                      shown.substr(0, 186)) << line;
        }
        EXPECT_EQ(tl::FILEARRAY[n + 2], footer[1]);

        cursorOn("..");
        releaseEnter();
        EXPECT_EQ(tl::PATHTOENGAGE, c.parent + tl::kSeparator);
        EXPECT_NE(lineOf(c.name), 0);
    }
    // The deep folder is removed by a short path, as its full path is too long.
    testing_support::enterFolder(deep);
    std::filesystem::remove_all(longName);
}

#endif

// Windows keeps a folder that is in use from removal.
#ifndef _WIN32

// "." of a folder removed while it is browsed still enters, but the folder has no path any more:
// no folder is browsed, and the listing is its five footer lines with an empty path.
TEST_F(Entering, DotOfARemovedFolderListsNoFolder) {
    folder.folder("doomed");
    list(folder / "doomed");
    std::filesystem::remove(folder / "doomed");
    cursorOn(".");
    releaseEnter();
    EXPECT_TRUE(headless::dialogs().empty());
    EXPECT_EQ(tl::PATHTOENGAGE, "");
    EXPECT_EQ(tl::POSIX_FILEDIRCOUNT, 0);
    EXPECT_EQ(tl::FILECOUNT, 5);
    EXPECT_EQ(tl::FILEARRAY[2], "Path:        ");
    EXPECT_EQ(con::title(), "Treloom, 186x48, revision 7+; Directory: ");
}

#endif

// A listed file that has gone, or has been replaced by a named pipe: the runtime's dialog without
// any wait, and after "continue" the directory view as it was with the done status in the
// scheme's colours. The file view left in the tree slot keeps its file.
TEST_F(Entering, FileThatCannotBeOpenedLeavesTheView) {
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

// The whole program: start-up's title counts the status row, the title after Enter does not.
// The start folder holds folders only, so the first line, under the cursor, is a folder.
TEST(EnteringProgram, TitleAfterEnteringCountsTheListRowsOnly) {
    testing_support::TempFolder start;
    testing_support::TempFolder resources;
    start.folder("only");
    resources.file("Treloom.ini", "\n80\n10\n1\n");
    tl::resetState();
    headless::reset({.startDirectory = start.path(), .resourceDirectory = resources.path()});
    std::string titles;
    headless::setScriptOutput([&titles](std::string_view text) { titles += text; });
    headless::loadScript("wait 3\ntitle\ntap 13\nwait 2\ntitle\n");
    testing::internal::CaptureStdout();
    EXPECT_EQ(headless::runProgram(tl::BROWSERMAIN), 3);
    testing::internal::GetCapturedStdout();
    testing_support::enterFolder(std::filesystem::temp_directory_path());
    const std::string entered = tl::PATHTOENGAGE;
    EXPECT_TRUE(entered == start.path() + tl::kSeparator || entered == start / "only/" ||
                entered == std::filesystem::path(start.path()).parent_path().string() + tl::kSeparator)
        << entered;
    EXPECT_EQ(titles, "=== title Treloom, 80x11, revision 7+; Directory: " + start.path() + tl::kSeparator +
                          "\n=== title Treloom, 80x10, revision 7+; Directory: " + entered + "\n");
    headless::setScriptOutput(nullptr);
}

}  // namespace
