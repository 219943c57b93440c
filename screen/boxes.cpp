// Raised and sunken boxes, the captioned box and the panel shadow. Every print goes through
// printClipped, so a box that reaches past the page neither wraps nor scrolls it.
#include "screen/boxes.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "state/geometry.h"
#include "state/listing.h"
#include "console/console.h"
#include "core/number_texts.h"
#include "screen/clipped_print.h"

namespace tl {

namespace {

// Code page 437's single-line box characters.
constexpr char kTopLeft = '\xDA';      // 218
constexpr char kHorizontal = '\xC4';   // 196
constexpr char kTopRight = '\xBF';     // 191
constexpr char kVertical = '\xB3';     // 179
constexpr char kBottomLeft = '\xC0';   // 192
constexpr char kBottomRight = '\xD9';  // 217

constexpr int kLight = 7;
constexpr int kDark = 0;
constexpr int kShadowForeground = 8;
constexpr int kShadowBackground = 0;

// The colours of a box's top and left edges, and of its right and bottom edges.
struct Edges {
    int topLeft;
    int bottomRight;
};
constexpr Edges kRaised{kLight, kDark};
constexpr Edges kSunken{kDark, kLight};

struct Box {
    std::int64_t bg, top, left, bottom, right;
};

bool drawable(const Box& box) { return box.right - box.left >= 1 && box.bottom >= box.top; }

// One cell's character, if the cell lies on the page.
void printCell(std::int64_t row, std::int64_t column, char c) { printClipped(row, column, std::string_view(&c, 1)); }

// c over columns first..last of a row, as far as they lie on the page.
void printRun(std::int64_t row, std::int64_t first, std::int64_t last, char c) {
    first = std::max<std::int64_t>(first, 1);
    last = std::min<std::int64_t>(last, con::screenColumns());
    if (last >= first) printClipped(row, first, std::string(static_cast<std::size_t>(last - first + 1), c));
}

void topEdge(const Box& box, Edges edges) {
    con::setColor(edges.topLeft, static_cast<int>(box.bg));
    printCell(box.top, box.left, kTopLeft);
    printRun(box.top, box.left + 1, box.right - 1, kHorizontal);
    con::setColor(edges.bottomRight, static_cast<int>(box.bg));
    printCell(box.top, box.right, kTopRight);
}

// Rows off the page are skipped rather than visited, however tall the box.
void sides(const Box& box, Edges edges) {
    const std::int64_t last = std::min<std::int64_t>(box.bottom - 1, con::screenRows());
    for (std::int64_t row = std::max<std::int64_t>(box.top + 1, 1); row <= last; ++row) {
        con::setColor(edges.topLeft, static_cast<int>(box.bg));
        printCell(row, box.left, kVertical);
        printRun(row, box.left + 1, box.right - 1, ' ');
        con::setColor(edges.bottomRight, static_cast<int>(box.bg));
        printCell(row, box.right, kVertical);
    }
}

void bottomEdge(const Box& box, Edges edges) {
    con::setColor(edges.topLeft, static_cast<int>(box.bg));
    printCell(box.bottom, box.left, kBottomLeft);
    con::setColor(edges.bottomRight, static_cast<int>(box.bg));
    printRun(box.bottom, box.left + 1, box.right - 1, kHorizontal);
    printCell(box.bottom, box.right, kBottomRight);
}

void caption(const Box& box, std::string_view text) {
    con::setColor(kLight, static_cast<int>(box.bg));
    printClipped(box.top, box.left + 2, "[ " + std::string(text) + " ]");
}

void drawBox(const Box& box, Edges edges) {
    if (!drawable(box)) return;
    const PrintPosition position = printPosition();
    topEdge(box, edges);
    sides(box, edges);
    bottomEdge(box, edges);
    restorePrintPosition(position);
}

}  // namespace

void DRAWBUTTONHI(std::int64_t bg, std::int64_t top, std::int64_t left, std::int64_t bottom, std::int64_t right) {
    drawBox({bg, top, left, bottom, right}, kRaised);
}

void DRAWBUTTONLO(std::int64_t bg, std::int64_t top, std::int64_t left, std::int64_t bottom, std::int64_t right) {
    drawBox({bg, top, left, bottom, right}, kSunken);
}

void drawCaptionedBox(std::int64_t bg, std::int64_t top, std::int64_t left, std::int64_t bottom, std::int64_t right,
                      std::string_view text) {
    const Box box{bg, top, left, bottom, right};
    if (!drawable(box)) return;
    const PrintPosition position = printPosition();
    topEdge(box, kRaised);
    caption(box, text);
    sides(box, kRaised);
    bottomEdge(box, kRaised);
    restorePrintPosition(position);
}

void drawPanelShadow(std::int64_t top, std::int64_t left, std::int64_t bottom, std::int64_t right) {
    const PrintPosition position = printPosition();
    con::setColor(kShadowForeground, kShadowBackground);
    // Rows below the list's last line keep what the screen holds.
    const std::int64_t last = std::min<std::int64_t>(MIN(YDIMROW, FILECOUNT), bottom + 1);
    for (std::int64_t row = std::max<std::int64_t>(top + 1, 1); row <= last; ++row) {
        const std::string& text = FILEARRAYWINDOW[row];
        // Character i of the row's text stands in column i.
        const std::int64_t first = std::max<std::int64_t>(left + 1, 1);
        const std::int64_t count = std::min<std::int64_t>(right + 1, std::ssize(text)) - first + 1;
        if (count > 0) printClipped(row, first, std::string_view(text).substr(static_cast<std::size_t>(first - 1),
                                                                               static_cast<std::size_t>(count)));
    }
    restorePrintPosition(position);
}

}  // namespace tl
