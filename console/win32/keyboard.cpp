// Key messages to key codes: modifiers by side, extended keys by scan code, character keys by
// their code page 437 character in the keyboard layout. Caps Lock and Num Lock are read here too,
// where the window thread's view of the keyboard is current.
#include "console/win32/keyboard.h"

#include <atomic>
#include <iterator>
#include <string>
#include <vector>

#include "console/backend.h"
#include "console/console.h"
#include "console/cp437.h"
#include "console/input.h"
#include "console/window/window_system.h"

namespace con {

namespace {

struct Keyboard {
    std::atomic<bool> capsLock{false};  // the lock keys as the window thread last saw them
    std::atomic<bool> numLock{false};
};

Keyboard keyboard;

// The scan code, with 0x100 added for the extended keys (the right Ctrl and Alt, the keypad's
// Enter, the cursor block beside the keypad).
unsigned physicalKey(LPARAM lParam) { return static_cast<unsigned>(lParam >> 16) & 0x1FF; }
constexpr unsigned extendedBit = 0x100;

// A virtual key and the key code it stands for.
struct VirtualKey {
    WPARAM vk;
    KeyCode key;
};

// Extended keys; the keypad's give the same virtual keys while Num Lock is off.
constexpr VirtualKey extendedKeys[] = {
    {VK_F1, key::f1},     {VK_F2, key::f2},   {VK_F3, key::f3},     {VK_F4, key::f4},        {VK_F5, key::f5},
    {VK_F6, key::f6},     {VK_F7, key::f7},   {VK_F8, key::f8},     {VK_F9, key::f9},        {VK_F10, key::f10},
    {VK_F11, key::f11},   {VK_F12, key::f12}, {VK_HOME, key::home}, {VK_UP, key::up},        {VK_PRIOR, key::pgUp},
    {VK_LEFT, key::left}, {VK_CLEAR, key::centre}, {VK_RIGHT, key::right}, {VK_END, key::end}, {VK_DOWN, key::down},
    {VK_NEXT, key::pgDn}, {VK_INSERT, key::ins},   {VK_DELETE, key::del},
};

KeyCode extendedKey(WPARAM vk) {
    for (const VirtualKey& entry : extendedKeys) {
        if (entry.vk == vk) return entry.key;
    }
    return 0;
}

// Windows names the generic Shift, Ctrl and Alt; the side is in the scan code or the extended bit.
KeyCode modifierKey(WPARAM vk, unsigned physical) {
    switch (vk) {
        case VK_SHIFT: return MapVirtualKeyW(physical & 0xFF, MAPVK_VSC_TO_VK_EX) == VK_RSHIFT ? key::rightShift : key::leftShift;
        case VK_CONTROL: return (physical & extendedBit) != 0 ? key::rightCtrl : key::leftCtrl;
        case VK_MENU: return (physical & extendedBit) != 0 ? key::rightAlt : key::leftAlt;
        default: return 0;
    }
}

bool held(const BYTE* state, int vk) { return (state[vk] & 0x80) != 0; }

// The keyboard state as of the message being handled; where the system does not hand it over
// whole, it is read key by key (down 0x80, toggled 0x01), never left unset.
void readKeyboardState(BYTE (&state)[256]) {
    if (GetKeyboardState(state)) return;
    for (int vk = 0; vk < 256; ++vk) {
        const SHORT key = GetKeyState(vk);
        state[vk] = static_cast<BYTE>(((key & 0x8000) != 0 ? 0x80 : 0) | (key & 0x01));
    }
}

// Asks ToUnicodeEx without touching the layout's dead-key state, which the first call for a key
// has taken already (Windows 10 1607 and later).
constexpr UINT keepDeadKeyState = 4;

// The characters that a key types in a keyboard state, as code page 437 bytes; those that the
// code page lacks are left out. A dead key types nothing yet.
std::string characters(const MSG& message, const BYTE* state, UINT flags) {
    wchar_t units[8];
    const int count = ToUnicodeEx(static_cast<UINT>(message.wParam), physicalKey(message.lParam) & 0xFF, state, units,
                                  static_cast<int>(std::size(units)), flags, GetKeyboardLayout(0));
    std::string text;
    for (int i = 0; i < count; ++i) appendTyped(text, units[i]);
    return text;
}

// The stroke of a press; key 0 for keys that have no number.
KeyStroke strokeOf(const MSG& message) {
    KeyStroke stroke;
    stroke.alt = (HIWORD(message.lParam) & KF_ALTDOWN) != 0;
    stroke.key = modifierKey(message.wParam, physicalKey(message.lParam));
    if (stroke.key != 0) return stroke;

    BYTE state[256];
    readKeyboardState(state);
    // Shift+Tab holds Tab down and types an extended code of its own.
    if (message.wParam == VK_TAB && held(state, VK_SHIFT)) {
        stroke.key = key::tab;
        stroke.typed = std::string{'\0', static_cast<char>(scanCode(key::shiftTab))};
        return stroke;
    }
    const KeyCode extended = extendedKey(message.wParam);
    if (extended != 0) {
        stroke.key = extended;
        stroke.typed = std::string{'\0', static_cast<char>(scanCode(extended))};
        return stroke;
    }
    // What the key types keeps Ctrl; its number is its character without Ctrl (Ctrl+Q holds Q
    // down), except where Ctrl and Alt together are the layout's AltGr and type a character of
    // their own.
    stroke.typed = characters(message, state, 0);
    const bool altGrCharacter =
        held(state, VK_MENU) && !stroke.typed.empty() && static_cast<unsigned char>(stroke.typed.back()) >= 32;
    std::string own = stroke.typed;
    if (held(state, VK_CONTROL) && !altGrCharacter) {
        state[VK_CONTROL] = state[VK_LCONTROL] = state[VK_RCONTROL] = 0;
        own = characters(message, state, keepDeadKeyState);
    }
    if (!own.empty()) stroke.key = static_cast<unsigned char>(own.back());
    return stroke;
}

// The left Ctrl of the layout's AltGr: Windows sends it at the same moment as the right Alt, and
// it is no key of the user's.
bool isAltGrControl(const MSG& message) {
    if (message.wParam != VK_CONTROL || (physicalKey(message.lParam) & extendedBit) != 0) return false;
    MSG next;
    return PeekMessageW(&next, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_NOREMOVE) != 0 && next.wParam == VK_MENU &&
           (physicalKey(next.lParam) & extendedBit) != 0 && next.time == message.time;
}

void press(const MSG& message) {
    // Ctrl+Pause is Break.
    if (message.wParam == VK_CANCEL) backend::endProgram();
    onKeyPressed(physicalKey(message.lParam), [&] { return strokeOf(message); });
}

// With both Shift keys held, Windows sends no release for the first to go up: a Shift that the
// keyboard state says is up is released here.
void releaseLiftedShifts() {
    std::vector<unsigned> lifted;
    for (const auto& [physical, key] : heldKeys()) {
        const int vk = key == key::leftShift ? VK_LSHIFT : key == key::rightShift ? VK_RSHIFT : 0;
        if (vk != 0 && (GetKeyState(vk) & 0x8000) == 0) lifted.push_back(physical);
    }
    for (const unsigned physical : lifted) onKeyReleased(physical);
}

}  // namespace

void handleKeyMessage(const MSG& message) {
    switch (message.message) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            if (isAltGrControl(message)) return;
            press(message);
            // Alt+F4 closes the window, as the system's own answer to it.
            if (message.message == WM_SYSKEYDOWN && message.wParam == VK_F4) {
                DefWindowProcW(message.hwnd, message.message, message.wParam, message.lParam);
            }
            break;
        case WM_KEYUP:
        case WM_SYSKEYUP:
            if (!isAltGrControl(message)) onKeyReleased(physicalKey(message.lParam));
            break;
        default: break;
    }
}

void native::readKeyboard() {
    MSG message;
    while (PeekMessageW(&message, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE) != 0) handleKeyMessage(message);
    releaseLiftedShifts();
    keyboard.capsLock = (GetKeyState(VK_CAPITAL) & 1) != 0;
    keyboard.numLock = (GetKeyState(VK_NUMLOCK) & 1) != 0;
}

bool capsLockOn() { return keyboard.capsLock; }
bool numLockOn() { return keyboard.numLock; }

}  // namespace con
