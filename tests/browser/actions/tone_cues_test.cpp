// The tone cues after actions, on the headless console, which records each text handed to the
// tone player. The Windows build sounds them, each right after its action's last screen update;
// the Linux build sounds none. Each build tests its own.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "browser/actions/chords.h"
#include "browser/actions/cursor_shape.h"
#include "browser/actions/entering.h"
#include "browser/actions/f3_searches.h"
#include "browser/actions/filter.h"
#include "browser/actions/full_screen.h"
#include "browser/actions/right_hold.h"
#include "browser/actions/search.h"
#include "browser/actions/sorting.h"
#include "browser/actions/tree_loads.h"
#include "browser/actions/view_toggle.h"
#include "browser/listing_model.h"
#include "browser/main_loop.h"
#include "state/state.h"
#include "console/console.h"
#include "console/headless/headless.h"
#include "core/date_texts.h"
#include "tests/browser/listing_fixture.h"

namespace {

namespace fs = std::filesystem;
namespace key = con::key;
namespace headless = con::headless;

constexpr int kColumns = 80;
constexpr int kRows = 12;

// Script lines, by the console's key numbers.
constexpr const char* kTapInsert = "tap 20992";
constexpr const char* kTapUp = "tap 18432";
constexpr const char* kTapF1 = "tap 15104";
constexpr const char* kTapEnter = "tap 13";
constexpr const char* kTapEsc = "tap 27";
constexpr const char* kTapBackquote = "tap 96";
constexpr const char* kTapSlash = "tap 47";
constexpr const char* kReleaseF3 = "up 15616";
// The pattern editors read on for some 3.3 virtual seconds after their key's release.
constexpr const char* kAfterTheEditor = "wait 4";

std::string script(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// The action run as the headless console's program, while the script plays the user's part.
void runScripted(const std::string& text, void (*action)()) {
    headless::loadScript(text);
    headless::runProgram(action);
}

std::int64_t lineOf(const std::string& name) {
    for (std::int64_t k = 1; k <= tl::POSIX_FILEDIRCOUNT; ++k) {
        if (tl::FILENA[k] == name) return k;
    }
    ADD_FAILURE() << name << " is not listed";
    return 0;
}

// A browsed folder of a folder and a file, shown as the directory view from its first line, as
// start-up leaves it.
class ToneCues : public listing_test::ListingFixture {
protected:
    void SetUp() override {
        ListingFixture::SetUp();
        con::newScreen(kColumns, kRows + 1);
        tl::XDIMCOL = kColumns;
        tl::YDIMROW = kRows;
        tl::FILEARRAYWINDOW.resize(kRows);
        folder.folder("view/sub");
        folder.file("view/sub/inner.txt", "inner");
        folder.file("view/text.txt", "some bytes to show");
        browse(folder / "view");
        loadDirectory();
        tl::viewReset();
        tl::LASTHIT = static_cast<std::uint64_t>(tl::EPOCHTIME());
    }

    // The user's part of the Windows build's cues, in the order of their table, through the main
    // loop: Insert twice, a sort by type, a search for what no line holds, which stops on the last
    // line, and back up to the file, which opens in the file view.
    static void insertPairSortSearchAndFileOpened() {
        std::string text = script({kTapInsert, kTapInsert, kTapF1});
        text += script({kTapBackquote, kTapEsc, "type *.mp3", kTapBackquote, kAfterTheEditor});
        // Sorted by type, the file is the fourth of the nine lines.
        for (int line = 9; line > 4; --line) text += script({kTapUp});
        text += script({kTapEnter});
        headless::loadScript(text);
        ASSERT_EQ(headless::runProgram([] {
                      for (;;) tl::mainLoopPass();
                  }),
                  3);
        ASSERT_EQ(tl::WHICHCOLUMNISSORTED, 1);
        ASSERT_EQ(tl::DIRORTREE_FLAG, 0) << "the file view shows";
        ASSERT_EQ(tl::FILECOUNT, 1);
    }

};

// Each place of a cue, started as its trigger asks: the action alone, outside a pass, so that
// what it shows and when its cue sounds can be told apart.
struct CuePlace {
    const char* name;
    void (*act)();
    std::string_view cue;
};

const CuePlace kCuePlaces[] = {
    {"BothAltKeys", [] { tl::LALT_RALT = 1; tl::reportBothAltKeys(); }, "v3o2l32g"},
    {"DoubleLeftShift", [] { tl::DOUBLE_LSHIFTKEY = 1; tl::filesTreeLoad(); }, "v3o2l32g"},
    {"PanelModeButton", [] { tl::toggleViewFromPanel(); }, "v3o2l32g"},
    {"DoubleLeftAlt", [] { tl::DOUBLE_LALTKEY = 1; tl::switchFullScreenOnDoubleLeftAlt(); }, "v3o2l32g"},
    {"DoubleRightAlt", [] { tl::DOUBLE_RALTKEY = 1; tl::reportDoubleRightAlt(); }, "v3o2l32g"},
    {"DoubleRightShift", [] { tl::DOUBLE_RSHIFTKEY = 1; tl::foldersTreeLoad(); }, "v3o2l32g"},
    {"DoubleRightCtrl", [] { tl::DOUBLE_RCTRLKEY = 1; tl::reportDoubleRightCtrl(); }, "v3o2l32g"},
    {"RightHold", [] { tl::rightHoldFired = 1; tl::flipViewOnRightHold(); }, "v3o2l32g"},
    {"SortByType", [] { tl::ISF1RELEASED_FLAG = 1; tl::sortOnFunctionKeys(); }, "v3o2l32g"},
    {"SortBySize", [] { tl::ISF2RELEASED_FLAG = 1; tl::sortOnFunctionKeys(); }, "v3o2l32g"},
    {"SortByTime", [] { tl::ISF3RELEASED_FLAG = 1; tl::sortOnFunctionKeys(); }, "v3o2l32g"},
    {"SortByName", [] { tl::ISF4RELEASED_FLAG = 1; tl::sortOnFunctionKeys(); }, "v3o2l32g"},
    {"Filter",
     [] {
         runScripted(script({kTapEsc, "type *.txt", kTapSlash, kAfterTheEditor}), [] {
             tl::ISSLASHRELEASED = 1;
             tl::filterOnSlash();
         });
     },
     "v3o2l32g"},
    {"FilterRemoved",
     [] {
         runScripted(script({kTapEsc, kTapSlash, kAfterTheEditor}), [] {
             tl::ISSLASHRELEASED = 1;
             tl::filterOnSlash();
         });
     },
     "v3o2l32g"},
    {"FileOpened", [] { tl::CURRENTLINE = lineOf("text.txt"); tl::ISENTERRELEASED_FLAG = 1; tl::enterFolderOrFile(); },
     "v3o2l32ba"},
};

void PrintTo(const CuePlace& place, std::ostream* out) { *out << place.name; }

class ToneCuePlaces : public ToneCues, public ::testing::WithParamInterface<CuePlace> {};

INSTANTIATE_TEST_SUITE_P(EveryAction, ToneCuePlaces, ::testing::ValuesIn(kCuePlaces),
                         [](const ::testing::TestParamInfo<CuePlace>& place) { return std::string(place.param.name); });

// The three searches down the view, each for a text that the caller gives.
struct SearchKind {
    const char* name;
    void (*search)(const std::string& text);
    const char* noMatch;        // held by no line
    const char* lastLineMatch;  // held by the last line alone
};

const SearchKind kSearches[] = {
    {"Backquote",
     [](const std::string& pattern) {
         runScripted(script({kTapEsc, "type " + pattern, kTapBackquote, kAfterTheEditor}), [] {
             tl::ISTILDERELEASED = 1;
             tl::searchOnBackquote();
         });
     },
     "*.mp3", "TotalSize:*"},
    {"LeftShiftF3",
     [](const std::string& text) {
         headless::setClipboard(text);
         headless::pressKey(key::leftShift);
         headless::pressKey(key::f3);
         runScripted(script({kReleaseF3}), tl::searchOnF3);
         headless::releaseKey(key::leftShift);
     },
     "no line holds this", "TotalSize:"},
    {"LeftAltF3",
     [](const std::string& text) {
         tl::CURRENTWORD = text;
         headless::pressKey(key::leftAlt);
         headless::pressKey(key::f3);
         runScripted(script({kReleaseF3}), tl::searchOnF3);
         headless::releaseKey(key::leftAlt);
     },
     "no line holds this", "TotalSize:"},
};

void PrintTo(const SearchKind& kind, std::ostream* out) { *out << kind.name; }

class ToneCueSearches : public ToneCues, public ::testing::WithParamInterface<SearchKind> {};

INSTANTIATE_TEST_SUITE_P(EverySearch, ToneCueSearches, ::testing::ValuesIn(kSearches),
                         [](const ::testing::TestParamInfo<SearchKind>& kind) { return std::string(kind.param.name); });

#ifdef _WIN32

// ---------------------------------------------------------------------------------------------
// The Windows build
// ---------------------------------------------------------------------------------------------

std::vector<std::string> cuesPlayed() {
    std::vector<std::string> texts;
    for (const headless::Tones& tones : headless::tonesPlayed()) texts.push_back(tones.text);
    return texts;
}

TEST_F(ToneCues, SoundInTheOrderOfTheirActions) {
    insertPairSortSearchAndFileOpened();
    // From the start shape, the underline: its cue as it becomes the block, then the block's.
    EXPECT_EQ(cuesPlayed(),
              (std::vector<std::string>{"v3o2l32eef", "v3o2l32ba", "v3o2l32g", "v3o2l32c", "v3o2l32ba"}));
}

// The action's done status is on the screen shown when its cue sounds, and nothing is shown
// after it.
TEST_P(ToneCuePlaces, SoundsOnceRightAfterTheActionsLastScreenUpdate) {
    const int displaysBefore = headless::displayCount();
    GetParam().act();
    ASSERT_GT(headless::displayCount(), displaysBefore);
    EXPECT_EQ(headless::tonesPlayed(),
              (std::vector<headless::Tones>{{std::string(GetParam().cue), headless::displayCount()}}));
    EXPECT_EQ(headless::rowText(kRows + 1).substr(0, 15), "[Status: DONE; ");
}

// Each shape has its cue, sounded before the shape changes and the screen is presented with it:
// from the start shape, the underline, to the block and back.
TEST_F(ToneCues, InsertSoundsTheCueOfTheShapeItLeavesBeforeTheChange) {
    const int displaysBefore = headless::displayCount();
    ASSERT_EQ(tl::CURSORS, 30);
    tl::MUSTBELONGSSIGNED = -key::ins;
    tl::switchCursorShapeOnInsert();
    EXPECT_EQ(tl::CURSORS, 0);
    tl::switchCursorShapeOnInsert();
    EXPECT_EQ(tl::CURSORS, 30);
    EXPECT_EQ(headless::displayCount(), displaysBefore + 2);
    EXPECT_EQ(headless::tonesPlayed(),
              (std::vector<headless::Tones>{{"v3o2l32eef", displaysBefore}, {"v3o2l32ba", displaysBefore + 1}}));
}

// A search that reaches the last line without a match there sounds its cue once, after the
// last line is shown.
TEST_P(ToneCueSearches, SoundWhenTheyStopOnTheLastLineWithoutAMatch) {
    GetParam().search(GetParam().noMatch);
    EXPECT_EQ(tl::CURRENTLINE, tl::FILECOUNT);
    EXPECT_EQ(headless::tonesPlayed(), (std::vector<headless::Tones>{{"v3o2l32c", headless::displayCount()}}));
}

TEST_P(ToneCueSearches, SoundNothingWhenTheLastLineMatches) {
    GetParam().search(GetParam().lastLineMatch);
    EXPECT_EQ(tl::CURRENTLINE, tl::FILECOUNT);
    EXPECT_TRUE(headless::tonesPlayed().empty());
}

// An action that does not happen sounds nothing: a sort asked for in the tree of files, a file
// that is gone by the time it is opened.
TEST_F(ToneCues, ActionsThatDoNotHappenSoundNothing) {
    tl::DIRORTREE_FLAG = 0;
    tl::ISF1RELEASED_FLAG = 1;
    tl::sortOnFunctionKeys();
    EXPECT_TRUE(headless::tonesPlayed().empty());

    tl::DIRORTREE_FLAG = -1;
    fs::remove(folder / "view/text.txt");
    tl::CURRENTLINE = lineOf("text.txt");
    tl::ISENTERRELEASED_FLAG = 1;
    tl::enterFolderOrFile();
    ASSERT_EQ(headless::dialogs().size(), 1u) << "the failed open is reported";
    EXPECT_NE(tl::DIRORTREE_FLAG, 0) << "the directory view stays";
    EXPECT_TRUE(headless::tonesPlayed().empty());
}

#else

// ---------------------------------------------------------------------------------------------
// The Linux build
// ---------------------------------------------------------------------------------------------

TEST_F(ToneCues, TheLinuxBuildSoundsNone) {
    insertPairSortSearchAndFileOpened();
    EXPECT_TRUE(headless::tonesPlayed().empty());
}

TEST_P(ToneCuePlaces, TheLinuxBuildSoundsNone) {
    GetParam().act();
    EXPECT_EQ(headless::rowText(kRows + 1).substr(0, 15), "[Status: DONE; ") << "the action ran";
    EXPECT_TRUE(headless::tonesPlayed().empty());
}

TEST_P(ToneCueSearches, TheLinuxBuildSoundsNone) {
    GetParam().search(GetParam().noMatch);
    EXPECT_EQ(tl::CURRENTLINE, tl::FILECOUNT) << "the search ran to the last line";
    EXPECT_TRUE(headless::tonesPlayed().empty());
}

#endif

}  // namespace
