// The OpenGL side of the window: the cell shader and its textures.
#include "console/window/renderer.h"

#include <glad/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "console/window/window_system.h"

namespace con {

namespace {

// One triangle that covers the viewport, made from the vertex number alone; `page` runs over the
// page's pixels from its top left, so that each window pixel gets the page position of its centre.
constexpr const char* vertexShader = R"(
uniform vec2 pagePixels;       // the page's width and height in pixels
out vec2 page;
void main() {
    vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    page = vec2(corner.x, 1.0 - corner.y) * pagePixels;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Each window pixel finds the page pixel under it, that pixel's cell, the cell's glyph in the
// atlas texture, and mixes the cell's two colours by the glyph's coverage. Built twice: as is, and
// with SMOOTH defined, blending the four page pixels around the window pixel's centre (a branch on
// a uniform would run both ways in a software renderer).
constexpr const char* fragmentShader = R"(
uniform usampler2D cells;      // per cell: foreground and background red, green, blue (low byte first), glyph's left and top
uniform sampler2D atlas;       // the glyph atlas and the cursor's glyph
uniform vec2 cellSize;
uniform vec2 pageCells;        // columns and rows
in vec2 page;                  // the page position of the window pixel's centre
out vec4 colour;

vec3 rgb(uint bytes) { return vec3(uvec3(bytes, bytes >> 8u, bytes >> 16u) & 255u) / 255.0; }

vec3 pagePixel(vec2 pixel) {
    vec2 cell = floor(pixel / cellSize);
    vec2 inside = pixel - cell * cellSize;
    uvec4 c = texelFetch(cells, ivec2(cell), 0);
    float coverage = texelFetch(atlas, ivec2(c.ba) + ivec2(inside), 0).r;
    return mix(rgb(c.g), rgb(c.r), coverage);
}

void main() {
    vec2 centre = page;
    vec2 last = pageCells * cellSize - 1.0;
#ifndef SMOOTH
    colour = vec4(pagePixel(min(floor(centre), last)), 1.0);
#else
    vec2 low = floor(centre - 0.5);
    vec2 weight = centre - 0.5 - low;
    vec2 high = min(low + 1.0, last);
    low = max(low, vec2(0.0));
    vec3 top = mix(pagePixel(low), pagePixel(vec2(high.x, low.y)), weight.x);
    vec3 bottom = mix(pagePixel(vec2(low.x, high.y)), pagePixel(high), weight.x);
    colour = vec4(mix(top, bottom, weight.y), 1.0);
#endif
}
)";

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "treloom: OpenGL: %s\n", what.c_str());
    // Not exit(): the program thread still runs, and static destructors would pull its page,
    // locks and input tables away under it.
    std::fflush(stdout);
    std::_Exit(1);
}

// The window system resolves each entry point in the context that it made current.
void loadEntryPoints() {
    if (gladLoadGL(native::glFunction) == 0) fail("cannot load the entry points");
    if (!GLAD_GL_VERSION_3_0) fail("version 3.0 or later is needed");
}

GLuint compile(GLenum kind, const char* preamble, const char* source) {
    const GLuint shader = glCreateShader(kind);
    const char* parts[] = {preamble, source};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        fail(std::string("cannot compile a shader: ") + log);
    }
    return shader;
}

GLuint linkCellProgram(bool smooth) {
    const GLuint program = glCreateProgram();
    glAttachShader(program, compile(GL_VERTEX_SHADER, "#version 130\n", vertexShader));
    glAttachShader(program, compile(GL_FRAGMENT_SHADER, smooth ? "#version 130\n#define SMOOTH\n" : "#version 130\n",
                                    fragmentShader));
    glBindFragDataLocation(program, 0, "colour");
    glLinkProgram(program);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) fail("cannot link the cell shader");
    return program;
}

GLuint newTexture() {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return texture;
}

