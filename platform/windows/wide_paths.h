// The Windows build's paths at the seam: the seam's paths are bytes, UTF-8 as the Linux build
// keeps names; Windows takes and gives UTF-16. Names that are no valid UTF-16 (a lone surrogate)
// keep a byte form of their own (WTF-8: the surrogate encoded as a code point alone), so that
// every name read opens the same entry again.
#pragma once

#include <string>
#include <string_view>

namespace os::windows {

// UTF-16 as WTF-8: UTF-8 for every pair and character, three bytes for a lone surrogate.
std::string narrow(std::wstring_view wide);
// WTF-8 back as UTF-16; a byte that starts no sequence, or ends one too early, becomes U+FFFD.
std::wstring widen(std::string_view bytes);

// The full path of a path of the seam: relative paths (a drive alone, "C:", its current folder)
// taken from the working folder, "." and ".." resolved. Empty when the path cannot be made full.
std::wstring fullPath(std::string_view path);
// A full path joined with an entry's name, "\" between unless the path ends with one; "." and
// ".." give the folder and its parent.
std::wstring joined(const std::wstring& folder, std::string_view name);
// A full path as Windows takes it: near or past the old limit of 260 characters in the long form
// (\\?\C:\..., \\?\UNC\server\share\...), which no length stops; shorter ones as they are.
std::wstring systemPath(std::wstring_view full);

}  // namespace os::windows
