// Key events to key numbers: modifiers by side, extended keys by scan code, character keys by
// their code page 437 character. Focus loss releases every key, so none stays down.
#include "console/window/keyboard.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <unordered_map>

#include "console/backend.h"
#include "console/console.h"
#include "console/cp437.h"
#include "console/input.h"

namespace con {

namespace {

struct Keyboard {
    Display* display = nullptr;                 // window thread only
    std::unordered_map<unsigned, int> pressed;  // X key code held -> key number its press set (0: taken by the runtime)
};

Keyboard keyboard;

struct KeyNumber {
    KeySym sym;
    int key;
};

// Left and right modifiers, by the key's unshifted symbol.
constexpr KeyNumber modifierKeys[] = {
    {XK_Shift_R, keyRightShift}, {XK_Shift_L, keyLeftShift},  {XK_Control_R, keyRightCtrl},
    {XK_Control_L, keyLeftCtrl}, {XK_Alt_R, keyRightAlt},     {XK_ISO_Level3_Shift, keyRightAlt},
    {XK_Meta_R, keyRightAlt},    {XK_Alt_L, keyLeftAlt},      {XK_Meta_L, keyLeftAlt},
};

// Extended keys and their scan codes; the keypad's as the keys they stand for while Num Lock is off.
constexpr KeyNumber extendedKeys[] = {
    {XK_F1, 59},        {XK_F2, 60},       {XK_F3, 61},         {XK_F4, 62},        {XK_F5, 63},
    {XK_F6, 64},        {XK_F7, 65},       {XK_F8, 66},         {XK_F9, 67},        {XK_F10, 68},
    {XK_F11, 133},      {XK_F12, 134},     {XK_Home, 71},       {XK_Up, 72},        {XK_Prior, 73},
    {XK_Left, 75},      {XK_Begin, 76},    {XK_Right, 77},      {XK_End, 79},       {XK_Down, 80},
    {XK_Next, 81},      {XK_Insert, 82},   {XK_Delete, 83},     {XK_KP_Home, 71},   {XK_KP_Up, 72},
    {XK_KP_Prior, 73},  {XK_KP_Left, 75},  {XK_KP_Begin, 76},   {XK_KP_Right, 77},  {XK_KP_End, 79},
    {XK_KP_Down, 80},   {XK_KP_Next, 81},  {XK_KP_Insert, 82},  {XK_KP_Delete, 83},
};

// Shift+Tab is Tab held, typed as the extended code 15.
constexpr int shiftTabScanCode = 15;

int lookUp(const KeyNumber* table, std::size_t size, KeySym sym) {
    for (std::size_t i = 0; i < size; ++i) {
        if (table[i].sym == sym) return table[i].key;
    }
    return 0;
}

// The characters of a key in the event's modifier state, as code page 437 bytes.
std::string characters(XKeyEvent event, unsigned int state, KeySym& sym) {
    event.state = state;
    char latin1[16];
    const int length = XLookupString(&event, latin1, sizeof latin1, &sym, nullptr);
    std::string text;
    for (int i = 0; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(latin1[i]);
        const int code = byte < 128 ? byte : unicodeToCp437(byte);
        if (code >= 0) text += static_cast<char>(code);
    }
    // Keys of characters beyond Latin-1 carry the character in their symbol.
    if (length == 0 && sym >= 0x1000100 && sym <= 0x110FFFF) {
        const int code = unicodeToCp437(static_cast<char32_t>(sym - 0x1000000));
        if (code >= 0) text += static_cast<char>(code);
    }
    return text;
}

// The stroke of a press; key 0 for keys that have no number.
KeyStroke strokeOf(XKeyEvent& event) {
    KeyStroke stroke;
    stroke.alt = (event.state & Mod1Mask) != 0;
    const KeySym base = XkbKeycodeToKeysym(event.display, static_cast<KeyCode>(event.keycode), 0, 0);
    stroke.key = lookUp(modifierKeys, std::size(modifierKeys), base);
    if (stroke.key != 0) return stroke;

    // The key's number is its character without Ctrl (Ctrl+Q holds Q down), what it types keeps Ctrl.
    KeySym sym = NoSymbol;
    const std::string plain = characters(event, event.state & ~ControlMask, sym);
    if (sym == XK_ISO_Left_Tab) {
        stroke.key = 9;
        stroke.typed = std::string{'\0', static_cast<char>(shiftTabScanCode)};
        return stroke;
    }
    const int scanCode = lookUp(extendedKeys, std::size(extendedKeys), sym);
    if (scanCode != 0) {
        stroke.key = scanCode * 256;
        stroke.typed = std::string{'\0', static_cast<char>(scanCode)};
        return stroke;
    }
    if (plain.empty()) return stroke;
    stroke.key = static_cast<unsigned char>(plain[0]);
    KeySym typedSym = NoSymbol;
    stroke.typed = characters(event, event.state, typedSym);
    return stroke;
}

bool isBreak(XKeyEvent& event) {
    KeySym sym = NoSymbol;
    characters(event, event.state, sym);
    return sym == XK_Break || (sym == XK_Pause && (event.state & ControlMask) != 0);
}

void press(XKeyEvent& event, const std::function<bool(const KeyStroke&)>& offer) {
    const auto held = keyboard.pressed.find(event.keycode);
    if (held != keyboard.pressed.end()) {  // auto-repeat: the key stays down and types again
        if (held->second != 0) input::keyPressed(held->second, strokeOf(event).typed);
        return;
    }
    if (isBreak(event)) backend::endProgram();
    const KeyStroke stroke = strokeOf(event);
    if (stroke.key == 0) return;
    const bool forProgram = offer(stroke);
    keyboard.pressed[event.keycode] = forProgram ? stroke.key : 0;
    if (forProgram) input::keyPressed(stroke.key, stroke.typed);
}

// Two physical keys can give one number (Enter and the keypad's Enter, Home and the keypad's Home):
// the number stays down until the last of them is released.
void release(const XKeyEvent& event) {
    const auto held = keyboard.pressed.find(event.keycode);
    if (held == keyboard.pressed.end()) return;
    const int key = held->second;
    keyboard.pressed.erase(held);
    if (key == 0) return;
    for (const auto& [code, other] : keyboard.pressed) {
        if (other == key) return;
    }
    input::keyReleased(key);
}

}  // namespace

void watchKeyboard(void* display, unsigned long window) {
    keyboard.display = static_cast<Display*>(display);
    // Held keys repeat as presses alone, without a release between them.
    XkbSetDetectableAutoRepeat(keyboard.display, True, nullptr);
    XSelectInput(keyboard.display, window, KeyPressMask | KeyReleaseMask | FocusChangeMask);
    XFlush(keyboard.display);
}

int keyboardDescriptor() { return ConnectionNumber(keyboard.display); }

void readKeyboard(const std::function<bool(const KeyStroke&)>& offer) {
    while (XPending(keyboard.display) > 0) {
        XEvent event;
        XNextEvent(keyboard.display, &event);
        switch (event.type) {
            case KeyPress: press(event.xkey, offer); break;
            case KeyRelease: release(event.xkey); break;
            case FocusOut:
                input::releaseAllKeys();
                keyboard.pressed.clear();
                break;
            default: break;
        }
    }
}

}  // namespace con
