// The operating system behind a few functions: core/ calls them directly, browser/ through the
// console runtime's folders and memory blocks, which stand on them. Each system has one
// implementation (platform/posix/, platform/windows/); no type of a system's own shows here.
//
//   folders       openFolder, openFolderAt, closeFolder, handleLimit, duplicateFolder, identifyFolder,
//                 isRemoved, readEntries
//   file status   fileStatusAt (relative to an open folder), fileStatus (by path)
//   open files    openRegularFile, openFileStatus, readAt
//   local time    loadTimeZone, localTime, localClock, sleepFor
//   the process   programArguments, executableFolder, workingFolder, workingFolderRemoved, fullPath,
//                 changeWorkingFolder, writeStandardOutput, ignoreClosedOutput, endOnUnhandledFault
//   memory        reserveAddressSpace, releaseAddressSpace, discardMemory, setCommitFailureHandler
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace os {

// ---------------------------------------------------------------------------------------------
// Folders and file status
// ---------------------------------------------------------------------------------------------

// An open folder, by the system's own handle; -1 when none is open.
struct Folder {
    std::intptr_t handle = -1;
    bool outOfHandles = false;  // not open only because the process holds as many handles as it may
    bool isOpen() const { return handle != -1; }
};

// Opens a folder by path (relative paths from the working folder), following links; a path
// that does not open as a folder gives a Folder that is not open. Any length of path opens that
// names a folder which the user may read and reach.
Folder openFolder(const char* path);
// Opens the entry `name` of an open folder as a folder, following links.
Folder openFolderAt(Folder parent, const char* name);
void closeFolder(Folder folder);
// The most handles that the process may hold open at once, of folders and of everything else;
// the largest size where only memory bounds them.
std::size_t handleLimit();
// Another handle on an open folder, to be closed on its own, for statuses relative to it (its
// entries are not read through it); safe to use on another thread than the original's.
Folder duplicateFolder(Folder folder);

// What names a folder whatever path led to it: two open folders are the same when these match.
struct FolderIdentity {
    std::uint64_t volume;
    std::uint64_t index;
    bool operator==(const FolderIdentity&) const = default;
};
bool identifyFolder(Folder folder, FolderIdentity& identity);
// Whether an open folder was removed meanwhile: it is no entry of any folder any more.
bool isRemoved(Folder folder);

// What a folder's listing tells of an entry without a look at the entry itself. A Link, and an
// Unknown entry, may turn out to be a folder or a file once its status is read.
enum class EntryKind : std::uint8_t { Unknown, Folder, File, Link, Other };

struct FolderEntry {
    const char* name;          // zero-terminated, in the batch's records
    std::uint32_t nameLength;  // without the zero
    EntryKind kind;
};

// A file's status, links followed.
struct FileStatus {
    EntryKind kind;         // Folder, File or Other
    std::int64_t size;      // bytes
    std::int64_t modified;  // last modification, seconds since 1970 UTC
};

// One batch of a folder's entries: the system's own records and a plain view of them. It is
// large, so a reader makes one and reuses it for every read (one per level of a walk).
inline constexpr std::size_t kEntriesPerBatch = 2048;
struct EntryBatch {
    std::size_t count;                        // entries read by the last call
    FolderEntry entries[kEntriesPerBatch];    // the entries in the folder's own order
    // Where the system's listing tells an entry's status with its name (Windows does, Linux does
    // not), the status, taken from the same record as the name; kind Unknown where it tells none
    // (a link, whose target's status is still to be read, and "." and "..").
    bool statusesListed = false;
    FileStatus statuses[kEntriesPerBatch];
    // The status listed with entry i; null where the listing told none.
    const FileStatus* listedStatus(std::size_t i) const {
        return statusesListed && statuses[i].kind != EntryKind::Unknown ? &statuses[i] : nullptr;
    }
    alignas(8) std::byte records[48 * 1024];  // what the system wrote; the names point into it
};

// The folder's next batch of entries, in its own order, "." and ".." included; false (count 0)
// at the end of the folder or when it cannot be read (it was removed, say), which sets errno. On
// Windows an entry whose name Windows cannot take back (wine lists Unix names with "*", "?" or
// "|") is left out, as nothing could open or examine it.
bool readEntries(Folder folder, EntryBatch& batch);
// The status of the entry `name` of an open folder; false when it cannot be read.
bool fileStatusAt(Folder folder, const char* name, FileStatus& status);
// The status of a path (relative paths from the working folder), of any length; false when it
// cannot be read.
bool fileStatus(const char* path, FileStatus& status);

// ---------------------------------------------------------------------------------------------
// Open files, as the C library opened them
// ---------------------------------------------------------------------------------------------

// Why a path did not open: Missing when it names nothing that could open (nothing there, a name
// too long, a loop of links, a file on the way), Denied when it is there but refused,
// OutOfHandles when the process holds as many handles as it may.
enum class OpenFailure { Missing, NotARegularFile, Denied, NoMemory, OutOfHandles };
// Opens a regular file for reading, its bytes as they are. Whatever the path names is opened
// without waiting (a named pipe or a device fails at once, as no regular file); null and the
// reason when it cannot be opened: Missing when the path names nothing, OutOfHandles when the
// process (or the system) holds as many open files as it may.
std::FILE* openRegularFile(const char* path, OpenFailure& failure);
// The status of an open file; false when it cannot be read.
bool openFileStatus(std::FILE* file, FileStatus& status);
// Up to `length` bytes of an open file from `offset`, whatever its position: the count read,
// fewer at the end of the file. A read that fails ends there and puts the system's reason in
// `failure`, which stays empty otherwise.
std::size_t readAt(std::FILE* file, std::int64_t offset, void* buffer, std::size_t length, std::string& failure);

// ---------------------------------------------------------------------------------------------
// Local time
// ---------------------------------------------------------------------------------------------

struct LocalTime {
    int year;     // e.g. 2023
    int month;    // 1 to 12
    int day;      // 1 to 31
    int weekday;  // 0 Sunday to 6 Saturday
    int hour;     // 0 to 23
    int minute;   // 0 to 59
    int second;   // 0 to 60
};

// Takes the time zone as the environment now gives it; localTime uses the zone loaded last.
void loadTimeZone();
// The local date and time of a second since 1970 UTC; false when the system cannot convert it.
bool localTime(std::int64_t seconds, LocalTime& time);
// The wall clock now, in seconds since 1970 as the local zone counts them, with their fraction.
long double localClock();
// Sleeps for `seconds` (not at all for 0 or less), never less than the system's own unit of
// sleep: Windows sleeps in whole milliseconds, so a wait is rounded up to them there.
void sleepFor(long double seconds);

// ---------------------------------------------------------------------------------------------
// The process
// ---------------------------------------------------------------------------------------------

// The program's arguments, its name first, as UTF-8 like every path of the seam: on Windows read
// again from the wide command line, of which `argv` keeps only what the ANSI code page holds.
std::vector<std::string> programArguments(int argc, char** argv);

// The folder that holds the running executable, without a trailing separator (a root keeps
// its own: "/", "C:\"); empty when the system does not tell. On Windows it is EXEFOLDER's
// (platform/exe_folder.h), cut like it from a module path of 256 characters at most, and "\",
// the root of the current drive, when the module path cannot be had.
std::string executableFolder();

// The working folder's path, without a trailing separator (a root keeps its own: "/", "C:\").
// False when it cannot be had (removed while it was the working one, or, on POSIX systems, a
// path longer than the system gives back or through a folder that may be passed but not read);
// the path is then the name the folder had, where the system still knows it, and else empty.
bool workingFolder(std::string& path);
// Whether the working folder was removed while it was the working one: a folder whose path
// cannot be had but which is there is not.
bool workingFolderRemoved();
// The full path of a path, a relative one joined to the working folder, with "." and ".."
// resolved by name and every other name kept as it is (on Windows a trailing dot or blank, a
// device's name); no trailing separator, except at a root. Empty when it cannot be made.
std::string fullPath(const char* path);
// Makes the folder the working one, at any length of path; false and the reason when it cannot
// be: Missing when the path names no folder (nothing there, a file, a name too long, a loop of
// links), Denied when the folder is there but refused, OutOfHandles when it could not be reached
// for want of handles. From a removed working folder "." and ".." still lead on, to a folder that
// may have gone as well.
bool changeWorkingFolder(const char* path, OpenFailure& failure);
inline bool changeWorkingFolder(const char* path) {
    OpenFailure failure;
    return changeWorkingFolder(path, failure);
}

// Writes all bytes to standard output; false when it takes no more (its reader has gone, say).
bool writeStandardOutput(const char* bytes, std::size_t count);
// From here on a standard output that nobody reads any more (a pipe whose reader has ended) fails
// the writes to it, of writeStandardOutput and of the C library alike, instead of ending the
// process. On POSIX systems its signal would end it; Windows has no such signal.
void ignoreClosedOutput();

// From here on an unhandled fault of any thread (an access violation, a stack overflow) ends the
// process at once with a non-zero status, after a line on standard error that names it where one
// can still be written. On POSIX systems the fault's signal does so already.
void endOnUnhandledFault();

// ---------------------------------------------------------------------------------------------
// Memory
// ---------------------------------------------------------------------------------------------

// Reserves `size` bytes of address space, readable and writable; memory is committed only as it
// is written. Null when the address space is not there.
std::uint8_t* reserveAddressSpace(std::int64_t size);
void releaseAddressSpace(std::uint8_t* start, std::int64_t size);
// Gives back the memory of the whole pages within [start, start + size) of a reservation; they
// stay reserved and read as zeros until written again. Memory that is no reservation's may be
// left as it is.
void discardMemory(std::uint8_t* start, std::int64_t size);
// What a write to a reservation does when the system has no memory left to commit to it: the
// handler runs on the writing thread and does not return. Windows commits a reservation where it
// is first written; without a handler such a write is an unhandled access violation. POSIX
// systems never call it.
void setCommitFailureHandler(void (*handler)());

}  // namespace os
