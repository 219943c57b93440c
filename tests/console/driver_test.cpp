// The scripted driver's command line: what it refuses before running anything.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"

namespace {

int runDriver(std::vector<std::string> arguments) {
    std::vector<char*> argv{const_cast<char*>("treloom-headless")};
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    return con::run(static_cast<int>(argv.size()) - 1, argv.data(), [] { con::endProgram(); });
}

TEST(DriverTest, IncompleteOrEmptyArgumentsShowTheUsage) {
    const std::vector<std::vector<std::string>> refused = {
        {"--start", "/", "--resources", "/"},
        {"--start", "/", "--resources", "/", ""},
        {"--start", "/", "--resources", "/", "--verbose", "script"},
        {"--start", "/", "script"},
    };
    for (const std::vector<std::string>& arguments : refused) {
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(runDriver(arguments), 2);
        EXPECT_NE(::testing::internal::GetCapturedStderr().find("usage: treloom-headless"), std::string::npos);
    }
}

}  // namespace
