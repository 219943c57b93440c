// The status row below the list window: busy and done lines, the position readout, the
// progress bar and the scroll benchmark's report.
#pragma once

#include <cstdint>
#include <string>

namespace tl {

// "Offset: ppp%; Line: n]" ending in column XDIMCOL; the rest of the row keeps what it held.
// Shown by the caller's next display request.
void UPDATECLL(std::int64_t line);

// "[Status: BUSY; " and a bar of done/total of the row, over a hint with the rate in KB/s.
// Displays.
void UPDATENEXTTOCCL_PROGRESSBAR(std::int64_t done, std::int64_t total, std::int64_t rate);

// The busy line naming the input that started an action; greys the palette, displays and
// pauses half a second. An empty text becomes two double quotes, in the caller's variable too.
void UPDATENEXTTOCCL_BUSY(std::string& text);
inline void UPDATENEXTTOCCL_BUSY(std::string&& text) { UPDATENEXTTOCCL_BUSY(text); }

// The done line; restores the colour scheme and displays. An empty text becomes two double
// quotes, in the caller's variable too.
void UPDATENEXTTOCCL_DONE(std::string& text);
inline void UPDATENEXTTOCCL_DONE(std::string&& text) { UPDATENEXTTOCCL_DONE(text); }

// The time of the last scroll benchmark, from TIMESCROLLA to TIMESCROLLB, with its rate when the
// window is wider than 130 columns. The caller displays.
void REPORTTIMETOSCROLL();

}  // namespace tl
