// Start-up on the headless console: settings, fonts, the wait, the resize and the titles.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "browser/actions/tree_loads.h"
#include "browser/font_choice.h"
#include "browser/settings_file.h"
#include "browser/startup.h"
#include "state/state.h"
#include "console/console.h"
#include "console/headless/headless.h"
#include "console/input.h"
#include "core/number_texts.h"
#include "tests/support/temp_folder.h"
#include "tests/support/working_folder.h"

#ifndef _WIN32
#include "tests/support/closed_output.h"
#include "tests/support/descriptors_taken.h"
#endif

namespace {

using testing_support::TempFolder;

// A TrueType font of 8 x 16 cells at 16 pixels, from Debian's fonts-pc.
const std::string vgaFont = "/usr/share/fonts/pc/Px_IBM_VGA8.ttf";

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(vgaFont)) GTEST_SKIP() << vgaFont << " is missing (package fonts-pc)";
        start.file("notes.txt", "hello");
        start.folder("sub");
        tl::resetState();
        con::headless::reset({.startDirectory = start.path(), .resourceDirectory = resources.path()});
        con::headless::setScriptOutput([this](std::string_view text) { scriptOutput += text; });
        // Start-up's fonts load from the resource folder, which the runtime makes the working one.
        testing_support::enterFolder(resources.path());
    }

    void TearDown() override { testing_support::enterFolder(std::filesystem::temp_directory_path()); }

    void font(const std::string& name) { std::filesystem::copy_file(vgaFont, resources / name); }
    void settings(const std::string& text) { resources.file("Treloom.ini", text); }

    int run(const std::string& script = {}) {
        con::headless::loadScript(script);
        return con::headless::runProgram(tl::startUp);
    }

    TempFolder start;
    TempFolder resources;
    std::string scriptOutput;
};

TEST_F(StartupTest, SettingsWithRowsOpenAtOnceInTheirSizeAndFont) {
    font("Px437_Portfolio_6x8.ttf");
    settings("a\n120\n40\n1\n");
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(tl::XDIMCOL, 120);
    EXPECT_EQ(tl::YDIMROW, 40);
    EXPECT_EQ(con::screenColumns(), 120);
    EXPECT_EQ(con::screenRows(), 41);
    EXPECT_EQ(con::selectedFont(), tl::FNTHANDLEA);
    EXPECT_GE(tl::FNTHANDLEA, 1);
    // No animation: a handful of display requests, not one per column.
    EXPECT_LT(con::headless::displayCount(), 30);
    EXPECT_EQ(con::title(), "Treloom, 120x41, revision 7+; Directory: " + start.path() + tl::kSeparator);
    EXPECT_EQ(con::headless::windowX(), 102);
    EXPECT_EQ(con::headless::windowY(), 3);
}

// The first paint puts the pointer on the scroll strip, 2 columns from the right and 9 rows up,
// or on the screen's nearest cell when the list is too small for that.
TEST_F(StartupTest, FirstPaintPutsThePointerOnAScreenCell) {
    struct Case {
        std::string settings;
        int column, row;
    };
    for (const Case& c : {Case{"\n120\n40\n1\n", 118, 31}, Case{"\n2\n5\n1\n", 1, 1}}) {
        SCOPED_TRACE(c.settings);
        tl::resetState();
        con::headless::reset({.startDirectory = start.path(), .resourceDirectory = resources.path()});
        settings(c.settings);
        EXPECT_EQ(run(), 0);
        EXPECT_EQ(con::input::pointerColumn(), c.column);
        EXPECT_EQ(con::input::pointerRow(), c.row);
    }
}

TEST_F(StartupTest, FirstTitleNamesBothFoldersAndTheWindowGrows) {
    settings("\n186\n\n1\n");
    EXPECT_EQ(run("title\nwait 2\ntap 13\n"), 0);
    EXPECT_EQ(scriptOutput, "=== title Treloom, 186x49, revision 7+; Current Directory: " + start.path() +
                                tl::kSeparator + "; Invoking Directory: " + resources.path() + tl::kSeparator + "\n");
    EXPECT_GT(con::headless::displayCount(), 160);
    EXPECT_EQ(con::title(), "Treloom, 186x49, revision 7+; Directory: " + start.path() + tl::kSeparator);
}

