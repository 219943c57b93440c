// Sorting the directory view in ascending order by one of its columns: F1 type, F2 size, F3 time,
// F4 name. The entry lines and the entry columns are rearranged in place; the footer stays last.
#pragma once

#include <cstdint>

namespace tl {

// The sorting step of a pass: the blocks of F1, F2, F3 and F4 in turn, each acting when its
// release flag is 1 (from the key or from the side panel and scroll strip), no Alt key is held,
// for F3 left Shift is not held either (left Shift with F3 is the clipboard search), and the
// directory view is shown without a filter. Such a block clears its flag, marks its column in
// WHICHCOLUMNISSORTED, sorts the entries between its busy and done statuses (when there are two
// or more) and shows the view from its first line.
void sortOnFunctionKeys();

// The POSIX_FILEDIRCOUNT entries of FILEARRAY and of the entry columns in ascending order of the
// column of `key` (1 type, 2 size, 3 time, 4 name), ties broken by the columns after it; each
// entry line becomes 315 characters, its name padded with blanks to 256 and a zero character
// after it. FILENA keeps every name exact, blanks at its end included. False, with nothing
// changed, when the sort's memory block cannot be made (after the console's error dialog).
bool sortEntries(std::int16_t key);

}  // namespace tl
