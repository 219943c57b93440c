// Folders on POSIX: a folder is an open descriptor, read in batches with getdents64; statuses
// are taken relative to it with fstatat, so no path is looked up twice. Open files are read by
// their descriptors.
#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <limits>
#include <string>

#include "platform/posix/lookup.h"
#include "platform/system.h"

namespace os {

namespace {

constexpr int kFolderOpenFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

// The smallest record getdents64 writes: its fixed part and a one-byte name with its zero,
// rounded up to 8. A full batch of records therefore never holds more entries than the view.
constexpr std::size_t kSmallestRecord = (offsetof(dirent64, d_name) + 2 + 7) / 8 * 8;
static_assert(sizeof(EntryBatch::records) / kSmallestRecord <= kEntriesPerBatch);

int descriptor(Folder folder) { return static_cast<int>(folder.handle); }

Folder folderOf(int descriptor) {
    if (descriptor >= 0) return Folder{descriptor};
    return Folder{-1, errno == EMFILE || errno == ENFILE};
}

EntryKind listedKind(unsigned char type) {
    switch (type) {
        case DT_DIR: return EntryKind::Folder;
        case DT_REG: return EntryKind::File;
        case DT_LNK: return EntryKind::Link;
        case DT_UNKNOWN: return EntryKind::Unknown;
        default: return EntryKind::Other;
    }
}

void takeStatus(const struct stat& system, FileStatus& status) {
    status.kind = S_ISDIR(system.st_mode) ? EntryKind::Folder : S_ISREG(system.st_mode) ? EntryKind::File : EntryKind::Other;
    status.size = system.st_size;
    status.modified = system.st_mtime;
}

}  // namespace

// A path longer than the system looks up at once is opened a name at a time, as the lookup itself
// would go.
Folder openFolder(const char* path) {
    const int whole = open(path, kFolderOpenFlags);
    if (whole >= 0 || errno != ENAMETOOLONG) return folderOf(whole);
    return folderOf(posix::openByNames(path, kFolderOpenFlags));
}

Folder openFolderAt(Folder parent, const char* name) { return folderOf(openat(descriptor(parent), name, kFolderOpenFlags)); }

void closeFolder(Folder folder) {
    if (folder.isOpen()) close(descriptor(folder));
}

std::size_t handleLimit() {
    rlimit limit;
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return std::numeric_limits<std::size_t>::max();
    return static_cast<std::size_t>(limit.rlim_cur);
}

Folder duplicateFolder(Folder folder) { return folderOf(fcntl(descriptor(folder), F_DUPFD_CLOEXEC, 0)); }

bool identifyFolder(Folder folder, FolderIdentity& identity) {
    struct stat system;
    if (fstat(descriptor(folder), &system) != 0) return false;
    identity = {static_cast<std::uint64_t>(system.st_dev), static_cast<std::uint64_t>(system.st_ino)};
    return true;
}

// A removed folder keeps no link, not even its own ".".
bool isRemoved(Folder folder) {
    struct stat system;
    return fstat(descriptor(folder), &system) == 0 && system.st_nlink == 0;
}

bool readEntries(Folder folder, EntryBatch& batch) {
    batch.count = 0;
    ssize_t filled;
    do {
        filled = getdents64(descriptor(folder), batch.records, sizeof batch.records);
    } while (filled < 0 && errno == EINTR);
    for (ssize_t offset = 0; offset < filled;) {
        const auto* record = reinterpret_cast<const dirent64*>(batch.records + offset);
        offset += record->d_reclen;
        batch.entries[batch.count++] = {record->d_name, static_cast<std::uint32_t>(std::strlen(record->d_name)),
                                        listedKind(record->d_type)};
    }
    return batch.count != 0;
}

bool fileStatusAt(Folder folder, const char* name, FileStatus& status) {
    struct stat system;
    if (fstatat(descriptor(folder), name, &system, 0) != 0) return false;
    takeStatus(system, status);
    return true;
}

// A path longer than the system looks up at once is opened for its status alone, a name at a time.
bool fileStatus(const char* path, FileStatus& status) {
    struct stat system;
    bool read = stat(path, &system) == 0;
    if (!read && errno == ENAMETOOLONG) {
        const int opened = posix::openByNames(path, O_PATH | O_CLOEXEC);
        read = opened >= 0 && fstat(opened, &system) == 0;
        if (opened >= 0) close(opened);
    }
    if (!read) return false;
    takeStatus(system, status);
    return true;
}

// The kind is checked on the open descriptor, so an entry replaced by a named pipe or a device
// after it was listed can neither hang the program nor be read as a file.
std::FILE* openRegularFile(const char* path, OpenFailure& failure) {
    const int descriptor = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        failure = posix::openFailureOf(errno);
        return nullptr;
    }
    struct stat system;
    if (fstat(descriptor, &system) != 0 || !S_ISREG(system.st_mode)) {
        close(descriptor);
        failure = OpenFailure::NotARegularFile;
        return nullptr;
    }
    std::FILE* file = fdopen(descriptor, "rb");
    if (file == nullptr) {
        close(descriptor);
        failure = OpenFailure::NoMemory;
        return nullptr;
    }
    return file;
}

bool openFileStatus(std::FILE* file, FileStatus& status) {
    struct stat system;
    if (fstat(fileno(file), &system) != 0) return false;
    takeStatus(system, status);
    return true;
}

std::size_t readAt(std::FILE* file, std::int64_t offset, void* buffer, std::size_t length, std::string& failure) {
    auto* bytes = static_cast<char*>(buffer);
    std::size_t done = 0;
    while (done < length) {
        const ssize_t got = pread(fileno(file), bytes + done, length - done, offset + static_cast<std::int64_t>(done));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) failure = std::strerror(errno);
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

}  // namespace os
