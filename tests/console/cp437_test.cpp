// A clipboard's UTF-8 text in code page 437: the characters that the code page has become their
// bytes, everything else passes as it came.
#include <gtest/gtest.h>

#include <string>

#include "console/cp437.h"

namespace {

struct Case {
    const char* name;
    std::string utf8;
    std::string cp437;
};

TEST(Utf8ToCp437, EachCharacterOfTheCodePageBecomesItsByte) {
    const Case cases[] = {
        {"plain ASCII", "report.txt", "report.txt"},
        {"accented letters", "caf\xC3\xA9 na\xC3\xAFve", "caf\x82 na\x8Bve"},
        {"box and shade characters", "\xE2\x95\x94\xE2\x96\x91", "\xC9\xB0"},
        {"glyphs of the control codes", "\xE2\x99\xA5\xE2\x98\xBA", "\x03\x01"},
        {"line ends stay line ends", "one\r\ntwo\n", "one\r\ntwo\n"},
        {"a character the code page lacks keeps its bytes", "1\xE2\x82\xAC", "1\xE2\x82\xAC"},
        {"a stray continuation byte passes alone", "a\x80z", "a\x80z"},
        {"a sequence cut short passes as it came", "a\xC3", "a\xC3"},
        {"a lead byte without its continuation", "\xC3z\xC3\xA9", "\xC3z\x82"},
        {"a four-byte character the code page lacks", "\xF0\x9F\x98\x80!", "\xF0\x9F\x98\x80!"},
    };
    for (const Case& c : cases) EXPECT_EQ(con::utf8ToCp437(c.utf8), c.cp437) << c.name;
}

}  // namespace
