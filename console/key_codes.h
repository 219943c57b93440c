// KeyCode: the one numbering of keys that the key-down query, the key-event queue and the
// typed-key buffer share, and that every backend's keyboard map produces. Part of console.h.
#pragma once

#include <cstdint>

namespace con {

// Characters by their code (case included), extended keys by their scan code x 256, and the six
// modifiers, each side apart, by numbers of their own.
using KeyCode = std::int32_t;

namespace key {

// ---- Character keys ----
inline constexpr KeyCode backspace = 8;
inline constexpr KeyCode tab = 9;
inline constexpr KeyCode enter = 13;
inline constexpr KeyCode esc = 27;
inline constexpr KeyCode space = 32;
inline constexpr KeyCode slash = 47;
inline constexpr KeyCode upperQ = 81;
inline constexpr KeyCode upperX = 88;
inline constexpr KeyCode backquote = 96;
inline constexpr KeyCode lowerQ = 113;
inline constexpr KeyCode lowerX = 120;

// ---- Extended keys: scan code x 256 ----
inline constexpr KeyCode f1 = 59 * 256;
inline constexpr KeyCode f2 = 60 * 256;
inline constexpr KeyCode f3 = 61 * 256;
inline constexpr KeyCode f4 = 62 * 256;
inline constexpr KeyCode f5 = 63 * 256;
inline constexpr KeyCode f6 = 64 * 256;
inline constexpr KeyCode f7 = 65 * 256;
inline constexpr KeyCode f8 = 66 * 256;
inline constexpr KeyCode f9 = 67 * 256;
inline constexpr KeyCode f10 = 68 * 256;
inline constexpr KeyCode f11 = 133 * 256;
inline constexpr KeyCode f12 = 134 * 256;
inline constexpr KeyCode home = 71 * 256;
inline constexpr KeyCode up = 72 * 256;
inline constexpr KeyCode pgUp = 73 * 256;
inline constexpr KeyCode left = 75 * 256;
inline constexpr KeyCode centre = 76 * 256;  // the keypad's 5 with Num Lock off
inline constexpr KeyCode right = 77 * 256;
inline constexpr KeyCode end = 79 * 256;
inline constexpr KeyCode down = 80 * 256;
inline constexpr KeyCode pgDn = 81 * 256;
inline constexpr KeyCode ins = 82 * 256;
inline constexpr KeyCode del = 83 * 256;
// Typed only: Shift+Tab types this code while the key held down stays Tab.
inline constexpr KeyCode shiftTab = 15 * 256;

// ---- Modifiers ----
inline constexpr KeyCode rightShift = 100303;
inline constexpr KeyCode leftShift = 100304;
inline constexpr KeyCode rightCtrl = 100305;
inline constexpr KeyCode leftCtrl = 100306;
inline constexpr KeyCode rightAlt = 100307;
inline constexpr KeyCode leftAlt = 100308;

}  // namespace key

// An extended key's scan code: what the typed-key buffer gives after its zero character.
constexpr int scanCode(KeyCode extended) { return extended / 256; }

// Whether a number is a key's: a character code, a scan code x 256 (each one byte in the
// typed-key buffer, zero excluded), or one of the six modifiers.
constexpr bool isKey(KeyCode code) {
    const bool character = code >= 1 && code <= 255;
    const bool extended = code % 256 == 0 && code / 256 >= 1 && code / 256 <= 255;
    return character || extended || (code >= key::rightShift && code <= key::leftAlt);
}

}  // namespace con
