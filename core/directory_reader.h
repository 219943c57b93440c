// The directory reader: the entries of one folder as fixed-size DirEntryRecords in the path
// pool, and the single-handle form of the same task (open, read one entry at a time, close).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tl {

// DirEntryRecord, 289 bytes, stored back to back from the pool's start:
//   offset  0, 1 byte:    type, 1 directory or 2 regular file
//   offset  1, 8 bytes:   size, signed, little-endian
//   offset  9, 24 bytes:  modification time, the C library's local time text without line feed
//   offset 33, 256 bytes: name and a zero byte; the bytes after the zero mean nothing
inline constexpr std::int64_t kDirEntryRecordSize = 289;
inline constexpr int kRecordTypeOffset = 0;
inline constexpr int kRecordSizeOffset = 1;
inline constexpr int kRecordTimeOffset = 9;
inline constexpr int kRecordTimeSize = 24;
inline constexpr int kRecordNameOffset = 33;
inline constexpr int kRecordNameSize = 256;

// How many bytes of a name of `length` bytes a record holds before its zero: all of them where
// they fit, as every name does on Linux; else (on Windows, whose names of 255 UTF-16 units take
// up to 765 bytes in UTF-8) the longest start that fits and ends with a whole UTF-8 character,
// so that the entry is listed all the same.
std::size_t recordNameLength(const char* name, std::size_t length);

// A record whose name field holds its name cut: its number, counted from 1, and the whole name.
struct WholeName {
    std::int64_t record;
    std::string name;
};

// Writes one record per directory and regular file of the folder named by path ("." and ".."
// included; links followed; other kinds and entries whose status cannot be read skipped), in
// the folder's own order. count and used start at 0; a record that does not fit sets used to
// 0 and ends the reading, count keeping the records written. A folder whose entries cannot be
// read gives its "." and ".." alone; a path that is no folder leaves count and used 0 and the
// pool untouched. Where the system's listing tells an entry's status with its name, that status
// is taken. wholeNames, when given, gets the whole name of each record that holds its name cut,
// in the records' order (never one on Linux).
void PORT_OpenReadCloseDIR(const char* path, std::int64_t& count, std::uint8_t* pool, const std::int64_t& capacity,
                           std::int64_t& used, std::vector<WholeName>* wholeNames = nullptr);

// Opens the folder into the one shared handle (closing one left open). -1 when it opened, else 0.
std::int32_t PORT_opendir(const char* path);

// Reads the shared handle's next entry of any kind, "." and ".." included: name gets the name
// and its zero (256 bytes at most), type 1 directory, 2 regular file or 0 anything else (also
// when the status cannot be read, and then size and time are not touched), time the 24
// characters of the time text. The two unnamed texts are part of the call but never touched.
// 0 when there is no further entry (nothing touched), else -1.
std::int32_t PORT_readdir(char* name, std::int64_t& size, std::int32_t& type, char*, char*, char* time);

// Closes the shared handle.
void PORT_closedir();

}  // namespace tl
