// Depth-first walks of a folder tree. Each folder is opened relative to its open parent and read
// in large batches; an entry whose listed kind says it is no folder (a regular file, device, pipe
// or socket) is a leaf without an attempt to open it, so a walk costs one open per folder and,
// per plain file, only what the walker itself needs to know about it.

#include "core/tree_walkers.h"

#include <algorithm>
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

// A path being built: grows as deep trees need, and stays zero-terminated after every change.
class PathText {
public:
    PathText() : bytes_(std::make_unique_for_overwrite<char[]>(kInitialSize)), size_(kInitialSize) {}

    const char* text() const { return bytes_.get(); }
    std::size_t length() const { return length_; }

    void assign(const char* start, std::size_t length) {
        reserve(length + 1);
        std::memcpy(bytes_.get(), start, length);
        cut(length);
    }
    // Adds the separator and name at the end.
    void append(char separator, const char* name, std::size_t nameLength) {
        reserve(length_ + nameLength + 2);
        bytes_[length_] = separator;
        std::memcpy(bytes_.get() + length_ + 1, name, nameLength);
        cut(length_ + 1 + nameLength);
    }
    void cut(std::size_t length) {
        length_ = length;
        bytes_[length] = '\0';
    }

private:
    static constexpr std::size_t kInitialSize = 4096;

    void reserve(std::size_t size) {
        if (size <= size_) return;
        const std::size_t larger = std::max(size, 2 * size_);
        auto bytes = std::make_unique_for_overwrite<char[]>(larger);
        std::memcpy(bytes.get(), bytes_.get(), length_ + 1);
        bytes_ = std::move(bytes);
        size_ = larger;
    }

    std::unique_ptr<char[]> bytes_;
    std::size_t size_;
    std::size_t length_ = 0;
};

// The most folder handles a walk holds at once: half of what the process may hold is left to the
// status workers, and of the rest a share to everything else the program keeps open (its files,
// its window, the standard streams). A walk needs two at least: a folder and the child it opens.
std::size_t walkHandleBudget() {
    const std::size_t limit = os::handleLimit();
    const std::size_t ours = limit / 2 - std::min<std::size_t>(limit / 4, 64);
    return std::max<std::size_t>(ours, 2);
}

// The walk shared by every walker; Steps says what each one does:
//   kStartMayBeLeaf                 whether a start path that does not open takes the leaf step
//   child()                         before each path below the start is visited
//   folder(path, length, separator) for a path that opens; false leaves its children unvisited
//   leaf(parent, name, path, length, listed) for a path that does not open; the status of the
//                                   leaf is listed, when the start folder's listing has it, else
//                                   name's, relative to the open folder parent, or, when parent
//                                   is not open, the path's
// Each folder is opened relative to its parent, so no limit on a path's length applies. The walk
// holds at most a budget of folder handles: to go deeper it gives back the handle of the
// shallowest folder it holds, after reading that folder to its end and keeping its remaining
// entries, and opens the folder again, name by name from the nearest folder still held, once
// one of those entries needs it. A folder that does not open for want of handles is tried again
// once the status workers, when the steps have them, have given theirs back, and then once per
// folder handle the walk can give back.
template <class Steps>
class Walk {
public:
    Walk(Steps& steps, std::int32_t separatorFlag, StartFolderListing* listing, StatusWorkers* statuses)
        : steps_(steps),
          separator_(separatorFlag == 0 ? '/' : '\\'),
          listing_(listing),
          statuses_(statuses),
          budget_(walkHandleBudget()) {}

    void run(const char* start) {
        path_.assign(start, std::strlen(start));
        start_ = path_.length() == 0 ? "/" : start;
        const os::Folder folder = os::openFolder(start_);
        os::FolderIdentity id;
        if (folder.isOpen() && os::identifyFolder(folder, id)) {
            enter(folder, id);
            return;
        }
        os::closeFolder(folder);
        if constexpr (Steps::kStartMayBeLeaf) steps_.leaf(os::Folder{}, start, path_.text(), path_.length(), nullptr);
    }

private:
    // A folder on the way down. Once given back, its entries after the one being visited are
    // kept in rest; its handle is then open only while one of them needs it.
    struct Level {
        os::Folder folder;
        os::FolderIdentity id;
        std::size_t pathLength;  // of the folder's path
        std::size_t next = 0;    // the entry of the level's batch to visit next
        bool drained = false;    // read to its end, the remaining entries in rest
        std::vector<os::FolderEntry> rest;
        std::vector<char> restNames;  // rest's names, each with its zero
    };

