// Files by number: text lines, bytes at an offset (zeros past the end), and failures that go
// to the error dialog.
#include <gtest/gtest.h>

#include <sys/stat.h>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "console/console.h"
#include "console/headless/headless.h"
#include "tests/support/file_override.h"
#include "tests/support/folder_chain.h"
#include "tests/support/temp_folder.h"
#include "tests/support/working_folder.h"

#ifndef _WIN32
#include "tests/support/descriptors_taken.h"
#endif

namespace {

using testing_support::TempFolder;

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override { con::headless::reset(); }
    TempFolder folder;
};

TEST_F(FilesTest, TextLinesLoseTheirLineEnds) {
    const std::string path = folder.file("lines.txt", "one\r\ntwo\n\nlast");
    const int number = con::freeFile();
    ASSERT_TRUE(con::openText(path, number));
    std::vector<std::string> lines;
    while (!con::endOfFile(number)) lines.push_back(con::readLine(number));
    con::closeFile(number);
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "", "last"}));
}

TEST_F(FilesTest, BytesPastTheEndReadAsZero) {
    const std::string path = folder.file("data.bin", "abcdef");
    const int number = con::freeFile();
    ASSERT_TRUE(con::openBinary(path, number));
    EXPECT_EQ(con::fileLength(number), 6);
    char buffer[8];
    std::memset(buffer, 'x', sizeof buffer);
    con::readAt(number, 4, buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer, sizeof buffer), std::string("ef\0\0\0\0\0\0", 8));
    con::readAt(number, 100, buffer, 2);
    EXPECT_EQ(std::string(buffer, 2), std::string("\0\0", 2));
    con::closeFile(number);
}

// /proc is Linux's.
#ifndef _WIN32

// The process's own memory reads as a regular file whose unmapped first page cannot be read:
// the failure reaches the dialog instead of passing for zero bytes of file.
TEST_F(FilesTest, AFailedReadRaisesTheDialog) {
    const int number = con::freeFile();
    ASSERT_TRUE(con::openBinary("/proc/self/mem", number));
    char buffer[4];
    std::memset(buffer, 'x', sizeof buffer);
    con::readAt(number, 0, buffer, sizeof buffer);
    ASSERT_EQ(con::headless::dialogs().size(), 1u);
    EXPECT_EQ(con::headless::dialogs()[0].message.rfind("Device I/O error: file number " + std::to_string(number), 0), 0u);
    EXPECT_EQ(std::string(buffer, sizeof buffer), std::string(4, '\0'));
    con::closeFile(number);
}

#endif

TEST_F(FilesTest, FreeFileNumbersSkipThoseInUse) {
    const std::string path = folder.file("f", "x");
    EXPECT_EQ(con::freeFile(), 1);
    ASSERT_TRUE(con::openBinary(path, 1));
    EXPECT_EQ(con::freeFile(), 2);
    con::closeFile(1);
    EXPECT_EQ(con::freeFile(), 1);
}

TEST_F(FilesTest, MissingFileRaisesTheDialogAndTheProgramGoesOn) {
    EXPECT_FALSE(con::openText(folder / "missing", 1));
    ASSERT_EQ(con::headless::dialogs().size(), 1u);
    EXPECT_EQ(con::headless::dialogs()[0].message, "File not found: " + (folder / "missing"));
    EXPECT_FALSE(con::fileExists(folder / "missing"));
    EXPECT_FALSE(con::fileExists(folder.path()));
}

// Named pipes, /dev/null and symbolic links are POSIX systems'; the Windows case is in windows/.
#ifndef _WIN32

// A named pipe would block the open until a writer came, and a device is no file to show: both,
// and a folder, are refused with the dialog, without waiting; a link to a regular file opens.
TEST_F(FilesTest, OnlyRegularFilesOpen) {
    const std::string pipe = folder / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::string refused[] = {pipe, folder.path(), "/dev/null"};
    for (const std::string& path : refused) {
        SCOPED_TRACE(path);
        for (bool binary : {true, false}) {
            const std::size_t before = con::headless::dialogs().size();
            EXPECT_FALSE(binary ? con::openBinary(path, 1) : con::openText(path, 1));
            ASSERT_EQ(con::headless::dialogs().size(), before + 1);
            EXPECT_EQ(con::headless::dialogs().back().message, "Path/File access error: " + path + " is not a regular file");
            EXPECT_EQ(con::freeFile(), 1);
        }
    }
    folder.file("target.txt", "abc");
    ASSERT_TRUE(con::openBinary(folder.link("link", "target.txt"), 1));
    EXPECT_EQ(con::fileLength(1), 3);
}

// A file that is there but finds every descriptor of the process taken is refused as "Too many
// files", naming it, whichever way it is opened; once a descriptor is free it opens.
TEST_F(FilesTest, AFileWithoutAFreeDescriptorIsTooManyFiles) {
    const std::string path = folder.file("text.txt", "abc");
    for (bool binary : {true, false}) {
        SCOPED_TRACE(binary ? "binary" : "text");
        const std::size_t before = con::headless::dialogs().size();
        {
            const testing_support::AllDescriptorsTaken taken;
            EXPECT_FALSE(binary ? con::openBinary(path, 1) : con::openText(path, 1));
        }
        ASSERT_EQ(con::headless::dialogs().size(), before + 1);
        EXPECT_EQ(con::headless::dialogs().back().message, "Too many files: " + path);
        EXPECT_EQ(con::freeFile(), 1);
        ASSERT_TRUE(binary ? con::openBinary(path, 1) : con::openText(path, 1));
        con::closeFile(1);
    }
}

#endif

