// The program's own icon, drawn in code: a small listing with its inverse cursor line.
#pragma once

#include <cstdint>
#include <vector>

namespace con {

struct Icon {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, row by row from the top
};

Icon programIcon();

}  // namespace con
