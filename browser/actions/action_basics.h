// What every action of the main loop does: the activity mark, the busy and done statuses around
// its work, its tone cue, the clock of timed runs, the pause of a wait for input, whether a key
// is held, and consuming the double tap or the clicks that asked for it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "console/console.h"
#include "state/detected_input.h"

namespace tl {

// Handled input brings the frame limiter back to the full pass rate: LASTHIT = EPOCHTIME,
// STEPPING = 10.
void markActivity();

// The busy status of an action, presented, with the text cursor saved in CRXINFO and CRYINFO.
void showBusy(std::string text);

// The done status, presented, with the text cursor put back where showBusy found it.
void showDone(std::string text);

// The tone cues, in the tone player's music macro notation: volume 3, octave 2, 32nd notes.
inline constexpr std::string_view kCueG = "v3o2l32g";      // an action done
inline constexpr std::string_view kCueC = "v3o2l32c";      // a search down to the last line found nothing
inline constexpr std::string_view kCueBA = "v3o2l32ba";    // a file opened; the block cursor leaving
inline constexpr std::string_view kCueEEF = "v3o2l32eef";  // the underline cursor leaving

// Hands a cue to the tone player in the build that sounds cues, the Windows build, as a rule
// right after the action's last screen update; a cue never stops an action.
void soundCue(std::string_view cue);

// Seconds a wait for input pauses between two looks at the keyboard and the mouse: no one can
// see it, and it keeps the wait from spinning a core.
inline constexpr double kPollPause = 0.001;

// The clock of timed runs: seconds since midnight in the runtime's coarse steps, rounded to the
// nearest whole second (a half to the even one).
std::int64_t wholeSecondsSinceMidnight();

// The key is held down now.
bool keyHeld(con::KeyCode key);

// A double tap is acted on once: the activity mark, then its flag and both its logs cleared.
void consumeDoubleTap(std::int64_t& flag, TapLog& taps, TapLog& holds);

// The left button's clicks logged so far can no longer pair with a later click into a double
// click: for clicks made where double clicks do not count (the side panel, the scroll strip).
void forgetLeftClicks();

}  // namespace tl
