// The key-combination flags taken from the key-down state, and the two lock-key queries.
#pragma once

#include <cstdint>
#include <string_view>

namespace tl {

// Sets all 87 ComboFlags: 1 while every key of a flag is held, 0 otherwise.
void RETURNCOMBO();

// -1 while the caps lock (num lock) is on, 0 otherwise; 0 also when the state cannot be read.
std::int16_t ISCAPSLOCKON();
std::int16_t ISNUMLOCKON();

// The lock state that an "xset -q" keyboard report gives: -1 when the last line that contains
// onText or offText contains onText, 0 when it contains offText or when no line does.
std::int16_t lockStateInXsetReport(std::string_view report, std::string_view onText, std::string_view offText);

}  // namespace tl
