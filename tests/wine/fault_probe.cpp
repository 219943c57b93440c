// A program that faults as it is told, for the tests of how faults end the Windows programs. It
// readies itself as they do, then faults on its first thread or on a thread of its own:
//   fault_probe access-violation|stack-overflow|uncommittable-memory first|own
#include <windows.h>

#include <cstdio>
#include <string>
#include <thread>

#include "console/console.h"
#include "platform/system.h"

namespace {

volatile int* const nowhere = nullptr;

// Each call holds a page of the stack, so that the stack's end comes soon; the sum keeps the
// calls from becoming a loop.
int deeper(int depth) {
    volatile char page[4096];
    page[0] = static_cast<char>(depth);
    return depth < 0 ? 0 : deeper(depth + 1) + page[0];
}

// A reservation whose addresses the system has taken back: its first write finds nothing to
// commit, as when the system has no memory left.
void writeUncommittable() {
    const con::MemoryBlock block = con::reserveMemory(std::int64_t{1} << 24);
    if (block.data == nullptr || !VirtualFree(block.data, 0, MEM_RELEASE)) return;
    block.data[0] = 1;
}

void fault(const std::string& kind) {
    if (kind == "access-violation") *nowhere = 1;
    if (kind == "stack-overflow") deeper(0);
    if (kind == "uncommittable-memory") writeUncommittable();
}

}  // namespace

int main(int argc, char** argv) {
    os::endOnUnhandledFault();
    if (argc != 3) return 2;
    const std::string kind = argv[1];
    if (std::string(argv[2]) == "own") {
        std::thread(fault, kind).join();
    } else {
        fault(kind);
    }
    std::fprintf(stderr, "no fault\n");
    return 0;
}
