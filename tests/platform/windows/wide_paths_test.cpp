// The Windows build's names between UTF-16 and the seam's bytes: UTF-8 for every valid name,
// WTF-8 for a lone surrogate, each back to the same units; full paths made name by name, and
// handed over in their long form.
#include "platform/windows/wide_paths.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using os::windows::fullPath;
using os::windows::isNameWindowsTakes;
using os::windows::joined;
using os::windows::narrow;
using os::windows::systemPath;
using os::windows::widen;
using os::windows::withoutLongForm;
using os::windows::workingFolder;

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

// The long form hands Windows each name as it is, at any length; a path that Windows gives in that
// form comes back as the full path it stands for.
TEST(WidePaths, EveryFullPathTakesTheLongFormAndComesBackFromIt) {
    const std::wstring longName(300, L'x');
    struct Case {
        std::wstring full;
        std::wstring handed;
    };
    for (const Case& c : {Case{L"C:\\Data\\a.txt", L"\\\\?\\C:\\Data\\a.txt"},
                          Case{L"C:\\", L"\\\\?\\C:\\"},
                          Case{L"C:\\Data\\a.", L"\\\\?\\C:\\Data\\a."},
                          Case{L"C:\\Data\\CON", L"\\\\?\\C:\\Data\\CON"},
                          Case{L"C:\\" + longName, L"\\\\?\\C:\\" + longName},
                          Case{L"\\\\server\\share\\" + longName, L"\\\\?\\UNC\\server\\share\\" + longName}}) {
        EXPECT_EQ(systemPath(c.full), c.handed) << c.full.size();
        EXPECT_EQ(withoutLongForm(c.handed), c.full) << c.full.size();
    }
    for (const std::wstring& given : {L"\\\\?\\C:\\" + longName, std::wstring(L"\\\\.\\NUL")}) {
        EXPECT_EQ(systemPath(given), given);
    }
}

// Paths are made full here from the working folder, name by name: "." and ".." resolved, every
// other name kept, a trailing dot or blank and a device's name too, which Windows' own rules would
// drop or turn into the device.
TEST(WidePaths, FullPathsKeepEveryNameAndResolveDotsFromTheWorkingFolder) {
    const std::wstring previous = workingFolder();
    workingFolder() = L"C:\\Data\\Sub";
    struct Case {
        std::string path;
        std::wstring full;
    };
    for (const Case& c : {Case{"a.", L"C:\\Data\\Sub\\a."},
                          Case{"b ", L"C:\\Data\\Sub\\b "},
                          Case{"CON", L"C:\\Data\\Sub\\CON"},
                          Case{"nul.txt", L"C:\\Data\\Sub\\nul.txt"},
                          Case{"d.\\", L"C:\\Data\\Sub\\d."},
                          Case{"d./inner.txt", L"C:\\Data\\Sub\\d.\\inner.txt"},
                          Case{".", L"C:\\Data\\Sub"},
                          Case{"..\\x/./y\\\\z", L"C:\\Data\\x\\y\\z"},
                          Case{"..\\..\\..\\..", L"C:\\"},
                          Case{"\\Windows", L"C:\\Windows"},
                          Case{"C:", L"C:\\Data\\Sub"},
                          Case{"c:name", L"C:\\Data\\Sub\\name"},
                          Case{"D:\\Other\\.\\..\\e.", L"D:\\e."},
                          Case{"\\\\server\\share\\a\\..\\b", L"\\\\server\\share\\b"},
                          Case{"\\\\server\\share\\..\\..", L"\\\\server\\share"},
                          Case{"\\\\?\\C:\\kept\\..", L"\\\\?\\C:\\kept\\.."},
                          Case{"\\\\server", L""},
                          Case{"", L""}}) {
        EXPECT_EQ(fullPath(c.path), c.full) << c.path;
    }
    workingFolder() = previous;
}

TEST(WidePaths, AJoinedNameIsKeptAndDotsGiveTheFolderOrItsParent) {
    struct Case {
        std::wstring folder;
        std::string name;
        std::wstring full;
    };
    for (const Case& c : {Case{L"C:\\Data", "a.", L"C:\\Data\\a."},
                          Case{L"C:\\", "nul.txt", L"C:\\nul.txt"},
                          Case{L"C:\\Data", ".", L"C:\\Data"},
                          Case{L"C:\\Data\\Sub", "..", L"C:\\Data"},
                          Case{L"C:\\Data", "..", L"C:\\"},
                          Case{L"C:\\", "..", L"C:\\"},
                          Case{L"\\\\server\\share\\a", "..", L"\\\\server\\share"}}) {
        EXPECT_EQ(joined(c.folder, c.name), c.full) << c.name;
    }
}

// Wine lists Unix names that hold characters Windows refuses in a name; nothing could open them.
TEST(WidePaths, ANameWithACharacterThatWindowsRefusesIsNotTaken) {
    for (const wchar_t* taken : {L"plain.txt", L"a.", L"b ", L"CON", L"caf\u00E9", L"\uFFFD\uFFFD", L"[x]{y}#%&'+,;=@^`~"}) {
        EXPECT_TRUE(isNameWindowsTakes(taken)) << narrow(taken);
    }
    for (const wchar_t* refused : {L"a*b", L"q?x", L"pi|pe", L"f*", L"x:y", L"\"quoted\"", L"a<b", L"a>b", L"a\\b", L"a/b",
                                   L"tab\there", L"\x1F"}) {
        EXPECT_FALSE(isNameWindowsTakes(refused)) << narrow(refused);
    }
}

}  // namespace
