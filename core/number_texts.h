// Numbers as the fixed texts that the listing, the status row and the messages show: decimal
// digits grouped by three with commas, alone or right-aligned in dot- or zero-filled fields.
#pragma once

#include <cstdint>
#include <string>

namespace tl {

// The decimal text of n with "," between groups of three digits from the right: 1234567 gives
// 1,234,567; a negative number is "-" and its grouped magnitude.
std::string ADDCOMMAS(std::int64_t n);

// ADDCOMMAS(n) right-aligned in the rightmost FIELDLINELEN (at most 19) characters of a field
// of dots; a longer text keeps its rightmost characters.
std::string ADDCOMMASPADDEDLEN(std::int64_t n);

// ADDCOMMAS(n) right-aligned in the rightmost w characters of "000,000,000,000": w is the shown
// view's line-number width (FIELDLINENUM_FILTER while a filter is applied, else FIELDLINENUM in
// the directory view and FIELDLINENUM_TREE in the tree slot).
std::string ADDCOMMASPADDEDNUM(std::int64_t n);

// The width of ADDCOMMAS(count): the line-number field of a view of `count` lines.
std::int64_t numberWidth(std::int64_t count);

// ADDCOMMAS(n) right-aligned in "000,000": 1234 gives 001,234, 1234567 gives 234,567.
std::string ADDZEROS(std::int64_t n);

// The decimal text of n with a blank where a minus sign would stand: 42 gives " 42", -42 "-42";
// the readouts of the torus screen and the scroll report show numbers so.
std::string signedText(std::int64_t n);

// a when a is less than b, else b, cut to its low 32 bits.
std::int32_t MIN(std::int64_t a, std::int64_t b);

}  // namespace tl
