// What every action of the main loop does: the activity mark, the busy and done statuses around
// its work, its tone cue, the clock of timed runs, the pause of a wait for input, whether a key
// is held, and consuming the double tap or the clicks that asked for it.
#include "browser/actions/action_basics.h"

#include <cmath>

#include "state/cursor.h"
#include "state/timing.h"
#include "console/console.h"
#include "core/date_texts.h"
#include "platform/tone_cues.h"
#include "screen/cursor_placement.h"
#include "screen/status_row.h"

namespace tl {

void markActivity() {
    LASTHIT = static_cast<std::uint64_t>(EPOCHTIME());
    STEPPING = 10;
}

void showBusy(std::string text) {
    CRXINFO = con::cursorColumn();
    CRYINFO = con::cursorRow();
    UPDATENEXTTOCCL_BUSY(text);
    con::display();
}

void showDone(std::string text) {
    locateHidden(CRYINFO, CRXINFO);
    UPDATENEXTTOCCL_DONE(text);
    con::display();
}

void soundCue(std::string_view cue) {
    if (kSoundsToneCues) con::playTones(cue);
}

std::int64_t wholeSecondsSinceMidnight() { return static_cast<std::int64_t>(std::nearbyint(con::coarseTimer())); }

bool keyHeld(con::KeyCode key) { return con::keyDown(key) != 0; }

void consumeDoubleTap(std::int64_t& flag, TapLog& taps, TapLog& holds) {
    markActivity();
    flag = 0;
    taps.fill(0);
    holds.fill(0);
}

void forgetLeftClicks() {
    BUTTON1LOG_FIRSTDETECTION.fill(0);
    BUTTON1LOG_FORHOWLONGHOLDED.fill(0);
}

}  // namespace tl
