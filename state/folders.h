// The revision texts and the two folders the browser works with.
// Every kept folder path ends with the separator.
#pragma once

#include <string>

namespace tl {

inline std::string REVISION;      // revision text, "7+"; set by start-up; read by the titles and the help screen
inline std::string REVDATE;       // revision date, "2023-Jan-08"; set by start-up; read by the help screen
inline std::string PSPLIKE;       // resource folder (fonts, settings file); set by start-up
inline std::string PATHTOENGAGE;  // folder being browsed; set by start-up and on entering a folder; empty
                                  // when the start folder could not be entered: nothing is read or walked

}  // namespace tl
