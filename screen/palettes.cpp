// The busy palette (greys) and the system's colour scheme.
#include "screen/palettes.h"

#include <array>
#include <cstdint>

#include "console/console.h"

namespace tl {

namespace {

constexpr std::uint32_t kOpaque = 0xFF000000;

struct PaletteSetting {
    int index;
    std::uint32_t rgb;
};

// The standard colours first, then the overrides that make the scheme, in the order they are set.
constexpr std::array<PaletteSetting, 26> kScheme = {{
    {0, 0x000000}, {1, 0x0000A8}, {2, 0x00A800}, {3, 0x00A8A8}, {4, 0xA80000}, {5, 0xA800A8},
    {6, 0xA85400}, {7, 0xA8A8A8}, {8, 0x545454}, {9, 0x5454FC}, {10, 0x54FC54}, {11, 0x54FCFC},
    {12, 0xFC5454}, {13, 0xFC54FC}, {14, 0xFCFC54}, {15, 0xFCFCFC},
    {3, 0x009E9E}, {8, 0x3E3E3E}, {4, 0x6E0219}, {12, 0x9A2E45}, {1, 0x944000},
    {14, 0xDE8A00}, {5, 0x21637A}, {13, 0x4D8FA6}, {2, 0x015050}, {10, 0x2D7C7C},
}};

}  // namespace

// The registers give 6-bit levels, so a palette that is already grey comes back slightly
// darker. Every entry is read before any is set.
void GREYSCALING() {
    std::array<int, 16> grey{};
    for (int index = 0; index < 16; ++index) {
        con::selectPaletteReadIndex(index);
        const int red = con::readPaletteLevel() * 4;
        const int green = con::readPaletteLevel() * 4;
        const int blue = con::readPaletteLevel() * 4;
        grey[index] = (red + green + blue) / 3;
    }
    for (int index = 0; index < 16; ++index) {
        const auto v = static_cast<std::uint32_t>(grey[index]);
        con::setPalette(index, kOpaque | v << 16 | v << 8 | v);
    }
}

void SETORIGINALCOLORSCHEME() {
    for (const PaletteSetting& setting : kScheme) con::setPalette(setting.index, kOpaque | setting.rgb);
}

}  // namespace tl
