// EXEFOLDER and the resource folder on module paths as Windows hands them over: whole, cut to the
// buffer, or not at all.
#include "platform/exe_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// The path the fake reader hands over and how; what it was given.
std::string modulePath;
bool withTerminatingZero = true;  // Windows since Vista cuts a long path to size - 1 characters and a zero
std::uint32_t askedSize = 0;
bool bufferArrivedBlank = false;

// GetModuleFileNameA as it treats a path that fits and one that does not.
std::uint32_t fakeModuleFileName(char* buffer, std::uint32_t size) {
    askedSize = size;
    bufferArrivedBlank = std::all_of(buffer, buffer + size, [](char c) { return c == ' '; });
    if (modulePath.size() < size) {
        std::memcpy(buffer, modulePath.c_str(), modulePath.size() + 1);
        return static_cast<std::uint32_t>(modulePath.size());
    }
    const std::size_t kept = withTerminatingZero ? size - 1 : size;
    std::memcpy(buffer, modulePath.data(), kept);
    if (withTerminatingZero) buffer[kept] = '\0';
    return size;
}

std::uint32_t failingModuleFileName(char*, std::uint32_t) { return 0; }

std::string exeFolderOf(const std::string& path, bool zero = true) {
    modulePath = path;
    withTerminatingZero = zero;
    return tl::EXEFOLDER(fakeModuleFileName);
}

TEST(ExeFolder, IsThePathUpToItsLastBackslash) {
    EXPECT_EQ(exeFolderOf("C:\\Tools\\prog.exe"), "C:\\Tools\\");
    EXPECT_EQ(askedSize, 256u);
    EXPECT_TRUE(bufferArrivedBlank);
    EXPECT_EQ(exeFolderOf("C:\\prog.exe"), "C:\\");
    EXPECT_EQ(exeFolderOf("\\\\server\\share\\bin\\prog.exe"), "\\\\server\\share\\bin\\");
    EXPECT_EQ(exeFolderOf("C:/Tools/prog.exe"), "");
    EXPECT_EQ(exeFolderOf("prog.exe"), "");
}

TEST(ExeFolder, IsEmptyWhenThePathCannotBeHad) {
    EXPECT_EQ(tl::EXEFOLDER(failingModuleFileName), "");
}

// The resource folder is the executable's; without one it is "\", the current drive's root.
TEST(ResourceFolder, IsTheExecutablesFolderElseTheRootOfTheCurrentDrive) {
    modulePath = "C:\\Tools\\prog.exe";
    withTerminatingZero = true;
    EXPECT_EQ(tl::resourceFolder(fakeModuleFileName), "C:\\Tools\\");
    modulePath = "prog.exe";
    EXPECT_EQ(tl::resourceFolder(fakeModuleFileName), "\\");
    EXPECT_EQ(tl::resourceFolder(failingModuleFileName), "\\");
}

// A path that fits the buffer with its zero is whole; a longer one arrives cut, and its folder
// is that of the last backslash among the characters that arrived, whichever way it was cut.
TEST(ExeFolder, AModulePathTooLongForTheBufferGivesTheFolderOfTheLastBackslashThatArrived) {
    const std::string fits = "C:\\" + std::string(237, 'a') + "\\" + std::string(10, 'b') + ".exe";
    ASSERT_EQ(fits.size(), 255u);
    EXPECT_EQ(exeFolderOf(fits), fits.substr(0, 241));

    const std::string outer = "C:\\" + std::string(200, 'a') + "\\";
    const std::string tooLong = outer + std::string(51, 'b') + "\\" + std::string(40, 'c') + ".exe";
    ASSERT_EQ(tooLong.find('\\', outer.size()), 255u);
    EXPECT_EQ(exeFolderOf(tooLong, true), outer);
    EXPECT_EQ(exeFolderOf(tooLong, false), tooLong.substr(0, 256));
}

// The Windows build counts the module path in wide characters: a folder of names that take
// three bytes a character in UTF-8 fits whole while its characters fit, and is cut like any other
// path once they do not.
std::wstring wideModulePath;

std::uint32_t fakeWideModuleFileName(wchar_t* buffer, std::uint32_t size) {
    const std::size_t kept = std::min<std::size_t>(wideModulePath.size(), size - 1);
    std::copy_n(wideModulePath.begin(), kept, buffer);
    buffer[kept] = L'\0';
    return wideModulePath.size() < size ? static_cast<std::uint32_t>(kept) : size;
}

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
        wideModulePath = c.path;
        EXPECT_EQ(tl::EXEFOLDER(fakeWideModuleFileName), c.folder);
        EXPECT_EQ(tl::resourceFolder(fakeWideModuleFileName), c.folder);
    }
}

}  // namespace
