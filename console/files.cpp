// Files by number (text read line by line, or bytes at an offset), folders and memory blocks.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <map>

#include "console/backend.h"
#include "console/console.h"
#include "platform/system.h"

namespace con {

namespace {

struct OpenFile {
    std::FILE* file = nullptr;
    bool atEnd = false;
};

std::map<int, OpenFile>& openFiles() {
    static std::map<int, OpenFile> files;
    return files;
}

std::int64_t& reservationLimit() {
    static std::int64_t limit = std::numeric_limits<std::int64_t>::max();
    return limit;
}

OpenFile* find(int fileNumber) {
    auto it = openFiles().find(fileNumber);
    if (it != openFiles().end()) return &it->second;
    raiseError(Error::BadFileNumber, "file number " + std::to_string(fileNumber));
    return nullptr;
}

// A missing file is "not found"; anything else that keeps it from being read is an access error.
Error openError(int error) { return error == ENOENT || error == ENOTDIR ? Error::FileNotFound : Error::PathFileAccess; }

// The file is opened without blocking and its kind checked on the open descriptor, so an entry
// replaced by a named pipe or a device after it was listed can neither hang the program nor be
// read as a file.
bool open(const std::string& path, int fileNumber) {
    if (openFiles().contains(fileNumber)) {
        raiseError(Error::FileAlreadyOpen, "file number " + std::to_string(fileNumber));
        return false;
    }
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        raiseError(openError(errno), path);
        return false;
    }
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        raiseError(Error::PathFileAccess, path + " is not a regular file");
        return false;
    }
    std::FILE* file = fdopen(descriptor, "rb");
    if (file == nullptr) {
        ::close(descriptor);
        raiseError(Error::OutOfMemory, path);
        return false;
    }
    openFiles()[fileNumber] = OpenFile{file, false};
    return true;
}

}  // namespace

bool fileExists(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}

int freeFile() {
    int number = 1;
    for (const auto& entry : openFiles()) {
        if (entry.first != number) break;
        ++number;
    }
    return number;
}

bool openText(const std::string& path, int fileNumber) { return open(path, fileNumber); }

// A line ends at a line feed; a carriage return before it is dropped.
std::string readLine(int fileNumber) {
    OpenFile* open = find(fileNumber);
    if (open == nullptr) return {};
    std::string line;
    int c = 0;
    while ((c = std::fgetc(open->file)) != EOF && c != '\n') line += static_cast<char>(c);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const int next = std::fgetc(open->file);
    if (next == EOF) {
        open->atEnd = true;
    } else {
        std::ungetc(next, open->file);
    }
    return line;
}

bool endOfFile(int fileNumber) {
    OpenFile* open = find(fileNumber);
    if (open == nullptr) return true;
    if (!open->atEnd) {
        const int next = std::fgetc(open->file);
        if (next == EOF) {
            open->atEnd = true;
        } else {
            std::ungetc(next, open->file);
        }
    }
    return open->atEnd;
}

bool openBinary(const std::string& path, int fileNumber) { return open(path, fileNumber); }

void readAt(int fileNumber, std::int64_t offset, void* buffer, std::size_t length) {
    auto* bytes = static_cast<char*>(buffer);
    std::size_t done = 0;
    OpenFile* open = find(fileNumber);
    if (open != nullptr && offset >= 0) {
        const int descriptor = fileno(open->file);
        while (done < length) {
            const ssize_t got = pread(descriptor, bytes + done, length - done, offset + static_cast<std::int64_t>(done));
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) raiseError(Error::DeviceIO, "file number " + std::to_string(fileNumber) + ": " + std::strerror(errno));
            if (got <= 0) break;
            done += static_cast<std::size_t>(got);
        }
    }
    std::memset(bytes + done, 0, length - done);
}

std::int64_t fileLength(int fileNumber) {
    OpenFile* open = find(fileNumber);
    struct stat status {};
    if (open == nullptr || fstat(fileno(open->file), &status) != 0) return 0;
    return status.st_size;
}

void closeFile(int fileNumber) {
    auto it = openFiles().find(fileNumber);
    if (it == openFiles().end()) return;
    std::fclose(it->second.file);
    openFiles().erase(it);
}

void closeAllFiles() {
    for (auto& entry : openFiles()) std::fclose(entry.second.file);
    openFiles().clear();
}

bool changeDirectory(const std::string& path) {
    if (os::changeWorkingFolder(path.c_str())) return true;
    raiseError(Error::PathNotFound, path);
    return false;
}

std::string currentDirectory() {
    std::string path;
    return os::workingFolder(path) ? path : std::string();
}

MemoryBlock reserveMemory(std::int64_t size) {
    if (size <= 0 || size > reservationLimit()) return {};
    std::uint8_t* data = os::reserveAddressSpace(size);
    if (data == nullptr) return {};
    return MemoryBlock{data, size};
}

void limitReservations(std::int64_t bytes) { reservationLimit() = bytes; }

void freeMemory(MemoryBlock& block) {
    os::releaseAddressSpace(block.data, block.size);
    block = {};
}

}  // namespace con
