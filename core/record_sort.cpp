// The record sort: an iterative quicksort whose waiting segments sit on a small explicit stack,
// each segment split around a copy of its middle record by two scans that move towards each
// other. A segment that keeps splitting badly is finished by a heap sort, so no input takes
// longer than n log n comparisons.

#include "core/record_sort.h"

#include <bit>
#include <cstddef>
#include <cstring>
#include <memory>

namespace tl {

namespace {

// A segment of records still to be sorted, as the byte offsets of its first and last record from
// the block's start, and the number of splits it may still take before the heap sort finishes it.
struct Segment {
    std::int64_t first;
    std::int64_t last;
    int splitsLeft;
};

// The larger part of every split waits and the smaller one goes on, so the segment in work at
// least halves with every part that waits: at most log2 n parts wait at once, 64 for any n.
constexpr int kStackSlots = 64;

// Exchanges two records through registers, in chunks of fixed sizes that the compiler turns
// into plain loads and stores, with no third record.
template <std::size_t kChunk>
void swapChunks(std::byte*& a, std::byte*& b, std::size_t& size) {
    std::byte held[kChunk];
    for (; size >= kChunk; size -= kChunk, a += kChunk, b += kChunk) {
        std::memcpy(held, a, kChunk);
        std::memcpy(a, b, kChunk);
        std::memcpy(b, held, kChunk);
    }
}

void swapRecords(std::byte* a, std::byte* b, std::size_t size) {
    swapChunks<32>(a, b, size);
    swapChunks<8>(a, b, size);
    swapChunks<1>(a, b, size);
}

// Places the record held into the heap of count records from first at the hole root, moving the
// greater child up into the hole until no child orders after the held record.
void siftDown(std::byte* first, std::size_t root, std::size_t count, std::size_t size, const std::byte* held) {
    for (std::size_t child = 2 * root + 1; child < count; root = child, child = 2 * root + 1) {
        if (child + 1 < count && std::memcmp(first + child * size, first + (child + 1) * size, size) < 0) ++child;
        if (std::memcmp(held, first + child * size, size) >= 0) break;
        std::memcpy(first + root * size, first + child * size, size);
    }
    std::memcpy(first + root * size, held, size);
}

// Sorts count records from first; held is room for one record.
void heapSort(std::byte* first, std::size_t count, std::size_t size, std::byte* held) {
    for (std::size_t root = count / 2; root-- > 0;) {
        std::memcpy(held, first + root * size, size);
        siftDown(first, root, count, size, held);
    }
    for (std::size_t end = count - 1; end > 0; --end) {
        std::memcpy(held, first + end * size, size);
        std::memcpy(first + end * size, first, size);
        siftDown(first, 0, end, size, held);
    }
}

}  // namespace

void QUICKSORT_GRANULARITY(void* block, std::int64_t n, std::int16_t g) {
    if (n < 2 || g < 1) return;
    const auto size = static_cast<std::size_t>(g);
    const std::int64_t step = g;
    std::byte* const start = static_cast<std::byte*>(block);
    const auto at = [start](std::int64_t offset) { return start + offset; };
    const auto pivot = std::make_unique_for_overwrite<std::byte[]>(size);

    Segment stack[kStackSlots];
    int waiting = 0;
    stack[waiting++] = {0, (n - 1) * step, 2 * static_cast<int>(std::bit_width(static_cast<std::uint64_t>(n)))};
    while (waiting > 0) {
        auto [first, last, splitsLeft] = stack[--waiting];
        while (first < last) {
            const std::int64_t records = (last - first) / step + 1;
            if (splitsLeft-- == 0) {
                heapSort(at(first), static_cast<std::size_t>(records), size, pivot.get());
                break;
            }
            std::memcpy(pivot.get(), at(first + (records - 1) / 2 * step), size);
            // The first pass stops i at or before the middle record and j at or after it, so
            // neither scan leaves the segment and both parts come out shorter than it. j may end
            // one record before the segment, which is why the scans hold offsets, not pointers.
            std::int64_t i = first;
            std::int64_t j = last;
            do {
                while (std::memcmp(at(i), pivot.get(), size) < 0) i += step;
                while (std::memcmp(at(j), pivot.get(), size) > 0) j -= step;
                if (i <= j) {
                    if (i < j) swapRecords(at(i), at(j), size);
                    i += step;
                    j -= step;
                }
            } while (i <= j);
            // The parts first..j and i..last: the larger waits, the smaller goes on at once.
            if (j - first < last - i) {
                if (i < last) stack[waiting++] = {i, last, splitsLeft};
                last = j;
            } else {
                if (first < j) stack[waiting++] = {first, j, splitsLeft};
                first = i;
            }
        }
    }
}

}  // namespace tl
