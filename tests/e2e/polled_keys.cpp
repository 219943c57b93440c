// Holding a key until the program's key-down report shows the change it waits for.
#include "tests/e2e/polled_keys.h"

#include <chrono>
#include <thread>

namespace e2e {

::testing::AssertionResult PolledKeys::press(const PolledKey& key) { return sendUntilSeen(key, true); }

::testing::AssertionResult PolledKeys::release(const PolledKey& key) { return sendUntilSeen(key, false); }

::testing::AssertionResult PolledKeys::tap(std::initializer_list<PolledKey> chord) {
    for (const PolledKey& key : chord) {
        if (::testing::AssertionResult pressed = press(key); !pressed) return pressed;
    }
    for (auto key = std::rbegin(chord); key != std::rend(chord); ++key) {
        if (::testing::AssertionResult released = release(*key); !released) return released;
    }
    return ::testing::AssertionSuccess();
}

// The report is read every millisecond, so that a double tap's two presses reach the program
// as close together as its passes allow.
::testing::AssertionResult PolledKeys::sendUntilSeen(const PolledKey& key, bool down) {
    const std::string change = std::string(down ? "down " : "up ") + std::to_string(key.number) + "\n";
    session_.sendKey(session_.keyCode(key.symbol), down);
    const auto deadline = std::chrono::steady_clock::now() + patience;
    std::string report;
    do {
        report = program_.keyDownReport();
        // A line of its own, after the changes that earlier keys waited for.
        for (std::size_t at = report.find(change, seenUpTo_); at != std::string::npos; at = report.find(change, at + 1)) {
            if (at == 0 || report[at - 1] == '\n') {
                seenUpTo_ = at + change.size();
                return ::testing::AssertionSuccess();
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } while (std::chrono::steady_clock::now() < deadline);
    return ::testing::AssertionFailure() << "the program did not see " << key.symbol << (down ? " down" : " up") << " within "
                                         << patience.count() << " s; its key-down report:\n" << report;
}

}  // namespace e2e
