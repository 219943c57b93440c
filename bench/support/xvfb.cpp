// The benchmarks' own X server, stopped at every exit, freeglut's exit on an error included.
#include "bench/support/xvfb.h"

#include <cstdlib>
#include <stdexcept>

#include "tests/support/xvfb.h"

namespace bench {

bool ensureDisplay() {
    if (std::getenv("DISPLAY") != nullptr) return true;
    try {
        static const testing_support::Xvfb server;
        setenv("DISPLAY", server.display().c_str(), 1);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

}  // namespace bench
