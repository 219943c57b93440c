// The scripted driver's command line: what it refuses before running anything, and the folders
// it hands to the program.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "console/console.h"
#include "tests/support/temp_folder.h"
#include "tests/support/working_folder.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "tests/support/child_process.h"
#include "tests/support/file_override.h"
#include "tests/support/folder_chain.h"
#endif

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

// A start folder the program could not browse, a script that is a folder, and a start time that
// is no date and time the virtual clock holds are each refused before the program starts: status
// 2 and one line on standard error saying what is wrong.
TEST(DriverTest, UnusableArgumentsAreRefusedBeforeTheRun) {
    testing_support::TempFolder folder;
    const std::string script = folder.file("script", "dump\n");
    const std::string plainFile = folder.file("plain.txt", "text");
    const std::string missing = folder / "missing";
    struct Case {
        std::string start;
        std::string script;
        std::string time;
        std::string message;
    };
    std::vector<Case> cases = {
        {missing, script, "", "the start folder " + missing + " cannot be found"},
        {plainFile, script, "", "the start folder " + plainFile + " is not a folder"},
        {folder.path(), folder.path(), "", "the script " + folder.path() + " is a folder"},
        {folder.path(), script, "9999-12-31 23:59:59", "the time \"9999-12-31 23:59:59\": the year is not from 1970 to 2199"},
        {folder.path(), script, "1-1-1 0:0:0", "the time \"1-1-1 0:0:0\": the year is not from 1970 to 2199"},
        {folder.path(), script, "1969-12-31 23:59:59", "the time \"1969-12-31 23:59:59\": the year is not from 1970 to 2199"},
        {folder.path(), script, "2023-13-08 12:00:00", "the time \"2023-13-08 12:00:00\": the month is not from 1 to 12"},
        {folder.path(), script, "2023-02-29 12:00:00", "the time \"2023-02-29 12:00:00\": the day is not from 1 to 28"},
        {folder.path(), script, "2023-04-00 12:00:00", "the time \"2023-04-00 12:00:00\": the day is not from 1 to 30"},
        {folder.path(), script, "2023-01-08 999999:00:00", "the time \"2023-01-08 999999:00:00\": the hour is not from 0 to 23"},
        {folder.path(), script, "2023-01-08 12:60:00", "the time \"2023-01-08 12:60:00\": the minute is not from 0 to 59"},
        {folder.path(), script, "2023-01-08 12:00:nan", "the time \"2023-01-08 12:00:nan\": the seconds are not from 0 to below 60"},
        {folder.path(), script, "2023-01-08 12:00:inf", "the time \"2023-01-08 12:00:inf\": the seconds are not from 0 to below 60"},
        {folder.path(), script, "2023-01-08 12:00:1e10", "the time \"2023-01-08 12:00:1e10\": the seconds are not from 0 to below 60"},
        {folder.path(), script, "2023-01-08 12:00:60", "the time \"2023-01-08 12:00:60\": the seconds are not from 0 to below 60"},
        {folder.path(), script, "2023-01-08 12:00:-1", "the time \"2023-01-08 12:00:-1\": the seconds are not from 0 to below 60"},
        {folder.path(), script, "2023-01-08 12:00", "the time \"2023-01-08 12:00\" is not of the form YYYY-MM-DD hh:mm:ss"},
        {folder.path(), script, "2023-01-08 12:00:00 noon", "the time \"2023-01-08 12:00:00 noon\" is not of the form YYYY-MM-DD hh:mm:ss"},
        {folder.path(), script, "2023-01-08 99999999999999999999:00:00",
         "the time \"2023-01-08 99999999999999999999:00:00\" is not of the form YYYY-MM-DD hh:mm:ss"},
    };
#ifndef _WIN32
    // Without read permission the folder cannot be listed; without search permission, not entered.
    const std::string unreadable = folder.folder("unreadable");
    const std::string unenterable = folder.folder("unenterable");
    ASSERT_EQ(chmod(unreadable.c_str(), 0333), 0);
    ASSERT_EQ(chmod(unenterable.c_str(), 0666), 0);
    cases.push_back({unreadable, script, "", "the start folder " + unreadable + " cannot be read"});
    cases.push_back({unenterable, script, "", "the start folder " + unenterable + " cannot be entered"});
    const testing_support::WithoutFileOverride asAnyUser;
#endif
    const std::filesystem::path before = std::filesystem::current_path();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start + " " + c.script + " " + c.time);
        std::vector<std::string> arguments = {"--start", c.start, "--resources", folder.path(), c.script};
        if (!c.time.empty()) arguments.insert(arguments.begin(), {"--time", c.time});
        programRan = false;
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        const int status = runDriver(arguments, [] {
            programRan = true;
            con::endProgram();
        });
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "treloom-headless: " + c.message + "\n");
        EXPECT_EQ(status, 2);
        EXPECT_FALSE(programRan);
    }
    std::filesystem::current_path(before);  // where a program that ran after all left it
}

std::string seenTime;

