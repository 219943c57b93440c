// Enter, the middle button or a double tap of left Ctrl on an entry of the directory view: the
// listed folder is entered, or the listed file is shown in the file view.
#pragma once

namespace tl {

// Acts in the directory view without a filter, when Enter was released with no Alt key held
// (ISENTERRELEASED_FLAG, which the side panel's Enter button also sets), the middle button was
// released, or left Ctrl was double-tapped. A double tap that comes in another view waits for
// the directory view; on a footer line the trigger is spent and nothing else happens.
void enterFolderOrFile();

}  // namespace tl
