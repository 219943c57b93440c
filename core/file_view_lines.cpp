// The file view's lines, made from the open file on demand by positioned reads; nothing of the
// file is kept but the 64,000 bytes of the line cache.
#include "core/file_view_lines.h"

#include <algorithm>
#include <array>

#include "state/file_view.h"
#include "console/console.h"

namespace tl {

namespace {

constexpr std::size_t kHexPartAt = kHexTextLength + 1;
constexpr std::size_t kOffsetAt = kHexPartAt + 2 * kHexLineBytes + 1;
constexpr int kOffsetDigits = 16;
constexpr std::int64_t kLinesPerRead = 64;

// The two upper-case hexadecimal digits of every byte value.
constexpr std::array<char, 512> kHexPairs = [] {
    constexpr char digits[] = "0123456789ABCDEF";
    std::array<char, 512> pairs{};
    for (int value = 0; value < 256; ++value) {
        pairs[2 * value] = digits[value >> 4];
        pairs[2 * value + 1] = digits[value & 15];
    }
    return pairs;
}();

std::int64_t lineOffset(std::int64_t n) { return (n - 1) * kHexLineBytes; }

void writeTextPart(const std::uint8_t* bytes, char* text) {
    for (std::int64_t i = 0; i < kHexLineBytes; ++i) text[i] = bytes[i] == 0 ? ' ' : static_cast<char>(bytes[i]);
}

// Builds into `line` the HexViewLine n of the 64 bytes at `bytes`.
void makeHexViewLine(const std::uint8_t* bytes, std::int64_t n, std::string& line) {
    line.resize(kHexViewLineLength);
    char* out = line.data();
    writeTextPart(bytes, out);
    out[kHexTextLength] = ' ';
    char* hex = out + kHexPartAt;
    for (std::int64_t i = 0; i < kHexLineBytes; ++i) {
        hex[2 * i] = kHexPairs[2 * bytes[i]];
        hex[2 * i + 1] = kHexPairs[2 * bytes[i] + 1];
    }
    out[kOffsetAt - 1] = ' ';
    auto offset = static_cast<std::uint64_t>(lineOffset(n));
    for (int digit = kOffsetDigits - 1; digit >= 0; --digit) {
        out[kOffsetAt + digit] = kHexPairs[2 * (offset & 15) + 1];
        offset >>= 4;
    }
}

}  // namespace

std::string GETHEXLINE(std::int64_t n) {
    std::uint8_t bytes[kHexLineBytes];
    con::readAt(FFF, lineOffset(n), bytes, sizeof bytes);
    std::string line;
    makeHexViewLine(bytes, n, line);
    return line;
}

std::string GETHEXLINECACHED(std::int64_t n) {
    // Every scan starts at line 1, so no scan sees bytes read before it began.
    if (n == 1) LASTELEMENT = 0;
    if (LASTELEMENT == 0 || n < LASTELEMENT || n >= LASTELEMENT + kHexCacheLines) {
        con::readAt(FFF, lineOffset(n), GET1000ELEMENTS.data(), GET1000ELEMENTS.size());
        LASTELEMENT = n;
    }
    std::string text(kHexTextLength, ' ');
    writeTextPart(GET1000ELEMENTS.data() + (n - LASTELEMENT) * kHexLineBytes, text.data());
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
