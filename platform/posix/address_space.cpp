// Address space on POSIX: an anonymous private mapping without swap reservation, so pages are
// committed only as they are first written.
#include <sys/mman.h>

#include "platform/system.h"

namespace os {

std::uint8_t* reserveAddressSpace(std::int64_t size) {
    if (size <= 0) return nullptr;
    void* start = mmap(nullptr, static_cast<std::size_t>(size), PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    return start == MAP_FAILED ? nullptr : static_cast<std::uint8_t*>(start);
}

void releaseAddressSpace(std::uint8_t* start, std::int64_t size) {
    if (start != nullptr) munmap(start, static_cast<std::size_t>(size));
}

}  // namespace os
