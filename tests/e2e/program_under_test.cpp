// Starting the programs of the Linux build as they are, or those of the Windows build under wine.
#include "tests/e2e/program_under_test.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "tests/support/environment.h"
#include "tests/support/temp_folder.h"

namespace e2e {

#ifndef TRELOOM_E2E_WINE

std::string browserProgram() { return TRELOOM_PROGRAM; }
std::string keyProbeProgram() { return TRELOOM_KEY_PROBE; }
std::string browserFileName() { return "treloom"; }
std::vector<std::string> launchTools() { return {}; }
std::vector<std::string> commandFor(const std::string& program) { return {program}; }
void afterProgram() {}
std::string shownPath(const std::string& path) { return path; }
std::string shownFolder(const std::string& path) { return path + "/"; }

#else

namespace {

const std::string wine = "/usr/lib/wine/wine64";
const std::string wineServer = "/usr/lib/wine/wineserver";

std::string namedProgram(const char* variable) {
    const char* program = std::getenv(variable);
    if (program == nullptr || *program == '\0') throw std::runtime_error(std::string(variable) + " names no Windows program");
    return program;
}

// The run's prefix, made at the first start: wine's first start there takes some seconds. It is
// made without a display, so that no installer asks anything, and its server is then stopped,
// so that the programs' starts connect to their own X server. Wine's add-ons (Mono, Gecko) are
// never offered.
const std::string& winePrefix() {
    static const std::unique_ptr<testing_support::TempFolder> folder = [] {
        auto made = std::make_unique<testing_support::TempFolder>();
        testing_support::setEnvironment("WINEPREFIX", made->path().c_str());
        testing_support::setEnvironment("WINEDEBUG", "-all");
        testing_support::setEnvironment("WINEDLLOVERRIDES", "mscoree,mshtml=");
        const std::string make = "env -u DISPLAY " + wine + " wineboot --init > /dev/null 2>&1; " + wineServer + " -w";
        if (std::system(make.c_str()) != 0) throw std::runtime_error("wine makes no prefix in " + made->path());
        return made;
    }();
    return folder->path();
}

}  // namespace

std::string browserProgram() { return namedProgram("TRELOOM_PROGRAM"); }
std::string keyProbeProgram() { return namedProgram("TRELOOM_KEY_PROBE"); }
std::string browserFileName() { return "treloom.exe"; }
std::vector<std::string> launchTools() { return {wine, wineServer}; }

std::vector<std::string> commandFor(const std::string& program) {
    winePrefix();
    return {wine, program};
}

void afterProgram() { std::system((wineServer + " -k > /dev/null 2>&1; " + wineServer + " -w").c_str()); }

// The Unix root is wine's drive Z:.
std::string shownPath(const std::string& path) {
    std::string shown = "Z:" + path;
    std::replace(shown.begin(), shown.end(), '/', '\\');
    return shown;
}

std::string shownFolder(const std::string& path) { return shownPath(path) + "\\"; }

#endif

}  // namespace e2e
