// A drive's root as the Windows build hands it to the core: the walkers receive the drive name
// and colon ("T:"), which the C runtime opens as the drive's current folder, its root once the
// program has changed into it; the paths below are joined as T:\name. The directory reader
// gets the root with its backslash, and a root lists no "." and "..".
//
// The tests fill the root of a drive of their own, named by TRELOOM_TEST_DRIVE ("T:"): the test
// command maps one in wine's prefix; on Windows, `subst T: FOLDER` makes one.
#include <direct.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/directory_reader.h"
#include "core/tree_walkers.h"
#include "tests/core/fixture_folders.h"

namespace tl {
namespace {

namespace fs = std::filesystem;

// The pool's used part cut after each zero byte, the zeros dropped.
std::vector<std::string> poolLines(const std::vector<std::uint8_t>& pool, std::int64_t used) {
    std::vector<std::string> lines(1);
    for (std::int64_t i = 0; i < used; ++i) {
        const auto byte = static_cast<char>(pool[static_cast<std::size_t>(i)]);
        if (byte == '\0') {
            lines.emplace_back();
        } else {
            lines.back() += byte;
        }
    }
    lines.pop_back();
    return lines;
}

class DriveRoot : public ::testing::Test {
protected:
    void SetUp() override {
        const char* drive = std::getenv("TRELOOM_TEST_DRIVE");
        ASSERT_NE(drive, nullptr) << "TRELOOM_TEST_DRIVE names no drive of the tests' own";
        drive_ = drive;
        root_ = drive_ + "\\";
        clear(root_);
        std::ofstream(root_ + "a", std::ios::binary) << "four";
        fs::create_directory(root_ + "s");
        std::ofstream(root_ + "s\\b", std::ios::binary) << "";
        ASSERT_EQ(_chdir(root_.c_str()), 0);
        // The root's own order, which every walker follows.
        order_ = testing_fixtures::yieldOrder(root_, false);
    }

    void TearDown() override {
        fs::current_path(previous_);
        clear(root_);
    }

    // Removes everything in the root. A root that holds nothing lists not even "." and "..",
    // which the C runtime's listing takes for a missing folder: it is left as it is.
    static void clear(const std::string& root) {
        std::error_code unlisted;
        std::vector<fs::path> entries;
        for (fs::directory_iterator it(root, unlisted), end; !unlisted && it != end; it.increment(unlisted)) {
            entries.push_back(it->path());
        }
        for (const fs::path& entry : entries) fs::remove_all(entry);
    }

    // The lines of the root's children in its own order: file("T:\\a") for a, the lines that
    // folder() gives for s.
    template <class File, class Folder>
    std::vector<std::string> inOrder(File file, Folder folder) const {
        std::vector<std::string> lines;
        for (const std::string& name : order_) {
            if (name == "a") lines.push_back(file("T:\\a"));
            if (name == "s") {
                for (std::string& line : folder()) lines.push_back(std::move(line));
            }
        }
        return lines;
    }

    const fs::path previous_ = fs::current_path();
    std::string drive_;
    std::string root_;
    std::vector<std::string> order_;
};

TEST_F(DriveRoot, CountingWalkPrintsTheRootWithItsBackslashAndJoinsBelowIt) {
    ASSERT_EQ(drive_, "T:");
    std::int64_t entries = 0, folders = 0, files = 0;
    ::testing::internal::CaptureStdout();
    treedumpMORE(drive_.c_str(), 0, -1, entries, folders, files);
    const std::string printed = ::testing::internal::GetCapturedStdout();

    std::string expected = "FLDR:T:\\\n";
    for (const std::string& line : inOrder([](const char* path) { return std::string("FILE:") + path; },
                                           [] { return std::vector<std::string>{"FLDR:T:\\s\\", "FILE:T:\\s\\b"}; })) {
        expected += line + "\n";
    }
    EXPECT_EQ(printed, expected);
    EXPECT_EQ(entries, 3);
    EXPECT_EQ(folders, 2);
    EXPECT_EQ(files, 2);
}

TEST_F(DriveRoot, PoolWalkersGiveTheRootAsTheDriveWithItsBackslash) {
    const testing_fixtures::FixedZone zone;
    std::vector<std::uint8_t> pool(1 << 16);
    const std::int64_t capacity = static_cast<std::int64_t>(pool.size());

    std::int64_t folders = 0, used = 0;
    treedumpPOOL_DIRonly(drive_.c_str(), 0, -1, folders, pool.data(), capacity, used);
    EXPECT_EQ(poolLines(pool, used), (std::vector<std::string>{"T:\\", "T:\\s\\"}));
    EXPECT_EQ(folders, 2);

    std::int64_t files = 0;
    used = 0;
    treedumpPOOL_FILonly(drive_.c_str(), 0, -1, files, pool.data(), capacity, used);
    EXPECT_EQ(poolLines(pool, used),
              inOrder([](const char* path) { return std::string(path); }, [] { return std::vector<std::string>{"T:\\s\\b"}; }));
    EXPECT_EQ(files, 2);

    // A file line's path begins at column 52.
    files = 0;
    used = 0;
    treedumpPOOL(drive_.c_str(), 0, -1, files, pool.data(), capacity, used);
    std::vector<std::string> paths;
    for (const std::string& line : poolLines(pool, used)) paths.push_back(line.substr(51));
    EXPECT_EQ(paths, inOrder([](const char* path) { return std::string(path); },
                             [] { return std::vector<std::string>{"T:\\s\\b"}; }));
}

TEST_F(DriveRoot, DirectoryReaderListsTheRootWithoutDotEntries) {
    std::vector<std::uint8_t> pool(1 << 16);
    std::int64_t count = 0, used = 0;
    PORT_OpenReadCloseDIR(root_.c_str(), count, pool.data(), static_cast<std::int64_t>(pool.size()), used);
    ASSERT_EQ(count, 2);
    std::vector<std::string> names;
    for (std::int64_t i = 0; i < count; ++i) {
        const std::uint8_t* record = pool.data() + i * kDirEntryRecordSize;
        const std::string name(reinterpret_cast<const char*>(record + kRecordNameOffset));
        names.push_back(name);
        EXPECT_EQ(record[kRecordTypeOffset], name == "s" ? 1 : 2) << name;
        EXPECT_EQ(record[kRecordSizeOffset], name == "a" ? 4 : 0) << name;
    }
    EXPECT_EQ(names, order_);
}

}  // namespace
}  // namespace tl
