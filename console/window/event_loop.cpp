// The window thread's loop: it takes the page (refreshed about 30 times a second until the
// program's first display request, then only as handed over), applies the program's requests,
// keeps the window fitted to the page, draws changed frames, and turns freeglut's mouse, reshape,
// display and close callbacks and the keyboard's events into the console's input.
#include "console/window/event_loop.h"

#include <GL/glew.h>
#include <GL/freeglut.h>
#include <GL/glx.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "console/backend.h"
#include "console/input.h"
#include "console/page.h"
#include "console/window/dialog.h"
#include "console/window/icon.h"
#include "console/window/keyboard.h"
#include "console/window/renderer.h"
#include "console/window/window_shared.h"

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
    int id = 0;                       // freeglut's window, 0 until it is made
    Display* display = nullptr;       // freeglut's connection
    ::Window handle = 0;              // the X window
    std::unique_ptr<Renderer> renderer;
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
    wakeWindow();  // the page comes back at the loop's next turn
}

// ---------------------------------------------------------------------------------------------
// The window's requests
// ---------------------------------------------------------------------------------------------

void setTitleNow(const std::string& title) {
    glutSetWindowTitle(title.c_str());
    // The title's bytes are the folder names as the file system gives them: UTF-8.
    XChangeProperty(window.display, window.handle, XInternAtom(window.display, "_NET_WM_NAME", False),
                    XInternAtom(window.display, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title.data()), static_cast<int>(title.size()));
}

void setIconNow() {
    const std::vector<unsigned long> icon = programIcon();
    XChangeProperty(window.display, window.handle, XInternAtom(window.display, "_NET_WM_ICON", False), XA_CARDINAL,
                    32, PropModeReplace, reinterpret_cast<const unsigned char*>(icon.data()), static_cast<int>(icon.size()));
}

void setFullScreenNow(bool on) {
    if (on == window.fullScreen) return;
    window.fullScreen = on;
    if (on) {
        glutFullScreen();
    } else {
        glutLeaveFullScreen();
        window.fitWidth = window.fitHeight = 0;  // fit the page again
    }
}

void warpPointer(int column, int row) {
    const Page& p = picture().page;
    if (p.columns < 1 || p.rows < 1) return;
    glutWarpPointer((2 * column - 1) * window.width / (2 * p.columns), (2 * row - 1) * window.height / (2 * p.rows));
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
    if (titlePending) setTitleNow(title);
    if (iconPending) setIconNow();
    if (movePending) glutPositionWindow(moveX, moveY);
    if (fullScreenPending) setFullScreenNow(fullScreen);
    if (pointerPending) warpPointer(pointerColumn, pointerRow);
}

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
    glutReshapeWindow(width, height);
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

void drawPicture() {
    if (!window.renderer->draw(picture(), view())) return;
    glutSwapBuffers();
    if (window.exposed) markShown();
}

// The cell under a pixel of the window, from 1, on the page as stretched to the window.
void cellAt(int x, int y, int& column, int& row) {
    const Page& p = picture().page;
    column = std::clamp(x * p.columns / std::max(window.width, 1) + 1, 1, std::max(p.columns, 1));
    row = std::clamp(y * p.rows / std::max(window.height, 1) + 1, 1, std::max(p.rows, 1));
}

// ---------------------------------------------------------------------------------------------
// freeglut's callbacks
// ---------------------------------------------------------------------------------------------

void onDisplay() {
    window.renderer->redraw(view());
    glutSwapBuffers();
    window.exposed = true;
    markShown();
}

void onReshape(int width, int height) {
    window.width = width;
    window.height = height;
    WindowShared& s = shared();
    {
        Guard guard(s.lock);
        s.width = width;
        s.height = height;
        s.userSized = width != window.fitWidth || height != window.fitHeight;
        s.sizedColumns = window.page.page.columns;
        s.sizedRows = window.page.page.rows;
    }
    glutPostRedisplay();
}

void onMotion(int x, int y) {
    int column = 0, row = 0;
    cellAt(x, y, column, row);
    input::mouseMoved(column, row);
}

