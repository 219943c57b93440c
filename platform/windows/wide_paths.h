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

// The program's own working folder, a full path: kept here rather than as the process's current
// folder, which Windows limits to 260 characters. Taken from the process at the first call.
std::wstring& workingFolder();

// The full path of a path of the seam ("/" or "\" between names): relative paths (a drive alone,
// "C:", its current folder) taken from the working folder, "." and ".." resolved here, every
// other name kept as it is (a trailing dot or blank, a device's name); "\\?\" and "\\.\" paths
// as they are. Empty when the path cannot be made full.
std::wstring fullPath(std::string_view path);
// A full path joined with an entry's name, "\" between unless the path ends with one; "." and
// ".." give the folder and its parent.
std::wstring joined(const std::wstring& folder, std::string_view name);
// A full path as Windows takes it: the long form (\\?\C:\..., \\?\UNC\server\share\...), which
// no length stops and which Windows takes name by name, as listed.
std::wstring systemPath(std::wstring_view full);
// A path that Windows gave, in the form of a full path: without its long form's prefix.
std::wstring withoutLongForm(std::wstring path);

// Whether Windows can take the name back: none of the characters that it refuses in a name
// (codes below 32 and " * / : < > ? \ |), which wine still lists from a Unix folder.
bool isNameWindowsTakes(std::wstring_view name);

// Whether the entry that a full path opens is the one that its last name names. Under wine a name
// of more than 255 UTF-8 bytes may open another entry, one whose name is the start of it: wine
// cuts the name that it hands to Linux. Such a name counts only when the entry opened by it bears
// it; a shorter name always does.
bool opensItsOwnEntry(const std::wstring& full);

}  // namespace os::windows
