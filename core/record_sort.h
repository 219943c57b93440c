// The sort of fixed-size records in place by their raw bytes. The caller chooses the key by
// laying each record out with the key field first and the fields that break ties after it.
#pragma once

#include <cstdint>

namespace tl {

// Sorts the n records of g bytes that lie back to back from block into ascending order of their
// bytes, compared as unsigned values over the whole record. The block holds at least n x g
// bytes. Nothing happens for n below 2 or g below 1. Records that compare equal are identical,
// so the order among them cannot be told apart.
void QUICKSORT_GRANULARITY(void* block, std::int64_t n, std::int16_t g);

}  // namespace tl
