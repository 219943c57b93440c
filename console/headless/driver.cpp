// The scripted driver: runs the whole program on the headless backend.
//   treloom-headless --start DIR --resources DIR [--time "YYYY-MM-DD hh:mm:ss"] SCRIPT
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "console/console.h"
#include "console/headless/headless.h"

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
        headless::reset(options);
        headless::loadScript(readScript(scriptName));
        return headless::runProgram(program);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "treloom-headless: %s\n", error.what());
        return 2;
    }
}

}  // namespace con
