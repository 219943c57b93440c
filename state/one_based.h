// Arrays indexed from 1, as the browser's procedures count lines, rows and log entries.
// An index outside the array raises the console's subscript error and yields a scratch element.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace tl {

// Set at start-up to the console's error dialog; no hook means the index is simply refused.
inline void (*subscriptOutOfRange)(std::int64_t index, std::int64_t size) = nullptr;

template <class T>
T& scratchElement() {
    static thread_local T scratch{};
    scratch = T{};
    return scratch;
}

// A resizable array of elements 1 to size().
template <class T>
class OneBased {
public:
    void resize(std::int64_t count) { items_.assign(count > 0 ? count : 0, T{}); }
    void clear() { items_.clear(); }
    void push_back(const T& item) { items_.push_back(item); }
    std::int64_t size() const { return static_cast<std::int64_t>(items_.size()); }
    std::vector<T>& items() { return items_; }
    const std::vector<T>& items() const { return items_; }

    T& operator[](std::int64_t index) {
        if (index >= 1 && index <= size()) return items_[index - 1];
        if (subscriptOutOfRange) subscriptOutOfRange(index, size());
        return scratchElement<T>();
    }
    const T& operator[](std::int64_t index) const { return const_cast<OneBased&>(*this)[index]; }

private:
    std::vector<T> items_;
};

// A fixed array of elements 1 to N.
template <class T, std::size_t N>
struct FixedOneBased {
    std::array<T, N> items{};

    T& operator[](std::int64_t index) {
        if (index >= 1 && index <= static_cast<std::int64_t>(N)) return items[index - 1];
        if (subscriptOutOfRange) subscriptOutOfRange(index, N);
        return scratchElement<T>();
    }
    void fill(const T& value) { items.fill(value); }
};

}  // namespace tl
