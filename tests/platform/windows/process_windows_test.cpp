// The process through the platform seam on Windows: the executable's folder from its module
// path, the working folder at a drive's root, and standard output past the C runtime's text mode.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <io.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/system.h"
#include "tests/support/temp_folder.h"
#include "tests/support/working_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(ExecutableFolderOnWindows, IsTheDrivePathOfTheFolderHoldingTheRunningProgram) {
    const std::string folder = os::executableFolder();
    ASSERT_GE(folder.size(), 3u) << folder;
    EXPECT_EQ(folder.substr(1, 2), ":\\") << folder;
    EXPECT_NE(folder.back(), '\\') << folder;
    EXPECT_TRUE(fs::exists(folder + "\\treloom_tests_platform.exe")) << folder;
}

class DriveWorkingFolder : public ::testing::Test {
protected:
    void TearDown() override { testing_support::enterFolder(previous); }
    const std::string previous = testing_support::workingFolder();
};

TEST_F(DriveWorkingFolder, KeepsItsBackslashOnlyAtADrivesRoot) {
    const char* drive = std::getenv("TRELOOM_TEST_DRIVE");
    ASSERT_NE(drive, nullptr) << "TRELOOM_TEST_DRIVE names no drive of the tests' own";
    const std::string root = std::string(drive) + "\\";
    ASSERT_TRUE(os::changeWorkingFolder(root.c_str()));
    std::string path;
    ASSERT_TRUE(os::workingFolder(path));
    EXPECT_EQ(path, root);

    testing_support::TempFolder folder;
    const std::string sub = folder.folder("sub");
    ASSERT_TRUE(os::changeWorkingFolder(sub.c_str()));
    ASSERT_TRUE(os::workingFolder(path));
    EXPECT_EQ(path, fs::canonical(sub).string());
    EXPECT_FALSE(os::changeWorkingFolder((folder / "missing").c_str()));
}

// The resource folder that a module path which cannot be had leaves, "\", is the root of the
// drive of the folder the program was started in.
TEST_F(DriveWorkingFolder, ABackslashAloneIsTheRootOfTheCurrentDrive) {
    testing_support::TempFolder folder;
    const std::string started = folder.folder("started/here");
    ASSERT_TRUE(os::changeWorkingFolder(started.c_str()));
    ASSERT_TRUE(os::changeWorkingFolder("\\"));
    std::string path;
    ASSERT_TRUE(os::workingFolder(path));
    EXPECT_EQ(path, fs::path(started).root_path().string());
}

// Standard output redirected to a file that the C runtime keeps in text mode still receives
// bare line feeds.
TEST(StandardOutputOnWindows, CarriesLineFeedsUntranslated) {
    testing_support::TempFolder folder;
    const std::string file = folder / "out";
    std::fflush(stdout);
    const int saved = _dup(1);
    const int target = _open(file.c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_TEXT, _S_IREAD | _S_IWRITE);
    ASSERT_GE(target, 0);
    _dup2(target, 1);
    _close(target);
    const bool written = os::writeStandardOutput("FLDR:C:\\\nFILE:C:\\a\n", 19);
    _dup2(saved, 1);
    _close(saved);
    EXPECT_TRUE(written);
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    EXPECT_EQ(bytes.str(), "FLDR:C:\\\nFILE:C:\\a\n");
}

}  // namespace
