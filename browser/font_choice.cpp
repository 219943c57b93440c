// The font table: which file and pixel size each key selects.
#include "browser/font_choice.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>

#include "state/folders.h"
#include "state/settings.h"
#include "console/console.h"

namespace tl {

namespace {

struct FontSetting {
    std::string_view key;   // empty for the default font
    std::int32_t* handle;
    std::string_view file;
    int pixelSize;
};

// In loading order.
const std::array<FontSetting, 11> fontTable = {{
    {"", &FNTHANDLE, "MxPlus_ToshibaTxL2_8x16.ttf", 16},
    {"F", &FNTHANDLEF, "Mx437_FMTowns_re_8x16.ttf", 16},
    {"D", &FNTHANDLED, "Mx437_FMTowns_re_8x16-2x.ttf", 16},
    {"S", &FNTHANDLES, "Mx437_CL_Stingray_8x16.ttf", 16},
    {"V", &FNTHANDLEV, "Px437_DOS-V_re_JPN12.ttf", 12},
    {"C", &FNTHANDLEC, "Px437_CompaqThin_8x16.ttf", 16},
    {"4", &FNTHANDLE4, "Px437_Cordata_PPC-400.ttf", 32},
    {"T", &FNTHANDLET, "MxPlus_ToshibaTxL2_8x16.ttf", 32},
    {"8", &FNTHANDLE8, "Mx437_ToshibaTxL2_8x8.ttf", 8},
    {"A", &FNTHANDLEA, "Px437_Portfolio_6x8.ttf", 8},
    {"J", &FNTHANDLEJ, "Mx437_DOS-V_re_JPN24.ttf", 24},
}};

// Only a whole key selects its font; any other text selects the default font.
std::int32_t handleForKey(const std::string& key) {
    for (const FontSetting& font : fontTable) {
        if (!font.key.empty() && font.key == key) return *font.handle;
    }
    return FNTHANDLE;
}

}  // namespace

void loadFonts() {
    for (const FontSetting& font : fontTable) {
        *font.handle = con::loadFont(PSPLIKE + std::string(font.file), font.pixelSize);
    }
}

void chooseFont() {
    std::string key = WAITINGFORAKEY;
    for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::int32_t handle = handleForKey(key);
    if (handle < 1) return;
    con::selectFont(handle);
    con::display();
}

}  // namespace tl
