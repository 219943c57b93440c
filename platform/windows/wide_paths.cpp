// UTF-16 and WTF-8 turned into each other by hand (the system's converters put "?" or U+FFFD
// for a lone surrogate), and full paths made here, name by name, from the program's own working
// folder, so that no name is rewritten and no length limit applies.
#include "platform/windows/wide_paths.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>

namespace os::windows {

namespace {

bool isHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

void appendBytes(std::string& bytes, char32_t point) {
    if (point < 0x80) {
        bytes += static_cast<char>(point);
    } else if (point < 0x800) {
        bytes += static_cast<char>(0xC0 | point >> 6);
        bytes += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        bytes += static_cast<char>(0xE0 | point >> 12);
        bytes += static_cast<char>(0x80 | (point >> 6 & 0x3F));
        bytes += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        bytes += static_cast<char>(0xF0 | point >> 18);
        bytes += static_cast<char>(0x80 | (point >> 12 & 0x3F));
        bytes += static_cast<char>(0x80 | (point >> 6 & 0x3F));
        bytes += static_cast<char>(0x80 | (point & 0x3F));
    }
}

void appendUnits(std::wstring& wide, char32_t point) {
    if (point < 0x10000) {
        wide += static_cast<wchar_t>(point);
    } else {
        wide += static_cast<wchar_t>(0xD800 + ((point - 0x10000) >> 10));
        wide += static_cast<wchar_t>(0xDC00 + ((point - 0x10000) & 0x3FF));
    }
}

// The code point of the sequence at `at` and its length in bytes; 0 when the bytes there start
// no sequence of the shortest form. Surrogates count as code points, as WTF-8 has them alone.
std::size_t decode(std::string_view bytes, std::size_t at, char32_t& point) {
    const auto lead = static_cast<std::uint8_t>(bytes[at]);
    if (lead < 0x80) {
        point = lead;
        return 1;
    }
    const std::size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? (lead < 0xF0 ? 3 : 0) : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || at + length > bytes.size()) return 0;
    point = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<std::uint8_t>(bytes[at + i]);
        if ((next & 0xC0) != 0x80) return 0;
        point = point << 6 | (next & 0x3F);
    }
    const char32_t shortest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    return point >= shortest && point <= 0x10FFFF ? length : 0;
}

// The full form of a wide path, by the system's rules (which drop a name's trailing dots and
// blanks): only for a drive alone, whose current folder the system keeps.
std::wstring resolved(const std::wstring& path) {
    std::wstring full(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
        if (length == 0) return {};
        if (length < full.size()) {
            full.resize(length);
            return full;
        }
        full.resize(length);
    }
}

wchar_t upper(wchar_t letter) { return letter >= L'a' && letter <= L'z' ? letter - L'a' + L'A' : letter; }

bool startsWithDrive(std::wstring_view path) {
    return path.size() >= 2 && path[1] == L':' && upper(path[0]) >= L'A' && upper(path[0]) <= L'Z';
}

// The length of a full path's root, which ".." never leaves: "C:\" or "\\server\share".
std::size_t rootLength(std::wstring_view full) {
    if (!full.starts_with(L"\\\\")) return std::min<std::size_t>(full.size(), 3);
    const std::size_t server = full.find(L'\\', 2);
    return server == std::wstring_view::npos ? full.size() : std::min(full.find(L'\\', server + 1), full.size());
}

// A full path's parent; a root stays itself.
void toParent(std::wstring& full) {
    const std::size_t root = rootLength(full);
    if (full.size() > root) full.resize(std::max(full.rfind(L'\\'), root));
}

void appendName(std::wstring& full, std::wstring_view name) {
    if (!full.ends_with(L'\\')) full += L'\\';
    full += name;
}

// The names of a relative path, "\" between them, taken from a full path in turn.
std::wstring followed(std::wstring full, std::wstring_view names) {
    while (!names.empty()) {
        const std::size_t end = std::min(names.find(L'\\'), names.size());
        const std::wstring_view name = names.substr(0, end);
        if (name == L"..") {
            toParent(full);
        } else if (!name.empty() && name != L".") {
            appendName(full, name);
        }
        names.remove_prefix(std::min(end + 1, names.size()));
    }
    return full;
}

// The working folder when it is on the drive, else the current folder that the system keeps for it.
std::wstring driveFolder(wchar_t drive) {
    const std::wstring& working = workingFolder();
    if (startsWithDrive(working) && upper(working[0]) == upper(drive)) return working;
    return resolved(std::wstring{drive, L':'});
}

