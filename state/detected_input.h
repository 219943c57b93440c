// What the main loop's input detection leaves for the action steps: release flags, tap and click
// logs, double taps and clicks, the mouse message's states and the hold arming.
#pragma once

#include <cstdint>

#include "state/declare.h"
#include "state/one_based.h"

namespace tl {

// Four press (or hold) times of the last completed taps or clicks, oldest first; 0 = none.
using TapLog = FixedOneBased<double, 4>;

#define TL_INPUT_GLOBALS(VALUE, OBJECT) \
    VALUE(std::int64_t, ISTILDERELEASED, 0)         /* 1 when a backquote release was taken this pass */ \
    VALUE(std::int64_t, ISSLASHRELEASED, 0)         /* 1 when a "/" release was taken this pass */ \
    VALUE(std::int64_t, ISF12RELEASED_FLAG, 0)      /* -1 held, 1 released (one pass), 0 */ \
    VALUE(std::int64_t, ISF1RELEASED_FLAG, 0)       /* as F12; 1 also asked for by the panel and the strip */ \
    VALUE(std::int64_t, ISF2RELEASED_FLAG, 0) \
    VALUE(std::int64_t, ISF3RELEASED_FLAG, 0) \
    VALUE(std::int64_t, ISF4RELEASED_FLAG, 0) \
    VALUE(std::int64_t, ISENTERRELEASED_FLAG, 0)    /* Enter, only while right Alt is up; also the panel and strip */ \
    VALUE(std::int64_t, ISBUTTON3RELEASED_FLAG, 0)  /* the middle button */ \
    \
    /* Double taps of the six modifiers: 1 while the tap log holds one; the consumer clears it. */ \
    VALUE(std::int64_t, DOUBLE_LSHIFTKEY, 0) \
    VALUE(std::int64_t, DOUBLE_LCTRLKEY, 0) \
    VALUE(std::int64_t, DOUBLE_LALTKEY, 0) \
    VALUE(std::int64_t, DOUBLE_RALTKEY, 0) \
    VALUE(std::int64_t, DOUBLE_RSHIFTKEY, 0) \
    VALUE(std::int64_t, DOUBLE_RCTRLKEY, 0) \
    \
    /* Tap logs of modifiers 1 left Shift, 2 left Ctrl, 3 left Alt, 4 right Alt, 5 right Shift, 6 right Ctrl. */ \
    VALUE(TapLog, KEYTAP_BUTTON1LOG_FIRSTDETECTION, {}) \
    VALUE(TapLog, KEYTAP_BUTTON1LOG_FORHOWLONGHOLDED, {}) \
    VALUE(TapLog, KEYTAP_BUTTON2LOG_FIRSTDETECTION, {}) \
    VALUE(TapLog, KEYTAP_BUTTON2LOG_FORHOWLONGHOLDED, {}) \
    VALUE(TapLog, KEYTAP_BUTTON3LOG_FIRSTDETECTION, {}) \
    VALUE(TapLog, KEYTAP_BUTTON3LOG_FORHOWLONGHOLDED, {}) \
    VALUE(TapLog, KEYTAP_BUTTON4LOG_FIRSTDETECTION, {}) \
    VALUE(TapLog, KEYTAP_BUTTON4LOG_FORHOWLONGHOLDED, {}) \
    VALUE(TapLog, KEYTAP_BUTTON5LOG_FIRSTDETECTION, {}) \
    VALUE(TapLog, KEYTAP_BUTTON5LOG_FORHOWLONGHOLDED, {}) \
    VALUE(TapLog, KEYTAP_BUTTON6LOG_FIRSTDETECTION, {}) \
    VALUE(TapLog, KEYTAP_BUTTON6LOG_FORHOWLONGHOLDED, {}) \
    \
    VALUE(std::int64_t, BUTTONDOWN1, 0)  /* left button of the last mouse message: -1 down, 0 up */ \
    VALUE(std::int64_t, BUTTONDOWN2, 0)  /* right button; also 0 when the right hold fires */ \
    VALUE(std::int64_t, MWHEEL, 0)       /* wheel of the last message: -1 away, 1 towards, 0 none */ \
    \
    /* Click logs of the left and the right button. */ \
    VALUE(TapLog, BUTTON1LOG_FIRSTDETECTION, {}) \
    VALUE(TapLog, BUTTON1LOG_FORHOWLONGHOLDED, {}) \
    VALUE(TapLog, BUTTON2LOG_FIRSTDETECTION, {}) \
    VALUE(TapLog, BUTTON2LOG_FORHOWLONGHOLDED, {}) \
    \
    VALUE(std::int64_t, DOUBLE_LEFTCLICK, 0)     /* 1 when the left click log holds a double click */ \
    VALUE(std::int64_t, DOUBLE_RIGHTCLICK, 0)    /* 1 when the right click log holds a double click */ \
    VALUE(std::int64_t, SHUTDOWNISNOLONGER, 0)   /* 1: the left button's hold is disarmed */ \
    VALUE(std::int64_t, SHUTDOWNISNOLONGERR, 0)  /* 1: the right button's hold is disarmed */ \
    VALUE(std::int64_t, rightHoldFired, 0)       /* 1 in the one pass in which the right hold fires; set and cleared by detection */ \

TL_INPUT_GLOBALS(TL_DECLARE_VALUE, TL_DECLARE_OBJECT)

}  // namespace tl
