// Times one PgDn pass in the file view of a 512 MiB file of varied bytes: the page move, whose
// repaint makes the window's 48 hex lines from the file by positioned reads, the cursor line, the
// position readout and the display request, on a 186 x 48 list window of the headless console.
// Beside it, a plain loop makes the same 48 lines from one 3,072-byte read: the ratios compare
// the whole pass, and the pass's lines alone, with it. Medians over kRuns alternated rounds.
//   treloom_bench_file_view [TEMP_FOLDER]
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/support/bench_support.h"
#include "browser/cursor_moves.h"
#include "state/state.h"
#include "console/console.h"
#include "console/headless/headless.h"
#include "core/file_view_lines.h"
#include "core/number_texts.h"
#include "core/shown_view.h"
#include "screen/list_window.h"
#include "screen/status_row.h"

namespace {

namespace fs = std::filesystem;

constexpr int kColumns = 186;
constexpr int kRows = 48;
constexpr std::int64_t kFileBytes = std::int64_t{512} << 20;
constexpr std::int64_t kLines = kFileBytes / 64;
constexpr int kPassesPerRound = 20'000;
constexpr int kWarmUpPasses = 500;


// The file view of the file, as opening it leaves the view.
void showFile(const std::string& path) {
    con::headless::reset();
    tl::resetState();
    con::newScreen(kColumns, kRows + 1);
    con::controlCodesAsGlyphs(true);
    tl::XDIMCOL = kColumns;
    tl::YDIMROW = kRows;
    tl::FILEARRAYWINDOW.resize(kRows);
    tl::FFF = con::freeFile();
    con::openBinary(path, tl::FFF);
    tl::DIRORTREE_FLAG = 0;
    tl::TREEDUMPPOOLFLAG = 0;
    tl::TREEDUMPPOOL_DIRONLYFLAG = 0;
    tl::FILECOUNT = tl::FILECOUNT_TREE = kLines;
    tl::FIELDLINENUM = tl::FIELDLINENUM_TREE = static_cast<std::int64_t>(tl::ADDCOMMAS(kLines).size());
    tl::CRY = kRows / 2;
}

// The first line shown by pass p: a page further each pass from the second page on.
std::int64_t pageStart(std::int64_t pass) { return 1 + (1 + pass) * kRows; }
static_assert((kWarmUpPasses + bench::kRuns * kPassesPerRound + 2) * kRows <= kLines, "every page lies in the file");

// The main loop's PgDn: the page move with its repaint, then the pass's cursor line, readout and
// display. The frame starts a page before the pass's page.
void pgDnPass(std::int64_t pass) {
    tl::FILE_FRAME_Y = pageStart(pass) - kRows;
    tl::CURRENTLINE = tl::FILE_FRAME_Y + tl::CRY - 1;
    tl::movePageDown();
    tl::UPDATECLINE(tl::CRY, 1, tl::INVERSEFRGR, tl::INVERSEBCKGR, tl::CRY);
    tl::UPDATECLL(tl::CURRENTLINE);
    con::display();
}

// Keeps the compiler from dropping a line that nothing reads.
void keep(std::string_view line) { asm volatile("" : : "g"(line.data()) : "memory"); }

// Only the lines of a pass, as the repaint reads and builds them.
void passLines(std::int64_t pass) { tl::forEachShownLine(pageStart(pass), kRows, keep); }

// The same lines with a read of their own each.
void lineByLineReads(std::int64_t pass) {
    for (std::int64_t i = 0; i < kRows; ++i) keep(tl::GETHEXLINE(pageStart(pass) + i));
}

// The peer: one read of the page's 3,072 bytes, then each line formatted in a plain loop.
int peerFile = -1;
std::vector<std::string> peerLines(kRows, std::string(210, ' '));
void plainPage(std::int64_t pass) {
    static const char digits[] = "0123456789ABCDEF";
    unsigned char bytes[kRows * 64] = {};
    const std::int64_t first = pageStart(pass);
    if (pread(peerFile, bytes, sizeof bytes, (first - 1) * 64) < 0) return;
    for (int r = 0; r < kRows; ++r) {
        std::string& line = peerLines[static_cast<std::size_t>(r)];
        const unsigned char* row = bytes + r * 64;
        for (int i = 0; i < 64; ++i) {
            line[static_cast<std::size_t>(i)] = row[i] == 0 ? ' ' : static_cast<char>(row[i]);
            line[static_cast<std::size_t>(65 + 2 * i)] = digits[row[i] >> 4];
            line[static_cast<std::size_t>(66 + 2 * i)] = digits[row[i] & 15];
        }
        std::uint64_t offset = static_cast<std::uint64_t>(first - 1 + r) * 64;
        for (int d = 15; d >= 0; --d, offset >>= 4) line[static_cast<std::size_t>(194 + d)] = digits[offset & 15];
        keep(line);
    }
}

// Microseconds of each of kPassesPerRound passes from `first` on.
std::vector<double> timePasses(const std::function<void(std::int64_t)>& pass, std::int64_t first) {
    std::vector<double> micros(kPassesPerRound);
    for (int p = 0; p < kPassesPerRound; ++p) {
        const auto start = std::chrono::steady_clock::now();
        pass(first + p);
        micros[static_cast<std::size_t>(p)] = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    }
    return micros;
}

double percentile(std::vector<double> values, int percent) {
    std::sort(values.begin(), values.end());
    return values[values.size() * static_cast<std::size_t>(percent) / 100];
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path base = fs::path(argc > 1 ? argv[1] : fs::temp_directory_path().string()) / "treloom-bench-file-view";
    fs::remove_all(base);
    fs::create_directories(base);
    const std::string path = (base / "512MiB.bin").string();
    bench::writeNoiseFile(path, kFileBytes);
    showFile(path);
    peerFile = open(path.c_str(), O_RDONLY);

    for (int p = 0; p < kWarmUpPasses; ++p) {
        pgDnPass(p);
        passLines(p);
        lineByLineReads(p);
        plainPage(p);
    }
    std::vector<double> passes, lines, byLine, plain;
    std::vector<double> passRatios, lineRatios;
    for (int round = 0; round < bench::kRuns; ++round) {
        // Each round pages through a part of the file that no round before it read.
        const std::int64_t first = kWarmUpPasses + std::int64_t{round} * kPassesPerRound;
        const std::vector<double> pass = timePasses(pgDnPass, first);
        const std::vector<double> line = timePasses(passLines, first);
        const std::vector<double> perLine = timePasses(lineByLineReads, first);
        const std::vector<double> peer = timePasses(plainPage, first);
        passRatios.push_back(percentile(pass, 50) / percentile(peer, 50));
        lineRatios.push_back(percentile(line, 50) / percentile(peer, 50));
        passes.insert(passes.end(), pass.begin(), pass.end());
        lines.insert(lines.end(), line.begin(), line.end());
        byLine.insert(byLine.end(), perLine.begin(), perLine.end());
        plain.insert(plain.end(), peer.begin(), peer.end());
    }
    close(peerFile);
    fs::remove_all(base);

    std::printf("file_view_pgdn_pass_median: %.1f us\n", percentile(passes, 50));
    std::printf("file_view_pgdn_pass_p99: %.1f us\n", percentile(passes, 99));
    std::printf("file_view_page_lines_median: %.1f us\n", percentile(lines, 50));
    std::printf("file_view_page_lines_one_read_each_median: %.1f us\n", percentile(byLine, 50));
    std::printf("file_view_page_lines_plain_loop_median: %.1f us\n", percentile(plain, 50));
    std::printf("file_view_pgdn_pass ratio: %.2f\n", bench::median(passRatios));
    std::printf("file_view_page_lines ratio: %.2f\n", bench::median(lineRatios));
    return 0;
}