    bool isOpenOnTheWayDown(const os::FolderIdentity& id) const {
        for (const Level& level : levels_) {
            if (level.id == id) return true;
        }
        return false;
    }

    // Takes the folder step for the open folder at the path, then visits its children; closes it.
    void enter(os::Folder folder, const os::FolderIdentity& id) {
        if (!steps_.folder(path_.text(), path_.length(), separator_)) {
            os::closeFolder(folder);
            return;
        }
        const std::size_t level = levels_.size();
        if (level == entryBatches_.size()) entryBatches_.push_back(std::make_unique_for_overwrite<os::EntryBatch>());
        levels_.push_back(Level{folder, id, path_.length(), 0, false, {}, {}});
        ++held_;
        visitChildren(level);
        giveBack(level);
        levels_.pop_back();
    }

    void visitChildren(std::size_t level) {
        os::EntryBatch& batch = *entryBatches_[level];
        while (!levels_[level].drained && os::readEntries(levels_[level].folder, batch)) {
            for (std::size_t i = 0; i < batch.count && !levels_[level].drained; ++i) {
                levels_[level].next = i + 1;
                visitEntry(level, batch.entries[i]);
            }
        }
        if (!levels_[level].drained) return;
        // Given back meanwhile: the rest of its entries were kept, and stay as they are.
        for (std::size_t i = 0; i < levels_[level].rest.size(); ++i) visitEntry(level, levels_[level].rest[i]);
    }

    void visitEntry(std::size_t level, const os::FolderEntry& entry) {
        if (isDotOrDotDot(entry.name)) return;
        const std::size_t parentLength = levels_[level].pathLength;
        path_.append(separator_, entry.name, entry.nameLength);
        steps_.child();
        ListedEntry listed;
        const bool known = level == 0 && listing_ != nullptr && listing_->find(std::string_view(entry.name, entry.nameLength), listed);
        visit(level, entry, known ? &listed : nullptr);
        path_.cut(parentLength);
    }

    // A listed regular file cannot open as a folder; a listed folder may yet not open.
    void visit(std::size_t level, const os::FolderEntry& entry, const ListedEntry* listed) {
        if (listed != nullptr ? listed->folder : mayBeFolder(entry.kind)) {
            const os::Folder folder = openChild(level, entry.name);
            if (folder.isOpen()) {
                os::FolderIdentity id;
                if (os::identifyFolder(folder, id) && !isOpenOnTheWayDown(id)) {
                    enter(folder, id);
                    return;
                }
                os::closeFolder(folder);
            }
        }
        steps_.leaf(held(level), entry.name, path_.text(), path_.length(), listed);
    }

    // The entry name of the folder at level opened as a folder.
    os::Folder openChild(std::size_t level, const char* name) {
        const os::Folder parent = held(level);
        if (!parent.isOpen()) return os::Folder{};
        return openMakingRoom(level, [parent, name] { return os::openFolderAt(parent, name); });
    }

    // What open() opens, with handles given back as it needs them: within the budget first, then,
    // while the system has no more, the status workers' and those of the folders held above level.
    template <class Open>
    os::Folder openMakingRoom(std::size_t level, Open open) {
        if (held_ >= budget_) giveBackShallowest(level);
        bool workersAsked = statuses_ == nullptr;
        for (;;) {
            const os::Folder folder = open();
            if (!folder.outOfHandles) return folder;
            if (!workersAsked) {
                statuses_->finish();
                workersAsked = true;
            } else if (!giveBackShallowest(level)) {
                return folder;
            }
        }
    }

    // The handle of the folder at level, opened again when it was given back: name by name from
    // the nearest folder held above it, or from the start's path; not open when the folder is no
    // longer there as it was.
    os::Folder held(std::size_t level) {
        if (levels_[level].folder.isOpen() || !levels_[level].drained) return levels_[level].folder;
        std::size_t from = level;
        while (from > 0 && !levels_[from].folder.isOpen()) --from;
        if (!levels_[from].folder.isOpen()) {
            if (!reopen(0, openMakingRoom(0, [this] { return os::openFolder(start_); }))) return os::Folder{};
        }
        std::string name;
        for (std::size_t at = from + 1; at <= level; ++at) {
            const std::size_t nameStart = levels_[at - 1].pathLength + 1;
            name.assign(path_.text() + nameStart, levels_[at].pathLength - nameStart);
            const os::Folder parent = levels_[at - 1].folder;
            if (!reopen(at, openMakingRoom(at - 1, [parent, &name] { return os::openFolderAt(parent, name.c_str()); }))) {
                return os::Folder{};
            }
        }
        // The status workers must not take this handle for one that they saw earlier.
        if (statuses_ != nullptr) statuses_->enterFolder();
        return levels_[level].folder;
    }

