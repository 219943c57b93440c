// Folders through the platform seam on Windows: entries in batches, each entry once, with the
// kinds that the listing tells; statuses relative to an open folder; folder identities; and the
// paths that are no folder.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/system.h"
#include "tests/support/temp_folder.h"

namespace {

using testing_support::TempFolder;

TEST(FolderEntriesOnWindows, AFolderBiggerThanABatchComesInSeveralBatchesEachEntryOnce) {
    TempFolder folder;
    // Long names fill a batch's records before its entries run out; few files keep wine quick.
    constexpr int files = 1200;
    const std::string stem(200, 'n');
    for (int i = 0; i < files; ++i) folder.file(stem + std::to_string(i));
    folder.folder("sub");

    const os::Folder open = os::openFolder(folder.path().c_str());
    ASSERT_TRUE(open.isOpen());
    const auto batch = std::make_unique<os::EntryBatch>();
    std::map<std::string, os::EntryKind> names;
    int batches = 0;
    int listed = 0;
    while (os::readEntries(open, *batch)) {
        ++batches;
        for (std::size_t i = 0; i < batch->count; ++i) {
            const os::FolderEntry& entry = batch->entries[i];
            EXPECT_EQ(entry.nameLength, std::strlen(entry.name));
            names[entry.name] = entry.kind;
            ++listed;
        }
    }
    EXPECT_EQ(batch->count, 0u);
    os::closeFolder(open);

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
    for (const Case& c : {Case{folder.path(), true}, Case{folder / "sub", true}, Case{folder / "sub/..", true},
                          Case{folder / "plain", false}, Case{folder / "missing", false}}) {
        const os::Folder open = os::openFolder(c.path.c_str());
        EXPECT_EQ(open.isOpen(), c.opens) << c.path;
        os::closeFolder(open);
    }
    const os::Folder parent = os::openFolder(folder.path().c_str());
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
    elsewhere.file("data", "a file of the same name in the working folder");

    const os::Folder open = os::openFolder(folder.path().c_str());
    ASSERT_TRUE(open.isOpen());
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(elsewhere.path());

    os::FileStatus status{};
    ASSERT_TRUE(os::fileStatusAt(open, "data", status));
    EXPECT_EQ(status.kind, os::EntryKind::File);
    EXPECT_EQ(status.size, 1234);
    EXPECT_EQ(status.modified, testing_support::localTime("2023-01-08 17:13:21"));
    ASSERT_TRUE(os::fileStatusAt(open, "sub", status));
    EXPECT_EQ(status.kind, os::EntryKind::Folder);
    EXPECT_FALSE(os::fileStatusAt(open, "missing", status));

    std::filesystem::current_path(previous);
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
    EXPECT_EQ(idA, idAAgain);
    EXPECT_NE(idA, idB);
    for (os::Folder open : {parent, a, b, aAgain}) os::closeFolder(open);
}

}  // namespace
