// The defaults that start-up sets, and the reset every test starts from: each global to the start
// value its header lists, then the defaults.
#include "state/state.h"

namespace tl {

void setDefaults() {
    SHUTDOWNDURATION = 4.0;
    DCLICKTIME = 0.33;
    // Zeroes all sixteen tap and click logs: first-detection and hold logs for the six modifiers
    // and the two buttons.
    for (TapLog* log : {&KEYTAP_BUTTON1LOG_FIRSTDETECTION, &KEYTAP_BUTTON1LOG_FORHOWLONGHOLDED,
                        &KEYTAP_BUTTON2LOG_FIRSTDETECTION, &KEYTAP_BUTTON2LOG_FORHOWLONGHOLDED,
                        &KEYTAP_BUTTON3LOG_FIRSTDETECTION, &KEYTAP_BUTTON3LOG_FORHOWLONGHOLDED,
                        &KEYTAP_BUTTON4LOG_FIRSTDETECTION, &KEYTAP_BUTTON4LOG_FORHOWLONGHOLDED,
                        &KEYTAP_BUTTON5LOG_FIRSTDETECTION, &KEYTAP_BUTTON5LOG_FORHOWLONGHOLDED,
                        &KEYTAP_BUTTON6LOG_FIRSTDETECTION, &KEYTAP_BUTTON6LOG_FORHOWLONGHOLDED,
                        &BUTTON1LOG_FIRSTDETECTION, &BUTTON1LOG_FORHOWLONGHOLDED, &BUTTON2LOG_FIRSTDETECTION,
                        &BUTTON2LOG_FORHOWLONGHOLDED}) {
        log->fill(0);
    }
    CURSORS = 30;
    CURSORE = 31;
    // With STEPPING at 10, the limit is 50 * 10 + 5 = 505 passes a second.
    FRAMESPERSECOND = 500;
    STEPPING = 10;
    // The inverse pair is the normal pair swapped (3 on 0 becomes 0 on 3).
    NORMALFRGR = 3;
    NORMALBCKGR = 0;
    INVERSEFRGR = 0;
    INVERSEBCKGR = 3;
    PAGESCROLLBENCHMARK = 0;
    LINESCROLLBENCHMARK = 0;
    GRAPHICORTEXTFLAG = 0;
}

void resetState() {
// A VALUE goes back to the start value in its header line, and an OBJECT goes back to empty
// through {}.
#define TL_RESET_VALUE(type, name, start) name = start;
#define TL_RESET_OBJECT(type, name) name = {};
    // setDefaults runs last so that its values overwrite the start values just assigned.
    TL_ALL_GLOBALS(TL_RESET_VALUE, TL_RESET_OBJECT)
#undef TL_RESET_VALUE
#undef TL_RESET_OBJECT
    setDefaults();
}

}  // namespace tl
