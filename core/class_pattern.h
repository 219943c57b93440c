// A whole-string matcher with character classes, by recursive backtracking: runs, optional and
// single characters of any kind, of digits, of ASCII letters or of non-letters.
#pragma once

#include <cstdint>

namespace tl {

// 1 when the pattern from patternPosition on covers the whole subject from subjectPosition on,
// else 0; both are zero-terminated byte strings, positions are 0-based (callers pass 0 and 0),
// and a position outside its string (below 0 or beyond its zero byte) gives 0.
//
//   *  any run of characters           @  at most one character     #  exactly one character
//   .  any run of ASCII letters        ^  at most one letter         $  exactly one letter
//   `  any run of non-letters          |  at most one non-letter     ~  exactly one non-letter
//                                      +  at most one decimal digit  %  exactly one digit
// Every other byte stands for itself, ASCII letters without regard to case. A run or an optional
// class first lets the rest try the subject without taking a character.
// Recursion goes one level per run or optional class of the pattern; the subject's length does
// not deepen it. Backtracking over several runs can take time exponential in their number.
std::int32_t ClassPatternMatch(const char* pattern, std::int64_t patternPosition, const char* subject,
                               std::int64_t subjectPosition);

}  // namespace tl
