// The headless backend: a virtual clock, scripted input, and a window that is only a record of
// what the program asked of it. Everything runs on the caller's thread.
//
//   [x] clock         virtual: set and moved by the tests, by the program's waits and busy polls
//   [x] display       the page kept as the shown screen; display requests counted
//   [x] input         keys, typed text, mouse and clipboard from the tests or the script; the
//                     script's pointer kept on the screen shown, as the window keeps it
//   [x] window        title, icon, position, size and full screen recorded for the tests to read
//   [x] tones         each text recorded for the tests to read, with the displays before it
//   [x] error dialog  recorded, answered as the tests or the script say
//   [x] run           driver.cpp: the scripted driver's arguments and script
//   [ ] pixels: nothing is drawn, so fonts and rectangles are only recorded on the page
#include "console/headless/headless.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <deque>
#include <new>
#include <stdexcept>

#include "console/backend.h"
#include "console/console.h"
#include "console/cp437.h"
#include "console/input.h"
#include "console/page.h"
#include "console/headless/script.h"
#include "platform/system.h"

namespace con {

namespace {

// Polls beyond this many since the last wait cost a millisecond each, and every tenth of them
// counts as a wait, so that a loop that only polls still sees its script and its time pass.
constexpr int freePollsPerWait = 16;
constexpr std::int64_t nanosecond = 1;
constexpr std::int64_t second = 1'000'000'000 * nanosecond;
constexpr std::int64_t pollCost = second / 1000;
constexpr int pollsPerScriptStep = 10;
constexpr std::int64_t exhaustedGrace = 5 * second;

struct Headless {
    headless::Options options;
    std::int64_t now = 0;  // nanoseconds since 1970, local time: whole steps stay exact
    int pollsSinceWait = 0;

    std::deque<headless::ScriptStep> script;
    std::int64_t holdUntil = 0;
    bool scriptExhausted = false;
    std::int64_t exhaustedAt = 0;
    bool running = false;
    std::function<void(std::string_view)> output;

    std::deque<headless::Answer> answers;
    std::vector<headless::Dialog> dialogs;

