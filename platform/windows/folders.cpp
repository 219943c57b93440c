// Folders on Windows, through the wide-character functions: FindFirstFileExW and FindNextFileW
// list a folder, whose open state keeps its full path, and tell each entry's status with its
// name; a status asked for by name is that of the path joined to it. Names come out as UTF-8
// (WTF-8 for a name that is no valid UTF-16) and go back in as UTF-16, and every path is handed
// over in its long form, so that each name opens as listed, at any depth. A folder's identity is
// its volume and file index, as Windows reports them. Open files are read by their Windows
// handles.
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <string>

#include "platform/system.h"
#include "platform/windows/wide_paths.h"

namespace os {

namespace {

using windows::joined;
using windows::narrow;
using windows::systemPath;

// What an open Folder's handle points to.
struct OpenFolder {
    std::wstring path;        // full; its entries' paths are joined to it
    HANDLE search;            // the find handle, INVALID_HANDLE_VALUE for a folder without entries
    WIN32_FIND_DATAW entry;   // the entry that the next read hands out first
    bool hasEntry;            // whether `entry` holds one
    bool failed;              // the listing ended by a failure, not at the folder's end
};

OpenFolder* openState(Folder folder) { return reinterpret_cast<OpenFolder*>(folder.handle); }

EntryKind listedKind(DWORD attributes) {
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) return EntryKind::Link;
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? EntryKind::Folder : EntryKind::File;
}

// A FILETIME counts 100 ns ticks from 1601; the seam counts whole seconds from 1970, rounded
// down as the C runtime's status does.
std::int64_t secondsSince1970(const FILETIME& time) {
    constexpr std::int64_t ticksPerSecond = 10'000'000;
    constexpr std::int64_t ticksFrom1601To1970 = 116'444'736'000'000'000;
    const auto ticks = static_cast<std::int64_t>(std::uint64_t{time.dwHighDateTime} << 32 | time.dwLowDateTime);
    const std::int64_t since1970 = ticks - ticksFrom1601To1970;
    return since1970 / ticksPerSecond - (since1970 % ticksPerSecond < 0 ? 1 : 0);
}

void takeStatus(DWORD attributes, DWORD sizeHigh, DWORD sizeLow, const FILETIME& modified, FileStatus& status) {
    status.kind = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? EntryKind::Folder : EntryKind::File;
    status.size = status.kind == EntryKind::Folder ? 0 : static_cast<std::int64_t>(std::uint64_t{sizeHigh} << 32 | sizeLow);
    status.modified = secondsSince1970(modified);
}

// The status of what a handle has open.
bool handleStatus(HANDLE file, FileStatus& status) {
    BY_HANDLE_FILE_INFORMATION information;
    if (GetFileInformationByHandle(file, &information) == 0) return false;
    takeStatus(information.dwFileAttributes, information.nFileSizeHigh, information.nFileSizeLow,
               information.ftLastWriteTime, status);
    return true;
}

// Opens what a full path names, a folder too (backup semantics), links followed; no access is
// asked, so none is denied.
HANDLE openForStatus(const std::wstring& full) {
    return CreateFileW(systemPath(full).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

// The attributes tell the status at once; a link (a reparse point) is followed to its target.
bool pathStatus(const std::wstring& full, FileStatus& status) {
    if (full.empty() || !windows::opensItsOwnEntry(full)) return false;
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (GetFileAttributesExW(systemPath(full).c_str(), GetFileExInfoStandard, &data) == 0) return false;
    if ((data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
        takeStatus(data.dwFileAttributes, data.nFileSizeHigh, data.nFileSizeLow, data.ftLastWriteTime, status);
        return true;
    }
    const HANDLE file = openForStatus(full);
    if (file == INVALID_HANDLE_VALUE) return false;
    const bool known = handleStatus(file, status);
    CloseHandle(file);
    return known;
}

// Windows' own text for an error code, without its line end.
std::string systemMessage(DWORD error) {
    wchar_t text[256] = {};
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0, text,
                                        sizeof text / sizeof text[0], nullptr);
    std::string message = narrow(std::wstring_view(text, length));
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == ' ')) message.pop_back();
    return message.empty() ? "error " + std::to_string(error) : message;
}

bool isFolder(const std::wstring& full) {
    FileStatus status;
    return pathStatus(full, status) && status.kind == EntryKind::Folder;
}

Folder openFullPath(std::wstring full) {
    if (full.empty() || !windows::opensItsOwnEntry(full)) return Folder{};
    auto* open = new OpenFolder{std::move(full), INVALID_HANDLE_VALUE, {}, false, false};
    open->search = FindFirstFileExW(systemPath(joined(open->path, "*")).c_str(), FindExInfoBasic, &open->entry,
                                    FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
    open->hasEntry = open->search != INVALID_HANDLE_VALUE;
    // Only a drive's root lists no entry at all, not even "." and "..".
    const DWORD error = open->hasEntry ? ERROR_SUCCESS : GetLastError();
    if (!open->hasEntry && (error != ERROR_FILE_NOT_FOUND || !isFolder(open->path))) {
        delete open;
        return Folder{-1, error == ERROR_TOO_MANY_OPEN_FILES};
    }
    return Folder{reinterpret_cast<std::intptr_t>(open)};
}

// The status that the listing gives with an entry's name, so that the entry is never looked up
// again by a name that might open another; a link's is its target's, still to be read, and "."
// and ".." are the folder and its parent, whose records in the listing are not theirs everywhere.
FileStatus listedStatus(const WIN32_FIND_DATAW& entry, const std::string& name) {
    FileStatus status{EntryKind::Unknown, 0, 0};
    if (listedKind(entry.dwFileAttributes) != EntryKind::Link && name != "." && name != "..") {
        takeStatus(entry.dwFileAttributes, entry.nFileSizeHigh, entry.nFileSizeLow, entry.ftLastWriteTime, status);
    }
    return status;
}

}  // namespace

Folder openFolder(const char* path) { return openFullPath(windows::fullPath(path)); }

Folder openFolderAt(Folder parent, const char* name) { return openFullPath(joined(openState(parent)->path, name)); }

void closeFolder(Folder folder) {
    if (!folder.isOpen()) return;
    OpenFolder* open = openState(folder);
    if (open->search != INVALID_HANDLE_VALUE) FindClose(open->search);
    delete open;
}

// A folder's handle is a find handle, which memory alone bounds.
std::size_t handleLimit() { return std::numeric_limits<std::size_t>::max(); }

// Statuses are taken by path, so the path is all that the new handle needs.
Folder duplicateFolder(Folder folder) {
    return Folder{reinterpret_cast<std::intptr_t>(new OpenFolder{openState(folder)->path, INVALID_HANDLE_VALUE, {}, false, false})};
}

bool identifyFolder(Folder folder, FolderIdentity& identity) {
    const HANDLE file = openForStatus(openState(folder)->path);
    if (file == INVALID_HANDLE_VALUE) return false;
    BY_HANDLE_FILE_INFORMATION information;
    const bool known = GetFileInformationByHandle(file, &information) != 0;
    CloseHandle(file);
    if (!known) return false;
    identity = {information.dwVolumeSerialNumber,
                std::uint64_t{information.nFileIndexHigh} << 32 | information.nFileIndexLow};
    return true;
}

// A folder's handle is its path, which opens the folder that has that name now, never a removed one.
bool isRemoved(Folder) { return false; }

bool readEntries(Folder folder, EntryBatch& batch) {
    batch.count = 0;
    batch.statusesListed = true;
    OpenFolder* open = openState(folder);
    std::size_t used = 0;
    while (open->hasEntry && batch.count < kEntriesPerBatch) {
        // A name that Windows cannot take back could be neither examined nor opened.
        if (windows::isNameWindowsTakes(open->entry.cFileName)) {
            const std::string name = narrow(open->entry.cFileName);
            if (used + name.size() + 1 > sizeof batch.records) break;  // the entry waits for the next batch
            char* stored = reinterpret_cast<char*>(batch.records + used);
            std::memcpy(stored, name.c_str(), name.size() + 1);
            batch.statuses[batch.count] = listedStatus(open->entry, name);
            batch.entries[batch.count++] = {stored, static_cast<std::uint32_t>(name.size()),
                                            listedKind(open->entry.dwFileAttributes)};
            used += name.size() + 1;
        }
        open->hasEntry = FindNextFileW(open->search, &open->entry) != 0;
        open->failed = !open->hasEntry && GetLastError() != ERROR_NO_MORE_FILES;
    }
    // The entries before a failure are handed out first; then the read fails as a failed read of
    // the C library does, with errno set.
    if (batch.count == 0 && open->failed) errno = EIO;
    return batch.count != 0;
}

bool fileStatusAt(Folder folder, const char* name, FileStatus& status) {
    return pathStatus(joined(openState(folder)->path, name), status);
}

bool fileStatus(const char* path, FileStatus& status) { return pathStatus(windows::fullPath(path), status); }

// Only a file on a disk is a regular file: a device or a pipe is not. A folder does not open at
// all, and is told from a file that is denied. Others may read, write, rename and delete the file
// meanwhile, so that a file shown holds up no other program. A name that would open another
// entry than its own is missing.
std::FILE* openRegularFile(const char* path, OpenFailure& failure) {
    const std::wstring full = windows::fullPath(path);
    if (full.empty() || !windows::opensItsOwnEntry(full)) {
        failure = OpenFailure::Missing;
        return nullptr;
    }
    const HANDLE file = CreateFileW(systemPath(full).c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        failure = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? OpenFailure::Missing
                  : error == ERROR_TOO_MANY_OPEN_FILES                                            ? OpenFailure::OutOfHandles
                  : isFolder(full)                                                                ? OpenFailure::NotARegularFile
                                                                                                  : OpenFailure::Denied;
        return nullptr;
    }
    FileStatus status;
    if (GetFileType(file) != FILE_TYPE_DISK || !handleStatus(file, status) || status.kind != EntryKind::File) {
        CloseHandle(file);
        failure = OpenFailure::NotARegularFile;
        return nullptr;
    }
    // The C runtime's descriptors and streams are tables of their own, which may be full.
    const int descriptor = _open_osfhandle(reinterpret_cast<std::intptr_t>(file), _O_RDONLY | _O_BINARY);
    if (descriptor < 0) {
        failure = errno == EMFILE ? OpenFailure::OutOfHandles : OpenFailure::NoMemory;
        CloseHandle(file);
        return nullptr;
    }
    std::FILE* opened = _fdopen(descriptor, "rb");
    if (opened == nullptr) {
        failure = errno == EMFILE ? OpenFailure::OutOfHandles : OpenFailure::NoMemory;
        _close(descriptor);
        return nullptr;
    }
    return opened;
}

bool openFileStatus(std::FILE* file, FileStatus& status) {
    return handleStatus(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file))), status);
}

// Each read names its offset, so the file's own position does not matter.
std::size_t readAt(std::FILE* file, std::int64_t offset, void* buffer, std::size_t length, std::string& failure) {
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
    auto* bytes = static_cast<char*>(buffer);
    std::size_t done = 0;
    while (done < length) {
        OVERLAPPED at{};
        const auto position = static_cast<std::uint64_t>(offset) + done;
        at.Offset = static_cast<DWORD>(position);
        at.OffsetHigh = static_cast<DWORD>(position >> 32);
        const DWORD part = static_cast<DWORD>(std::min<std::size_t>(length - done, 1 << 30));
        DWORD got = 0;
        if (ReadFile(handle, bytes + done, part, &got, &at) == 0) {
            if (GetLastError() != ERROR_HANDLE_EOF) failure = systemMessage(GetLastError());
            break;
        }
        if (got == 0) break;
        done += got;
    }
    return done;
}

}  // namespace os
