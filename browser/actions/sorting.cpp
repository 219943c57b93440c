// Sorting the directory view: each entry becomes one record of fixed size with the key column
// first, the records are sorted by their raw bytes in one memory block, and each sorted record,
// put back into display order, becomes the entry's line and columns.
#include "browser/actions/sorting.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "browser/actions/action_basics.h"
#include "browser/listing_model.h"
#include "console/console.h"
#include "core/record_sort.h"
#include "state/cursor.h"
#include "state/detected_input.h"
#include "state/listing.h"
#include "state/view.h"

namespace tl {

namespace {

// ---------------------------------------------------------------------------------------------
// The records
// ---------------------------------------------------------------------------------------------

constexpr std::size_t kTypeWidth = 10;
constexpr std::size_t kSizeWidth = 19;
constexpr std::size_t kTimeWidth = 23;
// A name has at most 255 characters, so at least one blank follows it in its field.
constexpr std::size_t kNameWidth = 256;
// Every record, and every entry line after a sort: the four fields, blanks between them and a
// zero byte last.
constexpr std::int16_t kRecordLength = 315;

// Where each field of a record begins, from 0: the key's field first, the fields that break its
// ties after it.
struct Layout {
    std::size_t type;
    std::size_t size;
    std::size_t time;
    std::size_t name;
};

// The blanks between the fields stay blanks, and byte 314 is the zero byte:
//   F1  type 0-9      size 12-30    time 33-55    name 58-313
//   F2  size 0-18     type 19-28    time 33-55    name 58-313
//   F3  time 0-22     type 23-32    size 35-53    name 58-313
//   F4  name 0-255    type 256-265  size 268-286  time 289-311
constexpr std::array<Layout, 4> kLayouts = {{
    {0, 12, 33, 58},
    {19, 0, 33, 58},
    {23, 35, 0, 58},
    {256, 268, 289, 0},
}};
// The F1 layout is also the entry line's.
constexpr const Layout& kDisplayOrder = kLayouts[0];

void place(char* record, std::size_t at, std::string_view field, std::size_t width) {
    std::memcpy(record + at, field.data(), std::min(field.size(), width));
}

// Entry k's fields, laid out in a record of blanks that ends with its zero byte.
void layOut(char* record, const Layout& layout, std::int64_t k) {
    std::memset(record, ' ', kRecordLength - 1);
    record[kRecordLength - 1] = '\0';
    place(record, layout.type, FILETY[k], kTypeWidth);
    place(record, layout.size, FILESI[k], kSizeWidth);
    place(record, layout.time, FILETM[k], kTimeWidth);
    place(record, layout.name, FILENA[k], kNameWidth);
}

// Names that a record cannot give back wait here under their whole record, and a sorted record
// equal to that one takes one of them back: a name that ends in blanks, which once padded cannot
// be told from the same name without them, and the whole name of an entry whose line shows it
// cut. Records equal byte for byte differ at most in the blanks at the end of their names, or
// are entries listed alike under the same cut, so which of them takes which name does not matter
// as long as each is taken once; the one left when the waiting names are used up is the name
// without blanks at its end, or a line without a whole name.
class WaitingNames {
public:
    void keep(std::string_view record, std::string_view name) { waiting_[std::string(record)].emplace_back(name); }

    // A name waiting under the sorted record, or `otherwise`; valid until the next name is taken.
    std::string_view take(std::string_view record, std::string_view otherwise) {
        if (!waiting_.empty()) {
            const auto names = waiting_.find(record);
            if (names != waiting_.end() && !names->second.empty()) {
                taken_ = std::move(names->second.back());
                names->second.pop_back();
                return taken_;
            }
        }
        return otherwise;
    }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::unordered_map<std::string, std::vector<std::string>, Hash, std::equal_to<>> waiting_;
    std::string taken_;  // the name taken last
};

// The four columns that a sort reorders, made anew in display order.
struct SortedColumns {
    OneBasedLines type, size, time, name;

