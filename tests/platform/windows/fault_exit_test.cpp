// How faults end the Windows programs, seen from outside: the fault probe (tests/wine/fault_probe.cpp),
// readied as the programs are, faults on its first thread or on one of its own, and its status and
// standard error are read.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/system.h"
#include "platform/windows/wide_paths.h"

namespace {

struct Ending {
    DWORD status = 0;
    std::string errors;  // all the probe wrote to standard error
};

Ending runProbe(const std::string& arguments) {
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    EXPECT_TRUE(CreatePipe(&readEnd, &writeEnd, &inheritable, 0));
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = writeEnd;
    std::wstring command = os::windows::widen("\"" + os::executableFolder() + "\\fault_probe.exe\" " + arguments);
    PROCESS_INFORMATION process{};
    const bool started = CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process);
    CloseHandle(writeEnd);
    Ending ending;
    if (!started) {
        ADD_FAILURE() << "the fault probe does not start: error " << GetLastError();
        CloseHandle(readEnd);
        return ending;
    }
    char buffer[256];
    DWORD read = 0;
    while (ReadFile(readEnd, buffer, sizeof buffer, &read, nullptr) && read > 0) ending.errors.append(buffer, read);
    CloseHandle(readEnd);
    WaitForSingleObject(process.hProcess, INFINITE);
    GetExitCodeProcess(process.hProcess, &ending.status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return ending;
}

// An unhandled fault ends the process with its code, never 0, and says so on standard error,
// whichever thread it falls on.
TEST(UnhandledFault, EndsWithTheFaultsCodeAndALineNamingIt) {
    struct Case {
        const char* arguments;
        DWORD status;
        const char* line;  // how the line on standard error begins
    };
    const Case cases[] = {
        {"access-violation first", EXCEPTION_ACCESS_VIOLATION, "treloom: access violation at 0x"},
        {"access-violation own", EXCEPTION_ACCESS_VIOLATION, "treloom: access violation at 0x"},
        {"stack-overflow first", EXCEPTION_STACK_OVERFLOW, "treloom: stack overflow at 0x"},
        {"stack-overflow own", EXCEPTION_STACK_OVERFLOW, "treloom: stack overflow at 0x"},
    };
    for (const Case& fault : cases) {
        const Ending ending = runProbe(fault.arguments);
        EXPECT_EQ(ending.status, fault.status) << fault.arguments << "\n" << ending.errors;
        EXPECT_EQ(ending.errors.rfind(fault.line, 0), 0u) << fault.arguments << "\n" << ending.errors;
        EXPECT_TRUE(ending.errors.ends_with(", the program ends\n")) << fault.arguments << "\n" << ending.errors;
    }
}

// A write to reserved memory that the system cannot commit ends in the runtime's "Out of memory"
// dialog and status 1, as running out of memory anywhere else does, not in an access violation.
TEST(UncommittableMemory, EndsInTheOutOfMemoryDialogWithStatusOne) {
    for (const char* arguments : {"uncommittable-memory first", "uncommittable-memory own"}) {
        const Ending ending = runProbe(arguments);
        EXPECT_EQ(ending.status, 1u) << arguments << "\n" << ending.errors;
        // Standard error is in the C runtime's text mode.
        EXPECT_EQ(ending.errors, "error dialog: Out of memory\r\n") << arguments;
    }
}

}  // namespace
