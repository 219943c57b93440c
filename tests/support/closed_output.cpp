// Standard output on a pipe without reader, its writes counted by the signal that each raises.
#include "tests/support/closed_output.h"

#include <unistd.h>

#include <cstdio>
#include <stdexcept>

namespace testing_support {

namespace {

volatile std::sig_atomic_t writes = 0;  // the pipe's signals since the object was made

void countWrite(int) { writes = writes + 1; }

}  // namespace

ClosedStandardOutput::ClosedStandardOutput() {
    std::fflush(stdout);
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
    close(ends[0]);
    writes = 0;
    struct sigaction counting {};
    counting.sa_handler = countWrite;
    counting.sa_flags = SA_RESTART;
    sigaction(SIGPIPE, &counting, &savedAction_);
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

int ClosedStandardOutput::writesTried() const { return writes; }

}  // namespace testing_support
