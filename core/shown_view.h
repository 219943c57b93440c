// The view shown, decided in one place: its line i, its line count and the width of its line
// numbers, as the list window and the position readout read them.
#pragma once

#include <cstdint>
#include <string_view>

#include "state/listing.h"
#include "state/view.h"

namespace tl {

// The directory view is shown (with or without a filter over it), not the tree slot.
inline bool directoryViewShown() { return DIRORTREE_FLAG != 0; }

// Line i (1 to shownCount()) of the view shown, read where it is kept: valid until its lines change.
inline std::string_view shownLine(std::int64_t i) { return directoryViewShown() ? std::string_view(FILEARRAY[i]) : FILEARRAY_TREE[i]; }

// The number of lines of the view shown.
inline std::int64_t shownCount() { return directoryViewShown() ? FILECOUNT : FILECOUNT_TREE; }

// The width of the position readout's line number: the filtered count's while a filter is
// applied, else that of the view under it.
inline std::int64_t shownNumberWidth() {
    if (FILTER_APPLY_FLAG != 0) return FIELDLINENUM_FILTER;
    return directoryViewShown() ? FIELDLINENUM : FIELDLINENUM_TREE;
}

}  // namespace tl
