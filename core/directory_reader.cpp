// Reads one folder into DirEntryRecords in the path pool; entries are examined relative to the
// open folder, so the result does not depend on the working directory.

#include "core/directory_reader.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/local_time_texts.h"
#include "core/path_pool.h"
#include "core/status_workers.h"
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

// Devices, pipes and sockets never qualify, so only folders, files, links and entries of unknown
// kind need a status.
bool mayQualify(const os::FolderEntry& entry) { return entry.kind != os::EntryKind::Other; }

// An entry's status as the status workers found it.
struct Examined {
    bool read;
    os::FileStatus status;
};

void takeExamined(void* target, bool read, const os::FileStatus& status) {
    *static_cast<Examined*>(target) = {read, status};
}

// Stores the record of one examined entry, and its whole name where the record holds it cut;
// false when the pool is full.
bool storeRecord(const os::FolderEntry& entry, const Examined& examined, std::int64_t& count, std::uint8_t* pool,
                 const std::int64_t& capacity, std::int64_t& used, std::vector<WholeName>* wholeNames) {
    if (!examined.read) return true;
    const std::int32_t type = entryType(examined.status);
    if (type == 0) return true;
    std::uint8_t* record = reservePoolItem(pool, capacity, used, kDirEntryRecordSize);
    if (record == nullptr) return false;
    record[kRecordTypeOffset] = static_cast<std::uint8_t>(type);
    writeLittleEndian(examined.status.size, record + kRecordSizeOffset);
    writeTimeText(examined.status.modified, reinterpret_cast<char*>(record + kRecordTimeOffset));
    const std::size_t nameLength = recordNameLength(entry.name, entry.nameLength);
    std::memcpy(record + kRecordNameOffset, entry.name, nameLength);
    record[kRecordNameOffset + nameLength] = '\0';
    ++count;
    if (nameLength < entry.nameLength && wholeNames != nullptr) {
        wholeNames->push_back({count, std::string(entry.name, entry.nameLength)});
    }
    return true;
}

// Entries read in one batch, and their statuses as the workers find them.
struct ExaminedBatch {
    os::EntryBatch entries;
    Examined examined[os::kEntriesPerBatch];

    // A status that the listing told is taken as it is, so that no name is looked up again.
    void queueStatuses(os::Folder folder, StatusWorkers& statuses) {
        for (std::size_t i = 0; i < entries.count; ++i) {
            if (!mayQualify(entries.entries[i])) continue;
            if (const os::FileStatus* listed = entries.listedStatus(i)) {
                examined[i] = {true, *listed};
            } else {
                statuses.add(folder, entries.entries[i].name, &examined[i]);
            }
        }
    }
    // The records in the folder's order; false when the pool is full.
    bool store(std::int64_t& count, std::uint8_t* pool, const std::int64_t& capacity, std::int64_t& used,
               std::vector<WholeName>* wholeNames) const {
        for (std::size_t i = 0; i < entries.count; ++i) {
            if (mayQualify(entries.entries[i]) &&
                !storeRecord(entries.entries[i], examined[i], count, pool, capacity, used, wholeNames)) {
                return false;
            }
        }
        return true;
    }
};

// A folder whose entries cannot be read (no read permission) still has a status of its own and
// a parent: its "." and "..", so that a listing of it offers the way back. Nothing for a path
// that is no folder.
void storeDotEntries(const char* path, std::int64_t& count, std::uint8_t* pool, const std::int64_t& capacity,
                     std::int64_t& used) {
    Examined self{};
    self.read = os::fileStatus(path, self.status);
    if (!self.read || self.status.kind != os::EntryKind::Folder) return;
    Examined parent{};
    parent.read = os::fileStatus((std::string(path) + "/..").c_str(), parent.status);
    if (storeRecord({".", 1, os::EntryKind::Folder}, self, count, pool, capacity, used, nullptr)) {
        storeRecord({"..", 2, os::EntryKind::Folder}, parent, count, pool, capacity, used, nullptr);
    }
}

}  // namespace

std::size_t recordNameLength(const char* name, std::size_t length) {
    if (length < static_cast<std::size_t>(kRecordNameSize)) return length;
    std::size_t cut = kRecordNameSize - 1;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    return cut;
}

// The workers take the statuses of one batch while the next batch is read and the one before is
// stored.
void PORT_OpenReadCloseDIR(const char* path, std::int64_t& count, std::uint8_t* pool, const std::int64_t& capacity,
                           std::int64_t& used, std::vector<WholeName>* wholeNames) {
    count = 0;
    used = 0;
    if (wholeNames != nullptr) wholeNames->clear();
    os::loadTimeZone();
    const os::Folder folder = os::openFolder(path);
    if (!folder.isOpen()) {
        storeDotEntries(path, count, pool, capacity, used);
        return;
    }
    const std::unique_ptr<ExaminedBatch> batches[2] = {std::make_unique_for_overwrite<ExaminedBatch>(),
                                                       std::make_unique_for_overwrite<ExaminedBatch>()};
    {
        StatusWorkers statuses(takeExamined);
        int at = 0;
        bool have = os::readEntries(folder, batches[at]->entries);
        if (have) batches[at]->queueStatuses(folder, statuses);
        bool room = true;
        while (have && room) {
            const bool next = os::readEntries(folder, batches[1 - at]->entries);
            statuses.finish();
            if (next) batches[1 - at]->queueStatuses(folder, statuses);
            room = batches[at]->store(count, pool, capacity, used, wholeNames);
            at = 1 - at;
            have = next;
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
    const std::size_t at = shared.next++;
    const os::FolderEntry& entry = shared.batch->entries[at];
    const std::size_t nameLength = recordNameLength(entry.name, entry.nameLength);
    std::memcpy(name, entry.name, nameLength);
    name[nameLength] = '\0';
    os::FileStatus status;
    if (const os::FileStatus* listed = shared.batch->listedStatus(at)) {
        status = *listed;
    } else if (!os::fileStatusAt(shared.folder, entry.name, status)) {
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
