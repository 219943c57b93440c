// The search's and the filter's pattern editors and panels, driven by the headless script: the
// edit keys, the ending key's release and its repeats, the finishing reads, and the panels whole.
#include "screen/pattern_editors.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/screen/screen_test_support.h"

namespace {

using screen_test::colours;
using screen_test::freshWindow;
using screen_test::horizontal;
using screen_test::repeated;
using screen_test::rows;

constexpr const char* kBackquote = "96";
constexpr const char* kSlash = "47";

// What the editor under test returned, and where it left the cursor.
std::string edited;
int cursorColumn = 0;

// The search panel's field, as the search step asks for it: row 6, columns 5 to 89.
constexpr std::int64_t kRow = 6;
constexpr std::int64_t kColumn = 5;
constexpr std::int64_t kWidth = 85;

void runSearchEditor() {
    edited = tl::INPUTLINE(kRow, kColumn, kWidth);
    cursorColumn = con::cursorColumn();
}

void runFilterEditor() {
    edited = tl::INPUTLINESLASH(kRow, kColumn, kWidth);
    cursorColumn = con::cursorColumn();
}

class PatternEditor : public testing::Test {
protected:
    void SetUp() override {
        freshWindow(100, 12);
        con::headless::setScriptOutput([this](std::string_view text) { output += text; });
    }

    // Runs an editor over the script; the program's end must be the editor's own return.
    void run(void (*editor)(), const std::string& script) {
        con::headless::loadScript(script);
        ASSERT_EQ(con::headless::runProgram(editor), 0) << script;
    }
    void search(const std::string& script) { run(runSearchEditor, script); }

