// The tree walkers: every path below a folder, depth first in each folder's own order, printed
// to standard output or written into the path pool as zero-terminated lines.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tl {

// Common arguments: path, the folder without its trailing separator (the empty path is the
// root folder "/"); depth, 0 from callers and otherwise unused; separatorFlag, 0 joins paths
// with "/" and any other value with "\"; then the counters, which are only ever increased; then
// the pool, its capacity and its used counter (the caller sets counters and used to 0).
//
// A path opens as a folder when a directory open succeeds on it (links are followed); every
// other path is a leaf. A folder already open on the way down (a link back to an ancestor) is
// taken as a leaf. Paths have no length limit and depth none but memory: lines are full paths
// however long. A walk holds a fixed few folders open, and goes on with one where the process
// has no more to spare; a folder that does not open for want of handles is left out, neither
// folder nor leaf, and counted in leftOut when it is given. A folder renamed while the walk is
// below it is walked whole, its paths as they were walked; one removed meanwhile has what the
// walk had not yet visited of it left out.
// A pool line that does not fit sets used to 0 (the overflow mark); the walk goes on.

// What a walk left out for want of handles: folders that did not open because the process held
// as many handles as it may. They are neither printed nor written nor counted.
struct LeftOut {
    std::int64_t folders = 0;  // how many
    std::string first;         // the path of the first, as walked
};

// TreeConsoleLine per visited path, the start included: "FLDR:" path separator for a folder,
// "FILE:" path for a leaf, each with a line feed. entries counts the paths below the start,
// folders and files the visited paths of each kind, the start included.
void treedumpMORE(const char* path, std::int32_t depth, std::int32_t separatorFlag, std::int64_t& entries,
                  std::int64_t& folders, std::int64_t& files, LeftOut* leftOut = nullptr);

// A start folder's entry as a directory read of it has just found it.
struct ListedEntry {
    bool folder;          // a folder by its status (links followed), else a regular file
    std::int64_t size;    // bytes
    const char* stamp;    // the StampText of its modification time, 23 characters
};

// What a directory read of the start folder learnt of its entries, in the folder's own order, for
// a walk right after it: a leaf found there needs no status of its own.
class StartFolderListing {
public:
    // The start folder's entry called name, looked for after the one found last; false when the
    // listing does not have it there (a kind the read skips, a folder changed meanwhile).
    virtual bool find(std::string_view name, ListedEntry& entry) = 0;

protected:
    ~StartFolderListing() = default;
};

// TreeFileLine per leaf (the start too when it does not open):
//   columns 1-19  size, 000,000,000,001,234 (sizes of 10^15 or more lose their leading digits)
//   column  20    blank
//   columns 21-24 unit by the size's digit count: " [B]" 1-3, "[KB]" 4-6, "[MB]" 7-9, "[GB]" 10-12, "[TB]" 13+
//   columns 25-26 blanks
//   columns 27-49 StampText of the modification time
//   columns 50-51 blanks
//   columns 52-   path
// A leaf whose status cannot be read shows size 0 and the epoch. files counts every leaf,
// stored or not; after an overflow the pool holds the lines stored since the last one.
void treedumpPOOL(const char* path, std::int32_t depth, std::int32_t separatorFlag, std::int64_t& files,
                  std::uint8_t* pool, const std::int64_t& capacity, std::int64_t& used, LeftOut* leftOut = nullptr);

// treedumpMORE and treedumpPOOL in one walk: the same console lines and counters, and the same
// pool lines with their count in poolFiles. listing, when not null, gives the statuses of the
// start folder's entries.
void treedumpMOREandPOOL(const char* path, std::int32_t depth, std::int32_t separatorFlag, std::int64_t& entries,
                         std::int64_t& folders, std::int64_t& files, std::int64_t& poolFiles, std::uint8_t* pool,
                         const std::int64_t& capacity, std::int64_t& used, StartFolderListing* listing,
                         LeftOut* leftOut = nullptr);

// TreeDirLine per folder, the start included: path and separator. A folder whose line does not
// fit is counted but its children are not visited.
void treedumpPOOL_DIRonly(const char* path, std::int32_t depth, std::int32_t separatorFlag, std::int64_t& folders,
                          std::uint8_t* pool, const std::int64_t& capacity, std::int64_t& used, LeftOut* leftOut = nullptr);

// Counts the paths below the start; writes nothing.
void treedump(const char* path, std::int32_t depth, std::int32_t separatorFlag, std::int64_t& entries,
              LeftOut* leftOut = nullptr);

// The bare path of every leaf below the start.
void treedumpPOOL_FILonly(const char* path, std::int32_t depth, std::int32_t separatorFlag, std::int64_t& files,
                          std::uint8_t* pool, const std::int64_t& capacity, std::int64_t& used, LeftOut* leftOut = nullptr);

}  // namespace tl
