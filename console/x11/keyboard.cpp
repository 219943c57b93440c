// Key events to key codes: modifiers by side, extended keys by scan code, character keys by
// their code page 437 character. Focus loss releases every key, so none stays down. The same
// connection reports the window's destruction.
#include "console/x11/keyboard.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include "console/backend.h"
#include "console/console.h"
#include "console/cp437.h"
#include "console/input.h"
#include "console/window/window_system.h"

namespace con {

namespace {

struct Keyboard {
    Display* display = nullptr;                     // the keyboard's connection; window thread only
};

Keyboard keyboard;

// A key symbol and the key code it stands for.
struct SymbolKey {
    KeySym sym;
    KeyCode key;
};

// Left and right modifiers, by the key's unshifted symbol.
constexpr SymbolKey modifierKeys[] = {
    {XK_Shift_R, key::rightShift},  {XK_Shift_L, key::leftShift}, {XK_Control_R, key::rightCtrl},
    {XK_Control_L, key::leftCtrl},  {XK_Alt_R, key::rightAlt},    {XK_ISO_Level3_Shift, key::rightAlt},
    {XK_Meta_R, key::rightAlt},     {XK_Alt_L, key::leftAlt},     {XK_Meta_L, key::leftAlt},
};

// Extended keys; the keypad's as the keys they stand for while Num Lock is off.
constexpr SymbolKey extendedKeys[] = {
    {XK_F1, key::f1},           {XK_F2, key::f2},         {XK_F3, key::f3},           {XK_F4, key::f4},
    {XK_F5, key::f5},           {XK_F6, key::f6},         {XK_F7, key::f7},           {XK_F8, key::f8},
    {XK_F9, key::f9},           {XK_F10, key::f10},       {XK_F11, key::f11},         {XK_F12, key::f12},
    {XK_Home, key::home},       {XK_Up, key::up},         {XK_Prior, key::pgUp},      {XK_Left, key::left},
    {XK_Begin, key::centre},    {XK_Right, key::right},   {XK_End, key::end},         {XK_Down, key::down},
    {XK_Next, key::pgDn},       {XK_Insert, key::ins},    {XK_Delete, key::del},      {XK_KP_Home, key::home},
    {XK_KP_Up, key::up},        {XK_KP_Prior, key::pgUp}, {XK_KP_Left, key::left},    {XK_KP_Begin, key::centre},
    {XK_KP_Right, key::right},  {XK_KP_End, key::end},    {XK_KP_Down, key::down},    {XK_KP_Next, key::pgDn},
    {XK_KP_Insert, key::ins},   {XK_KP_Delete, key::del},
};

KeyCode lookUp(const SymbolKey* table, std::size_t size, KeySym sym) {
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
    for (int i = 0; i < length; ++i) appendTyped(text, static_cast<unsigned char>(latin1[i]));
    // Keys of characters beyond Latin-1 carry the character in their symbol.
    if (length == 0 && sym >= 0x1000100 && sym <= 0x110FFFF) appendTyped(text, static_cast<char32_t>(sym - 0x1000000));
    return text;
}

// The stroke of a press; key 0 for keys that have no number.
KeyStroke strokeOf(XKeyEvent& event) {
    KeyStroke stroke;
    stroke.alt = (event.state & Mod1Mask) != 0;
    const KeySym base = XkbKeycodeToKeysym(event.display, static_cast<::KeyCode>(event.keycode), 0, 0);
    stroke.key = lookUp(modifierKeys, std::size(modifierKeys), base);
    if (stroke.key != 0) return stroke;

    // The key's number is its character without Ctrl (Ctrl+Q holds Q down), what it types keeps Ctrl.
    KeySym sym = NoSymbol;
    const std::string plain = characters(event, event.state & ~ControlMask, sym);
    // Shift+Tab holds Tab down and types an extended code of its own.
    if (sym == XK_ISO_Left_Tab) {
        stroke.key = key::tab;
        stroke.typed = std::string{'\0', static_cast<char>(scanCode(key::shiftTab))};
        return stroke;
    }
    const KeyCode extended = lookUp(extendedKeys, std::size(extendedKeys), sym);
    if (extended != 0) {
        stroke.key = extended;
        stroke.typed = std::string{'\0', static_cast<char>(scanCode(extended))};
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

void press(XKeyEvent& event) {
    if (isBreak(event)) backend::endProgram();
    onKeyPressed(event.keycode, [&] { return strokeOf(event); });
}

}  // namespace

bool openKeyboard() {
    keyboard.display = XOpenDisplay(nullptr);
    return keyboard.display != nullptr;
}

void watchKeyboard(unsigned long window) {
    // Held keys repeat as presses alone, without a release between them.
    XkbSetDetectableAutoRepeat(keyboard.display, True, nullptr);
    // The window's destruction too: freeglut's connection drops it.
    XSelectInput(keyboard.display, window, KeyPressMask | KeyReleaseMask | FocusChangeMask | StructureNotifyMask);
    XFlush(keyboard.display);
}

int keyboardDescriptor() { return ConnectionNumber(keyboard.display); }

void native::readKeyboard() {
    while (XPending(keyboard.display) > 0) {
        XEvent event;
        XNextEvent(keyboard.display, &event);
        switch (event.type) {
            case KeyPress: press(event.xkey); break;
            case KeyRelease: onKeyReleased(event.xkey.keycode); break;
            case FocusOut: onKeysLost(); break;
            case DestroyNotify: onWindowDestroyed(); break;
            default: break;
        }
    }
}

}  // namespace con
