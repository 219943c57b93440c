// The 87 key-combination flags: 1 while all of a flag's keys are held, else 0.
// RETURNCOMBO rewrites every one at the start of each pass.
#pragma once

#include <cstdint>

#include "state/declare.h"

namespace tl {

// Each entry names the held keys left to right, sides kept apart: both sides of Shift, Ctrl or Alt
// together; one side of Alt, Shift or Ctrl with each of the ten keys Home, End, Ins, Del, PgUp,
// PgDn, Left, Right, Up and Down; left Shift and left Ctrl together with those ten; either Shift
// with Backspace, Tab, Space, Esc or Enter; either Ctrl with Space or Enter. Every entry goes
// through VALUE as a std::int64_t starting at 0, and none uses OBJECT. The last entry's backslash
// carries the macro into the blank line below, so a new entry can go at the end with its own
// backslash and the macro still closes on that blank line.
#define TL_COMBO_FLAGS_GLOBALS(VALUE, OBJECT) \
    VALUE(std::int64_t, LSHIFT_RSHIFT, 0) \
    VALUE(std::int64_t, LCTRL_RCTRL, 0) \
    VALUE(std::int64_t, LALT_RALT, 0) \
    VALUE(std::int64_t, LALT_HOME, 0) \
    VALUE(std::int64_t, LALT_END, 0) \
    VALUE(std::int64_t, LALT_INS, 0) \
    VALUE(std::int64_t, LALT_DEL, 0) \
    VALUE(std::int64_t, LALT_PGUP, 0) \
    VALUE(std::int64_t, LALT_PGDN, 0) \
    VALUE(std::int64_t, LALT_LEFT, 0) \
    VALUE(std::int64_t, LALT_RIGHT, 0) \
    VALUE(std::int64_t, LALT_UP, 0) \
    VALUE(std::int64_t, LALT_DOWN, 0) \
    VALUE(std::int64_t, RALT_HOME, 0) \
    VALUE(std::int64_t, RALT_END, 0) \
    VALUE(std::int64_t, RALT_INS, 0) \
    VALUE(std::int64_t, RALT_DEL, 0) \
    VALUE(std::int64_t, RALT_PGUP, 0) \
    VALUE(std::int64_t, RALT_PGDN, 0) \
    VALUE(std::int64_t, RALT_LEFT, 0) \
    VALUE(std::int64_t, RALT_RIGHT, 0) \
    VALUE(std::int64_t, RALT_UP, 0) \
    VALUE(std::int64_t, RALT_DOWN, 0) \
    VALUE(std::int64_t, LSHIFT_HOME, 0) \
    VALUE(std::int64_t, LSHIFT_END, 0) \
    VALUE(std::int64_t, LSHIFT_INS, 0) \
    VALUE(std::int64_t, LSHIFT_DEL, 0) \
    VALUE(std::int64_t, LSHIFT_PGUP, 0) \
    VALUE(std::int64_t, LSHIFT_PGDN, 0) \
    VALUE(std::int64_t, LSHIFT_LEFT, 0) \
    VALUE(std::int64_t, LSHIFT_RIGHT, 0) \
    VALUE(std::int64_t, LSHIFT_UP, 0) \
    VALUE(std::int64_t, LSHIFT_DOWN, 0) \
    VALUE(std::int64_t, RSHIFT_HOME, 0) \
    VALUE(std::int64_t, RSHIFT_END, 0) \
    VALUE(std::int64_t, RSHIFT_INS, 0) \
    VALUE(std::int64_t, RSHIFT_DEL, 0) \
    VALUE(std::int64_t, RSHIFT_PGUP, 0) \
    VALUE(std::int64_t, RSHIFT_PGDN, 0) \
    VALUE(std::int64_t, RSHIFT_LEFT, 0) \
    VALUE(std::int64_t, RSHIFT_RIGHT, 0) \
    VALUE(std::int64_t, RSHIFT_UP, 0) \
    VALUE(std::int64_t, RSHIFT_DOWN, 0) \
    VALUE(std::int64_t, LCTRL_HOME, 0) \
    VALUE(std::int64_t, LCTRL_END, 0) \
    VALUE(std::int64_t, LCTRL_INS, 0) \
    VALUE(std::int64_t, LCTRL_DEL, 0) \
    VALUE(std::int64_t, LCTRL_PGUP, 0) \
    VALUE(std::int64_t, LCTRL_PGDN, 0) \
    VALUE(std::int64_t, LCTRL_LEFT, 0) \
    VALUE(std::int64_t, LCTRL_RIGHT, 0) \
    VALUE(std::int64_t, LCTRL_UP, 0) \
    VALUE(std::int64_t, LCTRL_DOWN, 0) \
    VALUE(std::int64_t, RCTRL_HOME, 0) \
    VALUE(std::int64_t, RCTRL_END, 0) \
    VALUE(std::int64_t, RCTRL_INS, 0) \
    VALUE(std::int64_t, RCTRL_DEL, 0) \
    VALUE(std::int64_t, RCTRL_PGUP, 0) \
    VALUE(std::int64_t, RCTRL_PGDN, 0) \
    VALUE(std::int64_t, RCTRL_LEFT, 0) \
    VALUE(std::int64_t, RCTRL_RIGHT, 0) \
    VALUE(std::int64_t, RCTRL_UP, 0) \
    VALUE(std::int64_t, RCTRL_DOWN, 0) \
    VALUE(std::int64_t, LSHIFT_LCTRL_HOME, 0) \
    VALUE(std::int64_t, LSHIFT_LCTRL_END, 0) \
    VALUE(std::int64_t, LSHIFT_LCTRL_INS, 0) \
    VALUE(std::int64_t, LSHIFT_LCTRL_DEL, 0) \
    VALUE(std::int64_t, LSHIFT_LCTRL_PGUP, 0) \
    VALUE(std::int64_t, LSHIFT_LCTRL_PGDN, 0) \
    VALUE(std::int64_t, LSHIFT_LCTRL_LEFT, 0) \
    VALUE(std::int64_t, LSHIFT_LCTRL_RIGHT, 0) \
    VALUE(std::int64_t, LSHIFT_LCTRL_UP, 0) \
    VALUE(std::int64_t, LSHIFT_LCTRL_DOWN, 0) \
    VALUE(std::int64_t, LSHIFT_BACKSPACE, 0) \
    VALUE(std::int64_t, LSHIFT_TAB, 0) \
    VALUE(std::int64_t, LSHIFT_SPACE, 0) \
    VALUE(std::int64_t, LSHIFT_ESC, 0) \
    VALUE(std::int64_t, LSHIFT_ENTER, 0) \
    VALUE(std::int64_t, RSHIFT_BACKSPACE, 0) \
    VALUE(std::int64_t, RSHIFT_TAB, 0) \
    VALUE(std::int64_t, RSHIFT_SPACE, 0) \
    VALUE(std::int64_t, RSHIFT_ESC, 0) \
    VALUE(std::int64_t, RSHIFT_ENTER, 0) \
    VALUE(std::int64_t, LCTRL_SPACE, 0) \
    VALUE(std::int64_t, LCTRL_ENTER, 0) \
    VALUE(std::int64_t, RCTRL_SPACE, 0) \
    VALUE(std::int64_t, RCTRL_ENTER, 0) \

// Expanding with TL_DECLARE_VALUE makes each flag an inline constinit std::int64_t set to 0 before
// any code runs. Because the variables are inline, every file that includes this header shares the
// one copy of each flag, so all readers see the values RETURNCOMBO writes. A flag added to the
// list above is declared here with no further change.
TL_COMBO_FLAGS_GLOBALS(TL_DECLARE_VALUE, TL_DECLARE_OBJECT)

}  // namespace tl
