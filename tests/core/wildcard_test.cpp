// The star-and-hash matchers: the pattern rules on a table of cases, the ends of both texts, and
// agreement with a small recursive matcher on many random patterns and subjects.

#include "core/wildcard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace tl {
namespace {

using Matcher = std::int32_t (*)(const char*, const char*);

// An exactly sized heap copy with its zero byte, so that a read past the zero trips the sanitizer.
std::vector<char> zeroTerminated(std::string_view text) {
    std::vector<char> bytes(text.size() + 1);
    std::copy(text.begin(), text.end(), bytes.begin());
    return bytes;
}

std::int32_t run(Matcher match, std::string_view pattern, std::string_view subject) {
    const std::vector<char> p = zeroTerminated(pattern);
    const std::vector<char> s = zeroTerminated(subject);
    return match(p.data(), s.data());
}

struct Case {
    std::string_view pattern;
    std::string_view subject;
    std::int32_t insensitive;  // Brumlik_Wildcard_CaseInsensitive
    std::int32_t sensitive;    // Brumlik_Wildcard_CaseSensitive and IterativeWildcards
};

constexpr Case kCases[] = {
    {"*.TXT", "readme.txt", 1, 0},
    {"*.TXT", "README.TXT", 1, 1},
    {"*.TXT", "readme.txt.bak", 0, 0},
    {"*.TXT", "readme.tx", 0, 0},
    {"*.txt*", "readme.txt.bak", 1, 1},
    {"a#c", "abc", 1, 1},
    {"a#c", "aXc", 1, 1},
    {"a#c", "a#c", 1, 1},
    {"a#c", "ac", 0, 0},
    {"a#c", "abbc", 0, 0},
    {"#", "x", 1, 1},
    {"#", "*", 1, 1},
    {"#", " ", 1, 1},
    {"#", "", 0, 0},
    {"#", "xy", 0, 0},
    {"#*", "", 0, 0},
    {"", "", 1, 1},
    {"", "a", 0, 0},
    {"*", "", 1, 1},
    {"**", "", 1, 1},
    {"*", "anything at all", 1, 1},
    {"**", "x", 1, 1},
    {"*ab", "aab", 1, 1},
    {"*ab", "xaab", 1, 1},
    {"*ab", "aba", 0, 0},
    {"*aab", "aaab", 1, 1},
    {"*a*b*c", "xaybzc", 1, 1},
    {"*a*b*c", "xaybzcx", 0, 0},
    {"*ab*ab", "abab", 1, 1},
    {"*ab*ab", "aba", 0, 0},
    {"*ab*ab", "ab", 0, 0},
    {"*ab*", "xxa", 0, 0},
    {"a*", "a", 1, 1},
    {"a*a", "a", 0, 0},
    {"a*a", "aa", 1, 1},
    {"*a", "", 0, 0},
    {"*#*#*", "ab", 1, 1},
    {"*#*#*", "a", 0, 0},
    {"A*", "abc", 1, 0},
    {"\xe1", "\xc1", 0, 0},  // letters beyond ASCII are compared exactly
    {"\xe1", "\xe1", 1, 1},
    {"@", "`", 0, 0},  // neighbours of the letters that differ by the case bit do not fold
    {"[", "{", 0, 0},
    {"~", "^", 0, 0},
    {"*.pdf", "000,000,000,001,234 [KB]  2023_01/Jan-08_17:13:21  /home/u/Docs/Report.PDF", 1, 0},
    {"*.pdf", "000,000,000,001,234 [KB]  2023_01/Jan-08_17:13:21  /home/u/Docs/Report.pdf.txt", 0, 0},
};

TEST(WildcardMatch, StarAndHashPatterns) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "pattern \"" << c.pattern << "\", subject \"" << c.subject << '"');
        EXPECT_EQ(run(Brumlik_Wildcard_CaseInsensitive, c.pattern, c.subject), c.insensitive);
        EXPECT_EQ(run(Brumlik_Wildcard_CaseSensitive, c.pattern, c.subject), c.sensitive);
        EXPECT_EQ(run(IterativeWildcards, c.pattern, c.subject), c.sensitive);
    }
}

