// The path pool's size from settings line 4, and its reservation.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/wait.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include "browser/browser_main.h"
#include "browser/pool_reservation.h"
#include "state/state.h"
#include "console/console.h"
#include "console/headless/headless.h"
#include "tests/support/memory_in_use.h"
#include "tests/support/temp_folder.h"
#include "tests/support/working_folder.h"

#ifndef _WIN32
#include "tests/support/child_process.h"
#endif

namespace {

TEST(PathPoolTest, LineFourGivesWholePositiveGigabytesOrTheDefault) {
    struct Case {
        const char* line;
        std::int64_t gigabytes;
        bool refused;
    };
    tl::resetState();
    tl::PSPLIKE = "/resources/";
    for (const Case& c : {Case{"", 5, false}, Case{"2", 2, false}, Case{" 12 ", 12, false}, Case{"0", 5, true},
                          Case{"-3", 5, true}, Case{"2.5", 5, true}, Case{"lots", 5, true},
                          Case{"99999999999", 5, true}}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(tl::poolGigabytes(c.line), c.gigabytes) << c.line;
        const std::string message = testing::internal::GetCapturedStderr();
        EXPECT_EQ(!message.empty(), c.refused) << c.line;
        if (c.refused) {
            EXPECT_EQ(message, "/resources/Treloom.ini, line 4: \"" + std::string(c.line) +
                                   "\" is not a positive whole number of GB; using 5 GB\n");
        }
    }
}

// The directory reads and the tree walks each get a half of the pool's size, so that a directory
// read leaves the tree lines in place. The reservation holds no memory until it is written, and
// then only the pages of the bytes written: at most 2 MB each, a huge page on Linux, a commit
// step on Windows.
TEST(PathPoolTest, ReservingCostsNoMemoryUntilWritten) {
    tl::resetState();
    tl::reservePathPool(5);
    ASSERT_NE(tl::MHANDLEXMM, nullptr);
    const std::int64_t half = tl::POOLTOHOUSEPATHS_MAXSIZE;
    EXPECT_EQ(half, std::int64_t{5} << 30);
    EXPECT_EQ(tl::treeLinesPool, tl::MHANDLEXMM + half);
    EXPECT_EQ(testing_support::memoryInUse(tl::MHANDLEXMM, 2 * half), 0);
    tl::MHANDLEXMM[half - 1] = 1;
    tl::treeLinesPool[half - 1] = 2;
    const std::int64_t written = testing_support::memoryInUse(tl::MHANDLEXMM, 2 * half);
    EXPECT_GT(written, 0);
    EXPECT_LE(written, 2 * (std::int64_t{2} << 20));
    con::MemoryBlock block{tl::MHANDLEXMM, 2 * half};
    con::freeMemory(block);
}

// Under wine the halving ends in a reservation of 64 TB, which takes it some 20 s.
#ifndef _WIN32

TEST(PathPoolTest, AnImpossibleSizeIsHalvedUntilItCanBeReserved) {
    tl::resetState();
    const std::int64_t gigabytes = std::int64_t{1} << 32;  // 4 EB: more address space than any machine has
    testing::internal::CaptureStderr();
    tl::reservePathPool(gigabytes);
    const std::string message = testing::internal::GetCapturedStderr();
    ASSERT_NE(tl::MHANDLEXMM, nullptr);
    EXPECT_GT(tl::POOLTOHOUSEPATHS_MAXSIZE, 0);
    EXPECT_LT(tl::POOLTOHOUSEPATHS_MAXSIZE, gigabytes << 30);
    EXPECT_EQ(message.rfind("cannot reserve 4611686018427387904 bytes for the path pool; reserved ", 0), 0u) << message;
    con::MemoryBlock block{tl::MHANDLEXMM, 2 * tl::POOLTOHOUSEPATHS_MAXSIZE};
    con::freeMemory(block);
}

#endif

// The address space is short: the pool that fits, 32 MB, is released to be reserved at half
// that size, and another thread takes part of the room first. The halving goes on, and the pool
// is the largest that still fits.
TEST(PathPoolTest, RoomTakenWhileThePoolShrinksShrinksItFurther) {
    tl::resetState();
    con::headless::reset();
    con::headless::refuseMemoryAbove(std::int64_t{64} << 20);
    con::headless::refuseMemoryAboveOnRelease(std::int64_t{16} << 20);
    testing::internal::CaptureStderr();
    tl::reservePathPool(1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "cannot reserve 1073741824 bytes for the path pool; reserved 8388608\n");
    ASSERT_NE(tl::MHANDLEXMM, nullptr);
    EXPECT_EQ(tl::POOLTOHOUSEPATHS_MAXSIZE, std::int64_t{8} << 20);
    EXPECT_EQ(tl::treeLinesPool, tl::MHANDLEXMM + tl::POOLTOHOUSEPATHS_MAXSIZE);
    con::MemoryBlock block{tl::MHANDLEXMM, 2 * tl::POOLTOHOUSEPATHS_MAXSIZE};
    con::freeMemory(block);
    con::headless::reset();
}

// Address space for no pool at all: start-up says so plainly and the run ends with status 1,
// after the runtime's dialog, with nothing listed.
TEST(PathPoolTest, NoAddressSpaceForAPoolEndsTheRunSayingSo) {
    testing_support::TempFolder start;
    testing_support::TempFolder resources;
    start.file("a");
    resources.file("Treloom.ini", "\n80\n10\n1\n");
    tl::resetState();
    con::headless::reset({.startDirectory = start.path(), .resourceDirectory = resources.path()});
    con::headless::refuseMemoryAbove(1 << 20);
    con::headless::loadScript("wait 1\n");
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(con::headless::runProgram(tl::BROWSERMAIN), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "cannot reserve 1073741824 bytes for the path pool, nor even 1048576\nerror dialog: Out of memory\n");
    testing_support::enterFolder(std::filesystem::temp_directory_path());
    ASSERT_EQ(con::headless::dialogs().size(), 1u);
    EXPECT_EQ(con::headless::dialogs()[0].message, "Out of memory");
}

// Limits of address space and fork are POSIX systems' alone.
#ifndef _WIN32

// The scripted driver in a process of 10 or 16 MB of address space, with a pool of 1 GB asked
// for: the pool shrinks and leaves room, so the whole listing shows, even of a folder big enough
// to be read by worker threads, which that address space cannot hold.
TEST(PathPoolTest, TightAddressSpaceLeavesRoomForTheListing) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "AddressSanitizer's shadow memory alone takes more address space than these limits";
#endif
    const char* build = std::getenv("TRELOOM_BUILD_DIR");
    if (build == nullptr) GTEST_SKIP() << "TRELOOM_BUILD_DIR is not set";
    const std::string driver = std::string(build) + "/browser/treloom-headless";
    struct Case {
        long long kilobytes;
        int files;
        const char* filesFooter;
    };
    const Case cases[] = {{10000, 2, "..................2"}, {10000, 1500, "..............1,500"}, {16000, 1500, "..............1,500"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kilobytes << " KB, " << c.files << " files");
        testing_support::TempFolder start;
        testing_support::TempFolder resources;
        for (int i = 0; i < c.files; ++i) start.file("f" + std::to_string(i));
        resources.file("Treloom.ini", "\n80\n10\n1\n");
        const std::string script = resources.file("script", "wait 1\ndown 100306\ntap 20224\nup 100306\nwait 1\ndump\n");
        const std::string output = resources / "output";
        const std::string errors = resources / "errors";
        const pid_t child = testing_support::spawn({.arguments = {driver, "--start", start.path(), "--resources", resources.path(), script},
                                                    .output = output,
                                                    .errors = errors,
                                                    .addressSpace = c.kilobytes * 1024});
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << testing_support::writtenTo(errors);
        EXPECT_EQ(WEXITSTATUS(status), 3) << testing_support::writtenTo(errors);
        EXPECT_TRUE(std::regex_match(testing_support::writtenTo(errors), std::regex("cannot reserve 1073741824 bytes for the path pool; reserved [0-9]+\n")))
            << testing_support::writtenTo(errors);
        EXPECT_NE(testing_support::writtenTo(output).find("\nFiles:       " + std::string(c.filesFooter) + " "), std::string::npos) << testing_support::writtenTo(output);
    }
}

#endif

}  // namespace
