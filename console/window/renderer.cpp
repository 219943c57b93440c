// The OpenGL side of the window: shaders, the cell and atlas textures, and the offscreen picture.
#include "console/window/renderer.h"

#include <GL/glew.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace con {

namespace {

// One triangle that covers the viewport, made from the vertex number alone.
constexpr const char* vertexShader = R"(#version 130
void main() {
    vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Each pixel of the page finds its cell, the cell's glyph in the atlas (laid out as glyph_atlas.h
// draws it) and mixes the cell's two palette colours by the glyph's coverage.
constexpr const char* fragmentShader = R"(#version 130
uniform usampler2D cells;     // per cell: code, foreground, background
uniform sampler2D atlas;      // 16 x 16 glyph cells, rows from the top
uniform vec3 palette[16];
uniform ivec2 cellSize;
uniform int pageHeight;
uniform ivec4 cursor;         // column and row from 0, first and last pixel row; column -1 when hidden
out vec4 colour;
void main() {
    ivec2 pixel = ivec2(int(gl_FragCoord.x), pageHeight - 1 - int(gl_FragCoord.y));
    ivec2 cell = pixel / cellSize;
    ivec2 inside = pixel - cell * cellSize;
    uvec3 c = texelFetch(cells, cell, 0).rgb;
    int code = int(c.r);
    float ink = texelFetch(atlas, ivec2(code % 16, code / 16) * cellSize + inside, 0).r;
    if (cell == cursor.xy && inside.y >= cursor.z && inside.y <= cursor.w) ink = 1.0;
    colour = vec4(mix(palette[c.b & 15u], palette[c.g & 15u], ink), 1.0);
}
)";

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "treloom: OpenGL: %s\n", what.c_str());
    std::exit(1);
}

GLuint compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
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

GLuint linkCellProgram() {
    const GLuint program = glCreateProgram();
    glAttachShader(program, compile(GL_VERTEX_SHADER, vertexShader));
    glAttachShader(program, compile(GL_FRAGMENT_SHADER, fragmentShader));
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
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

unsigned uploadAtlas(const GlyphAtlas& atlas) {
    const GLuint texture = newTexture();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.width(), atlas.height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                 atlas.coverage.data());
    return texture;
}

}  // namespace

Renderer::Renderer() : atlases_(uploadAtlas) {
    if (!GLEW_VERSION_3_0) fail("version 3.0 or later is needed");
    program_ = linkCellProgram();
    uniformCells_ = glGetUniformLocation(program_, "cells");
    uniformAtlas_ = glGetUniformLocation(program_, "atlas");
    uniformPalette_ = glGetUniformLocation(program_, "palette");
    uniformCellSize_ = glGetUniformLocation(program_, "cellSize");
    uniformPageHeight_ = glGetUniformLocation(program_, "pageHeight");
    uniformCursor_ = glGetUniformLocation(program_, "cursor");
    glGenVertexArrays(1, &emptyVertexArray_);
    cells_ = newTexture();
    picture_ = newTexture();
    glGenFramebuffers(1, &pictureBuffer_);
}

void Renderer::fitPicture(int width, int height) {
    if (width == pictureWidth_ && height == pictureHeight_) return;
    pictureWidth_ = width;
    pictureHeight_ = height;
    glBindTexture(GL_TEXTURE_2D, picture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindFramebuffer(GL_FRAMEBUFFER, pictureBuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) fail("the offscreen picture is unusable");
}

// The cells go up as they are: three bytes each, code, foreground, background.
void Renderer::uploadCells(const Page& page) {
    glBindTexture(GL_TEXTURE_2D, cells_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (page.columns != cellsColumns_ || page.rows != cellsRows_) {
        cellsColumns_ = page.columns;
        cellsRows_ = page.rows;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8UI, page.columns, page.rows, 0, GL_RGB_INTEGER, GL_UNSIGNED_BYTE,
                     page.cells.data());
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, page.columns, page.rows, GL_RGB_INTEGER, GL_UNSIGNED_BYTE,
                        page.cells.data());
    }
}

// Rectangle outlines, one pixel wide, in page pixels from the top left; each edge is a cleared strip.
void Renderer::drawRectangles(const Page& page) {
    if (page.rectangles.empty()) return;
    glEnable(GL_SCISSOR_TEST);
    for (const Rectangle& r : page.rectangles) {
        const std::uint32_t rgb = page.palette[r.colour & 15];
        glClearColor(((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1.0f);
        const int left = std::min(r.x1, r.x2), right = std::max(r.x1, r.x2);
        const int top = std::min(r.y1, r.y2), bottom = std::max(r.y1, r.y2);
        const int width = right - left + 1, height = bottom - top + 1;
        const auto strip = [&](int x, int y, int w, int h) {  // y from the top
            glScissor(x, pictureHeight_ - y - h, w, h);
            glClear(GL_COLOR_BUFFER_BIT);
        };
        strip(left, top, width, 1);
        strip(left, bottom, width, 1);
        strip(left, top, 1, height);
        strip(right, top, 1, height);
    }
    glDisable(GL_SCISSOR_TEST);
}

bool Renderer::draw(const Frame& frame) {
    if (anyDrawn_ && sameFrame(frame, drawn_)) return false;
    const Page& page = frame.page;
    fitPicture(frame.pixelWidth(), frame.pixelHeight());
    uploadCells(page);

    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, atlases_.texture(frame.font));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, cells_);

    GLfloat palette[16 * 3];
    for (int i = 0; i < 16; ++i) {
        palette[3 * i] = ((page.palette[i] >> 16) & 0xFF) / 255.0f;
        palette[3 * i + 1] = ((page.palette[i] >> 8) & 0xFF) / 255.0f;
        palette[3 * i + 2] = (page.palette[i] & 0xFF) / 255.0f;
    }
    // The cursor's scan lines 0 to 31 span the cell's height; first after last shows none.
    const int cellHeight = frame.font.cellHeight;
    const bool cursorShown = page.cursorVisible && page.firstScanLine <= page.lastScanLine;
    const int firstRow = page.firstScanLine * cellHeight / 32;
    const int lastRow = std::max(firstRow, (page.lastScanLine + 1) * cellHeight / 32 - 1);

    glUseProgram(program_);
    glUniform1i(uniformCells_, 0);
    glUniform1i(uniformAtlas_, 1);
    glUniform3fv(uniformPalette_, 16, palette);
    glUniform2i(uniformCellSize_, frame.font.cellWidth, cellHeight);
    glUniform1i(uniformPageHeight_, pictureHeight_);
    glUniform4i(uniformCursor_, cursorShown ? page.cursorColumn() - 1 : -1, page.cursorRow() - 1, firstRow, lastRow);

    glBindFramebuffer(GL_FRAMEBUFFER, pictureBuffer_);
    glViewport(0, 0, pictureWidth_, pictureHeight_);
    glBindVertexArray(emptyVertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glUseProgram(0);
    drawRectangles(page);

    drawn_ = frame;
    anyDrawn_ = true;
    return true;
}

void Renderer::show(int windowWidth, int windowHeight, bool smooth) {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (!anyDrawn_) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, pictureBuffer_);
    glBlitFramebuffer(0, 0, pictureWidth_, pictureHeight_, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT,
                      smooth ? GL_LINEAR : GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

}  // namespace con
