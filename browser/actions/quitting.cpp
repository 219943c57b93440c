// The quitting keys: Alt or Ctrl held with Q or X ends the program at once. The keys count as
// held, so the first pass that finds both down ends it.
#include "browser/actions/quitting.h"

#include "browser/actions/action_basics.h"
#include "console/console.h"
#include "screen/status_row.h"

namespace tl {

void quitOnKeys() {
    const bool alt = keyHeld(con::key::leftAlt) || keyHeld(con::key::rightAlt);
    const bool ctrl = keyHeld(con::key::leftCtrl) || keyHeld(con::key::rightCtrl);
    const bool q = keyHeld(con::key::upperQ) || keyHeld(con::key::lowerQ);
    const bool x = keyHeld(con::key::upperX) || keyHeld(con::key::lowerX);
    if (!((alt || ctrl) && (q || x))) return;
    UPDATENEXTTOCCL_BUSY("Terminating...");
    con::endProgram();
}

}  // namespace tl
