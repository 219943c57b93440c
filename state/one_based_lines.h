// Lines indexed from 1 and kept back to back in one block of bytes: read in place where a walk
// wrote them, or copied into a block of their own. A line is a view, valid until the lines change.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "state/one_based.h"

namespace tl {

class OneBasedLines {
public:
    // The lines in bytes that the caller keeps: line i runs from bounds[i - 1] to bounds[i],
    // bounds[0] being 0. No bounds, or only the 0, is no line.
    void view(const char* bytes, std::vector<std::int64_t> bounds) {
        own_.clear();
        owned_ = false;
        bytes_ = bytes;
        bounds_ = std::move(bounds);
    }

    // Copies of the lines, in a block of their own, each followed there by a zero byte (outside
    // the line), so that every line can be read as a zero-terminated text.
    void assign(std::initializer_list<std::string_view> lines) { copy(lines); }
    void assign(const std::vector<std::string>& lines) { copy(lines); }

    // No line, and a block of their own for the lines that push_back then copies in.
    void clear() {
        own_.clear();
        bounds_.assign(1, 0);
        owned_ = true;
        bytes_ = nullptr;
    }
    // Room for `lines` lines of `bytes` bytes in all, so that a block of millions of lines is
    // made once rather than grown through copies of itself. After clear().
    void reserve(std::int64_t lines, std::int64_t bytes) {
        bounds_.reserve(static_cast<std::size_t>(lines + 1));
        own_.reserve(static_cast<std::size_t>(bytes + lines));
    }
    // A copy of the line after the last one. After clear().
    void push_back(std::string_view line) {
        own_.append(line);
        own_.push_back('\0');
        bounds_.push_back(static_cast<std::int64_t>(own_.size()));
    }

    std::int64_t size() const { return bounds_.empty() ? 0 : static_cast<std::int64_t>(bounds_.size()) - 1; }

    std::string_view operator[](std::int64_t index) const {
        if (index >= 1 && index <= size()) {
            const std::int64_t start = bounds_[index - 1];
            const std::int64_t end = bounds_[index] - (owned_ ? 1 : 0);
            return {(owned_ ? own_.data() : bytes_) + start, static_cast<std::size_t>(end - start)};
        }
        if (subscriptOutOfRange) subscriptOutOfRange(index, size());
        return {};
    }

private:
    template <class Lines>
    void copy(const Lines& lines) {
        clear();
        for (const auto& line : lines) push_back(line);
    }

    const char* bytes_ = nullptr;        // the caller's block of the lines, unless owned_
    std::vector<std::int64_t> bounds_;   // where each line starts, and after the last where it ends (past its zero when owned_)
    std::string own_;                    // the block of copied lines
    bool owned_ = false;                 // the lines are in own_ (a copy stays valid however it moves)
};

}  // namespace tl
