// Key messages as the window receives them, handed to the keyboard without a window: modifiers
// by their side, characters as the layout types them, extended keys by scan code, and each
// release clearing exactly what its press set.
#include <gtest/gtest.h>
#include <windows.h>

#include <initializer_list>
#include <string>

#include "console/console.h"
#include "console/input.h"
#include "console/win32/keyboard.h"
#include "console/window/window_system.h"

namespace {

using con::KeyCode;
namespace key = con::key;

// A physical key: its virtual key as Windows names it, its scan code and extended bit.
struct PhysicalKey {
    WPARAM vk;
    unsigned scan;
    bool extended;
};

constexpr PhysicalKey leftShift{VK_SHIFT, 0x2A, false};
constexpr PhysicalKey rightShift{VK_SHIFT, 0x36, false};
constexpr PhysicalKey leftCtrl{VK_CONTROL, 0x1D, false};
constexpr PhysicalKey rightCtrl{VK_CONTROL, 0x1D, true};
constexpr PhysicalKey leftAlt{VK_MENU, 0x38, false};
constexpr PhysicalKey rightAlt{VK_MENU, 0x38, true};
constexpr PhysicalKey letterA{'A', 0x1E, false};
constexpr PhysicalKey letterQ{'Q', 0x10, false};
constexpr PhysicalKey enter{VK_RETURN, 0x1C, false};
constexpr PhysicalKey keypadEnter{VK_RETURN, 0x1C, true};

MSG keyMessage(UINT message, const PhysicalKey& physical, DWORD time = 0) {
    const bool release = message == WM_KEYUP || message == WM_SYSKEYUP;
    MSG m{};
    m.message = message;
    m.wParam = physical.vk;
    m.lParam = static_cast<LPARAM>(1u | physical.scan << 16 | (physical.extended ? 1u << 24 : 0u) | (release ? 3u << 30 : 0u));
    m.time = time;
    return m;
}

// The keyboard state that the messages find, as Windows keeps it for the thread: the keys held.
void hold(std::initializer_list<int> keys) {
    BYTE state[256] = {};
    for (const int vk : keys) state[vk] = 0x80;
    SetKeyboardState(state);
}

void press(const PhysicalKey& physical) { con::handleKeyMessage(keyMessage(WM_KEYDOWN, physical)); }
void release(const PhysicalKey& physical) { con::handleKeyMessage(keyMessage(WM_KEYUP, physical)); }

class KeyMessagesTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }

    static void reset() {
        con::onKeysLost();
        con::input::clear();
        hold({});
    }

    // The key events queued so far, in their order.
    static std::string events() {
        std::string seen;
        for (KeyCode event; (event = con::nextKeyEvent()) != 0;) seen += (seen.empty() ? "" : " ") + std::to_string(event);
        return seen;
    }
};

TEST_F(KeyMessagesTest, ModifiersAreDownAndUpByTheirSide) {
    const struct {
        PhysicalKey physical;
        KeyCode key;
    } cases[] = {
        {leftShift, key::leftShift}, {rightShift, key::rightShift}, {leftCtrl, key::leftCtrl},
        {rightCtrl, key::rightCtrl}, {leftAlt, key::leftAlt},       {rightAlt, key::rightAlt},
    };
    for (const auto& c : cases) {
        press(c.physical);
        EXPECT_EQ(con::keyDown(c.key), -1) << c.key;
        release(c.physical);
        EXPECT_EQ(con::keyDown(c.key), 0) << c.key;
        EXPECT_EQ(events(), std::to_string(c.key) + " " + std::to_string(-c.key));
    }
}

// The character that a key gives depends on what is held when it is pressed; its release clears
// that same key, whatever is held by then. Ctrl is not part of a key's number, only of what it types.
TEST_F(KeyMessagesTest, ReleaseClearsWhatThePressSet) {
    hold({VK_SHIFT, VK_LSHIFT});
    press(letterA);
    hold({});
    release(letterA);
    EXPECT_EQ(events(), "65 -65");
    EXPECT_EQ(con::typedKey(), "A");

    hold({VK_CONTROL, VK_RCONTROL});
    press(letterQ);
    EXPECT_EQ(con::keyDown(key::lowerQ), -1);
    hold({});
    release(letterQ);
    EXPECT_EQ(events(), "113 -113");
    EXPECT_EQ(con::typedKey(), "\x11");

    press(letterA);
    hold({VK_SHIFT, VK_RSHIFT});
    release(letterA);
    EXPECT_EQ(events(), "97 -97");
    EXPECT_EQ(con::typedKey(), "a");
}

