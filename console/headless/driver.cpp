// The scripted driver: runs the whole program on the headless backend.
//   treloom-headless --start DIR --resources DIR [--time "YYYY-MM-DD hh:mm:ss"] SCRIPT
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>

#include "console/console.h"
#include "console/headless/headless.h"
#include "platform/system.h"

namespace con {

namespace {

constexpr const char* usage =
    "usage: treloom-headless --start DIR --resources DIR [--time \"YYYY-MM-DD hh:mm:ss\"] SCRIPT\n"
    "SCRIPT is a file, or - for standard input.\n";

// Paths of the command line are UTF-8 on every system, as the program's are.
std::filesystem::path pathOf(const std::string& utf8) { return std::u8string(utf8.begin(), utf8.end()); }

std::string readScript(const std::string& name) {
    std::ostringstream text;
    if (name == "-") {
        text << std::cin.rdbuf();
        return text.str();
    }
    // A folder opens as a stream of no lines on some systems: it would run as an empty script.
    std::error_code error;
    if (std::filesystem::is_directory(pathOf(name), error)) throw std::invalid_argument("the script " + name + " is a folder");
    std::ifstream file(pathOf(name));
    if (!file) throw std::invalid_argument("cannot read the script " + name);
    text << file.rdbuf();
    return text.str();
}

// A folder named on the command line, taken from the folder the driver was started in, without
// a separator at its end.
std::string absoluteFolder(const std::string& name) {
    std::filesystem::path path = std::filesystem::absolute(pathOf(name)).lexically_normal();
    if (path.has_relative_path() && !path.has_filename()) path = path.parent_path();
    const std::u8string utf8 = path.u8string();
    return {utf8.begin(), utf8.end()};
}

// Refuses a start folder that the program could not browse: one that is missing, is no folder, or
// cannot be read or entered would run the script on an empty listing.
void requireBrowsable(const std::string& folder) {
    const auto refuse = [&](const char* why) { throw std::invalid_argument("the start folder " + folder + " " + why); };
    os::FileStatus status{};
    if (!os::fileStatus(folder.c_str(), status)) refuse("cannot be found");
    if (status.kind != os::EntryKind::Folder) refuse("is not a folder");
    const os::Folder open = os::openFolder(folder.c_str());
    if (!open.isOpen()) refuse("cannot be read");
    os::closeFolder(open);
    // The program makes it the working folder, as this tries; the driver's own is kept.
    std::string here;
    const bool hereKnown = os::workingFolder(here);
    if (!os::changeWorkingFolder(folder.c_str())) refuse("cannot be entered");
    if (hereKnown) os::changeWorkingFolder(here.c_str());
}

}  // namespace

int run(int argc, char** argv, void (*program)()) {
    headless::Options options;
    std::string scriptName;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--start" && hasValue) {
            options.startDirectory = argv[++i];
        } else if (argument == "--resources" && hasValue) {
            options.resourceDirectory = argv[++i];
        } else if (argument == "--time" && hasValue) {
            options.startTime = argv[++i];
        } else if (scriptName.empty() && (argument == "-" || !argument.starts_with('-'))) {
            scriptName = argument;
        } else {
            std::fputs(usage, stderr);
            return 2;
        }
    }
    if (options.startDirectory.empty() || options.resourceDirectory.empty() || scriptName.empty()) {
        std::fputs(usage, stderr);
        return 2;
    }
    try {
        // The program runs in the resource folder; a relative start folder must not follow it there.
        options.startDirectory = absoluteFolder(options.startDirectory);
        options.resourceDirectory = absoluteFolder(options.resourceDirectory);
        requireBrowsable(options.startDirectory);
        headless::reset(options);
        headless::loadScript(readScript(scriptName));
        return headless::runProgram(program);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "treloom-headless: %s\n", error.what());
        return 2;
    }
}

}  // namespace con
