// Standard output on a pipe without reader, and the process's count of write calls.
#include "tests/support/closed_output.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

namespace testing_support {

ClosedStandardOutput::ClosedStandardOutput() {
    std::fflush(stdout);
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
    close(ends[0]);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &savedAction_);
    saved_ = dup(STDOUT_FILENO);
    dup2(ends[1], STDOUT_FILENO);
    close(ends[1]);
}

ClosedStandardOutput::~ClosedStandardOutput() {
    std::fflush(stdout);
    std::clearerr(stdout);
    dup2(saved_, STDOUT_FILENO);
    close(saved_);
    sigaction(SIGPIPE, &savedAction_, nullptr);
}

long long writeCalls() {
    std::ifstream io("/proc/self/io");
    for (std::string name; io >> name;) {
        long long count = 0;
        io >> count;
        if (name == "syscw:") return count;
    }
    return -1;
}

}  // namespace testing_support
