// Every global of the browser, and the procedures that put them back to their start values.
#pragma once

#include "state/colours.h"
#include "state/combo_flags.h"
#include "state/cursor.h"
#include "state/detection.h"
#include "state/folders.h"
#include "state/geometry.h"
#include "state/input.h"
#include "state/listing.h"
#include "state/panels.h"
#include "state/pool.h"
#include "state/settings.h"
#include "state/shared_scalars.h"
#include "state/timing.h"
#include "state/view.h"

namespace tl {

// The defaults that start-up sets before the window opens: durations, tap and click logs, cursor
// shape, pass rate and activity, colours, benchmark flags, the screen kind. LASTHIT is start-up's.
void SETDEFAULTS();
// Every global to its start value: the defaults, the default list size (186 x 48), the
// directory view from its first line with the cursor line on row 1; everything else 0 or empty.
void resetState();

}  // namespace tl
