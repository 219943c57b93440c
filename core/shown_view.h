// The view shown, decided in one place: its line i, its line count and the width of its line
// numbers, as the list window, the position readout and the searches read them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "state/file_view.h"
#include "state/listing.h"
#include "state/view.h"
#include "core/file_view_lines.h"

namespace tl {

// The directory view is shown (with or without a filter over it), not the tree slot.
inline bool directoryViewShown() { return DIRORTREE_FLAG != 0; }

// The tree slot is shown and holds the file view: neither tree is loaded in it.
inline bool fileViewShown() { return DIRORTREE_FLAG == 0 && TREEDUMPPOOLFLAG + TREEDUMPPOOL_DIRONLYFLAG == 0; }

// Line n of the view under any filter: a directory or tree line read where it is kept, or a
// file-view line built into shownHexLine. Valid until those lines change, a file-view line until
// the next.
inline std::string_view baseLine(std::int64_t n) {
    if (directoryViewShown()) return FILEARRAY[n];
    if (!fileViewShown()) return FILEARRAY_TREE[n];
    readHexViewLine(n, shownHexLine);
    return shownHexLine;
}

// Line i (1 to FILECOUNT_FILTER) of the filtered view: the line of the view under the filter
// that entry i of the filter's index names; a file-view line keeps its own offset.
inline std::string_view FILEARRAY_FILTERFUNCTION(std::int64_t i) { return baseLine(FILEARRAY_FILTERFASTER[i]); }

// Line i (1 to shownCount()) of the view shown.
inline std::string_view shownLine(std::int64_t i) {
    return FILTER_APPLY_FLAG != 0 ? FILEARRAY_FILTERFUNCTION(i) : baseLine(i);
}

// The number of lines of the view shown.
inline std::int64_t shownCount() {
    if (FILTER_APPLY_FLAG != 0) return FILECOUNT_FILTER;
    return directoryViewShown() ? FILECOUNT : FILECOUNT_TREE;
}

// Lines first to first + count - 1 of the view shown, each handed in turn to use(line). The
// file view's lines come from one positioned read for up to 64 of them, not one read each.
template <class Use>
void forEachShownLine(std::int64_t first, std::int64_t count, Use use) {
    if (FILTER_APPLY_FLAG == 0 && fileViewShown()) {
        forEachHexViewLine(first, count, use);
        return;
    }
    for (std::int64_t i = first; i < first + count; ++i) use(shownLine(i));
}

// The width of the position readout's line number: the filtered count's while a filter is
// applied, else that of the view under it.
inline std::int64_t shownNumberWidth() {
    if (FILTER_APPLY_FLAG != 0) return FIELDLINENUM_FILTER;
    return directoryViewShown() ? FIELDLINENUM : FIELDLINENUM_TREE;
}

}  // namespace tl
