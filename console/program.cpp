// The program's end, the runtime errors and their texts, and the start directory.
#include <cstdio>
#include <limits>

#include "console/backend.h"
#include "console/console.h"
#include "console/fonts.h"
#include "console/input.h"

namespace con {

namespace {

// A function-local static, so the text exists on first use whatever the order of static
// initialisation; startDirectory returns a copy of it.
std::string& startDirectoryText() {
    static std::string directory;
    return directory;
}

}  // namespace

// Each listed error has its own text; any other value falls through the switch to "Unknown error".
const char* errorText(Error error) {
    switch (error) {
        case Error::IllegalFunctionCall: return "Illegal function call";
        case Error::SubscriptOutOfRange: return "Subscript out of range";
        case Error::FileNotFound: return "File not found";
        case Error::PathNotFound: return "Path not found";
        case Error::DivisionByZero: return "Division by zero";
        case Error::OutOfMemory: return "Out of memory";
        case Error::BadFileNumber: return "Bad file name or number";
        case Error::FileAlreadyOpen: return "File already open";
        case Error::PathFileAccess: return "Path/File access error";
        case Error::DeviceIO: return "Device I/O error";
        case Error::TooManyFiles: return "Too many files";
    }
    return "Unknown error";
}

// The detail follows a colon: FileNotFound with "data.txt" gives "File not found: data.txt". When
// the backend's dialog returns false, the program ends here.
void raiseError(Error error, std::string_view detail) {
    std::string message = errorText(error);
    if (!detail.empty()) {
        message += ": ";
        message += detail;
    }
    if (!backend::errorDialog(message)) endProgram();
}

// Files are closed and stdout flushed before the backend ends the program, so buffered output is
// not lost.
void endProgram() {
    closeAllFiles();
    std::fflush(stdout);
    backend::endProgram();
}

// The page is replaced under its lock, so a refresh never sees it half reset. Page{} has zero
// columns, so print does nothing until newScreen sizes it.
void resetRuntime() {
    closeAllFiles();
    unloadFonts();
    input::clear();
    resetLimiter();
    resetPaletteRegisters();
    limitReservations(std::numeric_limits<std::int64_t>::max());
    std::lock_guard<std::mutex> guard(pageLock());
    page() = Page{};
}

void setStartDirectory(std::string directory) { startDirectoryText() = std::move(directory); }
std::string startDirectory() { return startDirectoryText(); }

}  // namespace con
