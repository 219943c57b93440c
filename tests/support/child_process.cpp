// Starting programs with fork and exec, tied to this process's life.
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>

extern char** environ;

namespace testing_support {

pid_t spawn(const Launch& launch) {
    std::vector<std::string> environment = launch.environment;
    if (!launch.display.empty()) environment.push_back("DISPLAY=" + launch.display);
    const std::size_t given = environment.size();
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string_view name(*variable, std::strcspn(*variable, "="));
        const bool replaced = std::any_of(environment.begin(), environment.begin() + given, [&](const std::string& set) {
            return set.size() > name.size() && set.compare(0, name.size(), name) == 0 && set[name.size()] == '=';
        });
        if (!replaced) environment.emplace_back(*variable);
    }
    std::vector<char*> argv, envp;
    for (const std::string& argument : launch.arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    for (const std::string& variable : environment) envp.push_back(const_cast<char*>(variable.c_str()));
    envp.push_back(nullptr);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("cannot start " + launch.arguments[0]);
    if (pid > 0) return pid;
    // The child: only calls that are safe between fork and exec. The kernel kills it when the
    // thread that started it ends.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(127);
    if (launch.closeInChild >= 0) close(launch.closeInChild);
    // The pipe's signal starts at its default action, as from a terminal: ignored here (a test
    // runner may ignore it), it would stay ignored in the program and hide whether the program
    // ignores it itself.
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    sigaction(SIGPIPE, &byDefault, nullptr);
    const int output = launch.outputDescriptor >= 0 ? launch.outputDescriptor
                                                    : open(launch.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int errors = open(launch.errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (output < 0 || errors < 0 || dup2(output, 1) < 0 || dup2(errors, 2) < 0) _exit(127);
    if (!launch.workingDirectory.empty() && chdir(launch.workingDirectory.c_str()) != 0) _exit(127);
    if (launch.descriptors > 0) {
        close_range(3, ~0u, 0);
        rlimit limit;
        getrlimit(RLIMIT_NOFILE, &limit);
        limit.rlim_cur = launch.descriptors;
        if (setrlimit(RLIMIT_NOFILE, &limit) != 0) _exit(127);
    }
    if (launch.addressSpace > 0) {
        const rlimit limit{static_cast<rlim_t>(launch.addressSpace), static_cast<rlim_t>(launch.addressSpace)};
        if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(127);
    }
    execvpe(argv[0], argv.data(), envp.data());
    _exit(127);
}

void stopProcess(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

std::string writtenTo(const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

}  // namespace testing_support
