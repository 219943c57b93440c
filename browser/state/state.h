// Every global of the browser, and the procedures that put them back to their start values.
#pragma once

#include "colours.h"
#include "combo_flags.h"
#include "cursor.h"
#include "detection.h"
#include "folders.h"
#include "geometry.h"
#include "input.h"
#include "listing.h"
#include "panels.h"
#include "pool.h"
#include "settings.h"
#include "shared_scalars.h"
#include "timing.h"
#include "view.h"

namespace tl {

// The defaults that start-up sets before the window opens: durations, tap and click logs, cursor
// shape, pass rate and activity, colours, benchmark flags, the screen kind. LASTHIT is start-up's.
void SETDEFAULTS();
// Every global to its start value: the defaults, the default list size (186 x 48), the
// directory view from its first line with the cursor line on row 1; everything else 0 or empty.
void resetState();

}  // namespace tl
