// The quitting keys: Alt or Ctrl held with Q or X ends the program at once.
#pragma once

namespace tl {

// Alt or Ctrl held with Q or X: the program ends at once, with no prompt and nothing saved.
void quitOnKeys();

}  // namespace tl
