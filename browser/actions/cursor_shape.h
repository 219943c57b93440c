// Insert released: the text cursor between an underline and a block.
#pragma once

namespace tl {

// On a release of Insert taken this pass: the text cursor between underline and block.
void switchCursorShapeOnInsert();

}  // namespace tl