// The atlas texture is the atlas with a row of cells more below it, whose first cell holds the
// glyph under the cursor with the cursor's scan lines drawn in; the cursor's cell is drawn from
// there, so that no pixel has to ask whether it lies in the cursor.
unsigned uploadAtlas(const GlyphAtlas& atlas) {
    const GLuint texture = newTexture();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.width(), atlas.height() + atlas.cellHeight, 0, GL_RED, GL_UNSIGNED_BYTE,
                 nullptr);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, atlas.width(), atlas.height(), GL_RED, GL_UNSIGNED_BYTE, atlas.coverage.data());
    return texture;
}

// A palette colour (0xRRGGBB) as red in the low byte, then green, then blue.
std::uint32_t rgbBytes(std::uint32_t rgb) { return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16); }

}  // namespace

Renderer::CellProgram Renderer::cellProgram(bool smooth) {
    CellProgram program;
    program.id = linkCellProgram(smooth);
    program.cells = glGetUniformLocation(program.id, "cells");
    program.atlas = glGetUniformLocation(program.id, "atlas");
    program.cellSize = glGetUniformLocation(program.id, "cellSize");
    program.pageCells = glGetUniformLocation(program.id, "pageCells");
    program.pagePixels = glGetUniformLocation(program.id, "pagePixels");
    return program;
}

Renderer::Renderer() : atlases_(uploadAtlas) {
    loadEntryPoints();
    nearest_ = cellProgram(false);
    smooth_ = cellProgram(true);
    glGenVertexArrays(1, &emptyVertexArray_);
    cells_ = newTexture();
}

// The rows of cells that differ from the frame drawn last, in runs; every row when anything
// but cells and the cursor differs.
std::vector<Renderer::Rows> Renderer::changedRows(const Frame& frame) const {
    const Page& page = frame.page;
    const Page& last = drawn_.page;
    if (page.columns != last.columns || page.rows != last.rows || !frame.font.sameFont(drawn_.font) ||
        page.palette != last.palette || page.rectangles != last.rectangles) {
        return {{0, page.rows - 1}};
    }
    std::vector<bool> changed(static_cast<std::size_t>(page.rows), false);
    const auto width = static_cast<std::size_t>(page.columns);
    for (std::size_t row = 0; row < changed.size(); ++row) {
        changed[row] = std::memcmp(&page.cells[row * width], &last.cells[row * width], width * sizeof(Cell)) != 0;
    }
    if (!sameCursor(page, last)) {
        if (last.cursorVisible) changed[static_cast<std::size_t>(last.cursorRow() - 1)] = true;
        if (page.cursorVisible) changed[static_cast<std::size_t>(page.cursorRow() - 1)] = true;
    }
    std::vector<Rows> runs;
    for (int row = 0; row < page.rows; ++row) {
        if (!changed[static_cast<std::size_t>(row)]) continue;
        if (!runs.empty() && runs.back().last == row - 1) {
            runs.back().last = row;
        } else {
            runs.push_back({row, row});
        }
    }
    return runs;
}

