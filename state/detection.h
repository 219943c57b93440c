// The main loop's own detection state: the key event of the pass, the six modifiers' polls and
// press times, the buttons' press times and cells, and the full-screen request of left Alt.
#pragma once

#include <cstdint>

#include "state/declare.h"

namespace tl {

#define TL_DETECTION_GLOBALS(VALUE, OBJECT) \
    VALUE(std::int32_t, MUSTBELONGSSIGNED, 0)  /* key event taken this pass as taken: negative a release, 0 none */ \
    VALUE(std::int64_t, X, 0)                  /* the same event, its sign dropped when it is a release */ \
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
    VALUE(std::int64_t, FULLS_FLAG, 0)  /* what left Alt's double tap asked for last: -1 full screen, 0 window */ \

TL_DETECTION_GLOBALS(TL_DECLARE_VALUE, TL_DECLARE_OBJECT)

}  // namespace tl
