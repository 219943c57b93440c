// Whole-string wildcard matchers. The pattern reads as star-free parts between runs of stars:
// the part before the first star must cover the subject's start, the part after the last star
// its end, and each part in between takes its leftmost place after the one before it (a later
// place could only leave less room for the rest, so one forward pass decides).

#include "core/wildcard.h"

#include <cstddef>
#include <cstring>

#include "core/ascii_fold.h"

namespace tl {
namespace {

using Byte = std::uint8_t;

// One matcher's wildcard characters and its comparison of two characters.
template <Byte AnyRun, Byte AnyOne, bool FoldCase>
struct Rules {
    static constexpr Byte kAnyRun = AnyRun;
    static constexpr Byte kAnyOne = AnyOne;

    static Byte key(Byte c) {
        if constexpr (FoldCase) {
            return kAsciiUpper[c];
        } else {
            return c;
        }
    }
    // The subject character is never the zero byte here: the end matches nothing.
    static bool agree(Byte patternChar, Byte subjectChar) {
        return patternChar == kAnyOne || key(patternChar) == key(subjectChar);
    }
};

enum class Fit { kYes, kNo, kSubjectEnds };

// Whether the star-free part of `length` characters covers the subject from `at` on.
template <class R>
Fit fitsAt(const Byte* part, std::size_t length, const Byte* at) {
    for (std::size_t i = 0; i < length; ++i) {
        if (at[i] == 0) return Fit::kSubjectEnds;
        if (!R::agree(part[i], at[i])) return Fit::kNo;
    }
    return Fit::kYes;
}

// The first place at or after `from` that the part covers, or null when none is left before the
// subject's end. A literal first character is sought alone before the part is compared.
template <class R>
const Byte* leftmostPlace(const Byte* part, std::size_t length, const Byte* from) {
    const bool literalFirst = part[0] != R::kAnyOne;
    const Byte firstKey = R::key(part[0]);
    for (const Byte* at = from;; ++at) {
        if (literalFirst) {
            while (*at != 0 && R::key(*at) != firstKey) ++at;
        }
        switch (fitsAt<R>(part, length, at)) {
            case Fit::kYes: return at;
            case Fit::kSubjectEnds: return nullptr;
            case Fit::kNo: break;
        }
    }
}

template <class R>
std::int32_t matchWhole(const char* patternText, const char* subjectText) {
    const Byte* p = reinterpret_cast<const Byte*>(patternText);
    const Byte* s = reinterpret_cast<const Byte*>(subjectText);

    for (; *p != R::kAnyRun; ++p, ++s) {
        if (*p == 0) return *s == 0;
        if (*s == 0 || !R::agree(*p, *s)) return 0;
    }
    for (;;) {
        while (*p == R::kAnyRun) ++p;
        if (*p == 0) return 1;
        const Byte* partEnd = p;
        while (*partEnd != 0 && *partEnd != R::kAnyRun) ++partEnd;
        const auto length = static_cast<std::size_t>(partEnd - p);
        if (*partEnd == 0) {
            const std::size_t rest = std::strlen(reinterpret_cast<const char*>(s));
            return rest >= length && fitsAt<R>(p, length, s + (rest - length)) == Fit::kYes;
        }
        s = leftmostPlace<R>(p, length, s);
        if (s == nullptr) return 0;
        s += length;
        p = partEnd;
    }
}

}  // namespace

std::int32_t Brumlik_Wildcard_CaseInsensitive(const char* pattern, const char* subject) {
    return matchWhole<Rules<'*', '#', true>>(pattern, subject);
}

std::int32_t Brumlik_Wildcard_CaseSensitive(const char* pattern, const char* subject) {
    return matchWhole<Rules<'*', '#', false>>(pattern, subject);
}

std::int32_t WildcardMatch_Iterative_Zarv(const char* pattern, const char* subject) {
    return matchWhole<Rules<'&', '+', false>>(pattern, subject);
}

std::int32_t IterativeWildcards(const char* pattern, const char* subject) {
    const Byte* p = reinterpret_cast<const Byte*>(pattern);
    const Byte* s = reinterpret_cast<const Byte*>(subject);
    const Byte* restart = nullptr;  // the pattern just after the last star seen
    const Byte* anchor = nullptr;   // where the subject goes on when that star takes one more
    while (*s != 0) {
        if (*p == '*') {
            while (*p == '*') ++p;
            if (*p == 0) return 1;
            restart = p;
            anchor = s;
        } else if (*p == '#' || *p == *s) {  // *s is not zero, so neither is *p here
            ++p;
            ++s;
        } else if (restart != nullptr) {
            p = restart;
            s = ++anchor;
        } else {
            return 0;
        }
    }
    while (*p == '*') ++p;
    return *p == 0;
}

}  // namespace tl
