// The small keyboard actions of the main loop: the cursor shape, the quitting keys, full screen
// and the chords that only report themselves in the status row.
#include "browser/quitting_and_chords.h"

#include <cstdint>
#include <string>

#include "state/state.h"
#include "console/console.h"
#include "core/date_texts.h"
#include "screen/cursor_placement.h"
#include "screen/status_row.h"

namespace tl {

namespace {

constexpr std::int32_t kInsertReleased = -con::key::ins;
constexpr std::int16_t kBlockStart = 0;
constexpr std::int16_t kUnderlineStart = 30;
constexpr std::int16_t kShapeEnd = 31;

// Handled input brings the frame limiter back to the full pass rate.
void markActivity() {
    LASTHIT = static_cast<std::uint64_t>(EPOCHTIME());
    STEPPING = 10;
}

bool down(con::KeyCode key) { return con::keyDown(key) != 0; }

// The busy status of an action, with the cursor saved to be put back before its done status.
void showBusy(std::string text) {
    CRXINFO = con::cursorColumn();
    CRYINFO = con::cursorRow();
    UPDATENEXTTOCCL_BUSY(text);
    con::display();
}

void showDone(std::string text) {
    LOCATETEXTGRAPHCURSOR(CRYINFO, CRXINFO, 0, CURSORS, CURSORE);
    UPDATENEXTTOCCL_DONE(text);
    con::display();
}

// A double tap is acted on once: its flag and the whole tap log are cleared.
void consumeDoubleTap(std::int64_t& flag, TapLog& taps, TapLog& holds) {
    markActivity();
    flag = 0;
    taps.fill(0);
    holds.fill(0);
}

}  // namespace

void switchCursorShapeOnInsert() {
    if (MUSTBELONGSSIGNED != kInsertReleased) return;
    markActivity();
    CURSORS = CURSORS == kBlockStart ? kUnderlineStart : kBlockStart;
    CURSORE = kShapeEnd;
    con::display();
}

void reportBothAltKeys() {
    if (LALT_RALT == 0) return;
    markActivity();
    LALT_RALT = 0;
    showBusy("Pressed 'LeftALTkey+RightALTkey'");
    showDone("Pressed 'LeftALTkey+RightALTkey'");
}

void quitOnKeys() {
    const bool alt = down(con::key::leftAlt) || down(con::key::rightAlt);
    const bool ctrl = down(con::key::leftCtrl) || down(con::key::rightCtrl);
    const bool q = down(con::key::upperQ) || down(con::key::lowerQ);
    const bool x = down(con::key::upperX) || down(con::key::lowerX);
    if (!((alt || ctrl) && (q || x))) return;
    UPDATENEXTTOCCL_BUSY("Terminating...");
    con::endProgram();
}

void switchFullScreenOnDoubleLeftAlt() {
    if (DOUBLE_LALTKEY != 1) return;
    consumeDoubleTap(DOUBLE_LALTKEY, KEYTAP_BUTTON3LOG_FIRSTDETECTION, KEYTAP_BUTTON3LOG_FORHOWLONGHOLDED);
    showBusy("Pressed 'Double_LeftALTkey'");
    // A logical not: from the window's 0 to -1 and back.
    FULLS_FLAG = ~FULLS_FLAG;
    if (FULLS_FLAG != 0) {
        con::setFullScreen(con::FullScreenMode::Stretch, true);
    } else {
        con::setFullScreen(con::FullScreenMode::Window, false);
    }
    showDone("Pressed 'Double_LeftALTkey'");
}

void reportDoubleRightAlt() {
    if (DOUBLE_RALTKEY != 1) return;
    consumeDoubleTap(DOUBLE_RALTKEY, KEYTAP_BUTTON4LOG_FIRSTDETECTION, KEYTAP_BUTTON4LOG_FORHOWLONGHOLDED);
    showBusy("Pressed 'Double_RightALTkey'");
    showDone("Pressed 'Double_RightALTkey'");
}

void reportDoubleRightCtrl() {
    if (DOUBLE_RCTRLKEY != 1) return;
    consumeDoubleTap(DOUBLE_RCTRLKEY, KEYTAP_BUTTON6LOG_FIRSTDETECTION, KEYTAP_BUTTON6LOG_FORHOWLONGHOLDED);
    showBusy("Pressed 'Double_RightCTRLkey'");
    showDone("Pressed 'Double_RightCTRLkey'");
}

}  // namespace tl
