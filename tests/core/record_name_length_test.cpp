// The name a directory record holds: every name of fewer than 256 bytes whole; a longer one, as a
// long Windows name becomes in UTF-8, cut to the longest start of whole characters that fits.
#include <gtest/gtest.h>

#include <string>

#include "core/directory_reader.h"

namespace {

std::string repeated(const std::string& text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) result += text;
    return result;
}

TEST(RecordNameLength, KeepsWholeCharactersWithinTheField) {
    const std::string sun = "\xE6\x97\xA5";         // three bytes in UTF-8
    const std::string smile = "\xF0\x9F\x98\x80";  // four
    struct Case {
        std::string name;
        std::size_t kept;
    };
    for (const Case& c : {Case{"plain.txt", 9}, Case{std::string(255, 'n'), 255}, Case{repeated(sun, 85), 255},
                          Case{repeated(sun, 100) + ".txt", 255}, Case{"a" + repeated(sun, 100), 253},
                          Case{"ab" + repeated(sun, 100), 254}, Case{repeated(smile, 70), 252},
                          Case{std::string(300, 'n'), 255}}) {
        EXPECT_EQ(tl::recordNameLength(c.name.c_str(), c.name.size()), c.kept) << c.name.size();
    }
}

}  // namespace
