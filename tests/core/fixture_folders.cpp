// Helpers for the reader and walker tests.

#include "tests/core/fixture_folders.h"

#include <dirent.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cstdlib>
#include <ctime>
#include <stdexcept>

#include "platform/system.h"
#include "tests/support/environment.h"

namespace tl::testing_fixtures {

namespace {

// The C library's zone variable, set or (value null) removed, then loaded.
void setZone(const char* value) {
    // The variable is changed before the zone is loaded, so the load sees the new value; passing
    // null removes the variable instead of setting it.
    testing_support::setEnvironment("TZ", value);
    os::loadTimeZone();
}

}  // namespace

// Any existing TZ is remembered so the destructor can put it back; when there was none, hadZone_
// stays false and the destructor removes TZ again.
FixedZone::FixedZone() {
    if (const char* zone = std::getenv("TZ")) {
        hadZone_ = true;
        // Copied into a string, since a later change to the environment may invalidate the text
        // that getenv returned.
        savedZone_ = zone;
    }
    // In POSIX TZ form, "XST-3" names a zone XST whose local time is UTC plus three hours, with no
    // daylight-saving part.
    setZone("XST-3");
}

FixedZone::~FixedZone() { setZone(hadZone_ ? savedZone_.c_str() : nullptr); }

void sizedFile(const std::string& path, long long size) {
#ifdef _WIN32
    // The C runtime's sizes stop at 2 GB; the end of file is moved past the data instead.
    const HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    LARGE_INTEGER end;
    end.QuadPart = size;
    // The short-circuit skips both calls when the file failed to open; the handle is closed
    // whether or not sizing worked.
    const bool sized = file != INVALID_HANDLE_VALUE && SetFilePointerEx(file, end, nullptr, FILE_BEGIN) != 0 &&
                       SetEndOfFile(file) != 0;
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
#else
    // Truncating to a larger size extends the file with a hole that reads as zeros.
    const bool sized = truncate(path.c_str(), size) == 0;
#endif
    if (!sized) throw std::runtime_error("cannot size " + path);
}

std::vector<std::string> yieldOrder(const std::string& folder, bool withDots) {
    std::vector<std::string> names;
    DIR* handle = opendir(folder.c_str());
    if (handle == nullptr) throw std::runtime_error("cannot read " + folder);
    // Entries are kept in readdir's own order, unsorted; each name is copied before closedir frees
    // the entries.
    while (const dirent* entry = readdir(handle)) {
        const std::string name = entry->d_name;
        if (withDots || (name != "." && name != "..")) names.push_back(name);
    }
    closedir(handle);
    return names;
}

#ifndef _WIN32

void namedPipe(const std::string& path) {
    if (mkfifo(path.c_str(), 0644) != 0) throw std::runtime_error("cannot make the pipe " + path);
}

DescriptorLimit::DescriptorLimit(unsigned most) {
    rlimit limit;
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) throw std::runtime_error("cannot read the descriptor limit");
    saved_ = limit.rlim_cur;
    // Only the soft limit is lowered; the hard limit is left unchanged, and the old soft value is
    // kept for the destructor.
    limit.rlim_cur = most;
    if (setrlimit(RLIMIT_NOFILE, &limit) != 0) throw std::runtime_error("cannot set the descriptor limit");
}

DescriptorLimit::~DescriptorLimit() {
    rlimit limit;
    // A destructor must not throw, so a failure here simply leaves the lowered limit in place.
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    limit.rlim_cur = saved_;
    setrlimit(RLIMIT_NOFILE, &limit);
}

#endif

}  // namespace tl::testing_fixtures
