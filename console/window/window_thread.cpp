// The window thread's loop, the same for every window system: it takes the page (refreshed about
// 30 times a second until the program's first display request, then only as handed over), applies
// the program's requests, keeps the window fitted to the page, draws changed frames, and turns the
// window system's events into the console's input.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "console/backend.h"
#include "console/input.h"
#include "console/page.h"
#include "console/window/dialog.h"
#include "console/window/icon.h"
#include "console/window/renderer.h"
#include "console/window/window_shared.h"
#include "console/window/window_system.h"

namespace con {

namespace {

using Clock = std::chrono::steady_clock;
using Guard = std::lock_guard<std::mutex>;

constexpr auto refreshInterval = std::chrono::milliseconds(33);
// The program may request displays thousands of times a second (start-up's wait polls without
// a pause); the window takes at most one new page in this time and skips the pages between.
constexpr auto frameInterval = std::chrono::milliseconds(8);

// The window thread's own state; nothing here is touched by the program thread.
struct WindowThread {
    std::unique_ptr<Renderer> renderer;  // made with the window; null until then
    Frame page;                       // the page: refreshed, or handed over by a display request
    bool dialogOpen = false;
    std::string dialogMessage;
    Frame dialog;                     // the page with the dialog over it, while one is open
    DialogButtons buttons;            // where the dialog's buttons are
    int width = 0, height = 0;        // the window's size in pixels
    int fitWidth = 0, fitHeight = 0;  // the size last asked for, to fit the picture
    bool fullScreen = false;
    bool smooth = false;
    bool exposed = false;             // the window has been mapped and asked to draw
    bool wholeDue = false;            // the window lost its picture: the next frame shows all of it
    int buffersWidth = 0;             // the size the window's buffers were last fitted to
    int buffersHeight = 0;
    bool holdsFrame = false;          // the back buffer holds the frame drawn last (none does after a swap)
    std::unordered_map<unsigned, KeyCode> heldKeys;  // physical key held -> the number its press set (0: taken by the runtime)
};

WindowThread window;

const Frame& picture() { return window.dialogOpen ? window.dialog : window.page; }

bool hasPicture() { return picture().page.columns > 0 && picture().page.rows > 0; }

// ---------------------------------------------------------------------------------------------
// Taking the page
// ---------------------------------------------------------------------------------------------

// True when a new page was taken.
bool takePage(bool refreshDue) {
    WindowShared& s = shared();
    {
        Guard guard(s.lock);
        if (s.framePending) {
            std::swap(window.page, s.presented);
            s.framePending = false;
            return true;
        }
        if (s.displayed || !refreshDue) return false;
    }
    Guard pageGuard(pageLock());
    takeFrame(page(), window.page);
    return true;
}

void layOutDialog() {
    window.dialog = window.page;
    window.buttons = drawDialog(window.dialog.page, window.dialogMessage);
}

void answerDialog(DialogAnswer answer) {
    WindowShared& s = shared();
    {
        Guard guard(s.lock);
        s.dialogAnswer = answer;
        s.dialogOpen = false;
    }
    s.changed.notify_all();
    window.dialogOpen = false;
    native::wake();  // the page comes back at the loop's next turn
}

// ---------------------------------------------------------------------------------------------
// The window's requests
// ---------------------------------------------------------------------------------------------

// The window system puts the window back at the size and place it had; a page of another size
// shown meanwhile is fitted then.
void setFullScreenNow(bool on) {
    if (on == window.fullScreen) return;
    window.fullScreen = on;
    native::setFullScreen(on);
}

void warpPointer(int column, int row) {
    const Page& p = picture().page;
    if (p.columns < 1 || p.rows < 1) return;
    native::warpPointer((2 * column - 1) * window.width / (2 * p.columns), (2 * row - 1) * window.height / (2 * p.rows));
}

// The program's error dialog, once it asks for one (it may come before the window exists); true
// when it has just opened.
bool takeDialog() {
    WindowShared& s = shared();
    Guard guard(s.lock);
    if (!s.dialogOpen || window.dialogOpen) return false;
    window.dialogMessage = s.dialogMessage;
    window.dialogOpen = true;
    return true;
}

void applyRequests() {
    WindowShared& s = shared();
    std::string title;
    bool titlePending = false, iconPending = false, movePending = false, fullScreenPending = false, pointerPending = false;
    int moveX = 0, moveY = 0, pointerColumn = 0, pointerRow = 0;
    bool fullScreen = false;
    {
        Guard guard(s.lock);
        std::swap(titlePending, s.titlePending);
        if (titlePending) title = s.title;
        std::swap(iconPending, s.iconPending);
        std::swap(movePending, s.movePending);
        moveX = s.moveX;
        moveY = s.moveY;
        std::swap(fullScreenPending, s.fullScreenPending);
        fullScreen = s.fullScreenMode == FullScreenMode::Stretch;
        window.smooth = s.smooth;
        std::swap(pointerPending, s.pointerPending);
        pointerColumn = s.pointerColumn;
        pointerRow = s.pointerRow;
    }
    if (titlePending) native::setTitle(title);
    if (iconPending) native::setIcon(programIcon());
    if (movePending) native::moveWindow(moveX, moveY);
    if (fullScreenPending) setFullScreenNow(fullScreen);
    if (pointerPending) warpPointer(pointerColumn, pointerRow);
}

// ---------------------------------------------------------------------------------------------
// Size and drawing
// ---------------------------------------------------------------------------------------------

// A new picture size (a new screen, another font) makes the window fit it again; until then a
// window that the user resized shows the page stretched.
void fitWindow() {
    const int width = picture().pixelWidth(), height = picture().pixelHeight();
    if (window.fullScreen || (width == window.fitWidth && height == window.fitHeight)) return;
    window.fitWidth = width;
    window.fitHeight = height;
    native::resizeWindow(width, height);
}

View view() { return View{window.width, window.height, window.smooth}; }

void markShown() {
    WindowShared& s = shared();
    {
        Guard guard(s.lock);
        if (s.shown) return;
        s.shown = true;
    }
    s.changed.notify_all();
}

void swapBuffers() {
    native::swapBuffers();
    window.holdsFrame = false;
}

// The back buffer takes the window's size before a frame is drawn at it, all of it. Where it takes
// a new size only at a swap, the swap shows the frame last drawn (drawn again at the old size when
// a swap since left the back buffer undefined), and a cleared buffer is the first OpenGL call after
// it, whose drawing would still be placed for the old size. True when the size changed.
bool fitBuffers() {
    if (window.buffersWidth == window.width && window.buffersHeight == window.height) return false;
    if (native::sizesBuffersAtSwap()) {
        if (!window.holdsFrame) window.renderer->redraw(View{window.buffersWidth, window.buffersHeight, window.smooth});
        swapBuffers();
        window.renderer->clear();
    }
    window.buffersWidth = window.width;
    window.buffersHeight = window.height;
    return true;
}

// True when the bands drawn can be shown alone: where the window system keeps the back buffer and
// the window has the page's own size (Mesa's software GLX shows parts of a larger window wrongly
// once it was resized; a stretched page is shown whole).
bool showsBands() {
    return native::keepsBackBuffer() && window.width == picture().pixelWidth() && window.height == picture().pixelHeight();
}

// Shows what was drawn: the bands alone where it can; else all of it with a swap.
void present(const std::vector<Band>& bands) {
    if (!showsBands()) {
        swapBuffers();
        return;
    }
    for (const Band& band : bands) native::presentRows(band.top, band.height);
    window.holdsFrame = true;
}

void drawPicture() {
    const bool whole = fitBuffers() || window.wholeDue;
    std::vector<Band> bands = window.renderer->draw(picture(), view(), window.holdsFrame && showsBands() && !whole);
    if (whole && bands.empty()) {
        window.renderer->redraw(view());
        bands = {{0, window.height}};
    }
    if (bands.empty()) return;
    present(bands);
    window.wholeDue = false;
    if (window.exposed) markShown();
}

// The cell under a pixel of the window, from 1, on the page as stretched to the window.
void cellAt(int x, int y, int& column, int& row) {
    const Page& p = picture().page;
    column = std::clamp(x * p.columns / std::max(window.width, 1) + 1, 1, std::max(p.columns, 1));
    row = std::clamp(y * p.rows / std::max(window.height, 1) + 1, 1, std::max(p.rows, 1));
}

void makeWindow() {
    window.width = window.fitWidth = window.buffersWidth = picture().pixelWidth();
    window.height = window.fitHeight = window.buffersHeight = picture().pixelHeight();
    std::string title;
    {
        Guard guard(shared().lock);
        title = shared().title;
    }
    native::openWindow(window.width, window.height, title);
    window.renderer = std::make_unique<Renderer>();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The window system's events
// ---------------------------------------------------------------------------------------------

// The picture is shown again at the loop's next turn, or the modal loop's next tick.
void onExposed() {
    window.exposed = true;
    window.wholeDue = true;
}

void onResized(int width, int height) {
    window.width = width;
    window.height = height;
    WindowShared& s = shared();
    Guard guard(s.lock);
    s.width = width;
    s.height = height;
    s.userSized = width != window.fitWidth || height != window.fitHeight;
    s.sizedColumns = window.page.page.columns;
    s.sizedRows = window.page.page.rows;
}

void onPointerMoved(int x, int y) {
    int column = 0, row = 0;
    cellAt(x, y, column, row);
    input::mouseMoved(column, row);
}

// While the dialog is open a click answers it and the program sees no mouse at all.
void onMouseButton(MouseButton button, bool down, int x, int y) {
    int column = 0, row = 0;
    cellAt(x, y, column, row);
    if (window.dialogOpen) {
        if (button == MouseButton::Left && down) {
            const DialogAnswer answer = dialogAnswerAt(window.buttons, column, row);
            if (answer != DialogAnswer::Unanswered) answerDialog(answer);
        }
        return;
    }
    input::mouseMoved(column, row);
    switch (button) {
        case MouseButton::Left: input::mouseButton(1, down); break;
        case MouseButton::Right: input::mouseButton(2, down); break;
        case MouseButton::Middle: input::mouseButton(3, down); break;
        case MouseButton::WheelAway: if (down) input::mouseWheel(-1); break;
        case MouseButton::WheelTowards: if (down) input::mouseWheel(1); break;
        case MouseButton::Other: break;
    }
}

namespace {

// The runtime's own keys: the dialog's answers while one is open, and Alt+Enter for full screen
// where the program allows it. False when the runtime takes the key.
bool offerKey(const KeyStroke& stroke) {
    if (window.dialogOpen) {
        const DialogAnswer answer = dialogAnswerFor(stroke.key);
        if (answer != DialogAnswer::Unanswered) answerDialog(answer);
        return false;
    }
    if (stroke.key != key::enter || !stroke.alt) return true;
    WindowShared& s = shared();
    bool on = false;
    {
        Guard guard(s.lock);
        if (!s.fullScreenAllowed) return true;
        on = s.fullScreenMode != FullScreenMode::Stretch;
        s.fullScreenMode = on ? s.allowedMode : FullScreenMode::Window;
        s.smooth = on && s.allowedSmooth;
        window.smooth = s.smooth;
        on = s.fullScreenMode == FullScreenMode::Stretch;
    }
    setFullScreenNow(on);
    return false;
}

}  // namespace

void onKeyPressed(unsigned physical, const std::function<KeyStroke()>& strokeOf) {
    const auto held = window.heldKeys.find(physical);
    if (held != window.heldKeys.end()) {
        if (held->second != 0) input::keyPressed(held->second, strokeOf().typed);
        return;
    }
    const KeyStroke stroke = strokeOf();
    if (stroke.key == 0) return;
    const bool forProgram = offerKey(stroke);
    window.heldKeys[physical] = forProgram ? stroke.key : 0;
    if (forProgram) input::keyPressed(stroke.key, stroke.typed);
}

void onKeyReleased(unsigned physical) {
    const auto held = window.heldKeys.find(physical);
    if (held == window.heldKeys.end()) return;
    const KeyCode released = held->second;
    window.heldKeys.erase(held);
    if (released == 0) return;
    for (const auto& [other, key] : window.heldKeys) {
        if (key == released) return;
    }
    input::keyReleased(released);
}

void onKeysLost() {
    input::releaseAllKeys();
    window.heldKeys.clear();
}

const std::unordered_map<unsigned, KeyCode>& heldKeys() { return window.heldKeys; }

// The close request ends the program at once, as every way of quitting does.
void onCloseRequest() { backend::endProgram(); }

void onModalTick() {
    const bool newPage = takePage(true);
    if (takeDialog() || (newPage && window.dialogOpen)) layOutDialog();
    if (hasPicture()) drawPicture();
}

// ---------------------------------------------------------------------------------------------
// The loop
// ---------------------------------------------------------------------------------------------

[[noreturn]] void runWindow() {
    Clock::time_point nextRefresh = Clock::now();
    Clock::time_point nextFrame = Clock::now();
    for (;;) {
        const Clock::time_point now = Clock::now();
        const bool refreshDue = now >= nextRefresh;
        if (refreshDue) nextRefresh = now + refreshInterval;
        const bool newPage = now >= nextFrame && takePage(refreshDue);
        if (newPage) nextFrame = now + frameInterval;
        if (takeDialog() || (newPage && window.dialogOpen)) layOutDialog();
        if (!window.renderer && hasPicture()) makeWindow();
        if (window.renderer) {
            native::readKeyboard();
            applyRequests();
            if (hasPicture()) fitWindow();
            // The events come before the drawing, so that a frame is drawn at the window's size
            // as last reported, and after the requests, which the window system may only queue.
            native::handleEvents();
            if (hasPicture()) drawPicture();
        }
        bool displayed = false;
        bool framePending = false;
        {
            Guard guard(shared().lock);
            displayed = shared().displayed;
            framePending = shared().framePending;
        }
        const auto until = [](Clock::time_point when) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(when - Clock::now());
            return static_cast<int>(std::max<std::int64_t>(left.count(), 0));
        };
        if (framePending) {
            native::waitForWork(until(nextFrame));
        } else {
            native::waitForWork(displayed ? -1 : until(nextRefresh));
        }
    }
}

}  // namespace con
