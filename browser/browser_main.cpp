// The main module's entry: start-up, then the main loop.
#include "browser/browser_main.h"

#include "browser/main_loop.h"
#include "browser/runtime_errors.h"
#include "browser/startup.h"

namespace tl {

void BROWSERMAIN() {
    reportSubscriptErrors();
    startUp();
    mainLoop();
}

}  // namespace tl