    std::string output;
};

std::string keys(std::initializer_list<std::string> lines) {
    std::string script;
    for (const std::string& line : lines) script += line + "\n";
    return script;
}

constexpr const char* kHome = "tap 18176";
constexpr const char* kEnd = "tap 20224";
constexpr const char* kLeft = "tap 19200";
constexpr const char* kRight = "tap 19712";
constexpr const char* kDel = "tap 21248";
constexpr const char* kIns = "tap 20992";
constexpr const char* kBackspace = "tap 8";
constexpr const char* kEsc = "tap 27";
constexpr const char* kEndSearch = "tap 96";

TEST_F(PatternEditor, HomeThenTypingInsertsBeforeTheFirstCharacter) {
    search(keys({"type abc", kHome, "type x", kEndSearch}));
    EXPECT_EQ(edited, "xabc");
    EXPECT_EQ(cursorColumn, kColumn + 1);
    // The kept text again, the cursor back on its first character.
    search(keys({kEnd, kBackspace, kEndSearch}));
    EXPECT_EQ(edited, "xab");
    EXPECT_EQ(cursorColumn, kColumn + 3);
}

TEST_F(PatternEditor, EditKeysAtTheEndsOfTheTextChangeNothing) {
    struct Case {
        std::string script;
        std::string text;
        std::int64_t cursor;
    };
    const Case cases[] = {
        {keys({"type abc", kHome, kBackspace}), "abc", kColumn},
        {keys({"type abc", kHome, kLeft}), "abc", kColumn},
        {keys({"type abc", kRight}), "abc", kColumn + 3},
        {keys({"type abc", kDel}), "abc", kColumn + 3},
        {keys({"type abc", kLeft, kDel}), "ab", kColumn + 2},
        {keys({"type abc", kHome, kRight, kDel}), "ac", kColumn + 1},
        {keys({"type abc", kLeft, kLeft, kBackspace}), "bc", kColumn},
        {keys({"type abc", kIns, "tap 15104"}), "abc", kColumn + 3},
        {keys({"type ab", kEsc}), "", kColumn},
        {keys({"type ab", kEsc, "type cd"}), "cd", kColumn + 2},
        {keys({"type a", "tap 13", "tap 9", "tap 1", "type b"}), "ab", kColumn + 2},
        {keys({"type a/b"}), "a/b", kColumn + 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        tl::inputLineText.clear();
        search(c.script + kEndSearch + "\n");
        EXPECT_EQ(edited, c.text);
        EXPECT_EQ(cursorColumn, c.cursor);
    }
}

TEST_F(PatternEditor, TheFilterEditorEndsOnTheSlashAndInsertsTheBackquote) {
    run(runFilterEditor, keys({"type a`b", "tap 47"}));
    EXPECT_EQ(edited, "a`b");
    EXPECT_EQ(tl::inputLineSlashText, "a`b");
    // The two editors keep their texts apart.
    EXPECT_EQ(tl::inputLineText, "");
    search(keys({"type q", kEndSearch}));
    EXPECT_EQ(edited, "q");
    EXPECT_EQ(tl::inputLineSlashText, "a`b");
}

// The field has 85 cells: the text stops at 84 characters and the cursor may stand in the 85th.
TEST_F(PatternEditor, TheTextStopsOneCharacterShortOfTheField) {
    const std::string typed(90, 'k');
    search(keys({"type " + typed, kRight, kEndSearch}));
    EXPECT_EQ(edited, std::string(84, 'k'));
    EXPECT_EQ(cursorColumn, kColumn + 84);
}

TEST_F(PatternEditor, TheTextIsKeptFromOneOpeningToTheNext) {
    search(keys({"type abc", kEndSearch}));
    search(keys({"dump", "type z", kEndSearch}));
    EXPECT_EQ(edited, "zabc");
    // Shown again at the next opening, before any key.
    EXPECT_NE(output.find("\n    abc" + repeated(93, ' ') + "\n"), std::string::npos) << output;
}

// A release of the ending key that a new press has already overtaken (a key repeat) goes on
// editing, as does any release of the other editor's ending key.
TEST_F(PatternEditor, AReleaseWhileTheKeyIsDownAgainDoesNotEnd) {
    search(keys({"type a", "down 96", "repeat 96", "type b", "up 96"}));
    EXPECT_EQ(edited, "ab");
    run(runFilterEditor, keys({"type a", "down 47", "repeat 47", "type b", "up 47"}));
    EXPECT_EQ(edited, "ab");
}

// What is typed during the finishing reads is thrown away; the editor then returns.
TEST_F(PatternEditor, KeysTypedWhileFinishingAreDiscarded) {
    search(keys({"type ab", kEndSearch, "type cd"}));
    EXPECT_EQ(edited, "ab");
    EXPECT_EQ(con::typedKey(), "");
}

// The ending key pressed again during the finishing reads: editing resumes with text and cursor
// as they were, and the next release ends it.
TEST_F(PatternEditor, TheEndingKeyPressedAgainWhileFinishingResumesEditing) {
    search(keys({"type abd", kLeft, kEndSearch, "down 96", "type c", "up 96"}));
    EXPECT_EQ(edited, "abcd");
    EXPECT_EQ(cursorColumn, kColumn + 3);
}

// Where the field runs past the screen's right edge the text slides left just far enough to keep
// the cursor on the screen; a field below the screen's last row is edited unseen. No placement
// leaves the screen.
TEST_F(PatternEditor, AFieldRunningOffTheScreenKeepsTheCursorOnIt) {
    struct Case {
        int columns;
        int rows;
        std::string script;
        std::string row6;
        int cursor;
    };
    const std::string typed = "type abcdefghijklmnopqrst";
    const Case cases[] = {
        {16, 6, keys({typed}), "    jklmnopqrst", 16},
        {16, 6, keys({typed, kHome}), "    abcdefghijkl", 5},
        {16, 6, keys({typed, kLeft, kLeft, kLeft, kLeft, kLeft}), "    efghijklmnop", 16},
        {16, 6, keys({typed, kHome, kRight, kRight}), "    abcdefghijkl", 7},
        {5, 6, keys({typed}), "", 5},
        {4, 6, keys({typed}), "", 1},
        {100, 4, keys({typed}), "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.columns) + "x" + std::to_string(c.rows) + ": " + c.script);
        freshWindow(c.columns, c.rows);
        tl::inputLineText.clear();
        search(c.script + kEndSearch + "\n");
        EXPECT_TRUE(con::headless::dialogs().empty()) << con::headless::dialogs().front().message;
        EXPECT_EQ(edited, "abcdefghijklmnopqrst");
        EXPECT_EQ(screen_test::trimmed(con::headless::rowText(6)), c.row6);
        EXPECT_EQ(cursorColumn, c.cursor);
    }
}

// ---------------------------------------------------------------------------------------------
// The panels
// ---------------------------------------------------------------------------------------------

std::string caption;

void runSearchPanel() { edited = tl::DRAWBOXSHADOW3EXACT(4, 3, 10, 91, caption); }
void runFilterPanel() { edited = tl::DRAWBOXSHADOW3EXACTSLASH(4, 3, 10, 91, caption); }

// A list window of 100 x 12 whose recorded rows show which row and character a cell holds.
class PatternPanel : public PatternEditor {
protected:
    void SetUp() override {
        PatternEditor::SetUp();
        screen_test::recordListRows(12, 100);
        for (int row = 1; row <= 12; ++row) {
            con::setColor(3, 0);
            con::locate(row, 1, 0, 30, 31);
            con::print(tl::FILEARRAYWINDOW[row]);
        }
        tl::FILECOUNT = 12;
    }
};

// Everything of the panel but the field's text is common to the twins; the search panel stands on
// 6 and its help line names the backquote.
TEST_F(PatternPanel, TheSearchPanelCastsItsShadowAndHoldsTheField) {
    caption = "`(released): Case-Insensitive Search Panel, under the INVERSE one, downward";
    run(runSearchPanel, keys({"type *.Txt", kEndSearch}));
    EXPECT_EQ(edited, "*.Txt");
    EXPECT_EQ(rows(1, 12),
              "1:abcdefghijklmnopqrstuvwxyz\n"
              "2:abcdefghijklmnopqrstuvwxyz\n"
              "3:abcdefghijklmnopqrstuvwxyz\n"
              "4:┌─[ `(released): Case-Insensitive Search Panel, under the INVERSE one, downward ]" + horizontal(7) + "┐\n"
              "5:│┌" + horizontal(85) + "┐│\n"
              "6:││*.Txt" + repeated(80, ' ') + "││\n"
              "7:│└" + horizontal(85) + "┘│\n"
              "8:│ Edit keys, allowed: Home, Left, Right, End, Backspace, Del, Esc, `(released)          │\n"
              "9:│ Wildcards, allowed: '*' any character(s) or empty; '#' any character and not empty    │\n"
              "10└" + horizontal(87) + "┘\n"
              "11:abcdefghijklmnopqrstuvwxyz\n"
              "12:abcdefghijklmnopqrstuvwxyz\n");
    const std::string list(8, '3');
    const std::string shadowed = "8" + list;
    // The raised box: light top and left, dark right and bottom; the sunken field the other way.
    EXPECT_EQ(colours(3), "3" + repeated(99, '3'));
    EXPECT_EQ(colours(4), "33" + repeated(88, '7') + "0" + "3" + list);
    EXPECT_EQ(colours(5), "337" + repeated(86, '0') + "70" + shadowed);
    EXPECT_EQ(colours(6), "3370" + repeated(85, '7') + "70" + shadowed);
    EXPECT_EQ(colours(7), "3370" + repeated(86, '7') + "0" + shadowed);
    EXPECT_EQ(colours(8), "33" + repeated(88, '7') + "0" + shadowed);
    EXPECT_EQ(colours(10), "337" + repeated(88, '0') + shadowed);
    EXPECT_EQ(colours(11), "333" + repeated(89, '8') + list);
    EXPECT_EQ(colours(12), repeated(100, '3'));
    for (int row = 4; row <= 10; ++row) {
        EXPECT_EQ(colours(row, true), "00" + repeated(89, '6') + repeated(9, '0')) << row;
    }
    EXPECT_EQ(colours(11, true), repeated(100, '0'));
    // The field, the only visible cursor, is left for the caller at (1, 1), hidden.
    EXPECT_FALSE(con::cursorVisible());
    EXPECT_EQ(con::cursorRow(), 1);
    EXPECT_EQ(con::cursorColumn(), 1);
}

// The filter panel on 4, its help line naming the slash; the shadow falls only on rows that show
// a line of the list, and rows below the list keep what the screen held.
TEST_F(PatternPanel, TheFilterPanelStandsOn4AndShadowsOnlyTheListsRows) {
    tl::FILECOUNT = 7;
    caption = "/(released): Case-Insensitive Filter Panel, only matching lines to be shown";
    run(runFilterPanel, keys({"type a`b", "tap 47"}));
    EXPECT_EQ(edited, "a`b");
    EXPECT_EQ(rows(4, 11),
              "4:┌─[ /(released): Case-Insensitive Filter Panel, only matching lines to be shown ]" + horizontal(7) + "┐\n"
              "5:│┌" + horizontal(85) + "┐│\n"
              "6:││a`b" + repeated(82, ' ') + "││\n"
              "7:│└" + horizontal(85) + "┘│\n"
              "8:│ Edit keys, allowed: Home, Left, Right, End, Backspace, Del, Esc, /(released)          │\n"
              "9:│ Wildcards, allowed: '*' any character(s) or empty; '#' any character and not empty    │\n"
              "10└" + horizontal(87) + "┘\n"
              "11:abcdefghijklmnopqrstuvwxyz\n");
    EXPECT_EQ(colours(7), "3370" + repeated(86, '7') + "08" + repeated(8, '3'));
    EXPECT_EQ(colours(8), "33" + repeated(88, '7') + "0" + repeated(9, '3'));
    EXPECT_EQ(colours(11), repeated(100, '3'));
    EXPECT_EQ(colours(6, true), "00" + repeated(89, '4') + repeated(9, '0'));
}

}  // namespace
