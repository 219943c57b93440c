// Entering a listed folder, which is read and listed anew, or opening a listed file in the file
// view, 64 bytes a line. The file stays open until the next one opens.
#include "browser/actions/entering.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "browser/actions/action_basics.h"
#include "browser/browsed_folder.h"
#include "browser/listing_model.h"
#include "state/state.h"
#include "console/console.h"
#include "core/number_texts.h"
#include "platform/separators.h"
#include "platform/system.h"
#include "screen/status_row.h"

namespace tl {

namespace {

bool triggered() {
    const bool altHeld = keyHeld(con::key::rightAlt) || keyHeld(con::key::leftAlt);
    const bool asked = ISBUTTON3RELEASED_FLAG == 1 || DOUBLE_LCTRLKEY == 1 || (ISENTERRELEASED_FLAG == 1 && !altHeld);
    return asked && FILTER_APPLY_FLAG == 0 && DIRORTREE_FLAG != 0;
}

// The input named in the busy and done statuses of entering a folder.
std::string triggerName() {
    if (DOUBLE_LCTRLKEY == 1) return "Double_LCTRLkey";
    if (ISBUTTON3RELEASED_FLAG == 1) return "Button3 released";
    return "Enter released";
}

// Lines of 64 bytes that a file of `length` bytes fills; an empty file still shows one. Rounded
// up by the remainder, since the largest length a file can have leaves no room to add to it.
std::int64_t hexLineCount(std::int64_t length) {
    return std::max<std::int64_t>(length / kHexLineBytes + (length % kHexLineBytes != 0 ? 1 : 0), 1);
}

// Whether the process may open one more handle: entering goes on to read the folder, and a
// process out of handles would read nothing of it.
bool handleToSpare() {
    const os::Folder here = os::openFolder(".");
    os::closeFolder(here);
    return !here.outOfHandles;
}

// A folder that cannot be entered raises the runtime's dialog; after "continue" the working
// folder is the one browsed, which is listed again, or the nearest above it if it has gone. A
// folder entered but not readable raises the dialog too, and lists what can be read of it. With
// no handle to spare nothing is entered, and the listing is shown again as it was.
void enterFolder(const std::string& name) {
    const bool reading = handleToSpare();
    if (reading) {
        WHICHCOLUMNISSORTED = 0;
        const bool entered = con::changeDirectory(name + kSeparator);
        PATHTOENGAGE = workingFolderOrNearestAbove(entered ? joinedPath(PATHTOENGAGE, name) : PATHTOENGAGE);
        const os::Folder readable = os::openFolder(".");
        os::closeFolder(readable);
        if (entered && !readable.isOpen() && !readable.outOfHandles) con::raiseError(con::Error::PathFileAccess, name + kSeparator);
    } else {
        con::raiseError(con::Error::TooManyFiles, name + kSeparator);
    }
    setBrowsedFolderTitle();
    const std::string trigger = triggerName();
    showBusy(trigger);
    FILTER_APPLY_FLAG = 0;
    if (reading) {
        directoryRead();
        listingBuild();
    }
    UPDATENEXTTOCCL_DONE("");
    con::display();
    paintFromTop();
    showDone(trigger);
    CURRENTLINE = 1;
    UPDATECLL(CURRENTLINE);
    con::display();
}

// The file is opened under a new number before the one shown is closed, so a file that cannot be
// opened leaves the directory view, and the file view in the tree slot, as they were.
void openFile(const std::string& name) {
    showBusy("");
    const int number = con::freeFile();
    if (!con::openBinary(name, number)) {
        showDone("");
        return;
    }
    if (FFF != 0) con::closeFile(FFF);
    FFF = number;
    FILECOUNT_TREE = hexLineCount(con::fileLength(FFF));
    FIELDLINENUM_TREE = numberWidth(FILECOUNT_TREE);
    TREEDUMPPOOLFLAG = 0;
    TREEDUMPPOOL_DIRONLYFLAG = 0;
    // Entering acts only without a filter, so the flip has none to drop.
    flipView();
    showDone("");
    soundCue(kCueBA);
}

}  // namespace

void enterFolderOrFile() {
    if (!triggered()) return;
    markActivity();
    ISENTERRELEASED_FLAG = 0;
    if (CURRENTLINE >= 1 && CURRENTLINE <= POSIX_FILEDIRCOUNT) {
        // A line that shows its name cut opens its entry by the whole name, never by the cut text,
        // which may be another entry's whole name.
        const std::string name(entryName(CURRENTLINE));
        if (FILETY[CURRENTLINE] == " DIRECTORY") {
            enterFolder(name);
        } else {
            openFile(name);
        }
    }
    if (DOUBLE_LCTRLKEY == 1) consumeDoubleTap(DOUBLE_LCTRLKEY, KEYTAP_BUTTON2LOG_FIRSTDETECTION, KEYTAP_BUTTON2LOG_FORHOWLONGHOLDED);
}

}  // namespace tl