TEST_F(StartupTest, WaitEndsOnTheKeyTypedWhichChoosesTheFont) {
    font("MxPlus_ToshibaTxL2_8x16.ttf");
    font("Px437_Portfolio_6x8.ttf");
    settings("\n186\n\n1\n");
    EXPECT_EQ(run("wait 2\ntype a\n"), 0);
    EXPECT_EQ(tl::WAITINGFORAKEY, "a");
    EXPECT_EQ(con::selectedFont(), tl::FNTHANDLEA);
}

TEST_F(StartupTest, WaitEndsOnAWheelNotchKeepingTheFontOfTheSettings) {
    font("MxPlus_ToshibaTxL2_8x16.ttf");
    font("Px437_Portfolio_6x8.ttf");
    settings("A\n186\n\n1\n");
    EXPECT_EQ(run("wait 2\nwheel -1\n"), 0);
    EXPECT_EQ(tl::MWHEEL, -1);
    EXPECT_EQ(tl::WAITINGFORAKEY, "");
    EXPECT_EQ(con::selectedFont(), tl::FNTHANDLE);
}

TEST_F(StartupTest, WaitShowsTheWindowSizeInCells) {
    settings("\n186\n\n1\n");
    con::headless::loadScript("wait 2\ndump\ntap 13\n");
    con::headless::runProgram(tl::startUp);
    const std::size_t at = scriptOutput.find(" You can resize the window (_ResizeWidth\\_FontWidth=186 x "
                                             "_ResizeHeight\\_FontHeight=49), waiting for a KeyPress/WheelTurn/TwoFingersOnPad...");
    EXPECT_NE(at, std::string::npos) << scriptOutput;
}

TEST_F(StartupTest, MissingFontLeavesTheScreensFont) {
    font("MxPlus_ToshibaTxL2_8x16.ttf");
    settings("J\n100\n30\n1\n");
    EXPECT_EQ(run(), 0);
    EXPECT_LT(tl::FNTHANDLEJ, 1);
    // A new screen starts in the built-in font, and the key of a missing font changes nothing.
    EXPECT_EQ(con::selectedFont(), 0);
}

// A font file that is a folder, empty or not a font loads nothing: its handle is below 1, its key
// leaves the built-in font, and start-up goes on without a word.
TEST_F(StartupTest, FontsThatDoNotLoadGiveNoHandleAndNoMessage) {
    font("MxPlus_ToshibaTxL2_8x16.ttf");
    resources.folder("Px437_Portfolio_6x8.ttf");
    resources.file("Mx437_DOS-V_re_JPN24.ttf");
    resources.file("Px437_CompaqThin_8x16.ttf", "not a font");
    settings("A\n100\n30\n1\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_GE(tl::FNTHANDLE, 1);
    EXPECT_LT(tl::FNTHANDLEA, 1);
    EXPECT_LT(tl::FNTHANDLEJ, 1);
    EXPECT_LT(tl::FNTHANDLEC, 1);
    EXPECT_EQ(con::selectedFont(), 0);
    EXPECT_EQ(con::screenColumns(), 100);
}

TEST_F(StartupTest, NoSettingsFileGivesTheDefaultsAndWaits) {
    EXPECT_EQ(run("wait 2\ntap 13\n"), 0);
    EXPECT_EQ(tl::XDIMCOL, 186);
    EXPECT_EQ(tl::YDIMROW, 48);
    EXPECT_EQ(tl::LINE1, "");
    EXPECT_EQ(tl::WAITINGFORAKEY, "\r");
}

TEST_F(StartupTest, BadCountsAreRefusedWithAMessage) {
    settings("\nwide\n0\n1\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(run(), 0);
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_EQ(tl::XDIMCOL, 186);
    EXPECT_EQ(tl::YDIMROW, 48);
    EXPECT_NE(messages.find("Treloom.ini, line 2: \"wide\" is not a number of columns from 1 to 1024; using 186"),
              std::string::npos)
        << messages;
    EXPECT_NE(messages.find("Treloom.ini, line 3: \"0\" is not a number of list rows from 1 to 512; using 48"),
              std::string::npos)
        << messages;
}

// A count is the line's leading decimal number, rounded: hexadecimal and exponents are not read
// ("0x20" is 0, refused as any count out of range is), and text after the number is ignored.
TEST_F(StartupTest, CountsTakeTheLeadingDecimalNumberOnly) {
    const std::string file = resources / "Treloom.ini";
    const std::string columnsRefused = "is not a number of columns from 1 to 1024; using 186\n";
    const std::string rowsRefused = "is not a number of list rows from 1 to 512; using 48\n";
    struct Case {
        const char* columnsLine;
        const char* rowsLine;
        std::int64_t columns, rows;
        std::string messages;
    };
    const Case cases[] = {
        {"0x20", "0x1p3", 186, 48,
         file + ", line 2: \"0x20\" " + columnsRefused + file + ", line 3: \"0x1p3\" " + rowsRefused},
        {"12x", "40 rows", 12, 40, ""},
        {"1e2", " +30.5", 1, 30, ""},
        {"99.5", "\t7.49", 100, 7, ""},
        {"inf", "nan", 186, 48, file + ", line 2: \"inf\" " + columnsRefused + file + ", line 3: \"nan\" " + rowsRefused},
        {".4", "-1", 186, 48, file + ", line 2: \".4\" " + columnsRefused + file + ", line 3: \"-1\" " + rowsRefused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.columnsLine) + " / " + c.rowsLine);
        tl::resetState();
        con::headless::reset({.startDirectory = start.path(), .resourceDirectory = resources.path()});
        settings(std::string("\n") + c.columnsLine + "\n" + c.rowsLine + "\n1\n");
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        EXPECT_EQ(run(), 0);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.messages);
        EXPECT_EQ(tl::XDIMCOL, c.columns);
        EXPECT_EQ(tl::YDIMROW, c.rows);
    }
}

