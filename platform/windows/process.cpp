// The process on Windows: its executable's folder (EXEFOLDER on GetModuleFileNameA), its working
// folder through the C runtime, and its standard output, which carries bytes untranslated.
#include <direct.h>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/exe_folder.h"
#include "platform/system.h"

namespace os {

namespace {

// The C runtime's standard output prints as on Linux from the program's start: its text mode
// would write each line feed as CR LF.
[[maybe_unused]] const bool standardOutputBinary = _setmode(_fileno(stdout), _O_BINARY) != -1;

std::uint32_t moduleFileName(char* buffer, std::uint32_t size) {
    return static_cast<std::uint32_t>(GetModuleFileNameA(nullptr, buffer, size));
}

// A folder path as the seam gives it: no trailing separator, except at a drive's root ("C:\").
std::string withoutSeparator(std::string folder) {
    if (folder.size() > 1 && folder.back() == '\\' && folder[folder.size() - 2] != ':') folder.pop_back();
    return folder;
}

}  // namespace

std::string executableFolder() { return withoutSeparator(tl::EXEFOLDER(moduleFileName)); }

bool workingFolder(std::string& path) {
    path.assign(MAX_PATH, '\0');
    while (_getcwd(path.data(), static_cast<int>(path.size())) == nullptr) {
        if (errno != ERANGE) {
            path.clear();
            return false;
        }
        path.resize(path.size() * 2);
    }
    path.resize(path.find('\0'));
    return true;
}

bool changeWorkingFolder(const char* path) { return _chdir(path) == 0; }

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
