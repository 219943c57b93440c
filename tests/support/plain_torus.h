// The torus renderer's arithmetic done plainly, each angle step's sine and cosine taken anew: the
// reference that the renderer's frames are held against, byte for byte, in tests and benchmarks.
#pragma once

#include <cstdint>

namespace testing_support {

// Draws into frame (rows x columns bytes) what the renderer draws for the same arguments.
void plainTorus(char* frame, std::int32_t rows, std::int32_t columns, float a, float b, std::int32_t rowOffset,
                std::int32_t columnOffset, std::int32_t columnScale, std::int32_t rowScale);

}  // namespace testing_support
