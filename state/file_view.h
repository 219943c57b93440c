// The file view's open file and its line cache: the file shown 64 bytes a line, read from the
// file by positioned reads whenever a line is needed.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "state/declare.h"

namespace tl {

inline constexpr std::int64_t kHexLineBytes = 64;          // bytes of the file on one line of the file view
inline constexpr std::int64_t kHexCacheLines = 1000;       // lines the line cache holds
using HexLineCache = std::array<std::uint8_t, kHexCacheLines * kHexLineBytes>;

#define TL_FILE_VIEW_GLOBALS(VALUE, OBJECT) \
    VALUE(std::int32_t, FFF, 0)                  /* file number open in the file view, 0 before the first; open until the next file opens */ \
    VALUE(std::int64_t, LASTELEMENT, 0)          /* line whose bytes open GET1000ELEMENTS, 0 while it holds nothing; GETHEXLINECACHED's */ \
    VALUE(HexLineCache, GET1000ELEMENTS, {})     /* the line cache: raw bytes of lines LASTELEMENT to LASTELEMENT + 999 */ \
    OBJECT(std::string, shownHexLine)            /* the file-view line the shown-view lookup built last; rebuilt on every lookup */ \

TL_FILE_VIEW_GLOBALS(TL_DECLARE_VALUE, TL_DECLARE_OBJECT)

}  // namespace tl
