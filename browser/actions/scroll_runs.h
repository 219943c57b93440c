// The scroll benchmarks: both Shift keys start a run that scrolls the list a line a pass, both
// Ctrl keys one that pages it down a page a pass; each goes on by itself to the list's end and
// reports its time and rate in the status row. Esc stops either without a report.
#pragma once

namespace tl {

// While Esc is held: both runs stop where they are.
void stopScrollRunsOnEsc();

// While both Shift keys are held, or while the line run goes on: the frame one line down, or at
// the list's end the report. The run's time counts from the pass that started it.
void runLineScroll();

// While both Ctrl keys are held, or while the page run goes on: a page down, or at the last full
// page the report. The run's time counts from the last pass in which both Ctrl keys were held.
void runPageScroll();

}  // namespace tl
