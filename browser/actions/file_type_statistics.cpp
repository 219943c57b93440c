// The file-type statistics panel: the tally of the tree read last against the 40 popular
// patterns, one row each, and the wait that keeps it on screen.
#include "browser/actions/file_type_statistics.h"

#include <cstdint>
#include <string>
#include <vector>

#include "browser/actions/action_basics.h"
#include "console/console.h"
#include "core/file_type_tally.h"
#include "core/number_texts.h"
#include "screen/box_panels.h"
#include "screen/clipped_print.h"
#include "screen/cursor_placement.h"
#include "screen/status_row.h"
#include "state/cursor.h"
#include "state/listing.h"
#include "state/shared_scalars.h"

namespace tl {

namespace {

constexpr std::int64_t kPanelColour = 2;
constexpr std::int64_t kPanelTop = 3;
constexpr std::int64_t kPanelLeft = 3;
constexpr std::int64_t kPanelBottom = 46;
constexpr std::int64_t kFirstRow = 5;  // the row of the first pattern
constexpr std::int64_t kRowColumn = 5;

// text right-aligned in width characters; a longer text whole.
std::string rightAligned(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// "Found", the count, the pattern, "files in", the bytes, "bytes".
std::string tallyRow(const std::string& pattern, const FileTypeTally& tally) {
    return "Found " + rightAligned(ADDCOMMAS(tally.files), 12) + " " + rightAligned(pattern, 6) + " files in " +
           rightAligned(ADDCOMMAS(tally.bytes), 18) + " bytes";
}

}  // namespace

void showFileTypeStatistics() {
    DRAWBOXSHADOWINFO(kPanelColour, kPanelTop, kPanelLeft, kPanelBottom, statisticsPanelRight,
                      "Popular File Types Statistics (within the whole list)");
    std::vector<FileTypeTally> tallies(POPULARFORMATS.items.size());
    tallyFileTypes(FILEARRAY_TREE, POPULARFORMATS.items, tallies);
    for (std::size_t k = 0; k < tallies.size(); ++k) {
        // Rows alternate grey and bright cyan, the first grey.
        con::setColor(k % 2 == 0 ? 7 : 11, static_cast<int>(kPanelColour));
        printClipped(kFirstRow + static_cast<std::int64_t>(k), kRowColumn, tallyRow(POPULARFORMATS.items[k], tallies[k]));
    }
    locateHidden(CRYINFO, CRXINFO);
    UPDATENEXTTOCCL_DONE("Held 'RightButton' for 4 seconds");
}

void waitUntilStatisticsDismissed() {
    while (!con::typedKey().empty()) {
    }
    while (con::nextMouseMessage()) {
    }
    con::display();
    for (;;) {
        con::delay(kPollPause);
        con::nextMouseMessage();
        const bool keyTyped = !con::typedKey().empty();
        if (keyTyped || con::mouseButton(1) != 0 || con::mouseButton(3) != 0 || con::mouseWheel() != 0) return;
    }
}

}  // namespace tl
