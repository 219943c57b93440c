// Caps Lock and Num Lock: the keyboard's indicators, asked of the X server on a short connection.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>

#include "console/console.h"

namespace con {

namespace {

bool indicatorOn(const char* name) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return false;
    Bool on = False;
    XkbGetNamedIndicator(display, XInternAtom(display, name, False), nullptr, &on, nullptr, nullptr);
    XCloseDisplay(display);
    return on == True;
}

}  // namespace

bool capsLockOn() { return indicatorOn("Caps Lock"); }
bool numLockOn() { return indicatorOn("Num Lock"); }

}  // namespace con
