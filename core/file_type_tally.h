// The file-type tally: how many paths of a tree's lines match each of a set of wildcard patterns,
// and how many bytes those files hold.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "state/one_based_lines.h"

namespace tl {

struct FileTypeTally {
    std::int64_t files = 0;  // lines whose path the pattern matches
    std::int64_t bytes = 0;  // the lengths of those files that are regular files
};

// Where the path of a tree line begins: 8 characters past its first ":" (a TreeFileLine's is the
// hour colon of its time stamp, so its path), or from its 8th character when it has none; the
// empty text when the line is shorter. The path ends at the line's first zero byte: a tree line
// ends with one, and any other line must be followed by one (as a std::string's text is).
const char* treeLinePath(std::string_view line);

// For every line, its path is matched against every pattern (Brumlik_Wildcard_CaseInsensitive)
// and each match adds the line to that pattern's tally (tallies[k] for patterns[k]), with the
// file's length. The length comes from the file's status, links followed; the file is never
// opened, so a named pipe cannot block the tally and a file without read permission still has
// its length. A path that is not a regular file, or whose status cannot be read (removed since
// the tree was read, say), counts as a file with no bytes. tallies must hold one per pattern;
// they are set, not added to.
void tallyFileTypes(const OneBasedLines& lines, std::span<const std::string> patterns, std::span<FileTypeTally> tallies);

}  // namespace tl
