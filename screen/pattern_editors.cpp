// The search's and the filter's one-line pattern editors and their panels. The twins differ only
// in their ending key, their kept text, the panel's colour and the first help line.
#include "screen/pattern_editors.h"

#include <algorithm>

#include "console/console.h"
#include "screen/boxes.h"
#include "screen/clipped_print.h"
#include "screen/cursor_placement.h"
#include "state/cursor.h"
#include "state/patterns.h"
#include "state/timing.h"

namespace tl {

namespace {

// What sets one editor and its panel apart from the other.
struct Twin {
    con::KeyCode endingKey;     // ends the editor on its release and is never inserted
    std::string* text;          // the text kept between openings
    std::int64_t panel;         // the panel's background
    std::string_view editKeys;  // the panel's first help line
};

const Twin kSearch{con::key::backquote, &inputLineText, 6,
                   "Edit keys, allowed: Home, Left, Right, End, Backspace, Del, Esc, `(released)"};
const Twin kFilter{con::key::slash, &inputLineSlashText, 4,
                   "Edit keys, allowed: Home, Left, Right, End, Backspace, Del, Esc, /(released)"};

constexpr std::string_view kWildcards =
    "Wildcards, allowed: '*' any character(s) or empty; '#' any character and not empty";

constexpr int kEditingRate = 30;         // passes a second while editing
constexpr int kFinishingReads = 3333;    // reads of the typed-key buffer before the editor ends
constexpr int kLight = 7;


// The field being edited: where it stands, and the cursor's column within it.
struct Field {
    std::int64_t row;
    std::int64_t column;  // the first character's column
    std::int64_t width;   // cells; the text holds at most width - 1 characters
    std::int64_t cursor;  // from column (on the first character) to column + the text's length
};

void applyCharacter(std::string& text, Field& field, unsigned char c, con::KeyCode endingKey) {
    const auto at = static_cast<std::size_t>(field.cursor - field.column);
    const auto length = static_cast<std::int64_t>(text.size());
    if (c == endingKey) return;
    if (c == con::key::esc) {
        text.clear();
        field.cursor = field.column;
    } else if (c == con::key::backspace) {
        if (field.cursor == field.column) return;
        text.erase(at - 1, 1);
        --field.cursor;
    } else if (c >= 32 && c <= 126) {
        if (length >= field.width - 1) return;
        text.insert(at, 1, static_cast<char>(c));
        ++field.cursor;
    }
}

// An extended key by its scan code, as the typed-key buffer gives it after a zero character.
void applyExtended(std::string& text, Field& field, int scanCode) {
    const auto length = static_cast<std::int64_t>(text.size());
    switch (scanCode) {
        case con::scanCode(con::key::left):
            if (field.cursor > field.column) --field.cursor;
            break;
        case con::scanCode(con::key::right):
            if (field.cursor < field.column + length && field.cursor < field.column + field.width - 1) ++field.cursor;
            break;
        case con::scanCode(con::key::home): field.cursor = field.column; break;
        case con::scanCode(con::key::end): field.cursor = field.column + length; break;
        case con::scanCode(con::key::del):
            // Just after the text there is no character under the cursor.
            if (field.cursor < field.column + length) text.erase(static_cast<std::size_t>(field.cursor - field.column), 1);
            break;
        default: break;
    }
}

// One typed key, as the buffer gives it: one character, or a zero character and a scan code.
void applyTypedKey(std::string& text, Field& field, const std::string& typed, con::KeyCode endingKey) {
    if (typed.empty()) return;
    const auto first = static_cast<unsigned char>(typed[0]);
    if (first != 0) {
        applyCharacter(text, field, first, endingKey);
    } else if (typed.size() > 1) {
        applyExtended(text, field, static_cast<unsigned char>(typed[1]));
    }
}

// The field's cells that lie on the screen, from its first column on: in a small window the
// field may run past the screen's right edge, or stand below its last row.
std::int64_t shownCells(const Field& field) {
    if (field.row < 1 || field.row > con::screenRows() || field.column < 1) return 0;
    return std::clamp<std::int64_t>(con::screenColumns() - field.column + 1, 0, field.width);
}

// Where the field runs past the screen, the text slides left as far as it takes to keep the
// cursor's cell on the screen, so that the user sees what is typed at the end.
void redraw(const std::string& text, const Field& field) {
    const std::int64_t shown = shownCells(field);
    if (shown == 0) return;
    const std::int64_t shift = std::max<std::int64_t>(field.cursor - field.column - shown + 1, 0);
    printClipped(field.row, field.column, std::string(static_cast<std::size_t>(field.width), ' '));
    printClipped(field.row, field.column, std::string_view(text).substr(static_cast<std::size_t>(shift)));
    LOCATETEXTGRAPHCURSOR(field.row, field.cursor - shift, 1, CURSORS, CURSORE);
}

// A release of the ending key ends the editing only when no later press holds the key down
// again, as a key repeat does.
bool endingKeyReleased(con::KeyCode endingKey) {
    const int event = con::nextKeyEvent();
    return event < 0 && -event == endingKey && con::keyDown(endingKey) == 0;
}

// Discards what is typed while the ending key stays up; false as soon as it goes down again.
bool endingKeyStaysUp(con::KeyCode endingKey) {
    for (int read = 0; read < kFinishingReads; ++read) {
        con::typedKey();
        if (con::keyDown(endingKey) != 0) return false;
    }
    return true;
}

std::string editLine(const Twin& twin, std::int64_t row, std::int64_t column, std::int64_t width) {
    std::string& text = *twin.text;
    // The cursor starts on the first character, also when the kept text is not empty.
    Field field{row, column, width, column};
    if (shownCells(field) > 0) LOCATETEXTGRAPHCURSOR(row, column, 1, CURSORS, CURSORE);
    do {
        con::clearKeyBuffers();
        while (!endingKeyReleased(twin.endingKey)) {
            applyTypedKey(text, field, con::typedKey(), twin.endingKey);
            redraw(text, field);
            con::display();
            con::limit(kEditingRate);
        }
        con::limit(static_cast<int>(FRAMESPERSECOND));
    } while (!endingKeyStaysUp(twin.endingKey));
    return text;
}

std::string drawPanel(const Twin& twin, std::int64_t top, std::int64_t left, std::int64_t bottom, std::int64_t right,
                      std::string_view caption) {
    drawPanelShadow(top, left, bottom, right);
    drawCaptionedBox(twin.panel, top, left, bottom, right, caption);
    DRAWBUTTONLO(twin.panel, top + 1, left + 1, top + 3, right - 1);
    con::setColor(kLight, static_cast<int>(twin.panel));
    printClipped(top + 4, left + 2, twin.editKeys);
    printClipped(top + 5, left + 2, kWildcards);
    con::display();
    // The field fills the sunken box's inner row, in 7 on the panel's colour.
    std::string text = editLine(twin, top + 2, left + 2, right - left - 3);
    locateHidden(1, 1);
    return text;
}

}  // namespace

std::string INPUTLINE(std::int64_t row, std::int64_t column, std::int64_t width) {
    return editLine(kSearch, row, column, width);
}

std::string INPUTLINESLASH(std::int64_t row, std::int64_t column, std::int64_t width) {
    return editLine(kFilter, row, column, width);
}

std::string DRAWBOXSHADOW3EXACT(std::int64_t top, std::int64_t left, std::int64_t bottom, std::int64_t right,
                                std::string_view caption) {
    return drawPanel(kSearch, top, left, bottom, right, caption);
}

std::string DRAWBOXSHADOW3EXACTSLASH(std::int64_t top, std::int64_t left, std::int64_t bottom, std::int64_t right,
                                     std::string_view caption) {
    return drawPanel(kFilter, top, left, bottom, right, caption);
}

}  // namespace tl