    Page shown;
    int displays = 0;
    std::string title;
    bool icon = false;
    int x = 0, y = 0;
    int resizedWidth = 0, resizedHeight = 0;
    int resizedColumns = 0, resizedRows = 0;  // the page the resize applies to
    FullScreenMode fullScreen = FullScreenMode::Window;
    bool smooth = false;
    bool fullScreenAllowed = false;
    std::string clipboard;
    bool capsLock = false, numLock = false;
    std::vector<headless::Tones> tones;  // each text handed to playTones, in order
};

std::int64_t toNanoseconds(long double seconds) { return std::llround(seconds * second); }

Headless& state() {
    static Headless h;
    return h;
}

void writeOut(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

void emit(std::string_view text) {
    Headless& h = state();
    if (h.output) {
        h.output(text);
    } else {
        writeOut(text);
    }
}

std::string typedTextFor(KeyCode key) {
    if (key >= 1 && key <= 255) return std::string(1, static_cast<char>(key));
    if (key % 256 == 0 && key / 256 >= 1 && key / 256 <= 255) return std::string{'\0', static_cast<char>(key / 256)};
    return {};
}

// The screen the window shows: the page printed on until the first display request.
const Page& shownPage() { return state().displays > 0 ? state().shown : page(); }

// A script's pointer stays on the screen shown, as the window's pointer does on the window.
void movePointerWithin(int column, int row) {
    const Page& p = shownPage();
    input::mouseMoved(std::clamp(column, 1, std::max(p.columns, 1)), std::clamp(row, 1, std::max(p.rows, 1)));
}

void apply(const headless::ScriptStep& step) {
    Headless& h = state();
    using Kind = headless::ScriptStep::Kind;
    switch (step.kind) {
        case Kind::KeyDown: input::keyPressed(step.a, typedTextFor(step.a)); break;
        case Kind::KeyUp: input::keyReleased(step.a); break;
        case Kind::KeyRepeat:
            input::keyReleased(step.a);
            input::keyPressed(step.a, typedTextFor(step.a));
            break;
        case Kind::Mouse: movePointerWithin(step.a, step.b); break;
        case Kind::Press: input::mouseButton(step.a, true); break;
        case Kind::Release: input::mouseButton(step.a, false); break;
        case Kind::Wheel: input::mouseWheel(step.a); break;
        case Kind::Clipboard: h.clipboard = step.text; break;
        case Kind::Wait: h.holdUntil = h.now + toNanoseconds(step.seconds); break;
        case Kind::Answer: h.answers.push_back(step.a != 0 ? headless::Answer::End : headless::Answer::Continue); break;
        case Kind::Dump: emit(headless::screenDump(false)); break;
        case Kind::DumpColours: emit(headless::screenDump(true)); break;
        case Kind::Title: emit("=== title " + h.title + "\n"); break;
        case Kind::Palette: emit(headless::paletteDump()); break;
    }
}

// One script step a wait; an exhausted script ends a running program 5 virtual seconds later.
void waitPoint() {
    Headless& h = state();
    if (!h.script.empty() && h.now >= h.holdUntil) {
        const headless::ScriptStep step = h.script.front();
        h.script.pop_front();
        apply(step);
    }
    if (h.script.empty() && h.now >= h.holdUntil && !h.scriptExhausted) {
        h.scriptExhausted = true;
        h.exhaustedAt = std::max(h.now, h.holdUntil);
    }
    if (h.running && h.scriptExhausted && h.now >= h.exhaustedAt + exhaustedGrace) {
        throw headless::ProgramEnd{3};
    }
}

// The virtual clock counts nanoseconds from 1970 in 64 bits, which reach into 2262: a start
// before 2200 leaves a script decades of waits.
constexpr std::int64_t firstYear = 1970;
constexpr std::int64_t lastYear = 2199;

// Reads the number that runs up to the separator `end` (to the end of the text when it is the
// zero character), and moves past both; false when anything else stands there.
template <class Number>
bool readNumber(std::string_view& text, char end, Number& value) {
    const std::size_t length = end == '\0' ? text.size() : text.find(end);
    if (length == std::string_view::npos) return false;
    const char* last = text.data() + length;
    const auto result = std::from_chars(text.data(), last, value);
    if (result.ec != std::errc{} || result.ptr != last) return false;
    text.remove_prefix(std::min(length + 1, text.size()));
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The seam
// ---------------------------------------------------------------------------------------------

namespace backend {

long double now() { return static_cast<long double>(state().now) / second; }

void sleepUntil(long double localSeconds) {
    Headless& h = state();
    h.now = std::max(h.now, toNanoseconds(localSeconds));
    h.pollsSinceWait = 0;
    waitPoint();
}

// A display request counts as a poll: a loop that only redraws while it waits for a key to be
// let go must still see its script go on.
void present(const Page& page) {
    Headless& h = state();
    h.shown = page;
    ++h.displays;
    inputPolled();
}

void inputPolled() {
    Headless& h = state();
    if (++h.pollsSinceWait <= freePollsPerWait) return;
    h.now += pollCost;
    if ((h.pollsSinceWait - freePollsPerWait) % pollsPerScriptStep == 0) waitPoint();
}

bool errorDialog(std::string_view message) {
    Headless& h = state();
    h.dialogs.push_back(headless::Dialog{std::string(message)});
    std::fprintf(stderr, "error dialog: %.*s\n", static_cast<int>(message.size()), message.data());
    headless::Answer answer = headless::Answer::Continue;
    if (!h.answers.empty()) {
        answer = h.answers.front();
        h.answers.pop_front();
    }
    return answer == headless::Answer::Continue;
}

void endProgram() { throw headless::ProgramEnd{0}; }

}  // namespace backend

// ---------------------------------------------------------------------------------------------
// The window, as a record
// ---------------------------------------------------------------------------------------------

void setTitle(std::string_view title) { state().title = title; }
std::string title() { return state().title; }
void setProgramIcon() { state().icon = true; }

void moveWindow(int x, int y) {
    state().x = x;
    state().y = y;
}

void waitForWindow() {}

namespace {

bool resizeApplies() {
    const Headless& h = state();
    return h.resizedWidth > 0 && h.resizedColumns == page().columns && h.resizedRows == page().rows;
}

}  // namespace

int windowWidth() { return resizeApplies() ? state().resizedWidth : page().columns * fontWidth(); }
int windowHeight() { return resizeApplies() ? state().resizedHeight : page().rows * fontHeight(); }

void allowFullScreen(FullScreenMode, bool) { state().fullScreenAllowed = true; }

void setFullScreen(FullScreenMode mode, bool smooth) {
    state().fullScreen = mode;
    state().smooth = smooth;
}

FullScreenMode fullScreenMode() { return state().fullScreen; }
bool fullScreenSmooth() { return state().smooth; }

void movePointer(int column, int row) { input::mouseMoved(column, row); }
std::string clipboardText() { return state().clipboard; }
bool capsLockOn() { return state().capsLock; }
bool numLockOn() { return state().numLock; }
void playTones(std::string_view text) { state().tones.push_back({std::string(text), state().displays}); }

// ---------------------------------------------------------------------------------------------
// The controls of tests and the driver
// ---------------------------------------------------------------------------------------------

namespace headless {

void reset(const Options& options) {
    resetRuntime();
    state() = Headless{};
    state().options = options;
    setClock(options.startTime);
}

int runProgram(void (*program)()) {
    Headless& h = state();
    std::string start = h.options.startDirectory;
    if (start.empty()) os::workingFolder(start);
    setStartDirectory(start);
    if (!h.options.resourceDirectory.empty() && !os::changeWorkingFolder(h.options.resourceDirectory.c_str())) {
        std::fprintf(stderr, "cannot enter the resource folder %s\n", h.options.resourceDirectory.c_str());
        return 2;
    }
    h.running = true;
    int status = 0;
    try {
        program();
        closeAllFiles();
    } catch (const ProgramEnd& end) {
        status = end.status;
        closeAllFiles();
    } catch (const std::bad_alloc&) {
        // As in the window: the runtime's dialog says so, and the program cannot go on.
        backend::errorDialog(errorText(Error::OutOfMemory));
        status = 1;
        closeAllFiles();
    }
    h.running = false;
    std::fflush(stdout);
    return status;
}

void setClock(std::string_view dateTime) {
    const std::string quoted = "the time \"" + std::string(dateTime) + "\"";
    std::int64_t year = 0, month = 0, day = 0, hour = 0, minute = 0;
    double seconds = 0;
    std::string_view rest = dateTime;
    if (!readNumber(rest, '-', year) || !readNumber(rest, '-', month) || !readNumber(rest, ' ', day) ||
        !readNumber(rest, ':', hour) || !readNumber(rest, ':', minute) || !readNumber(rest, '\0', seconds)) {
        throw std::invalid_argument(quoted + " is not of the form YYYY-MM-DD hh:mm:ss");
    }
    const auto requireWithin = [&](std::string_view field, std::int64_t value, std::int64_t least, std::int64_t most) {
        if (value < least || value > most) {
            throw std::invalid_argument(quoted + ": the " + std::string(field) + " is not from " + std::to_string(least) +
                                        " to " + std::to_string(most));
        }
    };
    requireWithin("year", year, firstYear, lastYear);
    requireWithin("month", month, 1, 12);
    using namespace std::chrono;
    const year_month yearMonth{std::chrono::year{static_cast<int>(year)}, std::chrono::month{static_cast<unsigned>(month)}};
    requireWithin("day", day, 1, static_cast<unsigned>((yearMonth / last).day()));
    requireWithin("hour", hour, 0, 23);
    requireWithin("minute", minute, 0, 59);
    // Written so that NaN and the infinities fail it.
    if (!(seconds >= 0 && seconds < 60)) throw std::invalid_argument(quoted + ": the seconds are not from 0 to below 60");
    const sys_days date{yearMonth / std::chrono::day{static_cast<unsigned>(day)}};
    state().now = (date.time_since_epoch().count() * std::int64_t{86400} + hour * 3600 + minute * 60) * second +
                  toNanoseconds(seconds);
}

void advanceClock(double seconds) { state().now += toNanoseconds(seconds); }
long double clockSeconds() { return backend::now(); }

void pressKey(KeyCode key) { input::keyPressed(key, typedTextFor(key)); }
void releaseKey(KeyCode key) { input::keyReleased(key); }
void typeCharacter(unsigned char character) { input::typed(std::string(1, static_cast<char>(character))); }
void typeExtended(unsigned char scanCode) { input::typed(std::string{'\0', static_cast<char>(scanCode)}); }
void mouseMove(int column, int row) { input::mouseMoved(column, row); }
void mousePress(int button) { input::mouseButton(button, true); }
void mouseRelease(int button) { input::mouseButton(button, false); }
void mouseWheelNotch(int direction) { input::mouseWheel(direction); }
void setClipboard(std::string text) { state().clipboard = std::move(text); }

void resizeWindow(int widthPixels, int heightPixels) {
    Headless& h = state();
    h.resizedWidth = widthPixels;
    h.resizedHeight = heightPixels;
    h.resizedColumns = page().columns;
    h.resizedRows = page().rows;
}

void setLocks(bool capsLock, bool numLock) {
    state().capsLock = capsLock;
    state().numLock = numLock;
}

void refuseMemoryAbove(std::int64_t bytes) { limitReservations(bytes); }
void refuseMemoryAboveOnRelease(std::int64_t bytes) { limitReservationsOnRelease(bytes); }

void loadScript(std::string_view script) {
    Headless& h = state();
    for (ScriptStep& step : parseScript(script)) h.script.push_back(std::move(step));
    h.scriptExhausted = false;
}

bool scriptDone() { return state().script.empty(); }
void setScriptOutput(std::function<void(std::string_view)> sink) { state().output = std::move(sink); }

void answerNextDialog(Answer answer) { state().answers.push_back(answer); }
const std::vector<Dialog>& dialogs() { return state().dialogs; }

std::string rowText(int row) {
    const Page& p = page();
    if (row < 1 || row > p.rows) return {};
    std::string text;
    for (int column = 1; column <= p.columns; ++column) appendUtf8(text, cp437ToUnicode[p.cells[(row - 1) * p.columns + column - 1].code]);
    return text;
}

std::string screenDump(bool colours) {
    const Page& p = shownPage();
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out = "=== screen " + std::to_string(p.columns) + "x" + std::to_string(p.rows) + "\n";
    for (int row = 0; row < p.rows; ++row) {
        const Cell* cells = &p.cells[static_cast<std::size_t>(row) * p.columns];
        for (int column = 0; column < p.columns; ++column) appendUtf8(out, cp437ToUnicode[cells[column].code]);
        out += '\n';
        if (!colours) continue;
        out += "fg ";
        for (int column = 0; column < p.columns; ++column) out += hex[cells[column].foreground & 15];
        out += "\nbg ";
        for (int column = 0; column < p.columns; ++column) out += hex[cells[column].background & 15];
        out += '\n';
    }
    return out + "=== end\n";
}

std::string paletteDump() {
    std::string out = "=== palette\n";
    char line[32];
    for (int index = 0; index < 16; ++index) {
        std::snprintf(line, sizeof line, "%d %06X\n", index, paletteEntry(index));
        out += line;
    }
    return out;
}

int displayCount() { return state().displays; }
int windowX() { return state().x; }
int windowY() { return state().y; }
bool iconSet() { return state().icon; }
bool fullScreenAllowed() { return state().fullScreenAllowed; }
const std::vector<Tones>& tonesPlayed() { return state().tones; }

}  // namespace headless

}  // namespace con
