// The process on Linux: its executable's folder, its working folder and its standard output.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/posix/lookup.h"
#include "platform/system.h"

namespace os {

namespace {

// The target of a symbolic link such as /proc/self/exe; empty when it cannot be read.
std::string linkTarget(const char* link) {
    std::string target(4096, '\0');
    for (;;) {
        const ssize_t length = readlink(link, target.data(), target.size());
        if (length < 0) return {};
        if (static_cast<std::size_t>(length) < target.size()) {
            target.resize(static_cast<std::size_t>(length));
            return target;
        }
        target.resize(target.size() * 2);
    }
}

}  // namespace

std::vector<std::string> programArguments(int argc, char** argv) { return {argv, argv + argc}; }

std::string executableFolder() {
    std::string path = linkTarget("/proc/self/exe");
    const std::size_t separator = path.rfind('/');
    if (separator == std::string::npos) return {};
    path.resize(separator == 0 ? 1 : separator);
    return path;
}

bool workingFolder(std::string& path) {
    path.assign(4096, '\0');
    while (getcwd(path.data(), path.size()) == nullptr) {
        if (errno == ERANGE) {
            path.resize(path.size() * 2);
            continue;
        }
        const int error = errno;
        path.clear();
        if (error == ENOENT) {
            // A removed folder keeps its last name in the kernel's link, marked as deleted.
            constexpr std::string_view deletedMark = " (deleted)";
            const std::string name = linkTarget("/proc/self/cwd");
            if (name.starts_with('/') && name.ends_with(deletedMark)) path = name.substr(0, name.size() - deletedMark.size());
        }
        return false;
    }
    path.resize(path.find('\0'));
    return true;
}

bool workingFolderRemoved() {
    struct stat system;
    if (stat(".", &system) != 0) return errno == ENOENT;
    return system.st_nlink == 0;
}

std::string fullPath(const char* path) {
    std::error_code error;
    std::filesystem::path full = std::filesystem::absolute(path, error).lexically_normal();
    if (error) return {};
    if (full.has_relative_path() && !full.has_filename()) full = full.parent_path();
    return full.string();
}

// A path longer than the system looks up at once is entered through the folder opened by its
// names, for passing only: entering needs no more than search permission, as chdir does.
bool changeWorkingFolder(const char* path, OpenFailure& failure) {
    bool changed = chdir(path) == 0;
    if (!changed && errno == ENAMETOOLONG) {
        const int folder = posix::openByNames(path, O_PATH | O_DIRECTORY | O_CLOEXEC);
        changed = folder >= 0 && fchdir(folder) == 0;
        const int reason = errno;
        if (folder >= 0) close(folder);
        errno = reason;
    }
    if (!changed) failure = posix::openFailureOf(errno);
    return changed;
}

bool writeStandardOutput(const char* bytes, std::size_t count) {
    for (std::size_t written = 0; written < count;) {
        const ssize_t n = write(STDOUT_FILENO, bytes + written, count - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

void ignoreClosedOutput() { std::signal(SIGPIPE, SIG_IGN); }

// A fault's signal ends the process with a status that tells so, and the shell names it.
void endOnUnhandledFault() {}

}  // namespace os
