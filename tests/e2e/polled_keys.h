// Pressing the keys that the program reads from the key-down state once a pass: F1 to F4, F12,
// Enter, the modifiers and their chords. A tap as short as a typist's falls between two passes of
// a program held up by a loaded machine and goes unseen; here each key stays down until the
// program's key-down report says it has seen it down, and up until it has seen it up.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <string>

#include "console/key_codes.h"
#include "tests/e2e/x_session.h"

namespace e2e {

// A key by its X key symbol and by the number the program knows it by.
struct PolledKey {
    const char* symbol;
    con::KeyCode number;
};

namespace keys {
inline constexpr PolledKey leftShift{"Shift_L", con::key::leftShift};
inline constexpr PolledKey leftCtrl{"Control_L", con::key::leftCtrl};
inline constexpr PolledKey leftAlt{"Alt_L", con::key::leftAlt};
inline constexpr PolledKey rightAlt{"Alt_R", con::key::rightAlt};
inline constexpr PolledKey enter{"Return", con::key::enter};
inline constexpr PolledKey f3{"F3", con::key::f3};
inline constexpr PolledKey f4{"F4", con::key::f4};
inline constexpr PolledKey f12{"F12", con::key::f12};
inline constexpr PolledKey lowerQ{"q", con::key::lowerQ};
inline constexpr PolledKey lowerX{"x", con::key::lowerX};
}  // namespace keys

// The keys go to the window that has the focus; the program is the one that reports.
class PolledKeys {
public:
    PolledKeys(const XSession& session, const Process& program) : session_(session), program_(program) {}

    // Presses the key and returns once the program has seen it down.
    ::testing::AssertionResult press(const PolledKey& key);
    // Releases the key and returns once the program has seen it up.
    ::testing::AssertionResult release(const PolledKey& key);
    // Presses the keys in order, then releases them in the reverse order, each until seen.
    ::testing::AssertionResult tap(std::initializer_list<PolledKey> chord);

private:
    ::testing::AssertionResult sendUntilSeen(const PolledKey& key, bool down);

    const XSession& session_;
    const Process& program_;
    std::size_t seenUpTo_ = 0;  // the part of the report that earlier keys' changes used up
};

}  // namespace e2e
