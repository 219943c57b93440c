// Taking every file descriptor below a lowered limit.
#include "tests/support/descriptors_taken.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

namespace testing_support {

AllDescriptorsTaken::AllDescriptorsTaken() {
    if (getrlimit(RLIMIT_NOFILE, &saved_) != 0) throw std::runtime_error("cannot read the limit of open files");
    rlimit lowered = saved_;
    // The limit drops to at most 256, so filling it takes at most that many opens. The hard limit
    // stays as saved, so the destructor can raise the soft one again.
    lowered.rlim_cur = std::min<rlim_t>(saved_.rlim_cur, 256);
    if (setrlimit(RLIMIT_NOFILE, &lowered) != 0) throw std::runtime_error("cannot lower the limit of open files");
    // Opens go on until one fails at the limit. Close-on-exec keeps these descriptors out of
    // programs started meanwhile.
    for (int descriptor; (descriptor = open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) taken_.push_back(descriptor);
}

AllDescriptorsTaken::~AllDescriptorsTaken() {
    // Closes every held descriptor, then puts the saved limit back.
    for (const int descriptor : taken_) close(descriptor);
    setrlimit(RLIMIT_NOFILE, &saved_);
}

}  // namespace testing_support
