// Code page 437, the character set of the text page, and its mapping to and from Unicode.
#pragma once

#include <array>
#include <string>
#include <string_view>


namespace con {

extern const std::array<char32_t, 256> cp437ToUnicode;
std::string cp437ToUtf8(std::string_view text);
void appendUtf8(std::string& out, char32_t c);
// The code of a Unicode character, or -1 when code page 437 has none.
int unicodeToCp437(char32_t c);

}  // namespace con
