// Drawing frames with OpenGL: every cell of a frame in one call into an offscreen picture of the
// page's own size, which is then shown stretched to the window.
#pragma once

#include "console/window/frame.h"
#include "console/window/glyph_atlas.h"

namespace con {

class Renderer {
public:
    // Needs the window's OpenGL context, current, with its entry points resolved (GLEW).
    Renderer();

    // Draws the frame into the offscreen picture unless it gives the picture drawn last; true when drawn.
    bool draw(const Frame& frame);
    // Puts the offscreen picture into the window's back buffer, stretched to its size.
    void show(int windowWidth, int windowHeight, bool smooth);

private:
    void fitPicture(int width, int height);
    void uploadCells(const Page& page);
    void drawRectangles(const Page& page);

    AtlasCache atlases_;
    Frame drawn_;             // the frame in the offscreen picture
    bool anyDrawn_ = false;
    unsigned program_ = 0;    // the shader that draws the cells
    unsigned emptyVertexArray_ = 0;
    unsigned cells_ = 0;      // texture: code, foreground, background per cell
    int cellsColumns_ = 0, cellsRows_ = 0;
    unsigned picture_ = 0;    // texture: the page's picture, and its framebuffer
    unsigned pictureBuffer_ = 0;
    int pictureWidth_ = 0, pictureHeight_ = 0;
    int uniformCells_ = -1, uniformAtlas_ = -1, uniformPalette_ = -1, uniformCellSize_ = -1;
    int uniformPageHeight_ = -1, uniformCursor_ = -1;
};

}  // namespace con
