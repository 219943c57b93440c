// Prints kept to the page, and the print position put back.
#include "screen/clipped_print.h"

#include <algorithm>
#include <iterator>

#include "console/console.h"
#include "screen/cursor_placement.h"

namespace tl {

// With text "abcdef" from column -2, the first three characters go and "def" prints at column 1.
// On an 80-column page from column 78, only "abc" prints.
void printClipped(std::int64_t row, std::int64_t column, std::string_view text) {
    if (row < 1 || row > con::screenRows()) return;
    if (column < 1) {
        text.remove_prefix(static_cast<std::size_t>(std::min<std::int64_t>(1 - column, std::ssize(text))));
        column = 1;
    }
    const std::int64_t room = con::screenColumns() - column + 1;
    if (room <= 0 || text.empty()) return;
    locateHidden(row, column);
    con::print(text.substr(0, static_cast<std::size_t>(std::min<std::int64_t>(room, std::ssize(text)))));
}

PrintPosition printPosition() { return {con::cursorRow(), con::cursorColumn()}; }

// Goes back through the hidden cursor, so afterwards the cursor is hidden again, in the user's
// shape.
void restorePrintPosition(const PrintPosition& position) { locateHidden(position.row, position.column); }

}  // namespace tl