// The folder that the process was started in, as a full path without a trailing separator but at
// a drive's root.
std::wstring startFolder() {
    std::wstring folder(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetCurrentDirectoryW(static_cast<DWORD>(folder.size()), folder.data());
        if (length == 0) return {};
        const bool whole = length < folder.size();
        folder.resize(length);
        if (whole) break;
    }
    folder = withoutLongForm(std::move(folder));
    if (folder.size() > rootLength(folder) && folder.ends_with(L'\\')) folder.pop_back();
    return folder;
}

// A name of more than this many UTF-8 bytes may be cut by wine on its way to Linux.
constexpr std::size_t kLinuxNameBytes = 255;

// The last name that the handle's path ends with, as the file system holds it.
std::wstring openedName(HANDLE handle) {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetFinalPathNameByHandleW(handle, path.data(), static_cast<DWORD>(path.size()), FILE_NAME_NORMALIZED);
        if (length == 0) return {};
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(length);
    }
    return path.substr(path.rfind(L'\\') + 1);
}

}  // namespace

std::string narrow(std::wstring_view wide) {
    std::string bytes;
    bytes.reserve(wide.size());
    for (std::size_t i = 0; i < wide.size(); ++i) {
        const char32_t unit = static_cast<char16_t>(wide[i]);
        if (isHighSurrogate(unit) && i + 1 < wide.size() && isLowSurrogate(static_cast<char16_t>(wide[i + 1]))) {
            appendBytes(bytes, 0x10000 + ((unit - 0xD800) << 10) + (static_cast<char16_t>(wide[++i]) - 0xDC00));
        } else {
            appendBytes(bytes, unit);
        }
    }
    return bytes;
}

std::wstring widen(std::string_view bytes) {
    std::wstring wide;
    wide.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        char32_t point = 0;
        const std::size_t length = decode(bytes, at, point);
        appendUnits(wide, length == 0 ? U'\uFFFD' : point);
        at += length == 0 ? 1 : length;
    }
    return wide;
}

std::wstring& workingFolder() {
    static std::wstring folder = startFolder();
    return folder;
}

std::wstring fullPath(std::string_view path) {
    std::wstring wide = widen(path);
    if (wide.empty()) return wide;
    if (wide.starts_with(L"\\\\?\\") || wide.starts_with(L"\\\\.\\")) return wide;
    std::replace(wide.begin(), wide.end(), L'/', L'\\');
    const std::wstring_view names = wide;
    if (wide.starts_with(L"\\\\")) {
        const std::size_t root = rootLength(wide);
        const std::size_t server = wide.find(L'\\', 2);
        if (server == 2 || server == std::wstring::npos || root == server + 1) return {};
        return followed(wide.substr(0, root), names.substr(root));
    }
    std::wstring base;
    std::size_t start = 0;
    if (startsWithDrive(wide) && wide.size() > 2 && wide[2] == L'\\') {
        base = wide.substr(0, 3);
        start = 3;
    } else if (startsWithDrive(wide)) {
        base = driveFolder(wide[0]);
        start = 2;
    } else if (wide.starts_with(L'\\')) {
        base = workingFolder().substr(0, rootLength(workingFolder()));
    } else {
        base = workingFolder();
    }
    return base.empty() ? base : followed(std::move(base), names.substr(start));
}

std::wstring joined(const std::wstring& folder, std::string_view name) {
    std::wstring path = folder;
    if (name == "..") {
        toParent(path);
    } else if (name != ".") {
        appendName(path, widen(name));
    }
    return path;
}

std::wstring systemPath(std::wstring_view full) {
    if (full.starts_with(L"\\\\?\\") || full.starts_with(L"\\\\.\\")) return std::wstring(full);
    if (full.starts_with(L"\\\\")) return L"\\\\?\\UNC\\" + std::wstring(full.substr(2));
    return L"\\\\?\\" + std::wstring(full);
}

std::wstring withoutLongForm(std::wstring path) {
    if (path.starts_with(L"\\\\?\\UNC\\")) return L"\\\\" + path.substr(8);
    if (path.starts_with(L"\\\\?\\")) return path.substr(4);
    return path;
}

bool isNameWindowsTakes(std::wstring_view name) {
    constexpr std::wstring_view refused = L"\"*/:<>?\\|";
    return std::none_of(name.begin(), name.end(),
                        [&](wchar_t unit) { return unit < 32 || refused.find(unit) != std::wstring_view::npos; });
}

// The entry itself is opened, a link not followed, so that its own name is the one compared.
bool opensItsOwnEntry(const std::wstring& full) {
    const std::wstring_view name = std::wstring_view(full).substr(full.rfind(L'\\') + 1);
    if (narrow(name).size() <= kLinuxNameBytes) return true;
    const HANDLE entry =
        CreateFileW(systemPath(full).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    // What keeps the entry from opening is told by the open that follows.
    if (entry == INVALID_HANDLE_VALUE) return true;
    const bool own = openedName(entry) == name;
    CloseHandle(entry);
    return own;
}

}  // namespace os::windows
