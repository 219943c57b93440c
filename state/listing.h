// The lines of the directory view and of the tree (or file) view, their counts and number widths.
// FILECOUNT and FIELDLINENUM always describe the list now on screen.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "state/declare.h"
#include "state/one_based.h"
#include "state/one_based_lines.h"

namespace tl {

// Entry line numbers and the whole names of the entries that their lines show cut.
using WholeNamesByLine = std::map<std::int64_t, std::string>;

#define TL_LISTING_GLOBALS(VALUE, OBJECT) \
    OBJECT(OneBased<std::string>, FILEARRAY)                /* directory view: one listing line per entry, then five footer lines */ \
    OBJECT(OneBasedLines, FILEARRAY_TREE)                   /* tree view lines (each ending with a zero character), read in treeLinesPool where the walk wrote them */ \
    OBJECT(OneBased<std::int64_t>, FILEARRAY_FILTERFASTER)  /* base-view line numbers that pass the filter, ascending, each once; grows as the filter records them */ \
    VALUE(std::int64_t, FILECOUNT, 0)                       /* lines of the view now shown (filtered lines while a filter is on) */ \
    VALUE(std::int64_t, FILECOUNT_DIR, 0)                   /* lines of the directory view */ \
    VALUE(std::int64_t, FILECOUNT_TREE, 0)                  /* tree lines, or 64-byte lines of the file view */ \
    VALUE(std::int64_t, FILECOUNT_FILTER, 0)                /* lines that pass the filter */ \
    VALUE(std::int64_t, FIELDLINELEN, 19)                   /* width of the dot-filled number field */ \
    VALUE(std::int64_t, FIELDLINENUM, 0)                    /* width of the line-number field of the view shown (FILECOUNT with digit groups) */ \
    VALUE(std::int64_t, FIELDLINENUM_DIR, 0)                /* the same for the directory view */ \
    VALUE(std::int64_t, FIELDLINENUM_TREE, 0)               /* the same for the tree or file view */ \
    VALUE(std::int64_t, FIELDLINENUM_FILTER, 0)             /* the same for the filtered view */ \
    VALUE(std::int64_t, POSIX_FILEDIRCOUNT, 0)              /* entries read from the browsed folder, "." and ".." included */ \
    VALUE(std::int64_t, POSIX_DIRCOUNT, 0)                  /* of those, the directories */ \
    VALUE(std::int64_t, POSIX_FILECOUNT, 0)                 /* of those, the regular files */ \
    VALUE(std::int64_t, TOTALSIZE, 0)                       /* sum of the listed entries' sizes, folders included */ \
    VALUE(std::int64_t, FLD, 0)                             /* folders that opened in the counting walk, the start included */ \
    VALUE(std::int64_t, FLS, 0)                             /* other entries of the counting walk */ \
    OBJECT(OneBasedLines, FILETY)                           /* per entry: type column */ \
    OBJECT(OneBasedLines, FILESI)                           /* per entry: size field */ \
    OBJECT(OneBasedLines, FILESIRAW)                        /* per entry: size as plain decimal digits */ \
    OBJECT(OneBasedLines, FILETM)                           /* per entry: time stamp text */ \
    OBJECT(OneBasedLines, FILENA)                           /* per entry: name */ \
    OBJECT(WholeNamesByLine, wholeNamesOfCutLines)          /* entry line -> whole name, for the lines whose FILENA is cut (Windows only); set by the directory read, reordered by a sort */ \
    VALUE(std::int16_t, WHICHCOLUMNISSORTED, 0)             /* 0 none, 1..4 the column last sorted by F1..F4; reset on entering a folder */ \

TL_LISTING_GLOBALS(TL_DECLARE_VALUE, TL_DECLARE_OBJECT)

}  // namespace tl
