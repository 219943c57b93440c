// Insert released: the text cursor between an underline and a block. The shape takes effect at
// the next placement of the cursor.
#include "browser/actions/cursor_shape.h"

#include <cstdint>

#include "browser/actions/action_basics.h"
#include "state/cursor.h"
#include "state/detection.h"
#include "console/console.h"

namespace tl {

namespace {

constexpr std::int32_t kInsertReleased = -con::key::ins;
constexpr std::int16_t kBlockStart = 0;
constexpr std::int16_t kUnderlineStart = 30;
constexpr std::int16_t kShapeEnd = 31;

}  // namespace

void switchCursorShapeOnInsert() {
    if (MUSTBELONGSSIGNED != kInsertReleased) return;
    markActivity();
    CURSORS = CURSORS == kBlockStart ? kUnderlineStart : kBlockStart;
    CURSORE = kShapeEnd;
    con::display();
}

}  // namespace tl
