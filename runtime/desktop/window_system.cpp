/*
 * Asks the X server two things SDL cannot answer: whether a living window manager looks after the
 * root window, and where a window really lies on the screen. Both queries take the display
 * connection and window id from SDL, then read the server while a temporary handler turns X errors
 * into a flag. Without X11 both collapse to constants: managed, and box unknown.
 */
#include "runtime/desktop/window_system.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(COURSEWARE_X11) && defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#define HAVE_X11 1
#endif

namespace rt {

#ifdef HAVE_X11

namespace {

bool x11Of(SDL_Window* window, Display*& display, Window& xwindow) {
    if (!window) return false;
    SDL_SysWMinfo info;
    // SDL fills the struct only when it already carries the version the caller was compiled
    // against, so the stamp comes before the query.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    display = info.info.x11.display;
    xwindow = info.info.x11.window;
    return display != nullptr;
}

// A window that has gone raises BadWindow; the default handler would end the program.
bool xFailed = false;
int noteError(Display*, XErrorEvent*) {
    xFailed = true;
    return 0;
}

class QuietErrors {
public:
    explicit QuietErrors(Display* d) : d_(d) {
        // X errors arrive late. This sync delivers those of earlier requests to the old handler,
        // so they are not counted here.
        XSync(d_, False);
        xFailed = false;
        old_ = XSetErrorHandler(noteError);
    }
    ~QuietErrors() {
        // Errors from requests inside the scope must arrive before the old handler returns.
        XSync(d_, False);
        XSetErrorHandler(old_);
    }
    bool failed() {
        XSync(d_, False);
        return xFailed;
    }

private:
    Display* d_;
    int (*old_)(Display*, XErrorEvent*) = nullptr;
};

// The window that `of`'s _NET_SUPPORTING_WM_CHECK names, or None.
Window checkWindow(Display* d, Window of, Atom check) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    Window found = None;
    if (XGetWindowProperty(d, of, check, 0, 1, False, XA_WINDOW, &type, &format, &items, &after, &data) == Success &&
        type == XA_WINDOW && format == 32 && items == 1 && data)
        found = Window(*reinterpret_cast<unsigned long*>(data));
    if (data) XFree(data);
    return found;
}

}  // namespace

bool windowManagerRuns(SDL_Window* window) {
    Display* d = nullptr;
    Window w = None;
    // Whatever cannot be asked counts as managed.
    if (!x11Of(window, d, w)) return true;
    XWindowAttributes attrs;
    if (!XGetWindowAttributes(d, w, &attrs)) return true;
    Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
    QuietErrors quiet(d);
    Window wm = checkWindow(d, attrs.root, check);
    if (wm == None) return false;
    // A window manager that has ended leaves the property behind; its own window is gone then.
    Window self = checkWindow(d, wm, check);
    return !quiet.failed() && self == wm;
}

bool realWindowBox(SDL_Window* window, WindowBox& out) {
    Display* d = nullptr;
    Window w = None;
    if (!x11Of(window, d, w)) return false;
    QuietErrors quiet(d);
    XWindowAttributes attrs;
    if (!XGetWindowAttributes(d, w, &attrs) || quiet.failed()) return false;
    int x = 0, y = 0;
    Window child = None;
    // The attributes give a position relative to the parent, which may be a manager's frame, so
    // the window's origin is translated to the root.
    if (!XTranslateCoordinates(d, w, attrs.root, 0, 0, &x, &y, &child) || quiet.failed()) return false;
    out = WindowBox{x, y, attrs.width, attrs.height};
    return true;
}

#else

bool windowManagerRuns(SDL_Window*) { return true; }
bool realWindowBox(SDL_Window*, WindowBox&) { return false; }

#endif

}  // namespace rt
