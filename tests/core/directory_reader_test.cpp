// The directory reader: which entries become records, in which order, their fields, the pool's
// capacity boundaries, and the single-handle routines.

#include "core/directory_reader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "tests/core/fixture_folders.h"
#include "tests/support/file_override.h"
#include "tests/support/temp_folder.h"

namespace tl {
namespace {

using testing_fixtures::FixedZone;
using testing_fixtures::yieldOrder;

// One record of the pool decoded into plain fields, for comparison.
struct Record {
    int type;
    std::int64_t size;
    std::string time;
    std::string name;
};

// Records lie back to back, kDirEntryRecordSize bytes each; the size is eight little-endian bytes
// rebuilt from the highest down, the time is 24 characters without a zero, and the name is read up
// to its zero.
Record recordAt(const std::vector<std::uint8_t>& pool, std::int64_t index) {
    const std::uint8_t* at = pool.data() + index * kDirEntryRecordSize;
    std::uint64_t size = 0;
    for (int i = 7; i >= 0; --i) size = size << 8 | at[kRecordSizeOffset + i];
    return {at[kRecordTypeOffset], static_cast<std::int64_t>(size),
            std::string(reinterpret_cast<const char*>(at + kRecordTimeOffset), 24),
            std::string(reinterpret_cast<const char*>(at + kRecordNameOffset))};
}

// A pool of exactly `capacity` bytes followed by guard bytes that must stay untouched.
struct GuardedPool {
    // The reader is told only `capacity`; the 16 bytes past it hold 0xA5, which guardIntact
    // checks.
    explicit GuardedPool(std::int64_t size) : capacity(size), bytes(static_cast<std::size_t>(size) + 16, 0xA5) {}
    bool guardIntact() const {
        for (std::size_t i = static_cast<std::size_t>(capacity); i < bytes.size(); ++i) {
            if (bytes[i] != 0xA5) return false;
        }
        return true;
    }
    std::int64_t capacity;
    std::vector<std::uint8_t> bytes;
};

class DirectoryReader : public ::testing::Test {
protected:
    void read(const std::string& path, GuardedPool& pool) {
        // Both outputs start at -7, so a call that leaves either unwritten fails the test's
        // expectations.
        count = used = -7;
        PORT_OpenReadCloseDIR(path.c_str(), count, pool.bytes.data(), pool.capacity, used);
        EXPECT_TRUE(pool.guardIntact());
    }

    // A file, a folder, a link to each, a dangling link and a named pipe.
    std::string sixRecordFolder() {
        const std::string folder = fixture.folder("six");
        fixture.file("six/file", std::string(1234, 'x'));
        fixture.folder("six/sub");
        fixture.link("six/file-link", "file");
        fixture.link("six/sub-link", "sub");
        fixture.link("six/dangling", "missing");
        testing_fixtures::namedPipe(folder + "/pipe");
        // Times are set after the links are made, and reading through file-link and sub-link must
        // give these same times.
        fixture.touch("six/file", "2023-01-08 17:13:21");
        fixture.touch("six/sub", "2023-12-25 09:05:00");
        return folder;
    }

