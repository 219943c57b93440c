// Entering a listed folder: the triggers and when they wait, the new listing and title, and
// folders that cannot be entered or read whole.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "browser/browser_main.h"
#include "browser/main_loop.h"
#include "state/state.h"
#include "console/console.h"
#include "console/headless/headless.h"
#include "core/number_texts.h"
#include "tests/browser/entering_fixture.h"
#include "tests/support/file_override.h"
#include "tests/support/temp_folder.h"
#include "tests/support/working_folder.h"

namespace {

namespace key = con::key;
namespace headless = con::headless;

class Entering : public entering_test::EnteringFixture {};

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

// A line that shows its name cut (on Windows a name may pass the 255 bytes that a line shows)
// opens and enters by the whole name kept beside the listing, never by the cut text, which may be
// another entry's whole name. Here the entries of the short names stand for such others.
TEST_F(Entering, ACutLineOpensAndEntersByItsWholeName) {
    folder.file("cut", "the cut text's own file");
    folder.file("cut and the rest", "whole");
    folder.folder("dir/the cut text's own folder");
    folder.folder("dir and the rest/whole");
    struct Case {
        const char* shown;
        const char* whole;
    };
    for (const Case& c : {Case{"dir", "dir and the rest"}, Case{"cut", "cut and the rest"}}) {
        SCOPED_TRACE(c.shown);
        list(folder.path());
        tl::wholeNamesOfCutLines[lineOf(c.shown)] = c.whole;
        cursorOn(c.shown);
        releaseEnter();
        if (std::string(c.shown) == "cut") {
            EXPECT_EQ(tl::DIRORTREE_FLAG, 0);
            EXPECT_EQ(con::fileLength(tl::FFF), 5);
        } else {
            EXPECT_EQ(tl::PATHTOENGAGE, folder / c.whole + tl::kSeparator);
            EXPECT_EQ(tl::FILENA[lineOf("whole")], "whole");
        }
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

// A listed folder that cannot be entered, because it has gone or lacks search permission: the
// runtime's dialog, "Path not found" for the one gone, "Path/File access error" for the one that
// is there but refused; after "continue" the same folder listed again from its first line under
// the directory title, without the sorted-column marker, the done status naming the trigger.
TEST_F(Entering, FolderThatCannotBeEnteredIsListedAgain) {
    struct Case {
        const char* name;
        bool removed;  // else its search permission is taken away
        const char* error;
    };
    std::vector<Case> cases = {{"gone", true, "Path not found"}};
#ifndef _WIN32
    cases.push_back({"locked", false, "Path/File access error"});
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
        EXPECT_EQ(headless::dialogs().back().message, c.error + (": " + std::string(c.name)) + tl::kSeparator);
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
// without read permission its "." and "..", after the runtime's dialog says that it is refused;
// one deeper than the system's longest path all its entries, under its full path, without a
// dialog. ".." then leads back.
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
        std::vector<std::string> dialogs;
    };
    const Case cases[] = {
        {folder.path(), "sealed", {".", ".."}, 2, 0, {"Path/File access error: sealed/"}},
        {deep, longName, {".", "..", "inside.txt", "sub"}, 3, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list(c.parent);
        cursorOn(c.name);
        const std::size_t before = headless::dialogs().size();
        releaseEnter();
        std::vector<std::string> dialogs;
        for (std::size_t k = before; k < headless::dialogs().size(); ++k) dialogs.push_back(headless::dialogs()[k].message);
        EXPECT_EQ(dialogs, c.dialogs);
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
