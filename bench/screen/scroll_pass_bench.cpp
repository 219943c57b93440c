// Times the drawing of one scrolling pass: the list window, the cursor line, the position
// readout and one display request, on a 186 x 48 window of directory lines scrolled one line a
// pass. Prints the median and the 99th percentile of the passes as "NAME: VALUE UNIT".

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "state/state.h"
#include "console/console.h"
#include "console/headless/headless.h"
#include "screen/list_window.h"
#include "screen/status_row.h"

namespace {

constexpr int kColumns = 186;
constexpr int kRows = 48;
constexpr std::int64_t kEntries = 5000;
constexpr int kWarmUpPasses = 500;
constexpr int kPasses = 20'000;

// Entry lines as a directory read builds them (names of varied length, some past the window's
// edge), then the five footer lines.
void fillDirectoryView() {
    tl::FILEARRAY.resize(kEntries + 5);
    for (std::int64_t k = 1; k <= kEntries; ++k) {
        const std::string type = k % 7 == 0 ? " DIRECTORY" : " FILE.....";
        const std::string name = "entry_" + std::to_string(k) + std::string(static_cast<std::size_t>(k * 37 % 160), 'n');
        tl::FILEARRAY[k] = type + "  ..........1,234,567  2023_01/Jan-08_17:13:21  " + name;
    }
    tl::FILEARRAY[kEntries + 1] = "";
    tl::FILEARRAY[kEntries + 2] = "Path:        /home/user/projects/";
    tl::FILEARRAY[kEntries + 3] = "Directories: ................714";
    tl::FILEARRAY[kEntries + 4] = "Files:       ..............4,286";
    tl::FILEARRAY[kEntries + 5] = "TotalSize:   ......6,172,839,000";
    tl::FILECOUNT = kEntries + 5;
    tl::FIELDLINENUM = 5;
}

void setUp() {
    con::headless::reset();
    tl::resetState();
    con::newScreen(kColumns, kRows + 1);
    con::controlCodesAsGlyphs(true);
    tl::XDIMCOL = kColumns;
    tl::YDIMROW = kRows;
    tl::FILEARRAYWINDOW.resize(kRows);
    tl::WHICHCOLUMNISSORTED = 4;
    tl::CRY = kRows / 2;
    fillDirectoryView();
}

// One pass: the window scrolled down a line with the cursor line in the middle row.
void scrollPass(std::int64_t pass) {
    tl::FILE_FRAME_Y = 1 + pass % (tl::FILECOUNT - kRows + 1);
    tl::CURRENTLINE = tl::FILE_FRAME_Y + tl::CRY - 1;
    tl::UPDATEWINDOWFRAME(tl::NORMALFRGR, tl::NORMALBCKGR);
    tl::UPDATECLINE(tl::CRY, 1, tl::INVERSEFRGR, tl::INVERSEBCKGR, tl::CRY);
    tl::UPDATECLL(tl::CURRENTLINE);
    con::display();
}

}  // namespace

int main() {
    setUp();
    for (int pass = 0; pass < kWarmUpPasses; ++pass) scrollPass(pass);
    std::vector<double> micros(kPasses);
    for (int pass = 0; pass < kPasses; ++pass) {
        const auto start = std::chrono::steady_clock::now();
        scrollPass(pass);
        micros[static_cast<std::size_t>(pass)] =
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    }
    std::sort(micros.begin(), micros.end());
    std::printf("scroll_pass_draw_median: %.1f us\n", micros[kPasses / 2]);
    std::printf("scroll_pass_draw_p99: %.1f us\n", micros[kPasses * 99 / 100]);
    return 0;
}