TEST(WildcardMatch, AmpersandAndPlusPatterns) {
    constexpr Case kZarv[] = {
        {"&.txt", "readme.txt", 0, 1},
        {"&.TXT", "readme.txt", 0, 0},
        {"a+c", "abc", 0, 1},
        {"a+c", "ac", 0, 0},
        {"+", "&", 0, 1},
        {"*", "x", 0, 0},  // the star and the hash are ordinary characters here
        {"*", "*", 0, 1},
        {"a#c", "abc", 0, 0},
        {"a#c", "a#c", 0, 1},
        {"&&", "", 0, 1},
        {"&a&b&c", "xaybzc", 0, 1},
    };
    for (const Case& c : kZarv) {
        SCOPED_TRACE(testing::Message() << "pattern \"" << c.pattern << "\", subject \"" << c.subject << '"');
        EXPECT_EQ(run(WildcardMatch_Iterative_Zarv, c.pattern, c.subject), c.sensitive);
    }
}

TEST(WildcardMatch, BothTextsEndAtTheirFirstZero) {
    using namespace std::string_view_literals;
    for (const Matcher match : {Brumlik_Wildcard_CaseInsensitive, Brumlik_Wildcard_CaseSensitive, IterativeWildcards}) {
        EXPECT_EQ(run(match, "abc"sv, "abc\0def"sv), 1);
        EXPECT_EQ(run(match, "*def"sv, "abc\0def"sv), 0);
        EXPECT_EQ(run(match, "abc#"sv, "abc\0d"sv), 0);  // the hash does not take the zero
        EXPECT_EQ(run(match, "ab\0*"sv, "abc"sv), 0);
        EXPECT_EQ(run(match, "a*\0x"sv, "abc"sv), 1);
    }
    EXPECT_EQ(run(WildcardMatch_Iterative_Zarv, "a&\0x"sv, "abc"sv), 1);
    EXPECT_EQ(run(WildcardMatch_Iterative_Zarv, "&def"sv, "abc\0def"sv), 0);
}

// A two-letter part at every place of subjects of every length up to well past two blocks of
// sixteen, so that each place is found once by a whole block and once by the last, overlapping
// one; the subject buffers are exactly sized, so that no search reads beyond them.
TEST(WildcardMatch, FindsAPartAtEveryPlaceOfALongSubject) {
    for (std::size_t length = 2; length <= 70; ++length) {
        for (std::size_t place = 0; place + 2 <= length; ++place) {
            std::string subject(length, '-');
            subject.replace(place, 2, "Ab");
            SCOPED_TRACE(testing::Message() << "subject \"" << subject << '"');
            const bool atEnd = place + 2 == length;
            EXPECT_EQ(run(Brumlik_Wildcard_CaseInsensitive, "*aB*", subject), 1);
            EXPECT_EQ(run(Brumlik_Wildcard_CaseInsensitive, "*#B-*", subject), atEnd ? 0 : 1);
            EXPECT_EQ(run(Brumlik_Wildcard_CaseInsensitive, "*aB", subject), atEnd ? 1 : 0);
            EXPECT_EQ(run(Brumlik_Wildcard_CaseInsensitive, "*a*-", subject), atEnd ? 0 : 1);
            EXPECT_EQ(run(Brumlik_Wildcard_CaseSensitive, "*aB*", subject), 0);
            EXPECT_EQ(run(Brumlik_Wildcard_CaseSensitive, "*A#*", subject), 1);
            EXPECT_EQ(run(Brumlik_Wildcard_CaseSensitive, "*b*", subject), 1);
            EXPECT_EQ(run(WildcardMatch_Iterative_Zarv, "&Ab&", subject), 1);
            EXPECT_EQ(run(IterativeWildcards, "*Ab*", subject), 1);
        }
    }
}

// ---- Agreement with a recursive reference ----------------------------------------------------

struct Dialect {
    const char* name;
    Matcher match;
    char anyRun;
    char anyOne;
    bool foldCase;
};

char asciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Whether pattern[i..] covers subject[j..], each pair worked out once (memo: -1 unknown, 0, 1),
// so that long subjects with several stars stay cheap.
class Reference {
public:
    Reference(const Dialect& d, std::string_view pattern, std::string_view subject)
        : d_(d), pattern_(pattern), subject_(subject), memo_((pattern.size() + 1) * (subject.size() + 1), -1) {}

    bool matches() { return covers(0, 0); }

private:
    bool covers(std::size_t i, std::size_t j) {
        std::int8_t& known = memo_[i * (subject_.size() + 1) + j];
        if (known < 0) known = work(i, j) ? 1 : 0;
        return known == 1;
    }

