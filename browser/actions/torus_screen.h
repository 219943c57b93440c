// F12 released: a spinning torus drawn in characters over the list window, with its size and
// frame rate below it, until Esc; then the list is repainted.
#pragma once

#include <cstdint>
#include <string>

namespace tl {

// Pi in the single precision the angles are kept in: they start again from 0 past 8 pi.
inline constexpr float kPi = 3.14159274f;

// What the screen keeps while it is open; every opening starts again from these values.
struct TorusScreen {
    std::int16_t rows = 100;                 // rows of the frame
    std::int16_t columns = 302;              // columns of the frame
    std::int16_t cells = 100 * 302;          // characters of the frame
    std::int16_t rowOffset = 32;             // the renderer's row offset
    std::int16_t columnOffset = 68;          // the renderer's column offset
    std::int16_t columnScale = 90;           // the renderer's column scale: 3 a size step
    std::int16_t rowScale = 42;              // the renderer's row scale: 2 a size step, 32 to 78
    float a = 0.0f;                          // rotation angles in radians; b always equals a
    float b = 0.0f;
    float stepA = 0.01f;                     // the angles' step a frame
    float stepB = 0.01f;
    std::int64_t renderedFrames = 0;         // frames drawn since the screen opened
    std::int64_t framesPerSecond = 0;        // their average rate, as the second status line shows it
    std::int64_t keyEvent = 0;               // the key event taken in the current frame
    std::string frame;                       // the TorusFrame, row by row
};

// The opening values, a blank frame, the rate's start stamp (TIMESCROLLA), and the list window
// blanked in the screen's colours, 9 on 0.
void openTorusScreen(TorusScreen& torus);

// One frame: takes one key event, draws and shows the torus, turns it, updates the rate and, on
// Up or Down, the size, prints both status lines over the window's last two rows and displays.
// False when the key event taken was an Esc press, which ends the screen after this frame.
bool drawTorusFrame(TorusScreen& torus);

// The torus step of the main loop: in the pass after F12 was released, the screen opens and runs
// frame after frame, without a rate limit, until Esc; then the list window is repainted.
void showTorusOnF12();

}  // namespace tl
