// The side panel in the real window: a quick leftward drag with the right button shows it, and a
// click on its quit button ends the program.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/browser_window.h"

namespace {

using e2e::BrowserWindowTest;

// The pixel at the middle of a cell of the built-in 8 x 16 font, as xdotool takes it.
std::string cellCentre(int column, int row) {
    return std::to_string((column - 1) * 8 + 4) + " " + std::to_string((row - 1) * 16 + 8);
}

TEST_F(BrowserWindowTest, ALeftwardDragShowsTheSidePanelAndItsQuitButtonEndsTheProgram) {
    const unsigned long window = startBrowser(true);
    ASSERT_NE(window, 0u) << browser_->errors();
    ASSERT_TRUE(titleBecomes(window, finalTitle()));
    ASSERT_TRUE(screenShows(window, "e2e-fixture.txt"));

    // 50 columns to the left within half a second: more than a quarter of the list's width.
    const std::string w = " --window " + std::to_string(window) + " ";
    session_->run("xdotool mousemove" + w + cellCentre(170, 20) + " mousedown 3 sleep 0.2 mousemove" + w +
                  cellCentre(145, 20) + " sleep 0.1 mousemove" + w + cellCentre(120, 20) + " sleep 0.2 mouseup 3");
    ASSERT_TRUE(screenShows(window, "Rightside Panel, use MouseButton 1")) << browser_->errors();
    ASSERT_TRUE(screenShows(window, "Alt+X or Alt+Q - quit to the system"));

    // The quit button's label stands in row 32, its box from column 144 to 184.
    session_->run("xdotool mousemove" + w + cellCentre(160, 32) + " sleep 0.2 click 1");
    EXPECT_EQ(browser_->waitForExit(e2e::patience), 0) << browser_->errors();
}

}  // namespace