// The cells go up with their palette colours resolved and their glyphs found, four words a cell:
// the foreground's red, green and blue from the low byte up; the background's; the left and the
// top of the cell's glyph in the atlas texture. The runs of rows go up one by one.
void Renderer::upload(const Frame& frame, const std::vector<Rows>& rows) {
    const Page& page = frame.page;
    const AtlasCache::Entry& glyphs = atlases_.entry(frame.font);
    const int cellWidth = frame.font.cellWidth;
    const int cellHeight = frame.font.cellHeight;
    const bool cursorShown = page.cursorVisible && page.firstScanLine <= page.lastScanLine;
    const auto cursor = cursorShown ? static_cast<std::size_t>(page.cursorRow() - 1) * static_cast<std::size_t>(page.columns) +
                                          static_cast<std::size_t>(page.cursorColumn() - 1)
                                    : page.cells.size();
    glBindTexture(GL_TEXTURE_2D, cells_);
    if (page.columns != textureColumns_ || page.rows != textureRows_) {
        textureColumns_ = page.columns;
        textureRows_ = page.rows;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32UI, page.columns, page.rows, 0, GL_RGBA_INTEGER, GL_UNSIGNED_INT, nullptr);
    }
    for (const Rows& run : rows) {
        const auto first = static_cast<std::size_t>(run.first) * static_cast<std::size_t>(page.columns);
        const auto end = static_cast<std::size_t>(run.last + 1) * static_cast<std::size_t>(page.columns);
        texels_.resize(4 * (end - first));
        std::uint32_t* texel = texels_.data();
        for (std::size_t i = first; i < end; ++i, texel += 4) {
            const Cell cell = page.cells[i];
            texel[0] = rgbBytes(page.palette[cell.foreground & 15]);
            texel[1] = rgbBytes(page.palette[cell.background & 15]);
            texel[2] = i == cursor ? 0 : static_cast<std::uint32_t>(cell.code % 16 * cellWidth);
            texel[3] = static_cast<std::uint32_t>((i == cursor ? 16 : cell.code / 16) * cellHeight);
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, run.first, page.columns, run.last - run.first + 1, GL_RGBA_INTEGER,
                        GL_UNSIGNED_INT, texels_.data());
    }
    atlas_ = glyphs.texture;
    if (cursorShown) uploadCursorGlyph(frame, glyphs.atlas, page.cells[cursor].code);
    drawn_ = frame;
    anyDrawn_ = true;
}

// The glyph under the cursor, into the cell below the atlas; the cursor's scan lines 0 to 31 span
// the cell's height.
void Renderer::uploadCursorGlyph(const Frame& frame, const GlyphAtlas& atlas, int code) {
    const Page& page = frame.page;
    const int cellWidth = atlas.cellWidth;
    const int cellHeight = atlas.cellHeight;
    const int firstRow = page.firstScanLine * cellHeight / 32;
    const int lastRow = std::max(firstRow, (page.lastScanLine + 1) * cellHeight / 32 - 1);
    cursorGlyph_.resize(static_cast<std::size_t>(cellWidth) * static_cast<std::size_t>(cellHeight));
    for (int y = 0; y < cellHeight; ++y) {
        const std::uint8_t* from = &atlas.coverage[static_cast<std::size_t>(code / 16 * cellHeight + y) * static_cast<std::size_t>(atlas.width()) +
                                                   static_cast<std::size_t>(code % 16 * cellWidth)];
        std::uint8_t* to = &cursorGlyph_[static_cast<std::size_t>(y) * static_cast<std::size_t>(cellWidth)];
        if (y >= firstRow && y <= lastRow) {
            std::fill_n(to, cellWidth, std::uint8_t{255});
        } else {
            std::copy_n(from, cellWidth, to);
        }
    }
    glBindTexture(GL_TEXTURE_2D, atlas_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, atlas.height(), cellWidth, cellHeight, GL_RED, GL_UNSIGNED_BYTE, cursorGlyph_.data());
}

// The window rows that show the rows of cells: the page's own rows when it is not stretched;
// else with a window row more on each side for the rounding of the stretch, and a page pixel more
// for the smoothing's reach.
Band Renderer::windowBand(const Rows& rows) const {
    const int pageTop = rows.first * drawn_.font.cellHeight;
    const int pageBottom = (rows.last + 1) * drawn_.font.cellHeight;
    if (view_.height == drawn_.pixelHeight() && !view_.smooth) return {pageTop, pageBottom - pageTop};
    const double perPagePixel = static_cast<double>(view_.height) / static_cast<double>(drawn_.pixelHeight());
    const double reach = view_.smooth ? perPagePixel : 0.0;
    const int top = std::clamp(static_cast<int>(std::floor(pageTop * perPagePixel - reach)) - 1, 0, view_.height);
    const int bottom = std::clamp(static_cast<int>(std::ceil(pageBottom * perPagePixel + reach)) + 1, 0, view_.height);
    return {top, bottom - top};
}

