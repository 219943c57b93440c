// The key-combination flags taken from the key-down state, and the two lock-key queries.
#include "screen/key_combos.h"

#include <array>

#include "state/combo_flags.h"
#include "console/console.h"

namespace tl {

namespace {

// A flag and its two or three keys (third 0 for none).
struct Combo {
    // Points at the ComboFlags variable that RETURNCOMBO overwrites. The first and second keys are
    // always tested; the third only when it is not 0.
    std::int64_t* flag;
    con::KeyCode first;
    con::KeyCode second;
    // Since 0 means no third key, a key whose code is 0 can only be first or second.
    con::KeyCode third;
};

using namespace con::key;

// In the order in which RETURNCOMBO evaluates them.
constexpr std::array<Combo, 87> kCombos = {{
    {&LSHIFT_RSHIFT, leftShift, rightShift, 0},
    {&LCTRL_RCTRL, leftCtrl, rightCtrl, 0},
    {&LALT_RALT, leftAlt, rightAlt, 0},

    {&LALT_HOME, leftAlt, home, 0},
    {&LALT_END, leftAlt, end, 0},
    {&LALT_INS, leftAlt, ins, 0},
    {&LALT_DEL, leftAlt, del, 0},
    {&LALT_PGUP, leftAlt, pgUp, 0},
    {&LALT_PGDN, leftAlt, pgDn, 0},
    {&LALT_LEFT, leftAlt, left, 0},
    {&LALT_RIGHT, leftAlt, right, 0},
    {&LALT_UP, leftAlt, up, 0},
    {&LALT_DOWN, leftAlt, down, 0},

    {&RALT_HOME, rightAlt, home, 0},
    {&RALT_END, rightAlt, end, 0},
    {&RALT_INS, rightAlt, ins, 0},
    {&RALT_DEL, rightAlt, del, 0},
    {&RALT_PGUP, rightAlt, pgUp, 0},
    {&RALT_PGDN, rightAlt, pgDn, 0},
    {&RALT_LEFT, rightAlt, left, 0},
    {&RALT_RIGHT, rightAlt, right, 0},
    {&RALT_UP, rightAlt, up, 0},
    {&RALT_DOWN, rightAlt, down, 0},

    {&LSHIFT_HOME, leftShift, home, 0},
    {&LSHIFT_END, leftShift, end, 0},
    {&LSHIFT_INS, leftShift, ins, 0},
    {&LSHIFT_DEL, leftShift, del, 0},
    {&LSHIFT_PGUP, leftShift, pgUp, 0},
    {&LSHIFT_PGDN, leftShift, pgDn, 0},
    {&LSHIFT_LEFT, leftShift, left, 0},
    {&LSHIFT_RIGHT, leftShift, right, 0},
    {&LSHIFT_UP, leftShift, up, 0},
    {&LSHIFT_DOWN, leftShift, down, 0},

    {&RSHIFT_HOME, rightShift, home, 0},
    {&RSHIFT_END, rightShift, end, 0},
    {&RSHIFT_INS, rightShift, ins, 0},
    {&RSHIFT_DEL, rightShift, del, 0},
    {&RSHIFT_PGUP, rightShift, pgUp, 0},
    {&RSHIFT_PGDN, rightShift, pgDn, 0},
    {&RSHIFT_LEFT, rightShift, left, 0},
    {&RSHIFT_RIGHT, rightShift, right, 0},
    {&RSHIFT_UP, rightShift, up, 0},
    {&RSHIFT_DOWN, rightShift, down, 0},

    {&LCTRL_HOME, leftCtrl, home, 0},
    {&LCTRL_END, leftCtrl, end, 0},
    {&LCTRL_INS, leftCtrl, ins, 0},
    {&LCTRL_DEL, leftCtrl, del, 0},
    {&LCTRL_PGUP, leftCtrl, pgUp, 0},
    {&LCTRL_PGDN, leftCtrl, pgDn, 0},
    {&LCTRL_LEFT, leftCtrl, left, 0},
    {&LCTRL_RIGHT, leftCtrl, right, 0},
    {&LCTRL_UP, leftCtrl, up, 0},
    {&LCTRL_DOWN, leftCtrl, down, 0},

    {&RCTRL_HOME, rightCtrl, home, 0},
    {&RCTRL_END, rightCtrl, end, 0},
    {&RCTRL_INS, rightCtrl, ins, 0},
    {&RCTRL_DEL, rightCtrl, del, 0},
    {&RCTRL_PGUP, rightCtrl, pgUp, 0},
    {&RCTRL_PGDN, rightCtrl, pgDn, 0},
    {&RCTRL_LEFT, rightCtrl, left, 0},
    {&RCTRL_RIGHT, rightCtrl, right, 0},
    {&RCTRL_UP, rightCtrl, up, 0},
    {&RCTRL_DOWN, rightCtrl, down, 0},

    {&LSHIFT_LCTRL_HOME, leftShift, leftCtrl, home},
    {&LSHIFT_LCTRL_END, leftShift, leftCtrl, end},
    {&LSHIFT_LCTRL_INS, leftShift, leftCtrl, ins},
    {&LSHIFT_LCTRL_DEL, leftShift, leftCtrl, del},
    {&LSHIFT_LCTRL_PGUP, leftShift, leftCtrl, pgUp},
    {&LSHIFT_LCTRL_PGDN, leftShift, leftCtrl, pgDn},
    {&LSHIFT_LCTRL_LEFT, leftShift, leftCtrl, left},
    {&LSHIFT_LCTRL_RIGHT, leftShift, leftCtrl, right},
    {&LSHIFT_LCTRL_UP, leftShift, leftCtrl, up},
    {&LSHIFT_LCTRL_DOWN, leftShift, leftCtrl, down},

    {&LSHIFT_BACKSPACE, leftShift, backspace, 0},
    {&LSHIFT_TAB, leftShift, tab, 0},
    {&LSHIFT_SPACE, leftShift, space, 0},
    {&LSHIFT_ESC, leftShift, esc, 0},
    {&LSHIFT_ENTER, leftShift, enter, 0},
    {&RSHIFT_BACKSPACE, rightShift, backspace, 0},
    {&RSHIFT_TAB, rightShift, tab, 0},
    {&RSHIFT_SPACE, rightShift, space, 0},
    {&RSHIFT_ESC, rightShift, esc, 0},
    {&RSHIFT_ENTER, rightShift, enter, 0},

    {&LCTRL_SPACE, leftCtrl, space, 0},
    {&LCTRL_ENTER, leftCtrl, enter, 0},
    {&RCTRL_SPACE, rightCtrl, space, 0},
    {&RCTRL_ENTER, rightCtrl, enter, 0},
}};

}  // namespace

// Every flag is rebuilt from the keys held at this call, with nothing kept from the last one. The
// 87 entries are visited in table order, and each writes its own flag once. The flags are not
// exclusive: holding left Shift, left Ctrl and Home sets LSHIFT_HOME, LCTRL_HOME and
// LSHIFT_LCTRL_HOME together.
void RETURNCOMBO() {
    for (const Combo& combo : kCombos) {
        // The bitwise & asks about both keys every time, with no short cut when the first is up.
        // The flag then keeps only whether the result is nonzero, so it is always 0 or 1.
        int held = con::keyDown(combo.first) & con::keyDown(combo.second);
        // The third key narrows the two-key result, so a three-key flag is 1 only if its two-key
        // part also holds.
        if (combo.third != 0) held &= con::keyDown(combo.third);
        *combo.flag = held != 0 ? 1 : 0;
    }
}

// The console answers from the keyboard's own lock state.
std::int16_t ISCAPSLOCKON() { return con::capsLockOn() ? -1 : 0; }
// As with caps lock, on is -1 rather than 1.
std::int16_t ISNUMLOCKON() { return con::numLockOn() ? -1 : 0; }

}  // namespace tl