    SortedColumns(std::int64_t entries, std::int64_t nameBytes) {
        for (OneBasedLines* column : {&type, &size, &time, &name}) column->clear();
        type.reserve(entries, entries * static_cast<std::int64_t>(kTypeWidth));
        size.reserve(entries, entries * static_cast<std::int64_t>(kSizeWidth));
        time.reserve(entries, entries * static_cast<std::int64_t>(kTimeWidth));
        name.reserve(entries, nameBytes);
    }
};

// The next entry, in display order, becomes the sorted record: its line and its four columns.
void takeBack(const char* record, const Layout& layout, std::int64_t k, WaitingNames& blankEnded, SortedColumns& columns) {
    const std::string_view type(record + layout.type, kTypeWidth);
    const std::string_view size(record + layout.size, kSizeWidth);
    const std::string_view time(record + layout.time, kTimeWidth);
    const std::string_view nameField(record + layout.name, kNameWidth);
    std::string& line = FILEARRAY[k];
    line.resize(kRecordLength);
    char* const out = line.data();
    std::memset(out, ' ', kRecordLength - 1);
    out[kRecordLength - 1] = '\0';
    std::memcpy(out + kDisplayOrder.type, type.data(), kTypeWidth);
    std::memcpy(out + kDisplayOrder.size, size.data(), kSizeWidth);
    std::memcpy(out + kDisplayOrder.time, time.data(), kTimeWidth);
    std::memcpy(out + kDisplayOrder.name, nameField.data(), kNameWidth);
    columns.type.push_back(type);
    columns.size.push_back(size);
    columns.time.push_back(time);
    columns.name.push_back(blankEnded.take(std::string_view(record, kRecordLength),
                                           nameField.substr(0, nameField.find_last_not_of(' ') + 1)));
}

// ---------------------------------------------------------------------------------------------
// The step
// ---------------------------------------------------------------------------------------------

constexpr std::array<std::int64_t*, 4> kReleaseFlags = {
    &ISF1RELEASED_FLAG, &ISF2RELEASED_FLAG, &ISF3RELEASED_FLAG, &ISF4RELEASED_FLAG};

// Only the directory view without a filter is sorted, and only with no Alt key held; F3 not
// while left Shift is held either, since left Shift with F3 is the clipboard search.
bool blockMayAct(std::int16_t key) {
    if (keyHeld(con::key::rightAlt) || keyHeld(con::key::leftAlt)) return false;
    if (key == 3 && keyHeld(con::key::leftShift)) return false;
    return FILTER_APPLY_FLAG == 0 && DIRORTREE_FLAG != 0;
}

void sortBlock(std::int16_t key) {
    std::int64_t& released = *kReleaseFlags[key - 1];
    if (released != 1 || !blockMayAct(key)) return;
    markActivity();
    released = 0;
    const std::int16_t markedBefore = WHICHCOLUMNISSORTED;
    WHICHCOLUMNISSORTED = key;
    const std::string status = std::string("F").append(std::to_string(key)).append(" released");
    showBusy(status);
    if (POSIX_FILEDIRCOUNT >= 2) {
        if (sortEntries(key)) {
            paintFromTop();
            CURRENTLINE = 1;
        } else {
            // Nothing was sorted, so the marker keeps the column that the view is sorted by.
            WHICHCOLUMNISSORTED = markedBefore;
        }
    }
    showDone(status);
    soundCue(kCueG);
}

}  // namespace

bool sortEntries(std::int16_t key) {
    const Layout& layout = kLayouts[key - 1];
    const std::int64_t elements = POSIX_FILEDIRCOUNT;
    con::MemoryBlock memory = con::reserveMemory(elements * kRecordLength);
    if (memory.data == nullptr) {
        con::raiseError(con::Error::OutOfMemory, "no memory block to sort " + std::to_string(elements) + " entries");
        return false;
    }
    auto* const block = reinterpret_cast<char*>(memory.data);
    WaitingNames blankEnded;
    WaitingNames wholeNames;
    std::int64_t nameBytes = 0;
    for (std::int64_t i = 0; i < elements; ++i) {
        char* record = block + kRecordLength * i;
        layOut(record, layout, i + 1);
        const std::string_view name = FILENA[i + 1];
        nameBytes += static_cast<std::int64_t>(name.size());
        if (name.ends_with(' ')) blankEnded.keep(std::string_view(record, kRecordLength), name);
        const auto whole = wholeNamesOfCutLines.find(i + 1);
        if (whole != wholeNamesOfCutLines.end()) wholeNames.keep(std::string_view(record, kRecordLength), whole->second);
    }
    QUICKSORT_GRANULARITY(block, elements, kRecordLength);
    SortedColumns sorted(elements, nameBytes);
    WholeNamesByLine sortedWholeNames;
    for (std::int64_t i = 0; i < elements; ++i) {
        const char* record = block + kRecordLength * i;
        takeBack(record, layout, i + 1, blankEnded, sorted);
        const std::string_view whole = wholeNames.take(std::string_view(record, kRecordLength), {});
        if (!whole.empty()) sortedWholeNames.emplace(i + 1, whole);
    }
    wholeNamesOfCutLines = std::move(sortedWholeNames);
    FILETY = std::move(sorted.type);
    FILESI = std::move(sorted.size);
    FILETM = std::move(sorted.time);
    FILENA = std::move(sorted.name);
    con::freeMemory(memory);
    return true;
}

void sortOnFunctionKeys() {
    for (std::int16_t key = 1; key <= 4; ++key) sortBlock(key);
}

}  // namespace tl
