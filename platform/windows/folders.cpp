// Folders on Windows: the C runtime's find functions (_findfirst64, _findnext64) list a folder,
// whose open state keeps its path; an entry's status is that of the path joined to its name
// (_stat64). A folder's identity is its volume and file index, as Windows reports them. Open
// files are read by their Windows handles.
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

namespace os {

namespace {

// What an open Folder's handle points to.
struct OpenFolder {
    std::string path;         // as it was opened; its entries' paths are joined to it
    std::intptr_t search;     // the C runtime's find handle, -1 for a folder without entries
    __finddata64_t entry;     // the entry that the next read hands out first
    bool hasEntry;            // whether `entry` holds one
};

OpenFolder* openState(Folder folder) { return reinterpret_cast<OpenFolder*>(folder.handle); }

// A path that ends at a drive ("C:", that drive's current folder) or at a separator takes the
// name as it is; any other takes "\" between.
std::string joined(const std::string& folder, const char* name) {
    const char last = folder.empty() ? '\\' : folder.back();
    return last == ':' || last == '\\' || last == '/' ? folder + name : folder + '\\' + name;
}

EntryKind listedKind(unsigned attributes) {
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) return EntryKind::Link;
    return (attributes & _A_SUBDIR) != 0 ? EntryKind::Folder : EntryKind::File;
}

void takeStatus(const struct _stat64& system, FileStatus& status) {
    const unsigned type = system.st_mode & _S_IFMT;
    status.kind = type == _S_IFDIR ? EntryKind::Folder : type == _S_IFREG ? EntryKind::File : EntryKind::Other;
    status.size = system.st_size;
    status.modified = system.st_mtime;
}

bool pathStatus(const std::string& path, FileStatus& status) {
    struct _stat64 system;
    if (_stat64(path.c_str(), &system) != 0) return false;
    takeStatus(system, status);
    return true;
}

// Windows' own text for an error code, without its line end.
std::string systemMessage(DWORD error) {
    char text[256] = {};
    const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0, text,
                                        sizeof text, nullptr);
    std::string message(text, length);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == ' ')) message.pop_back();
    return message.empty() ? "error " + std::to_string(error) : message;
}

bool isFolder(const std::string& path) {
    FileStatus status;
    return pathStatus(path, status) && status.kind == EntryKind::Folder;
}

}  // namespace

Folder openFolder(const char* path) {
    auto* open = new OpenFolder{path, -1, {}, false};
    open->search = _findfirst64(joined(open->path, "*").c_str(), &open->entry);
    open->hasEntry = open->search != -1;
    // Only a drive's root lists no entry at all, not even "." and "..".
    if (!open->hasEntry && (errno != ENOENT || !isFolder(open->path))) {
        const bool outOfHandles = errno == EMFILE;
        delete open;
        return Folder{-1, outOfHandles};
    }
    return Folder{reinterpret_cast<std::intptr_t>(open)};
}

Folder openFolderAt(Folder parent, const char* name) { return openFolder(joined(openState(parent)->path, name).c_str()); }

void closeFolder(Folder folder) {
    if (!folder.isOpen()) return;
    OpenFolder* open = openState(folder);
    if (open->search != -1) _findclose(open->search);
    delete open;
}

// A folder's handle is the C runtime's find handle, which memory alone bounds.
std::size_t handleLimit() { return std::numeric_limits<std::size_t>::max(); }

// Statuses are taken by path, so the path is all that the new handle needs.
Folder duplicateFolder(Folder folder) {
    return Folder{reinterpret_cast<std::intptr_t>(new OpenFolder{openState(folder)->path, -1, {}, false})};
}

bool identifyFolder(Folder folder, FolderIdentity& identity) {
    // A folder opens as a file only with backup semantics; no access is asked, so none is denied.
    const HANDLE file = CreateFileA(openState(folder)->path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    BY_HANDLE_FILE_INFORMATION information;
    const bool known = GetFileInformationByHandle(file, &information) != 0;
    CloseHandle(file);
    if (!known) return false;
    identity = {information.dwVolumeSerialNumber,
                std::uint64_t{information.nFileIndexHigh} << 32 | information.nFileIndexLow};
    return true;
}

bool readEntries(Folder folder, EntryBatch& batch) {
    batch.count = 0;
    OpenFolder* open = openState(folder);
    std::size_t used = 0;
    while (open->hasEntry && batch.count < kEntriesPerBatch) {
        const std::size_t length = std::strlen(open->entry.name);
        if (used + length + 1 > sizeof batch.records) break;  // the entry waits for the next batch
        char* name = reinterpret_cast<char*>(batch.records + used);
        std::memcpy(name, open->entry.name, length + 1);
        batch.entries[batch.count++] = {name, static_cast<std::uint32_t>(length), listedKind(open->entry.attrib)};
        used += length + 1;
        open->hasEntry = _findnext64(open->search, &open->entry) == 0;
    }
    return batch.count != 0;
}

bool fileStatusAt(Folder folder, const char* name, FileStatus& status) {
    return pathStatus(joined(openState(folder)->path, name), status);
}

bool fileStatus(const char* path, FileStatus& status) { return pathStatus(path, status); }

// The kind is checked on the open descriptor: a device is no regular file. A folder does not
// open at all, and is told from a file that is denied.
std::FILE* openRegularFile(const char* path, OpenFailure& failure) {
    const int descriptor = _open(path, _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    if (descriptor < 0) {
        const int error = errno;
        failure = error == ENOENT ? OpenFailure::Missing
                  : isFolder(path) ? OpenFailure::NotARegularFile
                                   : OpenFailure::Denied;
        return nullptr;
    }
    struct _stat64 system;
    if (_fstat64(descriptor, &system) != 0 || (system.st_mode & _S_IFMT) != _S_IFREG) {
        _close(descriptor);
        failure = OpenFailure::NotARegularFile;
        return nullptr;
    }
    std::FILE* file = _fdopen(descriptor, "rb");
    if (file == nullptr) {
        _close(descriptor);
        failure = OpenFailure::NoMemory;
        return nullptr;
    }
    return file;
}

bool openFileStatus(std::FILE* file, FileStatus& status) {
    struct _stat64 system;
    if (_fstat64(_fileno(file), &system) != 0) return false;
    takeStatus(system, status);
    return true;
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
