// The error dialog as the window shows it: a box over the page with the error's message and two
// buttons, to continue with the next step or to end the program.
#pragma once

#include <string_view>

#include "console/page.h"
#include "console/window/window_shared.h"

namespace con {

// Where the buttons landed, in cells from 1.
struct DialogButtons {
    int row = 0;
    int continueFirst = 0, continueLast = 0;
    int endFirst = 0, endLast = 0;
};

// Draws the dialog over the page, which grows when it is too small to hold it.
DialogButtons drawDialog(Page& page, std::string_view message);

// The answer a click at a cell gives; Unanswered off the buttons.
DialogAnswer dialogAnswerAt(const DialogButtons& buttons, int column, int row);
// The answer a key gives: Enter, Space or C continue; Esc or E end.
DialogAnswer dialogAnswerFor(KeyCode pressed);

}  // namespace con
