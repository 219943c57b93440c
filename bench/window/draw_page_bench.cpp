// The cost of drawing a 186 x 49 page of 8 x 16 cells in a real window: a page whose every cell
// changed since the last frame, and a page that did not change (which is compared, not drawn).
// On an X server of its own (Xvfb) unless DISPLAY names one; with Mesa's software renderer there.
// Prints "NAME: VALUE UNIT" lines, each the median of the frames measured.
//   treloom_bench_window
#include <GL/freeglut.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/support/xvfb.h"
#include "console/window/frame.h"
#include "console/window/renderer.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kColumns = 186;
constexpr int kRows = 49;
constexpr int kFrames = 200;


// A page whose cells all differ from those of the page made with the next `variant`.
con::Frame page(int variant) {
    con::Frame frame;
    frame.page.reset(kColumns, kRows);
    for (std::size_t i = 0; i < frame.page.cells.size(); ++i) {
        const auto n = static_cast<unsigned>(i + variant);
        frame.page.cells[i] = con::Cell{static_cast<std::uint8_t>(33 + n % 200), static_cast<std::uint8_t>(n % 2 ? 15 : 14),
                                        static_cast<std::uint8_t>(variant % 2)};
    }
    return frame;
}

double medianMicroseconds(std::vector<double> seconds) {
    std::sort(seconds.begin(), seconds.end());
    return seconds[seconds.size() / 2] * 1e6;
}

template <class Work>
double medianOf(Work work) {
    std::vector<double> times;
    for (int frame = 0; frame < kFrames; ++frame) {
        const Clock::time_point start = Clock::now();
        work(frame);
        times.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    return medianMicroseconds(times);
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
    con::Renderer renderer;
    std::fprintf(stderr, "OpenGL renderer: %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));

    const con::View view{kColumns * 8, kRows * 16, false};
    const con::Frame pages[2] = {page(0), page(1)};
    renderer.draw(pages[1], view);  // the atlas is built and uploaded here, once
    glFinish();

    const double changed = medianOf([&](int frame) {
        renderer.draw(pages[frame % 2], view);
        glFinish();
    });
    const double changedOnScreen = medianOf([&](int frame) {
        renderer.draw(pages[frame % 2], view);
        glutSwapBuffers();
        glFinish();
    });
    renderer.draw(pages[1], view);
    const double unchanged = medianOf([&](int) { renderer.draw(pages[1], view); });

    std::printf("draw_changed_page: %.1f us\n", changed);
    std::printf("draw_changed_page_with_swap: %.1f us\n", changedOnScreen);
    std::printf("draw_unchanged_page: %.2f us\n", unchanged);
    glutExit();
    return 0;
}
