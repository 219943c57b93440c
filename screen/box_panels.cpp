// The side panel, the statistics panel and the sample panel, drawn from the raised and sunken
// boxes over the panel shadow.
#include "screen/box_panels.h"

#include <array>

#include "console/console.h"
#include "screen/boxes.h"
#include "screen/clipped_print.h"
#include "screen/list_window.h"
#include "state/colours.h"

namespace tl {

namespace {

// Colour 7 writes the edit-key line and the legend's digits; colour 0 writes the side panel's
// labels, set once their group's boxes are drawn.
constexpr int kLight = 7;
constexpr int kDark = 0;

// ---------------------------------------------------------------------------------------------
// Side panel
// ---------------------------------------------------------------------------------------------

// A button's three-row box spans columns left + 2 to right - 2 of the panel; its label stands in
// the box's middle row from column left + 4. The last group is placed from the panel's bottom.
enum class Anchor { Top, Bottom };

// One row of kButtons. Its cells are not stored: placeOf works them out from the panel's edges at
// each call, so drawing and sidePanelButtonPlace always agree.
struct Button {
    int group;            // the boxes of a group are drawn first, then its labels
    Anchor anchor;
    std::int64_t offset;  // the box's first row: top + offset, or bottom - offset
    std::string_view label;
};

// Indexed by SidePanelButton.
constexpr std::array<Button, sidePanelButtonCount> kButtons = {{
    {1, Anchor::Top, 2, "Top - Ctrl+Home"},
    {1, Anchor::Top, 5, "PgUp"},
    {1, Anchor::Top, 8, "Up"},
    {2, Anchor::Top, 12, "F1 - Sort by FileType i.e. Column #1"},
    {2, Anchor::Top, 15, "F2 - Sort by FileSize i.e. Column #2"},
    {2, Anchor::Top, 18, "F3 - Sort by FileTime i.e. Column #3"},
    {2, Anchor::Top, 21, "F4 - Sort by FileName i.e. Column #4"},
    {3, Anchor::Top, 24, "Enter - enters the DIRECTORY"},
    {3, Anchor::Top, 27, "DoubleTap LShift/RShift - toggle mode"},
    {3, Anchor::Top, 30, "Alt+X or Alt+Q - quit to the system"},
    {4, Anchor::Bottom, 9, "Dn"},
    {4, Anchor::Bottom, 6, "PgDn"},
    {4, Anchor::Bottom, 3, "End - Ctrl+End"},
}};

// Index must be below the table's 13 entries, as the array is read unchecked. With top 1, left 60,
// bottom 50 and right 100, "Up" (offset 8 from the top) gets box rows 9 to 11 over columns 62 to
// 98, with its label at row 10, column 64. "End" (offset 3 from the bottom) gets rows 47 to 49.
SidePanelButtonPlace placeOf(std::size_t index, std::int64_t top, std::int64_t left, std::int64_t bottom,
                             std::int64_t right) {
    const Button& button = kButtons[index];
    const std::int64_t boxTop = button.anchor == Anchor::Top ? top + button.offset : bottom - button.offset;
    return {boxTop, left + 2, boxTop + 2, right - 2, boxTop + 1, left + 4, button.label};
}

// ---------------------------------------------------------------------------------------------
// Sample panel
// ---------------------------------------------------------------------------------------------

constexpr std::string_view kEditKeys = "Edit keys, allowed: Home, Left, Right, End, Backspace, Del, Esc";
constexpr char kFullBlock = '\xDB';  // 219

// Each colour as two full blocks in that colour, then its hex digit and a blank in 7 on bg.
void printColourLegend(std::int64_t bg, std::int64_t row, std::int64_t column) {
    static constexpr std::string_view kDigits = "0123456789ABCDEF";
    // Each colour takes four columns: two blocks, its digit and a blank. From column 12, colour 10
    // starts at column 52 and has its digit at 54, and all 16 span 64 columns.
    for (int colour = 0; colour < 16; ++colour, column += 4) {
        // The swatch is the colour itself as foreground on bg, so the colour equal to bg shows no
        // visible block.
        con::setColor(colour, static_cast<int>(bg));
        printClipped(row, column, {&kFullBlock, 1});
        printClipped(row, column + 1, {&kFullBlock, 1});
        // The digits go back to 7 on bg each time, which also leaves 7 on bg in force after the
        // loop.
        con::setColor(kLight, static_cast<int>(bg));
        printClipped(row, column + 2, std::string{kDigits[static_cast<std::size_t>(colour)], ' '});
    }
}

}  // namespace

SidePanelButtonPlace sidePanelButtonPlace(SidePanelButton button, std::int64_t top, std::int64_t left,
                                          std::int64_t bottom, std::int64_t right) {
    // The enum's order is the table's order, so its value serves as the index.
    return placeOf(static_cast<std::size_t>(button), top, left, bottom, right);
}

void drawSidePanel(std::int64_t bg, std::int64_t top, std::int64_t left, std::int64_t bottom, std::int64_t right,
                   std::string_view caption) {
    const PrintPosition position = printPosition();
    // drawCaptionedBox would print brackets even around an empty caption, so a plain raised frame
    // is drawn instead.
    if (caption.empty()) {
        DRAWBUTTONHI(bg, top, left, bottom, right);
    } else {
        drawCaptionedBox(bg, top, left, bottom, right, caption);
    }
    // Groups are runs of equal group numbers, so a group's rows must stay next to each other in
    // kButtons. The inner while always moves end past first, so each pass advances.
    for (std::size_t first = 0; first < kButtons.size();) {
        std::size_t end = first;
        while (end < kButtons.size() && kButtons[end].group == kButtons[first].group) ++end;
        for (std::size_t i = first; i < end; ++i) {
            const SidePanelButtonPlace box = placeOf(i, top, left, bottom, right);
            DRAWBUTTONHI(bg, box.top, box.left, box.bottom, box.right);
        }
        // One colour setting serves all the labels of the group, printed over the boxes' blank
        // middle rows.
        con::setColor(kDark, static_cast<int>(bg));
        for (std::size_t i = first; i < end; ++i) {
            const SidePanelButtonPlace button = placeOf(i, top, left, bottom, right);
            printClipped(button.labelRow, button.labelColumn, button.label);
        }
        first = end;
    }
    restorePrintPosition(position);
}

void DRAWBOXCAPTION(std::int64_t bg, std::int64_t top, std::int64_t left, std::int64_t bottom, std::int64_t right,
                    std::string_view caption) {
    const PrintPosition position = printPosition();
    // The list is repainted after the panel, so where the two share cells the list's rows are what
    // shows.
    drawSidePanel(bg, top, left, bottom, right, caption);
    UPDATEWINDOWFRAME(NORMALFRGR, NORMALBCKGR);
    restorePrintPosition(position);
    con::display();
}

// With top 5, left 10, bottom 20 and right 50, the shadow covers rows 6 to 21 and columns 11 to
// 51. The box then covers rows 5 to 20 and columns 10 to 50, and the well covers rows 6 to 19 and
// columns 11 to 49.
void DRAWBOXSHADOWINFO(std::int64_t bg, std::int64_t top, std::int64_t left, std::int64_t bottom, std::int64_t right,
                       std::string_view caption) {
    const PrintPosition position = printPosition();
    drawPanelShadow(top, left, bottom, right);
    drawCaptionedBox(bg, top, left, bottom, right, caption);
    DRAWBUTTONLO(bg, top + 1, left + 1, bottom - 1, right - 1);
    restorePrintPosition(position);
    con::display();
}

std::string DRAWBOXSHADOWDUMMY(std::int64_t bg, std::int64_t top, std::int64_t left, std::int64_t bottom,
                               std::int64_t right, std::string_view caption) {
    const PrintPosition position = printPosition();
    drawPanelShadow(top, left, bottom, right);
    drawCaptionedBox(bg, top, left, bottom, right, caption);
    DRAWBUTTONLO(bg, top + 1, left + 1, top + 3, right - 1);
    con::setColor(kLight, static_cast<int>(bg));
    printClipped(top + 4, left + 2, kEditKeys);
    printColourLegend(bg, top + 5, left + 2);
    restorePrintPosition(position);
    con::display();
    // The key is read only after the panel is displayed and the position put back; an empty string
    // means no key was waiting.
    return con::typedKey();
}

}  // namespace tl
