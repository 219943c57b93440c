// Files by number (text read line by line, or bytes at an offset), folders and memory blocks.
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

bool open(const std::string& path, int fileNumber) {
    if (openFiles().contains(fileNumber)) {
        raiseError(Error::FileAlreadyOpen, "file number " + std::to_string(fileNumber));
        return false;
    }
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        raiseError(Error::FileNotFound, path);
        return false;
    }
    struct stat status {};
    if (fstat(fileno(file), &status) == 0 && S_ISDIR(status.st_mode)) {
        std::fclose(file);
        raiseError(Error::FileNotFound, path);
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
    std::memset(buffer, 0, length);
    OpenFile* open = find(fileNumber);
    if (open == nullptr || offset < 0) return;
    auto* bytes = static_cast<char*>(buffer);
    std::size_t done = 0;
    while (done < length) {
        const ssize_t got = pread(fileno(open->file), bytes + done, length - done, offset + static_cast<std::int64_t>(done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
    }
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
