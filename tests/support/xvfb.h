// A private X server (Xvfb) on a free display number, for the window tests and for the
// benchmarks that open a window.
#pragma once

#include <sys/types.h>

#include <string>

namespace testing_support {

class Xvfb {
public:
    // Starts the server; throws std::runtime_error when it is not up within 120 s.
    Xvfb();
    // Stops it, killing it when it does not end in time.
    ~Xvfb();
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;

    // The server's display name, ":N".
    const std::string& display() const { return display_; }

private:
    pid_t server_ = -1;
    std::string display_;
};

}  // namespace testing_support
