// The key-combination flags from held keys, and the lock-key queries.
#include "screen/key_combos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "state/state.h"
#include "console/headless/headless.h"
#include "console/key_codes.h"
#include "tests/support/environment.h"
#include "tests/support/temp_folder.h"

namespace {

using con::KeyCode;
namespace key = con::key;

// Pairs a pointer to one tl flag with its spelled name, so a test can force or read the flag and
// also derive its keys from the name.
struct NamedFlag {
    std::int64_t* flag;
    std::string name;
};

// The macro stringizes its argument, so each entry's name is exactly the identifier of the flag it
// points at; keysOf depends on that spelling.
#define FLAG(name) NamedFlag{&tl::name, #name}

// Every flag, named as the code names it; the keys of each follow from its name alone.
const std::vector<NamedFlag> allFlags = {
    FLAG(LSHIFT_RSHIFT), FLAG(LCTRL_RCTRL), FLAG(LALT_RALT),
    FLAG(LALT_HOME), FLAG(LALT_END), FLAG(LALT_INS), FLAG(LALT_DEL), FLAG(LALT_PGUP),
    FLAG(LALT_PGDN), FLAG(LALT_LEFT), FLAG(LALT_RIGHT), FLAG(LALT_UP), FLAG(LALT_DOWN),
    FLAG(RALT_HOME), FLAG(RALT_END), FLAG(RALT_INS), FLAG(RALT_DEL), FLAG(RALT_PGUP),
    FLAG(RALT_PGDN), FLAG(RALT_LEFT), FLAG(RALT_RIGHT), FLAG(RALT_UP), FLAG(RALT_DOWN),
    FLAG(LSHIFT_HOME), FLAG(LSHIFT_END), FLAG(LSHIFT_INS), FLAG(LSHIFT_DEL), FLAG(LSHIFT_PGUP),
    FLAG(LSHIFT_PGDN), FLAG(LSHIFT_LEFT), FLAG(LSHIFT_RIGHT), FLAG(LSHIFT_UP), FLAG(LSHIFT_DOWN),
    FLAG(RSHIFT_HOME), FLAG(RSHIFT_END), FLAG(RSHIFT_INS), FLAG(RSHIFT_DEL), FLAG(RSHIFT_PGUP),
    FLAG(RSHIFT_PGDN), FLAG(RSHIFT_LEFT), FLAG(RSHIFT_RIGHT), FLAG(RSHIFT_UP), FLAG(RSHIFT_DOWN),
    FLAG(LCTRL_HOME), FLAG(LCTRL_END), FLAG(LCTRL_INS), FLAG(LCTRL_DEL), FLAG(LCTRL_PGUP),
    FLAG(LCTRL_PGDN), FLAG(LCTRL_LEFT), FLAG(LCTRL_RIGHT), FLAG(LCTRL_UP), FLAG(LCTRL_DOWN),
    FLAG(RCTRL_HOME), FLAG(RCTRL_END), FLAG(RCTRL_INS), FLAG(RCTRL_DEL), FLAG(RCTRL_PGUP),
    FLAG(RCTRL_PGDN), FLAG(RCTRL_LEFT), FLAG(RCTRL_RIGHT), FLAG(RCTRL_UP), FLAG(RCTRL_DOWN),
    FLAG(LSHIFT_LCTRL_HOME), FLAG(LSHIFT_LCTRL_END), FLAG(LSHIFT_LCTRL_INS), FLAG(LSHIFT_LCTRL_DEL),
    FLAG(LSHIFT_LCTRL_PGUP), FLAG(LSHIFT_LCTRL_PGDN), FLAG(LSHIFT_LCTRL_LEFT), FLAG(LSHIFT_LCTRL_RIGHT),
    FLAG(LSHIFT_LCTRL_UP), FLAG(LSHIFT_LCTRL_DOWN),
    FLAG(LSHIFT_BACKSPACE), FLAG(LSHIFT_TAB), FLAG(LSHIFT_SPACE), FLAG(LSHIFT_ESC), FLAG(LSHIFT_ENTER),
    FLAG(RSHIFT_BACKSPACE), FLAG(RSHIFT_TAB), FLAG(RSHIFT_SPACE), FLAG(RSHIFT_ESC), FLAG(RSHIFT_ENTER),
    FLAG(LCTRL_SPACE), FLAG(LCTRL_ENTER), FLAG(RCTRL_SPACE), FLAG(RCTRL_ENTER),
};

#undef FLAG

// Each underscore-separated word of a flag name, mapped to its key. A flag whose name uses a word
// not listed here makes keysOf throw.
const std::map<std::string, KeyCode> keyOfWord = {
    {"LSHIFT", key::leftShift}, {"RSHIFT", key::rightShift}, {"LCTRL", key::leftCtrl},
    {"RCTRL", key::rightCtrl},   {"LALT", key::leftAlt},     {"RALT", key::rightAlt},
    {"HOME", key::home},         {"END", key::end},          {"INS", key::ins},
    {"DEL", key::del},           {"PGUP", key::pgUp},        {"PGDN", key::pgDn},
    {"LEFT", key::left},         {"RIGHT", key::right},      {"UP", key::up},
    {"DOWN", key::down},         {"BACKSPACE", key::backspace}, {"TAB", key::tab},
    {"SPACE", key::space},       {"ESC", key::esc},          {"ENTER", key::enter},
};

std::set<KeyCode> keysOf(const std::string& name) {
    std::set<KeyCode> keys;
    std::stringstream words(name);
    // Splits a flag name on '_' and collects the key of each word, so "LSHIFT_LCTRL_HOME" gives
    // {leftShift, leftCtrl, home}. The set is sorted, which std::includes needs, and at() throws
    // on any word missing from keyOfWord.
    for (std::string word; std::getline(words, word, '_');) keys.insert(keyOfWord.at(word));
    return keys;
}

// The names of the flags that are 1; every flag must be 0 or 1.
std::set<std::string> flagsSet() {
    std::set<std::string> names;
    for (const NamedFlag& f : allFlags) {
        // This is checked while collecting, so a flag holding any value other than 0 or 1 fails
        // the test even though it is left out of the returned set.
        EXPECT_TRUE(*f.flag == 0 || *f.flag == 1) << f.name << " = " << *f.flag;
        if (*f.flag == 1) names.insert(f.name);
    }
    return names;
}

class KeyCombos : public ::testing::Test {
protected:
    // Each test starts from a console with no keys held and from reset program state, so flags or
    // keys from an earlier test cannot leak in.
    void SetUp() override {
        con::headless::reset();
        tl::resetState();
    }
};

// Holding exactly a flag's keys sets it and every flag whose keys are among them, and no other.
TEST_F(KeyCombos, EachFlagStandsForExactlyItsKeys) {
    for (const NamedFlag& target : allFlags) {
        SCOPED_TRACE(target.name);
        const std::set<KeyCode> held = keysOf(target.name);
        // Exactly the target's keys are held, and nothing else.
        for (KeyCode k : held) con::headless::pressKey(k);
        tl::RETURNCOMBO();
        std::set<std::string> expected;
        for (const NamedFlag& f : allFlags) {
            const std::set<KeyCode> keys = keysOf(f.name);
            // A flag is expected when all of its keys are held. For example, target
            // LSHIFT_LCTRL_HOME also expects LSHIFT_HOME and LCTRL_HOME, but not LSHIFT_RSHIFT.
            if (std::includes(held.begin(), held.end(), keys.begin(), keys.end())) expected.insert(f.name);
        }
        EXPECT_EQ(flagsSet(), expected);
        // State is not reset between targets, so each pass also checks that RETURNCOMBO clears the
        // flags the previous target set.
        for (KeyCode k : held) con::headless::releaseKey(k);
    }
}

TEST_F(KeyCombos, HeldKeysGiveTheirCombinations) {
    struct Case {
        std::vector<KeyCode> held;
        std::set<std::string> set;
    };
    // A lone shift sets nothing, and a held upperQ does not block LALT_RALT. HOME with ENTER but
    // no modifier gives nothing. Right and left ctrl with END give three flags: RCTRL_END,
    // LCTRL_END and LCTRL_RCTRL.
    const Case cases[] = {
        {{key::leftShift, key::home}, {"LSHIFT_HOME"}},
        {{key::leftShift, key::home, key::leftCtrl}, {"LSHIFT_HOME", "LCTRL_HOME", "LSHIFT_LCTRL_HOME"}},
        {{key::rightCtrl, key::end}, {"RCTRL_END"}},
        {{key::rightCtrl, key::end, key::leftCtrl}, {"RCTRL_END", "LCTRL_RCTRL", "LCTRL_END"}},
        {{key::leftShift}, {}},
        {{key::rightShift}, {}},
        {{key::leftAlt, key::rightAlt, key::upperQ}, {"LALT_RALT"}},
        {{key::upperQ, key::home, key::enter}, {}},
    };
    for (const Case& c : cases) {
        // Both are reset per case, because the cases never release their keys.
        tl::resetState();
        con::headless::reset();
        for (KeyCode k : c.held) con::headless::pressKey(k);
        tl::RETURNCOMBO();
        // front() relies on every case holding at least one key.
        EXPECT_EQ(flagsSet(), c.set) << "with " << c.held.size() << " keys held, first " << c.held.front();
    }
}

TEST_F(KeyCombos, EveryFlagIsRewrittenOnEachCall) {
    // Forcing every flag to 1 first shows that RETURNCOMBO writes zeros as well as ones.
    for (const NamedFlag& f : allFlags) *f.flag = 1;
    con::headless::pressKey(key::leftShift);
    con::headless::pressKey(key::rightShift);
    tl::RETURNCOMBO();
    EXPECT_EQ(flagsSet(), std::set<std::string>{"LSHIFT_RSHIFT"});
    con::headless::releaseKey(key::leftShift);
    con::headless::releaseKey(key::rightShift);
    // With no key held, the second call must clear the LSHIFT_RSHIFT it set before.
    tl::RETURNCOMBO();
    EXPECT_EQ(flagsSet(), std::set<std::string>{});
}

// ---------------------------------------------------------------------------------------------
// The lock keys
// ---------------------------------------------------------------------------------------------

// The queries answer the console's lock state, each lock on its own, with no external program
// (none is on the PATH) and nothing written into the working directory, which is the folder
// being browsed: a user's own xset.txt stays as it was.
TEST(LockQueries, AnswerTheConsolesLockStateAndTouchNothing) {
    testing_support::TempFolder browsed;
    testing_support::TempFolder emptyTools;
    browsed.file("xset.txt", "the user's own notes\n");
    // getenv may return null; an unset PATH is saved as an empty string and restored that way.
    const std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    const std::filesystem::path previousDirectory = std::filesystem::current_path();
    // The working directory becomes the browsed folder, so any file the queries wrote would appear
    // beside xset.txt.
    std::filesystem::current_path(browsed.path());
    // PATH names only an empty folder, so no external program can be found.
    testing_support::setEnvironment("PATH", emptyTools.path().c_str());
    struct Case {
        bool capsLock, numLock;
        std::int16_t caps, num;
    };
    // The four cases cover every pair of lock states. A query answers -1 for on and 0 for off, and
    // each follows only its own lock.
    for (const Case& c : {Case{true, false, -1, 0}, Case{false, true, 0, -1}, Case{false, false, 0, 0},
                          Case{true, true, -1, -1}}) {
        con::headless::reset();
        con::headless::setLocks(c.capsLock, c.numLock);
        EXPECT_EQ(tl::ISCAPSLOCKON(), c.caps) << c.capsLock << c.numLock;
        EXPECT_EQ(tl::ISNUMLOCKON(), c.num) << c.capsLock << c.numLock;
    }
    // The loop above uses only EXPECT, which does not return early, so PATH and the directory are
    // always restored before the checks below.
    testing_support::setEnvironment("PATH", savedPath.c_str());
    std::filesystem::current_path(previousDirectory);

    std::vector<std::string> names;
    // The folder must still hold only xset.txt, so the queries created no file.
    for (const auto& entry : std::filesystem::directory_iterator(browsed.path())) names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"xset.txt"});
    std::ifstream notes(browsed / "xset.txt");
    // The whole file is read back to check that its text is unchanged.
    const std::string text((std::istreambuf_iterator<char>(notes)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "the user's own notes\n");
}

}  // namespace
