// Folders through the platform seam on Windows: entries in batches, each entry once, with the
// kinds that the listing tells; statuses relative to an open folder; folder identities; the
// paths that are no folder; names beyond the ANSI code page, names that Windows' usual rules
// would rewrite, and paths past 260 characters; open files that others may rename and delete.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/system.h"
#include "platform/windows/wide_paths.h"
#include "tests/support/temp_folder.h"
#include "tests/support/working_folder.h"

namespace {

using testing_support::TempFolder;

// Counts every entry read and every distinct name apart: 1200 files, "sub", "." and ".." make 1203
// for both, so an entry repeated across batches would lift listed above names.size().
TEST(FolderEntriesOnWindows, AFolderBiggerThanABatchComesInSeveralBatchesEachEntryOnce) {
    TempFolder folder;
    // Long names fill a batch's records before its entries run out; few files keep wine quick.
    constexpr int files = 1200;
    const std::string stem(200, 'n');
    for (int i = 0; i < files; ++i) folder.file(stem + std::to_string(i));
    folder.folder("sub");

    const os::Folder open = os::openFolder(folder.path().c_str());
    ASSERT_TRUE(open.isOpen());
    // One batch is reused for every call; each readEntries refills its count and entries.
    const auto batch = std::make_unique<os::EntryBatch>();
    std::map<std::string, os::EntryKind> names;
    int batches = 0;
    int listed = 0;
    // The loop ends when readEntries returns false, and that last call must leave count at 0, so
    // no entries of the batch before stay visible.
    while (os::readEntries(open, *batch)) {
        ++batches;
        for (std::size_t i = 0; i < batch->count; ++i) {
            const os::FolderEntry& entry = batch->entries[i];
            // nameLength must agree with where the name's terminating NUL lies.
            EXPECT_EQ(entry.nameLength, std::strlen(entry.name));
            names[entry.name] = entry.kind;
            ++listed;
        }
    }
    EXPECT_EQ(batch->count, 0u);
    os::closeFolder(open);

    // With 200-byte names the 1203 entries must take at least three batches, so the passage from
    // one batch to the next is crossed more than once.
    EXPECT_GE(batches, 3);
    EXPECT_EQ(listed, files + 3);
    ASSERT_EQ(names.size(), files + 3u);
    EXPECT_EQ(names.at("."), os::EntryKind::Folder);
    EXPECT_EQ(names.at(".."), os::EntryKind::Folder);
    EXPECT_EQ(names.at("sub"), os::EntryKind::Folder);
    EXPECT_EQ(names.at(stem + "0"), os::EntryKind::File);
    EXPECT_EQ(names.at(stem + "1199"), os::EntryKind::File);
}

TEST(FolderEntriesOnWindows, APathThatIsNoFolderDoesNotOpen) {
    TempFolder folder;
    folder.file("plain", "x");
    folder.folder("sub");
    struct Case {
        std::string path;
        bool opens;
    };
    // "sub/.." names the temporary folder itself, so it opens; a plain file and a missing name
    // both stay closed.
    for (const Case& c : {Case{folder.path(), true}, Case{folder / "sub", true}, Case{folder / "sub/..", true},
                          Case{folder / "plain", false}, Case{folder / "missing", false}}) {
        const os::Folder open = os::openFolder(c.path.c_str());
        EXPECT_EQ(open.isOpen(), c.opens) << c.path;
        // closeFolder is called for every case, whether or not the open succeeded.
        os::closeFolder(open);
    }
    const os::Folder parent = os::openFolder(folder.path().c_str());
    // The same rule through openFolderAt: a file below an open parent is no folder either.
    EXPECT_TRUE(os::openFolderAt(parent, "sub").isOpen());
    EXPECT_FALSE(os::openFolderAt(parent, "plain").isOpen());
    os::closeFolder(parent);
}

TEST(FolderStatusOnWindows, IsTakenRelativeToTheOpenFolderWhateverTheWorkingFolder) {
    TempFolder folder;
    TempFolder elsewhere;
    folder.file("data", std::string(1234, 'x'));
    folder.touch("data", "2023-01-08 17:13:21");
    folder.folder("sub");
    // The working folder holds a "data" of another size, so a lookup made against it rather than
    // the open folder would not give 1234.
    elsewhere.file("data", "a file of the same name in the working folder");

    const os::Folder open = os::openFolder(folder.path().c_str());
    ASSERT_TRUE(open.isOpen());
    const std::string previous = testing_support::workingFolder();
    testing_support::enterFolder(elsewhere.path());

    os::FileStatus status{};
    ASSERT_TRUE(os::fileStatusAt(open, "data", status));
    EXPECT_EQ(status.kind, os::EntryKind::File);
    EXPECT_EQ(status.size, 1234);
    // The stamp set by touch is read back through testing_support::localTime, so both sides are
    // compared as local time.
    EXPECT_EQ(status.modified, testing_support::localTime("2023-01-08 17:13:21"));
    ASSERT_TRUE(os::fileStatusAt(open, "sub", status));
    EXPECT_EQ(status.kind, os::EntryKind::Folder);
    EXPECT_FALSE(os::fileStatusAt(open, "missing", status));

    testing_support::enterFolder(previous);
    os::closeFolder(open);
}

// The listing tells each file's and folder's status with its name, the same that the entry's own
// status gives, so that the directory read looks up no name again; "." and ".." it leaves to be
// read, as their records in a listing are not theirs on every file system.
TEST(FolderEntriesOnWindows, TellTheStatusOfEachFileAndFolderWithItsName) {
    TempFolder folder;
    folder.file("data", std::string(1234, 'x'));
    folder.touch("data", "2023-01-08 17:13:21");
    folder.file("empty");
    folder.folder("sub");

    const os::Folder open = os::openFolder(folder.path().c_str());
    ASSERT_TRUE(open.isOpen());
    const auto batch = std::make_unique<os::EntryBatch>();
    std::map<std::string, os::FileStatus> listed;
    while (os::readEntries(open, *batch)) {
        // Every batch of this listing must carry statuses; statuses[i] belongs to entries[i].
        ASSERT_TRUE(batch->statusesListed);
        for (std::size_t i = 0; i < batch->count; ++i) listed[batch->entries[i].name] = batch->statuses[i];
    }
    // Five entries: "data", "empty", "sub", "." and "..".
    ASSERT_EQ(listed.size(), 5u);
    EXPECT_EQ(listed.at(".").kind, os::EntryKind::Unknown);
    EXPECT_EQ(listed.at("..").kind, os::EntryKind::Unknown);
    // Each listed status must match, field by field, what fileStatusAt gives by name, including
    // the empty file's size of 0.
    for (const char* name : {"data", "empty", "sub"}) {
        os::FileStatus own{};
        ASSERT_TRUE(os::fileStatusAt(open, name, own)) << name;
        EXPECT_EQ(listed.at(name).kind, own.kind) << name;
        EXPECT_EQ(listed.at(name).size, own.size) << name;
        EXPECT_EQ(listed.at(name).modified, own.modified) << name;
    }
    EXPECT_EQ(listed.at("data").size, 1234);
    EXPECT_EQ(listed.at("data").modified, testing_support::localTime("2023-01-08 17:13:21"));
    os::closeFolder(open);
}

TEST(FolderIdentityOnWindows, NamesTheFolderWhateverPathLedToIt) {
    TempFolder folder;
    folder.folder("a");
    folder.folder("b");
    const os::Folder parent = os::openFolder(folder.path().c_str());
    const os::Folder a = os::openFolderAt(parent, "a");
    const os::Folder b = os::openFolderAt(parent, "b");
    const os::Folder aAgain = os::openFolder((folder / "b/../a").c_str());
    ASSERT_TRUE(a.isOpen() && b.isOpen() && aAgain.isOpen());
    os::FolderIdentity idA{}, idB{}, idAAgain{};
    ASSERT_TRUE(os::identifyFolder(a, idA));
    ASSERT_TRUE(os::identifyFolder(b, idB));
    ASSERT_TRUE(os::identifyFolder(aAgain, idAAgain));
    // aAgain was reached through "b/../a", so equal identities show the identity follows the
    // folder and not the text of the path.
    EXPECT_EQ(idA, idAAgain);
    EXPECT_NE(idA, idB);
    for (os::Folder open : {parent, a, b, aAgain}) os::closeFolder(open);
}

// Names that no ANSI code page holds come as their UTF-8 bytes, and by those bytes they are
// examined and opened again.
TEST(FolderEntriesOnWindows, NamesBeyondTheCodePageComeAsUtf8AndOpenAgain) {
    TempFolder folder;
    // Names written as UTF-8 byte escapes, with one plain ASCII name beside them.
    const std::vector<std::string> names = {"\xE6\x97\xA5\xE6\x9C\xAC.txt", "\xCE\xA9mega_\xD0\x96.txt",
                                            "\xF0\x9F\x98\x80.txt", "caf\xC3\xA9.txt", "plain.txt"};
    std::map<std::string, std::string> contents;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // File i holds i + 1 bytes, so sizes run from 1 to 5 and tell the files apart; the 8-byte
        // buffer below holds the largest.
        contents[names[i]] = std::string(i + 1, 'x');
        folder.file(names[i], contents[names[i]]);
    }
    folder.folder("\xD0\x96\xD0\xB8\xD0\xB2");

