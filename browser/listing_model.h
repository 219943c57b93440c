// The line sets of the views and their loaders: the initial load, the directory read, the listing
// build, the tree walk and parse, and the view reset.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tl {

// Run once by start-up: help screen, pool, the start folder's listing, the tree count printed
// to standard output, the files tree and the listing lines; sets GETCL.
void initialLoad();

// The browsed folder's entries into the entry columns (the working directory must be it).
void directoryRead();
// The directory view's lines from the entry columns, with the five footer lines.
void listingBuild();
// One walk of the browsed folder into the pool, cut into FILEARRAY_TREE; `folders` picks the
// tree of folders instead of the tree of files.
void treeWalkAndParse(bool folders);
// FILECOUNT and FIELDLINENUM from the row of the view that DIRORTREE_FLAG now selects: the
// directory view's, or the tree slot's.
void takeShownCounts();
// The list window painted from the view's first line, with the cursor line on row 1.
void paintFromTop();
// paintFromTop with the position readout, presented.
void viewReset();
// The directory view and the tree slot trade places, without a filter, shown from the top.
void flipView();

// total + size, held at the largest (or smallest) 64-bit value instead of wrapping past it: a
// folder of sparse files can claim more than 2^63 bytes.
std::int64_t addToTotalSize(std::int64_t total, std::int64_t size);

// The name of the entry on directory line `line`, whole also where the line shows it cut.
std::string_view entryName(std::int64_t line);

// The browsed folder as the walkers take it: without its separator (empty for the root).
std::string walkPath();

// A folder path as the browser keeps it: ending with the separator. The empty path, no folder,
// stays empty.
std::string withSeparator(std::string folder);

}  // namespace tl
