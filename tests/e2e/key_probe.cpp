// A program for the window tests: a small window titled "Treloom key probe" that says "ready" on
// standard output once it is shown, then reports each change of the key-down state of the keys it
// watches ("down N", "up N").
#include <cstdio>
#include <map>

#include "console/console.h"

namespace {

// The six modifiers, letters with and without Shift, Enter, F1, Up and Insert.
constexpr con::KeyCode watchedKeys[] = {
    con::key::rightShift, con::key::leftShift, con::key::rightCtrl, con::key::leftCtrl, con::key::rightAlt, con::key::leftAlt,
    'A',                  'a',                 con::key::lowerQ,    con::key::enter,    con::key::f1,       con::key::up,
    con::key::ins};

void probe() {
    con::setTitle("Treloom key probe");
    con::newScreen(40, 5);
    con::print("key probe");
    con::display();
    con::waitForWindow();
    std::puts("ready");
    std::fflush(stdout);
    std::map<con::KeyCode, int> held;
    for (;;) {
        for (const con::KeyCode key : watchedKeys) {
            const int down = con::keyDown(key);
            if (down == held[key]) continue;
            held[key] = down;
            std::printf("%s %d\n", down != 0 ? "down" : "up", key);
            std::fflush(stdout);
        }
        con::limit(200);
    }
}

}  // namespace

int main(int argc, char** argv) { return con::run(argc, argv, probe); }
