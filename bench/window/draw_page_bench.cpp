// The cost of a frame of a 186 x 49 page of 8 x 16 cells in a real window, beside the floor of
// this machine's OpenGL: a shader that fills the whole window with one colour. A frame is the
// drawing into the back buffer, which the window keeps between frames, up to glFinish: of a page
// whose every cell changed, of a page on which only the cursor line moved a row, and of an
// unchanged page (compared, not drawn). They are measured in turns, in rounds, so that a busy
// machine weighs on each alike.
// On an X server of its own (Xvfb) unless DISPLAY names one; with Mesa's software renderer there.
// Prints "NAME: VALUE UNIT" lines, each the median of the frames measured, and the ratios.
//   treloom_bench_window
#include <glad/gl.h>
#include <GL/freeglut.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "bench/support/xvfb.h"
#include "console/window/frame.h"
#include "console/window/renderer.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kColumns = 186;
constexpr int kRows = 49;
constexpr int kRounds = 20;
constexpr int kFramesPerRound = 25;

// A listing-like page: codes varying by cell, light grey on blue; `variant` 1 changes every cell.
con::Frame page(int variant) {
    con::Frame frame;
    frame.page.reset(kColumns, kRows);
    for (std::size_t i = 0; i < frame.page.cells.size(); ++i) {
        const auto n = static_cast<unsigned>(i + variant);
        frame.page.cells[i] = con::Cell{static_cast<std::uint8_t>(33 + n % 200), static_cast<std::uint8_t>(variant ? 14 : 7),
                                        static_cast<std::uint8_t>(variant ? 0 : 1)};
    }
    return frame;
}

// The listing page with its cursor line, black on light grey, on `row` (from 1).
con::Frame cursorLineOn(int row) {
    con::Frame frame = page(0);
    for (int column = 1; column <= kColumns; ++column) {
        con::Cell& cell = frame.page.at(row, column);
        cell.foreground = 0;
        cell.background = 7;
    }
    return frame;
}

// A full-window triangle in one uniform colour: the least any frame of the window can cost.
class FlatFill {
public:
    FlatFill() {
        const char* vertex = "#version 130\nvoid main() {\n"
                             "    vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);\n"
                             "    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);\n}\n";
        const char* fragment = "#version 130\nuniform vec4 fill;\nout vec4 colour;\nvoid main() { colour = fill; }\n";
        program_ = glCreateProgram();
        for (const auto& [kind, source] : {std::pair{GL_VERTEX_SHADER, vertex}, std::pair{GL_FRAGMENT_SHADER, fragment}}) {
            const GLuint shader = glCreateShader(kind);
            glShaderSource(shader, 1, &source, nullptr);
            glCompileShader(shader);
            glAttachShader(program_, shader);
        }
        glBindFragDataLocation(program_, 0, "colour");
        glLinkProgram(program_);
        fill_ = glGetUniformLocation(program_, "fill");
        glGenVertexArrays(1, &vertexArray_);
    }

    void draw(int frame) {
        glUseProgram(program_);
        glUniform4f(fill_, 0.0f, 0.0f, frame % 2 ? 0.66f : 0.33f, 1.0f);
        glBindVertexArray(vertexArray_);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glBindVertexArray(0);
        glUseProgram(0);
    }

private:
    GLuint program_ = 0;
    GLint fill_ = -1;
    GLuint vertexArray_ = 0;
};

double seconds(const std::function<void()>& work) {
    const Clock::time_point start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double medianMicroseconds(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2] * 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    if (!bench::ensureDisplay()) {
        std::fprintf(stderr, "no DISPLAY, and Xvfb cannot be started\n");
        return 1;
    }
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE);
    glutInitWindowSize(kColumns * 8, kRows * 16);
    glutCreateWindow("Treloom drawing benchmark");
    con::Renderer renderer;  // loads the entry points that the flat fill uses too
    std::fprintf(stderr, "OpenGL renderer: %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    FlatFill floor;

    const con::View view{kColumns * 8, kRows * 16, false};
    const con::Frame pages[2] = {page(0), page(1)};
    std::vector<con::Frame> cursorLines;
    for (int row = 1; row <= kRows - 1; ++row) cursorLines.push_back(cursorLineOn(row));
    renderer.draw(pages[1], view, true);  // the atlas is built and uploaded here, once
    glFinish();

    std::vector<double> floorTimes, changedTimes, cursorTimes, unchangedTimes;
    std::size_t cursorAt = 0;
    int step = 1;
    for (int round = 0; round < kRounds; ++round) {
        for (int frame = 0; frame < kFramesPerRound; ++frame) {
            floorTimes.push_back(seconds([&] {
                floor.draw(frame);
                glFinish();
            }));
        }
        for (int frame = 0; frame < kFramesPerRound; ++frame) {
            changedTimes.push_back(seconds([&] {
                renderer.draw(pages[frame % 2], view, true);
                glFinish();
            }));
        }
        // The cursor line walks down the page and back up, a row each frame.
        renderer.draw(cursorLines[cursorAt], view, true);
        for (int frame = 0; frame < kFramesPerRound; ++frame) {
            if (cursorAt + step >= cursorLines.size()) step = -1;
            if (cursorAt == 0) step = 1;
            cursorAt += step;
            cursorTimes.push_back(seconds([&] {
                renderer.draw(cursorLines[cursorAt], view, true);
                glFinish();
            }));
        }
        for (int frame = 0; frame < kFramesPerRound; ++frame) {
            unchangedTimes.push_back(seconds([&] { renderer.draw(cursorLines[cursorAt], view, true); }));
        }
    }

    const double floorCost = medianMicroseconds(floorTimes);
    const double changed = medianMicroseconds(changedTimes);
    const double cursor = medianMicroseconds(cursorTimes);
    std::printf("flat_colour_floor: %.1f us\n", floorCost);
    std::printf("draw_changed_page: %.1f us\n", changed);
    std::printf("draw_cursor_line_move: %.1f us\n", cursor);
    std::printf("draw_unchanged_page: %.2f us\n", medianMicroseconds(unchangedTimes));
    std::printf("draw_changed_page ratio: %.2f\n", changed / floorCost);
    std::printf("draw_cursor_line_move ratio: %.2f\n", cursor / floorCost);
    glutExit();
    return 0;
}
