// EXEFOLDER: how the Windows build finds its resource folder, the folder of the running
// executable, in the module path that Windows gives into a buffer of 256 characters.
#pragma once

#include <cstdint>
#include <string>

namespace tl {

inline constexpr std::uint32_t kModulePathBufferSize = 256;

// Fills `buffer`, `size` characters, with the running executable's path as GetModuleFileNameA
// does: a path that does not fit arrives cut to the buffer. The number of characters copied,
// 0 when the path cannot be had.
using ModulePathReader = std::uint32_t (*)(char* buffer, std::uint32_t size);

// The executable's folder with its trailing "\": the path that `readModulePath` gives into 256
// blanks, up to and including the last "\" of its first n characters (n, the count that it
// gives); the empty text when n is 0 or there is no "\". A path of 256 characters or more thus
// gives the folder of the last "\" among the characters that arrive.
std::string EXEFOLDER(ModulePathReader readModulePath);

}  // namespace tl
