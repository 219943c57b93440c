// The quitting keys: Alt or Ctrl held with Q or X ends the program at once. The keys count as
// held, so the first pass that finds both down ends it.
#include "browser/actions/quitting.h"

#include "console/console.h"
#include "screen/key_codes.h"
#include "screen/status_row.h"

namespace tl {

namespace {

bool down(KeyCode key) { return con::keyDown(key) != 0; }

}  // namespace

void quitOnKeys() {
    const bool alt = down(key::leftAlt) || down(key::rightAlt);
    const bool ctrl = down(key::leftCtrl) || down(key::rightCtrl);
    const bool q = down(key::upperQ) || down(key::lowerQ);
    const bool x = down(key::upperX) || down(key::lowerX);
    if (!((alt || ctrl) && (q || x))) return;
    UPDATENEXTTOCCL_BUSY("Terminating...");
    con::endProgram();
}

}  // namespace tl
