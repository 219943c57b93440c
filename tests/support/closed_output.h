// A standard output whose reader has gone, as when the program's output is piped to a command that
// ends early (`treloom | head -1`), and the count of the process's write calls.
#pragma once

#include <csignal>

namespace testing_support {

// While the object lives, standard output is a pipe whose reading end is closed, so that every
// write to it fails, and the pipe's signal is ignored, as the programs' main ignores it.
// Whatever stdio held for standard output before goes to the standard output that was there.
class ClosedStandardOutput {
public:
    ClosedStandardOutput();
    ~ClosedStandardOutput();
    ClosedStandardOutput(const ClosedStandardOutput&) = delete;
    ClosedStandardOutput& operator=(const ClosedStandardOutput&) = delete;

private:
    int saved_ = -1;                   // a duplicate of the standard output that was there
    struct sigaction savedAction_ {};  // what the pipe's signal did before
};

// The write calls that the process has made so far, those that failed included (Linux counts them
// in /proc/self/io); -1 when the system does not tell.
long long writeCalls();

}  // namespace testing_support
