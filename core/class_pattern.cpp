// The character-class matcher: recursive backtracking in which a run or an optional class
// recurses only for the empty attempt and takes its characters in a loop.

#include "core/class_pattern.h"

#include <cstring>

#include "core/ascii_fold.h"

namespace tl {
namespace {

using Byte = std::uint8_t;

// Count is how many subject characters a pattern byte may take: exactly one, zero or one, any
// number, or just that byte as a literal.
enum class Count { kExactlyOne, kAtMostOne, kAnyRun, kLiteral };
enum class Kind { kAny, kDigit, kLetter, kNonLetter };

struct Class {
    Count count;
    Kind kind;
};

// The kind paired with kLiteral is never read; the matcher compares the pattern byte itself.
Class classOf(Byte c) {
    switch (c) {
        case '*': return {Count::kAnyRun, Kind::kAny};
        case '@': return {Count::kAtMostOne, Kind::kAny};
        case '#': return {Count::kExactlyOne, Kind::kAny};
        case '%': return {Count::kExactlyOne, Kind::kDigit};
        case '+': return {Count::kAtMostOne, Kind::kDigit};
        case '$': return {Count::kExactlyOne, Kind::kLetter};
        case '.': return {Count::kAnyRun, Kind::kLetter};
        case '^': return {Count::kAtMostOne, Kind::kLetter};
        case '~': return {Count::kExactlyOne, Kind::kNonLetter};
        case '`': return {Count::kAnyRun, Kind::kNonLetter};
        case '|': return {Count::kAtMostOne, Kind::kNonLetter};
        default: return {Count::kLiteral, Kind::kAny};
    }
}

// Folding first makes both a-z and A-Z letters; every other byte, including those above 127, is a
// non-letter.
bool isLetter(Byte c) { return kAsciiUpper[c] >= 'A' && kAsciiUpper[c] <= 'Z'; }

// The subject character is never the zero byte here.
bool fits(Kind kind, Byte c) {
    switch (kind) {
        case Kind::kAny: return true;
        case Kind::kDigit: return c >= '0' && c <= '9';
        case Kind::kLetter: return isLetter(c);
        case Kind::kNonLetter: return !isLetter(c);
    }
    // Reached only for a kind outside the four listed, and then no class fits.
    return false;
}

// The loop moves p and s forward together; recursion is used only to test the branch where an
// optional or run class takes nothing.
bool matchFrom(const Byte* p, const Byte* s) {
    for (;;) {
        if (*p == 0) return *s == 0;
        const Class cls = classOf(*p);
        if (cls.count == Count::kLiteral) {
            if (*s == 0 || kAsciiUpper[*p] != kAsciiUpper[*s]) return false;
            ++p;
            ++s;
            continue;
        }
        // Take nothing first. For "*b" on "ab", the recursion tries "b" against "ab" and fails.
        // The * then takes 'a' and stays put, and the next round's recursion matches "b" against
        // "b".
        if (cls.count != Count::kExactlyOne && matchFrom(p + 1, s)) return true;
        if (*s == 0 || !fits(cls.kind, *s)) return false;
        ++s;
        // A run leaves p on its class, so the loop can take more characters; an optional class
        // moves on after taking one.
        if (cls.count != Count::kAnyRun) ++p;
    }
}

}  // namespace

std::int32_t ClassPatternMatch(const char* pattern, std::int64_t patternPosition, const char* subject,
                               std::int64_t subjectPosition) {
    // The checks use strlen, so a position equal to the length is allowed and starts matching at
    // the zero byte.
    if (patternPosition < 0 || subjectPosition < 0) return 0;
    if (static_cast<std::size_t>(patternPosition) > std::strlen(pattern)) return 0;
    if (static_cast<std::size_t>(subjectPosition) > std::strlen(subject)) return 0;
    return matchFrom(reinterpret_cast<const Byte*>(pattern) + patternPosition,
                     reinterpret_cast<const Byte*>(subject) + subjectPosition);
}

}  // namespace tl
