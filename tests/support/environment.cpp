// Environment variables through each system's C library.
#include "tests/support/environment.h"

#include <cstdlib>

namespace testing_support {

void setEnvironment(const char* name, const char* value) {
#ifdef _WIN32
    _putenv_s(name, value != nullptr ? value : "");  // an empty value removes the variable
#else
    if (value != nullptr) {
        setenv(name, value, 1);
    } else {
        unsetenv(name);
    }
#endif
}

}  // namespace testing_support
