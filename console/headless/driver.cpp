// The scripted driver: runs the whole program on the headless backend.
//   treloom-headless --start DIR --resources DIR [--time "YYYY-MM-DD hh:mm:ss"] SCRIPT
#include <cstdio>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "console/console.h"
#include "console/headless/headless.h"
#include "platform/system.h"

namespace con {

namespace {

constexpr const char* usage =
    "usage: treloom-headless --start DIR --resources DIR [--time \"YYYY-MM-DD hh:mm:ss\"] SCRIPT\n"
    "SCRIPT is a file, or - for standard input.\n";

// The script is read as the program reads its files, so that its name is taken as the program
// takes names (on Windows as it is, a trailing dot or blank too).
std::string readScript(const std::string& name) {
    std::ostringstream text;
    if (name == "-") {
        text << std::cin.rdbuf();
        return text.str();
    }
    // A folder opens as a stream of no lines on some systems: it would run as an empty script.
    os::FileStatus status{};
    if (os::fileStatus(name.c_str(), status) && status.kind == os::EntryKind::Folder) {
        throw std::invalid_argument("the script " + name + " is a folder");
    }
    os::OpenFailure failure;
    std::FILE* file = os::openRegularFile(name.c_str(), failure);
    if (file == nullptr) throw std::invalid_argument("cannot read the script " + name);
    char buffer[64 * 1024];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
        text.write(buffer, static_cast<std::streamsize>(got));
    }
    std::fclose(file);
    return text.str();
}

// A folder named on the command line, joined to the working folder, which is still the one the
// driver was started in, as the program joins every relative path; without a separator at its end.
std::string fullFolder(const std::string& name) {
    std::string full = os::fullPath(name.c_str());
    if (full.empty()) throw std::invalid_argument("the folder " + name + " cannot be found");
    return full;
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
        options.startDirectory = fullFolder(options.startDirectory);
        options.resourceDirectory = fullFolder(options.resourceDirectory);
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