TEST_F(FilesTest, AnsweringEndEndsTheProgram) {
    con::headless::answerNextDialog(con::headless::Answer::End);
    EXPECT_THROW(con::changeDirectory(folder / "missing"), con::headless::ProgramEnd);
}

TEST_F(FilesTest, ReservedMemoryIsUsableAndFreed) {
    con::MemoryBlock block = con::reserveMemory(std::int64_t{1} << 32);
    ASSERT_NE(block.data, nullptr);
    block.data[block.size - 1] = 7;
    EXPECT_EQ(block.data[block.size - 1], 7);
    con::freeMemory(block);
    EXPECT_EQ(block.data, nullptr);
}

// Permissions, links and descriptor limits as POSIX systems have them; and the removal of a
// folder in use, which Windows prevents.
#ifndef _WIN32

// While it lives, the limit of open descriptors stands at the lowest free one, so that none can be
// opened, whichever of the standard ones the runner left open.
class NoDescriptorLeft {
public:
    NoDescriptorLeft() {
        getrlimit(RLIMIT_NOFILE, &saved_);
        const int lowestFree = open("/dev/null", O_RDONLY | O_CLOEXEC);
        close(lowestFree);
        rlimit limit = saved_;
        limit.rlim_cur = static_cast<rlim_t>(lowestFree);
        EXPECT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
    }
    ~NoDescriptorLeft() { setrlimit(RLIMIT_NOFILE, &saved_); }
    NoDescriptorLeft(const NoDescriptorLeft&) = delete;
    NoDescriptorLeft& operator=(const NoDescriptorLeft&) = delete;

private:
    rlimit saved_{};
};

// A file that does not open says why: "File not found" for what cannot be a file to open (a name
// too long, a loop of links), "Path/File access error" for one that is there but refused, "Too
// many files" while every descriptor is in use. The file number stays free.
TEST_F(FilesTest, AFileNotOpenedSaysWhy) {
    folder.link("loop1", folder / "loop2");
    folder.link("loop2", folder / "loop1");
    const std::string plain = folder.file("plain.txt", "p");
    const std::string locked = folder.file("locked.txt", "l");
    ASSERT_EQ(chmod(locked.c_str(), 0), 0);
    struct Case {
        std::string path;
        const char* error;
        bool withoutHandles;
    };
    const Case cases[] = {
        {folder / std::string(256, 'n'), "File not found", false},
        {folder / "loop1", "File not found", false},
        {locked, "Path/File access error", false},
        {plain, "Too many files", true},
    };
    const testing_support::WithoutFileOverride asAnyUser;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.substr(folder.path().size(), 40));
        const std::size_t before = con::headless::dialogs().size();
        std::optional<NoDescriptorLeft> none;
        if (c.withoutHandles) none.emplace();
        const bool opened = con::openBinary(c.path, 1);
        none.reset();
        EXPECT_FALSE(opened);
        ASSERT_EQ(con::headless::dialogs().size(), before + 1);
        EXPECT_EQ(con::headless::dialogs().back().message, c.error + (": " + c.path));
        EXPECT_EQ(con::freeFile(), 1);
    }
}

// Each reason that a folder is not entered has its own dialog: "Path not found" for what cannot
// be a folder (a name too long, a loop of links, a file on the way), "Path/File access error"
// for a folder that is there but refused alone, "Too many files" for a path reached a name at a
// time while every descriptor is in use. The working folder stays.
TEST_F(FilesTest, AFolderNotEnteredSaysWhy) {
    const std::string deepest = testing_support::folderChain(folder.folder("deep"), 24, 200);
    folder.link("loop1", folder / "loop2");
    folder.link("loop2", folder / "loop1");
    folder.file("file.txt", "f");
    const std::string locked = folder.folder("locked");
    ASSERT_EQ(chmod(locked.c_str(), 0600), 0);
    struct Case {
        std::string path;
        const char* error;
        bool withoutHandles;
    };
    const Case cases[] = {
        {folder / std::string(256, 'n'), "Path not found", false},
        {folder / "loop1", "Path not found", false},
        {folder / "file.txt/sub", "Path not found", false},
        {locked, "Path/File access error", false},
        {deepest, "Too many files", true},
    };
    const std::string previous = testing_support::workingFolder();
    const testing_support::WithoutFileOverride asAnyUser;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.substr(folder.path().size(), 40));
        const std::size_t before = con::headless::dialogs().size();
        std::optional<NoDescriptorLeft> none;
        if (c.withoutHandles) none.emplace();
        const bool changed = con::changeDirectory(c.path);
        none.reset();
        EXPECT_FALSE(changed);
        ASSERT_EQ(con::headless::dialogs().size(), before + 1);
        EXPECT_EQ(con::headless::dialogs().back().message, c.error + (": " + c.path));
        EXPECT_EQ(testing_support::workingFolder(), previous);
    }
    testing_support::removeTree(folder / "deep");
}

// The start directory is the working folder at the start. One removed before the start keeps
// its name, so that it is reported as missing rather than taken for some other folder.
TEST_F(FilesTest, AStartFolderRemovedBeforeTheStartKeepsItsName) {
    const std::filesystem::path previous = std::filesystem::current_path();
    const std::string gone = std::filesystem::canonical(folder.folder("gone")).string();
    std::filesystem::current_path(gone);
    std::filesystem::remove(gone);
    con::headless::reset({.resourceDirectory = folder.path()});
    static std::string start;
    con::headless::runProgram([] {
        start = con::startDirectory();
        con::changeDirectory(start);
    });
    std::filesystem::current_path(previous);
    EXPECT_EQ(start, gone);
    ASSERT_EQ(con::headless::dialogs().size(), 1u);
    EXPECT_EQ(con::headless::dialogs()[0].message, "Path not found: " + gone);
}

#endif

}  // namespace
