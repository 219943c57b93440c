// The process on Windows: its executable's folder (EXEFOLDER on GetModuleFileNameW, the root of
// the current drive when that fails), its working folder, both through the wide-character
// functions and given as UTF-8, and its standard output, which carries bytes untranslated.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/exe_folder.h"
#include "platform/system.h"
#include "platform/windows/wide_paths.h"

namespace os {

namespace {

// The C runtime's standard output prints as on Linux from the program's start: its text mode
// would write each line feed as CR LF.
[[maybe_unused]] const bool standardOutputBinary = _setmode(_fileno(stdout), _O_BINARY) != -1;

std::uint32_t moduleFileName(wchar_t* buffer, std::uint32_t size) {
    return static_cast<std::uint32_t>(GetModuleFileNameW(nullptr, buffer, size));
}

// A path that Windows gives in its long form, as the short one where it has one.
std::wstring withoutLongForm(std::wstring path) {
    if (path.starts_with(L"\\\\?\\UNC\\")) return L"\\\\" + path.substr(8);
    if (path.starts_with(L"\\\\?\\")) return path.substr(4);
    return path;
}

// A folder path as the seam gives it: no trailing separator, except at a drive's root ("C:\").
std::string withoutSeparator(std::string folder) {
    if (folder.size() > 1 && folder.back() == '\\' && folder[folder.size() - 2] != ':') folder.pop_back();
    return folder;
}

}  // namespace

std::vector<std::string> programArguments(int, char**) {
    int count = 0;
    wchar_t** const wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i) arguments.push_back(windows::narrow(wide[i]));
    LocalFree(wide);
    return arguments;
}

std::string executableFolder() { return withoutSeparator(windows::narrow(resourceFolder(moduleFileName))); }

bool workingFolder(std::string& path) {
    std::wstring folder(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetCurrentDirectoryW(static_cast<DWORD>(folder.size()), folder.data());
        if (length == 0) {
            path.clear();
            return false;
        }
        const bool whole = length < folder.size();
        folder.resize(length);
        if (whole) break;
    }
    path = withoutSeparator(windows::narrow(withoutLongForm(std::move(folder))));
    return true;
}

// A folder past the old limit is entered by its long form.
bool changeWorkingFolder(const char* path, OpenFailure& failure) {
    const std::wstring full = windows::fullPath(path);
    if (!full.empty() && SetCurrentDirectoryW(windows::systemPath(full).c_str()) != 0) return true;
    const DWORD error = full.empty() ? ERROR_PATH_NOT_FOUND : GetLastError();
    // A file named as a folder is "not a directory": no folder is there either.
    failure = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_DIRECTORY
                  ? OpenFailure::Missing
                  : OpenFailure::Denied;
    return false;
}

// Past the C runtime, whose text mode would write each line feed as CR LF.
bool writeStandardOutput(const char* bytes, std::size_t count) {
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    for (std::size_t written = 0; written < count;) {
        const DWORD part = static_cast<DWORD>(std::min<std::size_t>(count - written, 1 << 30));
        DWORD n = 0;
        if (WriteFile(output, bytes + written, part, &n, nullptr) == 0 || n == 0) return false;
        written += n;
    }
    return true;
}

}  // namespace os
