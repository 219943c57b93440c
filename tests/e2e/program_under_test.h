// The programs under test and how they are started: the Linux build's own, or, in the test
// program built with TRELOOM_E2E_WINE, the Windows build's, named by the environment
// (TRELOOM_PROGRAM, TRELOOM_KEY_PROBE) and started under wine in a prefix of the run's own.
#pragma once

#include <string>
#include <vector>

namespace e2e {

// The browser and the key probe of the build under test.
std::string browserProgram();
std::string keyProbeProgram();
// The file name that a copy of the browser takes in its resource folder.
std::string browserFileName();
// What must be on the PATH, or at its place, to start the programs; besides the X tools.
std::vector<std::string> launchTools();
// The command that starts a program of the build under test.
std::vector<std::string> commandFor(const std::string& program);
// Ends what a program's start left running once the program has ended (wine's server and its
// helper processes), so that the next start begins afresh.
void afterProgram();
// A path as the program names it (under wine, Z:\tmp\start for /tmp/start), and a folder as
// the program names it, with its separator at the end.
std::string shownPath(const std::string& path);
std::string shownFolder(const std::string& path);

}  // namespace e2e
