// The file-type tally over a tree's lines: one pass over the lines, each path matched against
// every pattern, and each matching file's status read at most once.
#include "core/file_type_tally.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "core/wildcard.h"
#include "platform/system.h"

namespace tl {

namespace {

constexpr std::size_t kPathAfterColon = 8;   // a TreeFileLine's path starts 8 past its hour colon
constexpr std::size_t kPathWithoutColon = 7;  // 0-based start when a line has no colon

// The length of a regular file by its status; anything else, or no status, has none.
std::int64_t regularFileLength(const char* path) {
    os::FileStatus status{};
    if (!os::fileStatus(path, status) || status.kind != os::EntryKind::File) return 0;
    return status.size;
}

// Sparse files can claim more bytes together than 64 bits hold: the total stops at the largest.
std::int64_t addBytes(std::int64_t total, std::int64_t length) {
    constexpr std::int64_t largest = std::numeric_limits<std::int64_t>::max();
    return total > largest - length ? largest : total + length;
}

}  // namespace

const char* treeLinePath(std::string_view line) {
    const auto* colon = static_cast<const char*>(std::memchr(line.data(), ':', line.size()));
    const std::size_t start = colon != nullptr ? static_cast<std::size_t>(colon - line.data()) + kPathAfterColon
                                               : kPathWithoutColon;
    return start < line.size() ? line.data() + start : "";
}

void tallyFileTypes(const OneBasedLines& lines, std::span<const std::string> patterns, std::span<FileTypeTally> tallies) {
    std::fill(tallies.begin(), tallies.end(), FileTypeTally{});
    for (std::int64_t i = 1; i <= lines.size(); ++i) {
        const char* path = treeLinePath(lines[i]);
        std::int64_t length = -1;  // read on the line's first match, reused by any further one
        for (std::size_t k = 0; k < patterns.size(); ++k) {
            if (Brumlik_Wildcard_CaseInsensitive(patterns[k].c_str(), path) == 0) continue;
            if (length < 0) length = regularFileLength(path);
            tallies[k].files += 1;
            tallies[k].bytes = addBytes(tallies[k].bytes, length);
        }
    }
}

}  // namespace tl
