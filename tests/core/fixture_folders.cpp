// Helpers for the reader and walker tests.

#include "tests/core/fixture_folders.h"

#include <dirent.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include <cstdlib>
#include <ctime>
#include <stdexcept>

#include "platform/system.h"
#include "tests/support/environment.h"

namespace tl::testing_fixtures {

namespace {

// The C library's zone variable, set or (value null) removed, then loaded.
void setZone(const char* value) {
    testing_support::setEnvironment("TZ", value);
    os::loadTimeZone();
}

#ifndef _WIN32

constexpr unsigned kFileOverrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

bool readCapabilities(__user_cap_data_struct (&data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capget, &header, data) == 0;
}

bool writeCapabilities(__user_cap_data_struct (&data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capset, &header, data) == 0;
}
#endif

}  // namespace

FixedZone::FixedZone() {
    if (const char* zone = std::getenv("TZ")) {
        hadZone_ = true;
        savedZone_ = zone;
    }
    setZone("XST-3");
}

FixedZone::~FixedZone() { setZone(hadZone_ ? savedZone_.c_str() : nullptr); }

void sizedFile(const std::string& path, long long size) {
#ifdef _WIN32
    // The C runtime's sizes stop at 2 GB; the end of file is moved past the data instead.
    const HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    LARGE_INTEGER end;
    end.QuadPart = size;
    const bool sized = file != INVALID_HANDLE_VALUE && SetFilePointerEx(file, end, nullptr, FILE_BEGIN) != 0 &&
                       SetEndOfFile(file) != 0;
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
#else
    const bool sized = truncate(path.c_str(), size) == 0;
#endif
    if (!sized) throw std::runtime_error("cannot size " + path);
}

std::vector<std::string> yieldOrder(const std::string& folder, bool withDots) {
    std::vector<std::string> names;
    DIR* handle = opendir(folder.c_str());
    if (handle == nullptr) throw std::runtime_error("cannot read " + folder);
    while (const dirent* entry = readdir(handle)) {
        const std::string name = entry->d_name;
        if (withDots || (name != "." && name != "..")) names.push_back(name);
    }
    closedir(handle);
    return names;
}

#ifndef _WIN32

void namedPipe(const std::string& path) {
    if (mkfifo(path.c_str(), 0644) != 0) throw std::runtime_error("cannot make the pipe " + path);
}

WithoutFileOverride::WithoutFileOverride() {
    __user_cap_data_struct data[2];
    if (!readCapabilities(data)) throw std::runtime_error("cannot read the capabilities");
    savedEffective_[0] = data[0].effective;
    savedEffective_[1] = data[1].effective;
    data[0].effective &= ~kFileOverrides;
    if (!writeCapabilities(data)) throw std::runtime_error("cannot set the capabilities");
}

WithoutFileOverride::~WithoutFileOverride() {
    __user_cap_data_struct data[2];
    if (!readCapabilities(data)) return;
    data[0].effective = savedEffective_[0];
    data[1].effective = savedEffective_[1];
    writeCapabilities(data);
}

#endif

}  // namespace tl::testing_fixtures
