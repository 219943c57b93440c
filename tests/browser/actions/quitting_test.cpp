// The quitting keys, run pass by pass: Alt or Ctrl with Q or X ends the program within a second.
#include "browser/actions/quitting.h"

#include <gtest/gtest.h>

#include <vector>

#include "browser/main_loop.h"
#include "state/state.h"
#include "console/headless/headless.h"
#include "console/key_codes.h"
#include "tests/browser/pass_fixture.h"

namespace {

using namespace pass_test;
using con::KeyCode;
namespace key = con::key;
namespace headless = con::headless;

using Quitting = FreshBrowser;

TEST_F(Quitting, AltOrCtrlWithQOrXEndsTheProgram) {
    const KeyCode modifiers[] = {key::leftAlt, key::rightAlt, key::leftCtrl, key::rightCtrl};
    const KeyCode letters[] = {key::upperQ, key::lowerQ, key::upperX, key::lowerX};
    for (const KeyCode modifier : modifiers) {
        for (const KeyCode letter : letters) {
            // The trace names the modifier and letter of a failing pair among the sixteen
            // combinations.
            SCOPED_TRACE(testing::Message() << modifier << " with " << letter);
            // Each pair starts from a fresh browser, so keys pressed for an earlier pair are not
            // still held here.
            freshBrowser();
            headless::pressKey(modifier);
            headless::pressKey(letter);
            clockAt(1.0);
            // The clock is read after clockAt(1.0), so the last check measures only the time the
            // quitting pass itself took, which must stay under one second.
            const long double seen = headless::clockSeconds();
            // The pass ends the program by throwing headless::ProgramEnd, which the test catches.
            EXPECT_THROW(tl::mainLoopPass(), headless::ProgramEnd);
            EXPECT_EQ(statusRow(), stateLine("BUSY", "Terminating..."));
            EXPECT_LT(headless::clockSeconds() - seen, 1.0L);
        }
    }
}

// The cases are a lone letter, a lone modifier, Shift with a letter, and Alt with Enter; none of
// them quits.
TEST_F(Quitting, OtherKeysDoNotQuit) {
    const std::vector<std::vector<KeyCode>> held = {
        {key::upperQ}, {key::lowerX}, {key::leftAlt}, {key::rightCtrl},
        {key::leftShift, key::upperQ}, {key::rightShift, key::lowerX}, {key::leftAlt, key::enter},
    };
    for (const std::vector<KeyCode>& keys : held) {
        freshBrowser();
        for (const KeyCode k : keys) headless::pressKey(k);
        // Two passes a second apart check that no quit follows later either; the first key of the
        // case labels a failure.
        EXPECT_NO_THROW(passAt(1.0)) << keys.front();
        EXPECT_NO_THROW(passAt(2.0)) << keys.front();
    }
}

}  // namespace
