// The plain-text searches of F3: the clipboard's first line with left Shift, the last pattern
// applied with left Alt. Each waits for F3 to be let go, then seeks the text as part of each line
// below the cursor, case-sensitively; a key typed meanwhile stops it where it started.
#include "browser/actions/f3_searches.h"

#include <cstdint>
#include <string>

#include "browser/actions/action_basics.h"
#include "browser/cursor_moves.h"
#include "state/state.h"
#include "console/console.h"
#include "core/shown_view.h"
#include "screen/cursor_placement.h"
#include "screen/list_window.h"

namespace tl {

namespace {

// The text cursor hidden and the screen presented, a poll pause apart, until F3 is let go. That
// release is the search's: the sort by time does not take it, however soon after it the modifier
// is let go (the clipboard's owner may take up to a second to answer, and the release is seen a
// pass later).
void waitForF3Release() {
    while (keyHeld(con::key::f3)) {
        locateHidden(con::cursorRow(), con::cursorColumn());
        con::display();
        con::delay(kPollPause);
    }
    con::display();
    ISF3RELEASED_FLAG = 0;
    // F3 and its repeats are typed keys too: only a key typed once the search runs may stop it.
    while (!con::typedKey().empty()) {
    }
}

// The clipboard's first line, without the carriage return of a CR LF line end.
std::string clipboardFirstLine() {
    const std::string text = con::clipboardText();
    const std::size_t lineFeed = text.find('\n');
    if (lineFeed == std::string::npos) return text;
    A2 = text.substr(0, lineFeed);
    if (!A2.empty() && A2.back() == '\r') A2.pop_back();
    return A2;
}

// An empty text is found in every line that is not empty.
bool holds(const std::string& line, const std::string& text) {
    return text.empty() ? !line.empty() : line.find(text) != std::string::npos;
}

// The window repainted and presented where the search stops.
void showStop() {
    UPDATEWINDOWFRAME(NORMALFRGR, NORMALBCKGR);
    con::display();
}

// Down the view, drawing nothing, to the next line that holds F3PATTERN or to the last line. A
// view can be billions of lines long (a large file in the file view): a key typed meanwhile, which
// is taken, stops the search with the cursor line back where it was.
void seekDownward() {
    const std::int64_t line = CURRENTLINE, row = CRY, frame = FILE_FRAME_Y;
    while (CURRENTLINE < FILECOUNT) {
        stepLineDown();
        THENEWCL = shownLine(CURRENTLINE);
        if (holds(THENEWCL, F3PATTERN)) {
            showStop();
            return;
        }
        if (CURRENTLINE == FILECOUNT) {
            showStop();
            soundCue(kCueC);
            return;
        }
        if (!con::typedKey().empty()) {
            CURRENTLINE = line;
            CRY = row;
            FILE_FRAME_Y = frame;
            showStop();
            return;
        }
    }
}

}  // namespace

void searchOnF3() {
    if (keyHeld(con::key::leftShift) && keyHeld(con::key::f3) && !keyHeld(con::key::leftCtrl)) {
        markActivity();
        waitForF3Release();
        F3PATTERN = clipboardFirstLine();
        seekDownward();
    }
    if (keyHeld(con::key::f3) && keyHeld(con::key::leftAlt) && !keyHeld(con::key::leftShift) &&
        !keyHeld(con::key::leftCtrl)) {
        markActivity();
        waitForF3Release();
        F3PATTERN = CURRENTWORD;
        seekDownward();
    }
}

}  // namespace tl
