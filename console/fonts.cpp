// Loading fonts: each file is read once, measured (FreeType on Linux, stb_truetype on Windows,
// where FreeType is not at hand) and kept by handle.
#include "console/fonts.h"

#ifdef _WIN32
#include <stb_truetype.h>
#else
#include <ft2build.h>
#include FT_FREETYPE_H
#endif

#include <cmath>
#include <cstdio>
#include <memory>
#include <mutex>

#include "console/console.h"
#include "console/page.h"
#include "platform/system.h"

namespace con {

namespace {

std::vector<FontFile>& fonts() {  // handle n is element n - 1
    static std::vector<FontFile> table;
    return table;
}

// The whole file; false when it cannot be read to its end, or is no regular file.
bool readWholeFile(const std::string& path, std::vector<unsigned char>& bytes) {
    os::OpenFailure failure;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(os::openRegularFile(path.c_str(), failure), std::fclose);
    if (!file) return false;
    unsigned char chunk[65536];
    std::size_t count = 0;
    while ((count = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) {
        bytes.insert(bytes.end(), chunk, chunk + count);
    }
    return std::ferror(file.get()) == 0;
}

}  // namespace

#ifdef _WIN32

namespace {

// stb_truetype trusts the file: before it reads a table, every table that the font's directory
// lists must lie within the bytes.
bool tablesWithinFile(const std::vector<unsigned char>& bytes, std::size_t start) {
    const auto at = [&](std::size_t offset, int size) {
        std::uint32_t value = 0;
        for (int i = 0; i < size; ++i) value = value << 8 | bytes[offset + i];
        return value;
    };
    if (start + 12 > bytes.size()) return false;
    const std::size_t tables = at(start + 4, 2);
    if (start + 12 + 16 * tables > bytes.size()) return false;
    for (std::size_t record = start + 12; record < start + 12 + 16 * tables; record += 16) {
        if (std::uint64_t{at(record + 8, 4)} + at(record + 12, 4) > bytes.size()) return false;
    }
    return true;
}

}  // namespace

// As FreeType measures on Linux: the em is pixelSize pixels and the cell as wide as the advance
// of "M", rounded; a font without "M" falls back to its widest advance.
bool measureFont(const std::vector<unsigned char>& bytes, int pixelSize, int& cellWidth, int& cellHeight) {
    if (bytes.size() < 12) return false;
    const int start = stbtt_GetFontOffsetForIndex(bytes.data(), 0);
    if (start < 0 || !tablesWithinFile(bytes, static_cast<std::size_t>(start))) return false;
    stbtt_fontinfo font;
    if (stbtt_InitFont(&font, bytes.data(), start) == 0 || font.hhea == 0 || font.hmtx == 0) return false;
    const float scale = stbtt_ScaleForMappingEmToPixels(&font, static_cast<float>(pixelSize));
    int advance = bytes[font.hhea + 10] << 8 | bytes[font.hhea + 11];  // the hhea table's widest advance
    if (stbtt_FindGlyphIndex(&font, 'M') != 0) stbtt_GetCodepointHMetrics(&font, 'M', &advance, nullptr);
    cellWidth = static_cast<int>(std::lround(advance * scale));
    cellHeight = pixelSize;
    return cellWidth > 0;
}

#else

bool measureFont(const std::vector<unsigned char>& bytes, int pixelSize, int& cellWidth, int& cellHeight) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return false;
    FT_Face face = nullptr;
    bool ok = FT_New_Memory_Face(library, bytes.data(), static_cast<FT_Long>(bytes.size()), 0, &face) == 0 &&
              FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) == 0;
    if (ok) {
        // The cell is as wide as the advance of "M", which in a monospace font is every glyph's;
        // a font without "M" falls back to its widest advance.
        cellWidth = static_cast<int>(std::lround(face->size->metrics.max_advance / 64.0));
        if (FT_Load_Char(face, 'M', FT_LOAD_DEFAULT) == 0) {
            cellWidth = static_cast<int>(std::lround(face->glyph->advance.x / 64.0));
        }
        cellHeight = pixelSize;
        ok = cellWidth > 0;
    }
    if (face != nullptr) FT_Done_Face(face);
    FT_Done_FreeType(library);
    return ok;
}

#endif

int loadFont(const std::string& path, int pixelSize) {
    if (pixelSize < 1) return -1;
    std::vector<unsigned char> bytes;
    if (!readWholeFile(path, bytes)) return -1;
    FontFile font{path, std::make_shared<const std::vector<unsigned char>>(std::move(bytes)), pixelSize, 0, 0};
    if (!measureFont(*font.bytes, pixelSize, font.cellWidth, font.cellHeight)) return -1;
    // The window's refresh reads the table under the page lock.
    std::lock_guard<std::mutex> guard(pageLock());
    fonts().push_back(std::move(font));
    return static_cast<int>(fonts().size());
}

void unloadFonts() { fonts().clear(); }

const FontFile* fontFile(int handle) {
    if (handle < 1 || handle > static_cast<int>(fonts().size())) return nullptr;
    return &fonts()[handle - 1];
}

void selectFont(int handle) {
    if (handle != 0 && fontFile(handle) == nullptr) {
        raiseError(Error::IllegalFunctionCall, "font handle " + std::to_string(handle));
        return;
    }
    std::lock_guard<std::mutex> guard(pageLock());
    page().font = handle;
}

int selectedFont() { return page().font; }

int fontWidth() {
    const FontFile* font = fontFile(page().font);
    return font != nullptr ? font->cellWidth : builtinFontWidth;
}

int fontHeight() {
    const FontFile* font = fontFile(page().font);
    return font != nullptr ? font->cellHeight : builtinFontHeight;
}

}  // namespace con
