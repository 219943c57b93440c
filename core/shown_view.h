// The view shown, decided in one place: its line i, its line count and the width of its line
// numbers, as the list window, the position readout and the searches read them; a filter shows
// the lines of the view under it that its index names.
#pragma once

#include <cstdint>
#include <string>

#include "state/listing.h"
#include "state/view.h"

namespace tl {

// The directory view is shown (with or without a filter over it), not the tree slot.
inline bool directoryViewShown() { return DIRORTREE_FLAG != 0; }

// Line n of the view under any filter: the directory view's, or the tree slot's. Without a copy:
// valid until its lines change.
inline const std::string& baseLine(std::int64_t n) { return directoryViewShown() ? FILEARRAY[n] : FILEARRAY_TREE[n]; }

// Line i (1 to FILECOUNT_FILTER) of the filtered view: the line of the view under the filter
// that entry i of the filter's index names. Only while a filter is applied.
inline const std::string& FILEARRAY_FILTERFUNCTION(std::int64_t i) { return baseLine(FILEARRAY_FILTERFASTER[i]); }

// Line i (1 to shownCount()) of the view shown, without a copy.
inline const std::string& shownLine(std::int64_t i) {
    return FILTER_APPLY_FLAG != 0 ? FILEARRAY_FILTERFUNCTION(i) : baseLine(i);
}

// The number of lines of the view shown.
inline std::int64_t shownCount() {
    if (FILTER_APPLY_FLAG != 0) return FILECOUNT_FILTER;
    return directoryViewShown() ? FILECOUNT : FILECOUNT_TREE;
}

// The width of the position readout's line number: the filtered count's while a filter is
// applied, else that of the view under it.
inline std::int64_t shownNumberWidth() {
    if (FILTER_APPLY_FLAG != 0) return FIELDLINENUM_FILTER;
    return directoryViewShown() ? FIELDLINENUM : FIELDLINENUM_TREE;
}

}  // namespace tl
