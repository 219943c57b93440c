// Times the record sort against the C library's qsort comparing with memcmp, on 100,000 records
// of 315 bytes as the directory view builds them, once per sort key (type, size, time, name),
// and on an input that makes every split around the middle record as uneven as it can be. Both
// sort the same copy of the records; the median of 5 alternated runs each gives the ratio.
// Then the whole F-key action on the same 100,000 entries as a directory read leaves them:
// records filled, sorted and turned back into lines and columns, against sorting an index of the
// entries by their columns and rebuilding the columns and lines in its order.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <numeric>
#include <random>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "bench/support/bench_support.h"
#include "browser/actions/sorting.h"
#include "core/local_time_texts.h"
#include "core/number_texts.h"
#include "core/record_sort.h"
#include "state/state.h"

namespace {

constexpr std::int64_t kRecords = 100'000;
constexpr std::size_t kRecordSize = 315;
constexpr int kNameField = 256;

// One directory entry's columns as the listing shows them.
struct Entry {
    std::string type;  // " DIRECTORY" or " FILE....."
    std::string size;  // 19 characters, right-aligned behind dots
    std::string time;  // 23 characters of StampText
    std::string name;  // as the folder holds it; some end in blanks
};

// Names as folders hold them: random words, numbered series that share a long prefix, and
// extensions in both cases. A name may come twice; the caller keeps the first.
std::string randomName(std::mt19937_64& random) {
    static constexpr char kCharacters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-. ";
    static constexpr const char* kExtensions[] = {".txt", ".cpp", ".h", ".JPG", ".png", ".pdf", ".tar.gz", ""};
    std::uniform_int_distribution<int> kind(0, 9);
    std::uniform_int_distribution<int> extension(0, std::size(kExtensions) - 1);
    switch (kind(random)) {
    case 0:
    case 1: {
        char numbered[16];
        std::snprintf(numbered, sizeof numbered, "IMG_%05d.JPG", std::uniform_int_distribution<int>(0, 99'999)(random));
        return numbered;
    }
    case 2: return "report-2023-" + std::to_string(std::uniform_int_distribution<int>(1, 9'999)(random)) + ".pdf";
    default: {
        std::string name;
        const int length = std::uniform_int_distribution<int>(3, 40)(random);
        std::uniform_int_distribution<int> pick(0, sizeof kCharacters - 2);
        while (static_cast<int>(name.size()) < length) name += kCharacters[pick(random)];
        return name + kExtensions[extension(random)];
    }
    }
}

std::vector<Entry> makeEntries() {
    std::mt19937_64 random(20230108);
    std::vector<Entry> entries;
    std::unordered_set<std::string> names;
    const std::time_t now = std::time(nullptr);
    std::uniform_int_distribution<std::int64_t> age(0, 10LL * 365 * 86400);
    std::uniform_real_distribution<double> magnitude(0.0, 10.0);
    char stamp[tl::kStampTextSize];
    for (std::int64_t k = 0; k < kRecords; ++k) {
        const bool folder = k < 2 || random() % 12 == 0;
        Entry entry;
        entry.type = folder ? " DIRECTORY" : " FILE.....";
        entry.size = tl::ADDCOMMASPADDEDLEN(folder ? 4096 : static_cast<std::int64_t>(std::pow(10.0, magnitude(random))));
        tl::writeStampText(now - age(random), stamp);
        entry.time.assign(stamp, sizeof stamp);
        do entry.name = k == 0 ? "." : k == 1 ? ".." : randomName(random);
        while (!names.insert(entry.name).second);
        entries.push_back(std::move(entry));
    }
    return entries;
}

// The record of one entry with the given sort key's column first, the others after it.
std::string layout(const Entry& e, int key) {
    std::string name = e.name;
    name.resize(kNameField, ' ');
    std::string record;
    switch (key) {
    case 1: record = e.type + "  " + e.size + "  " + e.time + "  " + name; break;
    case 2: record = e.size + e.type + "    " + e.time + "  " + name; break;
    case 3: record = e.time + e.type + "  " + e.size + "    " + name; break;
    default: record = name + e.type + "  " + e.size + "  " + e.time + "  "; break;
    }
    record += '\0';
    return record;
}

std::vector<std::byte> makeBlock(const std::vector<Entry>& entries, int key) {
    std::vector<std::byte> block(entries.size() * kRecordSize);
    for (std::size_t k = 0; k < entries.size(); ++k) std::memcpy(&block[k * kRecordSize], layout(entries[k], key).data(), kRecordSize);
    return block;
}

// Records whose middle one is always the greatest of its segment: the order that takes the
// most splits. Record k holds its rank as a big-endian number in its first 8 bytes.
std::vector<std::byte> makeUnevenBlock() {
    std::vector<std::int64_t> position(kRecords);
    std::iota(position.begin(), position.end(), 0);
    std::vector<std::uint64_t> rank(kRecords);
    for (std::int64_t last = kRecords - 1; last >= 0; --last) {
        rank[position[last / 2]] = last;
        std::swap(position[last / 2], position[last]);
    }
    std::vector<std::byte> block(kRecords * kRecordSize, std::byte{' '});
    for (std::int64_t k = 0; k < kRecords; ++k)
        for (int b = 0; b < 8; ++b) block[k * kRecordSize + b] = std::byte(rank[k] >> (56 - 8 * b));
    return block;
}

int compareRecords(const void* a, const void* b) { return std::memcmp(a, b, kRecordSize); }

// One warm-up each, then 5 alternated runs on fresh copies of source; prints both medians and the ratio.
void compare(const char* name, const std::vector<std::byte>& source) {
    std::vector<std::byte> ours(source.size());
    std::vector<std::byte> peers(source.size());
    std::vector<double> ourTimes;
    std::vector<double> peerTimes;
    for (int run = 0; run <= bench::kRuns; ++run) {
        ours = source;
        const double ourSeconds = bench::secondsOf([&] { tl::QUICKSORT_GRANULARITY(ours.data(), kRecords, kRecordSize); });
        peers = source;
        const double peerSeconds = bench::secondsOf([&] { std::qsort(peers.data(), kRecords, kRecordSize, compareRecords); });
        if (ours != peers) {
            std::printf("%s: the two sorts disagree\n", name);
            std::exit(1);
        }
        if (run == 0) continue;
        ourTimes.push_back(ourSeconds);
        peerTimes.push_back(peerSeconds);
    }
    const double ourMedian = bench::median(ourTimes);
    const double peerMedian = bench::median(peerTimes);
    std::printf("%s: %.2f ms\n%s_qsort: %.2f ms\n%s ratio: %.3f\n", name, ourMedian * 1e3, name, peerMedian * 1e3, name,
                ourMedian / peerMedian);
    std::fflush(stdout);
}

// ---------------------------------------------------------------------------------------------
// The whole action
// ---------------------------------------------------------------------------------------------

// The entry columns and the listing lines, with five footer lines, as a directory read of the
// entries leaves them.
void loadListing(const std::vector<Entry>& entries) {
    const auto n = static_cast<std::int64_t>(entries.size());
    tl::POSIX_FILEDIRCOUNT = n;
    std::vector<std::string> type, size, time, name;
    tl::FILEARRAY.resize(n + 5);
    for (std::int64_t k = 1; k <= n; ++k) {
        const Entry& e = entries[k - 1];
        type.push_back(e.type);
        size.push_back(e.size);
        time.push_back(e.time);
        name.push_back(e.name);
        tl::FILEARRAY[k] = e.type + "  " + e.size + "  " + e.time + "  " + e.name;
    }
    tl::FILETY.assign(type);
    tl::FILESI.assign(size);
    tl::FILETM.assign(time);
    tl::FILENA.assign(name);
    tl::FILESIRAW.assign(std::vector<std::string>(entries.size()));
    tl::FILEARRAY[n + 2] = "Path:        /bench/";
}

std::vector<std::string> linesOf(const tl::OneBasedLines& column) {
    std::vector<std::string> lines;
    for (std::int64_t k = 1; k <= column.size(); ++k) lines.emplace_back(column[k]);
    return lines;
}

// The names compared as the sort's name field holds them: padded with blanks.
int comparePadded(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    if (const int order = std::memcmp(a.data(), b.data(), common); order != 0) return order;
    const bool aLonger = a.size() > b.size();
    const std::string_view longer = aLonger ? a : b;
    for (std::size_t i = common; i < longer.size(); ++i) {
        if (longer[i] != ' ') return (static_cast<unsigned char>(longer[i]) > ' ') == aLonger ? 1 : -1;
    }
    return 0;
}

// The peer of the action: an index of the entries sorted by comparing their columns, the key's
// first and the others after it in the sort's order of ties, then the columns and the lines
// rebuilt in the index's order, the lines in the same 315-character form.
void indexSort(int key) {
    enum Column { Type, Size, Time, Name };
    static constexpr Column kTies[4][4] = {
        {Type, Size, Time, Name}, {Size, Type, Time, Name}, {Time, Type, Size, Name}, {Name, Type, Size, Time}};
    const std::int64_t n = tl::POSIX_FILEDIRCOUNT;
    std::vector<std::string_view> type, size, time, name;
    for (std::int64_t k = 1; k <= n; ++k) {
        type.push_back(tl::FILETY[k]);
        size.push_back(tl::FILESI[k]);
        time.push_back(tl::FILETM[k]);
        name.push_back(tl::FILENA[k]);
    }
    std::vector<std::int64_t> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](std::int64_t a, std::int64_t b) {
        for (const Column column : kTies[key - 1]) {
            int c = 0;
            switch (column) {
            case Type: c = type[a].compare(type[b]); break;
            case Size: c = size[a].compare(size[b]); break;
            case Time: c = time[a].compare(time[b]); break;
            case Name: c = comparePadded(name[a], name[b]); break;
            }
            if (c != 0) return c < 0;
        }
        return false;
    });
    tl::OneBasedLines sortedType, sortedSize, sortedTime, sortedName;
    for (tl::OneBasedLines* column : {&sortedType, &sortedSize, &sortedTime, &sortedName}) column->clear();
    for (std::int64_t i = 0; i < n; ++i) {
        const std::int64_t from = order[i];
        sortedType.push_back(type[from]);
        sortedSize.push_back(size[from]);
        sortedTime.push_back(time[from]);
        sortedName.push_back(name[from]);
        std::string& line = tl::FILEARRAY[i + 1];
        line.assign(type[from]).append("  ").append(size[from]).append("  ").append(time[from]).append("  ").append(name[from]);
        line.resize(kRecordSize - 1, ' ');
        line += '\0';
    }
    tl::FILETY = std::move(sortedType);
    tl::FILESI = std::move(sortedSize);
    tl::FILETM = std::move(sortedTime);
    tl::FILENA = std::move(sortedName);
}

// One warm-up each, then 5 alternated runs, each from the unsorted listing; prints both medians
// and the ratio.
void compareAction(const char* name, const std::vector<Entry>& entries, int key) {
    std::vector<double> ourTimes;
    std::vector<double> peerTimes;
    for (int run = 0; run <= bench::kRuns; ++run) {
        loadListing(entries);
        const double ourSeconds = bench::secondsOf([&] { tl::sortEntries(static_cast<std::int16_t>(key)); });
        const std::vector<std::string> ourLines = tl::FILEARRAY.items();
        const std::vector<std::string> ourNames = linesOf(tl::FILENA);
        loadListing(entries);
        const double peerSeconds = bench::secondsOf([&] { indexSort(key); });
        if (ourLines != tl::FILEARRAY.items() || ourNames != linesOf(tl::FILENA)) {
            std::printf("%s: the two actions disagree\n", name);
            std::exit(1);
        }
        if (run == 0) continue;
        ourTimes.push_back(ourSeconds);
        peerTimes.push_back(peerSeconds);
    }
    const double ourMedian = bench::median(ourTimes);
    const double peerMedian = bench::median(peerTimes);
    std::printf("%s: %.2f ms\n%s_index_sort: %.2f ms\n%s ratio: %.3f\n", name, ourMedian * 1e3, name,
                peerMedian * 1e3, name, ourMedian / peerMedian);
    std::fflush(stdout);
}

}  // namespace

int main() {
    tl::resetState();
    tzset();
    const std::vector<Entry> entries = makeEntries();
    static constexpr const char* kNames[] = {"sort_by_type", "sort_by_size", "sort_by_time", "sort_by_name"};
    for (int key = 1; key <= 4; ++key) compare(kNames[key - 1], makeBlock(entries, key));
    compare("sort_uneven_splits", makeUnevenBlock());
    static constexpr const char* kActions[] = {"action_by_type", "action_by_size", "action_by_time", "action_by_name"};
    for (int key = 1; key <= 4; ++key) compareAction(kActions[key - 1], entries, key);
    return 0;
}
