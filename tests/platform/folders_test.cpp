// Folders through the platform seam: entries in batches, statuses relative to an open folder,
// folder identities, paths beyond the system's length, a folder that is removed while it is open,
// and one that finds no handle.
#include "platform/system.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/file_override.h"
#include "tests/support/folder_chain.h"
#include "tests/support/temp_folder.h"
#include "tests/support/working_folder.h"

namespace {

using testing_support::TempFolder;

struct Listed {
    os::EntryKind kind;
    int times;  // how often the folder's batches named it
};

// Every entry of the folder by name, read batch by batch; the batches' sizes go to `batchSizes`.
std::map<std::string, Listed> readAll(os::Folder folder, os::EntryBatch& batch, std::vector<std::size_t>& batchSizes) {
    std::map<std::string, Listed> names;
    while (os::readEntries(folder, batch)) {
        batchSizes.push_back(batch.count);
        for (std::size_t i = 0; i < batch.count; ++i) {
            const os::FolderEntry& entry = batch.entries[i];
            EXPECT_EQ(entry.nameLength, std::strlen(entry.name)) << entry.name;
            Listed& listed = names[entry.name];
            listed.kind = entry.kind;
            ++listed.times;
        }
    }
    EXPECT_EQ(batch.count, 0u);
    return names;
}

TEST(FolderEntries, AFolderBiggerThanABatchComesInSeveralBatchesEachEntryOnce) {
    TempFolder folder;
    constexpr int files = 5000;
    for (int i = 0; i < files; ++i) folder.file("file-with-a-longish-name-" + std::to_string(i));
    folder.folder("sub");
    folder.link("to-sub", "sub");

    const os::Folder open = os::openFolder(folder.path().c_str());
    ASSERT_TRUE(open.isOpen());
    const auto batch = std::make_unique<os::EntryBatch>();
    std::vector<std::size_t> batchSizes;
    const std::map<std::string, Listed> names = readAll(open, *batch, batchSizes);
    os::closeFolder(open);

    EXPECT_GE(batchSizes.size(), 3u);
    for (std::size_t size : batchSizes) EXPECT_LE(size, os::kEntriesPerBatch);
    ASSERT_EQ(names.size(), files + 4u);
    for (const auto& [name, listed] : names) EXPECT_EQ(listed.times, 1) << name;
    for (const char* name : {".", "..", "sub", "to-sub", "file-with-a-longish-name-0", "file-with-a-longish-name-4999"}) {
        EXPECT_TRUE(names.contains(name)) << name;
    }
    // The listing may leave a kind unknown; what it tells must be right.
    const auto toldOrUnknown = [&](const char* name, os::EntryKind kind) {
        const os::EntryKind told = names.at(name).kind;
        EXPECT_TRUE(told == kind || told == os::EntryKind::Unknown) << name;
    };
    toldOrUnknown("sub", os::EntryKind::Folder);
    toldOrUnknown("to-sub", os::EntryKind::Link);
    toldOrUnknown("file-with-a-longish-name-17", os::EntryKind::File);
}

TEST(FolderEntries, APathThatIsNoFolderDoesNotOpen) {
    TempFolder folder;
    folder.file("plain", "x");
    folder.folder("sub");
    folder.link("to-sub", "sub");
    folder.link("dangling", "missing");
    struct Case {
        std::string path;
        bool opens;
    };
    for (const Case& c : {Case{folder.path(), true}, Case{folder / "sub", true}, Case{folder / "to-sub", true},
                          Case{folder / "plain", false}, Case{folder / "dangling", false}, Case{folder / "missing", false},
                          Case{"", false}}) {
        const os::Folder open = os::openFolder(c.path.c_str());
        EXPECT_EQ(open.isOpen(), c.opens) << c.path;
        EXPECT_FALSE(open.outOfHandles) << c.path;
        os::closeFolder(open);
    }
}

// With the limit at the lowest free descriptor, every descriptor that the limit allows is in use,
// whichever of the standard ones the runner left open: a folder does not open, and says that
// handles are what it lacks; the limit is the one set.
TEST(FolderEntries, AFolderThatFindsNoHandleSaysSo) {
    TempFolder folder;
    folder.folder("sub");
    const int lowestFree = open("/dev/null", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(lowestFree, 0);
    close(lowestFree);
    rlimit saved;
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit limit = saved;
    limit.rlim_cur = static_cast<rlim_t>(lowestFree);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
    const os::Folder open = os::openFolder(folder.path().c_str());
    const std::size_t most = os::handleLimit();
    setrlimit(RLIMIT_NOFILE, &saved);
    EXPECT_FALSE(open.isOpen());
    EXPECT_TRUE(open.outOfHandles);
    EXPECT_EQ(most, static_cast<std::size_t>(lowestFree));
    os::closeFolder(open);
}

TEST(FolderStatus, IsTakenRelativeToTheOpenFolderWhateverTheWorkingFolder) {
    TempFolder folder;
    TempFolder elsewhere;
    folder.file("data", std::string(1234, 'x'));
    folder.touch("data", "2023-01-08 17:13:21");
    folder.folder("sub");
    folder.link("to-data", "data");
    folder.link("to-sub", "sub");
    folder.link("dangling", "missing");
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);

    const os::Folder open = os::openFolder(folder.path().c_str());
    ASSERT_TRUE(open.isOpen());
    const std::string previous = testing_support::workingFolder();
    testing_support::enterFolder(elsewhere.path());
    const std::string sameName = "a file of the same name in the working folder";
    elsewhere.file("data", sameName);

    struct stat expected;
    ASSERT_EQ(stat((folder / "data").c_str(), &expected), 0);
    struct Case {
        const char* name;
        bool readable;
        os::EntryKind kind;
    };
    for (const Case& c : {Case{"data", true, os::EntryKind::File}, Case{"to-data", true, os::EntryKind::File},
                          Case{"sub", true, os::EntryKind::Folder}, Case{"to-sub", true, os::EntryKind::Folder},
                          Case{"pipe", true, os::EntryKind::Other}, Case{"dangling", false, {}},
                          Case{"missing", false, {}}}) {
        os::FileStatus status{};
        ASSERT_EQ(os::fileStatusAt(open, c.name, status), c.readable) << c.name;
        if (c.readable) {
            EXPECT_EQ(status.kind, c.kind) << c.name;
        }
    }
    os::FileStatus status{};
    ASSERT_TRUE(os::fileStatusAt(open, "to-data", status));
    EXPECT_EQ(status.size, 1234);
    EXPECT_EQ(status.modified, expected.st_mtime);

    // By path, a relative one is the working folder's.
    ASSERT_TRUE(os::fileStatus("data", status));
    EXPECT_EQ(status.size, static_cast<std::int64_t>(sameName.size()));
    ASSERT_TRUE(os::fileStatus((folder / "data").c_str(), status));
    EXPECT_EQ(status.size, 1234);
    EXPECT_FALSE(os::fileStatus((folder / "dangling").c_str(), status));

    testing_support::enterFolder(previous);
    os::closeFolder(open);
}

TEST(FolderIdentity, NamesTheFolderWhateverPathLedToIt) {
    TempFolder folder;
    folder.folder("a");
    folder.folder("b");
    folder.link("to-a", "a");
    const os::Folder parent = os::openFolder(folder.path().c_str());
    const os::Folder a = os::openFolderAt(parent, "a");
    const os::Folder b = os::openFolderAt(parent, "b");
    const os::Folder toA = os::openFolder((folder / "to-a").c_str());
    ASSERT_TRUE(a.isOpen() && b.isOpen() && toA.isOpen());
    os::FolderIdentity idA{}, idB{}, idToA{};
    ASSERT_TRUE(os::identifyFolder(a, idA));
    ASSERT_TRUE(os::identifyFolder(b, idB));
    ASSERT_TRUE(os::identifyFolder(toA, idToA));
    EXPECT_EQ(idA, idToA);
    EXPECT_NE(idA, idB);
    for (os::Folder open : {parent, a, b, toA}) os::closeFolder(open);
}

// A path longer than the system looks up at once opens as the folder it names, and the working
// folder changes to it; one that names a file or nothing does neither.
TEST(FolderEntries, APathBeyondTheSystemsLengthOpensAsItsFolder) {
    TempFolder folder;
    const std::string deepest = testing_support::folderChain(folder.folder("deep"), 30, 200);
    const std::string parent = deepest.substr(0, deepest.rfind('/'));
    ASSERT_GT(parent.size(), 5800u);
    const os::Folder chain = os::openFolder((folder / "deep").c_str());
    const auto named = [chain](std::string path) {
        // The same folder, opened a name at a time from the chain's start.
        os::Folder at = os::duplicateFolder(chain);
        for (std::size_t from = 0; at.isOpen() && from < path.size();) {
            const std::size_t end = std::min(path.find('/', from), path.size());
            const os::Folder next = os::openFolderAt(at, path.substr(from, end - from).c_str());
            os::closeFolder(at);
            at = next;
            from = end + 1;
        }
        os::FolderIdentity id{};
        EXPECT_TRUE(at.isOpen() && os::identifyFolder(at, id)) << "the fixture's folder does not open";
        os::closeFolder(at);
        return id;
    };
    const std::string chainStart = folder / "deep/";
    struct Case {
        std::string path;
        bool opens;
    };
    const Case cases[] = {
        {deepest, true},
        {parent, true},
        {parent + "/f29", false},      // a file
        {parent + "/missing", false},  // nothing
        {parent + "//" + deepest.substr(parent.size() + 1) + "/", true},  // doubled and trailing separators
    };
    const std::filesystem::path previous = std::filesystem::current_path();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.substr(parent.size()));
        const os::Folder open = os::openFolder(c.path.c_str());
        EXPECT_EQ(open.isOpen(), c.opens);
        EXPECT_EQ(os::changeWorkingFolder(c.path.c_str()), c.opens);
        if (!c.opens) continue;
        std::string relative = c.path.substr(chainStart.size());
        while (relative.ends_with('/')) relative.pop_back();
        for (std::size_t twice; (twice = relative.find("//")) != std::string::npos;) relative.erase(twice, 1);
        os::FolderIdentity id{}, working{};
        const os::Folder here = os::openFolder(".");
        EXPECT_TRUE(os::identifyFolder(open, id) && os::identifyFolder(here, working));
        EXPECT_EQ(id, named(relative));
        EXPECT_EQ(working, id);
        os::closeFolder(here);
        os::closeFolder(open);
    }
    std::filesystem::current_path(previous);
    os::closeFolder(chain);
    testing_support::removeTree(folder / "deep");
}

