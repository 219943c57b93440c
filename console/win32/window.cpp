// The window under Win32: a window of its own class with an OpenGL context through WGL, its
// messages turned into the window thread's events, and the program's requests carried out on it.
#include <windows.h>
#include <windowsx.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "console/win32/full_screen_area.h"
#include "console/win32/keyboard.h"
#include "console/window/window_system.h"
#include "platform/windows/wide_paths.h"

namespace con {

namespace {

constexpr wchar_t className[] = L"Treloom";
constexpr DWORD windowStyle = WS_OVERLAPPEDWINDOW;
// While the user moves or sizes the window, Windows runs its own loop: this timer draws the pages
// that arrive meanwhile, about 60 times a second.
constexpr UINT_PTR modalTimer = 1;
constexpr UINT modalTickMilliseconds = 16;

// The window as Windows knows it; window thread only.
struct Win32Window {
    HWND handle = nullptr;             // null until it is made
    HDC device = nullptr;              // the window's own device context (CS_OWNDC)
    HICON icon = nullptr;              // the icon last given, destroyed when replaced
    WINDOWPLACEMENT placement{};       // where the window was before full screen
    int wheel = 0;                     // wheel movement short of a whole notch
};

Win32Window win32;

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "treloom: cannot make the window: %s (error %lu)\n", what, GetLastError());
    std::fflush(stdout);
    std::_Exit(1);
}

// The pointer's position in a message, in pixels of the client area.
int messageX(LPARAM lParam) { return GET_X_LPARAM(lParam); }
int messageY(LPARAM lParam) { return GET_Y_LPARAM(lParam); }

// Buttons are captured while any is held, so that a release outside the window still arrives.
void button(HWND handle, MouseButton which, bool down, WPARAM wParam, LPARAM lParam) {
    if (down) {
        SetCapture(handle);
    } else if ((wParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) == 0) {
        ReleaseCapture();
    }
    onMouseButton(which, down, messageX(lParam), messageY(lParam));
}

// Each whole notch of the wheel (WHEEL_DELTA) is one; a positive movement turns away from the user.
void wheel(HWND handle, WPARAM wParam, LPARAM lParam) {
    POINT point{messageX(lParam), messageY(lParam)};  // the wheel's message gives the screen's pixels
    ScreenToClient(handle, &point);
    win32.wheel += GET_WHEEL_DELTA_WPARAM(wParam);
    for (; win32.wheel >= WHEEL_DELTA; win32.wheel -= WHEEL_DELTA) onMouseButton(MouseButton::WheelAway, true, point.x, point.y);
    for (; win32.wheel <= -WHEEL_DELTA; win32.wheel += WHEEL_DELTA) onMouseButton(MouseButton::WheelTowards, true, point.x, point.y);
}

LRESULT CALLBACK windowProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT paint;
            BeginPaint(handle, &paint);
            EndPaint(handle, &paint);
            onExposed();
            return 0;
        }
        case WM_ERASEBKGND: return 1;  // the picture covers the whole client area
        case WM_SIZE:
            if (wParam != SIZE_MINIMIZED) onResized(LOWORD(lParam), HIWORD(lParam));
            return 0;
        // The window fits its page, however large the font makes it, as on X11.
        case WM_GETMINMAXINFO:
            reinterpret_cast<MINMAXINFO*>(lParam)->ptMaxTrackSize = POINT{0x7FFF, 0x7FFF};
            return 0;
        case WM_MOUSEMOVE: onPointerMoved(messageX(lParam), messageY(lParam)); return 0;
        case WM_LBUTTONDOWN: button(handle, MouseButton::Left, true, wParam, lParam); return 0;
        case WM_LBUTTONUP: button(handle, MouseButton::Left, false, wParam, lParam); return 0;
        case WM_RBUTTONDOWN: button(handle, MouseButton::Right, true, wParam, lParam); return 0;
        case WM_RBUTTONUP: button(handle, MouseButton::Right, false, wParam, lParam); return 0;
        case WM_MBUTTONDOWN: button(handle, MouseButton::Middle, true, wParam, lParam); return 0;
        case WM_MBUTTONUP: button(handle, MouseButton::Middle, false, wParam, lParam); return 0;
        case WM_MOUSEWHEEL: wheel(handle, wParam, lParam); return 0;
        case WM_ENTERSIZEMOVE: SetTimer(handle, modalTimer, modalTickMilliseconds, nullptr); return 0;
        case WM_EXITSIZEMOVE: KillTimer(handle, modalTimer); return 0;
        case WM_TIMER: onModalTick(); return 0;
        case WM_KILLFOCUS: onKeysLost(); return 0;
        case WM_CLOSE: onCloseRequest(); return 0;
        default: return DefWindowProcW(handle, message, wParam, lParam);
    }
}

void makeContext() {
    win32.device = GetDC(win32.handle);
    PIXELFORMATDESCRIPTOR format{};
    format.nSize = sizeof format;
    format.nVersion = 1;
    format.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    format.iPixelType = PFD_TYPE_RGBA;
    format.cColorBits = 24;
    format.iLayerType = PFD_MAIN_PLANE;
    const int chosen = ChoosePixelFormat(win32.device, &format);
    if (chosen == 0 || !SetPixelFormat(win32.device, chosen, &format)) fail("no pixel format for OpenGL");
    const HGLRC context = wglCreateContext(win32.device);
    if (context == nullptr || !wglMakeCurrent(win32.device, context)) fail("no OpenGL context");
}

