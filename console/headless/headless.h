// The headless backend's own controls: what tests and the scripted driver use to set the scene
// and read the results. No window, no threads; a virtual clock that moves only when told to.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "console/key_codes.h"

namespace con::headless {

// A fresh runtime: default palette, no page, empty queues, the clock at `startTime`
// ("YYYY-MM-DD hh:mm:ss", local time), the working directory left as it is.
struct Options {
    std::string startDirectory = {};     // what startDirectory() answers; the working directory when empty
    std::string resourceDirectory = {};  // made the working directory by run(); none when empty
    std::string startTime = "2023-01-08 12:00:00";
};
void reset(const Options& options = {});

// Runs `program` as run() would: the working directory becomes the resource folder, and the
// program's end (or an exhausted script) ends the call. Returns the exit status: 0 when the
// program ended itself, 1 when it ran out of memory (after the error dialog that says so), 3
// when the script ran out and 5 more virtual seconds passed.
int runProgram(void (*program)());

// ---- the virtual clock ----
// "YYYY-MM-DD hh:mm:ss[.fff]", a real date and time of the years 1970 to 2199; anything else
// throws std::invalid_argument naming what is wrong, and the clock stays as it was.
void setClock(std::string_view dateTime);
void advanceClock(double seconds);
long double clockSeconds();                // seconds since 1970 of the virtual local time

// ---- input, delivered at once ----
void pressKey(KeyCode key);
void releaseKey(KeyCode key);
void typeCharacter(unsigned char character);  // the typed-key buffer alone
void typeExtended(unsigned char scanCode);
void mouseMove(int column, int row);
void mousePress(int button);
void mouseRelease(int button);
void mouseWheelNotch(int direction);
void setClipboard(std::string text);
// The user's resize: the window keeps this size until the program makes a new screen.
void resizeWindow(int widthPixels, int heightPixels);
void setLocks(bool capsLock, bool numLock);
// Memory reservations larger than `bytes` fail from now on, as when the address space is used up.
void refuseMemoryAbove(std::int64_t bytes);
// From the next release of memory on, reservations larger than `bytes` fail, as when another
// thread of the program takes the address space freed at once.
void refuseMemoryAboveOnRelease(std::int64_t bytes);

// ---- the script: one command a line, each taking effect at the program's next wait ----
// Commands: down K, up K, tap K, repeat K, type TEXT, mouse COL ROW, press B, release B, wheel N,
// clipboard TEXT, wait S, answer continue|end, dump, dump colours, title, palette. The pointer
// of `mouse` stays on the screen shown, as the window's does.
// A bad line throws std::invalid_argument naming it (parseScript), and nothing of the script is
// kept.
void loadScript(std::string_view script);
bool scriptDone();
// Where the script's dump, title and palette commands print (standard output by default).
void setScriptOutput(std::function<void(std::string_view)> sink);

// ---- error dialogs ----
enum class Answer { Continue, End };
void answerNextDialog(Answer answer);  // one answer, for the next dialog; later ones continue
struct Dialog {
    std::string message;
};
const std::vector<Dialog>& dialogs();

// ---- reading back ----
std::string rowText(int row);                     // a row of the page printed on, as UTF-8
// The screen shown (the page printed on until the first display): "=== screen COLSxROWS",
// each row as UTF-8, with "fg " and "bg " lines of hex digits when colours are asked, "=== end".
std::string screenDump(bool colours);
std::string paletteDump();                        // "=== palette" and 16 lines "N RRGGBB"
int displayCount();                               // display requests so far
int windowX();
int windowY();
bool iconSet();
bool fullScreenAllowed();
// A text handed to playTones, and how many display requests had been made when it came.
struct Tones {
    std::string text;
    int displaysBefore;
    bool operator==(const Tones&) const = default;
};
const std::vector<Tones>& tonesPlayed();  // in the order played

// Thrown through the program by endProgram() and by an exhausted script; runProgram catches it.
struct ProgramEnd {
    int status;
};

}  // namespace con::headless
