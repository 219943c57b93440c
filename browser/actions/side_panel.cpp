// The side panel of 13 buttons at the right edge: shown and hidden on the drags' request, and its
// buttons worked with mouse button 1. The panel is drawn whole only when it is shown; afterwards
// only its labels and single buttons are drawn again.
#include "browser/actions/side_panel.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "browser/actions/action_basics.h"
#include "browser/actions/view_toggle.h"
#include "console/console.h"
#include "screen/box_panels.h"
#include "screen/boxes.h"
#include "screen/clipped_print.h"
#include "screen/list_window.h"
#include "screen/status_row.h"
#include "state/colours.h"
#include "state/cursor.h"
#include "state/detected_input.h"
#include "state/geometry.h"
#include "state/panel_and_strip.h"

namespace tl {

namespace {

constexpr std::int64_t kBackground = 5;
constexpr int kLabelColour = 0;
constexpr int kHighlightColour = 7;
constexpr int kStatusColour = 9;
constexpr std::string_view kCaption = "Rightside Panel, use MouseButton 1";
// Fewer list columns than this beside the panel would leave no room for the scroll strip.
constexpr std::int64_t kLeastListColumns = 3;

struct PanelButton {
    SidePanelButton button;
    std::int64_t* armed;
    std::int64_t* request;  // set to 1 on the release; none for the mode and quit buttons
};

// In the order the pointer step takes them: the bottom group first.
constexpr std::array<PanelButton, sidePanelButtonCount> kButtons = {{
    {SidePanelButton::lineDown, &B1WASDOWN_OVERDN, &SCROLLRIBBONDN},
    {SidePanelButton::pageDown, &B1WASDOWN_OVERPGDN, &SCROLLRIBBONPGDN},
    {SidePanelButton::end, &B1WASDOWN_OVERCEND, &SCROLLRIBBONEND},
    {SidePanelButton::top, &B1WASDOWN_OVERTOP, &SCROLLRIBBONTOP},
    {SidePanelButton::pageUp, &B1WASDOWN_OVERPGUP, &SCROLLRIBBONPGUP},
    {SidePanelButton::lineUp, &B1WASDOWN_OVERUP, &SCROLLRIBBONUP},
    {SidePanelButton::sortByType, &B1WASDOWN_OVERF1, &ISF1RELEASED_FLAG},
    {SidePanelButton::sortBySize, &B1WASDOWN_OVERF2, &ISF2RELEASED_FLAG},
    {SidePanelButton::sortByTime, &B1WASDOWN_OVERF3, &ISF3RELEASED_FLAG},
    {SidePanelButton::sortByName, &B1WASDOWN_OVERF4, &ISF4RELEASED_FLAG},
    {SidePanelButton::enter, &B1WASDOWN_OVEREN, &ISENTERRELEASED_FLAG},
    {SidePanelButton::viewToggle, &B1WASDOWN_OVERSHIFT, nullptr},
    {SidePanelButton::quit, &B1WASDOWN_OVERQUIT, nullptr},
}};

// The panel stands right of the list, over the list's rows and the status row.
SidePanelButtonPlace placeOf(SidePanelButton button) {
    return sidePanelButtonPlace(button, 1, XDIMCOL + 1, YDIMROW + 1, XDIMCOL + sidePanelColumns);
}

bool pointerOnPanel() { return HORMP > XDIMCOL && HORMP <= XDIMCOL + sidePanelColumns; }

bool pointerOn(const SidePanelButtonPlace& place) {
    return VERMP >= place.top && VERMP <= place.bottom && HORMP >= place.left && HORMP <= place.right;
}

void printLabel(const SidePanelButtonPlace& place, int colour) {
    con::setColor(colour, static_cast<int>(kBackground));
    printClipped(place.labelRow, place.labelColumn, place.label);
}

void drawButton(const SidePanelButtonPlace& place, bool sunken, int labelColour) {
    if (sunken) {
        DRAWBUTTONLO(kBackground, place.top, place.left, place.bottom, place.right);
    } else {
        DRAWBUTTONHI(kBackground, place.top, place.left, place.bottom, place.right);
    }
    printLabel(place, labelColour);
    con::display();
}

void carryOut(const PanelButton& button) {
    if (button.request != nullptr) {
        *button.request = 1;
    } else if (button.button == SidePanelButton::viewToggle) {
        toggleViewFromPanel();
    } else {
        UPDATENEXTTOCCL_BUSY("Terminating...");
        con::endProgram();
    }
}

// One button in a pass in which the pointer is on the panel or has just left it.
void workButton(const PanelButton& button, bool pointerOnIt) {
    const SidePanelButtonPlace place = placeOf(button.button);
    if (!pointerOnIt) {
        if (*button.armed == 1) {
            *button.armed = 0;
            drawButton(place, false, kLabelColour);
        }
        return;
    }
    printLabel(place, kHighlightColour);
    if (BUTTONDOWN1 != 0) {
        markActivity();
        *button.armed = 1;
        drawButton(place, true, kHighlightColour);
    } else if (*button.armed == 1) {
        markActivity();
        *button.armed = 0;
        drawButton(place, false, kHighlightColour);
        carryOut(button);
    }
}

void showPanel() {
    RIBBONFLAG = 1;
    RIGHTSIDEPANELFLAG = -1;
    XDIMCOL -= sidePanelColumns;
    CRX = std::min(CRX, XDIMCOL);
    CRXOLD = std::min(CRXOLD, XDIMCOL);
    DRAWBOXCAPTION(kBackground, 1, XDIMCOL + 1, YDIMROW + 1, XDIMCOL + sidePanelColumns, kCaption);
}

// The list and the status row take the whole width again; the position readout follows in the
// same pass.
void hidePanel() {
    RIBBONFLAG = 0;
    RIGHTSIDEPANELFLAG = 0;
    XDIMCOL += sidePanelColumns;
    panelZoneFlag = 0;
    for (const PanelButton& button : kButtons) *button.armed = 0;
    // Double clicks did not count while the panel was shown; its clicks must not pair up now.
    forgetLeftClicks();
    UPDATEWINDOWFRAME(NORMALFRGR, NORMALBCKGR);
    con::setColor(kStatusColour, static_cast<int>(NORMALBCKGR));
    printClipped(YDIMROW + 1, 1, std::string(static_cast<std::size_t>(XDIMCOL - 1), ' ') + "]");
    printClipped(YDIMROW + 1, 1, "[Status: DONE;");
}

}  // namespace

void showOrHideSidePanel() {
    const std::int64_t request = SHOWRIGHTSIDEPANEL;
    SHOWRIGHTSIDEPANEL = 0;
    if (request == 1 && XDIMCOL - sidePanelColumns >= kLeastListColumns) showPanel();
    if (request == -1) hidePanel();
}

bool reachesSidePanel(std::int64_t lastColumn) { return RIGHTSIDEPANELFLAG == -1 && lastColumn > XDIMCOL; }

void redrawSidePanel() {
    if (RIGHTSIDEPANELFLAG != -1) return;
    const int foreground = con::foreground();
    const int background = con::background();
    drawSidePanel(kBackground, 1, XDIMCOL + 1, YDIMROW + 1, XDIMCOL + sidePanelColumns, kCaption);
    con::setColor(foreground, background);
}

void workSidePanelButtons() {
    if (RIGHTSIDEPANELFLAG != -1) return;
    const bool onPanel = pointerOnPanel();
    if (!onPanel && panelZoneFlag == 0) return;
    panelZoneFlag = onPanel ? 1 : 0;
    const PrintPosition position = printPosition();
    for (const PanelButton& button : kButtons) printLabel(placeOf(button.button), kLabelColour);
    for (const PanelButton& button : kButtons) workButton(button, onPanel && pointerOn(placeOf(button.button)));
    restorePrintPosition(position);
}

}  // namespace tl
