// The browser's main module: start-up, then the main loop until the program ends.
#pragma once

namespace tl {

void BROWSERMAIN();

}  // namespace tl
