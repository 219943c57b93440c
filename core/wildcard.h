// Whole-string wildcard matchers on zero-terminated byte strings: a run wildcard, a
// one-character wildcard, every other byte itself. Pure functions: no state, no allocation.
#pragma once

#include <cstdint>

namespace tl {

// Each matcher reads the pattern and the subject up to their first zero byte and returns 1
// when the pattern covers the whole subject, else 0. The run wildcard stands for any run of
// characters, the empty run included (several in a row act as one); the one-character wildcard
// stands for exactly one character, whatever it is, and never for the subject's end. There is
// no escape. The empty pattern matches only the empty subject.
// One forward pass, no allocation, no recursion: at most subject length x pattern length
// character comparisons, and in practice about one pass over the subject (a part between stars
// is sought sixteen places at a time by its first two characters; the part after the last star
// is compared once, with the subject's end).

// "*" and "#"; ASCII a-z and A-Z alike, every other byte (128-255 too) exact. The browser's
// matcher: the search, the filter and the file-type statistics.
std::int32_t Brumlik_Wildcard_CaseInsensitive(const char* pattern, const char* subject);

// "*" and "#"; every byte exact.
std::int32_t Brumlik_Wildcard_CaseSensitive(const char* pattern, const char* subject);

// The same results as Brumlik_Wildcard_CaseSensitive, by the one-loop method that backs up to
// the last star on a mismatch (always at most subject length x pattern length comparisons).
std::int32_t IterativeWildcards(const char* pattern, const char* subject);

// "&" any run and "+" one character; every byte exact ("*" and "#" are ordinary characters).
std::int32_t WildcardMatch_Iterative_Zarv(const char* pattern, const char* subject);

}  // namespace tl
