// stb_truetype's code, compiled once for the Windows build: the font loader measures with it and
// the glyph atlases draw with it, both from its header alone.
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
