// Reads one folder into DirEntryRecords in the path pool; entries are examined relative to the
// open folder, so the result does not depend on the working directory.

#include "core/directory_reader.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "core/local_time_texts.h"
#include "core/path_pool.h"
#include "platform/system.h"

namespace tl {

namespace {

// The single-handle routines' folder and the batch of its entries being handed out; opened by
// PORT_opendir, read by PORT_readdir, closed by PORT_closedir.
struct SharedReading {
    os::Folder folder;
    std::unique_ptr<os::EntryBatch> batch;
    std::size_t next = 0;  // the batch's entry that PORT_readdir hands out next
};
SharedReading shared;

// 1 directory, 2 regular file, 0 anything else.
std::int32_t entryType(const os::FileStatus& status) {
    if (status.kind == os::EntryKind::Folder) return 1;
    if (status.kind == os::EntryKind::File) return 2;
    return 0;
}

void writeLittleEndian(std::int64_t value, std::uint8_t* at) {
    const auto bits = static_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i) at[i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

// Stores the record of one entry; false when the pool is full. Devices, pipes and sockets never
// qualify, so only folders, files, links and entries of unknown kind need a status.
bool storeRecord(os::Folder folder, const os::FolderEntry& entry, std::int64_t& count, std::uint8_t* pool,
                 const std::int64_t& capacity, std::int64_t& used) {
    if (entry.kind == os::EntryKind::Other || entry.nameLength >= kRecordNameSize) return true;
    os::FileStatus status;
    if (!os::fileStatusAt(folder, entry.name, status)) return true;
    const std::int32_t type = entryType(status);
    if (type == 0) return true;
    std::uint8_t* record = reservePoolItem(pool, capacity, used, kDirEntryRecordSize);
    if (record == nullptr) return false;
    record[kRecordTypeOffset] = static_cast<std::uint8_t>(type);
    writeLittleEndian(status.size, record + kRecordSizeOffset);
    writeTimeText(status.modified, reinterpret_cast<char*>(record + kRecordTimeOffset));
    std::memcpy(record + kRecordNameOffset, entry.name, entry.nameLength + 1);
    ++count;
    return true;
}

}  // namespace

void PORT_OpenReadCloseDIR(const char* path, std::int64_t& count, std::uint8_t* pool, const std::int64_t& capacity,
                           std::int64_t& used) {
    count = 0;
    used = 0;
    const os::Folder folder = os::openFolder(path);
    if (!folder.isOpen()) return;
    os::loadTimeZone();
    const auto batch = std::make_unique_for_overwrite<os::EntryBatch>();
    bool room = true;
    while (room && os::readEntries(folder, *batch)) {
        for (std::size_t i = 0; room && i < batch->count; ++i) {
            room = storeRecord(folder, batch->entries[i], count, pool, capacity, used);
        }
    }
    os::closeFolder(folder);
}

std::int32_t PORT_opendir(const char* path) {
    PORT_closedir();
    shared.folder = os::openFolder(path);
    os::loadTimeZone();
    if (!shared.folder.isOpen()) return 0;
    if (shared.batch == nullptr) shared.batch = std::make_unique_for_overwrite<os::EntryBatch>();
    shared.batch->count = 0;
    shared.next = 0;
    return -1;
}

std::int32_t PORT_readdir(char* name, std::int64_t& size, std::int32_t& type, char*, char*, char* time) {
    if (!shared.folder.isOpen()) return 0;
    if (shared.next == shared.batch->count) {
        if (!os::readEntries(shared.folder, *shared.batch)) return 0;
        shared.next = 0;
    }
    const os::FolderEntry& entry = shared.batch->entries[shared.next++];
    const std::size_t nameLength = std::min<std::size_t>(entry.nameLength, kRecordNameSize - 1);
    std::memcpy(name, entry.name, nameLength);
    name[nameLength] = '\0';
    os::FileStatus status;
    if (!os::fileStatusAt(shared.folder, entry.name, status)) {
        type = 0;
        return -1;
    }
    type = entryType(status);
    size = status.size;
    writeTimeText(status.modified, time);
    return -1;
}

void PORT_closedir() {
    os::closeFolder(shared.folder);
    shared.folder = {};
}

}  // namespace tl
