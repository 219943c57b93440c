// Memory held by a range of address space, from the system's own account of its pages.
#include "tests/support/memory_in_use.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/mman.h>
#include <unistd.h>

#include <vector>
#endif

namespace testing_support {

#ifdef _WIN32

std::int64_t memoryInUse(const std::uint8_t* start, std::int64_t size) {
    const std::uint8_t* const end = start + size;
    std::int64_t bytes = 0;
    for (const std::uint8_t* at = start; at < end;) {
        MEMORY_BASIC_INFORMATION region;
        // VirtualQuery describes the run of pages, from the one holding at, that share one state;
        // a failed query ends the walk and keeps the bytes counted so far.
        if (VirtualQuery(at, &region, sizeof region) == 0) break;
        const auto* regionEnd = static_cast<const std::uint8_t*>(region.BaseAddress) + region.RegionSize;
        if (regionEnd > end) regionEnd = end;
        // Bytes are counted from at, not from the region's base, so a start inside a page counts
        // only its own part of that page.
        if (region.State == MEM_COMMIT) bytes += regionEnd - at;
        at = regionEnd;
    }
    return bytes;
}

#else

std::int64_t memoryInUse(const std::uint8_t* start, std::int64_t size) {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    // mincore needs a page-aligned address, so the range starts at start's page; with 4096-byte
    // pages, start 0x1010 and size 0x2000 give first 0x1000, end 0x3010 and three entries.
    const auto first = reinterpret_cast<std::uintptr_t>(start) / page * page;
    const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(start) + static_cast<std::uintptr_t>(size);
    std::vector<unsigned char> resident((end - first + page - 1) / page);
    if (mincore(reinterpret_cast<void*>(first), end - first, resident.data()) != 0) return -1;
    std::int64_t pages = 0;
    // Only the low bit of each entry marks a resident page, so the result is always whole pages.
    for (const unsigned char flags : resident) pages += flags & 1;
    return pages * static_cast<std::int64_t>(page);
}

#endif

}  // namespace testing_support
