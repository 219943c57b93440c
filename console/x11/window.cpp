// The window under X11: a freeglut window with an OpenGL context, its callbacks turned into the
// window thread's events, the program's requests carried out with freeglut and Xlib, and the wait
// for X events or a wake.
#include <GL/freeglut.h>
#include <GL/glx.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "console/window/window_system.h"
#include "console/x11/keyboard.h"
#include "console/x11/wake.h"

namespace con {

namespace {

// A window's place on the screen and its size, in pixels.
struct Placement {
    int x = 0, y = 0;
    int width = 0, height = 0;
};

// The window as X and freeglut know it; window thread only.
struct X11Window {
    int id = 0;                  // freeglut's window, 0 until it is made
    Display* display = nullptr;  // freeglut's connection
    ::Window handle = 0;         // the X window
    int width = 0, height = 0;   // its size in pixels, as last reported
    PFNGLXCOPYSUBBUFFERMESAPROC copySubBuffer = nullptr;  // where the server and the driver offer it
    Placement beforeFullScreen;  // where the window was, when full screen is the window's own doing
};

X11Window x11;

void onDisplay() { onExposed(); }

Placement placement() {
    Placement at;
    ::Window root = 0, child = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    XGetGeometry(x11.display, x11.handle, &root, &at.x, &at.y, &width, &height, &border, &depth);
    XTranslateCoordinates(x11.display, x11.handle, root, 0, 0, &at.x, &at.y, &child);
    at.width = static_cast<int>(width);
    at.height = static_cast<int>(height);
    return at;
}

Atom atom(const char* name) { return XInternAtom(x11.display, name, False); }

// True when a window manager runs that lists the full-screen state among what it supports.
bool managerOffersFullScreen() {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const ::Window root = DefaultRootWindow(x11.display);
    if (XGetWindowProperty(x11.display, root, atom("_NET_SUPPORTED"), 0, 4096, False, XA_ATOM, &type, &format, &count, &after,
                           &data) != Success || data == nullptr) {
        return false;
    }
    const Atom* supported = reinterpret_cast<const Atom*>(data);
    const bool offered = std::find(supported, supported + count, atom("_NET_WM_STATE_FULLSCREEN")) != supported + count;
    XFree(data);
    return offered;
}

void askManagerForFullScreen(bool on) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = x11.handle;
    event.xclient.message_type = atom("_NET_WM_STATE");
    event.xclient.format = 32;
    event.xclient.data.l[0] = on ? 1 : 0;  // add, remove
    event.xclient.data.l[1] = static_cast<long>(atom("_NET_WM_STATE_FULLSCREEN"));
    event.xclient.data.l[3] = 1;  // asked by an application
    XSendEvent(x11.display, DefaultRootWindow(x11.display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

void onReshape(int width, int height) {
    x11.width = width;
    x11.height = height;
    onResized(width, height);
    glutPostRedisplay();
}

// An error about the window itself, once it is destroyed, is its destruction seen first. Any other
// error fails one request, which is said on standard error, and the program goes on.
int onXError(Display* display, XErrorEvent* error) {
    if (error->resourceid == x11.handle && (error->error_code == BadWindow || error->error_code == BadDrawable)) onCloseRequest();
    char text[160];
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "treloom: X error: %s (request %d.%d, resource 0x%lx)\n", text, error->request_code, error->minor_code,
                 error->resourceid);
    return 0;
}

void onMouse(int button, int state, int x, int y) {
    // Buttons 3 and 4 are the wheel: a notch away from the user, and towards.
    MouseButton which = MouseButton::Other;
    switch (button) {
        case GLUT_LEFT_BUTTON: which = MouseButton::Left; break;
        case GLUT_RIGHT_BUTTON: which = MouseButton::Right; break;
        case GLUT_MIDDLE_BUTTON: which = MouseButton::Middle; break;
        case 3: which = MouseButton::WheelAway; break;
        case 4: which = MouseButton::WheelTowards; break;
        default: break;
    }
    onMouseButton(which, state == GLUT_DOWN, x, y);
}

}  // namespace

namespace native {

void openWindow(int width, int height, const std::string& title) {
    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE);
    glutInitWindowSize(width, height);
    x11.id = glutCreateWindow(title.c_str());
    x11.display = glXGetCurrentDisplay();
    x11.handle = glXGetCurrentDrawable();
    x11.width = width;
    x11.height = height;
    const std::string extensions = glXQueryExtensionsString(x11.display, DefaultScreen(x11.display));
    if ((" " + extensions + " ").find(" GLX_MESA_copy_sub_buffer ") != std::string::npos) {
        x11.copySubBuffer = reinterpret_cast<PFNGLXCOPYSUBBUFFERMESAPROC>(
            glXGetProcAddress(reinterpret_cast<const GLubyte*>("glXCopySubBufferMESA")));
    }
    watchKeyboard(x11.handle);  // before anything slow, so that no early key is missed
    glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_CONTINUE_EXECUTION);
    glutDisplayFunc(onDisplay);
    glutReshapeFunc(onReshape);
    glutMouseFunc(onMouse);
    glutMotionFunc(onPointerMoved);
    glutPassiveMotionFunc(onPointerMoved);
    glutCloseFunc(onCloseRequest);
    XSetErrorHandler(onXError);
    setTitle(title);
}

void setTitle(const std::string& title) {
    glutSetWindowTitle(title.c_str());
    // The title's bytes are the folder names as the file system gives them: UTF-8.
    XChangeProperty(x11.display, x11.handle, XInternAtom(x11.display, "_NET_WM_NAME", False),
                    XInternAtom(x11.display, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title.data()), static_cast<int>(title.size()));
}

// The icon property holds the width, the height and the pixels, each in a long.
void setIcon(const Icon& icon) {
    std::vector<unsigned long> property{static_cast<unsigned long>(icon.width), static_cast<unsigned long>(icon.height)};
    property.insert(property.end(), icon.pixels.begin(), icon.pixels.end());
    XChangeProperty(x11.display, x11.handle, XInternAtom(x11.display, "_NET_WM_ICON", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(property.data()), static_cast<int>(property.size()));
}

void moveWindow(int x, int y) { glutPositionWindow(x, y); }
void resizeWindow(int width, int height) { glutReshapeWindow(width, height); }

// A window manager that offers full screen keeps the window's place and size for its return;
// without one (a bare X server) the window itself covers the screen from its top left and goes
// back to where it was.
void setFullScreen(bool on) {
    if (managerOffersFullScreen()) {
        askManagerForFullScreen(on);
    } else if (on) {
        x11.beforeFullScreen = placement();
        XMoveResizeWindow(x11.display, x11.handle, 0, 0, static_cast<unsigned>(DisplayWidth(x11.display, DefaultScreen(x11.display))),
                          static_cast<unsigned>(DisplayHeight(x11.display, DefaultScreen(x11.display))));
        XRaiseWindow(x11.display, x11.handle);
    } else {
        const Placement& back = x11.beforeFullScreen;
        XMoveResizeWindow(x11.display, x11.handle, back.x, back.y, static_cast<unsigned>(back.width), static_cast<unsigned>(back.height));
    }
    XFlush(x11.display);
}

void warpPointer(int x, int y) { glutWarpPointer(x, y); }
void swapBuffers() { glutSwapBuffers(); }

// The back buffer is never swapped, so it keeps every frame until the next draws over it.
bool keepsBackBuffer() { return x11.copySubBuffer != nullptr; }

// Mesa's software GLX reads the window's size at a swap and resizes the buffers at the first
// OpenGL call after it; under other drivers the swap and that call cost a frame at a resize.
bool sizesBuffersAtSwap() { return true; }

void presentRows(int top, int height) { x11.copySubBuffer(x11.display, x11.handle, 0, x11.height - top - height, x11.width, height); }
GlFunction glFunction(const char* name) { return glXGetProcAddressARB(reinterpret_cast<const GLubyte*>(name)); }

// X events, then freeglut's queued work: reshape, move, full screen, redisplay.
void handleEvents() { glutMainLoopEvent(); }

void waitForWork(int timeoutMilliseconds) {
    if (x11.id != 0 && XPending(x11.display) > 0) return;
    pollfd waits[3] = {{wakeDescriptor(), POLLIN, 0}, {-1, POLLIN, 0}, {-1, POLLIN, 0}};
    if (x11.id != 0) {
        waits[1].fd = ConnectionNumber(x11.display);
        waits[2].fd = keyboardDescriptor();
    }
    poll(waits, 3, timeoutMilliseconds);
    clearWake();
}

}  // namespace native

// Destroyed from outside, the window ends the program as its close request does. A window gone
// with freeglut's connection, when the server dropped it, is a lost display instead: the round
// trip meets the closed connection first and ends there.
void onWindowDestroyed() {
    XSync(x11.display, False);
    onCloseRequest();
}

}  // namespace con
