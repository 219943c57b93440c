// The navigation keys from the typed-key buffer: the arrows, PgUp and PgDn. An extended key
// arrives as a zero character followed by its scan code.
#include "browser/actions/navigation_keys.h"

#include "browser/actions/action_basics.h"
#include "browser/cursor_moves.h"
#include "state/cursor.h"
#include "state/detection.h"
#include "state/geometry.h"
#include "console/console.h"
#include "console/key_codes.h"

namespace tl {

void moveOnTypedKey() {
    KEY = con::typedKey();
    if (KEY.empty()) return;
    markActivity();
    CODE = static_cast<unsigned char>(KEY[0]);
    if (CODE != 0 || KEY.size() < 2) return;
    switch (static_cast<unsigned char>(KEY[1]) * 256) {
        case con::key::up: moveLineUp(); break;
        case con::key::down: moveLineDown(); break;
        case con::key::pgUp: movePageUp(); break;
        case con::key::pgDn: movePageDown(); break;
        case con::key::left:
            if (CRX > 1) --CRX;
            break;
        case con::key::right:
            if (CRX < XDIMCOL) ++CRX;
            break;
        default: break;
    }
}

}  // namespace tl
