// The settings file's lines as read, the font key in force and the eleven font handles.
// A handle below 1 means that its font file did not load.
#pragma once

#include <cstdint>
#include <string>

#include "state/declare.h"

namespace tl {

#define TL_SETTINGS_GLOBALS(VALUE, OBJECT) \
    OBJECT(std::string, LINE1)           /* settings line 1: font key */ \
    OBJECT(std::string, LINE2)           /* settings line 2: columns of the list window */ \
    OBJECT(std::string, LINE3)           /* settings line 3: list rows; empty means wait for a key and take the window's size */ \
    OBJECT(std::string, LINE4)           /* settings line 4: path pool size in GB; empty means the default */ \
    OBJECT(std::string, WAITINGFORAKEY)  /* font key in force: line 1, or the key typed during start-up's wait */ \
    \
    VALUE(std::int32_t, FNTHANDLE, 0)   /* default font, any other key */ \
    VALUE(std::int32_t, FNTHANDLEF, 0)  /* key "F" */ \
    VALUE(std::int32_t, FNTHANDLED, 0)  /* key "D" */ \
    VALUE(std::int32_t, FNTHANDLES, 0)  /* key "S" */ \
    VALUE(std::int32_t, FNTHANDLEV, 0)  /* key "V" */ \
    VALUE(std::int32_t, FNTHANDLEC, 0)  /* key "C" */ \
    VALUE(std::int32_t, FNTHANDLE4, 0)  /* key "4" */ \
    VALUE(std::int32_t, FNTHANDLET, 0)  /* key "T" */ \
    VALUE(std::int32_t, FNTHANDLE8, 0)  /* key "8" */ \
    VALUE(std::int32_t, FNTHANDLEA, 0)  /* key "A" */ \
    VALUE(std::int32_t, FNTHANDLEJ, 0)  /* key "J" */ \

TL_SETTINGS_GLOBALS(TL_DECLARE_VALUE, TL_DECLARE_OBJECT)

}  // namespace tl
