// Starting programs for the tests and the benchmarks. Each ends with this process at the latest,
// however that ends, so that no server or program outlives a run that was stopped.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace testing_support {

// How a program is started: its arguments, display, working directory and where its standard
// output and error go; `closeInChild` is a descriptor of this process that it must not keep. It
// starts with the pipe's signal at its default action, whatever this process does with it.
struct Launch {
    std::vector<std::string> arguments = {};
    std::string display = {};           // DISPLAY for the program; this process's when empty
    std::vector<std::string> environment = {};  // "NAME=value" set for the program besides this process's
    std::string workingDirectory = {};  // this process's when empty
    std::string output = "/dev/null";
    int outputDescriptor = -1;          // a descriptor of this process that takes the place of `output`
    std::string errors = "/dev/null";
    int closeInChild = -1;
    long long addressSpace = 0;         // bytes of address space it may take; no limit when 0
    unsigned descriptors = 0;           // the most descriptors it may hold, its standard three among them,
                                        // which are then all it is given; as this process's when 0
};

// The program's process id; throws std::runtime_error when it cannot be started.
pid_t spawn(const Launch& launch);
// Kills the program, if it still runs, and collects it.
void stopProcess(pid_t pid);
// What a program wrote to the file named as its output or errors; empty when there is none.
std::string writtenTo(const std::string& path);

}  // namespace testing_support
