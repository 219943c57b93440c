// The search and the filter: the texts the two pattern editors keep, the patterns applied, the
// line a search tests, and the filter walk's rate.
#pragma once

#include <cstdint>
#include <string>

#include "state/declare.h"

namespace tl {

#define TL_SEARCH_GLOBALS(VALUE, OBJECT) \
    OBJECT(std::string, inputLineText)       /* the search editor's text, kept between its openings; only INPUTLINE writes it */ \
    OBJECT(std::string, inputLineSlashText)  /* the filter editor's text, likewise; only INPUTLINESLASH writes it */ \
    OBJECT(std::string, F3PATTERN)            /* the text of the latest search, filter or clipboard search */ \
    OBJECT(std::string, CURRENTWORD)          /* the last search or filter pattern applied (an empty filter applies none); left Alt+F3 seeks it */ \
    OBJECT(std::string, THENEWCL)             /* the line the search or the clipboard search tests */ \
    OBJECT(std::string, A2)                   /* the clipboard's first line while it is cut out */ \
    VALUE(std::int64_t, BPS, 0)               /* the filter walk's rate in KB per second, for its progress bar */ \

TL_SEARCH_GLOBALS(TL_DECLARE_VALUE, TL_DECLARE_OBJECT)

}  // namespace tl
