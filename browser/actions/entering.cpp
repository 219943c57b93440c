// Entering a listed folder, which is read and listed anew, or opening a listed file in the file
// view, 64 bytes a line. The file stays open until the next one opens.
#include "browser/actions/entering.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "browser/actions/action_basics.h"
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

// The folder above `folder`, both with their separator; empty above a root.
std::string parentOf(std::string folder) {
    folder.pop_back();
    const std::size_t cut = folder.rfind(kSeparator);
    return cut == std::string::npos ? std::string() : folder.substr(0, cut + 1);
}

// The working folder, with its separator. One removed under the program has no path: the nearest
// folder that can still be entered at or above `browsed`, the path it had, becomes the working
// one in its place, quietly, so that the user can go on from there.
std::string workingFolderOrNearestAbove(const std::string& browsed) {
    std::string path = con::currentDirectory();
    for (std::string folder = browsed; path.empty() && !folder.empty(); folder = parentOf(folder)) {
        if (os::changeWorkingFolder(folder.c_str())) path = con::currentDirectory();
    }
    return withSeparator(path);
}

// A folder that cannot be entered raises the runtime's dialog; after "continue" the working
// folder is the one browsed, which is listed again, or the nearest above it if it has gone.
void enterFolder(const std::string& name) {
    WHICHCOLUMNISSORTED = 0;
    con::changeDirectory(name + kSeparator);
    PATHTOENGAGE = workingFolderOrNearestAbove(PATHTOENGAGE);
    // The title counts the list window's rows, without the status row that start-up's titles add.
    con::setTitle("Treloom, " + std::to_string(XDIMCOL) + "x" + std::to_string(YDIMROW) + ", revision " + REVISION +
                  "; Directory: " + PATHTOENGAGE);
    const std::string trigger = triggerName();
    showBusy(trigger);
    FILTER_APPLY_FLAG = 0;
    directoryRead();
    listingBuild();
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
        const auto whole = FILENA_WHOLE.find(CURRENTLINE);
        const std::string name = whole != FILENA_WHOLE.end() ? whole->second : std::string(FILENA[CURRENTLINE]);
        if (FILETY[CURRENTLINE] == " DIRECTORY") {
            enterFolder(name);
        } else {
            openFile(name);
        }
    }
    if (DOUBLE_LCTRLKEY == 1) consumeDoubleTap(DOUBLE_LCTRLKEY, KEYTAP_BUTTON2LOG_FIRSTDETECTION, KEYTAP_BUTTON2LOG_FORHOWLONGHOLDED);
}

}  // namespace tl