    bool reopen(std::size_t level, os::Folder folder) {
        os::FolderIdentity id;
        if (!folder.isOpen() || !os::identifyFolder(folder, id) || id != levels_[level].id) {
            os::closeFolder(folder);
            return false;
        }
        levels_[level].folder = folder;
        ++held_;
        return true;
    }

    // Gives back the handle of the shallowest folder held above level; false when there is none.
    bool giveBackShallowest(std::size_t level) {
        for (std::size_t at = 0; at < level; ++at) {
            if (levels_[at].folder.isOpen()) {
                drain(at);
                giveBack(at);
                return true;
            }
        }
        return false;
    }

    void giveBack(std::size_t level) {
        if (!levels_[level].folder.isOpen()) return;
        os::closeFolder(levels_[level].folder);
        levels_[level].folder = os::Folder{};
        --held_;
    }

    // Keeps the entries of the folder at level that are not yet visited, reading it to its end.
    void drain(std::size_t level) {
        Level& at = levels_[level];
        if (at.drained) return;
        at.drained = true;
        const os::EntryBatch& batch = *entryBatches_[level];
        const auto keep = [&at](const os::FolderEntry& entry) {
            if (isDotOrDotDot(entry.name)) return;
            at.rest.push_back({nullptr, entry.nameLength, entry.kind});
            at.restNames.insert(at.restNames.end(), entry.name, entry.name + entry.nameLength + 1);
        };
        for (std::size_t i = at.next; i < batch.count; ++i) keep(batch.entries[i]);
        if (spareBatch_ == nullptr) spareBatch_ = std::make_unique_for_overwrite<os::EntryBatch>();
        while (os::readEntries(at.folder, *spareBatch_)) {
            for (std::size_t i = 0; i < spareBatch_->count; ++i) keep(spareBatch_->entries[i]);
        }
        const char* name = at.restNames.data();
        for (os::FolderEntry& entry : at.rest) {
            entry.name = name;
            name += entry.nameLength + 1;
        }
    }

    Steps& steps_;
    const char separator_;
    StartFolderListing* const listing_;                        // what a directory read learnt of the start's entries, or null
    StatusWorkers* const statuses_;                            // the steps' status workers, or null
    const std::size_t budget_;                                 // the most folder handles held at once
    const char* start_ = nullptr;                              // the path that opens the start folder
    PathText path_;                                            // the path being visited
    std::vector<Level> levels_;                                // the folders entered on the way down
    std::size_t held_ = 0;                                     // their handles open now
    std::vector<std::unique_ptr<os::EntryBatch>> entryBatches_;  // one batch of folder entries per level
    std::unique_ptr<os::EntryBatch> spareBatch_;               // for reading a folder to its end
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
        if (closed_) return;
        if (length + 8 > kOutputBufferSize) {
            // A path longer than the buffer goes out on its own.
            std::memcpy(buffer_.get(), tag, 5);
            const char end[] = {separator, '\n'};
            if (write(buffer_.get(), 5) && write(path, length)) {
                write(separator != '\0' ? end : end + 1, separator != '\0' ? 2 : 1);
            }
            return;
        }
        char* at = buffer_.get() + used_;
        std::memcpy(at, tag, 5);
        std::memcpy(at + 5, path, length);
        at += 5 + length;
        if (separator != '\0') *at++ = separator;
        *at++ = '\n';
        used_ = static_cast<std::size_t>(at - buffer_.get());
    }

private:
    void flush() {
        write(buffer_.get(), used_);
        used_ = 0;
    }

    // A standard output that takes no more bytes (its reader has gone) loses the rest of the
    // walk's lines, which are then neither built nor offered to it again.
    bool write(const char* bytes, std::size_t count) {
        closed_ = closed_ || !os::writeStandardOutput(bytes, count);
        return !closed_;
    }

    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
    bool closed_ = false;  // a write has failed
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
            const bool read = os::fileStatus(path, status);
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
