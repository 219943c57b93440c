// The program's own icon, drawn in code: a small listing with its inverse cursor line.
#pragma once

#include <vector>

namespace con {

// The icon as the window manager's icon property holds it: width, height, then one 0xAARRGGBB
// value per pixel, row by row from the top.
std::vector<unsigned long> programIcon();

}  // namespace con
