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
// A typed character appended as its code page 437 byte: ASCII, control characters included, as
// it is; any other by the code page, and nothing when the code page lacks it.
void appendTyped(std::string& out, char32_t c);
// A UTF-8 text (a clipboard's) in code page 437: each character that the code page has becomes
// its byte; any other keeps its UTF-8 bytes, as do the control characters (line ends stay line
// ends) and bytes that are not UTF-8.
std::string utf8ToCp437(std::string_view utf8);

}  // namespace con
