// The process on Windows: its executable's folder (EXEFOLDER on GetModuleFileNameW, the root of
// the current drive when that fails) through the wide-character functions, its working folder,
// which the program keeps itself, both given as UTF-8, and its standard output, which carries
// bytes untranslated.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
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

// A folder path as the seam gives it: no trailing separator, except at a drive's root ("C:\").
std::string withoutSeparator(std::string folder) {
    if (folder.size() > 1 && folder.back() == '\\' && folder[folder.size() - 2] != ':') folder.pop_back();
    return folder;
}

// True when nothing is at a full path, or a file is where a folder was asked for; a folder that is
// there but cannot be examined is not missing.
bool folderMissing(const std::wstring& full) {
    if (full.empty()) return true;
    const DWORD attributes = GetFileAttributesW(windows::systemPath(full).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) return (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_INVALID_NAME;
}

// A relative path of "." and ".." alone, such as ".\" or "..\..".
bool dotsOnly(std::string_view path) {
    if (path.empty() || path.front() == '\\' || path.front() == '/') return false;
    while (!path.empty()) {
        const std::size_t end = std::min(path.find_first_of("\\/"), path.size());
        const std::string_view name = path.substr(0, end);
        if (!name.empty() && name != "." && name != "..") return false;
        path.remove_prefix(std::min(end + 1, path.size()));
    }
    return true;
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

// The program keeps its working folder itself: the process's own, which Windows limits to 260
// characters, stays the one it was started in. Kept as a path, it is not held open, so it can be
// removed meanwhile: then it is no longer there, and only its path is known.
bool workingFolder(std::string& path) {
    path = windows::narrow(windows::workingFolder());
    return !folderMissing(windows::workingFolder());
}

std::string fullPath(const char* path) { return withoutSeparator(windows::narrow(windows::fullPath(path))); }

// The working folder is a path kept by the program: removed when that path names no folder now.
bool workingFolderRemoved() { return folderMissing(windows::workingFolder()); }

// A folder that is there but cannot be examined is refused; a path that names nothing, or a
// file, or a name that would open another entry than its own, has no folder. "." and ".." lead
// from a removed working folder as on Linux, where the system keeps a removed folder's place: the
// folder they name becomes the working one, even when it has gone as well.
bool changeWorkingFolder(const char* path, OpenFailure& failure) {
    FileStatus status;
    const std::wstring full = windows::fullPath(path);
    if (full.empty() || !fileStatus(windows::narrow(full).c_str(), status) || status.kind != EntryKind::Folder) {
        const bool missing = folderMissing(full) || !windows::opensItsOwnEntry(full);
        if (missing && !full.empty() && dotsOnly(path)) {
            windows::workingFolder() = full;
            return true;
        }
        failure = missing ? OpenFailure::Missing : OpenFailure::Denied;
        return false;
    }
    windows::workingFolder() = full;
    return true;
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

// A write to a pipe whose reader has ended fails (ERROR_NO_DATA, ERROR_BROKEN_PIPE), and that is all.
void ignoreClosedOutput() {}

}  // namespace os
