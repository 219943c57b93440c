// The process through the platform seam: its executable's folder, its working folder (also one
// removed under it) and standard output.
#include "platform/system.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/resource.h>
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
#include "tests/support/folder_chain.h"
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

// The reason a folder is not entered: Missing where no folder can be, whether nothing or a file
// is there, a name is longer than a name may be, a loop of links or a file stands on the way;
// Denied for a folder whose search permission is taken away; OutOfHandles for a path longer than
// the system looks up at once while every descriptor is in use.
TEST_F(WorkingFolder, TellsWhyAFolderIsNotEntered) {
    TempFolder folder;
    struct Case {
        std::string path;
        os::OpenFailure reason;
        bool withoutHandles = false;
    };
    std::vector<Case> cases = {{folder / "missing", os::OpenFailure::Missing},
                               {folder.file("file.txt", "f"), os::OpenFailure::Missing}};
#ifndef _WIN32
    const std::string deepest = testing_support::folderChain(folder.folder("deep"), 24, 200);
    folder.link("loop1", folder / "loop2");
    folder.link("loop2", folder / "loop1");
    cases.push_back({folder / std::string(256, 'n'), os::OpenFailure::Missing});
    cases.push_back({folder / "loop1", os::OpenFailure::Missing});
    cases.push_back({folder / "file.txt/sub", os::OpenFailure::Missing});
    cases.push_back({deepest + "/" + std::string(256, 'n'), os::OpenFailure::Missing});
    cases.push_back({deepest, os::OpenFailure::OutOfHandles, true});
    const std::string locked = folder.folder("locked");
    ASSERT_EQ(chmod(locked.c_str(), 0600), 0);
    cases.push_back({locked, os::OpenFailure::Denied});
    const testing_support::WithoutFileOverride asAnyUser;
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.substr(folder.path().size()));
        os::OpenFailure reason = os::OpenFailure::NoMemory;
#ifndef _WIN32
        // With the limit at the lowest free descriptor, none can be opened.
        rlimit saved{};
        ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
        if (c.withoutHandles) {
            const int lowestFree = open("/dev/null", O_RDONLY | O_CLOEXEC);
            ASSERT_GE(lowestFree, 0);
            close(lowestFree);
            rlimit limit = saved;
            limit.rlim_cur = static_cast<rlim_t>(lowestFree);
            ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
        }
        const bool changed = os::changeWorkingFolder(c.path.c_str(), reason);
        setrlimit(RLIMIT_NOFILE, &saved);
        EXPECT_FALSE(changed);
#else
        EXPECT_FALSE(os::changeWorkingFolder(c.path.c_str(), reason));
#endif
        EXPECT_EQ(reason, c.reason);
        EXPECT_EQ(std::filesystem::current_path(), previous);
    }
#ifndef _WIN32
    testing_support::removeTree(folder / "deep");
#endif
}

// A working folder removed under the process cannot be had, but it is still named. Windows lets
// it go as well: the program keeps it as a path, not open.
TEST_F(WorkingFolder, ARemovedOneIsNamedAndNeverAnotherFolder) {
    TempFolder folder;
    const std::string gone = std::filesystem::canonical(folder.folder("gone")).string();
    ASSERT_TRUE(os::changeWorkingFolder(gone.c_str()));
    std::filesystem::remove(gone);
    std::string path = "something else";
    EXPECT_FALSE(os::workingFolder(path));
    EXPECT_EQ(path, gone);
}

// From outer/inner, removed with outer or alone: "." and ".." lead on, to the folder that they
// name, which tells whether it is still there; a name below it is missing and changes nothing.
TEST_F(WorkingFolder, DotsLeadOnFromARemovedOne) {
    struct Case {
        const char* removed;  // below the temporary folder
        const char* path;     // the change asked for
        bool changes;
        const char* reached;  // the working folder then, below the temporary folder
        bool there;           // whether it is still there
    };
    const Case cases[] = {
        {"outer/inner", ".", true, "outer/inner", false},
        {"outer/inner", "..", true, "outer", true},
        {"outer", "..", true, "outer", false},
        {"outer", "../..", true, "", true},
        {"outer/inner", "child", false, "outer/inner", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " in a removed " + c.removed);
        TempFolder folder;
        folder.folder("outer/inner/child");
        const std::string base = std::filesystem::canonical(folder.path()).string();
        ASSERT_TRUE(os::changeWorkingFolder((base + "/outer/inner").c_str()));
        std::filesystem::remove_all(folder / c.removed);
        os::OpenFailure reason = os::OpenFailure::NoMemory;
        EXPECT_EQ(os::changeWorkingFolder(c.path, reason), c.changes);
        if (!c.changes) {
            EXPECT_EQ(reason, os::OpenFailure::Missing);
        }
        std::string path;
        EXPECT_EQ(os::workingFolder(path), c.there);
        const std::string reached = *c.reached == '\0' ? base : base + "/" + c.reached;
        EXPECT_EQ(std::filesystem::path(path), std::filesystem::path(reached).lexically_normal());
        testing_support::enterFolder(previous);
    }
}

// Owners, modes and the pipe below are POSIX systems' own.
#ifndef _WIN32

// Whether the working folder was removed: not for one that is there, even where its path is
// longer than the system gives back or leads through a folder that may be passed but not read;
// only for one removed while it was the working one.
TEST_F(WorkingFolder, IsRemovedOnlyWhenItIsGone) {
    TempFolder folder;
    const std::string passable = folder.folder("passable");
    const std::string deepest = testing_support::folderChain(passable, 24, 200);
    ASSERT_EQ(chown(passable.c_str(), 65534, 65534), 0);
    ASSERT_EQ(chmod(passable.c_str(), 0711), 0);
    const std::string gone = folder.folder("gone");
    struct Case {
        std::string path;
        bool removeIt;
        bool removed;
    };
    const Case cases[] = {{folder.path(), false, false}, {deepest, false, false}, {gone, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.substr(folder.path().size()));
        {
            const testing_support::WithoutFileOverride asAnyUser;
            ASSERT_TRUE(os::changeWorkingFolder(c.path.c_str()));
        }
        if (c.removeIt) std::filesystem::remove(c.path);
        const testing_support::WithoutFileOverride asAnyUser;
        EXPECT_EQ(os::workingFolderRemoved(), c.removed);
    }
    testing_support::enterFolder(previous);
    testing_support::removeTree(passable);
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
