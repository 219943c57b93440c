// The file view's lines, made from the file open under FFF whenever they are needed: the whole
// HexViewLine of a line, or only its text part read through the 1000-line cache.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace tl {

// HexViewLine n (from 1), 210 characters, of 64 bytes at offset (n - 1) x 64, bytes past the
// file's end taken as zero:
//   1-64     the bytes, a zero byte as a blank, every other byte as itself
//   65       a blank
//   66-193   the bytes as two upper-case hexadecimal digits each
//   194      a blank
//   195-210  the offset (n - 1) x 64 in upper-case hexadecimal, 16 digits
// The text part holds no zero byte, so a whole line can go to the wildcard matcher.
inline constexpr std::size_t kHexViewLineLength = 210;
inline constexpr std::size_t kHexTextLength = 64;

// HexViewLine n of the open file, from one positioned read of its 64 bytes, built into `line`:
// a line that has held one before is rebuilt without a new allocation.
void readHexViewLine(std::int64_t n, std::string& line);

// HexViewLine n of the open file, as a new string.
std::string GETHEXLINE(std::int64_t n);

// The text part (characters 1-64) of line n, from the line cache, written into `text`: asking for
// line 1, or for a line outside lines LASTELEMENT to LASTELEMENT + 999, first reads 1000 lines
// from line n into it. A scan from line 1 onwards thus reads the file 64,000 bytes at a time.
void readHexTextCached(std::int64_t n, std::span<char, kHexTextLength> text);

// The text part of line n, from the line cache, as a new string.
std::string GETHEXLINECACHED(std::int64_t n);

// Lines first to first + count - 1 of the file view, each built in turn into one string and
// handed to `use`; read 64 lines at a time, by one positioned read each.
void forEachHexViewLine(std::int64_t first, std::int64_t count, const std::function<void(const std::string&)>& use);

}  // namespace tl
