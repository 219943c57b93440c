// The settings file's lines as read, the font key in force and the eleven font handles.
// A handle below 1 means that its font file did not load.
#pragma once

#include <cstdint>
#include <string>

namespace tl {

inline std::string LINE1;           // settings line 1: font key
inline std::string LINE2;           // settings line 2: columns of the list window
inline std::string LINE3;           // settings line 3: list rows; empty means wait for a key and take the window's size
inline std::string LINE4;           // settings line 4: path pool size in GB; empty means the default
inline std::string WAITINGFORAKEY;  // font key in force: line 1, or the key typed during start-up's wait

inline constinit std::int32_t FNTHANDLE = 0;   // default font, any other key
inline constinit std::int32_t FNTHANDLEF = 0;  // key "F"
inline constinit std::int32_t FNTHANDLED = 0;  // key "D"
inline constinit std::int32_t FNTHANDLES = 0;  // key "S"
inline constinit std::int32_t FNTHANDLEV = 0;  // key "V"
inline constinit std::int32_t FNTHANDLEC = 0;  // key "C"
inline constinit std::int32_t FNTHANDLE4 = 0;  // key "4"
inline constinit std::int32_t FNTHANDLET = 0;  // key "T"
inline constinit std::int32_t FNTHANDLE8 = 0;  // key "8"
inline constinit std::int32_t FNTHANDLEA = 0;  // key "A"
inline constinit std::int32_t FNTHANDLEJ = 0;  // key "J"

}  // namespace tl
