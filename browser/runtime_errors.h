// The browser's arrays report an index outside them through the console's error dialog.
#pragma once

namespace tl {

void reportSubscriptErrors();

}  // namespace tl
