// The window's size changed while the listing is shown: the page is stretched to the whole window
// from its top left, and back at its own size the picture is the one it was, pixel for pixel; full
// screen covers the screen from its top left and puts the window back where it was, at its size.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>

#include "tests/e2e/browser_window.h"

namespace {

// A list of 100 columns by 30 rows in the 8 x 16 built-in font: 800 x 496 pixels, whose size
// one and a half times over still fits the server's 1920 x 1080 screen.
constexpr int kWidth = 800;
constexpr int kHeight = 496;

class ResizeTest : public e2e::BrowserWindowTest {
protected:
    // The browser with a settings file of its own (startBrowser(false) writes none), once it
    // shows the listing and holds still, with the pointer off the scroll strip.
    unsigned long startSmallBrowser() {
        folder_.file("resources/Treloom.ini", "\n100\n30\n1\n");
        const unsigned long window = startBrowser(false);
        if (window == 0) return 0;
        EXPECT_TRUE(titleBecomes(window, "Treloom, 100x31, revision 7+; Directory: " + e2e::shownFolder(start_)));
        EXPECT_TRUE(screenShows(window, "e2e-fixture.txt"));
        movePointerOffTheStrip(window);
        return window;
    }

    // The window's picture once two screenshots a second apart agree: the scroll strip, left by
    // the pointer, is gone then.
    e2e::Screenshot steadyPicture(unsigned long window) const {
        e2e::Screenshot last = e2e::takeScreenshot(*session_, window);
        e2e::eventually([&] {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            const e2e::Screenshot now = e2e::takeScreenshot(*session_, window);
            const bool same = now.pixels == last.pixels && now.width == last.width;
            last = now;
            return same;
        });
        return last;
    }

    std::string position(unsigned long window) const {
        const std::string geometry = session_->run("xdotool getwindowgeometry " + std::to_string(window));
        const std::size_t at = geometry.find("Position: ");
        return at == std::string::npos ? std::string() : geometry.substr(at + 10, geometry.find(' ', at + 10) - at - 10);
    }
};

// The page pixel that the centre of a window pixel falls on, along one axis.
int pagePixel(int windowPixel, int windowSize, int pageSize, double nudge) {
    const double at = (windowPixel + 0.5) * pageSize / windowSize + nudge;
    return std::clamp(static_cast<int>(std::floor(at)), 0, pageSize - 1);
}

// The count of pixels of the stretched shot that are not the page pixel under their centre. A
// centre that falls within a hundredth of a page pixel of a pixel's edge may take either
// neighbour, as the renderer's single-precision arithmetic decides.
long misplacedPixels(const e2e::Screenshot& page, const e2e::Screenshot& shot) {
    if (page.pixels.empty() || shot.pixels.empty()) return -1;
    long misplaced = 0;
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            const unsigned shown = shot.pixels[static_cast<std::size_t>(y) * shot.width + x];
            bool matches = false;
            for (const double nudgeX : {0.0, -0.01, 0.01}) {
                for (const double nudgeY : {0.0, -0.01, 0.01}) {
                    const int px = pagePixel(x, shot.width, page.width, nudgeX);
                    const int py = pagePixel(y, shot.height, page.height, nudgeY);
                    matches = matches || page.pixels[static_cast<std::size_t>(py) * page.width + px] == shown;
                }
            }
            if (!matches) ++misplaced;
        }
    }
    return misplaced;
}

TEST_F(ResizeTest, ResizedTheWindowShowsThePageStretchedToTheWholeWindow) {
    const unsigned long window = startSmallBrowser();
    ASSERT_NE(window, 0u) << browser_->errors();
    const e2e::Screenshot before = steadyPicture(window);
    ASSERT_EQ(before.width, kWidth);
    ASSERT_EQ(before.height, kHeight);

    session_->run("xdotool windowsize " + std::to_string(window) + " " + std::to_string(kWidth * 3 / 2) + " " +
                  std::to_string(kHeight * 3 / 2));
    long misplaced = -1;
    EXPECT_TRUE(e2e::eventually([&] { return (misplaced = misplacedPixels(before, e2e::takeScreenshot(*session_, window))) == 0; }))
        << session_->windowSize(window) << ", " << misplaced << " pixels misplaced";
}

