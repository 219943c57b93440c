// Reserving the path pool.
#include "browser/pool_reservation.h"

#include <charconv>
#include <cstdio>
#include <limits>
#include <new>

#include "browser/settings_file.h"
#include "state/pool.h"
#include "console/console.h"

namespace tl {

namespace {

// The largest count of GB whose byte size still fits the pool's 64-bit capacity.
constexpr std::int64_t maxGigabytes = (std::int64_t{1} << 33) - 1;
// Where the halving stops looking for address space; a pool found short of the size asked is
// halved once more, so the smallest pool taken is half of it.
constexpr std::int64_t smallestTried = std::int64_t{1} << 20;

// One block for both halves of a pool of `size` bytes; empty when the address space is not there.
con::MemoryBlock reserveHalves(std::int64_t size) {
    if (size > std::numeric_limits<std::int64_t>::max() / 2) return {};
    return con::reserveMemory(2 * size);
}

}  // namespace

std::int64_t poolGigabytes(const std::string& line4) {
    if (line4.empty()) return defaultPoolGigabytes;
    std::size_t first = line4.find_first_not_of(" \t");
    std::size_t last = line4.find_last_not_of(" \t");
    std::int64_t value = 0;
    if (first != std::string::npos) {
        const char* begin = line4.data() + first;
        const char* end = line4.data() + last + 1;
        const auto result = std::from_chars(begin, end, value);
        if (result.ec == std::errc{} && result.ptr == end && value >= 1 && value <= maxGigabytes) return value;
    }
    refuseSetting(4, line4,
                  "is not a positive whole number of GB; using " + std::to_string(defaultPoolGigabytes) + " GB");
    return defaultPoolGigabytes;
}

void reservePathPool(std::int64_t gigabytes) {
    const std::int64_t asked = gigabytes << 30;
    std::int64_t size = asked;
    con::MemoryBlock block = reserveHalves(size);
    while (block.data == nullptr && size > smallestTried) {
        size /= 2;
        block = reserveHalves(size);
    }
    if (block.data != nullptr && size != asked) {
        // The address space is short: the rest of the program gets as much of it as the pool took.
        // The window's thread may take some of what is released before the half is reserved; the
        // halving then goes on.
        con::freeMemory(block);
        do {
            size /= 2;
            block = reserveHalves(size);
        } while (block.data == nullptr && size > smallestTried / 2);
    }
    if (block.data == nullptr) {
        std::fprintf(stderr, "cannot reserve %lld bytes for the path pool, nor even %lld\n", static_cast<long long>(asked),
                     static_cast<long long>(size));
        throw std::bad_alloc();
    }
    if (size != asked) {
        std::fprintf(stderr, "cannot reserve %lld bytes for the path pool; reserved %lld\n", static_cast<long long>(asked),
                     static_cast<long long>(size));
    }
    MHANDLEXMM = block.data;
    treeLinesPool = block.data + size;
    POOLTOHOUSEPATHS_MAXSIZE = size;
}

}  // namespace tl
