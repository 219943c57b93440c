// The path separator of this build and the separator flag that the tree walkers take.
#pragma once

#include <cstdint>

namespace tl {

#ifdef _WIN32
inline constexpr char SEPARATOR = '\\';
inline constexpr std::int64_t SEPARATORFLAG = -1;
#else
inline constexpr char SEPARATOR = '/';
inline constexpr std::int64_t SEPARATORFLAG = 0;
#endif

}  // namespace tl
