// Environment variables for the tests, set the same way on every system.
#pragma once

namespace testing_support {

// Sets the variable to `value`, or removes it when `value` is null.
void setEnvironment(const char* name, const char* value);

}  // namespace testing_support
