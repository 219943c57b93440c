// Address space on Windows: VirtualAlloc reserves it, and a vectored exception handler commits
// it where a write (or read) first touches it, a step of kCommitStep at a time, so memory is
// used only as far as it is filled, as on Linux.
#include <windows.h>

#include <atomic>
#include <cstdint>

#include "platform/system.h"

namespace os {

namespace {

constexpr std::uintptr_t kCommitStep = 1 << 20;  // a multiple of every page size
// Far more than a program holds at once; a slot released is taken again.
constexpr int kMostReservations = 4096;

// The reserved ranges, read by the handler on whatever thread faults; a free slot has start 0.
// Slots from slotsInUse on have never been taken.
struct Reservation {
    std::atomic<std::uintptr_t> start{0};
    std::atomic<std::uintptr_t> end{0};
};
Reservation reservations[kMostReservations];
std::atomic<int> slotsInUse{0};
// Called where a step cannot be committed; null leaves the access violation unhandled.
std::atomic<void (*)()> commitFailureHandler{nullptr};

LONG CALLBACK commitOnFirstTouch(EXCEPTION_POINTERS* exception) {
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    if (record.ExceptionCode != EXCEPTION_ACCESS_VIOLATION || record.NumberParameters < 2) return EXCEPTION_CONTINUE_SEARCH;
    const std::uintptr_t address = record.ExceptionInformation[1];
    const int slots = slotsInUse.load(std::memory_order_acquire);
    for (int slot = 0; slot < slots; ++slot) {
        const Reservation& reservation = reservations[slot];
        const std::uintptr_t start = reservation.start.load(std::memory_order_acquire);
        const std::uintptr_t end = reservation.end.load(std::memory_order_acquire);
        if (start == 0 || address < start || address >= end) continue;
        const std::uintptr_t stepStart = start + (address - start) / kCommitStep * kCommitStep;
        const std::uintptr_t stepEnd = stepStart + kCommitStep < end ? stepStart + kCommitStep : end;
        if (VirtualAlloc(reinterpret_cast<void*>(stepStart), stepEnd - stepStart, MEM_COMMIT, PAGE_READWRITE) != nullptr) {
            return EXCEPTION_CONTINUE_EXECUTION;
        }
        if (void (*const handler)() = commitFailureHandler.load(std::memory_order_acquire)) handler();
        return EXCEPTION_CONTINUE_SEARCH;
    }
    return EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

std::uint8_t* reserveAddressSpace(std::int64_t size) {
    static const bool handlerAdded = AddVectoredExceptionHandler(1, commitOnFirstTouch) != nullptr;
    if (size <= 0 || !handlerAdded) return nullptr;
    int slot = 0;
    while (slot < kMostReservations && reservations[slot].start.load(std::memory_order_relaxed) != 0) ++slot;
    if (slot == kMostReservations) return nullptr;
    void* start = VirtualAlloc(nullptr, static_cast<SIZE_T>(size), MEM_RESERVE, PAGE_NOACCESS);
    if (start == nullptr) return nullptr;
    const auto first = reinterpret_cast<std::uintptr_t>(start);
    reservations[slot].end.store(first + static_cast<std::uintptr_t>(size), std::memory_order_release);
    reservations[slot].start.store(first, std::memory_order_release);
    if (slot >= slotsInUse.load(std::memory_order_relaxed)) slotsInUse.store(slot + 1, std::memory_order_release);
    return static_cast<std::uint8_t*>(start);
}

void releaseAddressSpace(std::uint8_t* start, std::int64_t) {
    if (start == nullptr) return;
    const int slots = slotsInUse.load(std::memory_order_relaxed);
    for (int slot = 0; slot < slots; ++slot) {
        if (reservations[slot].start.load(std::memory_order_relaxed) != reinterpret_cast<std::uintptr_t>(start)) continue;
        reservations[slot].start.store(0, std::memory_order_release);
        reservations[slot].end.store(0, std::memory_order_release);
        VirtualFree(start, 0, MEM_RELEASE);
        return;
    }
}

// Only within a reservation: the pages are decommitted, and the handler commits them again,
// zeroed, where they are next touched. Other memory (a caller's own block) is left as it is.
void discardMemory(std::uint8_t* start, std::int64_t size) {
    if (start == nullptr || size <= 0) return;
    SYSTEM_INFO system;
    GetSystemInfo(&system);
    const std::uintptr_t page = system.dwPageSize;
    const std::uintptr_t first = (reinterpret_cast<std::uintptr_t>(start) + page - 1) / page * page;
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(start) + static_cast<std::uintptr_t>(size)) / page * page;
    if (first >= end) return;
    const int slots = slotsInUse.load(std::memory_order_acquire);
    for (int slot = 0; slot < slots; ++slot) {
        const std::uintptr_t reserved = reservations[slot].start.load(std::memory_order_acquire);
        if (reserved == 0 || first < reserved || end > reservations[slot].end.load(std::memory_order_acquire)) continue;
        VirtualFree(reinterpret_cast<void*>(first), end - first, MEM_DECOMMIT);
        return;
    }
}

void setCommitFailureHandler(void (*handler)()) { commitFailureHandler.store(handler, std::memory_order_release); }

}  // namespace os
