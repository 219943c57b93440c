// The input tables shared between the backend that fills them and the program that polls them.
// Every access is under one lock, held only for the copy in or out.
#include "console/input.h"

#include <array>
#include <atomic>
#include <deque>
#include <mutex>
#include <unordered_set>

#include "console/backend.h"
#include "console/console.h"

namespace con {

namespace {

struct MouseMessage {
    std::array<bool, 3> buttons{};
    int wheel = 0;
    int column = 1;
    int row = 1;
};

struct Tables {
    std::mutex lock;
    std::unordered_set<KeyCode> down;
    std::deque<KeyCode> events;
    std::deque<std::string> typed;
    std::atomic<bool> anyTyped{false};  // typed is not empty; read without the lock
    std::deque<MouseMessage> mouse;
    MouseMessage pointer;  // the state after the last queued message
};

Tables& tables() {
    static Tables t;
    return t;
}

MouseMessage current;  // the message the program took last; program thread only
input::KeyDownWatcher keyDownWatcher = nullptr;  // set once before the program starts

using Guard = std::lock_guard<std::mutex>;

}  // namespace

namespace input {

void keyPressed(KeyCode key, std::string_view typedText) {
    Tables& t = tables();
    Guard guard(t.lock);
    t.down.insert(key);
    t.events.push_back(key);
    if (!typedText.empty()) {
        t.typed.emplace_back(typedText);
        t.anyTyped = true;
    }
}

void keyReleased(KeyCode key) {
    Tables& t = tables();
    Guard guard(t.lock);
    if (t.down.erase(key)) t.events.push_back(-key);
}

void typed(std::string_view text) {
    Tables& t = tables();
    Guard guard(t.lock);
    t.typed.emplace_back(text);
    t.anyTyped = true;
}

void releaseAllKeys() {
    Tables& t = tables();
    Guard guard(t.lock);
    for (int key : t.down) t.events.push_back(-key);
    t.down.clear();
}

void mouseMoved(int column, int row) {
    Tables& t = tables();
    Guard guard(t.lock);
    if (t.pointer.column == column && t.pointer.row == row) return;
    t.pointer.column = column;
    t.pointer.row = row;
    t.mouse.push_back(t.pointer);
}

void mouseButton(int button, bool down) {
    if (button < 1 || button > 3) return;
    Tables& t = tables();
    Guard guard(t.lock);
    t.pointer.buttons[button - 1] = down;
    t.mouse.push_back(t.pointer);
}

void mouseWheel(int direction) {
    Tables& t = tables();
    Guard guard(t.lock);
    MouseMessage notch = t.pointer;
    notch.wheel = direction < 0 ? -1 : 1;
    t.mouse.push_back(notch);
    t.mouse.push_back(t.pointer);
}

int pointerColumn() {
    Tables& t = tables();
    Guard guard(t.lock);
    return t.pointer.column;
}

int pointerRow() {
    Tables& t = tables();
    Guard guard(t.lock);
    return t.pointer.row;
}

void clear() {
    Tables& t = tables();
    Guard guard(t.lock);
    t.down.clear();
    t.events.clear();
    t.typed.clear();
    t.anyTyped = false;
    t.mouse.clear();
    t.pointer = MouseMessage{};
    current = MouseMessage{};
}

void watchKeyDown(KeyDownWatcher watcher) { keyDownWatcher = watcher; }

}  // namespace input

int keyDown(KeyCode key) {
    bool down = false;
    {
        Tables& t = tables();
        Guard guard(t.lock);
        down = t.down.contains(key);
    }
    if (keyDownWatcher != nullptr) keyDownWatcher(key, down);
    return down ? -1 : 0;
}

KeyCode nextKeyEvent() {
    backend::inputPolled();
    Tables& t = tables();
    Guard guard(t.lock);
    if (t.events.empty()) return 0;
    const KeyCode event = t.events.front();
    t.events.pop_front();
    return event;
}

// Loops that poll for a key on every step of long work (the filter's walk) find the buffer empty
// nearly always: that answer costs no lock.
std::string typedKey() {
    backend::inputPolled();
    Tables& t = tables();
    if (!t.anyTyped) return {};
    Guard guard(t.lock);
    if (t.typed.empty()) return {};
    std::string key = std::move(t.typed.front());
    t.typed.pop_front();
    t.anyTyped = !t.typed.empty();
    return key;
}

void clearKeyBuffers() {
    Tables& t = tables();
    Guard guard(t.lock);
    t.events.clear();
    t.typed.clear();
    t.anyTyped = false;
}

bool nextMouseMessage() {
    backend::inputPolled();
    Tables& t = tables();
    Guard guard(t.lock);
    if (t.mouse.empty()) return false;
    current = t.mouse.front();
    t.mouse.pop_front();
    return true;
}

int mouseButton(int button) { return button >= 1 && button <= 3 && current.buttons[button - 1] ? -1 : 0; }
int mouseWheel() { return current.wheel; }
int mouseColumn() { return current.column; }
int mouseRow() { return current.row; }

}  // namespace con
