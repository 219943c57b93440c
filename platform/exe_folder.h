// EXEFOLDER: how the Windows build finds its resource folder, the folder of the running
// executable, in the module path that Windows gives in wide characters into a buffer of 256;
// the root of the current drive when there is none. Every build compiles it, so every build
// tests it.
#pragma once

#include <cstdint>
#include <string>

namespace os {

inline constexpr std::uint32_t kModulePathBufferSize = 256;

// Fills `buffer`, `size` characters, with the running executable's path as GetModuleFileNameW
// does: a path that does not fit arrives cut to the buffer. The number of characters copied,
// 0 when the path cannot be had.
using ModulePathReader = std::uint32_t (*)(wchar_t* buffer, std::uint32_t size);

// The executable's folder with its trailing "\": the path that `readModulePath` gives into 256
// blanks, up to and including the last "\" of its first n characters (n, the count that it
// gives); the empty text when n is 0 or there is no "\". A path of 256 characters or more thus
// gives the folder of the last "\" among the characters that arrive.
std::wstring EXEFOLDER(ModulePathReader readModulePath);

// The Windows build's resource folder: EXEFOLDER's folder, with a "\" appended when it does not
// end with one, so that a module path that cannot be had leaves "\", the root of the current drive.
std::wstring resourceFolder(ModulePathReader readModulePath);

}  // namespace os
