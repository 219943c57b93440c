// Helpers for the reader and walker tests.

#include "tests/core/fixture_folders.h"

#include <dirent.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <stdexcept>

namespace tl::testing_fixtures {

namespace {

constexpr unsigned kFileOverrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

bool readCapabilities(__user_cap_data_struct (&data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capget, &header, data) == 0;
}

bool writeCapabilities(__user_cap_data_struct (&data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capset, &header, data) == 0;
}

}  // namespace

FixedZone::FixedZone() {
    if (const char* zone = std::getenv("TZ")) {
        hadZone_ = true;
        savedZone_ = zone;
    }
    setenv("TZ", "XST-3", 1);
    tzset();
}

FixedZone::~FixedZone() {
    if (hadZone_) {
        setenv("TZ", savedZone_.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

void sizedFile(const std::string& path, long long size) {
    if (truncate(path.c_str(), size) != 0) throw std::runtime_error("cannot size " + path);
}

void namedPipe(const std::string& path) {
    if (mkfifo(path.c_str(), 0644) != 0) throw std::runtime_error("cannot make the pipe " + path);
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

}  // namespace tl::testing_fixtures
