// The status row's writers. Each prints straight onto the row (nothing of it is kept in
// memory) and puts the print position back where the caller left it.
#include "screen/status_row.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "state/geometry.h"
#include "state/listing.h"
#include "state/timing.h"
#include "console/console.h"
#include "core/elapsed_seconds.h"
#include "core/number_texts.h"
#include "screen/clipped_print.h"
#include "screen/palettes.h"

namespace tl {

namespace {

constexpr char kShade = '\xB0';  // code page 437's light shade, 176

std::int64_t statusRow() { return YDIMROW + 1; }

// The status row is the screen's last row, so a text that ran past the screen's last column
// would scroll the whole screen up; and it is only as wide as the list, the side panel's bottom
// edge standing right of it. What falls right of column XDIMCOL is left out here, what falls off
// the screen by the clipped print; whatever fits stays where it belongs.
void printOnStatusRow(std::int64_t column, std::string_view text) {
    const std::int64_t room = XDIMCOL - column + 1;
    if (room <= 0) return;
    printClipped(statusRow(), column, text.substr(0, static_cast<std::size_t>(room)));
}

// Blanks or shades for a count that a window too narrow for them makes negative.
std::string repeated(std::int64_t count, char c) {
    return std::string(static_cast<std::size_t>(std::max<std::int64_t>(count, 0)), c);
}

// Blanks up to the "]" in column XDIMCOL, then the state and the input that caused it.
void printStateLine(std::string_view state, std::string& text) {
    if (text.empty()) text = "\"\"";
    con::setColor(9, 0);
    printOnStatusRow(1, repeated(XDIMCOL - 1, ' ') + "]");
    printOnStatusRow(1, "[Status: " + std::string(state) + "; LastKeyMouseInput: " + text + ";");
}

// The report inside the frame, in red.
void printReport(const std::string& report) {
    con::setColor(4, 0);
    printOnStatusRow(2, report);
}

// Rates round to the nearest whole number, a half to the even neighbour.
std::int64_t roundedRate(long double rate) { return static_cast<std::int64_t>(std::nearbyint(rate)); }

}  // namespace

void UPDATECLL(std::int64_t line) {
    const PrintPosition position = printPosition();
    const std::string lineText = "Line: " + ADDCOMMASPADDEDNUM(line) + "]";
    // An empty view has no position in it: its readout shows 000.
    const double exact = FILECOUNT != 0 ? static_cast<double>(line) * 100.0 / static_cast<double>(FILECOUNT) : 0.0;
    const auto percent = static_cast<std::int16_t>(std::nearbyint(static_cast<float>(exact)));
    std::string percentText = "100";
    if (percent < 100) percentText = std::string(percent < 10 ? "00" : "0").append(std::to_string(percent));
    const std::string text = "Offset: " + percentText + "%; " + lineText;
    con::setColor(9, 0);
    printOnStatusRow(XDIMCOL - static_cast<std::int64_t>(text.size()) + 1, text);
    restorePrintPosition(position);
}

void UPDATENEXTTOCCL_PROGRESSBAR(std::int64_t done, std::int64_t total, std::int64_t rate) {
    const PrintPosition position = printPosition();
    const std::int64_t width = XDIMCOL - 15 - 1;
    const std::string hint = "To skip the rest, press 'Esc', " + ADDZEROS(rate) + " KB/s";
    con::setColor(9, 0);
    printOnStatusRow(XDIMCOL - static_cast<std::int64_t>(hint.size()), hint);
    std::int64_t shades = 0;
    if (total != 0) {
        shades = done * width / total;
    } else {
        con::raiseError(con::Error::DivisionByZero, "progress bar of 0 lines");
    }
    printOnStatusRow(1, "[Status: BUSY; " + repeated(shades, kShade));
    restorePrintPosition(position);
    con::display();
}

void UPDATENEXTTOCCL_BUSY(std::string& text) {
    const PrintPosition position = printPosition();
    printStateLine("BUSY", text);
    restorePrintPosition(position);
    GREYSCALING();
    con::display();
    // The runtime keeps queueing input meanwhile, so nothing typed during the pause is lost.
    con::delay(0.5);
}

void UPDATENEXTTOCCL_DONE(std::string& text) {
    const PrintPosition position = printPosition();
    printStateLine("DONE", text);
    restorePrintPosition(position);
    SETORIGINALCOLORSCHEME();
    con::display();
}

void REPORTTIMETOSCROLL() {
    const PrintPosition position = printPosition();
    const auto seconds = elapsedSeconds<std::int16_t>(TIMESCROLLA, TIMESCROLLB);

    con::setColor(9, 0);
    std::string frame = "[";
    frame += repeated(XDIMCOL - 2, ' ');
    frame += ']';
    printOnStatusRow(1, frame);

    const bool wide = XDIMCOL > 130;
    const std::string took = signedText(seconds) + " second(s)";
    if (LINESCROLLBENCHMARK == 1) {
        std::string report = "DOWNed in" + took + ".";
        if (wide) {
            report = "DOWNed in" + took + ", or " + ADDCOMMAS(roundedRate(static_cast<long double>(FILECOUNT) / seconds)) +
                     " LPS (Line-By-Line or Line granularity Scroll Rate; LPS stands for Lines-Per-Second)";
        }
        printReport(report);
    }
    if (PAGESCROLLBENCHMARK == 1) {
        std::string report = "PGDNed in" + took + ".";
        if (wide) {
            report = "PGDNed in" + took + ", or " +
                     ADDCOMMAS(roundedRate(static_cast<long double>(FILECOUNT) / (YDIMROW * seconds))) +
                     " PPS (Page-By-Page or Page granularity Scroll Rate; PPS stands for Pages-Per-Second)";
        }
        printReport(report);
    }
    restorePrintPosition(position);
}

}  // namespace tl
