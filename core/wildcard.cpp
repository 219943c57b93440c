// Whole-string wildcard matchers. The pattern reads as star-free parts between runs of stars:
// the part before the first star must cover the subject's start, the part after the last star
// its end, and each part in between takes its leftmost place after the one before it (a later
// place could only leave less room for the rest, so one forward pass decides).

#include "core/wildcard.h"

#include <emmintrin.h>

#include <bit>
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
    static constexpr bool kFoldCase = FoldCase;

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

// Whether the star-free part covers the `length` subject characters at `at`, none of them zero.
template <class R>
bool fitsAt(const Byte* part, std::size_t length, const Byte* at) {
    for (std::size_t i = 0; i < length; ++i) {
        if (!R::agree(part[i], at[i])) return false;
    }
    return true;
}

// The search for a part's places tests sixteen subject bytes at once with SSE2, which every
// x86-64 processor has, and both builds target x86-64.
constexpr int kBlock = 16;

// One pattern character as a test of a block of bytes: a byte passes when it equals the wanted
// byte after or-ing the case bits (set for letters only when case is folded); the
// one-character wildcard passes every byte.
struct ByteTest {
    __m128i caseBits;
    __m128i wanted;
    bool any;
};

ByteTest everyByte() { return {_mm_setzero_si128(), _mm_setzero_si128(), true}; }

template <class R>
ByteTest byteTest(Byte c) {
    if (c == R::kAnyOne) return everyByte();
    const bool letter = R::kFoldCase && kAsciiUpper[c] >= 'A' && kAsciiUpper[c] <= 'Z';
    const Byte caseBit = letter ? 0x20 : 0;
    return {_mm_set1_epi8(static_cast<char>(caseBit)), _mm_set1_epi8(static_cast<char>(c | caseBit)), false};
}

// Bit i set when byte i of the block at `at` passes the test.
unsigned passing(const Byte* at, const ByteTest& test) {
    if (test.any) return 0xFFFF;
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_or_si128(bytes, test.caseBits), test.wanted)));
}

// The first place in [from, last] that the part covers, or null. Places go a block at a time,
// and only those whose first two bytes pass the part's first two characters are compared in
// full. The last places form one block that ends at `last`. For a part of two or more
// characters the byte after the last place still lies inside the subject.
template <class R>
const Byte* leftmostPlace(const Byte* part, std::size_t length, const Byte* from, const Byte* last) {
    const ByteTest first = byteTest<R>(part[0]);
    const ByteTest second = length > 1 ? byteTest<R>(part[1]) : everyByte();
    const auto candidates = [&](const Byte* block) {
        unsigned found = passing(block, first);
        if (found != 0 && !second.any) found &= passing(block + 1, second);
        return found;
    };
    const auto firstFit = [&](const Byte* block, unsigned found) -> const Byte* {
        for (; found != 0; found &= found - 1) {
            const Byte* place = block + std::countr_zero(found);
            if (fitsAt<R>(part, length, place)) return place;
        }
        return nullptr;
    };

    if (last - from < kBlock - 1) {
        for (const Byte* at = from; at <= last; ++at) {
            if (fitsAt<R>(part, length, at)) return at;
        }
        return nullptr;
    }
    const Byte* at = from;
    for (; last - at >= kBlock - 1; at += kBlock) {
        if (const Byte* place = firstFit(at, candidates(at))) return place;
    }
    if (at > last) return nullptr;
    const Byte* block = last - (kBlock - 1);
    return firstFit(block, candidates(block) & (~0u << (at - block)));
}

template <class R>
std::int32_t matchWhole(const char* patternText, const char* subjectText) {
    const Byte* p = reinterpret_cast<const Byte*>(patternText);
    const Byte* s = reinterpret_cast<const Byte*>(subjectText);

    for (; *p != R::kAnyRun; ++p, ++s) {
        if (*p == 0) return *s == 0;
        if (*s == 0 || !R::agree(*p, *s)) return 0;
    }
    const Byte* const end = s + std::strlen(reinterpret_cast<const char*>(s));
    for (;;) {
        while (*p == R::kAnyRun) ++p;
        if (*p == 0) return 1;
        const Byte* partEnd = p;
        while (*partEnd != 0 && *partEnd != R::kAnyRun) ++partEnd;
        const auto length = static_cast<std::size_t>(partEnd - p);
        if (length > static_cast<std::size_t>(end - s)) return 0;
        if (*partEnd == 0) return fitsAt<R>(p, length, end - length);
        s = leftmostPlace<R>(p, length, s, end - length);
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
