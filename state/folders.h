// The revision texts and the two folders the browser works with.
// Every kept folder path ends with the separator.
#pragma once

#include <string>

#include "state/declare.h"

namespace tl {

#define TL_FOLDERS_GLOBALS(VALUE, OBJECT) \
    OBJECT(std::string, REVISION)      /* revision text, "7+"; set by start-up; read by the titles and the help screen */ \
    OBJECT(std::string, REVDATE)       /* revision date, "2023-Jan-08"; set by start-up; read by the help screen */ \
    OBJECT(std::string, PSPLIKE)       /* resource folder (fonts, settings file); set by start-up */ \
    OBJECT(std::string, PATHTOENGAGE)  /* folder being browsed; set by start-up and on entering a folder; empty when the start folder cannot be entered, and then nothing is read or walked */ \

TL_FOLDERS_GLOBALS(TL_DECLARE_VALUE, TL_DECLARE_OBJECT)

}  // namespace tl