    const os::Folder open = os::openFolder(folder.path().c_str());
    ASSERT_TRUE(open.isOpen());
    const auto batch = std::make_unique<os::EntryBatch>();
    std::map<std::string, os::EntryKind> listed;
    while (os::readEntries(open, *batch)) {
        for (std::size_t i = 0; i < batch->count; ++i) listed[batch->entries[i].name] = batch->entries[i].kind;
    }
    // Five files, one folder, "." and "..": eight entries.
    EXPECT_EQ(listed.size(), names.size() + 3);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        ASSERT_EQ(listed.count(name), 1u);
        os::FileStatus status{};
        ASSERT_TRUE(os::fileStatusAt(open, name.c_str(), status));
        EXPECT_EQ(status.kind, os::EntryKind::File);
        EXPECT_EQ(status.size, static_cast<std::int64_t>(contents[name].size()));
        os::OpenFailure failure;
        // Opened by full path rather than below the open folder, so the UTF-8 name also passes
        // through path handling.
        std::FILE* file = os::openRegularFile((folder / name).c_str(), failure);
        ASSERT_NE(file, nullptr);
        char bytes[8] = {};
        std::string failed;
        // readAt returns the count read: asked for 8 bytes, it gives only the file's own length.
        EXPECT_EQ(os::readAt(file, 0, bytes, sizeof bytes, failed), contents[name].size());
        std::fclose(file);
    }
    EXPECT_EQ(listed.at("\xD0\x96\xD0\xB8\xD0\xB2"), os::EntryKind::Folder);
    const os::Folder sub = os::openFolderAt(open, "\xD0\x96\xD0\xB8\xD0\xB2");
    EXPECT_TRUE(sub.isOpen());
    os::closeFolder(sub);
    os::closeFolder(open);
}

