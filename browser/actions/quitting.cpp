// The quitting keys: Alt or Ctrl held with Q or X ends the program at once. The keys count as
// held, so the first pass that finds both down ends it.
#include "browser/actions/quitting.h"

#include "console/console.h"
#include "screen/status_row.h"

namespace tl {

namespace {

bool down(con::KeyCode key) { return con::keyDown(key) != 0; }

}  // namespace

void quitOnKeys() {
    const bool alt = down(con::key::leftAlt) || down(con::key::rightAlt);
    const bool ctrl = down(con::key::leftCtrl) || down(con::key::rightCtrl);
    const bool q = down(con::key::upperQ) || down(con::key::lowerQ);
    const bool x = down(con::key::upperX) || down(con::key::lowerX);
    if (!((alt || ctrl) && (q || x))) return;
    UPDATENEXTTOCCL_BUSY("Terminating...");
    con::endProgram();
}

}  // namespace tl
