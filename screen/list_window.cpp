// The list window, painted from the view shown and recorded row by row, and the cursor line
// reprinted from that record.
#include "screen/list_window.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "state/geometry.h"
#include "state/listing.h"
#include "state/view.h"
#include "console/console.h"
#include "core/number_texts.h"
#include "core/shown_view.h"
#include "screen/clipped_print.h"
#include "screen/cursor_placement.h"

namespace tl {

namespace {

// Up to `count` characters of text from character `first` (from 1); empty where none are left.
std::string_view mid(std::string_view text, std::int64_t first, std::int64_t count) {
    const auto from = static_cast<std::size_t>(std::max<std::int64_t>(first - 1, 0));
    if (from >= text.size() || count <= 0) return {};
    return text.substr(from, static_cast<std::size_t>(count));
}

// The row text of a line: a line as wide as the window or wider shows the window's width from
// FILE_FRAME_X; a narrower one is padded with blanks and never shifted.
void makeRowText(std::string& row, std::string_view line) {
    const auto width = static_cast<std::size_t>(XDIMCOL);
    if (line.size() >= width) {
        row.assign(mid(line, FILE_FRAME_X, XDIMCOL));
    } else {
        row.assign(line);
        row.append(width - line.size(), ' ');
    }
}

// The sorted column of a directory-entry row: its first character and length, by
// WHICHCOLUMNISSORTED; a length of 0 when nothing is sorted.
struct SortedColumn {
    std::int64_t first;
    std::int64_t count;
};

SortedColumn sortedColumn() {
    switch (WHICHCOLUMNISSORTED) {
        case 1: return {1, 10};
        case 2: return {13, 19};
        case 3: return {34, 23};
        case 4: return {59, XDIMCOL - 58};
        default: return {0, 0};
    }
}

bool isEntryRow(std::string_view text) {
    const std::string_view type = text.substr(0, 10);
    return type == " FILE....." || type == " DIRECTORY";
}

}  // namespace

void UPDATEWINDOWFRAME(std::int64_t fg, std::int64_t bg) {
    con::setColor(static_cast<int>(fg), static_cast<int>(bg));
    const std::int64_t count = shownCount();
    if (count < YDIMROW) {
        const std::string blanks(static_cast<std::size_t>(XDIMCOL), ' ');
        for (std::int64_t r = 1; r <= YDIMROW; ++r) {
            locateHidden(r, 1);
            con::print(blanks);
        }
    }
    if (FILTER_APPLY_FLAG != 0 && count == 0) {
        makeRowText(FILEARRAYWINDOW[1], " Empty List");
        locateHidden(1, 1);
        con::print(FILEARRAYWINDOW[1]);
        return;
    }
    std::int64_t r = 0;
    forEachShownLine(FILE_FRAME_Y, MIN(YDIMROW, count), [&r](std::string_view line) {
        std::string& row = FILEARRAYWINDOW[++r];
        makeRowText(row, line);
        locateHidden(r, 1);
        con::print(row);
    });
}

void UPDATECLINE(std::int64_t row, std::int64_t column, std::int64_t fg, std::int64_t bg, std::int64_t index) {
    const PrintPosition position = printPosition();
    const std::string& text = FILEARRAYWINDOW[index];
    con::setColor(static_cast<int>(fg), static_cast<int>(bg));
    locateHidden(row, column);
    con::print(text);
    if (isEntryRow(text)) {
        const SortedColumn sorted = sortedColumn();
        // A window too narrow to reach the column has nothing of it to mark.
        const std::string_view marked = mid(text, sorted.first, sorted.count);
        if (!marked.empty()) {
            con::setColor(fg == 0 ? 11 : static_cast<int>(fg), static_cast<int>(bg));
            locateHidden(row, sorted.first);
            con::print(marked);
        }
    }
    restorePrintPosition(position);
}

}  // namespace tl