// A chain of folders whose full path passes 260 characters: each level opens, by path and below
// its parent, lists its entries and gives their statuses; the file at its end opens, and the
// deepest folder becomes the working folder, from which a bare name opens.
class DeepFolders : public ::testing::Test {
protected:
    void SetUp() override {
        // Each level is "levelN_", 50 letters and a slash, 58 characters; six of them make 348,
        // past 260 before the temporary folder's own path is added.
        for (int level = 0; level < 6; ++level) relative_ += "level" + std::to_string(level) + "_" + std::string(50, 'd') + "/";
        deepest_ = folder_.folder(relative_ + "\xE6\x97\xA5\xE6\x9C\xAC");
        ASSERT_GT(deepest_.size(), 330u);
        file_ = folder_.file(relative_ + "\xE6\x97\xA5\xE6\x9C\xAC/end.txt", "at the end");
    }
    // The working folder is restored after every test of this fixture, as one of them enters the
    // deepest folder.
    void TearDown() override { testing_support::enterFolder(previous_); }

    const std::string previous_ = testing_support::workingFolder();
    TempFolder folder_;
    std::string relative_;
    std::string deepest_;
    std::string file_;
};

TEST_F(DeepFolders, OpenAndListPastTheOldLimit) {
    // parent walks down the chain: each pass closes the folder before and keeps child open as the
    // next parent.
    os::Folder parent = os::openFolder(folder_.path().c_str());
    ASSERT_TRUE(parent.isOpen());
    std::string path = folder_.path();
    // Seven levels: the six "level" folders and the UTF-8-named one at the bottom.
    for (int level = 0; level < 7; ++level) {
        const std::string name = level < 6 ? "level" + std::to_string(level) + "_" + std::string(50, 'd')
                                           : "\xE6\x97\xA5\xE6\x9C\xAC";
        // Built with backslashes, so it can equal deepest_ at the end only where folder_.folder
        // gives its path with backslashes too.
        path += "\\" + name;
        SCOPED_TRACE(path);
        os::FileStatus status{};
        ASSERT_TRUE(os::fileStatusAt(parent, name.c_str(), status));
        EXPECT_EQ(status.kind, os::EntryKind::Folder);
        // The same folder by its full path, with no open parent to shorten the lookup.
        ASSERT_TRUE(os::fileStatus(path.c_str(), status));
        EXPECT_EQ(status.kind, os::EntryKind::Folder);
        const os::Folder child = os::openFolderAt(parent, name.c_str());
        ASSERT_TRUE(child.isOpen());
        const os::Folder byPath = os::openFolder(path.c_str());
        ASSERT_TRUE(byPath.isOpen());
        os::FolderIdentity below{}, whole{};
        ASSERT_TRUE(os::identifyFolder(child, below));
        ASSERT_TRUE(os::identifyFolder(byPath, whole));
        // The folder reached below its parent and the one reached by full path must be the same
        // folder.
        EXPECT_EQ(below, whole);
        os::closeFolder(byPath);
        // byPath and the old parent are closed but child is not: it becomes parent and is closed
        // after the listing.
        os::closeFolder(parent);
        parent = child;
    }
    EXPECT_EQ(path, deepest_);
    const auto batch = std::make_unique<os::EntryBatch>();
    std::vector<std::string> names;
    while (os::readEntries(parent, *batch)) {
        for (std::size_t i = 0; i < batch->count; ++i) names.emplace_back(batch->entries[i].name);
    }
    // The entries must come in this order, "." and ".." first.
    EXPECT_EQ(names, (std::vector<std::string>{".", "..", "end.txt"}));
    os::FileStatus status{};
    ASSERT_TRUE(os::fileStatusAt(parent, "end.txt", status));
    // "at the end" is 10 bytes.
    EXPECT_EQ(status.size, 10);
    os::closeFolder(parent);
}

