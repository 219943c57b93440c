// The program's working folder as the tests set and read it: through the platform seam, since the
// Windows build keeps its own apart from the process's current folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/system.h"

namespace testing_support {

inline void enterFolder(const std::string& path) { ASSERT_TRUE(os::changeWorkingFolder(path.c_str())) << path; }
inline void enterFolder(const std::filesystem::path& path) {
    const std::u8string utf8 = path.u8string();
    enterFolder(std::string(utf8.begin(), utf8.end()));
}

inline std::string workingFolder() {
    std::string path;
    os::workingFolder(path);
    return path;
}

}  // namespace testing_support
