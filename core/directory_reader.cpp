// Reads one folder into DirEntryRecords in the path pool; entries are examined relative to the
// open folder, so the result does not depend on the working directory.

#include "core/directory_reader.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <ctime>

#include "core/local_time_texts.h"
#include "core/path_pool.h"

namespace tl {

namespace {

DIR* sharedHandle = nullptr;  // the single-handle routines' folder; opened by PORT_opendir, closed by PORT_closedir

// 1 directory, 2 regular file, 0 anything else.
std::int32_t entryType(const struct stat& status) {
    if (S_ISDIR(status.st_mode)) return 1;
    if (S_ISREG(status.st_mode)) return 2;
    return 0;
}

// Devices, pipes and sockets never qualify; only links and entries of unknown type need a look.
bool mayBeFolderOrFile(unsigned char entryKind) {
    return entryKind == DT_DIR || entryKind == DT_REG || entryKind == DT_LNK || entryKind == DT_UNKNOWN;
}

void writeLittleEndian(std::int64_t value, std::uint8_t* at) {
    const auto bits = static_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i) at[i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

}  // namespace

void PORT_OpenReadCloseDIR(const char* path, std::int64_t& count, std::uint8_t* pool, const std::int64_t& capacity,
                           std::int64_t& used) {
    count = 0;
    used = 0;
    DIR* folder = opendir(path);
    if (folder == nullptr) return;
    tzset();
    const int folderFd = dirfd(folder);
    while (const dirent* entry = readdir(folder)) {
        if (!mayBeFolderOrFile(entry->d_type)) continue;
        const std::size_t nameSize = std::strlen(entry->d_name) + 1;
        if (nameSize > kRecordNameSize) continue;
        struct stat status;
        if (fstatat(folderFd, entry->d_name, &status, 0) != 0) continue;
        const std::int32_t type = entryType(status);
        if (type == 0) continue;
        std::uint8_t* record = reservePoolItem(pool, capacity, used, kDirEntryRecordSize);
        if (record == nullptr) break;
        record[kRecordTypeOffset] = static_cast<std::uint8_t>(type);
        writeLittleEndian(status.st_size, record + kRecordSizeOffset);
        writeTimeText(status.st_mtime, reinterpret_cast<char*>(record + kRecordTimeOffset));
        std::memcpy(record + kRecordNameOffset, entry->d_name, nameSize);
        ++count;
    }
    closedir(folder);
}

std::int32_t PORT_opendir(const char* path) {
    PORT_closedir();
    sharedHandle = opendir(path);
    tzset();
    return sharedHandle != nullptr ? -1 : 0;
}

std::int32_t PORT_readdir(char* name, std::int64_t& size, std::int32_t& type, char*, char*, char* time) {
    if (sharedHandle == nullptr) return 0;
    const dirent* entry = readdir(sharedHandle);
    if (entry == nullptr) return 0;
    const std::size_t nameLength = std::min<std::size_t>(std::strlen(entry->d_name), kRecordNameSize - 1);
    std::memcpy(name, entry->d_name, nameLength);
    name[nameLength] = '\0';
    struct stat status;
    if (fstatat(dirfd(sharedHandle), entry->d_name, &status, 0) != 0) {
        type = 0;
        return -1;
    }
    type = entryType(status);
    size = status.st_size;
    writeTimeText(status.st_mtime, time);
    return -1;
}

void PORT_closedir() {
    if (sharedHandle != nullptr) closedir(sharedHandle);
    sharedHandle = nullptr;
}

}  // namespace tl
