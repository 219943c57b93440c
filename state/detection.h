// The main loop's own detection state: the key event and the typed key of the pass, the six
// modifiers' polls and press times, the buttons' press times and cells, the right button's drag
// gesture, and the full-screen request of left Alt.
#pragma once

#include <cstdint>
#include <string>

#include "state/declare.h"

namespace tl {

#define TL_DETECTION_GLOBALS(VALUE, OBJECT) \
    VALUE(std::int32_t, MUSTBELONGSSIGNED, 0)  /* key event taken this pass as taken: negative a release, 0 none */ \
    VALUE(std::int64_t, X, 0)                  /* the same event, its sign dropped when it is a release */ \
    OBJECT(std::string, KEY)                   /* typed key taken this pass: a character, or a zero and a scan code; empty: none */ \
    VALUE(std::int16_t, CODE, 0)               /* code of KEY's first character: 0 for an extended key */ \
    \
    /* Modifiers 1 left Shift, 2 left Ctrl, 3 left Alt, 4 right Alt, 5 right Shift, 6 right Ctrl. */ \
    VALUE(std::int64_t, KEYTAP_BUTTONDOWN1, 0)      /* polled this pass: -1 down, 0 up */ \
    VALUE(std::int64_t, KEYTAP_BUTTONDOWN2, 0) \
    VALUE(std::int64_t, KEYTAP_BUTTONDOWN3, 0) \
    VALUE(std::int64_t, KEYTAP_BUTTONDOWN4, 0) \
    VALUE(std::int64_t, KEYTAP_BUTTONDOWN5, 0) \
    VALUE(std::int64_t, KEYTAP_BUTTONDOWN6, 0) \
    VALUE(double, KEYTAP_PREVCLICK1, 0)             /* clock when the current press was first seen; 0 while up */ \
    VALUE(double, KEYTAP_PREVCLICK2, 0) \
    VALUE(double, KEYTAP_PREVCLICK3, 0) \
    VALUE(double, KEYTAP_PREVCLICK4, 0) \
    VALUE(double, KEYTAP_PREVCLICK5, 0) \
    VALUE(double, KEYTAP_PREVCLICK6, 0) \
    VALUE(double, KEYTAP_FORHOWLONGWASPRESSED1, 0)  /* seconds the current press has lasted */ \
    VALUE(double, KEYTAP_FORHOWLONGWASPRESSED2, 0) \
    VALUE(double, KEYTAP_FORHOWLONGWASPRESSED3, 0) \
    VALUE(double, KEYTAP_FORHOWLONGWASPRESSED4, 0) \
    VALUE(double, KEYTAP_FORHOWLONGWASPRESSED5, 0) \
    VALUE(double, KEYTAP_FORHOWLONGWASPRESSED6, 0) \
    \
    VALUE(double, PREVCLICK1, 0)             /* clock when the left button's press was first seen; 0 while up */ \
    VALUE(double, PREVCLICK2, 0)             /* the same for the right button */ \
    VALUE(double, FORHOWLONGWASPRESSED1, 0)  /* seconds the left button's press has lasted */ \
    VALUE(double, FORHOWLONGWASPRESSED2, 0)  /* the same for the right button */ \
    VALUE(std::int64_t, SAVEMOUSEX2, 0)      /* pointer column where the left button went down */ \
    VALUE(std::int64_t, SAVEMOUSEY2, 0)      /* pointer row where the left button went down */ \
    VALUE(std::int64_t, SAVEMOUSEXR, 0)      /* pointer column where the right button went down */ \
    VALUE(std::int64_t, SAVEMOUSEYR, 0)      /* pointer row where the right button went down */ \
    VALUE(std::int16_t, ASIFITISINKEY, 0)    /* -1 when a mouse message was taken this pass, else 0 */ \
    \
    /* The right button's drag gesture, judged when the button comes up. */ \
    VALUE(std::int64_t, BUTTON2DOWN, 0)   /* 1 after the gesture step saw the button down, 0 after it saw it up */ \
    VALUE(float, MOUSE2PRESS, 0)          /* coarse clock (1/18.2 s steps) of the first pass with the button down */ \
    VALUE(float, MOUSE2RELEASE, 0)        /* coarse clock of the latest release with a drag to judge */ \
    VALUE(std::int64_t, WIDENESSINIT, 0)  /* column where the drag began; 0: not recorded; cleared on release */ \
    VALUE(std::int64_t, HIGHNESSINIT, 0)  /* row where the drag began; 0: not recorded; cleared on release */ \
    VALUE(std::int64_t, READONCEX, 0)     /* pointer column read by the gesture step this pass */ \
    VALUE(std::int64_t, READONCEY, 0)     /* pointer row read by the gesture step this pass */ \
    \
    VALUE(std::int64_t, FULLS_FLAG, 0)  /* what left Alt's double tap asked for last: -1 full screen, 0 window */ \

TL_DETECTION_GLOBALS(TL_DECLARE_VALUE, TL_DECLARE_OBJECT)

}  // namespace tl
