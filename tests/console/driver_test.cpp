// The scripted driver's command line: what it refuses before running anything, and the folders
// it hands to the program.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "console/console.h"
#include "tests/support/temp_folder.h"

namespace {

int runDriver(std::vector<std::string> arguments, void (*program)() = [] { con::endProgram(); }) {
    std::vector<char*> argv{const_cast<char*>("treloom-headless")};
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    return con::run(static_cast<int>(argv.size()) - 1, argv.data(), program);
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

// What the program saw as its start folder and its working folder.
std::string seenStart, seenWorking;

// Relative folders are taken from the folder the driver was started in, both of them, although the
// program runs in the resource folder.
TEST(DriverTest, RelativeFoldersAreTakenFromTheFolderStartedIn) {
    testing_support::TempFolder base;
    base.folder("browse/sub");
    base.folder("resources");
    base.file("script");
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(base.path());
    const std::string here = std::filesystem::current_path().string();
    for (const std::string start : {"browse/sub", "browse/sub/", "./browse/../browse/sub"}) {
        SCOPED_TRACE(start);
        std::filesystem::current_path(here);
        seenStart = seenWorking = "";
        EXPECT_EQ(runDriver({"--start", start, "--resources", "resources", "script"}, [] {
                      seenStart = con::startDirectory();
                      seenWorking = con::currentDirectory();
                      con::endProgram();
                  }),
                  0);
        EXPECT_EQ(seenStart, (std::filesystem::path(here) / "browse" / "sub").string());
        EXPECT_EQ(seenWorking, (std::filesystem::path(here) / "resources").string());
    }
    std::filesystem::current_path(before);
}

}  // namespace
