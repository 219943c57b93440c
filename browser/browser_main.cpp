// The main module's entry: start-up, then the main loop.
#include "browser/browser_main.h"

#include "browser/startup.h"
#include "console/console.h"

namespace tl {

void BROWSERMAIN() {
    STARTUP();
    // Until the main loop exists the program keeps its window until it is closed.
    for (;;) con::limit(30);
}

}  // namespace tl
