// Laying out the error dialog in cells: a double-lined box, the message wrapped to its width, and
// the two buttons under it.
#include "console/window/dialog.h"

#include <algorithm>
#include <string>
#include <vector>

namespace con {

namespace {

constexpr int margin = 3;              // from the frame to the text and to the buttons
constexpr std::uint8_t boxForeground = 15, boxBackground = 4;
constexpr std::uint8_t buttonForeground = 0, buttonBackground = 7;
constexpr std::string_view heading = " Runtime error ";
constexpr std::string_view continueLabel = "  Continue (Enter)  ";
constexpr std::string_view endLabel = "  End program (Esc)  ";
constexpr int buttonGap = 4;
constexpr int buttonsWidth = static_cast<int>(continueLabel.size() + buttonGap + endLabel.size());
// The box, frame included: wide enough for both buttons within the margins.
constexpr int minimumWidth = buttonsWidth + 2 * margin + 2;
constexpr int maximumWidth = 76;

// Breaks the message into lines of at most `width` bytes, at spaces where it can.
std::vector<std::string> wrap(std::string_view message, int width) {
    std::vector<std::string> lines;
    while (!message.empty()) {
        // A single space at index `take` still counts as a break, so a word that exactly fills the
        // width is kept whole. A break at index 0 is refused, so no empty line is made. With no
        // usable space, the line is cut hard at `width`. For example, width 5 and "ab cdefg" give
        // "ab" and then "cdefg".
        std::size_t take = std::min<std::size_t>(message.size(), static_cast<std::size_t>(width));
        if (take < message.size()) {
            const std::size_t space = message.rfind(' ', take);
            if (space != std::string_view::npos && space > 0) take = space;
        }
        lines.emplace_back(message.substr(0, take));
        message.remove_prefix(take);
        // The space where the line broke is dropped, so the next line does not start with it. An
        // empty message gives no lines, and the dialog is then 6 rows high.
        if (!message.empty() && message.front() == ' ') message.remove_prefix(1);
    }
    return lines;
}

// Cells outside the page are skipped, but the column still advances, so the visible part of a
// clipped text stays in place.
void put(Page& page, int row, int column, std::string_view text, std::uint8_t foreground, std::uint8_t background) {
    for (unsigned char code : text) {
        if (column >= 1 && column <= page.columns && row >= 1 && row <= page.rows) {
            page.at(row, column) = Cell{code, foreground, background};
        }
        ++column;
    }
}

// One row of the double-line frame: its two edge characters with `fill` between them.
std::string frameRow(char first, char fill, char last, int width) {
    std::string row(static_cast<std::size_t>(width), fill);
    row.front() = first;
    row.back() = last;
    return row;
}

}  // namespace

DialogButtons drawDialog(Page& page, std::string_view message) {
    // The box is the message plus margins and frame, kept between 53 (45 for the buttons, 6 for
    // margins, 2 for frame) and 76. The text width is therefore 45 to 68. A 100-byte message makes
    // the box 76 wide and wraps at 68.
    const int width = std::clamp(static_cast<int>(message.size()) + 2 * margin + 2, minimumWidth, maximumWidth);
    const std::vector<std::string> lines = wrap(message, width - 2 * margin - 2);
    const int height = static_cast<int>(lines.size()) + 6;  // frame, blank, message, blank, buttons, frame
    // The page grows to leave at least one cell around the box. The old cells are copied back to
    // the same row and column by their row-major index. The palette and font are carried over
    // explicitly.
    if (page.columns < width + 2 || page.rows < height + 2) {
        const Page shown = page;
        page.reset(std::max(page.columns, width + 2), std::max(page.rows, height + 2));
        page.palette = shown.palette;
        page.font = shown.font;
        for (int row = 1; row <= shown.rows; ++row) {
            for (int column = 1; column <= shown.columns; ++column) page.at(row, column) = shown.cells[(row - 1) * shown.columns + column - 1];
        }
    }
    page.cursorVisible = false;

    // Centred with cells counted from 1. Odd leftovers put the extra cell below or to the right.
    const int top = (page.rows - height) / 2 + 1;
    const int left = (page.columns - width) / 2 + 1;
    const std::string inner = frameRow('\xBA', ' ', '\xBA', width);
    put(page, top, left, frameRow('\xC9', '\xCD', '\xBB', width), boxForeground, boxBackground);
    for (int row = top + 1; row < top + height - 1; ++row) put(page, row, left, inner, boxForeground, boxBackground);
    put(page, top + height - 1, left, frameRow('\xC8', '\xCD', '\xBC', width), boxForeground, boxBackground);
    // The heading overwrites the middle of the top frame line.
    put(page, top, left + (width - static_cast<int>(heading.size())) / 2, heading, boxForeground, boxBackground);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The text starts one row below the frame's blank row, after the frame and the margin.
        put(page, top + 2 + static_cast<int>(i), left + 1 + margin, lines[i], boxForeground, boxBackground);
    }

    DialogButtons buttons;
    // The buttons sit on the last inner row, just above the bottom frame.
    buttons.row = top + height - 2;
    buttons.continueFirst = left + (width - buttonsWidth) / 2;
    buttons.continueLast = buttons.continueFirst + static_cast<int>(continueLabel.size()) - 1;
    buttons.endFirst = buttons.continueLast + 1 + buttonGap;
    buttons.endLast = buttons.endFirst + static_cast<int>(endLabel.size()) - 1;
    put(page, buttons.row, buttons.continueFirst, continueLabel, buttonForeground, buttonBackground);
    put(page, buttons.row, buttons.endFirst, endLabel, buttonForeground, buttonBackground);
    return buttons;
}

DialogAnswer dialogAnswerAt(const DialogButtons& buttons, int column, int row) {
    if (row != buttons.row) return DialogAnswer::Unanswered;
    // The ranges are inclusive, and a click in the four-cell gap between the buttons answers
    // nothing.
    if (column >= buttons.continueFirst && column <= buttons.continueLast) return DialogAnswer::Continue;
    if (column >= buttons.endFirst && column <= buttons.endLast) return DialogAnswer::End;
    return DialogAnswer::Unanswered;
}

DialogAnswer dialogAnswerFor(KeyCode pressed) {
    switch (pressed) {
        case key::enter: case key::space: case 'C': case 'c': return DialogAnswer::Continue;
        case key::esc: case 'E': case 'e': return DialogAnswer::End;
        default: return DialogAnswer::Unanswered;
    }
}

}  // namespace con