TEST_F(DeepFolders, TheDeepestFolderIsEnteredAndItsFileOpened) {
    // First the file by its full path; then, once the deepest folder is entered, by its bare name
    // resolved against the working folder.
    for (const std::string& path : {file_, std::string("end.txt")}) {
        SCOPED_TRACE(path);
        if (path == "end.txt") {
            // A trailing backslash is accepted, and the working folder is then given without it.
            ASSERT_TRUE(os::changeWorkingFolder((deepest_ + "\\").c_str()));
            std::string working;
            ASSERT_TRUE(os::workingFolder(working));
            EXPECT_EQ(working, deepest_);
        }
        os::OpenFailure failure;
        std::FILE* file = os::openRegularFile(path.c_str(), failure);
        ASSERT_NE(file, nullptr);
        os::FileStatus status{};
        // The status is read through the open file, not looked up by name.
        ASSERT_TRUE(os::openFileStatus(file, status));
        EXPECT_EQ(status.size, 10);
        char bytes[10];
        std::string failed;
        EXPECT_EQ(os::readAt(file, 0, bytes, sizeof bytes, failed), 10u);
        EXPECT_EQ(std::string(bytes, 10), "at the end");
        std::fclose(file);
    }
    // From the deepest folder ".." gives its parent, the path up to its last backslash.
    ASSERT_TRUE(os::changeWorkingFolder(".."));
    std::string working;
    ASSERT_TRUE(os::workingFolder(working));
    EXPECT_EQ(working, deepest_.substr(0, deepest_.rfind('\\')));
}