void Renderer::render(const std::vector<Band>& bands) {
    const Page& page = drawn_.page;
    const float cellWidth = static_cast<float>(drawn_.font.cellWidth);
    const float cellHeight = static_cast<float>(drawn_.font.cellHeight);

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, view_.width, view_.height);
    const CellProgram& program = view_.smooth ? smooth_ : nearest_;
    glUseProgram(program.id);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, atlas_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, cells_);
    glUniform1i(program.cells, 0);
    glUniform1i(program.atlas, 1);
    glUniform2f(program.cellSize, cellWidth, cellHeight);
    glUniform2f(program.pageCells, static_cast<float>(page.columns), static_cast<float>(page.rows));
    glUniform2f(program.pagePixels, static_cast<float>(drawn_.pixelWidth()), static_cast<float>(drawn_.pixelHeight()));
    glBindVertexArray(emptyVertexArray_);
    glEnable(GL_SCISSOR_TEST);
    for (const Band& band : bands) {
        glScissor(0, view_.height - band.top - band.height, view_.width, band.height);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    glUseProgram(0);
    for (const Band& band : bands) drawRectangles(band);
}

// Rectangle outlines, one page pixel wide, in page pixels from the top left, stretched with the
// page; each edge is a cleared strip of the window, as far as it lies in the band.
void Renderer::drawRectangles(const Band& band) {
    const Page& page = drawn_.page;
    if (page.rectangles.empty()) return;
    const float scaleX = static_cast<float>(view_.width) / static_cast<float>(drawn_.pixelWidth());
    const float scaleY = static_cast<float>(view_.height) / static_cast<float>(drawn_.pixelHeight());
    const auto strip = [&](int x, int y, int w, int h) {
        const int left = static_cast<int>(static_cast<float>(x) * scaleX);
        const int top = static_cast<int>(static_cast<float>(y) * scaleY);
        const int right = std::max(left + 1, static_cast<int>(static_cast<float>(x + w) * scaleX));
        const int bottom = std::min(std::max(top + 1, static_cast<int>(static_cast<float>(y + h) * scaleY)), band.top + band.height);
        const int shownTop = std::max(top, band.top);
        if (shownTop >= bottom) return;
        glScissor(left, view_.height - bottom, right - left, bottom - shownTop);
        glClear(GL_COLOR_BUFFER_BIT);
    };
    glEnable(GL_SCISSOR_TEST);
    for (const Rectangle& r : page.rectangles) {
        const std::uint32_t rgb = page.palette[r.colour & 15];
        glClearColor(((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1.0f);
        const int left = std::min(r.x1, r.x2), right = std::max(r.x1, r.x2);
        const int top = std::min(r.y1, r.y2), bottom = std::max(r.y1, r.y2);
        strip(left, top, right - left + 1, 1);
        strip(left, bottom, right - left + 1, 1);
        strip(left, top, 1, bottom - top + 1);
        strip(right, top, 1, bottom - top + 1);
    }
    glDisable(GL_SCISSOR_TEST);
}

std::vector<Band> Renderer::draw(const Frame& frame, const View& view, bool kept) {
    if (frame.page.rows < 1 || frame.page.columns < 1) return {};
    const std::vector<Rows> rows = anyDrawn_ ? changedRows(frame) : std::vector<Rows>{{0, frame.page.rows - 1}};
    if (rows.empty() && view == view_) return {};
    const bool whole = !anyDrawn_ || !kept || !(view == view_);
    if (!rows.empty()) upload(frame, rows);
    view_ = view;
    std::vector<Band> bands;
    if (whole) {
        bands.push_back({0, view_.height});
    } else {
        for (const Rows& run : rows) bands.push_back(windowBand(run));
    }
    render(bands);
    return bands;
}

void Renderer::redraw(const View& view) {
    if (!anyDrawn_) return;
    view_ = view;
    render({{0, view_.height}});
}

void Renderer::clear() { glClear(GL_COLOR_BUFFER_BIT); }

}  // namespace con
