// The Windows build's names between UTF-16 and the seam's bytes: UTF-8 for every valid name,
// WTF-8 for a lone surrogate, each back to the same units; and full paths in their long form
// only near and past the old limit.
#include "platform/windows/wide_paths.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using os::windows::narrow;
using os::windows::systemPath;
using os::windows::widen;

TEST(WidePaths, EveryNameHasABytesFormThatGivesItBack) {
    struct Case {
        std::wstring wide;
        std::string bytes;
    };
    for (const Case& c : {Case{L"plain.txt", "plain.txt"},
                          Case{L"caf\u00E9.txt", "caf\xC3\xA9.txt"},
                          Case{L"\u65E5\u672C.txt", "\xE6\x97\xA5\xE6\x9C\xAC.txt"},
                          Case{L"\u03A9mega_\u0416.txt", "\xCE\xA9mega_\xD0\x96.txt"},
                          Case{L"\xD83D\xDE00.txt", "\xF0\x9F\x98\x80.txt"},
                          Case{L"\uFFFD", "\xEF\xBF\xBD"},
                          // Lone surrogates, which no UTF-8 holds: each as its own code point.
                          Case{L"lone\xD800.txt", "lone\xED\xA0\x80.txt"},
                          Case{L"\xDC00low", "\xED\xB0\x80low"},
                          Case{L"swapped\xDE00\xD83D", "swapped\xED\xB8\x80\xED\xA0\xBD"},
                          Case{L"high at the end\xDBFF", "high at the end\xED\xAF\xBF"}}) {
        EXPECT_EQ(narrow(c.wide), c.bytes);
        EXPECT_EQ(widen(c.bytes), c.wide) << c.bytes;
    }
}

// Bytes that Windows never gave (a path typed or read from a file) still open what they can: each
// byte that starts no sequence stands for one U+FFFD, as wine shows a Unix name of such bytes.
TEST(WidePaths, BytesOfNoSequenceBecomeReplacementCharacters) {
    struct Case {
        std::string bytes;
        std::wstring wide;
    };
    for (const Case& c : {Case{"bad\xFF\xFE.txt", L"bad\uFFFD\uFFFD.txt"}, Case{"cut\xE6\x97", L"cut\uFFFD\uFFFD"},
                          Case{"long form \xC0\xAF", L"long form \uFFFD\uFFFD"},
                          Case{"beyond \xF4\x90\x80\x80", L"beyond \uFFFD\uFFFD\uFFFD\uFFFD"}}) {
        EXPECT_EQ(widen(c.bytes), c.wide) << c.bytes;
    }
}

TEST(WidePaths, OnlyPathsNearOrPastTheOldLimitTakeTheLongForm) {
    const std::wstring longName(300, L'x');
    struct Case {
        std::wstring full;
        std::wstring handed;
    };
    for (const Case& c : {Case{L"C:\\Data\\a.txt", L"C:\\Data\\a.txt"},
                          Case{L"C:\\" + std::wstring(244, L'a'), L"C:\\" + std::wstring(244, L'a')},
                          Case{L"C:\\" + std::wstring(245, L'a'), L"\\\\?\\C:\\" + std::wstring(245, L'a')},
                          Case{L"C:\\" + longName, L"\\\\?\\C:\\" + longName},
                          Case{L"\\\\server\\share\\" + longName, L"\\\\?\\UNC\\server\\share\\" + longName},
                          Case{L"\\\\?\\C:\\" + longName, L"\\\\?\\C:\\" + longName},
                          Case{L"\\\\.\\NUL", L"\\\\.\\NUL"}}) {
        EXPECT_EQ(systemPath(c.full), c.handed) << c.full.size();
    }
}

}  // namespace
