// The panels built of boxes: the side panel of buttons, the statistics panel and a sample panel
// of the edit keys and the palette.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tl {

// The side panel's buttons, in the order DRAWBOXCAPTION draws them.
enum class SidePanelButton {
    top,
    pageUp,
    lineUp,
    sortByType,
    sortBySize,
    sortByTime,
    sortByName,
    enter,
    viewToggle,
    quit,
    lineDown,
    pageDown,
    end,
};
inline constexpr int sidePanelButtonCount = 13;

// Where a button of the side panel over rows top..bottom and columns left..right stands: its
// three-row box, which is also the area where the pointer is on it, and its label in the box's
// middle row.
struct SidePanelButtonPlace {
    std::int64_t top;
    std::int64_t left;
    std::int64_t bottom;
    std::int64_t right;
    std::int64_t labelRow;
    std::int64_t labelColumn;
    std::string_view label;
};
SidePanelButtonPlace sidePanelButtonPlace(SidePanelButton button, std::int64_t top, std::int64_t left,
                                          std::int64_t bottom, std::int64_t right);

// The side panel over rows top..bottom and columns left..right on background bg: a raised frame
// with "[ caption ]" on its top edge (left out when the caption is empty) holding 13 labelled
// raised buttons, three groups from the top and one from the bottom. The buttons stay clear of
// each other while bottom - top is 42 or more. Leaves colour 0 on bg in force and the print
// position where it was.
void drawSidePanel(std::int64_t bg, std::int64_t top, std::int64_t left, std::int64_t bottom, std::int64_t right,
                   std::string_view caption);

// The side panel as drawSidePanel draws it; then repaints the list window at its width
// (UPDATEWINDOWFRAME in the normal colours) and displays. Leaves the list's normal colours in
// force and the print position where it was.
void DRAWBOXCAPTION(std::int64_t bg, std::int64_t top, std::int64_t left, std::int64_t bottom, std::int64_t right,
                    std::string_view caption);

// The statistics panel: the panel shadow, a captioned raised box (the brackets shown even
// around an empty caption) and inside it one sunken well one cell in from every side, its inner
// rows top + 2 to bottom - 2 and columns left + 2 to right - 2 blank on bg. Displays. Leaves
// colour 7 on bg in force and the print position where it was.
void DRAWBOXSHADOWINFO(std::int64_t bg, std::int64_t top, std::int64_t left, std::int64_t bottom, std::int64_t right,
                       std::string_view caption);

// A sample panel laid out as the search panel: the shadow, the captioned raised box, a sunken
// one-row field over rows top + 1 to top + 3, the edit keys on row top + 4 and a legend of the
// 16 colours on row top + 5, each a sample and its hex digit, from column left + 2. Displays,
// then takes one typed key without waiting and returns it (empty when none was waiting). Edits
// nothing; leaves colour 7 on bg in force and the print position where it was.
std::string DRAWBOXSHADOWDUMMY(std::int64_t bg, std::int64_t top, std::int64_t left, std::int64_t bottom,
                               std::int64_t right, std::string_view caption);

}  // namespace tl
