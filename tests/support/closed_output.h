// A standard output whose reader has gone, as when the program's output is piped to a command that
// ends early (`treloom | head -1`), with a count of the writes tried on it.
#pragma once

#include <csignal>

namespace testing_support {

// While the object lives, standard output is a pipe whose reading end is closed, so that every
// write to it fails. The pipe's signal, which each such write raises and which would end the
// process, counts the writes instead, so that the process goes on as the programs, which ignore
// it, do. One at a time. Whatever stdio held for standard output before goes to the standard
// output that was there.
class ClosedStandardOutput {
public:
    ClosedStandardOutput();
    ~ClosedStandardOutput();
    ClosedStandardOutput(const ClosedStandardOutput&) = delete;
    ClosedStandardOutput& operator=(const ClosedStandardOutput&) = delete;

    // The writes tried on it so far, by any thread, through any function.
    int writesTried() const;

private:
    int saved_ = -1;                   // a duplicate of the standard output that was there
    struct sigaction savedAction_ {};  // what the pipe's signal did before
};

}  // namespace testing_support
