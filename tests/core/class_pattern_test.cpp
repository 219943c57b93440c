// The character-class matcher: each class on a table of cases, starting positions, a subject far
// longer than the stack could follow one call per character, and agreement with the star-and-hash
// matcher where both read a pattern alike.

#include "core/class_pattern.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/wildcard.h"

namespace tl {
namespace {

// An exactly sized heap copy with its zero byte, so that a read past the zero trips the sanitizer.
std::vector<char> zeroTerminated(std::string_view text) {
    std::vector<char> bytes(text.size() + 1);
    std::copy(text.begin(), text.end(), bytes.begin());
    return bytes;
}

std::int32_t classMatch(std::string_view pattern, std::int64_t patternPosition, std::string_view subject,
                        std::int64_t subjectPosition) {
    const std::vector<char> p = zeroTerminated(pattern);
    const std::vector<char> s = zeroTerminated(subject);
    return ClassPatternMatch(p.data(), patternPosition, s.data(), subjectPosition);
}

struct Case {
    std::string_view pattern;
    std::string_view subject;
    std::int32_t expected;
};

TEST(ClassPatternMatch, Classes) {
    constexpr Case kCases[] = {
        {"%%%", "123", 1}, {"%%%", "12a", 0}, {"%", "", 0},
        {"$.~", "ab_", 1}, {"$.~", "a-", 1}, {"$.~", "abc", 0},
        {"+x", "x", 1}, {"+x", "1x", 1}, {"+x", "12x", 0}, {"+x", "ax", 0},
        {"abc", "ABC", 1}, {"ABC", "abc", 1}, {"abc", "abd", 0},
        {"", "", 1}, {"", "a", 0},
        {"*", "", 1}, {"*", "any 1 thing", 1}, {"a*", "a", 1}, {"*a", "", 0}, {"*ab", "xaab", 1}, {"*ab", "aba", 0},
        {"@", "", 1}, {"@", "x", 1}, {"@", "xy", 0}, {"@b", "b", 1}, {"@b", "ab", 1},
        {"#", "", 0}, {"#", "*", 1}, {"#", "xy", 0},
        {"$", "q", 1}, {"$", "Q", 1}, {"$", "1", 0}, {"$", "\xe1", 0}, {"$", "", 0},
        {".", "", 1}, {".", "abZ", 1}, {".", "a1", 0}, {".1", "ab1", 1},
        {"^", "", 1}, {"^", "a", 1}, {"^", "1", 0}, {"^", "ab", 0},
        {"~", "-", 1}, {"~", "\xe1", 1}, {"~", "a", 0}, {"~", "", 0},
        {"`", "", 1}, {"`", "1-2", 1}, {"`", "1a", 0}, {"`a", "12a", 1},
        {"|", "", 1}, {"|", "1", 1}, {"|", "a", 0}, {"|", "12", 0},
        {"!", "!", 1}, {" ", " ", 1},            // bytes below 35 stand for themselves
        {"\xe1", "\xc1", 0}, {"\xe1", "\xe1", 1},  // so do bytes beyond ASCII, exactly
        {"[", "{", 0}, {"a.b", "aXYZb", 1}, {"%+%", "12", 1}, {"%+%", "123", 1}, {"%+%", "1234", 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "pattern \"" << c.pattern << "\", subject \"" << c.subject << '"');
        EXPECT_EQ(classMatch(c.pattern, 0, c.subject, 0), c.expected);
    }
}

TEST(ClassPatternMatch, StartsAtTheGivenPositions) {
    EXPECT_EQ(classMatch("xabc", 1, "zzABC", 2), 1);
    EXPECT_EQ(classMatch("xabc", 1, "zzABC", 1), 0);
    EXPECT_EQ(classMatch("ab", 2, "xy", 2), 1);  // both at their ends
    EXPECT_EQ(classMatch("ab", 2, "xy", 1), 0);
    // Positions outside their strings match nothing instead of reading outside them.
    EXPECT_EQ(classMatch("*", -1, "xy", 0), 0);
    EXPECT_EQ(classMatch("*", 0, "xy", -1), 0);
    EXPECT_EQ(classMatch("*", 2, "xy", 0), 0);
    EXPECT_EQ(classMatch("*", 0, "xy", 3), 0);
    using namespace std::string_view_literals;
    EXPECT_EQ(classMatch("*"sv, 0, "x\0yz"sv, 2), 0);  // beyond the first zero
}

TEST(ClassPatternMatch, RunsOverALongSubjectKeepTheStackShallow) {
    const std::string letters(4'000'000, 'a');
    EXPECT_EQ(classMatch("*", 0, letters, 0), 1);
    EXPECT_EQ(classMatch(".", 0, letters, 0), 1);
    EXPECT_EQ(classMatch("*b", 0, letters, 0), 0);
    EXPECT_EQ(classMatch("$.~", 0, letters + "-", 0), 1);
    EXPECT_EQ(classMatch("`", 0, std::string(4'000'000, '-'), 0), 1);
}

TEST(ClassPatternMatch, ReadsStarHashAndLettersAsTheCaseInsensitiveWildcardMatcherDoes) {
    constexpr std::string_view kPatternBytes = "aB-*#";
    constexpr std::string_view kSubjectBytes = "aAbB-";
    std::mt19937 random(77);
    const auto from = [&](std::string_view bytes, std::size_t longest) {
        std::string text(std::uniform_int_distribution<std::size_t>(0, longest)(random), ' ');
        for (char& c : text) c = bytes[std::uniform_int_distribution<std::size_t>(0, bytes.size() - 1)(random)];
        return text;
    };
    int matches = 0;
    for (int trial = 0; trial < 20000; ++trial) {
        const std::string pattern = from(kPatternBytes, 6);
        const std::string subject = from(kSubjectBytes, 6);
        const std::vector<char> p = zeroTerminated(pattern), s = zeroTerminated(subject);
        const std::int32_t expected = Brumlik_Wildcard_CaseInsensitive(p.data(), s.data());
        matches += expected;
        ASSERT_EQ(ClassPatternMatch(p.data(), 0, s.data(), 0), expected)
            << "pattern \"" << pattern << "\", subject \"" << subject << '"';
    }
    EXPECT_GT(matches, 1000);
}

}  // namespace
}  // namespace tl