TEST_F(KeyMessagesTest, ExtendedKeysAreNumberedAndTypedByScanCode) {
    const struct {
        const char* name;
        PhysicalKey physical;
        KeyCode key;
    } cases[] = {
        {"F1", {VK_F1, 0x3B, false}, key::f1},
        {"F12", {VK_F12, 0x58, false}, key::f12},
        {"Home", {VK_HOME, 0x47, true}, key::home},
        {"the keypad's Home", {VK_HOME, 0x47, false}, key::home},
        {"the keypad's 5", {VK_CLEAR, 0x4C, false}, key::centre},
        {"Insert", {VK_INSERT, 0x52, true}, key::ins},
        {"Page Down", {VK_NEXT, 0x51, true}, key::pgDn},
    };
    for (const auto& c : cases) {
        press(c.physical);
        release(c.physical);
        EXPECT_EQ(events(), std::to_string(c.key) + " " + std::to_string(-c.key)) << c.name;
        EXPECT_EQ(con::typedKey(), std::string({'\0', static_cast<char>(con::scanCode(c.key))})) << c.name;
    }
}

TEST_F(KeyMessagesTest, ShiftTabHoldsTabAndTypesItsOwnCode) {
    hold({VK_SHIFT, VK_LSHIFT});
    press({VK_TAB, 0x0F, false});
    EXPECT_EQ(con::keyDown(key::tab), -1);
    EXPECT_EQ(con::typedKey(), std::string({'\0', static_cast<char>(con::scanCode(key::shiftTab))}));
}

TEST_F(KeyMessagesTest, AHeldKeyRepeatsItsPressAndTypesAgain) {
    press(letterA);
    press(letterA);
    release(letterA);
    EXPECT_EQ(events(), "97 97 -97");
    EXPECT_EQ(con::typedKey(), "a");
    EXPECT_EQ(con::typedKey(), "a");
    EXPECT_EQ(con::typedKey(), "");
}

// Enter and the keypad's Enter are one key number: it stays down while either is held.
TEST_F(KeyMessagesTest, KeyNumberOfTwoKeysStaysDownUntilBothAreReleased) {
    press(enter);
    press(keypadEnter);
    release(enter);
    EXPECT_EQ(con::keyDown(key::enter), -1);
    release(keypadEnter);
    EXPECT_EQ(con::keyDown(key::enter), 0);
    EXPECT_EQ(events(), "13 13 -13");
}

// AltGr comes as a left Ctrl and a right Alt of the same moment: only the right Alt is a key.
TEST_F(KeyMessagesTest, TheLeftCtrlOfAltGrIsNoKey) {
    ASSERT_NE(PostThreadMessageW(GetCurrentThreadId(), WM_KEYDOWN, rightAlt.vk, keyMessage(WM_KEYDOWN, rightAlt).lParam), 0);
    MSG queued;
    ASSERT_NE(PeekMessageW(&queued, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_NOREMOVE), 0);
    con::handleKeyMessage(keyMessage(WM_KEYDOWN, leftCtrl, queued.time));
    con::native::readKeyboard();
    EXPECT_EQ(con::keyDown(key::leftCtrl), 0);
    EXPECT_EQ(con::keyDown(key::rightAlt), -1);

    // A left Ctrl of its own moment is the user's.
    con::handleKeyMessage(keyMessage(WM_KEYDOWN, leftCtrl, queued.time + 500));
    EXPECT_EQ(con::keyDown(key::leftCtrl), -1);
}

// With both Shift keys held, Windows sends no release for the first to go up.
TEST_F(KeyMessagesTest, AShiftThatTheKeyboardSaysIsUpIsReleased) {
    hold({VK_SHIFT, VK_LSHIFT, VK_RSHIFT});
    press(leftShift);
    press(rightShift);
    hold({VK_SHIFT, VK_RSHIFT});
    con::native::readKeyboard();
    EXPECT_EQ(con::keyDown(key::leftShift), 0);
    EXPECT_EQ(con::keyDown(key::rightShift), -1);
}

TEST_F(KeyMessagesTest, LosingTheKeyboardReleasesEveryKey) {
    press(letterA);
    press(rightCtrl);
    events();
    con::onKeysLost();
    EXPECT_EQ(con::keyDown('a'), 0);
    EXPECT_EQ(con::keyDown(key::rightCtrl), 0);
    events();
    // Their late releases find nothing to clear.
    release(letterA);
    release(rightCtrl);
    EXPECT_EQ(events(), "");
}

TEST_F(KeyMessagesTest, LockKeysAreAsTheKeyboardLastShowedThem) {
    BYTE state[256] = {};
    state[VK_CAPITAL] = 1;  // toggled on
    SetKeyboardState(state);
    con::native::readKeyboard();
    EXPECT_TRUE(con::capsLockOn());
    EXPECT_FALSE(con::numLockOn());

    state[VK_CAPITAL] = 0;
    state[VK_NUMLOCK] = 1;
    SetKeyboardState(state);
    con::native::readKeyboard();
    EXPECT_FALSE(con::capsLockOn());
    EXPECT_TRUE(con::numLockOn());
}

}  // namespace
