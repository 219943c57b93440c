// The statistics' patterns, in the order their rows are shown.
#include "browser/popular_formats.h"

#include <array>
#include <string_view>

#include "state/shared_scalars.h"

namespace tl {

// Each call writes the same forty entries again, so calling it more than once leaves the same
// result.
void fillPopularFormats() {
    // With fewer than 40 patterns listed, the remaining entries would be empty views, and more
    // than 40 would not compile.
    static constexpr std::array<std::string_view, 40> patterns = {
        "*.MOBI", "*.EPUB", "*.PDF", "*.DOC", "*.DJVU", "*.RTF", "*.PS",  "*.HTM", "*.HTML", "*.TXT",
        "*.JSON", "*.XML",  "*.CHM", "*.PNG", "*.JPG",  "*.GIF", "*.TAR", "*.ZIP", "*.RAR",  "*.7Z",
        "*.BZ2",  "*.GZ",   "*.XZ",  "*.ASM", "*.H",    "*.C",   "*.CPP", "*.DLL", "*.OBJ",  "*.LIB",
        "*.EXE",  "*.BAT",  "*.SH",  "*.MP3", "*.MP4",  "*.MKV", "*.AVI", "*.WAV", "*.FLAC", "*.ISO"};
    // Index k + 1 fills entries 1 to 40; entry 0 is never written here.
    for (std::size_t k = 0; k < patterns.size(); ++k) POPULARFORMATS[static_cast<std::int64_t>(k) + 1] = patterns[k];
}

}  // namespace tl
