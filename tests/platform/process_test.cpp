// The process through the platform seam: its executable's folder, its working folder (also one
// removed under it) and standard output.
#include "platform/system.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/file_override.h"
#include "tests/support/temp_folder.h"
#include "tests/support/working_folder.h"

namespace {

using testing_support::TempFolder;

// The build's path as POSIX names it; the Windows build's own case is in windows/.
#ifndef _WIN32

TEST(ExecutableFolder, IsTheFolderOfTheRunningTestProgram) {
    const char* build = std::getenv("TRELOOM_BUILD_DIR");
    if (build == nullptr) GTEST_SKIP() << "TRELOOM_BUILD_DIR is not set";
    EXPECT_EQ(os::executableFolder(), (std::filesystem::canonical(build) / "tests").string());
}

#endif

class WorkingFolder : public ::testing::Test {
protected:
    void TearDown() override { testing_support::enterFolder(previous); }
    const std::string previous = testing_support::workingFolder();
};

TEST_F(WorkingFolder, FollowsEachChangeAndRefusesAMissingFolder) {
    TempFolder folder;
    const std::string sub = folder.folder("sub");
    const std::string real = std::filesystem::canonical(sub).string();
    ASSERT_TRUE(os::changeWorkingFolder(sub.c_str()));
    std::string path;
    ASSERT_TRUE(os::workingFolder(path));
    EXPECT_EQ(path, real);
    EXPECT_FALSE(os::changeWorkingFolder((folder / "missing").c_str()));
    ASSERT_TRUE(os::workingFolder(path));
    EXPECT_EQ(path, real);
}

// The reason a folder is not entered: Missing where no folder is, whether nothing or a file is
// there; Denied for a folder whose search permission is taken away.
TEST_F(WorkingFolder, TellsWhyAFolderIsNotEntered) {
    TempFolder folder;
    struct Case {
        std::string path;
        os::OpenFailure reason;
    };
    std::vector<Case> cases = {{folder / "missing", os::OpenFailure::Missing},
                               {folder.file("file.txt", "f"), os::OpenFailure::Missing}};
#ifndef _WIN32
    const std::string locked = folder.folder("locked");
    ASSERT_EQ(chmod(locked.c_str(), 0600), 0);
    cases.push_back({locked, os::OpenFailure::Denied});
    const testing_support::WithoutFileOverride asAnyUser;
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        os::OpenFailure reason = os::OpenFailure::NoMemory;
        EXPECT_FALSE(os::changeWorkingFolder(c.path.c_str(), reason));
        EXPECT_EQ(reason, c.reason);
        EXPECT_EQ(std::filesystem::current_path(), previous);
    }
}

// POSIX systems alone let the working folder be removed, and the pipe below is theirs.
#ifndef _WIN32

// A working folder removed under the process cannot be had, but it is still named.
TEST_F(WorkingFolder, ARemovedOneIsNamedAndNeverAnotherFolder) {
    TempFolder folder;
    const std::string gone = std::filesystem::canonical(folder.folder("gone")).string();
    ASSERT_TRUE(os::changeWorkingFolder(gone.c_str()));
    std::filesystem::remove(gone);
    std::string path = "something else";
    EXPECT_FALSE(os::workingFolder(path));
    EXPECT_EQ(path, gone);
}

// A pipe whose ends stand above the standard descriptors, whichever of those the runner left closed.
void pipeAboveStandardDescriptors(int ends[2]) {
    ASSERT_EQ(pipe(ends), 0);
    for (int i = 0; i < 2; ++i) {
        const int moved = fcntl(ends[i], F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
        ASSERT_GE(moved, 0);
        close(ends[i]);
        ends[i] = moved;
    }
}

// A relative path is joined to the working folder with "." and ".." resolved by name; every other
// name stays as it is, on Windows too, where its usual rules would drop a trailing dot or blank or
// turn a device's name into the device.
TEST_F(WorkingFolder, AFullPathJoinsARelativePathToItByName) {
    TempFolder folder;
    const std::string base = std::filesystem::canonical(folder.path()).string();
    testing_support::enterFolder(base);
    const std::string separator = base.find('\\') != std::string::npos ? "\\" : "/";
    struct Case {
        const char* path;
        std::string full;
    };
    for (const Case& c : {Case{"d.", base + separator + "d."}, Case{"e ", base + separator + "e "},
                          Case{"CON", base + separator + "CON"}, Case{"nul.txt", base + separator + "nul.txt"},
                          Case{"sub/../d./", base + separator + "d."}, Case{"./x/.", base + separator + "x"},
                          Case{".", base}}) {
        EXPECT_EQ(os::fullPath(c.path), c.full) << c.path;
    }
}

TEST(StandardOutput, TakesABlockBiggerThanAPipeHoldsWhole) {
    int ends[2];
    pipeAboveStandardDescriptors(ends);
    if (HasFatalFailure()) return;
    std::string block(1 << 20, 'x');
    for (std::size_t i = 0; i < block.size(); i += 4096) block[i] = static_cast<char>('a' + i / 4096 % 26);
    std::string received;
    std::thread reader([&] {
        char buffer[4096];
        for (ssize_t got; (got = read(ends[0], buffer, sizeof buffer)) > 0;) received.append(buffer, static_cast<std::size_t>(got));
    });
    const int savedOutput = dup(STDOUT_FILENO);  // -1 when the runner closed standard output
    dup2(ends[1], STDOUT_FILENO);
    close(ends[1]);
    const bool written = os::writeStandardOutput(block.data(), block.size());
    if (savedOutput >= 0) {
        dup2(savedOutput, STDOUT_FILENO);
        close(savedOutput);
    } else {
        close(STDOUT_FILENO);
    }
    reader.join();
    close(ends[0]);
    EXPECT_TRUE(written);
    EXPECT_EQ(received, block);
}

#endif

}  // namespace
