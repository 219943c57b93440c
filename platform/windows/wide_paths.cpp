// UTF-16 and WTF-8 turned into each other by hand (the system's converters put "?" or U+FFFD
// for a lone surrogate), and full paths through GetFullPathNameW, whose wide form knows no
// length limit.
#include "platform/windows/wide_paths.h"

#include <windows.h>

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

// The full form of a wide path, by the system's rules.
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

std::wstring fullPath(std::string_view path) { return resolved(widen(path)); }

// The long form takes "." and ".." as names like any other: they are resolved here.
std::wstring joined(const std::wstring& folder, std::string_view name) {
    std::wstring path = folder;
    if (!path.ends_with(L'\\')) path += L'\\';
    path += widen(name);
    return name == "." || name == ".." ? resolved(path) : path;
}

// Below the limit less 12, room for an 8.3 name, every function takes the short form (a folder
// to list gets "\*" appended, a folder to enter a "\").
std::wstring systemPath(std::wstring_view full) {
    if (full.size() < MAX_PATH - 12 || full.starts_with(L"\\\\?\\") || full.starts_with(L"\\\\.\\")) return std::wstring(full);
    if (full.starts_with(L"\\\\")) return L"\\\\?\\UNC\\" + std::wstring(full.substr(2));
    return L"\\\\?\\" + std::wstring(full);
}

}  // namespace os::windows
