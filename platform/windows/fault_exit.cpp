// An unhandled fault of any thread ends the process at once, with the fault's code as its status
// and a line on standard error naming it, in place of the system's crash handling (under wine its
// debugger, after which the status says nothing).
#include <windows.h>

#include "platform/system.h"

namespace os {

namespace {

// Room kept on each thread's stack for the handler after an overflow has used up the rest.
constexpr ULONG kStackGuarantee = 64 * 1024;

void guaranteeStack() {
    ULONG size = kStackGuarantee;
    SetThreadStackGuarantee(&size);
}

// "treloom: <what> at 0x<16 hex digits>, the program ends\n" into `line`, without the C runtime,
// whose locks the faulting thread may hold; its length.
DWORD describe(const EXCEPTION_RECORD& record, char (&line)[96]) {
    const char* what = record.ExceptionCode == EXCEPTION_ACCESS_VIOLATION ? "access violation"
                       : record.ExceptionCode == EXCEPTION_STACK_OVERFLOW ? "stack overflow"
                                                                          : "unhandled exception";
    DWORD length = 0;
    const auto append = [&](const char* text) {
        while (*text != '\0') line[length++] = *text++;
    };
    append("treloom: ");
    append(what);
    append(" at 0x");
    const auto address = reinterpret_cast<ULONG_PTR>(record.ExceptionAddress);
    for (int shift = 60; shift >= 0; shift -= 4) line[length++] = "0123456789ABCDEF"[(address >> shift) & 0xF];
    append(", the program ends\n");
    return length;
}

[[noreturn]] void endByFault(const EXCEPTION_RECORD& record) {
    char line[96];
    const DWORD length = describe(record, line);
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), line, length, &written, nullptr);
    TerminateProcess(GetCurrentProcess(), record.ExceptionCode);
    __builtin_unreachable();
}

// Every thread's last resort, whichever thread faults.
LONG WINAPI onUnhandledFault(EXCEPTION_POINTERS* exception) { endByFault(*exception->ExceptionRecord); }

// A stack overflow ends the process before the search for a handler, which needs stack of its own.
LONG CALLBACK onStackOverflow(EXCEPTION_POINTERS* exception) {
    if (exception->ExceptionRecord->ExceptionCode == EXCEPTION_STACK_OVERFLOW) endByFault(*exception->ExceptionRecord);
    return EXCEPTION_CONTINUE_SEARCH;
}

// Each thread started after this file's code is linked in gets its stack guarantee as it starts.
void NTAPI onThreadEvent(PVOID, DWORD reason, PVOID) {
    if (reason == DLL_THREAD_ATTACH) guaranteeStack();
}

}  // namespace

void endOnUnhandledFault() {
    guaranteeStack();
    AddVectoredExceptionHandler(1, onStackOverflow);
    SetUnhandledExceptionFilter(onUnhandledFault);
}

}  // namespace os

// The executable's thread callbacks, which the loader calls for every thread it starts.
extern "C" __attribute__((section(".CRT$XLF"), used)) const PIMAGE_TLS_CALLBACK treloomThreadEvent = os::onThreadEvent;
