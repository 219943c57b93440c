// The file view's lines made from the open file: the whole line with its digits and offset, the
// text part through the 1000-line cache, and a run of lines read together.
#include "core/file_view_lines.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "state/state.h"
#include "console/console.h"
#include "console/headless/headless.h"
#include "tests/support/temp_folder.h"

namespace tl {
namespace {

class FileViewLines : public ::testing::Test {
protected:
    void SetUp() override {
        resetState();
        con::headless::reset();
    }
    void TearDown() override { resetState(); }

    // Opens `content` as the file of the file view.
    void show(const std::string& content) {
        path = folder.file("shown.bin", content);
        FFF = con::freeFile();
        ASSERT_TRUE(con::openBinary(path, FFF));
    }

    // Changes bytes of the shown file in place, behind the cache's back.
    void overwrite(std::int64_t offset, const std::string& bytes) {
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(offset);
        file << bytes;
    }

    testing_support::TempFolder folder;
    std::string path;
};

std::string zeros(std::size_t count) { return std::string(count, '0'); }
std::string blanks(std::size_t count) { return std::string(count, ' '); }

TEST_F(FileViewLines, LinesShowTextDigitsAndOffset) {
    std::string alphabet;
    for (char c = 'A'; c <= 'Z'; ++c) alphabet += c;
    const std::string ascending = [] {
        std::string bytes;
        for (int b = 1; b <= 64; ++b) bytes += static_cast<char>(b == 10 ? 'x' : b);
        return bytes;
    }();
    struct Case {
        const char* what;
        std::string content;
        std::int64_t n;
        std::string line;
    };
    const Case cases[] = {
        {"empty file", "", 1, blanks(64) + " " + zeros(128) + " " + zeros(16)},
        {"64 bytes fill one line", std::string(64, 'a'), 1,
         std::string(64, 'a') + " " + [] { std::string h; for (int i = 0; i < 64; ++i) h += "61"; return h; }() + " " +
             zeros(16)},
        {"65 bytes: the 65th opens line 2", std::string(64, 'a') + "b", 2,
         "b" + blanks(63) + " 62" + zeros(126) + " 0000000000000040"},
        {"128 bytes: line 2 is the last full one", std::string(64, 'a') + std::string(64, 'c'), 2,
         std::string(64, 'c') + " " + [] { std::string h; for (int i = 0; i < 64; ++i) h += "63"; return h; }() +
             " 0000000000000040"},
        {"letters then zero bytes", std::string(64, 'z') + alphabet + std::string(38, '\0'), 2,
         alphabet + blanks(38) + " 4142434445464748494A4B4C4D4E4F505152535455565758595A" + zeros(76) +
             " 0000000000000040"},
        {"byte 255 and byte 10 stay themselves", std::string("\xFF\n\0\x01", 4), 1,
         std::string("\xFF\n \x01", 4) + blanks(60) + " FF0A0001" + zeros(120) + " " + zeros(16)},
        {"every low byte in order", ascending, 1,
         ascending + " 010203040506070809780B0C0D0E0F101112131415161718191A1B1C1D1E1F202122232425262728292A2B2C2D2E2F"
                     "303132333435363738393A3B3C3D3E3F40 " + zeros(16)},
        {"past the end: zeros at the line's own offset", "abc", 0x10000001,
         blanks(64) + " " + zeros(128) + " 0000000400000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        show(c.content);
        const std::string line = GETHEXLINE(c.n);
        EXPECT_EQ(line.size(), kHexViewLineLength);
        EXPECT_EQ(line, c.line);
        con::closeFile(FFF);
    }
}

// Asking for line 1 always reads; 1000 after 1 comes from the same read, 1001 reads the next
// block, and 500 after it reads a block from line 500. A read shows itself in bytes changed on
// disk behind the cache: only a line served by a new read sees them.
TEST_F(FileViewLines, CacheReadsThousandLineBlocksFromTheLineAsked) {
    std::string content(1600 * 64, '.');
    show(content);
    auto lineStart = [](std::int64_t n) { return (n - 1) * 64; };
    struct Step {
        std::int64_t n;
        bool reads;
        std::int64_t cacheStart;  // LASTELEMENT afterwards
    };
    const Step steps[] = {{1, true, 1},     {1000, false, 1},   {1001, true, 1001}, {500, true, 500},
                          {1499, false, 500}, {1, true, 1},     {1, true, 1}};
    int changes = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.n);
        const std::string mark = "change " + std::to_string(++changes);
        overwrite(lineStart(step.n), mark);
        const std::string text = GETHEXLINECACHED(step.n);
        ASSERT_EQ(text.size(), kHexTextLength);
        EXPECT_EQ(text.starts_with(mark), step.reads) << text;
        EXPECT_EQ(LASTELEMENT, step.cacheStart);
    }
}

// The cache serves text parts as the whole line shows them, zero bytes as blanks, and lines past
// the end of the file as blanks.
TEST_F(FileViewLines, CachedTextIsTheLinesTextPart) {
    show(std::string("ab\0c", 4) + std::string(60, 'd') + "e");
    EXPECT_EQ(GETHEXLINECACHED(1), GETHEXLINE(1).substr(0, 64));
    EXPECT_EQ(GETHEXLINECACHED(2), "e" + blanks(63));
    EXPECT_EQ(GETHEXLINECACHED(3), blanks(64));
    EXPECT_EQ(LASTELEMENT, 1);
}

// Written into a caller's buffer, the cached text fills its 64 characters and touches nothing on
// either side: a scan keeps the line before it and a closing zero there.
TEST_F(FileViewLines, CachedTextWrittenInPlaceFillsOnlyItsSixtyFourCharacters) {
    show(std::string(64, 'a') + "b");
    for (const std::int64_t n : {1, 2, 3}) {
        SCOPED_TRACE(n);
        std::array<char, kHexTextLength + 2> buffer;
        buffer.fill('#');
        readHexTextCached(n, std::span(buffer).subspan<1, kHexTextLength>());
        EXPECT_EQ(std::string(buffer.begin(), buffer.end()), "#" + GETHEXLINECACHED(n) + "#");
    }
}

// A run of lines read together is line for line what GETHEXLINE gives, across the reads of 64
// lines and past the end of the file.
TEST_F(FileViewLines, RunOfLinesMatchesLineByLine) {
    std::string content;
    for (int i = 0; i < 150 * 64 + 17; ++i) content += static_cast<char>(i * 7 % 251);
    show(content);
    std::vector<std::string> run;
    forEachHexViewLine(3, 160, [&run](const std::string& line) { run.push_back(line); });
    ASSERT_EQ(run.size(), 160u);
    for (std::int64_t i = 0; i < 160; ++i) EXPECT_EQ(run[static_cast<std::size_t>(i)], GETHEXLINE(3 + i)) << 3 + i;
}


// Every byte value shows as its two upper-case digits, and as itself in the text part but for the
// zero byte, which shows as a blank.
TEST_F(FileViewLines, EveryByteValueShowsItsDigits) {
    std::string content;
    for (int value = 0; value < 256; ++value) content += static_cast<char>(value);
    show(content);
    constexpr char digits[] = "0123456789ABCDEF";
    for (int value = 0; value < 256; ++value) {
        const std::string line = GETHEXLINE(value / 64 + 1);
        const std::size_t at = static_cast<std::size_t>(value % 64);
        EXPECT_EQ(line[at], value == 0 ? ' ' : static_cast<char>(value)) << value;
        EXPECT_EQ(line.substr(65 + 2 * at, 2), std::string({digits[value >> 4], digits[value & 15]})) << value;
    }
}

}  // namespace
}  // namespace tl
