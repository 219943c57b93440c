// A process that holds as many open files as it may, for the tests of what a program says when
// it cannot open one more.
#pragma once

#include <sys/resource.h>

#include <vector>

namespace testing_support {

// While the object lives, every file descriptor that the process may open is taken: its limit is
// lowered to at most 256 and the free descriptors below it are opened on /dev/null. The process's
// other threads find none free either.
class AllDescriptorsTaken {
public:
    AllDescriptorsTaken();
    ~AllDescriptorsTaken();
    AllDescriptorsTaken(const AllDescriptorsTaken&) = delete;
    AllDescriptorsTaken& operator=(const AllDescriptorsTaken&) = delete;

private:
    rlimit saved_{};
    std::vector<int> taken_;
};

}  // namespace testing_support