// Any date and time from 1970 to 2199 runs, a leap day and a fraction of a second too.
TEST(DriverTest, TimesTheClockHoldsRun) {
    testing_support::TempFolder folder;
    const std::string script = folder.file("script");
    const std::filesystem::path before = std::filesystem::current_path();
    for (const std::string time : {"1970-01-01 00:00:00", "2024-02-29 23:59:59.5", "2199-12-31 23:59:59.999"}) {
        SCOPED_TRACE(time);
        seenTime = "";
        EXPECT_EQ(runDriver({"--time", time, "--start", folder.path(), "--resources", folder.path(), script}, [] {
                      seenTime = con::dateText() + " " + con::timeText();
                      con::endProgram();
                  }),
                  0);
        EXPECT_EQ(seenTime, time.substr(5, 2) + "-" + time.substr(8, 2) + "-" + time.substr(0, 4) + " " + time.substr(11, 8));
    }
    std::filesystem::current_path(before);  // the program left it in the resource folder
}

// What the program saw as its start folder and its working folder.
std::string seenStart, seenWorking;

// Relative folders are taken from the working folder the driver was started in (on Windows the
// program's own, which it keeps itself), both of them, although the program runs in the resource
// folder.
TEST(DriverTest, RelativeFoldersAreTakenFromTheFolderStartedIn) {
    testing_support::TempFolder base;
    base.folder("browse/sub");
    base.folder("resources");
    base.file("script");
    testing_support::enterFolder(base.path());
    const std::string here = testing_support::workingFolder();
    for (const std::string start : {"browse/sub", "browse/sub/", "./browse/../browse/sub"}) {
        SCOPED_TRACE(start);
        testing_support::enterFolder(here);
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
    // Out of the folder, which Windows does not remove while it is the working one.
    testing_support::enterFolder(std::filesystem::temp_directory_path());
}

// Pipes, signals and child processes of this kind are POSIX systems' alone.
#ifndef _WIN32

// How a process ended: "status N", or "signal N" when a signal ended it.
std::string howItEnded(int status) {
    return WIFEXITED(status) ? "status " + std::to_string(WEXITSTATUS(status)) : "signal " + std::to_string(WTERMSIG(status));
}

// The driver started with its standard output a pipe whose reader leaves after the first line,
// while the start-up walk has far more lines than the pipe holds: the walk's lines are lost, the
// run is not. The script's quitting keys end it as they end a run whose output is a file, with
// status 0 and nothing on standard error.
TEST(DriverTest, AReaderThatLeavesAfterOneLineEndsOnlyTheOutput) {
    const char* build = std::getenv("TRELOOM_BUILD_DIR");
    if (build == nullptr) GTEST_SKIP() << "TRELOOM_BUILD_DIR is not set";
    const std::string driver = std::string(build) + "/browser/treloom-headless";
    testing_support::TempFolder start;
    testing_support::TempFolder resources;
    for (int i = 0; i < 1000; ++i) start.file(std::string(200, 'n') + std::to_string(i));
    resources.file("Treloom.ini", "\n80\n10\n1\n");
    // Ctrl with Q held quits.
    const std::string script = resources.file("script", "wait 1\ndown 100306\ndown 113\nwait 1\n");
    const std::vector<std::string> command = {driver, "--start", start.path(), "--resources", resources.path(), script};
    constexpr int pipeSize = 4096;

    const std::string output = resources / "output";
    const std::string errors = resources / "errors";
    int status = 0;
    pid_t child = testing_support::spawn({.arguments = command, .output = output, .errors = errors});
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_EQ(howItEnded(status), "status 0");
    EXPECT_EQ(testing_support::writtenTo(errors), "");
    ASSERT_GT(testing_support::writtenTo(output).size(), 10u * pipeSize);

    int ends[2];
    ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
    ASSERT_EQ(fcntl(ends[0], F_SETPIPE_SZ, pipeSize), pipeSize);
    child = testing_support::spawn({.arguments = command, .outputDescriptor = ends[1], .errors = errors});
    close(ends[1]);
    std::string firstLine;
    for (char c; read(ends[0], &c, 1) == 1 && c != '\n';) firstLine += c;
    close(ends[0]);
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_EQ(firstLine, "FLDR:" + start.path() + "/");
    EXPECT_EQ(howItEnded(status), "status 0");
    EXPECT_EQ(testing_support::writtenTo(errors), "");
}

bool seenEntered = false;

// A start folder whose path is longer than the system looks up at once is there, and the program
// starts in it, also below a folder that may be passed but not read (another user's, mode 0711).
TEST(DriverTest, AStartFolderPastTheSystemsPathLengthRuns) {
    testing_support::TempFolder base;
    base.file("script");
    const std::string plain = testing_support::folderChain(base.folder("plain"), 24, 200);
    const std::string passable = base.folder("passable");
    const std::string belowPassable = testing_support::folderChain(passable, 24, 200);
    ASSERT_EQ(chown(passable.c_str(), 65534, 65534), 0);
    ASSERT_EQ(chmod(passable.c_str(), 0711), 0);
    const std::filesystem::path before = std::filesystem::current_path();
    for (const std::string& start : {plain, belowPassable}) {
        SCOPED_TRACE(start.substr(base.path().size(), 12));
        ASSERT_GT(start.size(), 4800u);
        seenStart = "";
        seenEntered = false;
        ::testing::internal::CaptureStderr();
        const testing_support::WithoutFileOverride asAnyUser;
        EXPECT_EQ(runDriver({"--start", start, "--resources", base.path(), base / "script"}, [] {
                      seenStart = con::startDirectory();
                      seenEntered = con::changeDirectory(seenStart);
                      con::endProgram();
                  }),
                  0);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(seenStart, start);
        EXPECT_TRUE(seenEntered);
    }
    std::filesystem::current_path(before);
    testing_support::removeTree(base / "plain");
    testing_support::removeTree(passable);
}
#endif

}  // namespace
