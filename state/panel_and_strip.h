// The side panel and the scroll strip at the right edge, and the pointer cell taken each pass.
// Their clicks leave requests here that later steps of the same pass carry out.
#pragma once

#include <cstdint>

#include "state/declare.h"

namespace tl {

inline constexpr std::int64_t sidePanelColumns = 45;  // the shown panel's width, taken from the list's

#define TL_PANELS_GLOBALS(VALUE, OBJECT) \
    VALUE(std::int64_t, SHOWRIGHTSIDEPANEL, 0)  /* request to the next panel step: 1 show, -1 hide, 0 none; set by the drags, cleared by the panel step */ \
    VALUE(std::int64_t, RIGHTSIDEPANELFLAG, 0)  /* -1 while the side panel is shown */ \
    VALUE(std::int64_t, RIBBONFLAG, 0)          /* 1 while the side panel is shown */ \
    VALUE(std::int64_t, SCROLLBARFLAG, 0)       /* 1 while the scroll strip is shown: the pointer was on its columns in the last pointer step */ \
    VALUE(std::int64_t, HORMP, 0)               /* pointer column, taken once a pass */ \
    VALUE(std::int64_t, VERMP, 0)               /* pointer row, taken once a pass */ \
    VALUE(std::int64_t, panelZoneFlag, 0)       /* 1 while the pointer was on the shown panel in the last pointer step */ \
    VALUE(std::int64_t, trailOnPanelFlag, 0)    /* 1 once a right-button drag's trail marks the shown panel; cleared when the button is up and the panel drawn again */ \
    \
    /* The panel buttons' armed flags: 1 from a pass with button 1 down on the button until it is */ \
    /* released on it or the pointer is seen off it; cleared when the panel hides. */ \
    VALUE(std::int64_t, B1WASDOWN_OVERTOP, 0) \
    VALUE(std::int64_t, B1WASDOWN_OVERPGUP, 0) \
    VALUE(std::int64_t, B1WASDOWN_OVERUP, 0) \
    VALUE(std::int64_t, B1WASDOWN_OVERF1, 0) \
    VALUE(std::int64_t, B1WASDOWN_OVERF2, 0) \
    VALUE(std::int64_t, B1WASDOWN_OVERF3, 0) \
    VALUE(std::int64_t, B1WASDOWN_OVERF4, 0) \
    VALUE(std::int64_t, B1WASDOWN_OVEREN, 0) \
    VALUE(std::int64_t, B1WASDOWN_OVERSHIFT, 0) \
    VALUE(std::int64_t, B1WASDOWN_OVERQUIT, 0) \
    VALUE(std::int64_t, B1WASDOWN_OVERDN, 0) \
    VALUE(std::int64_t, B1WASDOWN_OVERPGDN, 0) \
    VALUE(std::int64_t, B1WASDOWN_OVERCEND, 0) \
    VALUE(std::int64_t, B1WASDOWN, 0)  /* the strip's one armed flag: 1 once button 1 is down on any group; 0 on any release on the strip or when the pointer leaves it */ \
    \
    /* Scroll requests of the panel and the strip: 1 pending; set on a release, carried out and */ \
    /* cleared by the scroll step of the same pass. */ \
    VALUE(std::int64_t, SCROLLRIBBONTOP, 0) \
    VALUE(std::int64_t, SCROLLRIBBONPGUP, 0) \
    VALUE(std::int64_t, SCROLLRIBBONUP, 0) \
    VALUE(std::int64_t, SCROLLRIBBONDN, 0) \
    VALUE(std::int64_t, SCROLLRIBBONPGDN, 0) \
    VALUE(std::int64_t, SCROLLRIBBONEND, 0) \

TL_PANELS_GLOBALS(TL_DECLARE_VALUE, TL_DECLARE_OBJECT)

}  // namespace tl
