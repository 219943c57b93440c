// Drawing frames with OpenGL: every cell of a frame in one call, straight into the window's back
// buffer, the page stretched to the window's size (nearest pixels, or smoothed). Where the back
// buffer still holds the frame drawn last, only the rows of cells that changed are drawn again.
#pragma once

#include <cstdint>
#include <vector>

#include "console/glyphs/glyph_atlas.h"
#include "console/window/frame.h"

namespace con {

// Where and how a frame is drawn.
struct View {
    int width = 0;        // the window's size in pixels
    int height = 0;
    bool smooth = false;  // a stretched page is smoothed rather than drawn in whole pixels

    bool operator==(const View&) const = default;
};

// Rows of the window, in pixels from its top.
struct Band {
    int top = 0;
    int height = 0;
};

class Renderer {
public:
    // Needs the window's OpenGL context, current; loads the entry points and ends the process
    // when they are not those of OpenGL 3.0 or later.
    Renderer();

    // Draws the frame into the back buffer, and gives the bands of the window drawn: none when it
    // and the view are those drawn last. With `kept`, the back buffer still holds the frame drawn
    // last, and only the rows of cells that differ from it are drawn; else all of it.
    std::vector<Band> draw(const Frame& frame, const View& view, bool kept);
    // Draws the last frame again, all of it, after the window was exposed or resized.
    void redraw(const View& view);
    // Clears the back buffer.
    void clear();

private:
    // Rows of cells, from 0, first to last.
    struct Rows {
        int first;
        int last;
    };
    std::vector<Rows> changedRows(const Frame& frame) const;
    void upload(const Frame& frame, const std::vector<Rows>& rows);
    void uploadCursorGlyph(const Frame& frame, const GlyphAtlas& atlas, int code);
    Band windowBand(const Rows& rows) const;
    void render(const std::vector<Band>& bands);
    void drawRectangles(const Band& band);

    // A build of the cell shader and where its inputs are.
    struct CellProgram {
        unsigned id = 0;
        int cells = -1, atlas = -1, cellSize = -1, pageCells = -1, pagePixels = -1;
    };
    static CellProgram cellProgram(bool smooth);

    AtlasCache atlases_;
    Frame drawn_;                      // the frame last uploaded
    bool anyDrawn_ = false;
    View view_;                        // the view last drawn
    CellProgram nearest_, smooth_;     // the shader for whole pixels, and for smoothing
    unsigned emptyVertexArray_ = 0;
    unsigned cells_ = 0;               // texture of the cells: colours and where their glyphs are
    int textureColumns_ = 0, textureRows_ = 0;
    std::vector<std::uint32_t> texels_;
    std::vector<std::uint8_t> cursorGlyph_;
    unsigned atlas_ = 0;               // texture of the frame's font, with the cursor's glyph
};

}  // namespace con
