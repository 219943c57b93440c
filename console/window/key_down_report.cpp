// Writing the key-down report, from the program's thread, as keyDown() answers, and its end line.
#include "console/window/key_down_report.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>

#include "console/input.h"

namespace con {

namespace {

std::FILE* report = nullptr;
std::unordered_map<KeyCode, bool> answered;  // each key's last answer: down or not
std::atomic<long long> lastChange{0};         // when the last line was written, steady milliseconds

long long steadyMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void noteAnswer(KeyCode key, bool down) {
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
    std::fprintf(report, "end %lld\n", steadyMilliseconds() - lastChange);
    std::fflush(report);
}

}  // namespace con
