// The navigation keys, pass by pass: one key a pass from the typed-key buffer moves the cursor
// line or the text cursor's column; other keys are taken and ignored.
#include "browser/actions/navigation_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/state.h"
#include "console/console.h"
#include "console/headless/headless.h"
#include "console/key_codes.h"
#include "tests/browser/navigation_fixture.h"

namespace {

using namespace navigation_test;
using pass_test::idleSince;
using pass_test::passAt;
namespace key = con::key;
namespace headless = con::headless;

// The key is both pressed and released before the pass at time `at`, so that pass takes it as one
// typed key.
void pressAndRelease(con::KeyCode k, double at) {
    headless::pressKey(k);
    headless::releaseKey(k);
    passAt(at);
}

TEST(NavigationKeys, DownScrollsTheWindowFromItsLastRow) {
    listOf(10, 4, 30);
    for (int press = 1; press <= 5; ++press) pressAndRelease(key::down, press);
    EXPECT_EQ(headless::screenDump(true),
              "=== screen 30x5\n"
              "line 3                        \n"
              "fg 333333333333333333333333333333\n"
              "bg 000000000000000000000000000000\n"
              "line 4                        \n"
              "fg 333333333333333333333333333333\n"
              "bg 000000000000000000000000000000\n"
              "line 5                        \n"
              "fg 333333333333333333333333333333\n"
              "bg 000000000000000000000000000000\n"
              "line 6                        \n"
              "fg 000000000000000000000000000000\n"
              "bg 333333333333333333333333333333\n"
              "       Offset: 060%; Line: 06]\n"
              "fg 777777799999999999999999999999\n"
              "bg 000000000000000000000000000000\n"
              "=== end\n");
}

TEST(NavigationKeys, ShortViewStopsTheCursorOnItsLastLine) {
    listOf(10);
    double at = 1;
    for (int press = 1; press <= 12; ++press) pressAndRelease(key::down, at++);
    EXPECT_EQ(position(), (Position{10, 10, 1}));
    EXPECT_EQ(inverseRows(), std::vector<int>{10});
    for (const con::KeyCode page : {key::pgDn, key::pgUp}) {
        pressAndRelease(page, at++);
        EXPECT_EQ(position(), (Position{10, 10, 1})) << page;
    }
    for (int press = 1; press <= 12; ++press) pressAndRelease(key::up, at++);
    EXPECT_EQ(position(), (Position{1, 1, 1}));
    EXPECT_EQ(inverseRows(), std::vector<int>{1});
}

TEST(NavigationKeys, EachKeyMovesTheCursorLine) {
    struct Case {
        const char* name;
        con::KeyCode key;
        Position to;
    };
    const Case cases[] = {
        {"Up", key::up, {54, 6, 49}},
        {"Down", key::down, {56, 8, 49}},
        {"PgUp", key::pgUp, {7, 7, 1}},
        {"PgDn", key::pgDn, {103, 7, 97}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        listOf(200);
        placeAt({55, 7, 49});
        idleSince(500);
        pressAndRelease(c.key, 1);
        EXPECT_EQ(position(), c.to);
        EXPECT_EQ(shownRow(1), "line " + std::to_string(c.to.frame));
        EXPECT_EQ(inverseRows(), std::vector<int>{static_cast<int>(c.to.row)});
        // STEPPING is 10 after every pass here that took a key; a pass that takes none leaves
        // another value.
        EXPECT_EQ(tl::STEPPING, 10);
    }
}

// Left and Right move only the text cursor's column, within the list's width; the pass places the
// cursor there.
TEST(NavigationKeys, LeftAndRightMoveTheTextCursorWithinTheWindow) {
    listOf(10, 4, 30);
    double at = 1;
    for (int press = 1; press <= 3; ++press) pressAndRelease(key::right, at++);
    EXPECT_EQ(tl::CRX, 4);
    EXPECT_EQ(con::cursorColumn(), 4);
    for (int press = 1; press <= 5; ++press) pressAndRelease(key::left, at++);
    EXPECT_EQ(tl::CRX, 1);
    tl::CRX = 29;
    for (int press = 1; press <= 3; ++press) pressAndRelease(key::right, at++);
    EXPECT_EQ(tl::CRX, 30);
    EXPECT_EQ(con::cursorColumn(), 30);
    EXPECT_EQ(position(), (Position{1, 1, 1}));
}

// Every key typed is taken, one a pass, and counts as activity; only the navigation keys move.
TEST(NavigationKeys, OtherKeysAreTakenAndIgnored) {
    struct Case {
        const char* name;
        std::string typed;
        std::int16_t code;
    };
    // A two-character text with a leading zero is an extended key, whose CODE is 0; a plain
    // character's CODE is its character code.
    const Case cases[] = {
        {"a letter", "a", 97},
        {"a blank", " ", 32},
        {"Home", std::string{'\0', 71}, 0},
        {"F1", std::string{'\0', 59}, 0},
        {"a lone zero character", std::string(1, '\0'), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        listOf(100);
        placeAt({20, 10, 11});
        idleSince(500);
        // A two-character text is typed as an extended key from its second byte; any other text is
        // typed as its single character.
        if (c.typed.size() == 2) {
            headless::typeExtended(static_cast<unsigned char>(c.typed[1]));
        } else {
            headless::typeCharacter(static_cast<unsigned char>(c.typed[0]));
        }
        passAt(1);
        EXPECT_EQ(tl::KEY, c.typed);
        EXPECT_EQ(tl::CODE, c.code);
        EXPECT_EQ(position(), (Position{20, 10, 11}));
        EXPECT_EQ(tl::CRX, 1);
        EXPECT_EQ(tl::STEPPING, 10);
    }
}

TEST(NavigationKeys, OneKeyIsTakenAPass) {
    listOf(100);
    // Three Downs are buffered before any pass; key::down divided by 256 gives the byte that
    // typeExtended takes.
    for (int typed = 1; typed <= 3; ++typed) headless::typeExtended(key::down / 256);
    passAt(1);
    EXPECT_EQ(position(), (Position{2, 2, 1}));
    passAt(2);
    passAt(3);
    EXPECT_EQ(position(), (Position{4, 4, 1}));
    // With the buffer empty the key taken is the empty text, and nothing moves.
    idleSince(500);
    passAt(4);
    EXPECT_EQ(tl::KEY, "");
    EXPECT_EQ(position(), (Position{4, 4, 1}));
    EXPECT_NE(tl::STEPPING, 10);
}

}  // namespace