namespace windows_names {

using os::windows::widen;

// Made through the long form, which alone keeps such names as they are.
std::wstring longForm(const std::string& path) { return L"\\\\?\\" + widen(path); }

// CREATE_NEW fails where the file exists, and no sharing is granted while it is written; ASSERT_NE
// returns from this helper only, and the caller goes on with the failure recorded.
void makeFile(const std::string& path, const std::string& content) {
    const HANDLE file = CreateFileW(longForm(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << path;
    DWORD written = 0;
    WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr);
    CloseHandle(file);
}

// Reads at most 64 bytes from the start and then closes the file, so the caller must not touch it
// afterwards; every content here is shorter.
std::string contentOf(std::FILE* file) {
    char bytes[64] = {};
    std::string failed;
    const std::size_t read = os::readAt(file, 0, bytes, sizeof bytes, failed);
    std::fclose(file);
    return std::string(bytes, read);
}

// Names that Windows' usual rules would rewrite (a trailing dot or blank dropped, a device's name
// turned into the device), in a short folder and in one of more than 248 characters: each is
// listed with its kind, examined, opened as listed, and the folder "d." entered.
class NamesWindowsWouldRewrite : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        // Parameter 0 takes the temporary folder; 1 nests 120 and 130 letters below it, adding
        // more than 250 characters so base_ passes 248.
        base_ = GetParam() == 0 ? folder_.path() : folder_.folder(std::string(120, 'p') + "/" + std::string(130, 'q'));
        for (const auto& [name, content] : files_) makeFile(base_ + "\\" + name, content);
        // Made through the long form, so the trailing dot of "d." is kept.
        ASSERT_TRUE(CreateDirectoryW(longForm(base_ + "\\d.").c_str(), nullptr));
        makeFile(base_ + "\\d.\\inner.txt", "inner");
    }
    // The temporary folder's removal would not find these names.
    void TearDown() override {
        // Leaves base_ and "d." first, as the test enters both; the file in "d." goes before "d."
        // itself, since RemoveDirectoryW removes only an empty folder.
        testing_support::enterFolder(previous_);
        for (const auto& file : files_) DeleteFileW(longForm(base_ + "\\" + file.first).c_str());
        DeleteFileW(longForm(base_ + "\\d.\\inner.txt").c_str());
        RemoveDirectoryW(longForm(base_ + "\\d.").c_str());
    }

    // A trailing dot, a trailing blank, a device's name and a device's name with an extension,
    // each with content of its own length.
    const std::map<std::string, std::string> files_ = {{"a.", "dot"}, {"b ", "blank"}, {"CON", "con"}, {"nul.txt", "nul"}};
    const std::string previous_ = testing_support::workingFolder();
    TempFolder folder_;
    std::string base_;
};

TEST_P(NamesWindowsWouldRewrite, AreListedExaminedAndOpenedAsListed) {
    // The long case must reach 248 characters; the short case asks for nothing.
    ASSERT_GE(base_.size(), GetParam() == 0 ? 0u : 248u);
    const os::Folder open = os::openFolder(base_.c_str());
    ASSERT_TRUE(open.isOpen());
    const auto batch = std::make_unique<os::EntryBatch>();
    std::map<std::string, os::EntryKind> listed;
    while (os::readEntries(open, *batch)) {
        for (std::size_t i = 0; i < batch->count; ++i) listed[batch->entries[i].name] = batch->entries[i].kind;
    }
    // Four files plus "d.", "." and "..".
    EXPECT_EQ(listed.size(), files_.size() + 3);
    EXPECT_EQ(listed["d."], os::EntryKind::Folder);
    os::FileStatus status{};
    ASSERT_TRUE(os::fileStatusAt(open, "d.", status));
    EXPECT_EQ(status.kind, os::EntryKind::Folder);
    // With base_ entered, each name is opened bare as well as by full path.
    testing_support::enterFolder(base_);
    for (const auto& [name, content] : files_) {
        SCOPED_TRACE(name);
        EXPECT_EQ(listed[name], os::EntryKind::File);
        ASSERT_TRUE(os::fileStatusAt(open, name.c_str(), status));
        EXPECT_EQ(status.kind, os::EntryKind::File);
        EXPECT_EQ(status.size, static_cast<std::int64_t>(content.size()));
        // By full path the status must be the file's own, not a device's or that of a name with
        // its dot or blank dropped.
        ASSERT_TRUE(os::fileStatus((base_ + "\\" + name).c_str(), status));
        EXPECT_EQ(status.kind, os::EntryKind::File);
        for (const std::string& path : {base_ + "\\" + name, name}) {
            os::OpenFailure failure;
            std::FILE* file = os::openRegularFile(path.c_str(), failure);
            ASSERT_NE(file, nullptr) << path;
            EXPECT_EQ(contentOf(file), content);
        }
    }

    // "d." is opened both below the open folder and by path; the same batch then lists it.
    const os::Folder below = os::openFolderAt(open, "d.");
    const os::Folder byPath = os::openFolder((base_ + "\\d.").c_str());
    EXPECT_TRUE(byPath.isOpen());
    ASSERT_TRUE(below.isOpen());
    std::vector<std::string> inside;
    while (os::readEntries(below, *batch)) {
        for (std::size_t i = 0; i < batch->count; ++i) inside.emplace_back(batch->entries[i].name);
    }
    EXPECT_EQ(inside, (std::vector<std::string>{".", "..", "inner.txt"}));
    for (os::Folder folder : {open, below, byPath}) os::closeFolder(folder);

    // Entered relative to base_ with a trailing backslash; the working folder is then named
    // without it but with the dot kept.
    ASSERT_TRUE(os::changeWorkingFolder("d.\\"));
    EXPECT_EQ(testing_support::workingFolder(), base_ + "\\d.");
    os::OpenFailure failure;
    std::FILE* file = os::openRegularFile("inner.txt", failure);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(contentOf(file), "inner");
    // ".." leads back to base_.
    ASSERT_TRUE(os::changeWorkingFolder(".."));
    EXPECT_EQ(testing_support::workingFolder(), base_);
}

