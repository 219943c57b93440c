// Every global of the browser, and the procedure that puts them all back to their values
// before start-up (numbers 0, texts and arrays empty).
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

void resetState();

}  // namespace tl
