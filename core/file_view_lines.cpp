// The file view's lines, made from the open file on demand by positioned reads; nothing of the
// file is kept but the 64,000 bytes of the line cache.
#include "core/file_view_lines.h"

#include <algorithm>
#include <array>

#include <emmintrin.h>

#include "state/file_view.h"
#include "console/console.h"

namespace tl {

namespace {

constexpr std::size_t kHexPartAt = kHexTextLength + 1;
constexpr std::size_t kOffsetAt = kHexPartAt + 2 * kHexLineBytes + 1;
constexpr int kOffsetDigits = 16;
constexpr std::int64_t kLinesPerRead = 64;

constexpr std::size_t kLineBytes = kHexLineBytes;
constexpr char kDigits[] = "0123456789ABCDEF";

std::int64_t lineOffset(std::int64_t n) { return (n - 1) * kHexLineBytes; }

// Sixteen bytes at a time, with SSE2, which every x86-64 processor has: a zero byte becomes a
// blank, and each byte's two digits come from its two nibbles, set side by side.
void writeTextPart(const std::uint8_t* bytes, char* text) {
    const __m128i blank = _mm_set1_epi8(' ');
    for (std::size_t i = 0; i < kLineBytes; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
        const __m128i zeros = _mm_cmpeq_epi8(v, _mm_setzero_si128());
        _mm_storeu_si128(reinterpret_cast<__m128i*>(text + i), _mm_or_si128(v, _mm_and_si128(zeros, blank)));
    }
}

// "0" to "9" for the nibbles 0 to 9, "A" to "F" for 10 to 15.
__m128i hexDigits(__m128i nibbles) {
    const __m128i letters = _mm_and_si128(_mm_cmpgt_epi8(nibbles, _mm_set1_epi8(9)), _mm_set1_epi8('A' - '0' - 10));
    return _mm_add_epi8(_mm_add_epi8(nibbles, _mm_set1_epi8('0')), letters);
}

void writeHexPart(const std::uint8_t* bytes, char* hex) {
    const __m128i low = _mm_set1_epi8(0x0F);
    for (std::size_t i = 0; i < kLineBytes; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
        const __m128i high = hexDigits(_mm_and_si128(_mm_srli_epi16(v, 4), low));
        const __m128i lowDigits = hexDigits(_mm_and_si128(v, low));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(hex + 2 * i), _mm_unpacklo_epi8(high, lowDigits));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(hex + 2 * i + 16), _mm_unpackhi_epi8(high, lowDigits));
    }
}

// Builds into `line` the HexViewLine n of the 64 bytes at `bytes`.
void makeHexViewLine(const std::uint8_t* bytes, std::int64_t n, std::string& line) {
    line.resize(kHexViewLineLength);
    char* out = line.data();
    writeTextPart(bytes, out);
    out[kHexTextLength] = ' ';
    char* hex = out + kHexPartAt;
    writeHexPart(bytes, hex);
    out[kOffsetAt - 1] = ' ';
    auto offset = static_cast<std::uint64_t>(lineOffset(n));
    for (int digit = kOffsetDigits - 1; digit >= 0; --digit) {
        out[kOffsetAt + digit] = kDigits[offset & 15];
        offset >>= 4;
    }
}

}  // namespace

void readHexViewLine(std::int64_t n, std::string& line) {
    std::uint8_t bytes[kHexLineBytes];
    con::readAt(FFF, lineOffset(n), bytes, sizeof bytes);
    makeHexViewLine(bytes, n, line);
}

std::string GETHEXLINE(std::int64_t n) {
    std::string line;
    readHexViewLine(n, line);
    return line;
}

void readHexTextCached(std::int64_t n, std::span<char, kHexTextLength> text) {
    // Every scan starts at line 1, so no scan sees bytes read before it began.
    if (n == 1) LASTELEMENT = 0;
    if (LASTELEMENT == 0 || n < LASTELEMENT || n >= LASTELEMENT + kHexCacheLines) {
        con::readAt(FFF, lineOffset(n), GET1000ELEMENTS.data(), GET1000ELEMENTS.size());
        LASTELEMENT = n;
    }
    writeTextPart(GET1000ELEMENTS.data() + (n - LASTELEMENT) * kHexLineBytes, text.data());
}

std::string GETHEXLINECACHED(std::int64_t n) {
    std::string text(kHexTextLength, ' ');
    readHexTextCached(n, std::span<char, kHexTextLength>(text));
    return text;
}

void forEachHexViewLine(std::int64_t first, std::int64_t count, const std::function<void(const std::string&)>& use) {
    std::array<std::uint8_t, kLinesPerRead * kHexLineBytes> bytes;
    std::string line;
    for (std::int64_t done = 0; done < count;) {
        const std::int64_t lines = std::min(kLinesPerRead, count - done);
        con::readAt(FFF, lineOffset(first + done), bytes.data(), static_cast<std::size_t>(lines * kHexLineBytes));
        for (std::int64_t i = 0; i < lines; ++i) {
            makeHexViewLine(bytes.data() + i * kHexLineBytes, first + done + i, line);
            use(line);
        }
        done += lines;
    }
}

}  // namespace tl
