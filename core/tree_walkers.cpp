// Depth-first walks of a folder tree. Each folder is opened relative to its open parent and read
// in large batches; an entry whose listed kind says it is no folder (a regular file, device, pipe
// or socket) is a leaf without an attempt to open it, so a walk costs one open per folder and,
// per plain file, only what the walker itself needs to know about it.

#include "core/tree_walkers.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>

#include "core/digit_texts.h"
#include "core/local_time_texts.h"
#include "core/path_pool.h"
#include "core/status_workers.h"
#include "core/tree_walk.h"
#include "platform/system.h"

namespace tl {

namespace {

constexpr std::size_t kOutputBufferSize = 1 << 20;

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
    void leaf(os::Folder, std::size_t, const char* path, std::size_t length, const ListedEntry*) {
        output.line("FILE:", path, length, '\0');
        ++files;
    }
};

struct CountSteps {
    static constexpr bool kStartMayBeLeaf = false;
    std::int64_t& entries;

    void child() { ++entries; }
    bool folder(const char*, std::size_t, char) { return true; }
    void leaf(os::Folder, std::size_t, const char*, std::size_t, const ListedEntry*) {}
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
    void leaf(os::Folder, std::size_t, const char*, std::size_t, const ListedEntry*) {}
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
    void leaf(os::Folder parent, std::size_t nameLength, const char* path, std::size_t length, const ListedEntry* listed) {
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
            statuses.add(parent, reinterpret_cast<const char*>(line) + lineSize - 1 - nameLength, line);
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
    void leaf(os::Folder, std::size_t, const char* path, std::size_t length, const ListedEntry*) {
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
    void leaf(os::Folder parent, std::size_t nameLength, const char* path, std::size_t length, const ListedEntry* listed) {
        console.leaf(parent, nameLength, path, length, listed);
        fileLines.leaf(parent, nameLength, path, length, listed);
    }
};

template <class Steps>
void walk(const char* path, std::int32_t separatorFlag, Steps steps, LeftOut* leftOut, StatusWorkers* statuses = nullptr,
          StartFolderListing* listing = nullptr) {
    Walk<Steps>(steps, separatorFlag, listing, statuses, leftOut).run(path);
}

}  // namespace

void treedumpMORE(const char* path, std::int32_t, std::int32_t separatorFlag, std::int64_t& entries,
                  std::int64_t& folders, std::int64_t& files, LeftOut* leftOut) {
    ConsoleOutput output;
    walk(path, separatorFlag, ConsoleSteps{entries, folders, files, output}, leftOut);
}

void treedumpPOOL(const char* path, std::int32_t, std::int32_t separatorFlag, std::int64_t& files,
                  std::uint8_t* pool, const std::int64_t& capacity, std::int64_t& used, LeftOut* leftOut) {
    os::loadTimeZone();
    StatusWorkers statuses(writeHeaderOfStatus);
    walk(path, separatorFlag, FileLineSteps{files, {pool, capacity, used}, statuses}, leftOut, &statuses);
}

void treedumpMOREandPOOL(const char* path, std::int32_t, std::int32_t separatorFlag, std::int64_t& entries,
                         std::int64_t& folders, std::int64_t& files, std::int64_t& poolFiles, std::uint8_t* pool,
                         const std::int64_t& capacity, std::int64_t& used, StartFolderListing* listing, LeftOut* leftOut) {
    os::loadTimeZone();
    ConsoleOutput output;
    StatusWorkers statuses(writeHeaderOfStatus);
    walk(path, separatorFlag,
         ConsoleAndFileLineSteps{{entries, folders, files, output}, {poolFiles, {pool, capacity, used}, statuses}}, leftOut,
         &statuses, listing);
}

void treedumpPOOL_DIRonly(const char* path, std::int32_t, std::int32_t separatorFlag, std::int64_t& folders,
                          std::uint8_t* pool, const std::int64_t& capacity, std::int64_t& used, LeftOut* leftOut) {
    walk(path, separatorFlag, DirLineSteps{folders, {pool, capacity, used}}, leftOut);
}

void treedump(const char* path, std::int32_t, std::int32_t separatorFlag, std::int64_t& entries, LeftOut* leftOut) {
    walk(path, separatorFlag, CountSteps{entries}, leftOut);
}

void treedumpPOOL_FILonly(const char* path, std::int32_t, std::int32_t separatorFlag, std::int64_t& files,
                          std::uint8_t* pool, const std::int64_t& capacity, std::int64_t& used, LeftOut* leftOut) {
    walk(path, separatorFlag, PathLineSteps{files, {pool, capacity, used}}, leftOut);
}

}  // namespace tl
