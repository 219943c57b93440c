// Every global of the browser, and the procedures that put them back to their start values.
//
// Each concern's header lists its globals once, in a macro such as TL_CURSOR_GLOBALS(VALUE, OBJECT),
// one line each (every line of the list ends with a backslash):
//     VALUE(type, NAME, start)  /* meaning, values, who sets and clears it */
//     OBJECT(type, NAME)        /* ... */
// VALUE is for what can be constant-initialised (numbers, pointers, fixed arrays of numbers);
// OBJECT for strings and arrays that own memory, which start empty. The header expands its list
// into the declarations, and resetState expands every list into assignments, so a new global is
// one new line in its header; a new header also joins TL_ALL_GLOBALS. A start value is the value
// before start-up runs; what setDefaults sets stays in setDefaults.
#pragma once

#include "state/colours.h"
#include "state/combo_flags.h"
#include "state/cursor.h"
#include "state/detected_input.h"
#include "state/detection.h"
#include "state/file_view.h"
#include "state/folders.h"
#include "state/geometry.h"
#include "state/listing.h"
#include "state/panel_and_strip.h"
#include "state/patterns.h"
#include "state/pool.h"
#include "state/settings.h"
#include "state/shared_scalars.h"
#include "state/timing.h"
#include "state/view.h"

#define TL_ALL_GLOBALS(VALUE, OBJECT)          \
    TL_COLOURS_GLOBALS(VALUE, OBJECT)          \
    TL_COMBO_FLAGS_GLOBALS(VALUE, OBJECT)      \
    TL_CURSOR_GLOBALS(VALUE, OBJECT)           \
    TL_DETECTION_GLOBALS(VALUE, OBJECT)        \
    TL_FILE_VIEW_GLOBALS(VALUE, OBJECT)        \
    TL_FOLDERS_GLOBALS(VALUE, OBJECT)          \
    TL_GEOMETRY_GLOBALS(VALUE, OBJECT)         \
    TL_INPUT_GLOBALS(VALUE, OBJECT)            \
    TL_LISTING_GLOBALS(VALUE, OBJECT)          \
    TL_PANELS_GLOBALS(VALUE, OBJECT)           \
    TL_POOL_GLOBALS(VALUE, OBJECT)             \
    TL_SEARCH_GLOBALS(VALUE, OBJECT)           \
    TL_SETTINGS_GLOBALS(VALUE, OBJECT)         \
    TL_SHARED_SCALARS_GLOBALS(VALUE, OBJECT)   \
    TL_TIMING_GLOBALS(VALUE, OBJECT)           \
    TL_VIEW_GLOBALS(VALUE, OBJECT)

namespace tl {

// The defaults that start-up sets before the window opens: durations, tap and click logs, cursor
// shape, pass rate and activity, colours, benchmark flags, the screen kind. LASTHIT is start-up's.
void setDefaults();
// Every global to its start value, then the defaults: the default list size (186 x 48), the
// directory view from its first line with the cursor line on row 1; everything else 0 or empty.
void resetState();

}  // namespace tl