// Buttons 3 and 4 are the wheel: a notch away from the user, and towards.
void onMouse(int button, int state, int x, int y) {
    int column = 0, row = 0;
    cellAt(x, y, column, row);
    const bool down = state == GLUT_DOWN;
    if (window.dialogOpen) {
        if (button == GLUT_LEFT_BUTTON && down) {
            const DialogAnswer answer = dialogAnswerAt(window.buttons, column, row);
            if (answer != DialogAnswer::Unanswered) answerDialog(answer);
        }
        return;
    }
    input::mouseMoved(column, row);
    switch (button) {
        case GLUT_LEFT_BUTTON: input::mouseButton(1, down); break;
        case GLUT_RIGHT_BUTTON: input::mouseButton(2, down); break;
        case GLUT_MIDDLE_BUTTON: input::mouseButton(3, down); break;
        case 3: if (down) input::mouseWheel(-1); break;
        case 4: if (down) input::mouseWheel(1); break;
        default: break;
    }
}

// The window manager's close request ends the program at once, as every way of quitting does.
void onClose() { backend::endProgram(); }

void makeWindow(Display* keyboardDisplay) {
    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE);
    glutInitWindowSize(picture().pixelWidth(), picture().pixelHeight());
    window.width = window.fitWidth = picture().pixelWidth();
    window.height = window.fitHeight = picture().pixelHeight();
    std::string title;
    {
        Guard guard(shared().lock);
        title = shared().title;
    }
    window.id = glutCreateWindow(title.c_str());
    window.display = glXGetCurrentDisplay();
    window.handle = glXGetCurrentDrawable();
    watchKeyboard(keyboardDisplay, window.handle);  // before anything slow, so that no early key is missed
    const GLenum glew = glewInit();
    if (glew != GLEW_OK) {
        std::fprintf(stderr, "treloom: GLEW: %s\n", reinterpret_cast<const char*>(glewGetErrorString(glew)));
        // Not exit(): the program thread still runs, and static destructors would pull its page,
        // locks and input tables away under it.
        std::fflush(stdout);
        std::_Exit(1);
    }
    window.renderer = std::make_unique<Renderer>();
    glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_CONTINUE_EXECUTION);
    glutDisplayFunc(onDisplay);
    glutReshapeFunc(onReshape);
    glutMouseFunc(onMouse);
    glutMotionFunc(onMotion);
    glutPassiveMotionFunc(onMotion);
    glutCloseFunc(onClose);
    setTitleNow(title);
}

// Sleeps until an X event, a wake from the program thread, or the timeout (-1: none).
void waitForWork(int timeoutMilliseconds) {
    if (window.id != 0 && XPending(window.display) > 0) return;
    pollfd waits[3] = {{wakeDescriptor(), POLLIN, 0}, {-1, POLLIN, 0}, {-1, POLLIN, 0}};
    if (window.id != 0) {
        waits[1].fd = ConnectionNumber(window.display);
        waits[2].fd = keyboardDescriptor();
    }
    poll(waits, 3, timeoutMilliseconds);
    clearWake();
}

}  // namespace

[[noreturn]] void runWindow(void* keyboardDisplay) {
    Clock::time_point nextRefresh = Clock::now();
    Clock::time_point nextFrame = Clock::now();
    for (;;) {
        const Clock::time_point now = Clock::now();
        const bool refreshDue = now >= nextRefresh;
        if (refreshDue) nextRefresh = now + refreshInterval;
        const bool newPage = now >= nextFrame && takePage(refreshDue);
        if (newPage) nextFrame = now + frameInterval;
        if (takeDialog() || (newPage && window.dialogOpen)) layOutDialog();
        if (window.id == 0 && hasPicture()) makeWindow(static_cast<Display*>(keyboardDisplay));
        if (window.id != 0) {
            readKeyboard(offerKey);
            applyRequests();
            if (hasPicture()) {
                fitWindow();
                drawPicture();
            }
            glutMainLoopEvent();  // X events, then freeglut's queued work: reshape, move, full screen, redisplay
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
            waitForWork(until(nextFrame));
        } else {
            waitForWork(displayed ? -1 : until(nextRefresh));
        }
    }
}

}  // namespace con