// Past the system's length of path, a folder that may be passed but not read is passed, as the
// system's own lookup passes it: what lies below it opens, is entered and has its status, where
// reading is allowed; the folder itself does not open for reading, and says so without blaming
// handles. A file's status past that length is its own.
TEST(FolderEntries, APathBeyondTheSystemsLengthPassesAFolderThatMayNotBeRead) {
    TempFolder folder;
    const std::string passable = folder.folder("passable");
    const std::string deepest = testing_support::folderChain(passable, 24, 200);
    ASSERT_GT(deepest.size(), 4800u);
    ASSERT_EQ(chown(passable.c_str(), 65534, 65534), 0);
    ASSERT_EQ(chmod(passable.c_str(), 0711), 0);
    const std::string parent = deepest.substr(0, deepest.rfind('/'));
    struct Case {
        std::string path;
        bool opens;
        bool status;
        os::EntryKind kind;
        std::int64_t size;
    };
    const Case cases[] = {
        {deepest, true, true, os::EntryKind::Folder, 0},
        {parent, true, true, os::EntryKind::Folder, 0},
        {parent + "/f23", false, true, os::EntryKind::File, 23},
        {parent + "/missing", false, false, os::EntryKind::Other, 0},
        {passable, false, true, os::EntryKind::Folder, 0},
    };
    const std::filesystem::path previous = std::filesystem::current_path();
    {
        const testing_support::WithoutFileOverride asAnyUser;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.path.substr(folder.path().size(), 40) + "..." + c.path.substr(c.path.rfind('/')));
            const os::Folder open = os::openFolder(c.path.c_str());
            EXPECT_EQ(open.isOpen(), c.opens);
            EXPECT_FALSE(open.outOfHandles);
            os::closeFolder(open);
            os::FileStatus status{os::EntryKind::Other, -1, 0};
            ASSERT_EQ(os::fileStatus(c.path.c_str(), status), c.status);
            if (!c.status) continue;
            EXPECT_EQ(status.kind, c.kind);
            if (c.kind == os::EntryKind::File) {
                EXPECT_EQ(status.size, c.size);
            }
        }
        EXPECT_TRUE(os::changeWorkingFolder(parent.c_str()));
        EXPECT_TRUE(std::filesystem::exists("f23"));
    }
    std::filesystem::current_path(previous);
    testing_support::removeTree(passable);
}

