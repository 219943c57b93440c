// Address space on POSIX: an anonymous private mapping without swap reservation, so pages are
// committed only as they are first written.
#include <sys/mman.h>
#include <unistd.h>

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

void discardMemory(std::uint8_t* start, std::int64_t size) {
    if (start == nullptr || size <= 0) return;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t first = (reinterpret_cast<std::uintptr_t>(start) + page - 1) / page * page;
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(start) + static_cast<std::uintptr_t>(size)) / page * page;
    if (first < end) madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
}

// The system commits a page as it is first written and, short of memory, ends a process by its
// own means: no write fails here.
void setCommitFailureHandler(void (*)()) {}

}  // namespace os
