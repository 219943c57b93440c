// Files by number (text read line by line, or bytes at an offset), folders and memory blocks.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <optional>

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

// A reservation's memory that cannot be committed where it is first written leaves no exception
// to throw: the runtime's dialog says so, and the program ends as after any failure that escapes
// it.
[[noreturn]] void endOutOfMemory() {
    backend::errorDialog(errorText(Error::OutOfMemory));
    closeAllFiles();
    std::fflush(stdout);
    std::_Exit(1);
}

// The limit that the next release of memory sets; empty when a release leaves the limit alone.
std::optional<std::int64_t>& limitOnRelease() {
    static std::optional<std::int64_t> limit;
    return limit;
}

OpenFile* find(int fileNumber) {
    auto it = openFiles().find(fileNumber);
    if (it != openFiles().end()) return &it->second;
    raiseError(Error::BadFileNumber, "file number " + std::to_string(fileNumber));
    return nullptr;
}

// A missing file is "not found", one that finds every file handle taken is "too many files";
// a refused one, or one that is no regular file, an access error.
void raiseOpenError(os::OpenFailure failure, const std::string& path) {
    switch (failure) {
        case os::OpenFailure::Missing: raiseError(Error::FileNotFound, path); return;
        case os::OpenFailure::NotARegularFile: raiseError(Error::PathFileAccess, path + " is not a regular file"); return;
        case os::OpenFailure::NoMemory: raiseError(Error::OutOfMemory, path); return;
        case os::OpenFailure::OutOfHandles: raiseError(Error::TooManyFiles, path); return;
        case os::OpenFailure::Denied: raiseError(Error::PathFileAccess, path); return;
    }
}

// Only a regular file opens, and whatever else the path names never makes the program wait
// (an entry replaced by a named pipe or a device after it was listed, say).
bool open(const std::string& path, int fileNumber) {
    if (openFiles().contains(fileNumber)) {
        raiseError(Error::FileAlreadyOpen, "file number " + std::to_string(fileNumber));
        return false;
    }
    os::OpenFailure failure = os::OpenFailure::Denied;
    std::FILE* file = os::openRegularFile(path.c_str(), failure);
    if (file == nullptr) {
        raiseOpenError(failure, path);
        return false;
    }
    openFiles()[fileNumber] = OpenFile{file, false};
    return true;
}

}  // namespace

bool fileExists(const std::string& path) {
    os::FileStatus status{};
    return os::fileStatus(path.c_str(), status) && status.kind != os::EntryKind::Folder;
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
        // No file reaches past the largest offset, and the system refuses a read that would.
        const auto reachable = static_cast<std::size_t>(
            std::min<std::uint64_t>(length, static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max() - offset)));
        std::string failure;
        done = os::readAt(open->file, offset, bytes, reachable, failure);
        if (!failure.empty()) raiseError(Error::DeviceIO, "file number " + std::to_string(fileNumber) + ": " + failure);
    }
    std::memset(bytes + done, 0, length - done);
}

std::int64_t fileLength(int fileNumber) {
    OpenFile* open = find(fileNumber);
    os::FileStatus status{};
    if (open == nullptr || !os::openFileStatus(open->file, status)) return 0;
    return status.size;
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

// Only a folder that is there but refused is an access error; one that could not be reached for
// want of handles is "too many files", and every other failure a path not found.
bool changeDirectory(const std::string& path) {
    os::OpenFailure failure = os::OpenFailure::Missing;
    if (os::changeWorkingFolder(path.c_str(), failure)) return true;
    switch (failure) {
        case os::OpenFailure::Denied: raiseError(Error::PathFileAccess, path); break;
        case os::OpenFailure::OutOfHandles: raiseError(Error::TooManyFiles, path); break;
        case os::OpenFailure::NoMemory: raiseError(Error::OutOfMemory, path); break;
        case os::OpenFailure::Missing:
        case os::OpenFailure::NotARegularFile: raiseError(Error::PathNotFound, path); break;
    }
    return false;
}

std::string currentDirectory() {
    std::string path;
    return os::workingFolder(path) ? path : std::string();
}

MemoryBlock reserveMemory(std::int64_t size) {
    if (size <= 0 || size > reservationLimit()) return {};
    os::setCommitFailureHandler(endOutOfMemory);
    std::uint8_t* data = os::reserveAddressSpace(size);
    if (data == nullptr) return {};
    return MemoryBlock{data, size};
}

void limitReservations(std::int64_t bytes) {
    reservationLimit() = bytes;
    limitOnRelease().reset();
}

void limitReservationsOnRelease(std::int64_t bytes) { limitOnRelease() = bytes; }

void freeMemory(MemoryBlock& block) {
    os::releaseAddressSpace(block.data, block.size);
    block = {};
    if (limitOnRelease()) {
        reservationLimit() = *limitOnRelease();
        limitOnRelease().reset();
    }
}

}  // namespace con
