// A row of the page as the tests compare it: without the blanks that fill it to the right.
#pragma once

#include <string>

namespace testing_support {

inline std::string trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

}  // namespace testing_support
