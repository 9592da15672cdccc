#pragma once
// The desktop backend: an SDL window showing the stage letterboxed at device resolution, pointer
// input mapped back to stage coordinates, frames ticked on the stage's clock, and sound through the
// SDL mixer. Frames in which nothing drawn changed are neither drawn nor presented; otherwise only
// the changed areas are redrawn and copied to the window.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <cairo.h>

#include "runtime/desktop/scheduler.h"
#include "runtime/render/damage.h"
#include "runtime/stage.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
union SDL_Event;

namespace rt {

struct DesktopOptions {
    std::string title = "courseware";
    bool fullScreen = true;  // full screen on the desktop's resolution; otherwise a normal window
    bool audio = true;       // install the desktop's sound backend into the stage
    // Whether a window manager runs that can make the window full screen; where none does, the
    // desktop itself lays the window over the display. Empty: ask the window system.
    std::function<bool()> windowManager;
};

class Desktop {
public:
    // Opens the window and installs the window state into the stage. The sound backend (unless
    // switched off) is installed at the first step of the loop, after the first frame, once no
    // sound plays on the stage's headless one; until then sounds keep time silently.
    explicit Desktop(Stage& stage, DesktopOptions options = {});
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // Empty when the window is open; otherwise why it is not.
    const std::string& error() const { return error_; }
    bool ok() const { return error_.empty(); }

    // Runs the loop until the stage's window state asks to quit or the window is closed;
    // quitAfterMs >= 0 also ends it after that much time.
    void run(double quitAfterMs = -1);

    // One pass of the loop: sleep until the next frame is due (at most maxWaitMs when >= 0),
    // deliver the input that came, in order, run due ticks and, when a frame was due (or the
    // window needs redrawing), draw if something changed. The clock starts at the first pass.
    // false once quit was requested.
    bool step(int maxWaitMs = -1);

    // Draws now when anything drawn changed since the last drawn frame (or the window needs it):
    // only the changed areas, or everything after a resize, an expose or a change of screen size.
    bool drawIfChanged();
    std::uint64_t framesDrawn() const { return drawn_; }
    std::uint64_t pixelsDrawn() const { return pixels_; }  // output pixels redrawn, all frames
    double clockMs() const;  // ms on the stage clock

    // Window control, used by the stage's window state: full screen through the window manager,
    // or, where none runs, a borderless window laid over the display; normal: a centred window of
    // two thirds of the display.
    void applyFullScreen(bool full);
    bool coversDisplayItself() const { return covering_; }
    bool presenting() const { return drawsOnSurface_ || renderer_ != nullptr; }
    SDL_Window* sdlWindow() const { return window_; }
    // The size of the picture drawn for the window, in device pixels.
    void outputSize(int& w, int& h) const;
    // A pixel of the picture shown (0xRRGGBB), for checks on a real display.
    std::uint32_t shownPixel(int x, int y) const;

private:
    void startClock();
    void openAudio();
    void handle(const SDL_Event& e);
    void draw(std::vector<PixelRect> rects, int w, int h);
    void present(const std::vector<PixelRect>& rects, int w, int h, bool whole);  // through the renderer
    bool surfaceFormatUsable();
    void drawOnSurface(std::vector<PixelRect>& rects, int w, int h, bool whole);
    void makeRenderer();
    void renderAreas(cairo_surface_t* target, const std::vector<PixelRect>& rects, int w, int h);  // and counts them
    bool makeTexture(int w, int h);  // true when it was (re)made: it holds no picture yet
    bool windowManaged() const;
    void checkFullScreen();
    void coverDisplay();

    Stage& stage_;
    std::string error_;
    bool videoUp_ = false;
    std::function<bool()> windowManager_;
    bool covering_ = false;  // the window lies over the display by our own placing
    static constexpr double kFullScreenSettleMs = 1000;  // time given to a window manager
    double checkFullAt_ = -1;  // when to see whether the window manager made it full screen
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int texW_ = 0, texH_ = 0;
    bool drawsOnSurface_ = false;  // on the window's own surface, which keeps its pixels
    SDL_Surface* surface_ = nullptr;  // the surface drawn on last
    bool audioPending_ = false;   // the sound backend is still to be opened
    cairo_surface_t* offscreen_ = nullptr;  // other renderers: the picture as drawn, changed areas go to the texture
    DamageTracker damage_;
    FrameScheduler scheduler_{24};
    bool clockStarted_ = false;
    std::uint64_t clockOrigin_ = 0;  // performance counter at the stage time clockBase_
    double clockBase_ = 0;
    std::uint64_t lastDrawnChange_ = 0;
    bool needRedraw_ = true;
    bool pressDelivered_ = false;
    std::uint64_t drawn_ = 0;
    std::uint64_t pixels_ = 0;
};

}  // namespace rt
