// The filter: the lines of the directory view, a tree or the file view that match a wildcard
// pattern as a whole, case ignored, recorded by number in FILEARRAY_FILTERFASTER and shown in
// their place. A new filter always walks the view under the filter, so it replaces the one before.
#include "browser/actions/filter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "browser/actions/action_basics.h"
#include "browser/actions/side_panel.h"
#include "browser/listing_model.h"
#include "state/state.h"
#include "console/console.h"
#include "core/elapsed_seconds.h"
#include "core/file_view_lines.h"
#include "core/number_texts.h"
#include "core/shown_view.h"
#include "core/wildcard.h"
#include "screen/pattern_editors.h"
#include "screen/status_row.h"

namespace tl {

namespace {

constexpr const char* kCaption = "/(released): Case-Insensitive Filter Panel, only matching lines to be shown";
constexpr const char* kStatus = "Released '/'";
constexpr std::int64_t kProgressEvery = 8192;  // lines between two updates of the progress bar

// The subject is read up to its first zero character.
bool matches(const char* subject) { return Brumlik_Wildcard_CaseInsensitive(NEEDLE.c_str(), subject) != 0; }

// Takes one typed key; true when it was Esc.
bool escTyped() {
    const std::string typed = con::typedKey();
    return typed.size() == 1 && typed[0] == con::key::esc;
}

// A line into the index, once: a line that already closes the index is not added again.
void record(std::int64_t line) {
    std::vector<std::int64_t>& lines = FILEARRAY_FILTERFASTER.items();
    if (lines.empty() || lines.back() != line) lines.push_back(line);
}

// The directory view is short: no progress bar, no stopping.
void filterDirectoryView() {
    for (std::int64_t line = 1; line <= FILECOUNT_DIR; ++line) {
        if (matches(FILEARRAY[line].c_str())) record(line);
    }
}

// The rate so far, in KB a second of 64 bytes a line, on the progress bar.
void showProgress(std::int64_t line) {
    TIMESCROLLB = wholeSecondsSinceMidnight();
    const auto elapsed = elapsedSeconds<std::int64_t>(TIMESCROLLA, TIMESCROLLB);
    // The rate comes from the whole count: a walk of more than nine hours would wrap ELAPSEDTIME.
    ELAPSEDTIME = static_cast<std::int16_t>(elapsed);
    BPS = static_cast<std::int64_t>(std::nearbyint(static_cast<double>(line) * 64.0 / 1024.0 / static_cast<double>(elapsed)));
    UPDATENEXTTOCCL_PROGRESSBAR(line, FILECOUNT_TREE, BPS);
}

// A tree (or a file) can be long: the walk shows its progress and stops at once on Esc, keeping
// what it has recorded; every other key typed meanwhile is taken and ignored.
void filterTree() {
    TIMESCROLLA = wholeSecondsSinceMidnight();
    for (std::int64_t line = 1; line <= FILECOUNT_TREE; ++line) {
        if (matches(FILEARRAY_TREE[line].data())) record(line);
        if (escTyped()) return;
        if (line % kProgressEvery == 0) showProgress(line);
    }
}

// The file view, by the 64 text characters of each line; where the pattern spans the break
// between two lines that it matches neither alone, both are kept. Each line's text is read once,
// forward through the line cache, and tried twice: alone, and after the line before it.
void filterFileView() {
    constexpr auto kText = static_cast<std::ptrdiff_t>(kHexTextLength);
    // Line `line`'s text, then the next line's, then a zero: the second half alone is the next
    // line's subject, the whole the subject across their break.
    std::array<char, 2 * kHexTextLength + 1> pair{};
    const auto readNext = [&pair](std::int64_t line) {
        readHexTextCached(line, std::span(pair).subspan<kHexTextLength, kHexTextLength>());
        return matches(pair.data() + kText);
    };
    TIMESCROLLA = wholeSecondsSinceMidnight();
    bool nextMatches = readNext(1);
    for (std::int64_t line = 1; line <= FILECOUNT_TREE; ++line) {
        const bool lineMatches = nextMatches;
        std::copy(pair.begin() + kText, pair.end() - 1, pair.begin());
        const bool last = line == FILECOUNT_TREE;
        if (!last) nextMatches = readNext(line + 1);
        if (lineMatches) {
            record(line);
        } else if (!last && !nextMatches && matches(pair.data())) {
            record(line);
            record(line + 1);
        }
        if (escTyped()) return;
        if (line % kProgressEvery == 0) showProgress(line);
    }
}

// FILECOUNT and FIELDLINENUM back to the view under the filter.
void removeFilter() {
    takeShownCounts();
    FILTER_APPLY_FLAG = 0;
}

void applyFilter() {
    // A new index, holding nothing of an earlier filter's memory.
    FILEARRAY_FILTERFASTER = {};
    NEEDLE = F3PATTERN + '\0';
    if (directoryViewShown()) {
        filterDirectoryView();
    } else if (fileViewShown()) {
        filterFileView();
    } else {
        filterTree();
    }
    FILECOUNT = FILECOUNT_FILTER = FILEARRAY_FILTERFASTER.size();
    FIELDLINENUM = FIELDLINENUM_FILTER = numberWidth(FILECOUNT);
    FILTER_APPLY_FLAG = 1;
    CURRENTWORD = F3PATTERN;
}

}  // namespace

void filterOnSlash() {
    if (ISSLASHRELEASED != 1) return;
    ISSLASHRELEASED = 0;
    markActivity();
    F3PATTERN = DRAWBOXSHADOW3EXACTSLASH(patternPanel.top, patternPanel.left, patternPanel.bottom,
                                         patternPanel.right, kCaption);
    // The list is repainted once the view is reset; what the panel and its shadow left on the
    // side panel is not.
    if (reachesSidePanel(patternPanel.right + 1)) redrawSidePanel();
    showBusy(kStatus);
    if (F3PATTERN.empty()) {
        removeFilter();
    } else {
        applyFilter();
    }
    viewReset();
    showDone(kStatus);
    soundCue(kCueG);
}

}  // namespace tl