// The window's outer size, in a style, for a client area of width x height.
SIZE outerSize(DWORD style, int width, int height) {
    RECT frame{0, 0, width, height};
    AdjustWindowRectEx(&frame, style, FALSE, 0);
    return SIZE{frame.right - frame.left, frame.bottom - frame.top};
}

}  // namespace

namespace native {

void openWindow(int width, int height, const std::string& title) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_OWNDC;
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.lpszClassName = className;
    if (RegisterClassExW(&windowClass) == 0) fail("the window class is refused");
    const SIZE outer = outerSize(windowStyle, width, height);
    win32.handle = CreateWindowExW(0, className, L"", windowStyle, CW_USEDEFAULT, CW_USEDEFAULT, outer.cx, outer.cy, nullptr,
                                   nullptr, windowClass.hInstance, nullptr);
    if (win32.handle == nullptr) fail("the window is refused");
    makeContext();
    setTitle(title);
    ShowWindow(win32.handle, SW_SHOWNORMAL);
}

// The title's bytes are the folder names as the platform seam gives them: UTF-8, as on X11.
void setTitle(const std::string& title) { SetWindowTextW(win32.handle, os::windows::widen(title).c_str()); }

// The icon's pixels, 0xAARRGGBB from the top row, are a top-down 32-bit bitmap as they stand; its
// alpha decides what shows, so the mask is all clear.
void setIcon(const Icon& icon) {
    BITMAPV5HEADER header{};
    header.bV5Size = sizeof header;
    header.bV5Width = icon.width;
    header.bV5Height = -icon.height;
    header.bV5Planes = 1;
    header.bV5BitCount = 32;
    header.bV5Compression = BI_BITFIELDS;
    header.bV5RedMask = 0x00FF0000;
    header.bV5GreenMask = 0x0000FF00;
    header.bV5BlueMask = 0x000000FF;
    header.bV5AlphaMask = 0xFF000000;
    void* bits = nullptr;
    const HBITMAP colour = CreateDIBSection(win32.device, reinterpret_cast<const BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits, nullptr, 0);
    if (colour == nullptr) return;
    std::memcpy(bits, icon.pixels.data(), icon.pixels.size() * sizeof icon.pixels[0]);
    const std::vector<BYTE> clear(static_cast<std::size_t>((icon.width + 15) / 16 * 2) * icon.height, 0);
    const HBITMAP mask = CreateBitmap(icon.width, icon.height, 1, 1, clear.data());
    ICONINFO info{TRUE, 0, 0, mask, colour};
    const HICON made = CreateIconIndirect(&info);
    DeleteObject(mask);
    DeleteObject(colour);
    if (made == nullptr) return;
    SendMessageW(win32.handle, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(made));
    SendMessageW(win32.handle, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(made));
    if (win32.icon != nullptr) DestroyIcon(win32.icon);
    win32.icon = made;
}

void moveWindow(int x, int y) { SetWindowPos(win32.handle, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE); }

void resizeWindow(int width, int height) {
    const SIZE outer = outerSize(static_cast<DWORD>(GetWindowLongPtrW(win32.handle, GWL_STYLE)), width, height);
    SetWindowPos(win32.handle, nullptr, 0, 0, outer.cx, outer.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Full screen is a window without a frame over its whole monitor; leaving it puts the frame and
// the place back.
void setFullScreen(bool on) {
    if (on) {
        win32.placement.length = sizeof win32.placement;
        GetWindowPlacement(win32.handle, &win32.placement);
        const RECT area = fullScreenArea(MonitorFromWindow(win32.handle, MONITOR_DEFAULTTONEAREST));
        SetWindowLongPtrW(win32.handle, GWL_STYLE, WS_POPUP | WS_VISIBLE);
        SetWindowPos(win32.handle, HWND_TOP, area.left, area.top, area.right - area.left, area.bottom - area.top,
                     SWP_FRAMECHANGED | SWP_NOOWNERZORDER);
    } else {
        SetWindowLongPtrW(win32.handle, GWL_STYLE, windowStyle | WS_VISIBLE);
        SetWindowPlacement(win32.handle, &win32.placement);
        SetWindowPos(win32.handle, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_FRAMECHANGED);
    }
}

void warpPointer(int x, int y) {
    POINT point{x, y};
    ClientToScreen(win32.handle, &point);
    SetCursorPos(point.x, point.y);
}

void swapBuffers() { SwapBuffers(win32.device); }

// WGL has no standard way to show part of the back buffer: every frame is drawn whole and swapped.
bool keepsBackBuffer() { return false; }
void presentRows(int, int) { swapBuffers(); }
// WGL's buffers take the window's size as it changes.
bool sizesBuffersAtSwap() { return false; }

// wglGetProcAddress knows what came after OpenGL 1.1 (and some drivers answer 1, 2, 3 or -1 for
// what they lack); OpenGL 1.1 itself is opengl32's own.
GlFunction glFunction(const char* name) {
    const PROC found = wglGetProcAddress(name);
    const auto value = reinterpret_cast<std::intptr_t>(found);
    if (value != 0 && value != 1 && value != 2 && value != 3 && value != -1) return reinterpret_cast<GlFunction>(found);
    return reinterpret_cast<GlFunction>(GetProcAddress(GetModuleHandleW(L"opengl32.dll"), name));
}

// Every message that has arrived; the keys among them go to the keyboard as readKeyboard() sends
// them.
void handleEvents() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != 0) {
        if (message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST) {
            handleKeyMessage(message);
        } else {
            DispatchMessageW(&message);
        }
    }
}

}  // namespace native

}  // namespace con
