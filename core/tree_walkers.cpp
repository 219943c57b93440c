// Depth-first walks of a folder tree. Each folder is opened relative to its open parent and read
// in large batches; an entry whose listed kind says it is no folder (a regular file, device, pipe
// or socket) is a leaf without an attempt to open it, so a walk costs one open per folder and,
// per plain file, only what the walker itself needs to know about it.

#include "core/tree_walkers.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "core/digit_texts.h"
#include "core/local_time_texts.h"
#include "core/path_pool.h"
#include "core/status_workers.h"
#include "platform/system.h"

namespace tl {

namespace {

constexpr std::size_t kOutputBufferSize = 1 << 20;

// ---------------------------------------------------------------------------------------------
// The walk
// ---------------------------------------------------------------------------------------------

// Only these kinds of entry can open as a folder; the others are leaves for certain.
bool mayBeFolder(os::EntryKind kind) {
    return kind == os::EntryKind::Folder || kind == os::EntryKind::Link || kind == os::EntryKind::Unknown;
}

bool isDotOrDotDot(const char* name) {
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// The walk shared by every walker; Steps says what each one does:
//   kStartMayBeLeaf                 whether a start path that does not open takes the leaf step
//   child()                         before each path below the start is visited
//   folder(path, length, separator) for a path that opens; false leaves its children unvisited
//   leaf(parent, name, path, length, listed) for a path that does not open; the status of the
//                                   leaf is listed, when the start folder's listing has it, else
//                                   name's, relative to the open folder parent, or, for a start
//                                   that does not open (parent not open), the path's
// A folder that does not open for want of handles is tried again once the status workers, when
// the steps have them, have given theirs back.
template <class Steps>
class Walk {
public:
    Walk(Steps& steps, std::int32_t separatorFlag, StartFolderListing* listing, StatusWorkers* statuses)
        : steps_(steps), separator_(separatorFlag == 0 ? '/' : '\\'), listing_(listing), statuses_(statuses) {}

    void run(const char* start) {
        const std::size_t length = std::strlen(start);
        if (length >= sizeof path_) return;
        std::memcpy(path_, start, length + 1);
        length_ = length;
        const os::Folder folder = os::openFolder(length == 0 ? "/" : start);
        os::FolderIdentity id;
        if (folder.isOpen() && os::identifyFolder(folder, id)) {
            enter(folder, id, 0);
            return;
        }
        os::closeFolder(folder);
        if constexpr (Steps::kStartMayBeLeaf) steps_.leaf(os::Folder{}, start, path_, length_, nullptr);
    }

private:
    bool isOpenOnTheWayDown(const os::FolderIdentity& id) const {
        for (const os::FolderIdentity& open : openFolders_) {
            if (open == id) return true;
        }
        return false;
    }

    // Takes the folder step for the open folder at path_, then visits its children; closes it.
    void enter(os::Folder folder, const os::FolderIdentity& id, std::size_t level) {
        if (steps_.folder(path_, length_, separator_)) {
            openFolders_.push_back(id);
            visitChildren(folder, level);
            openFolders_.pop_back();
        }
        os::closeFolder(folder);
    }

    void visitChildren(os::Folder folder, std::size_t level) {
        if (level == entryBatches_.size()) entryBatches_.push_back(std::make_unique_for_overwrite<os::EntryBatch>());
        os::EntryBatch& batch = *entryBatches_[level];
        const std::size_t parentLength = length_;
        while (os::readEntries(folder, batch)) {
            for (std::size_t i = 0; i < batch.count; ++i) {
                const os::FolderEntry& entry = batch.entries[i];
                if (isDotOrDotDot(entry.name)) continue;
                if (parentLength + 1 + entry.nameLength + 1 > sizeof path_) continue;
                path_[parentLength] = separator_;
                std::memcpy(path_ + parentLength + 1, entry.name, entry.nameLength + 1);
                length_ = parentLength + 1 + entry.nameLength;
                steps_.child();
                ListedEntry listed;
                const bool known = level == 0 && listing_ != nullptr && listing_->find(std::string_view(entry.name, entry.nameLength), listed);
                visit(folder, entry, level, known ? &listed : nullptr);
                length_ = parentLength;
            }
        }
        path_[parentLength] = '\0';
    }

    // A listed regular file cannot open as a folder; a listed folder may yet not open.
    void visit(os::Folder parent, const os::FolderEntry& entry, std::size_t level, const ListedEntry* listed) {
        if (listed != nullptr ? listed->folder : mayBeFolder(entry.kind)) {
            os::Folder folder = os::openFolderAt(parent, entry.name);
            if (folder.outOfHandles && statuses_ != nullptr) {
                statuses_->finish();
                folder = os::openFolderAt(parent, entry.name);
            }
            if (folder.isOpen()) {
                os::FolderIdentity id;
                if (os::identifyFolder(folder, id) && !isOpenOnTheWayDown(id)) {
                    enter(folder, id, level + 1);
                    return;
                }
                os::closeFolder(folder);
            }
        }
        steps_.leaf(parent, entry.name, path_, length_, listed);
    }

    Steps& steps_;
    const char separator_;
    StartFolderListing* const listing_;                        // what a directory read learnt of the start's entries, or null
    StatusWorkers* const statuses_;                            // the steps' status workers, or null
    char path_[kTreeLineBufferSize];                           // the path being visited, zero-terminated
    std::size_t length_ = 0;                                   // its length without the zero
    std::vector<os::FolderIdentity> openFolders_;                // the folders entered on the way down
    std::vector<std::unique_ptr<os::EntryBatch>> entryBatches_;  // one batch of folder entries per level
};

// ---------------------------------------------------------------------------------------------
// Standard output
// ---------------------------------------------------------------------------------------------

// Console lines collected in one large buffer and written in few calls; whatever the program
// printed through stdio before goes out first, so the order on standard output holds.
class ConsoleOutput {
public:
    ConsoleOutput() : buffer_(std::make_unique_for_overwrite<char[]>(kOutputBufferSize)) { std::fflush(stdout); }
    ~ConsoleOutput() { flush(); }
    ConsoleOutput(const ConsoleOutput&) = delete;
    ConsoleOutput& operator=(const ConsoleOutput&) = delete;

    // tag, path, the separator when not 0, and a line feed.
    void line(const char* tag, const char* path, std::size_t length, char separator) {
        if (used_ + length + 8 > kOutputBufferSize) flush();
        char* at = buffer_.get() + used_;
        std::memcpy(at, tag, 5);
        std::memcpy(at + 5, path, length);
        at += 5 + length;
        if (separator != '\0') *at++ = separator;
        *at++ = '\n';
        used_ = static_cast<std::size_t>(at - buffer_.get());
    }

private:
    // A standard output that no longer takes bytes loses the rest, as a print would.
    void flush() {
        os::writeStandardOutput(buffer_.get(), used_);
        used_ = 0;
    }

    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
};

// ---------------------------------------------------------------------------------------------
// The walkers' steps
// ---------------------------------------------------------------------------------------------

struct ConsoleSteps {
    static constexpr bool kStartMayBeLeaf = true;
    std::int64_t& entries;
    std::int64_t& folders;
    std::int64_t& files;
    ConsoleOutput& output;

    void child() { ++entries; }
    bool folder(const char* path, std::size_t length, char separator) {
        output.line("FLDR:", path, length, separator);
        ++folders;
        return true;
    }
    void leaf(os::Folder, const char*, const char* path, std::size_t length, const ListedEntry*) {
        output.line("FILE:", path, length, '\0');
        ++files;
    }
};

struct CountSteps {
    static constexpr bool kStartMayBeLeaf = false;
    std::int64_t& entries;

    void child() { ++entries; }
    bool folder(const char*, std::size_t, char) { return true; }
    void leaf(os::Folder, const char*, const char*, std::size_t, const ListedEntry*) {}
};

struct PoolTarget {
    std::uint8_t* pool;
    const std::int64_t& capacity;
    std::int64_t& used;
};

struct DirLineSteps {
    static constexpr bool kStartMayBeLeaf = false;
    std::int64_t& folders;
    PoolTarget target;

    void child() {}
    bool folder(const char* path, std::size_t length, char separator) {
        const std::size_t lineSize = length + 2;
        if (lineSize > kTreeLineBufferSize) return false;
        ++folders;
        std::uint8_t* line = reservePoolItem(target.pool, target.capacity, target.used, static_cast<std::int64_t>(lineSize));
        if (line == nullptr) return false;
        std::memcpy(line, path, length);
        line[length] = static_cast<std::uint8_t>(separator);
        line[length + 1] = '\0';
        return true;
    }
    void leaf(os::Folder, const char*, const char*, std::size_t, const ListedEntry*) {}
};

// The fixed part of a TreeFileLine, before its path.
constexpr std::size_t kFileLineHeaderSize = 51;

// The tag by the size's count of decimal digits (13 or more, 10-12, 7-9, 4-6, 1-3), found by
// comparison, so that the size is turned into digits only once per leaf.
const char* unitTag(std::uint64_t size) {
    if (size >= 1'000'000'000'000) return "[TB]";
    if (size >= 1'000'000'000) return "[GB]";
    if (size >= 1'000'000) return "[MB]";
    if (size >= 1'000) return "[KB]";
    return " [B]";
}

// Everything of the line before the path but the stamp, which goes to the line + 26.
void writeFileLineHeader(std::uint64_t size, std::uint8_t* line) {
    char* at = reinterpret_cast<char*>(line);
    char field[kCommaFieldSize];
    std::memcpy(at, _ui64toaZARVzerocomma_duplicat(size, field, 10) + 7, 19);
    at[19] = ' ';
    std::memcpy(at + 20, unitTag(size), 4);
    at[24] = ' ';
    at[25] = ' ';
    at[49] = ' ';
    at[50] = ' ';
}

// A leaf's header from its status; a status that cannot be read shows size 0 and the epoch.
void writeHeaderOfStatus(void* line, bool read, const os::FileStatus& status) {
    auto* const at = static_cast<std::uint8_t*>(line);
    writeFileLineHeader(read ? static_cast<std::uint64_t>(status.size) : 0, at);
    writeStampText(read ? status.modified : 0, reinterpret_cast<char*>(at + 26));
}

// Each leaf's line is written where it stays in the pool, path first; the header follows from
// the status, which the status workers take in the meantime.
struct FileLineSteps {
    static constexpr bool kStartMayBeLeaf = true;
    std::int64_t& files;
    PoolTarget target;
    StatusWorkers& statuses;

    void child() {}
    bool folder(const char*, std::size_t, char) {
        statuses.enterFolder();
        return true;
    }
    void leaf(os::Folder parent, const char* name, const char* path, std::size_t length, const ListedEntry* listed) {
        const std::size_t lineSize = kFileLineHeaderSize + length + 1;
        if (lineSize > kTreeLineBufferSize) return;
        ++files;
        std::uint8_t* line = reservePoolItem(target.pool, target.capacity, target.used, static_cast<std::int64_t>(lineSize));
        if (line == nullptr) {
            // The next line goes to the pool's beginning, where no worker may still write.
            statuses.finish();
            return;
        }
        std::memcpy(line + kFileLineHeaderSize, path, length);
        line[kFileLineHeaderSize + length] = '\0';
        if (listed != nullptr) {
            writeFileLineHeader(static_cast<std::uint64_t>(listed->size), line);
            std::memcpy(line + 26, listed->stamp, kStampTextSize);
        } else if (parent.isOpen()) {
            // The name as the line holds it, which stays while the batch's entries change.
            statuses.add(parent, reinterpret_cast<const char*>(line) + lineSize - 1 - std::strlen(name), line);
        } else {
            os::FileStatus status{};
            const bool read = os::fileStatus(name, status);
            writeHeaderOfStatus(line, read, status);
        }
    }
};

struct PathLineSteps {
    static constexpr bool kStartMayBeLeaf = false;
    std::int64_t& files;
    PoolTarget target;

    void child() {}
    bool folder(const char*, std::size_t, char) { return true; }
    void leaf(os::Folder, const char*, const char* path, std::size_t length, const ListedEntry*) {
        ++files;
        std::uint8_t* line = reservePoolItem(target.pool, target.capacity, target.used, static_cast<std::int64_t>(length + 1));
        if (line == nullptr) return;
        std::memcpy(line, path, length);
        line[length] = '\0';
    }
};

// The counting walk's console lines and the files walk's pool lines from one walk.
struct ConsoleAndFileLineSteps {
    static constexpr bool kStartMayBeLeaf = true;
    ConsoleSteps console;
    FileLineSteps fileLines;

    void child() { console.child(); }
    bool folder(const char* path, std::size_t length, char separator) {
        fileLines.folder(path, length, separator);
        return console.folder(path, length, separator);
    }
    void leaf(os::Folder parent, const char* name, const char* path, std::size_t length, const ListedEntry* listed) {
        console.leaf(parent, name, path, length, listed);
        fileLines.leaf(parent, name, path, length, listed);
    }
};

template <class Steps>
void walk(const char* path, std::int32_t separatorFlag, Steps steps, StatusWorkers* statuses = nullptr,
          StartFolderListing* listing = nullptr) {
    Walk<Steps>(steps, separatorFlag, listing, statuses).run(path);
}

}  // namespace

void treedumpMORE(const char* path, std::int32_t, std::int32_t separatorFlag, std::int64_t& entries,
                  std::int64_t& folders, std::int64_t& files) {
    ConsoleOutput output;
    walk(path, separatorFlag, ConsoleSteps{entries, folders, files, output});
}

void treedumpPOOL(const char* path, std::int32_t, std::int32_t separatorFlag, std::int64_t& files,
                  std::uint8_t* pool, const std::int64_t& capacity, std::int64_t& used) {
    os::loadTimeZone();
    StatusWorkers statuses(writeHeaderOfStatus);
    walk(path, separatorFlag, FileLineSteps{files, {pool, capacity, used}, statuses}, &statuses);
}

void treedumpMOREandPOOL(const char* path, std::int32_t, std::int32_t separatorFlag, std::int64_t& entries,
                         std::int64_t& folders, std::int64_t& files, std::int64_t& poolFiles, std::uint8_t* pool,
                         const std::int64_t& capacity, std::int64_t& used, StartFolderListing* listing) {
    os::loadTimeZone();
    ConsoleOutput output;
    StatusWorkers statuses(writeHeaderOfStatus);
    walk(path, separatorFlag,
         ConsoleAndFileLineSteps{{entries, folders, files, output}, {poolFiles, {pool, capacity, used}, statuses}}, &statuses,
         listing);
}

void treedumpPOOL_DIRonly(const char* path, std::int32_t, std::int32_t separatorFlag, std::int64_t& folders,
                          std::uint8_t* pool, const std::int64_t& capacity, std::int64_t& used) {
    walk(path, separatorFlag, DirLineSteps{folders, {pool, capacity, used}});
}

void treedump(const char* path, std::int32_t, std::int32_t separatorFlag, std::int64_t& entries) {
    walk(path, separatorFlag, CountSteps{entries});
}

void treedumpPOOL_FILonly(const char* path, std::int32_t, std::int32_t separatorFlag, std::int64_t& files,
                          std::uint8_t* pool, const std::int64_t& capacity, std::int64_t& used) {
    walk(path, separatorFlag, PathLineSteps{files, {pool, capacity, used}});
}

}  // namespace tl
