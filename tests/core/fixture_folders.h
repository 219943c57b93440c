// Helpers for the reader and walker tests: a fixed local time zone, files of a given size,
// named pipes, a folder's own entry order and a low limit of open descriptors.
#pragma once

#include <string>
#include <vector>

namespace tl::testing_fixtures {

// The local zone is three hours east of UTC, without daylight saving, while the object lives;
// set it before fixture times are given, which are local times.
class FixedZone {
public:
    FixedZone();
    ~FixedZone();
    FixedZone(const FixedZone&) = delete;
    FixedZone& operator=(const FixedZone&) = delete;

private:
    bool hadZone_ = false;
    std::string savedZone_;
};

// A sparse file of exactly size bytes.
void sizedFile(const std::string& path, long long size);

// The folder's entry names in the order the folder yields them, "." and ".." included or not.
std::vector<std::string> yieldOrder(const std::string& folder, bool withDots);

// Named pipes and limits of open descriptors are POSIX systems' alone.
#ifndef _WIN32

void namedPipe(const std::string& path);

// While the object lives, the process may hold at most `most` descriptors open at once.
class DescriptorLimit {
public:
    explicit DescriptorLimit(unsigned most);
    ~DescriptorLimit();
    DescriptorLimit(const DescriptorLimit&) = delete;
    DescriptorLimit& operator=(const DescriptorLimit&) = delete;

private:
    unsigned long long saved_ = 0;
};

#endif

}  // namespace tl::testing_fixtures
