// The path separator of this build and the separator flag that the tree walkers take.
#pragma once

#include <cstdint>

namespace tl {

#ifdef _WIN32
inline constexpr char kSeparator = '\\';
inline constexpr std::int64_t kSeparatorFlag = -1;
#else
inline constexpr char kSeparator = '/';
inline constexpr std::int64_t kSeparatorFlag = 0;
#endif

}  // namespace tl
