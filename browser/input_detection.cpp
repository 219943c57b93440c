// The main loop's input detection: key releases, release flags, modifier double taps, the mouse
// message, clicks, double clicks and holds, and the cursor line and pointer cell of every pass.
#include "browser/input_detection.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "state/state.h"
#include "console/console.h"
#include "screen/cursor_placement.h"
#include "screen/list_window.h"
#include "screen/status_row.h"

namespace tl {

namespace {

constexpr double kSecondsPerDay = 86400.0;
constexpr int kMiddleButton = 3;

// A key whose release flag follows the plain rule.
struct ReleaseFlag {
    con::KeyCode key;
    std::int64_t* flag;
};

constexpr std::array<ReleaseFlag, 5> kReleaseFlags = {{
    {con::key::f12, &ISF12RELEASED_FLAG},
    {con::key::f1, &ISF1RELEASED_FLAG},
    {con::key::f2, &ISF2RELEASED_FLAG},
    {con::key::f3, &ISF3RELEASED_FLAG},
    {con::key::f4, &ISF4RELEASED_FLAG},
}};

// One of the six modifiers whose double taps are detected, with its share of the state.
struct Modifier {
    con::KeyCode key;
    std::int64_t* down;
    double* pressTime;
    double* heldTime;
    TapLog* taps;
    TapLog* holds;
    std::int64_t* doubleTap;
};

constexpr std::array<Modifier, 6> kModifiers = {{
    {con::key::leftShift, &KEYTAP_BUTTONDOWN1, &KEYTAP_PREVCLICK1, &KEYTAP_FORHOWLONGWASPRESSED1,
     &KEYTAP_BUTTON1LOG_FIRSTDETECTION, &KEYTAP_BUTTON1LOG_FORHOWLONGHOLDED, &DOUBLE_LSHIFTKEY},
    {con::key::leftCtrl, &KEYTAP_BUTTONDOWN2, &KEYTAP_PREVCLICK2, &KEYTAP_FORHOWLONGWASPRESSED2,
     &KEYTAP_BUTTON2LOG_FIRSTDETECTION, &KEYTAP_BUTTON2LOG_FORHOWLONGHOLDED, &DOUBLE_LCTRLKEY},
    {con::key::leftAlt, &KEYTAP_BUTTONDOWN3, &KEYTAP_PREVCLICK3, &KEYTAP_FORHOWLONGWASPRESSED3,
     &KEYTAP_BUTTON3LOG_FIRSTDETECTION, &KEYTAP_BUTTON3LOG_FORHOWLONGHOLDED, &DOUBLE_LALTKEY},
    {con::key::rightAlt, &KEYTAP_BUTTONDOWN4, &KEYTAP_PREVCLICK4, &KEYTAP_FORHOWLONGWASPRESSED4,
     &KEYTAP_BUTTON4LOG_FIRSTDETECTION, &KEYTAP_BUTTON4LOG_FORHOWLONGHOLDED, &DOUBLE_RALTKEY},
    {con::key::rightShift, &KEYTAP_BUTTONDOWN5, &KEYTAP_PREVCLICK5, &KEYTAP_FORHOWLONGWASPRESSED5,
     &KEYTAP_BUTTON5LOG_FIRSTDETECTION, &KEYTAP_BUTTON5LOG_FORHOWLONGHOLDED, &DOUBLE_RSHIFTKEY},
    {con::key::rightCtrl, &KEYTAP_BUTTONDOWN6, &KEYTAP_PREVCLICK6, &KEYTAP_FORHOWLONGWASPRESSED6,
     &KEYTAP_BUTTON6LOG_FIRSTDETECTION, &KEYTAP_BUTTON6LOG_FORHOWLONGHOLDED, &DOUBLE_RCTRLKEY},
}};

// -1 while held; on the first pass that finds it up, 1 after -1 and 0 otherwise.
std::int64_t releaseFlag(std::int64_t flag, int down) {
    if (down != 0) return -1;
    return flag == -1 ? 1 : 0;
}

// Enter's flag does not move while right Alt is held, except that a press still becomes -1
// only when right Alt is up; so an Enter pressed and released under right Alt is no release.
std::int64_t enterReleaseFlag(std::int64_t flag, int enterDown, int rightAltDown) {
    if (enterDown != 0) return rightAltDown != 0 ? flag : -1;
    if (flag != -1) return 0;
    return rightAltDown != 0 ? -1 : 1;
}

// A completed tap or click goes in as the newest of the four entries.
void logCompleted(TapLog& times, TapLog& holds, double time, double held) {
    for (int entry = 1; entry <= 3; ++entry) {
        times[entry] = times[entry + 1];
        holds[entry] = holds[entry + 1];
    }
    times[4] = time;
    holds[4] = held;
}

// The two newest presses of the log began less than DCLICKTIME apart.
bool holdsDouble(TapLog& times) { return times[3] != 0 && elapsedSince(times[3], times[4]) < DCLICKTIME; }

bool leftModifierDown() {
    return con::keyDown(con::key::leftShift) != 0 || con::keyDown(con::key::leftCtrl) != 0 || con::keyDown(con::key::leftAlt) != 0;
}

// The left button's clicks and hold count only off the scroll strip and with the panel hidden.
bool leftButtonCounts() { return SCROLLBARFLAG != 1 && RIBBONFLAG != 1; }

}  // namespace

double elapsedSince(double earlier, double later) {
    double seconds = later - earlier;
    if (seconds < 0) seconds += kSecondsPerDay;
    // Readings are whole milliseconds; rounding keeps "exactly 0.33 s" from drifting below 0.33.
    return std::round(seconds * 1000.0) / 1000.0;
}

void takeKeyEvent() {
    ISTILDERELEASED = 0;
    ISSLASHRELEASED = 0;
    MUSTBELONGSSIGNED = con::nextKeyEvent();
    X = MUSTBELONGSSIGNED;
    if (MUSTBELONGSSIGNED >= 0) return;
    X = -X;
    if (X == con::key::backquote && con::keyDown(con::key::backquote) == 0) ISTILDERELEASED = 1;
    if (X == con::key::slash && con::keyDown(con::key::slash) == 0) ISSLASHRELEASED = 1;
}

void updateReleaseFlags() {
    for (const ReleaseFlag& release : kReleaseFlags) {
        *release.flag = releaseFlag(*release.flag, con::keyDown(release.key));
    }
    ISENTERRELEASED_FLAG =
        enterReleaseFlag(ISENTERRELEASED_FLAG, con::keyDown(con::key::enter), con::keyDown(con::key::rightAlt));
    ISBUTTON3RELEASED_FLAG = releaseFlag(ISBUTTON3RELEASED_FLAG, con::mouseButton(kMiddleButton));
}

// Each stage runs for all six modifiers before the next stage begins.
void detectDoubleTaps() {
    const double now = con::timer();
    for (const Modifier& m : kModifiers) *m.down = con::keyDown(m.key);
    for (const Modifier& m : kModifiers) {
        if (*m.pressTime == 0 && *m.down != 0) *m.pressTime = now;
    }
    for (const Modifier& m : kModifiers) {
        if (*m.pressTime != 0 && *m.down != 0) *m.heldTime = elapsedSince(*m.pressTime, now);
    }
    for (const Modifier& m : kModifiers) {
        if (*m.down != 0 || *m.pressTime == 0) continue;
        logCompleted(*m.taps, *m.holds, *m.pressTime, *m.heldTime);
        *m.pressTime = 0;
    }
    for (const Modifier& m : kModifiers) *m.doubleTap = holdsDouble(*m.taps) ? 1 : 0;
}

void takeMouseMessage() {
    ASIFITISINKEY = con::nextMouseMessage() ? -1 : 0;
    if (ASIFITISINKEY == 0) return;
    BUTTONDOWN1 = con::mouseButton(1);
    BUTTONDOWN2 = con::mouseButton(2);
    MWHEEL = con::mouseWheel();
}

void detectClicksAndHolds() {
    const double now = con::timer();
    const std::int64_t column = MOUSEXFUN();
    const std::int64_t row = MOUSEYFUN();
    rightHoldFired = 0;

    // A held left modifier means the user is selecting, not holding to quit.
    if (leftModifierDown()) {
        SHUTDOWNISNOLONGER = 1;
        SHUTDOWNISNOLONGERR = 1;
    }

    // Presses arm the holds at the cell where the button went down.
    if (PREVCLICK1 == 0 && BUTTONDOWN1 == -1) {
        PREVCLICK1 = now;
        SAVEMOUSEX2 = column;
        SAVEMOUSEY2 = row;
        SHUTDOWNISNOLONGER = 0;
    }
    if (PREVCLICK2 == 0 && BUTTONDOWN2 == -1) {
        PREVCLICK2 = now;
        SAVEMOUSEXR = column;
        SAVEMOUSEYR = row;
        SHUTDOWNISNOLONGERR = 0;
    }

    // A hold must stay in its cell.
    if (PREVCLICK1 != 0 && BUTTONDOWN1 != 0) {
        FORHOWLONGWASPRESSED1 = elapsedSince(PREVCLICK1, now);
        if (column != SAVEMOUSEX2 || row != SAVEMOUSEY2) SHUTDOWNISNOLONGER = 1;
    }
    if (PREVCLICK2 != 0 && BUTTONDOWN2 != 0) {
        FORHOWLONGWASPRESSED2 = elapsedSince(PREVCLICK2, now);
        if (column != SAVEMOUSEXR || row != SAVEMOUSEYR) SHUTDOWNISNOLONGERR = 1;
    }

    // Releases complete the clicks.
    if (BUTTONDOWN1 == 0 && PREVCLICK1 != 0) {
        logCompleted(BUTTON1LOG_FIRSTDETECTION, BUTTON1LOG_FORHOWLONGHOLDED, PREVCLICK1, FORHOWLONGWASPRESSED1);
        PREVCLICK1 = 0;
    }
    if (BUTTONDOWN2 == 0 && PREVCLICK2 != 0) {
        logCompleted(BUTTON2LOG_FIRSTDETECTION, BUTTON2LOG_FORHOWLONGHOLDED, PREVCLICK2, FORHOWLONGWASPRESSED2);
        PREVCLICK2 = 0;
    }

    // Double clicks.
    if (!holdsDouble(BUTTON1LOG_FIRSTDETECTION)) {
        DOUBLE_LEFTCLICK = 0;
    } else if (leftButtonCounts()) {
        DOUBLE_LEFTCLICK = 1;
    }
    DOUBLE_RIGHTCLICK = holdsDouble(BUTTON2LOG_FIRSTDETECTION) ? 1 : 0;

    // Holds fire while the button is still down, once per press. The hold time of a released
    // button stays behind, so a press must be under way.
    if (leftButtonCounts() && PREVCLICK1 != 0 && FORHOWLONGWASPRESSED1 > SHUTDOWNDURATION && SHUTDOWNISNOLONGER == 0) {
        SHUTDOWNISNOLONGER = 1;
        UPDATENEXTTOCCL_BUSY("Terminating...");
        con::endProgram();
    }
    if (FORHOWLONGWASPRESSED2 > SHUTDOWNDURATION && SHUTDOWNISNOLONGERR == 0) {
        SHUTDOWNISNOLONGERR = 1;
        BUTTONDOWN2 = 0;
        rightHoldFired = 1;
    }
}

void repaintCursorLine() {
    LOCATETEXTGRAPHCURSOR(CRY, CRX, 0, CURSORS, CURSORE);
    UPDATECLINE(CRY, 1, INVERSEFRGR, INVERSEBCKGR, CRY);
    UPDATECLL(CURRENTLINE);
    HORMP = MOUSEXFUN();
    VERMP = MOUSEYFUN();
}

}  // namespace tl
