// The path pool's writers' contract, shared by the directory reader and the tree walkers: an
// item of n bytes is stored only while used + n stays below the capacity (the pool's last byte
// is never filled); otherwise nothing is stored and used becomes 0, the overflow mark.
#pragma once

#include <cstdint>

namespace tl {

// Where to write an item of n bytes, with used already moved past it; null after an overflow.
inline std::uint8_t* reservePoolItem(std::uint8_t* pool, const std::int64_t& capacity, std::int64_t& used, std::int64_t n) {
    if (used + n >= capacity) {
        used = 0;
        return nullptr;
    }
    std::uint8_t* item = pool + used;
    used += n;
    return item;
}

}  // namespace tl