INSTANTIATE_TEST_SUITE_P(ShortAndLongFolder, NamesWindowsWouldRewrite, ::testing::Values(0, 1));

// A file shown holds up no other program: it can be renamed and deleted while it is open.
TEST(OpenFileOnWindows, LetsOthersRenameAndDeleteTheFile) {
    TempFolder folder;
    const std::string path = folder.file("shown.txt", "shown");
    os::OpenFailure failure;
    // Opened through the platform's call, then renamed and deleted by plain Windows calls while
    // still open.
    std::FILE* file = os::openRegularFile(path.c_str(), failure);
    ASSERT_NE(file, nullptr);
    const std::wstring renamed = widen(folder / "renamed.txt");
    EXPECT_TRUE(MoveFileW(widen(path).c_str(), renamed.c_str())) << GetLastError();
    EXPECT_TRUE(DeleteFileW(renamed.c_str())) << GetLastError();
    // The open file still reads its content after its name is gone; contentOf also closes it.
    EXPECT_EQ(contentOf(file), "shown");
}

// A chain of folders entered one at a time, as the user does, far past the old limit and past a
// thousand characters: each becomes the working folder, and a file at the end opens by its name.
// The process's own current folder, which Windows limits to 260 characters, stays where it was.
TEST(WorkingFolderOnWindows, AChainPastAThousandCharactersIsEnteredOneFolderAtATime) {
    TempFolder folder;
    // Eleven levels of 100 letters: relative is 100 + 10 × 101 = 1110 characters.
    const std::string name(100, 'c');
    std::string relative = name;
    for (int level = 1; level < 11; ++level) relative += "/" + name;
    const std::string deepest = folder.folder(relative);
    folder.file(relative + "/end.txt", "at the end");
    ASSERT_GT(deepest.size(), 1000u);
    const std::string previous = testing_support::workingFolder();
    testing_support::enterFolder(folder.path());
    // Windows' own current folder, read after entering the temporary folder, to be compared once
    // the chain is walked.
    wchar_t processFolder[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, processFolder);
    // Each step is relative to the working folder the step before reached, with a trailing
    // backslash.
    for (int level = 0; level < 11; ++level) ASSERT_TRUE(os::changeWorkingFolder((name + "\\").c_str())) << level;
    EXPECT_EQ(testing_support::workingFolder(), deepest);
    os::OpenFailure failure;
    std::FILE* file = os::openRegularFile("end.txt", failure);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(contentOf(file), "at the end");
    // "." must resolve against the working folder of more than 1000 characters, not against the
    // process's own.
    const os::Folder open = os::openFolder(".");
    EXPECT_TRUE(open.isOpen());
    os::closeFolder(open);
    wchar_t processFolderAfter[MAX_PATH] = {};
    EXPECT_NE(GetCurrentDirectoryW(MAX_PATH, processFolderAfter), 0u);
    // Walking the chain left the process's own current folder where it was.
    EXPECT_STREQ(processFolderAfter, processFolder);
    testing_support::enterFolder(previous);
}

}  // namespace windows_names

}  // namespace
