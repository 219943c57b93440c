// Loading fonts: each file is read once, measured with FreeType and kept by handle.
#include "console/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdio>
#include <memory>
#include <mutex>

#include "console/console.h"
#include "console/page.h"

namespace con {

namespace {

std::vector<FontFile>& fonts() {  // handle n is element n - 1
    static std::vector<FontFile> table;
    return table;
}

// The whole file; false when it cannot be read to its end, as a folder cannot.
bool readWholeFile(const std::string& path, std::vector<unsigned char>& bytes) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) return false;
    unsigned char chunk[65536];
    std::size_t count = 0;
    while ((count = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) {
        bytes.insert(bytes.end(), chunk, chunk + count);
    }
    return std::ferror(file.get()) == 0;
}

}  // namespace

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

int loadFont(const std::string& path, int pixelSize) {
    if (pixelSize < 1) return -1;
    FontFile font{path, {}, pixelSize, 0, 0};
    if (!readWholeFile(path, font.bytes)) return -1;
    if (!measureFont(font.bytes, pixelSize, font.cellWidth, font.cellHeight)) return -1;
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