TEST_F(StartupTest, SettingsFileWithFewerLinesTakesTheMissingAsEmpty) {
    settings("8\n90\n");
    EXPECT_EQ(run("wait 2\ntap 13\n"), 0);
    EXPECT_EQ(tl::LINE3, "");
    EXPECT_EQ(tl::LINE4, "");
    EXPECT_EQ(tl::WAITINGFORAKEY, "\r");
}

TEST_F(StartupTest, MissingOrEmptyLinesGiveNoCountAndNoMessage) {
    for (const std::string text : {"", "8\n", "8\n90", "8\n\n\n\n"}) {
        SCOPED_TRACE(text);
        tl::resetState();
        con::headless::reset({.startDirectory = start.path(), .resourceDirectory = resources.path()});
        settings(text);
        testing::internal::CaptureStderr();
        EXPECT_EQ(run("wait 2\ntap 13\n"), 0);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(tl::XDIMCOL, text == "8\n90" ? 90 : 186);
        EXPECT_EQ(tl::YDIMROW, 48);
    }
}

// Every refused value is quoted at most 40 characters long, in messages that all name the file by
// its path.
TEST_F(StartupTest, RefusedValuesAreQuotedShortUnderTheFilesPath) {
    const std::string longLine(100000, '7');
    settings("\n" + longLine + "\nrows\nlots\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(run(), 0);
    const std::string file = resources / "Treloom.ini";
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              file + ", line 2: \"" + longLine.substr(0, 40) + "...\" is not a number of columns from 1 to 1024; using 186\n" +
                  file + ", line 3: \"rows\" is not a number of list rows from 1 to 512; using 48\n" + file +
                  ", line 4: \"lots\" is not a positive whole number of GB; using 5 GB\n");
    EXPECT_EQ(tl::XDIMCOL, 186);
    EXPECT_EQ(tl::YDIMROW, 48);
}

// A refused value reaches standard error with its control bytes written as \xNN: an escape
// sequence or a bell in the file neither colours nor rings the terminal, and a zero character
// does not end the quote. The cut after 40 characters counts the file's own bytes.
TEST_F(StartupTest, RefusedValuesQuoteControlBytesEscaped) {
    const std::string file = resources / "Treloom.ini";
    struct Case {
        std::string value;
        std::string quote;
    };
    const Case cases[] = {
        {"\x1b[31mred\x07", "\\x1b[31mred\\x07"},
        {std::string("wi\0de", 5), "wi\\x00de"},
        {"\x7f\x01\x1f tab\there", "\\x7f\\x01\\x1f tab\\x09here"},
        {"caf\xc3\xa9", "caf\xc3\xa9"},
        {std::string(39, 'w') + "\x1b\x1b", std::string(39, 'w') + "\\x1b..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quote);
        tl::resetState();
        con::headless::reset({.startDirectory = start.path(), .resourceDirectory = resources.path()});
        settings("\n" + c.value + "\n40\n1\n");
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        EXPECT_EQ(run(), 0);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  file + ", line 2: \"" + c.quote + "\" is not a number of columns from 1 to 1024; using 186\n");
        EXPECT_EQ(tl::XDIMCOL, 186);
    }
}

