// The clipboard's text: the X selection CLIPBOARD, else PRIMARY, asked for as UTF-8 on a
// connection of the program thread's own and turned into code page 437 where it can be.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>
#include <climits>
#include <string>

#include "console/console.h"
#include "console/cp437.h"

namespace con {

namespace {

// How long the owners of both selections together have to answer: a clipboard that no owner
// serves in time is an empty text.
constexpr auto ownerPatience = std::chrono::milliseconds(1000);
using Deadline = std::chrono::steady_clock::time_point;

// Waits for the owner's answer to a conversion request; false when it does not come in time.
bool awaitSelection(Display* display, Window window, XEvent& answer, Deadline deadline) {
    for (;;) {
        if (XCheckTypedWindowEvent(display, window, SelectionNotify, &answer)) return true;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(left.count()));
        XEventsQueued(display, QueuedAfterReading);
    }
}

// The selection's text as UTF-8; false when it has no owner, or the owner gives no text. A text
// handed over in increments (far larger than any clipboard search) counts as none.
bool readSelection(Display* display, Window window, Atom selection, std::string& text, Deadline deadline) {
    if (XGetSelectionOwner(display, selection) == None) return false;
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    const Atom property = XInternAtom(display, "TRELOOM_SELECTION", False);
    XConvertSelection(display, selection, utf8, property, window, CurrentTime);
    XEvent answer;
    if (!awaitSelection(display, window, answer, deadline) || answer.xselection.property == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    const bool read = XGetWindowProperty(display, window, property, 0, LONG_MAX / 4, True, AnyPropertyType, &type,
                                         &format, &items, &after, &data) == Success;
    const bool isText = read && format == 8 && type != XInternAtom(display, "INCR", False);
    if (isText) text.assign(reinterpret_cast<const char*>(data), items);
    if (data != nullptr) XFree(data);
    return isText;
}

}  // namespace

std::string clipboardText() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return {};
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    std::string text;
    const Deadline deadline = std::chrono::steady_clock::now() + ownerPatience;
    for (const char* name : {"CLIPBOARD", "PRIMARY"}) {
        if (readSelection(display, window, XInternAtom(display, name, False), text, deadline)) break;
    }
    XDestroyWindow(display, window);
    XCloseDisplay(display);
    return utf8ToCp437(text);
}

}  // namespace con
