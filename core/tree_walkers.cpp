// Depth-first walks of a folder tree. Each folder is opened relative to its parent's open
// descriptor and read in large batches; an entry whose type says it is no folder (a regular
// file, device, pipe or socket) is a leaf without an attempt to open it, so a walk costs one
// open per folder and, per plain file, only what the walker itself needs to know about it.

#include "core/tree_walkers.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

#include "core/digit_texts.h"
#include "core/local_time_texts.h"
#include "core/path_pool.h"

namespace tl {

namespace {

constexpr std::size_t kEntryBatchSize = 64 * 1024;
constexpr std::size_t kOutputBufferSize = 1 << 20;
constexpr int kFolderOpenFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

// ---------------------------------------------------------------------------------------------
// The walk
// ---------------------------------------------------------------------------------------------

struct FolderId {
    dev_t device;
    ino_t inode;
};

// Only these kinds of entry can open as a folder; the others are leaves for certain.
bool mayBeFolder(unsigned char kind) {
    return kind == DT_DIR || kind == DT_LNK || kind == DT_UNKNOWN;
}

bool isDotOrDotDot(const char* name) {
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// The walk shared by every walker; Steps says what each one does:
//   kStartMayBeLeaf                 whether a start path that does not open takes the leaf step
//   child()                         before each path below the start is visited
//   folder(path, length, separator) for a path that opens; false leaves its children unvisited
//   leaf(folderFd, name, path, length) for a path that does not open; the status of the leaf
//                                   is name's, relative to the open folder folderFd
template <class Steps>
class Walk {
public:
    Walk(Steps& steps, std::int32_t separatorFlag) : steps_(steps), separator_(separatorFlag == 0 ? '/' : '\\') {}

    void run(const char* start) {
        const std::size_t length = std::strlen(start);
        if (length >= sizeof path_) return;
        std::memcpy(path_, start, length + 1);
        length_ = length;
        const int folder = open(length == 0 ? "/" : start, kFolderOpenFlags);
        FolderId id;
        if (folder >= 0 && identify(folder, id)) {
            enter(folder, id, 0);
            return;
        }
        if (folder >= 0) close(folder);
        if constexpr (Steps::kStartMayBeLeaf) steps_.leaf(AT_FDCWD, start, path_, length_);
    }

private:
    static bool identify(int folder, FolderId& id) {
        struct stat status;
        if (fstat(folder, &status) != 0) return false;
        id = {status.st_dev, status.st_ino};
        return true;
    }

    bool isOpenOnTheWayDown(const FolderId& id) const {
        for (const FolderId& open : openFolders_) {
            if (open.device == id.device && open.inode == id.inode) return true;
        }
        return false;
    }

    // Takes the folder step for the open folder at path_, then visits its children; closes it.
    void enter(int folder, const FolderId& id, std::size_t level) {
        if (steps_.folder(path_, length_, separator_)) {
            openFolders_.push_back(id);
            visitChildren(folder, level);
            openFolders_.pop_back();
        }
        close(folder);
    }

    void visitChildren(int folder, std::size_t level) {
        if (level == entryBatches_.size()) entryBatches_.push_back(std::make_unique_for_overwrite<std::byte[]>(kEntryBatchSize));
        std::byte* const batch = entryBatches_[level].get();
        const std::size_t parentLength = length_;
        for (;;) {
            const ssize_t filled = getdents64(folder, batch, kEntryBatchSize);
            if (filled <= 0) break;
            for (ssize_t offset = 0; offset < filled;) {
                const auto* entry = reinterpret_cast<const dirent64*>(batch + offset);
                offset += entry->d_reclen;
                if (isDotOrDotDot(entry->d_name)) continue;
                const std::size_t nameLength = std::strlen(entry->d_name);
                if (parentLength + 1 + nameLength + 1 > sizeof path_) continue;
                path_[parentLength] = separator_;
                std::memcpy(path_ + parentLength + 1, entry->d_name, nameLength + 1);
                length_ = parentLength + 1 + nameLength;
                steps_.child();
                visit(folder, entry->d_name, entry->d_type, level);
                length_ = parentLength;
            }
        }
        path_[parentLength] = '\0';
    }

    void visit(int parent, const char* name, unsigned char kind, std::size_t level) {
        if (mayBeFolder(kind)) {
            const int folder = openat(parent, name, kFolderOpenFlags);
            if (folder >= 0) {
                FolderId id;
                if (identify(folder, id) && !isOpenOnTheWayDown(id)) {
                    enter(folder, id, level + 1);
                    return;
                }
                close(folder);
            }
        }
        steps_.leaf(parent, name, path_, length_);
    }

    Steps& steps_;
    const char separator_;
    char path_[kTreeLineBufferSize];                           // the path being visited, zero-terminated
    std::size_t length_ = 0;                                   // its length without the zero
    std::vector<FolderId> openFolders_;                        // the folders entered on the way down
    std::vector<std::unique_ptr<std::byte[]>> entryBatches_;  // one batch of directory entries per level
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
        for (std::size_t written = 0; written < used_;) {
            const ssize_t n = write(STDOUT_FILENO, buffer_.get() + written, used_ - written);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            written += static_cast<std::size_t>(n);
        }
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
    void leaf(int, const char*, const char* path, std::size_t length) {
        output.line("FILE:", path, length, '\0');
        ++files;
    }
};

struct CountSteps {
    static constexpr bool kStartMayBeLeaf = false;
    std::int64_t& entries;

    void child() { ++entries; }
    bool folder(const char*, std::size_t, char) { return true; }
    void leaf(int, const char*, const char*, std::size_t) {}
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
    void leaf(int, const char*, const char*, std::size_t) {}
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

void writeFileLineHeader(std::uint64_t size, std::time_t modified, std::uint8_t* line) {
    char* at = reinterpret_cast<char*>(line);
    char field[kCommaFieldSize];
    std::memcpy(at, _ui64toaZARVzerocomma_duplicat(size, field, 10) + 7, 19);
    at[19] = ' ';
    std::memcpy(at + 20, unitTag(size), 4);
    at[24] = ' ';
    at[25] = ' ';
    writeStampText(modified, at + 26);
    at[49] = ' ';
    at[50] = ' ';
}

struct FileLineSteps {
    static constexpr bool kStartMayBeLeaf = true;
    std::int64_t& files;
    PoolTarget target;

    void child() {}
    bool folder(const char*, std::size_t, char) { return true; }
    void leaf(int folder, const char* name, const char* path, std::size_t length) {
        const std::size_t lineSize = kFileLineHeaderSize + length + 1;
        if (lineSize > kTreeLineBufferSize) return;
        struct stat status;
        std::uint64_t size = 0;
        std::time_t modified = 0;
        if (fstatat(folder, name, &status, 0) == 0) {
            size = static_cast<std::uint64_t>(status.st_size);
            modified = status.st_mtime;
        }
        ++files;
        std::uint8_t* line = reservePoolItem(target.pool, target.capacity, target.used, static_cast<std::int64_t>(lineSize));
        if (line == nullptr) return;
        writeFileLineHeader(size, modified, line);
        std::memcpy(line + kFileLineHeaderSize, path, length);
        line[kFileLineHeaderSize + length] = '\0';
    }
};

struct PathLineSteps {
    static constexpr bool kStartMayBeLeaf = false;
    std::int64_t& files;
    PoolTarget target;

    void child() {}
    bool folder(const char*, std::size_t, char) { return true; }
    void leaf(int, const char*, const char* path, std::size_t length) {
        ++files;
        std::uint8_t* line = reservePoolItem(target.pool, target.capacity, target.used, static_cast<std::int64_t>(length + 1));
        if (line == nullptr) return;
        std::memcpy(line, path, length);
        line[length] = '\0';
    }
};

template <class Steps>
void walk(const char* path, std::int32_t separatorFlag, Steps steps) {
    Walk<Steps>(steps, separatorFlag).run(path);
}

}  // namespace

void treedumpMORE(const char* path, std::int32_t, std::int32_t separatorFlag, std::int64_t& entries,
                  std::int64_t& folders, std::int64_t& files) {
    ConsoleOutput output;
    walk(path, separatorFlag, ConsoleSteps{entries, folders, files, output});
}

void treedumpPOOL(const char* path, std::int32_t, std::int32_t separatorFlag, std::int64_t& files,
                  std::uint8_t* pool, const std::int64_t& capacity, std::int64_t& used) {
    tzset();
    walk(path, separatorFlag, FileLineSteps{files, {pool, capacity, used}});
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