TEST_F(StartupTest, OnlyAWholeKeyInAnyCaseSelectsItsFont) {
    font("MxPlus_ToshibaTxL2_8x16.ttf");
    font("Px437_Portfolio_6x8.ttf");
    tl::PSPLIKE = resources.path() + tl::kSeparator;
    tl::loadFonts();
    con::newScreen(20, 5);
    ASSERT_GE(tl::FNTHANDLE, 1);
    ASSERT_GE(tl::FNTHANDLET, 1);
    ASSERT_GE(tl::FNTHANDLEA, 1);
    struct Case {
        std::string key;
        std::int32_t handle;
    };
    for (const Case& c : {Case{"t", tl::FNTHANDLET}, Case{"T", tl::FNTHANDLET}, Case{"a", tl::FNTHANDLEA},
                          Case{"T2", tl::FNTHANDLE}, Case{std::string("\0H", 2), tl::FNTHANDLE}, Case{"", tl::FNTHANDLE}}) {
        con::selectFont(0);
        tl::WAITINGFORAKEY = c.key;
        tl::chooseFont();
        EXPECT_EQ(con::selectedFont(), c.handle) << c.key;
    }
}

// A start folder removed before the start is reported by name and never replaced by another
// folder: after "continue" the listing holds only its footer lines, and nothing is walked (the
// count of the tree prints nothing, the tree views are empty).
TEST_F(StartupTest, AStartFolderRemovedBeforeTheStartIsReportedAndNothingIsWalked) {
    TempFolder parent;
    const std::string gone = parent.folder("gone");
    std::filesystem::remove(gone);
    tl::resetState();
    con::headless::reset({.startDirectory = gone, .resourceDirectory = resources.path()});
    settings("\n120\n40\n1\n");
    testing::internal::CaptureStdout();
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    ASSERT_EQ(con::headless::dialogs().size(), 1u);
    EXPECT_EQ(con::headless::dialogs()[0].message, "Path not found: " + gone);
    EXPECT_EQ(tl::PATHTOENGAGE, "");
    EXPECT_EQ(tl::FILECOUNT_DIR, 5);
    EXPECT_EQ(tl::FILEARRAY_TREE.size(), 1);
    EXPECT_EQ(tl::FILEARRAY_TREE[1], " Empty List");
    const std::string zeros = tl::ADDCOMMASPADDEDLEN(0);
    const std::vector<std::string> footer = {"", "Path:", "Directories: " + zeros, "Files:       " + zeros,
                                             "TotalSize:   " + zeros, ""};
    for (std::size_t row = 1; row <= footer.size(); ++row) {
        std::string text = con::headless::rowText(static_cast<int>(row));
        text.erase(text.find_last_not_of(' ') + 1);
        EXPECT_EQ(text, footer[row - 1]) << "row " << row;
    }
    EXPECT_EQ(con::title(), "Treloom, 120x41, revision 7+; Directory: ");

    // A double tap of right Shift asks for the tree of folders: still nothing is walked.
    tl::foldersTreeLoad();
    EXPECT_EQ(tl::FILEARRAY_TREE.size(), 1);
    EXPECT_EQ(tl::FILEARRAY_TREE[1], " Empty List");
}

// Answering "end" to the report ends the program there.
TEST_F(StartupTest, AStartFolderRemovedBeforeTheStartEndsTheProgramOnEnd) {
    TempFolder parent;
    const std::string gone = parent.folder("gone");
    std::filesystem::remove(gone);
    tl::resetState();
    con::headless::reset({.startDirectory = gone, .resourceDirectory = resources.path()});
    con::headless::answerNextDialog(con::headless::Answer::End);
    settings("\n120\n40\n1\n");
    testing::internal::CaptureStdout();
    run();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    ASSERT_EQ(con::headless::dialogs().size(), 1u);
    EXPECT_EQ(tl::PATHTOENGAGE, "");
    EXPECT_EQ(tl::FILECOUNT_DIR, 0);
}

// Standard output and descriptors as the tests below set them are POSIX systems' alone.
#ifndef _WIN32

