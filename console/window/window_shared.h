// What the program thread and the window thread share: the frame handed over by a display
// request, the program's requests for the window, the window's facts and the error dialog.
// Everything here is guarded by `lock`, held only to copy in or out.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>

#include "console/console.h"
#include "console/window/frame.h"

namespace con {

enum class DialogAnswer { Unanswered, Continue, End };

struct WindowShared {
    std::mutex lock;
    std::condition_variable changed;         // signalled when the window is shown or a dialog answered

    // ---- display requests: set by present(), taken by the window thread ----
    bool displayed = false;                  // a display request was made: the refresh has stopped
    bool framePending = false;               // `presented` holds a frame not yet taken
    Frame presented;                         // the page of the last display request

    // ---- requests: set by the program thread, cleared by the window thread when applied ----
    std::string title = "Treloom";           // the title in force (read back by title())
    bool titlePending = false;
    bool iconPending = false;
    bool movePending = false;
    int moveX = 0, moveY = 0;
    bool fullScreenPending = false;
    FullScreenMode fullScreenMode = FullScreenMode::Window;  // the mode in force; Alt+Enter changes it too
    bool smooth = false;                     // stretching smooths; the window thread reads it on every show
    bool fullScreenAllowed = false;          // the runtime's own Alt+Enter may switch
    FullScreenMode allowedMode = FullScreenMode::Stretch;
    bool allowedSmooth = false;
    bool pointerPending = false;
    int pointerColumn = 1, pointerRow = 1;

    // ---- facts: set by the window thread ----
    bool shown = false;                      // the window is on the screen with a frame drawn
    bool userSized = false;                  // the window's size is not the one it was fitted to
    int width = 0, height = 0;               // the window's size in pixels
    int sizedColumns = 0, sizedRows = 0;     // the page that was shown when the user sized it

    // ---- the error dialog: opened by the program thread, answered by the window thread ----
    bool dialogOpen = false;
    std::string dialogMessage;
    DialogAnswer dialogAnswer = DialogAnswer::Unanswered;
};

WindowShared& shared();

}  // namespace con
