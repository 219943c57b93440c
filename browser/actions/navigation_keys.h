// The navigation keys from the typed-key buffer: the arrows, PgUp and PgDn.
#pragma once

namespace tl {

// Takes one key a pass from the typed-key buffer into KEY and CODE: Up and Down move the cursor
// line a line, PgUp and PgDn a page, Left and Right the text cursor's column; any other key,
// typed characters included, is taken and ignored.
void moveOnTypedKey();

}  // namespace tl