// Start-up with standard output a pipe whose reader has gone, as in `treloom | head -1` once head
// has ended: the start-up walk, whose lines fill more than one buffer of 1 MB, tries one write
// and no more, and its counts, shown during the wait, and the tree of files are those of a run
// whose output is read.
TEST_F(StartupTest, AClosedOutputTakesOneWriteAndTheListingIsAsUsual) {
    // Paths of some 1,800 bytes: eight folders of 200-character names, 800 files in the last.
    std::string deepest;
    for (int level = 1; level <= 8; ++level) deepest += std::string(199, 'd') + std::to_string(level) + "/";
    start.folder(deepest);
    for (int i = 0; i < 800; ++i) start.file(deepest + std::string(197, 'f') + std::to_string(1000 + i));
    settings("\n186\n\n1\n");
    const std::string script = "wait 2\ndump\ntap 13\n";
    const std::string counts = " All Directories-and-Files in the current TREE (not counting '.' and '..'): 810 where 9/801 "
                               "Directories/Files";

    testing::internal::CaptureStdout();
    EXPECT_EQ(run(script), 0);
    const std::string printed = testing::internal::GetCapturedStdout();
    ASSERT_GT(printed.size(), std::size_t{1} << 20);
    const std::string screenRead = scriptOutput;
    EXPECT_NE(screenRead.find(counts), std::string::npos) << screenRead;
    std::vector<std::string> treeRead;
    for (std::int64_t line = 1; line <= tl::FILEARRAY_TREE.size(); ++line) treeRead.emplace_back(tl::FILEARRAY_TREE[line]);
    EXPECT_EQ(treeRead.size(), 801u);

    tl::resetState();
    con::headless::reset({.startDirectory = start.path(), .resourceDirectory = resources.path()});
    con::headless::setScriptOutput([this](std::string_view text) { scriptOutput += text; });
    scriptOutput.clear();
    int writes = 0;
    {
        const testing_support::ClosedStandardOutput closed;
        EXPECT_EQ(run(script), 0);
        writes = closed.writesTried();
    }
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(scriptOutput, screenRead);
    std::vector<std::string> tree;
    for (std::int64_t line = 1; line <= tl::FILEARRAY_TREE.size(); ++line) tree.emplace_back(tl::FILEARRAY_TREE[line]);
    EXPECT_EQ(tree, treeRead);
}

// With every file descriptor taken, the settings file, which is there, cannot be opened: the
// dialog says so by the runtime's "Too many files" and the file's path, not as an access error,
// and no setting is taken.
TEST_F(StartupTest, ASettingsFileWithoutAFreeDescriptorIsReportedAsTooManyFiles) {
    settings("A\n120\n40\n1\n");
    tl::PSPLIKE = resources.path() + tl::kSeparator;
    {
        const testing_support::AllDescriptorsTaken taken;
        tl::readSettings();
    }
    ASSERT_EQ(con::headless::dialogs().size(), 1u);
    EXPECT_EQ(con::headless::dialogs()[0].message, "Too many files: " + (resources / "Treloom.ini"));
    EXPECT_EQ(tl::WAITINGFORAKEY, "");
    EXPECT_EQ(tl::LINE3, "");
}

#endif

TEST(SettingNumberTest, LeadingNumberRoundedHalfToEven) {
    struct Case {
        const char* line;
        bool ok;
        double value;
    };
    for (const Case& c : {Case{"120", true, 120}, Case{"  48 rows", true, 48}, Case{"12.5", true, 12},
                          Case{"13.5", true, 14}, Case{"-3", true, -3}, Case{"", false, 0}, Case{"x1", false, 0}}) {
        double value = 0;
        EXPECT_EQ(tl::settingNumber(c.line, value), c.ok) << c.line;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.line;
        }
    }
}

class ResizeTest : public ::testing::Test {
protected:
    void SetUp() override {
        tl::resetState();
        con::headless::reset();
        tl::XDIMCOL = 186;
        tl::YDIMROW = 48;
        con::newScreen(186, 49);
    }
};

TEST_F(ResizeTest, ListTakesTheResizedWindowInCellsOfTheFont) {
    con::headless::resizeWindow(1000, 600);
    tl::resizeToWindow();
    EXPECT_EQ(tl::XDIMCOL, 125);
    EXPECT_EQ(tl::YDIMROW, 36);
    EXPECT_EQ(con::screenColumns(), 125);
    EXPECT_EQ(con::screenRows(), 37);
    EXPECT_EQ(tl::FILEARRAYWINDOW.size(), 36);
}

TEST_F(ResizeTest, WindowOfTheSameSizeKeepsTheScreen) {
    con::print("kept");
    const long double before = con::headless::clockSeconds();
    tl::resizeToWindow();
    EXPECT_EQ(con::headless::rowText(1).substr(0, 4), "kept");
    EXPECT_NEAR(static_cast<double>(con::headless::clockSeconds() - before), 0.1, 1e-9);
}

}  // namespace
