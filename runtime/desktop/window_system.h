#pragma once
// What the window system knows about a window beyond what SDL keeps: whether a window manager
// looks after it (one that can make it full screen), and where the window really lies. SDL records
// a full-screen window as the size of the display as soon as it asks for full screen, even where
// nothing carries the request out.
struct SDL_Window;

namespace rt {

struct WindowBox {
    int x = 0, y = 0, w = 0, h = 0;
};

// On X11: the window manager named by the root window's _NET_SUPPORTING_WM_CHECK, if that window
// still exists and names itself. Other window systems always place their windows themselves.
bool windowManagerRuns(SDL_Window* window);

// The window's box in screen coordinates as the X server has it; false where that cannot be told
// (not X11, no window), and then SDL's own size is all there is.
bool realWindowBox(SDL_Window* window, WindowBox& out);

}  // namespace rt
