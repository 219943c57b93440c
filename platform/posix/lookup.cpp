// A path opened a name at a time, each folder relative to the one before.
#include "platform/posix/lookup.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace os::posix {

namespace {

// A folder on the way needs search permission only, as in the system's own lookup.
constexpr int kPassingFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;

}  // namespace

OpenFailure openFailureOf(int error) {
    switch (error) {
        case EACCES:
        case EPERM: return OpenFailure::Denied;
        case EMFILE:
        case ENFILE: return OpenFailure::OutOfHandles;
        case ENOMEM: return OpenFailure::NoMemory;
        default: return OpenFailure::Missing;
    }
}

int openByNames(const char* path, int lastFlags) {
    int folder = AT_FDCWD;
    if (*path == '/') {
        folder = open("/", kPassingFlags);
        if (folder < 0) return -1;
    }
    const char* at = path;
    for (;;) {
        while (*at == '/') ++at;
        const char* end = at + std::strcspn(at, "/");
        const char* rest = end;
        while (*rest == '/') ++rest;
        const bool last = *rest == '\0';
        // A path of separators alone names the folder it starts from.
        const std::string name = end == at ? std::string(".") : std::string(at, end);
        const int flags = !last ? kPassingFlags : *end == '/' ? lastFlags | O_DIRECTORY : lastFlags;
        const int next = openat(folder, name.c_str(), flags);
        if (folder != AT_FDCWD) {
            const int failure = errno;
            close(folder);
            errno = failure;
        }
        if (next < 0 || last) return next;
        folder = next;
        at = rest;
    }
}

}  // namespace os::posix
