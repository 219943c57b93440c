// Writing the key-down report and its end line. The program's thread writes a line as keyDown()
// answers; the end line comes from whichever thread ends the program (the window's on a close
// request, a break key or the window's destruction), so the writes take turns, and the end line
// stays the last.
#include "console/window/key_down_report.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <unordered_map>

#include "console/input.h"

namespace con {

namespace {

std::FILE* report = nullptr;                 // set before the program's thread starts
std::mutex reportLock;                       // guards what follows, and the writes
std::unordered_map<KeyCode, bool> answered;  // each key's last answer: down or not
long long lastChange = 0;                    // when the last line was written, steady milliseconds
bool ended = false;                          // the end line is written: nothing follows it

long long steadyMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void noteAnswer(KeyCode key, bool down) {
    std::lock_guard<std::mutex> guard(reportLock);
    if (ended) return;
    bool& last = answered[key];
    if (last == down) return;
    last = down;
    lastChange = steadyMilliseconds();
    // Flushed line by line: the program may end the process right after.
    std::fprintf(report, "%s %d\n", down ? "down" : "up", key);
    std::fflush(report);
}

}  // namespace

void startKeyDownReport() {
    const char* path = std::getenv("TRELOOM_KEY_DOWN_REPORT");
    if (path == nullptr || *path == '\0') return;
    // Binary: lines end in a line feed alone on every system.
    report = std::fopen(path, "wb");
    if (report == nullptr) {
        std::fprintf(stderr, "treloom: cannot write the key-down report \"%s\"\n", path);
        return;
    }
    lastChange = steadyMilliseconds();
    input::watchKeyDown(noteAnswer);
}

void noteProgramEnd() {
    if (report == nullptr) return;
    std::lock_guard<std::mutex> guard(reportLock);
    if (ended) return;
    ended = true;
    std::fprintf(report, "end %lld\n", steadyMilliseconds() - lastChange);
    std::fflush(report);
}

}  // namespace con
