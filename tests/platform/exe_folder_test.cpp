// EXEFOLDER on module paths as Windows hands them over: whole, cut to the buffer, or not at all.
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

}  // namespace
