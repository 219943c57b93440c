// The help screen shown while the first listing is read.
#pragma once

namespace tl {

// Prints the 34 lines of help from the print position in the colours in force; the caller
// places the cursor and sets the colours.
void SHOWF1();

}  // namespace tl
