// The record sort: ascending unsigned byte order over whole records of any size, checked on
// small hand-made cases, against std::sort on random records, and on an order that makes every
// split around the middle record as uneven as it can be.

#include "core/record_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace tl {
namespace {

using Record = std::vector<std::uint8_t>;

// Sorts the records (all of one size) in a block of exactly their bytes and reads them back.
std::vector<Record> sortedRecords(const std::vector<Record>& records) {
    const std::size_t size = records.empty() ? 1 : records.front().size();
    std::vector<std::uint8_t> block;
    for (const Record& record : records) block.insert(block.end(), record.begin(), record.end());
    QUICKSORT_GRANULARITY(block.data(), static_cast<std::int64_t>(records.size()), static_cast<std::int16_t>(size));
    std::vector<Record> sorted;
    for (auto at = block.begin(); at != block.end(); at += static_cast<std::ptrdiff_t>(size)) sorted.emplace_back(at, at + static_cast<std::ptrdiff_t>(size));
    return sorted;
}

Record text(const std::string& bytes) { return Record(bytes.begin(), bytes.end()); }

std::vector<Record> texts(std::initializer_list<const char*> list) {
    std::vector<Record> records;
    for (const char* bytes : list) records.push_back(text(bytes));
    return records;
}

// A record of size bytes, all blanks but for the given first bytes.
Record padded(const std::string& start, std::size_t size) {
    Record record(size, ' ');
    std::copy(start.begin(), start.end(), record.begin());
    return record;
}

TEST(RecordSort, SmallCases) {
    struct Case {
        const char* what;
        std::vector<Record> input;
        std::vector<Record> sorted;
    };
    const Case cases[] = {
        {"two in order", texts({"ab", "ba"}), texts({"ab", "ba"})},
        {"two reversed", texts({"ba", "ab"}), texts({"ab", "ba"})},
        {"two equal", texts({"xy", "xy"}), texts({"xy", "xy"})},
        {"already sorted", texts({"a1", "b2", "c3", "d4", "e5", "f6", "g7"}), texts({"a1", "b2", "c3", "d4", "e5", "f6", "g7"})},
        {"reversed", texts({"g7", "f6", "e5", "d4", "c3", "b2", "a1"}), texts({"a1", "b2", "c3", "d4", "e5", "f6", "g7"})},
        {"all equal", texts({"qqq", "qqq", "qqq", "qqq", "qqq"}), texts({"qqq", "qqq", "qqq", "qqq", "qqq"})},
        {"only the last byte differs", texts({"name2", "name0", "name1"}), texts({"name0", "name1", "name2"})},
        {"bytes are unsigned", {text("a\x80"), text("a\x7f"), text("a\xff"), text("a\x01")},
         {text("a\x01"), text("a\x7f"), text("a\x80"), text("a\xff")}},
        {"the first difference decides", texts({"b...", "a~~~", "ab..", "a.~~"}), texts({"a.~~", "ab..", "a~~~", "b..."})},
        {"one byte a record", texts({"z", "\x80", "a", "\x7f", "a", "0"}), {text("0"), text("a"), text("a"), text("z"), text("\x7f"), text("\x80")}},
    };
    for (const Case& c : cases) EXPECT_EQ(sortedRecords(c.input), c.sorted) << c.what;
}

TEST(RecordSort, ListingRecordsDifferingOnlyInTheirLastByte) {
    constexpr std::size_t kListingRecord = 315;
    std::vector<Record> records;
    for (std::uint8_t last : {0xFF, 0x80, 0x00, 0x7F, 0x20, 0x81}) {
        records.push_back(padded(" FILE.....", kListingRecord));
        records.back().back() = last;
    }
    std::vector<Record> expected = records;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sortedRecords(records), expected);
    EXPECT_EQ(sortedRecords(records).back().back(), 0xFF);
}

TEST(RecordSort, ManyEqualRecordsEnd) {
    const std::vector<Record> records(5'000, padded("same", 315));
    EXPECT_EQ(sortedRecords(records), records);
}

TEST(RecordSort, FewerThanTwoRecordsOrNoBytesLeaveTheBlockAlone) {
    std::uint8_t block[] = {9, 3, 7, 1};
    QUICKSORT_GRANULARITY(block, 1, 4);
    QUICKSORT_GRANULARITY(block, 0, 1);
    QUICKSORT_GRANULARITY(block, -5, 1);
    QUICKSORT_GRANULARITY(block, 4, 0);
    QUICKSORT_GRANULARITY(block, 4, -1);
    EXPECT_EQ(Record(std::begin(block), std::end(block)), (Record{9, 3, 7, 1}));
    QUICKSORT_GRANULARITY(nullptr, 0, 315);
}

// Random records, also over small alphabets on both sides of 0x80 so that long shared prefixes
// and equal records are common, for record sizes on both sides of the sizes that a swap moves
// at once.
TEST(RecordSort, AgreesWithStdSortOnRandomRecords) {
    std::mt19937_64 random(1107);
    for (const std::size_t size : {1, 2, 3, 7, 8, 9, 31, 32, 33, 41, 64, 315}) {
        for (const int alphabet : {2, 5, 256}) {
            std::uniform_int_distribution<int> pick(0, alphabet - 1);
            for (std::size_t n = 0; n <= 300; ++n) {
                std::vector<Record> records(n, Record(size));
                for (Record& record : records)
                    for (std::uint8_t& byte : record) byte = static_cast<std::uint8_t>(alphabet == 256 ? pick(random) : 0x7E + pick(random));
                std::vector<Record> expected = records;
                std::sort(expected.begin(), expected.end());
                ASSERT_EQ(sortedRecords(records), expected) << "size " << size << ", alphabet " << alphabet << ", " << n << " records";
            }
        }
    }
}

// The order in which the middle record of every segment is its greatest: each split then takes
// a single record off the segment. Record k holds its rank, big-endian, in its first 4 bytes.
std::vector<Record> unevenSplits(std::size_t n, std::size_t size) {
    std::vector<std::size_t> position(n);
    std::iota(position.begin(), position.end(), 0);
    std::vector<std::uint32_t> rank(n);
    for (std::size_t last = n; last-- > 0;) {
        rank[position[last / 2]] = static_cast<std::uint32_t>(last);
        std::swap(position[last / 2], position[last]);
    }
    std::vector<Record> records(n, Record(size, ' '));
    for (std::size_t k = 0; k < n; ++k)
        for (int b = 0; b < 4; ++b) records[k][static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(rank[k] >> (24 - 8 * b));
    return records;
}

TEST(RecordSort, SortsAnOrderThatSplitsEverySegmentUnevenly) {
    for (const std::size_t size : {4, 315}) {
        for (const std::size_t n : {100, 5'000, 20'000}) {
            const std::vector<Record> records = unevenSplits(n, size);
            std::vector<Record> expected = records;
            std::sort(expected.begin(), expected.end());
            ASSERT_EQ(sortedRecords(records), expected) << size << " bytes, " << n << " records";
        }
    }
}

}  // namespace
}  // namespace tl