    FixedZone zone;
    testing_support::TempFolder fixture;
    std::int64_t count = 0;
    std::int64_t used = 0;
};

// An empty folder still yields "." and "..", both of type 1; "." takes the folder's own size and
// ".." the size of its parent, the fixture folder.
TEST_F(DirectoryReader, EmptyFolderGivesDotAndDotDot) {
    const std::string folder = fixture.folder("empty");
    GuardedPool pool(1 << 16);
    read(folder, pool);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(used, 2 * kDirEntryRecordSize);
    struct stat self, parent;
    ASSERT_EQ(stat(folder.c_str(), &self), 0);
    ASSERT_EQ(stat(fixture.path().c_str(), &parent), 0);
    const std::vector<std::string> order = yieldOrder(folder, true);
    for (std::int64_t i = 0; i < 2; ++i) {
        const Record record = recordAt(pool.bytes, i);
        EXPECT_EQ(record.type, 1);
        EXPECT_EQ(record.name, order[static_cast<std::size_t>(i)]);
        EXPECT_EQ(record.size, record.name == "." ? self.st_size : parent.st_size);
    }
}

// A Linux name has at most 255 bytes, which a record's name field holds whole with its zero:
// none is cut, so the read keeps no whole name beside the records, of any name's length.
TEST_F(DirectoryReader, ALinuxNameOfEveryLengthIsHeldWholeAndNeverCut) {
    const std::string folder = fixture.folder("lengths");
    std::vector<std::string> names;
    for (const std::size_t length : {1, 200, 254, 255}) names.push_back(std::string(length, 'n'));
    // Four names of 1, 200, 254 and 255 bytes, and one of 84 + 57 + 6 + 108 = 255 bytes mixing
    // ASCII, 0xFF bytes and other non-ASCII bytes.
    names.push_back(std::string(84, 'x') + std::string(57, '\xFF') + "\xE6\x97\xA5\xE6\x9C\xAC" + std::string(108, 'y'));
    for (const std::string& name : names) fixture.file("lengths/" + name, "x");
    GuardedPool pool(1 << 16);
    // The list starts with a stale entry, which the read must clear even though it adds none.
    std::vector<WholeName> wholeNames = {{1, "left from before"}};
    count = used = -7;
    PORT_OpenReadCloseDIR(folder.c_str(), count, pool.bytes.data(), pool.capacity, used, &wholeNames);
    // Five files plus "." and "..".
    ASSERT_EQ(count, 7);
    EXPECT_TRUE(wholeNames.empty());
    std::vector<std::string> recorded;
    for (std::int64_t i = 0; i < count; ++i) recorded.push_back(recordAt(pool.bytes, i).name);
    for (const std::string& name : names) {
        EXPECT_NE(std::find(recorded.begin(), recorded.end(), name), recorded.end()) << name.size();
    }
}

TEST_F(DirectoryReader, SixRecordsInTheFoldersOwnOrder) {
    const std::string folder = sixRecordFolder();
    GuardedPool pool(1 << 16);
    read(folder, pool);
    EXPECT_EQ(count, 6);
    EXPECT_EQ(used, 6 * kDirEntryRecordSize);

    struct stat sub;
    ASSERT_EQ(stat((folder + "/sub").c_str(), &sub), 0);
    std::vector<std::string> expectedNames;
    // Eight entries with "." and ".."; the dangling link and the pipe give no record, leaving six
    // in the folder's own order.
    for (const std::string& name : yieldOrder(folder, true)) {
        if (name != "dangling" && name != "pipe") expectedNames.push_back(name);
    }
    ASSERT_EQ(expectedNames.size(), 6u);
    for (std::int64_t i = 0; i < count; ++i) {
        const Record record = recordAt(pool.bytes, i);
        EXPECT_EQ(record.name, expectedNames[static_cast<std::size_t>(i)]);
        // Links are followed: file-link carries the file's type, size and time, and sub-link the
        // folder's.
        if (record.name == "file" || record.name == "file-link") {
            EXPECT_EQ(record.type, 2) << record.name;
            EXPECT_EQ(record.size, 1234) << record.name;
            EXPECT_EQ(record.time, "Sun Jan  8 17:13:21 2023") << record.name;
        } else if (record.name == "sub" || record.name == "sub-link") {
            EXPECT_EQ(record.type, 1) << record.name;
            EXPECT_EQ(record.size, sub.st_size) << record.name;
            EXPECT_EQ(record.time, "Mon Dec 25 09:05:00 2023") << record.name;
        } else {
            // Only "." and ".." reach this branch; they are folders.
            EXPECT_EQ(record.type, 1) << record.name;
        }
    }
}

TEST_F(DirectoryReader, RecordsStopAtThePoolsCapacity) {
    const std::string empty = fixture.folder("empty");
    const std::string five = fixture.folder("five");
    for (const char* name : {"a", "b", "c"}) fixture.file(std::string("five/") + name, "z");
    struct Case {
        const std::string& folder;
        std::int64_t capacity;
        std::int64_t count;
        std::int64_t used;
    };
    // Traced, a record is kept only when the pool has room past its end, so a capacity of exactly
    // n records holds n - 1 and one byte more holds n; where the pool runs out `used` stays 0, and
    // only a folder read whole reports its bytes.
    const Case cases[] = {
        {empty, kDirEntryRecordSize, 0, 0},
        {empty, kDirEntryRecordSize - 1, 0, 0},
        {five, kDirEntryRecordSize * 3, 2, 0},
        {empty, kDirEntryRecordSize * 3 + 1, 2, 2 * kDirEntryRecordSize},
        {empty, kDirEntryRecordSize * 2, 1, 0},
    };
    for (const Case& c : cases) {
        GuardedPool pool(c.capacity);
        read(c.folder, pool);
        EXPECT_EQ(count, c.count) << c.folder << " in " << c.capacity;
        EXPECT_EQ(used, c.used) << c.folder << " in " << c.capacity;
        if (c.count > 0) {
            // The last kept record is the listing's entry at that position, so a full pool keeps a
            // prefix of the folder's order.
            EXPECT_EQ(recordAt(pool.bytes, c.count - 1).name, yieldOrder(c.folder, true)[static_cast<std::size_t>(c.count - 1)]);
        }
    }
}

// The statuses of a folder's entries are taken side by side, batch by batch; every record must
// still carry its own entry's, in the folder's order, up to where the pool is full.
TEST_F(DirectoryReader, EveryRecordOfABigFolderCarriesItsOwnStatus) {
    // File number n has n bytes, so each file record's size must equal the number in its name.
    constexpr int kFiles = 5000;  // entries for a few batches of the folder's reading
    const std::string big = fixture.folder("big");
    for (int size = 0; size < kFiles; ++size) testing_fixtures::sizedFile(fixture.file("big/" + std::to_string(size)), size);
    const std::vector<std::string> order = yieldOrder(big, true);
    // One pool holds every record and one stops partway; the extra byte gives room for exactly
    // `records` records under the capacity rule traced above.
    for (const std::int64_t records : {std::int64_t{kFiles + 2}, std::int64_t{3210}}) {
        GuardedPool pool(kDirEntryRecordSize * records + 1);
        read(big, pool);
        ASSERT_EQ(count, records);
        for (std::int64_t i = 0; i < count; ++i) {
            const Record record = recordAt(pool.bytes, i);
            ASSERT_EQ(record.name, order[static_cast<std::size_t>(i)]);
            if (record.type == 2) {
                EXPECT_EQ(record.size, std::stoll(record.name)) << record.name;
            }
        }
    }
}

// Under low limits of open descriptors the status workers take fewer handles, or none: every
// entry still becomes its record, every time.
TEST_F(DirectoryReader, EveryEntryIsReadUnderALowDescriptorLimit) {
    const std::string big = fixture.folder("big");
    for (int size = 0; size < 3000; ++size) testing_fixtures::sizedFile(fixture.file("big/" + std::to_string(size)), size);
    // An unlimited read, 3000 files plus "." and "..", gives the reference bytes for the limited
    // reads.
    GuardedPool whole(kDirEntryRecordSize * 4000);
    read(big, whole);
    ASSERT_EQ(count, 3002);
    const std::vector<std::uint8_t> records(whole.bytes.begin(), whole.bytes.begin() + used);
    for (const unsigned limit : {8u, 16u, 32u}) {
        for (int round = 0; round < 3; ++round) {
            GuardedPool pool(kDirEntryRecordSize * 4000);
            {
                // The limit holds only for this block, so it is lifted before the next pool is
                // made.
                const testing_fixtures::DescriptorLimit limited(limit);
                read(big, pool);
            }
            EXPECT_EQ(count, 3002) << limit;
            // Each limited read must give byte for byte the same records, in the same order.
            EXPECT_TRUE(std::equal(records.begin(), records.end(), pool.bytes.begin())) << limit;
        }
    }
}

TEST_F(DirectoryReader, PathThatIsNoFolderLeavesThePoolUntouched) {
    const std::string file = fixture.file("plain", "text");
    // A plain file and a missing path both leave count and used at 0 and the pool's first byte
    // still 0xA5: nothing was written.
    for (const std::string& path : {file, fixture / "missing"}) {
        GuardedPool pool(1 << 12);
        read(path, pool);
        EXPECT_EQ(count, 0) << path;
        EXPECT_EQ(used, 0) << path;
        EXPECT_EQ(pool.bytes[0], 0xA5) << path;
    }
}

// A folder with search permission whose entries cannot be read still gives its own "." and its
// parent's "..", from their statuses.
TEST_F(DirectoryReader, UnreadableFolderGivesDotAndDotDot) {
    struct stat parent;
    ASSERT_EQ(stat(fixture.path().c_str(), &parent), 0);
    // 0111 grants only search; 0333 grants write and search; neither grants reading the entries.
    for (const mode_t mode : {mode_t{0111}, mode_t{0333}}) {
        SCOPED_TRACE(mode);
        const std::string folder = fixture.folder("sealed" + std::to_string(mode));
        fixture.file("sealed" + std::to_string(mode) + "/inside", "i");
        fixture.touch("sealed" + std::to_string(mode), "2023-01-08 17:13:21");
        struct stat self;
        // The status is taken before chmod, while the folder can still be read.
        ASSERT_EQ(stat(folder.c_str(), &self), 0);
        ASSERT_EQ(chmod(folder.c_str(), mode), 0);
        const testing_support::WithoutFileOverride asAnyUser;
        GuardedPool pool(1 << 16);
        read(folder, pool);
        ASSERT_EQ(count, 2);
        EXPECT_EQ(used, 2 * kDirEntryRecordSize);
        const Record dot = recordAt(pool.bytes, 0);
        const Record dotDot = recordAt(pool.bytes, 1);
        EXPECT_EQ(dot.name, ".");
        EXPECT_EQ(dot.type, 1);
        EXPECT_EQ(dot.size, self.st_size);
        // The folder's time comes from its own status; the time of ".." is not checked.
        EXPECT_EQ(dot.time, "Sun Jan  8 17:13:21 2023");
        EXPECT_EQ(dotDot.name, "..");
        EXPECT_EQ(dotDot.type, 1);
        EXPECT_EQ(dotDot.size, parent.st_size);
    }
}

TEST_F(DirectoryReader, SingleHandleReadsEveryEntryOfAnyKind) {
    const std::string folder = sixRecordFolder();
    // Here a successful open gives -1, while a missing path gives 0.
    ASSERT_EQ(PORT_opendir(folder.c_str()), -1);
    std::vector<std::string> names;
    char name[kRecordNameSize];
    char time[kRecordTimeSize];
    char untouched[2] = {'u', 'u'};
    for (;;) {
        std::int64_t size = -1;
        std::int32_t type = -1;
        // The time buffer is filled with '#' before each call, so that an entry without a status
        // is seen to leave it alone.
        std::memset(time, '#', sizeof time);
        // A return of 0 ends the listing; every entry comes back, the dangling link and the pipe
        // too, and the two bytes passed by address must stay as they are.
        if (PORT_readdir(name, size, type, &untouched[0], &untouched[1], time) == 0) break;
        names.push_back(name);
        const std::string entry = name;
        // Type 2 is a file or a link to one, 1 a folder or a link to one, and 0 the pipe and the
        // dangling link.
        const int expectedType = entry == "file" || entry == "file-link" ? 2 : entry == "pipe" || entry == "dangling" ? 0 : 1;
        EXPECT_EQ(type, expectedType) << entry;
        if (entry == "file") {
            EXPECT_EQ(size, 1234);
            EXPECT_EQ(std::string(time, sizeof time), "Sun Jan  8 17:13:21 2023");
        }
        if (entry == "dangling") {
            EXPECT_EQ(size, -1);  // no status: size and time not touched
            EXPECT_EQ(time[0], '#');
        }
    }
    PORT_closedir();
    // The single handle yields the whole listing in the folder's order, "." and ".." included.
    EXPECT_EQ(names, yieldOrder(folder, true));
    EXPECT_EQ(untouched[0], 'u');
    EXPECT_EQ(untouched[1], 'u');

    std::int64_t size = 0;
    std::int32_t type = 0;
    // After PORT_closedir there is no open folder, so PORT_readdir returns 0 at once.
    EXPECT_EQ(PORT_readdir(name, size, type, nullptr, nullptr, time), 0);  // closed: nothing to read
    EXPECT_EQ(PORT_opendir((fixture / "missing").c_str()), 0);
    // A failed open leaves no folder to read either.
    EXPECT_EQ(PORT_readdir(name, size, type, nullptr, nullptr, time), 0);
}

}  // namespace
}  // namespace tl