// A folder removed while it is open reads as ended, and its status and entries are gone; it says
// that it was removed, which a folder renamed while open does not.
TEST(FolderEntries, AFolderRemovedWhileOpenEndsItsReading) {
    TempFolder folder;
    const std::string gone = folder.folder("gone");
    folder.file("gone/file", "x");
    folder.folder("renamed");
    const os::Folder parent = os::openFolder(folder.path().c_str());
    const os::Folder open = os::openFolderAt(parent, "gone");
    const os::Folder renamed = os::openFolderAt(parent, "renamed");
    ASSERT_TRUE(open.isOpen() && renamed.isOpen());
    EXPECT_FALSE(os::isRemoved(open));
    std::filesystem::remove_all(gone);
    std::filesystem::rename(folder / "renamed", folder / "renamed2");
    EXPECT_TRUE(os::isRemoved(open));
    EXPECT_FALSE(os::isRemoved(renamed));
    os::closeFolder(renamed);

    const auto batch = std::make_unique<os::EntryBatch>();
    EXPECT_FALSE(os::readEntries(open, *batch));
    EXPECT_EQ(batch->count, 0u);
    os::FileStatus status{};
    EXPECT_FALSE(os::fileStatusAt(open, "file", status));
    EXPECT_FALSE(os::fileStatusAt(parent, "gone", status));
    EXPECT_FALSE(os::openFolderAt(parent, "gone").isOpen());
    os::closeFolder(open);
    os::closeFolder(parent);
}

}  // namespace
