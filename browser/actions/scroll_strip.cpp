// The scroll strip: three columns of bracketed letters over the list's rightmost columns, shown
// while the pointer rests on them, whose groups work like the side panel's buttons.
#include "browser/actions/scroll_strip.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "browser/actions/action_basics.h"
#include "console/console.h"
#include "screen/clipped_print.h"
#include "screen/cursor_placement.h"
#include "screen/list_window.h"
#include "screen/status_row.h"
#include "state/colours.h"
#include "state/cursor.h"
#include "state/detected_input.h"
#include "state/geometry.h"
#include "state/panel_and_strip.h"

namespace tl {

namespace {

constexpr std::int64_t kColumns = 3;
constexpr std::string_view kShades = "\xB0\xB0\xB0";  // code page 437's light shade, 176
constexpr int kForeground = 9;
constexpr int kBackground = 0;
constexpr int kHighlight = 7;

enum class Anchor { top, bottom };

// A group's cells, three characters a row, stand on rows counted from the top of the list or up
// from its last row.
struct Group {
    std::string_view cells;
    Anchor anchor;
    std::int64_t offset;  // the first row, or how many rows above the last row it lies
    std::int64_t* request;
};

// In the order the pointer is tested against them.
constexpr std::array<Group, 11> kGroups = {{
    {"[T][O][P]", Anchor::top, 1, &SCROLLRIBBONTOP},
    {"[P][G][U][P]", Anchor::top, 5, &SCROLLRIBBONPGUP},
    {"[U][P]", Anchor::top, 10, &SCROLLRIBBONUP},
    {"[1]", Anchor::top, 13, &ISF1RELEASED_FLAG},
    {"[2]", Anchor::top, 14, &ISF2RELEASED_FLAG},
    {"[3]", Anchor::top, 15, &ISF3RELEASED_FLAG},
    {"[4]", Anchor::top, 16, &ISF4RELEASED_FLAG},
    {"[E]", Anchor::top, 18, &ISENTERRELEASED_FLAG},
    {"[D][N]", Anchor::bottom, 10, &SCROLLRIBBONDN},
    {"[P][G][D][N]", Anchor::bottom, 7, &SCROLLRIBBONPGDN},
    {"[E][N][D]", Anchor::bottom, 2, &SCROLLRIBBONEND},
}};

// Which groups a short list keeps, first to last: the ends, then the pages, then the lines, then
// the sort keys and Enter. The two line groups are kept together or not at all, so that the strip
// never steps a line one way only.
constexpr std::size_t kAlone = kGroups.size();
struct Choice {
    std::size_t group;
    std::size_t partner = kAlone;
};
constexpr std::array<Choice, 10> kPreference = {{{0}, {10}, {1}, {9}, {2, 8}, {3}, {4}, {5}, {6}, {7}}};

struct Rows {
    std::int64_t first;
    std::int64_t last;
    bool contains(std::int64_t row) const { return row >= first && row <= last; }
};

Rows rowsOf(const Group& group) {
    const std::int64_t first = group.anchor == Anchor::top ? group.offset : YDIMROW - group.offset;
    return {first, first + static_cast<std::int64_t>(group.cells.size()) / kColumns - 1};
}

using Kept = std::array<bool, kGroups.size()>;

// The rows the groups kept so far take: down to lastFromTop from the top, up to firstFromBottom
// from the bottom.
struct Taken {
    std::int64_t lastFromTop;
    std::int64_t firstFromBottom;
};

// A group takes its rows unless they leave the list's rows or reach a row of a group of the other
// end already taken.
bool take(const Group& group, Taken& taken) {
    const Rows rows = rowsOf(group);
    if (rows.first < 1 || rows.last > YDIMROW) return false;
    if (group.anchor == Anchor::top) {
        if (rows.last >= taken.firstFromBottom) return false;
        taken.lastFromTop = std::max(taken.lastFromTop, rows.last);
    } else {
        if (rows.first <= taken.lastFromTop) return false;
        taken.firstFromBottom = std::min(taken.firstFromBottom, rows.first);
    }
    return true;
}

// Every group keeps its rows; one that finds no room there is left out, with its partner. From 29
// rows on every group is kept.
Kept keptGroups() {
    Kept kept{};
    Taken taken{0, YDIMROW + 1};
    for (const Choice& choice : kPreference) {
        Taken after = taken;
        if (!take(kGroups[choice.group], after)) continue;
        if (choice.partner != kAlone && !take(kGroups[choice.partner], after)) continue;
        taken = after;
        kept[choice.group] = true;
        if (choice.partner != kAlone) kept[choice.partner] = true;
    }
    return kept;
}

bool pointerOnStrip() { return XDIMCOL >= kColumns && HORMP > XDIMCOL - kColumns && HORMP <= XDIMCOL; }

// A row's three cells: its group's, or shades.
std::string_view cellsOf(const Kept& kept, std::int64_t row) {
    for (std::size_t i = 0; i < kGroups.size(); ++i) {
        const Rows rows = rowsOf(kGroups[i]);
        if (kept[i] && rows.contains(row)) {
            return kGroups[i].cells.substr(static_cast<std::size_t>((row - rows.first) * kColumns), kColumns);
        }
    }
    return kShades;
}

void printCells(std::int64_t row, std::string_view cells) { printClipped(row, XDIMCOL - kColumns + 1, cells); }

void drawStrip(const Kept& kept) {
    con::setColor(kForeground, kBackground);
    for (std::int64_t row = 1; row <= YDIMROW; ++row) printCells(row, cellsOf(kept, row));
}

// Button 1 down on a group arms the strip; up on a group, with the strip armed, that group acts,
// wherever the press began.
void workGroupUnderPointer(const Kept& kept) {
    for (std::size_t i = 0; i < kGroups.size(); ++i) {
        const Rows rows = rowsOf(kGroups[i]);
        if (!kept[i] || !rows.contains(VERMP)) continue;
        con::setColor(kHighlight, kBackground);
        for (std::int64_t row = rows.first; row <= rows.last; ++row) printCells(row, cellsOf(kept, row));
        if (BUTTONDOWN1 != 0) {
            markActivity();
            B1WASDOWN = 1;
        } else if (B1WASDOWN == 1) {
            markActivity();
            *kGroups[i].request = 1;
        }
    }
}

void removeStrip() {
    UPDATEWINDOWFRAME(NORMALFRGR, NORMALBCKGR);
    locateHidden(CRY, CRX);
    UPDATECLINE(CRY, 1, INVERSEFRGR, INVERSEBCKGR, CRY);
    UPDATECLL(CURRENTLINE);
    // Double clicks did not count on the strip; its clicks must not pair up now.
    forgetLeftClicks();
}

}  // namespace

void workScrollStrip() {
    if (!pointerOnStrip()) {
        if (SCROLLBARFLAG == 1) removeStrip();
        SCROLLBARFLAG = 0;
        B1WASDOWN = 0;
        return;
    }
    SCROLLBARFLAG = 1;
    const PrintPosition position = printPosition();
    const Kept kept = keptGroups();
    drawStrip(kept);
    workGroupUnderPointer(kept);
    // Any release on the strip disarms it, on a group or off every group, so that no group acts
    // later without a click.
    if (BUTTONDOWN1 == 0) B1WASDOWN = 0;
    restorePrintPosition(position);
}

}  // namespace tl
