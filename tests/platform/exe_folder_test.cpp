// EXEFOLDER and the resource folder on module paths as GetModuleFileNameW hands them over: whole,
// cut to the buffer, or not at all.
#include "platform/exe_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// The path the fake reader hands over and how; what it was given.
std::wstring modulePath;
bool withTerminatingZero = true;  // Windows since Vista cuts a long path to size - 1 characters and a zero
std::uint32_t askedSize = 0;
bool bufferArrivedBlank = false;

// GetModuleFileNameW as it treats a path that fits and one that does not.
std::uint32_t fakeModuleFileName(wchar_t* buffer, std::uint32_t size) {
    askedSize = size;
    bufferArrivedBlank = std::all_of(buffer, buffer + size, [](wchar_t c) { return c == L' '; });
    if (modulePath.size() < size) {
        std::copy_n(modulePath.c_str(), modulePath.size() + 1, buffer);
        return static_cast<std::uint32_t>(modulePath.size());
    }
    const std::size_t kept = withTerminatingZero ? size - 1 : size;
    std::copy_n(modulePath.data(), kept, buffer);
    if (withTerminatingZero) buffer[kept] = L'\0';
    return size;
}

std::uint32_t failingModuleFileName(wchar_t*, std::uint32_t) { return 0; }

std::wstring exeFolderOf(const std::wstring& path, bool zero = true) {
    modulePath = path;
    withTerminatingZero = zero;
    return os::EXEFOLDER(fakeModuleFileName);
}

TEST(ExeFolder, IsThePathUpToItsLastBackslash) {
    EXPECT_EQ(exeFolderOf(L"C:\\Tools\\prog.exe"), L"C:\\Tools\\");
    EXPECT_EQ(askedSize, 256u);
    EXPECT_TRUE(bufferArrivedBlank);
    EXPECT_EQ(exeFolderOf(L"C:\\prog.exe"), L"C:\\");
    EXPECT_EQ(exeFolderOf(L"\\\\server\\share\\bin\\prog.exe"), L"\\\\server\\share\\bin\\");
    EXPECT_EQ(exeFolderOf(L"C:/Tools/prog.exe"), L"");
    EXPECT_EQ(exeFolderOf(L"prog.exe"), L"");
}

TEST(ExeFolder, IsEmptyWhenThePathCannotBeHad) {
    EXPECT_EQ(os::EXEFOLDER(failingModuleFileName), L"");
}

// The resource folder is the executable's; without one it is "\", the current drive's root.
TEST(ResourceFolder, IsTheExecutablesFolderElseTheRootOfTheCurrentDrive) {
    modulePath = L"C:\\Tools\\prog.exe";
    withTerminatingZero = true;
    EXPECT_EQ(os::resourceFolder(fakeModuleFileName), L"C:\\Tools\\");
    modulePath = L"prog.exe";
    EXPECT_EQ(os::resourceFolder(fakeModuleFileName), L"\\");
    EXPECT_EQ(os::resourceFolder(failingModuleFileName), L"\\");
}

// A path that fits the buffer with its zero is whole; a longer one arrives cut, and its folder
// is that of the last backslash among the characters that arrived, whichever way it was cut.
TEST(ExeFolder, AModulePathTooLongForTheBufferGivesTheFolderOfTheLastBackslashThatArrived) {
    const std::wstring fits = L"C:\\" + std::wstring(237, L'a') + L"\\" + std::wstring(10, L'b') + L".exe";
    ASSERT_EQ(fits.size(), 255u);
    EXPECT_EQ(exeFolderOf(fits), fits.substr(0, 241));

    const std::wstring outer = L"C:\\" + std::wstring(200, L'a') + L"\\";
    const std::wstring tooLong = outer + std::wstring(51, L'b') + L"\\" + std::wstring(40, L'c') + L".exe";
    ASSERT_EQ(tooLong.find(L'\\', outer.size()), 255u);
    EXPECT_EQ(exeFolderOf(tooLong, true), outer);
    EXPECT_EQ(exeFolderOf(tooLong, false), tooLong.substr(0, 256));
}

// The module path counts wide characters: a folder of names that take three bytes a character
// in UTF-8 fits whole while its characters fit, and is cut like any other path once they do not.
TEST(ExeFolder, CountsWideCharactersOfTheModulePath) {
    struct Case {
        std::wstring path;
        std::wstring folder;
    };
    const std::wstring japanese = L"C:\\" + std::wstring(200, L'\u65E5') + L"\\";
    const std::wstring cut = L"C:\\" + std::wstring(100, L'\u0416') + L"\\";
    for (const Case& c : {Case{L"C:\\\u03A9mega\\prog.exe", L"C:\\\u03A9mega\\"},
                          Case{japanese + L"prog.exe", japanese},
                          Case{cut + std::wstring(200, L'\u0416') + L"\\prog.exe", cut}}) {
        EXPECT_EQ(exeFolderOf(c.path), c.folder);
        EXPECT_EQ(os::resourceFolder(fakeModuleFileName), c.folder);
    }
}

}  // namespace
