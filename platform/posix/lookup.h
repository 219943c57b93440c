// Looking paths up on POSIX systems: a path longer than the system looks up at once is opened a
// name at a time, and a failed lookup's reason is told as the seam tells it.
#pragma once

#include "platform/system.h"

namespace os::posix {

// What a failed open or change of folder meant, by its errno: Denied for a refusal, OutOfHandles
// when the process or the system holds as many descriptors as it may, NoMemory, and Missing for
// whatever else names nothing that could be opened (a missing name, a name too long, a loop of
// links, a file on the way).
OpenFailure openFailureOf(int error);

// Opens `path` (relative paths from the working folder), links followed, the last name with
// `lastFlags` (O_DIRECTORY added where the path ends with a separator); -1 and errno when it
// cannot be. Each folder on the way is opened for passing only, so that one the user may pass but
// not read is passed, as the system's own lookup passes it. Two descriptors at most are held.
int openByNames(const char* path, int lastFlags);

}  // namespace os::posix
