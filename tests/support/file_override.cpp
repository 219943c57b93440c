// The superuser's override of file permissions, set aside through the thread's capabilities.
#include "tests/support/file_override.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <stdexcept>

namespace testing_support {

namespace {

// Both capabilities are numbered below 32, so their bits sit in the first of the two 32-bit data
// words.
constexpr unsigned kFileOverrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

bool readCapabilities(__user_cap_data_struct (&data)[2]) {
    // Version 3 of the interface fills two data words, and pid 0 names the calling thread.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capget, &header, data) == 0;
}

bool writeCapabilities(__user_cap_data_struct (&data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capset, &header, data) == 0;
}

}  // namespace

WithoutFileOverride::WithoutFileOverride() {
    __user_cap_data_struct data[2];
    if (!readCapabilities(data)) throw std::runtime_error("cannot read the capabilities");
    savedEffective_[0] = data[0].effective;
    savedEffective_[1] = data[1].effective;
    // Only the effective set loses the two bits. The permitted set keeps them, which lets the
    // destructor raise them again.
    data[0].effective &= ~kFileOverrides;
    if (!writeCapabilities(data)) throw std::runtime_error("cannot set the capabilities");
}

WithoutFileOverride::~WithoutFileOverride() {
    __user_cap_data_struct data[2];
    // The current sets are read again so that only the effective ones are put back. If reading
    // fails, the destructor gives up rather than throw.
    if (!readCapabilities(data)) return;
    data[0].effective = savedEffective_[0];
    data[1].effective = savedEffective_[1];
    writeCapabilities(data);
}

}  // namespace testing_support
