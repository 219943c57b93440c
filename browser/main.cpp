// The program: the console runtime starts and runs the browser on its program thread, given the
// arguments as UTF-8, whatever the system's code page; a fault of any thread ends it with a
// status that tells so, and a standard output whose reader has gone ends only its printing.
#include <string>
#include <vector>

#include "browser/browser_main.h"
#include "console/console.h"
#include "platform/system.h"

int main(int argc, char** argv) {
    os::endOnUnhandledFault();
    os::ignoreClosedOutput();
    std::vector<std::string> arguments = os::programArguments(argc, argv);
    std::vector<char*> utf8;
    for (std::string& argument : arguments) utf8.push_back(argument.data());
    utf8.push_back(nullptr);
    return con::run(static_cast<int>(arguments.size()), utf8.data(), tl::BROWSERMAIN);
}
