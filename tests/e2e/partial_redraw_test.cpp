// The window's renderer, where the back buffer keeps the frame drawn last, draws only the rows of
// cells that changed; the picture must be the one that drawing the whole frame gives, at the
// page's own size, stretched, and stretched with smoothing.
#include <GL/freeglut.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "console/window/frame.h"
#include "console/window/renderer.h"
#include "tests/support/xvfb.h"

namespace {

constexpr int kColumns = 40;
constexpr int kRows = 10;

con::Frame listing(char letter) {
    con::Frame frame;
    frame.page.reset(kColumns, kRows);
    for (int row = 1; row <= kRows; ++row) {
        for (int column = 1; column <= kColumns; ++column) {
            frame.page.at(row, column) = con::Cell{static_cast<std::uint8_t>(letter + (row + column) % 20), 3, 0};
        }
    }
    return frame;
}

std::vector<std::uint8_t> pixels(const con::View& view) {
    std::vector<std::uint8_t> read(static_cast<std::size_t>(view.width) * view.height * 4);
    glFinish();
    glReadPixels(0, 0, view.width, view.height, GL_RGBA, GL_UNSIGNED_BYTE, read.data());
    return read;
}

// Draws on the display named by DISPLAY and ends the process at once, leaving the OpenGL driver's
// memory to the system as the program does: the status is the count of views whose two pictures
// differ or whose changed rows were not drawn alone, each also told on standard error.
[[noreturn]] void drawBothWaysAndEnd() {
    int argc = 1;
    char name[] = "partial_redraw_test";
    char* argv[] = {name, nullptr};
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE);
    glutInitWindowSize(2 * kColumns * 8, 2 * kRows * 16);
    glutCreateWindow("partial redraw");
    con::Renderer renderer;

    const con::Frame before = listing('A');
    con::Frame after = before;
    // The cursor line moves from row 3 to row 4, row 8 gets other text, and the text cursor shows.
    for (int column = 1; column <= kColumns; ++column) {
        after.page.at(3, column).background = 0;
        after.page.at(4, column).background = 3;
        after.page.at(8, column).code = 'x';
    }
    after.page.cursorVisible = true;
    after.page.row = 6;
    after.page.column = 5;

    int failures = 0;
    const con::View views[] = {{kColumns * 8, kRows * 16, false}, {kColumns * 12, kRows * 20, false}, {kColumns * 12, kRows * 20, true}};
    for (const con::View& view : views) {
        renderer.draw(before, view, false);
        const std::vector<con::Band> bands = renderer.draw(after, view, true);
        int drawn = 0;
        for (const con::Band& band : bands) drawn += band.height;
        const std::vector<std::uint8_t> partial = pixels(view);
        renderer.draw(before, view, false);
        renderer.draw(after, view, false);
        const bool same = partial == pixels(view);
        if (!same || drawn >= view.height / 2) {
            std::fprintf(stderr, "%dx%d%s: %d rows drawn, pictures %s\n", view.width, view.height, view.smooth ? " smooth" : "",
                         drawn, same ? "alike" : "differ");
            ++failures;
        }
    }
    std::fflush(stderr);
    std::_Exit(failures);
}

TEST(PartialRedraw, ChangedRowsAloneGiveThePictureOfTheWholeFrame) {
    const testing_support::Xvfb server;
    setenv("DISPLAY", server.display().c_str(), 1);
    EXPECT_EXIT(drawBothWaysAndEnd(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