TEST_F(ResizeTest, ResizedAndBackTheWindowShowsThePictureItHadPixelForPixel) {
    const unsigned long window = startSmallBrowser();
    ASSERT_NE(window, 0u) << browser_->errors();
    const e2e::Screenshot before = steadyPicture(window);
    ASSERT_EQ(before.width, kWidth);
    ASSERT_EQ(before.height, kHeight);
    const std::string id = std::to_string(window);

    session_->run("xdotool windowsize " + id + " " + std::to_string(kWidth * 3 / 2) + " " + std::to_string(kHeight * 3 / 2));
    ASSERT_TRUE(e2e::eventually([&] { return session_->windowSize(window) == "1200x744"; })) << session_->windowSize(window);
    session_->run("xdotool windowsize " + id + " " + std::to_string(kWidth) + " " + std::to_string(kHeight));
    EXPECT_TRUE(e2e::eventually([&] { return e2e::takeScreenshot(*session_, window).pixels == before.pixels; }))
        << session_->windowSize(window);
}

// The count of pixels of the smoothed stretched shot whose colour lies outside the range of the
// four page pixels around their centre, in any of red, green and blue (by more than rounding).
long unblendedPixels(const e2e::Screenshot& page, const e2e::Screenshot& shot) {
    if (page.pixels.empty() || shot.pixels.empty()) return -1;
    const auto around = [](int windowPixel, int windowSize, int pageSize) {
        const double at = (windowPixel + 0.5) * pageSize / windowSize - 0.5;
        const int low = std::clamp(static_cast<int>(std::floor(at)), 0, pageSize - 1);
        return std::pair{low, std::min(low + 1, pageSize - 1)};
    };
    long unblended = 0;
    for (int y = 0; y < shot.height; ++y) {
        const auto [top, bottom] = around(y, shot.height, page.height);
        for (int x = 0; x < shot.width; ++x) {
            const auto [left, right] = around(x, shot.width, page.width);
            const unsigned shown = shot.pixels[static_cast<std::size_t>(y) * shot.width + x];
            bool blended = true;
            for (const int shift : {0, 8, 16}) {
                int least = 255, most = 0;
                for (const int py : {top, bottom}) {
                    for (const int px : {left, right}) {
                        const int c = static_cast<int>(page.pixels[static_cast<std::size_t>(py) * page.width + px] >> shift & 0xFF);
                        least = std::min(least, c);
                        most = std::max(most, c);
                    }
                }
                const int c = static_cast<int>(shown >> shift & 0xFF);
                blended = blended && c >= least - 1 && c <= most + 1;
            }
            if (!blended) ++unblended;
        }
    }
    return unblended;
}

// Alt+Enter is the runtime's own switch, taken from the key event itself; the double tap of left
// Alt asks for the same switch through the program, so the two Alt+Enter lie further apart than a
// double tap's taps may. Full screen smooths the stretched page.
TEST_F(ResizeTest, FullScreenCoversTheScreenWithThePageAndLeavingItPutsTheWindowBackAsItWas) {
    const unsigned long window = startSmallBrowser();
    ASSERT_NE(window, 0u) << browser_->errors();
    const std::string place = position(window);
    ASSERT_FALSE(place.empty());
    const e2e::Screenshot before = steadyPicture(window);
    ASSERT_EQ(before.width, kWidth);

    session_->focus(window);
    session_->run("xdotool key alt+Return");
    EXPECT_TRUE(e2e::eventually([&] { return session_->windowSize(window) == "1920x1080" && position(window) == "0,0"; }))
        << session_->windowSize(window) << " at " << position(window);
    long unblended = -1;
    EXPECT_TRUE(e2e::eventually([&] { return (unblended = unblendedPixels(before, e2e::takeScreenshot(*session_, window))) == 0; }))
        << unblended << " pixels unlike the page pixels around them";

    std::this_thread::sleep_for(std::chrono::seconds(1));
    session_->run("xdotool key alt+Return");
    EXPECT_TRUE(e2e::eventually([&] { return session_->windowSize(window) == "800x496" && position(window) == place; }))
        << session_->windowSize(window) << " at " << position(window);
    EXPECT_TRUE(e2e::eventually([&] { return e2e::takeScreenshot(*session_, window).pixels == before.pixels; }));
}

}  // namespace
