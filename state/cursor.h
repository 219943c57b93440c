// The cursor line and the text cursor's shape.
// CRY/CRX move with the cursor line; CRYOLD is repainted in normal colours when it differs.
#pragma once

#include <cstdint>

namespace tl {

inline constinit std::int64_t CRY = 0;          // window row of the cursor line, 1..YDIMROW
inline constinit std::int64_t CRX = 0;          // column of the text cursor, 1..XDIMCOL
inline constinit std::int64_t CRYOLD = 0;       // cursor row before the last move
inline constinit std::int64_t CRXOLD = 0;       // cursor column before the last move; moves with CRX, read by nobody
inline constinit std::int64_t CURRENTLINE = 0;  // list line under the cursor line, 1..FILECOUNT (0 after Ctrl+End in an empty filter)
inline constinit std::int16_t CURSORS = 0;      // first scan line of the cursor shape: 30 underline, 0 block
inline constinit std::int16_t CURSORE = 0;      // last scan line of the cursor shape: always 31
inline constinit std::int64_t CRXINFO = 0;      // cursor column saved before a busy status, restored before done
inline constinit std::int64_t CRYINFO = 0;      // cursor row saved before a busy status, restored before done
inline constinit std::int64_t GETCL = 0;        // row after the initial load's last message; start-up's wait prints there

}  // namespace tl
