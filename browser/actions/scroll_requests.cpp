// The scroll step: the moves that the side panel's and the scroll strip's clicks asked for.
#include "browser/actions/scroll_requests.h"

#include <array>
#include <cstdint>

#include "browser/actions/action_basics.h"
#include "browser/cursor_moves.h"
#include "console/console.h"
#include "screen/status_row.h"
#include "state/detected_input.h"
#include "state/panel_and_strip.h"

namespace tl {

namespace {

struct ScrollRequest {
    std::int64_t* pending;
    void (*move)();
    const char* status;  // the done status shown first, or none
};

constexpr std::array<ScrollRequest, 6> kRequests = {{
    {&SCROLLRIBBONUP, moveLineUp, nullptr},
    {&SCROLLRIBBONDN, moveLineDown, nullptr},
    {&SCROLLRIBBONEND, moveToLastLine, nullptr},
    {&SCROLLRIBBONTOP, moveToFirstLine, nullptr},
    {&SCROLLRIBBONPGUP, movePageUp, "PgUp"},
    {&SCROLLRIBBONPGDN, movePageDown, "PgDn"},
}};

}  // namespace

void carryOutScrollRequests() {
    for (const ScrollRequest& request : kRequests) {
        if (*request.pending != 1) continue;
        *request.pending = 0;
        markActivity();
        if (request.status != nullptr) UPDATENEXTTOCCL_DONE(request.status);
        request.move();
        BUTTON1LOG_FIRSTDETECTION[3] = 0;
        SHUTDOWNISNOLONGER = 1;
    }
    con::display();
}

}  // namespace tl