    bool work(std::size_t i, std::size_t j) {
        if (i == pattern_.size()) return j == subject_.size();
        const char p = pattern_[i];
        if (p == d_.anyRun) return covers(i + 1, j) || (j < subject_.size() && covers(i, j + 1));
        if (j == subject_.size()) return false;
        const char s = subject_[j];
        const bool agree = p == d_.anyOne || (d_.foldCase ? asciiUpper(p) == asciiUpper(s) : p == s);
        return agree && covers(i + 1, j + 1);
    }

    const Dialect& d_;
    std::string_view pattern_;
    std::string_view subject_;
    std::vector<std::int8_t> memo_;
};

// Letters of both cases, both sets of wildcard characters, a blank and two bytes beyond ASCII
// that differ by the case bit.
constexpr std::string_view kAlphabet = "aAbB*#&+ \xe1\xc1";

class RandomTexts {
public:
    explicit RandomTexts(const Dialect& d) : dialect_(d) {}

    char anyCharacter() { return kAlphabet[pick(kAlphabet.size())]; }

    std::string pattern() {
        std::string text(pick(9), ' ');
        for (char& c : text) {
            const std::size_t roll = pick(10);
            c = roll < 2 ? dialect_.anyRun : roll < 3 ? dialect_.anyOne : anyCharacter();
        }
        return text;
    }

    // Half of the subjects are written from the pattern, so that many of them match; then one
    // character may be replaced, dropped or added. One in four stars or random subjects is long,
    // for the matchers' block search.
    std::string subjectFor(const std::string& pattern) {
        std::string text;
        if (pick(2) == 0) {
            text.resize(pick(4) == 0 ? pick(70) : pick(13));
            for (char& c : text) c = anyCharacter();
            return text;
        }
        for (const char c : pattern) {
            if (c == dialect_.anyRun) {
                for (std::size_t n = pick(4) == 0 ? pick(40) : pick(4); n > 0; --n) text += anyCharacter();
            } else if (c == dialect_.anyOne) {
                text += anyCharacter();
            } else {
                const bool letter = asciiUpper(c) >= 'A' && asciiUpper(c) <= 'Z';
                text += (dialect_.foldCase && letter && pick(2) == 0) ? static_cast<char>(c ^ 0x20) : c;
            }
        }
        const std::size_t at = pick(text.size() + 1);
        switch (pick(6)) {
            case 0: if (at < text.size()) text[at] = anyCharacter(); break;
            case 1: if (at < text.size()) text.erase(at, 1); break;
            case 2: text.insert(at, 1, anyCharacter()); break;
            default: break;
        }
        return text;
    }

private:
    std::size_t pick(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_); }

    const Dialect& dialect_;
    std::mt19937 random_{20240611};
};

TEST(WildcardMatch, AgreesWithARecursiveReferenceOnRandomTexts) {
    const Dialect dialects[] = {
        {"Brumlik_Wildcard_CaseInsensitive", Brumlik_Wildcard_CaseInsensitive, '*', '#', true},
        {"Brumlik_Wildcard_CaseSensitive", Brumlik_Wildcard_CaseSensitive, '*', '#', false},
        {"IterativeWildcards", IterativeWildcards, '*', '#', false},
        {"WildcardMatch_Iterative_Zarv", WildcardMatch_Iterative_Zarv, '&', '+', false},
    };
    constexpr int kTrials = 100000;
    for (const Dialect& d : dialects) {
        SCOPED_TRACE(d.name);
        RandomTexts texts(d);
        int matches = 0, failures = 0;
        for (int trial = 0; trial < kTrials && failures < 10; ++trial) {
            const std::string pattern = texts.pattern();
            const std::string subject = texts.subjectFor(pattern);
            const std::int32_t expected = Reference(d, pattern, subject).matches() ? 1 : 0;
            matches += expected;
            const std::int32_t got = run(d.match, pattern, subject);
            if (got != expected) {
                ++failures;
                ADD_FAILURE() << "pattern \"" << pattern << "\", subject \"" << subject << "\": " << got;
            }
        }
        // Both outcomes must be well represented for the comparison to mean something.
        EXPECT_GT(matches, kTrials / 10);
        EXPECT_LT(matches, kTrials * 9 / 10);
    }
}

}  // namespace
}  // namespace tl
