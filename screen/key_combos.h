// The key-combination flags taken from the key-down state, and the two lock-key queries.
#pragma once

#include <cstdint>

namespace tl {

// Sets all 87 ComboFlags: 1 while every key of a flag is held, 0 otherwise.
void RETURNCOMBO();

// -1 while the caps lock (num lock) is on, 0 otherwise; 0 also when the state cannot be read.
std::int16_t ISCAPSLOCKON();
std::int16_t ISNUMLOCKON();

}  // namespace tl
