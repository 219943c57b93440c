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

bool programRan = false;

// A script line that names no key, or whose numbers do not parse, stops the driver before the
// program starts: status 2 and one line on standard error naming the script line.
TEST(DriverTest, BadScriptLinesAreRefusedBeforeTheRun) {
    struct Case {
        const char* line;
        const char* why;
    };
    const Case cases[] = {
        {"tap -2147483648", "\"-2147483648\" is no key number"},
        {"down 0", "\"0\" is no key number"},
        {"up 65536", "\"65536\" is no key number"},
        {"repeat 100309", "\"100309\" is no key number"},
        {"tap 99999999999", "\"99999999999\" is no key number"},
        {"tap 13x", "\"13x\" is no key number"},
        {"mouse 5 x", "the pointer's column and row are not two whole numbers"},
        {"mouse 5 99999999999", "the pointer's column and row are not two whole numbers"},
        {"wait inf", "a wait is a number of seconds from 0 to 31622400"},
        {"wait nan", "a wait is a number of seconds from 0 to 31622400"},
        {"wheel 2", "no such command, or arguments that it does not take"},
    };
    testing_support::TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string script = folder.file("script", std::string("tap 65\n\n# a comment\n") + c.line + "\ndump\n");
        programRan = false;
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        const int status = runDriver({"--start", folder.path(), "--resources", folder.path(), script}, [] {
            programRan = true;
            con::endProgram();
        });
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
        EXPECT_EQ(::testing::internal::GetCapturedStderr(),
                  "treloom-headless: script line 4, \"" + std::string(c.line) + "\": " + c.why + "\n");
        EXPECT_EQ(status, 2);
        EXPECT_FALSE(programRan);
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
