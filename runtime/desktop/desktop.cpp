#include "runtime/desktop/desktop.h"

#include <SDL.h>

#include <cmath>
#include <iterator>
#include <iostream>

#include "runtime/desktop/audio_sdl.h"
#include "runtime/desktop/pointer_map.h"
#include "runtime/desktop/window_system.h"
#include "runtime/render/renderer.h"

namespace rt {

namespace {

// The stage's window state, carried out on the SDL window.
class DesktopWindow : public WindowState {
public:
    explicit DesktopWindow(Desktop& d, bool full) : desktop_(d) { WindowState::setFullScreen(full); }
    void setFullScreen(bool full) override {
        bool was = fullScreen();
        WindowState::setFullScreen(full);
        if (was != full) desktop_.applyFullScreen(full);
    }

private:
    Desktop& desktop_;
};

// The box of the display the window is on (the first display before there is a window).
SDL_Rect displayBox(SDL_Window* w) {
    int idx = w ? SDL_GetWindowDisplayIndex(w) : 0;
    if (idx < 0) idx = 0;
    SDL_Rect r{0, 0, 0, 0};
    if (SDL_GetDisplayBounds(idx, &r) != 0 || r.w <= 0 || r.h <= 0) r = SDL_Rect{0, 0, 1920, 1080};
    return r;
}

std::vector<SDL_Rect> sdlRects(const std::vector<PixelRect>& rects, int w, int h, bool whole) {
    if (whole) return {SDL_Rect{0, 0, w, h}};
    std::vector<SDL_Rect> areas;
    for (auto& r : rects) areas.push_back(SDL_Rect{r.x, r.y, r.w, r.h});
    return areas;
}

}  // namespace

Desktop::Desktop(Stage& stage, DesktopOptions options) : stage_(stage) {
    prepareText();  // the fonts are found while the window opens
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // Every pixel is drawn by cairo on the CPU, straight onto the window's own surface (without
    // framebuffer acceleration: on X11 an image shared with the server), which is there at once; a
    // GL context takes hundreds of ms with software GL. A renderer, showing one texture of output
    // size, is made only when SDL_RENDER_DRIVER in the environment asks for one other than
    // "software", or when the surface cannot be drawn on. SDL_FRAMEBUFFER_ACCELERATION in the
    // environment still chooses otherwise too.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error_ = std::string("cannot open the display: ") + SDL_GetError();
        return;
    }
    videoUp_ = true;
    windowManager_ = std::move(options.windowManager);
    // Made hidden and in its normal size: the full-screen state is set up before the window shows,
    // by the window manager or by placing the window over the display.
    SDL_Rect d = displayBox(nullptr);
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, d.w * 2 / 3,
                               d.h * 2 / 3, flags);
    if (!window_) {
        error_ = std::string("cannot open a window: ") + SDL_GetError();
        return;
    }
    if (options.fullScreen) applyFullScreen(true);
    SDL_ShowWindow(window_);
    // The window's own surface keeps its pixels from one frame to the next, so a frame draws just
    // its changed areas straight into it and hands only those to the window system. A renderer
    // asked for in the environment (SDL_RENDER_DRIVER) gets whole frames through a texture instead.
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (!asked || std::string(asked) == "software") drawsOnSurface_ = surfaceFormatUsable();
    if (!drawsOnSurface_) makeRenderer();
    stage_.setWindow(std::make_unique<DesktopWindow>(*this, options.fullScreen));
    // The sound device opens after the first frame is shown: opening it (and finding there is
    // none) takes longer than drawing that frame.
    audioPending_ = options.audio;
}

Desktop::~Desktop() {
    // The stage may outlive this window: leave it a window state that does not refer to us.
    bool full = stage_.window().fullScreen(), quit = stage_.window().quitRequested();
    auto plain = std::make_unique<WindowState>();
    plain->setFullScreen(full);
    if (quit) plain->quit();
    stage_.setWindow(std::move(plain));
    if (offscreen_) cairo_surface_destroy(offscreen_);
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoUp_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Desktop::makeRenderer() {
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) std::cerr << "display: no renderer (" << SDL_GetError() << "), drawing offscreen only\n";
}

// ---------------------------------------------------------------- clock and loop

void Desktop::startClock() {
    clockStarted_ = true;
    clockOrigin_ = SDL_GetPerformanceCounter();
    clockBase_ = stage_.now();
    scheduler_.setFps(stage_.fps(), clockBase_);
}

double Desktop::clockMs() const {
    if (!clockStarted_) return stage_.now();
    double ticks = double(SDL_GetPerformanceCounter() - clockOrigin_);
    return clockBase_ + ticks * 1000.0 / double(SDL_GetPerformanceFrequency());
}

void Desktop::run(double quitAfterMs) {
    if (!ok()) return;
    startClock();
    drawIfChanged();
    double end = clockBase_ + quitAfterMs;
    while (true) {
        int wait = -1;
        if (quitAfterMs >= 0) {
            double left = end - clockMs();
            if (left <= 0) break;
            wait = int(std::ceil(left));
        }
        if (!step(wait)) break;
    }
}

void Desktop::openAudio() {
    // Channels hold on to the backend that plays them: change it only while nothing plays.
    if (!audioPending_ || !stage_.audio().playing().empty()) return;
    audioPending_ = false;
    std::string note;
    stage_.setAudio(makeDesktopAudio(&note));
    if (!note.empty()) std::cerr << note << '\n';
}

bool Desktop::step(int maxWaitMs) {
    if (!ok() || stage_.window().quitRequested()) return false;
    openAudio();
    if (!clockStarted_) startClock();
    // A new screen may run at another rate: restart the grid from here.
    if (stage_.fps() != scheduler_.fps() && stage_.fps() > 0) scheduler_.setFps(stage_.fps(), clockMs());

    double wait = scheduler_.nextDueMs() - clockMs();
    if (wait < 0) wait = 0;
    if (maxWaitMs >= 0 && wait > maxWaitMs) wait = maxWaitMs;
    // Input is taken at the frame clock, like the drawing: the loop sleeps until the frame is due
    // and then takes everything that came, in order. A mouse reports its moves many times a frame;
    // waking for each would cost the window system's round of checks every time.
    if (wait > 0) SDL_Delay(Uint32(std::ceil(wait)));
    SDL_PumpEvents();
    SDL_Event batch[64];
    int got = 0;
    while (!stage_.window().quitRequested() &&
           (got = SDL_PeepEvents(batch, int(std::size(batch)), SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT)) > 0)
        for (int i = 0; i < got && !stage_.window().quitRequested(); ++i) handle(batch[i]);
    if (stage_.window().quitRequested()) return false;

    double now = clockMs();
    int due = scheduler_.framesDue(now);
    for (int i = 0; i < due && !stage_.window().quitRequested(); ++i) {
        stage_.setNow(now);
        stage_.tick();
    }
    if (stage_.window().quitRequested()) return false;
    checkFullScreen();
    // Drawn at the frame clock: a mouse reports its moves many times a frame, and what they change
    // is shown once, with the frame. What the window itself asks for (an expose, a resize) is
    // drawn at once.
    if (due > 0 || needRedraw_) drawIfChanged();
    return true;
}

// ---------------------------------------------------------------- input

void Desktop::outputSize(int& w, int& h) const {
    w = h = 0;
    if (drawsOnSurface_) {
        if (SDL_Surface* surface = SDL_GetWindowSurface(window_)) w = surface->w, h = surface->h;
        return;
    }
    if (renderer_ && SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0) return;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
}

void Desktop::handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        stage_.window().quit();
        return;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            needRedraw_ = true;
            break;
        default:
            break;
        }
        return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
        break;
    default:
        return;
    }

    int ww = 0, wh = 0, ow = 0, oh = 0;
    if (window_) SDL_GetWindowSize(window_, &ww, &wh);
    outputSize(ow, oh);
    PointerMap pm{double(ww), double(wh), double(ow), double(oh), stage_.width(), stage_.height()};
    stage_.setNow(clockMs());
    if (e.type == SDL_MOUSEMOTION) {
        StagePointer p = pm.map({double(e.motion.x), double(e.motion.y)});
        stage_.pointerMove(p.stage.x, p.stage.y);
    } else if (e.button.button == SDL_BUTTON_LEFT) {
        StagePointer p = pm.map({double(e.button.x), double(e.button.y)});
        if (e.type == SDL_MOUSEBUTTONDOWN) {
            // A press on a bar is not on the stage; neither is the release that ends it.
            pressDelivered_ = p.inside;
            if (p.inside) stage_.pointerPress(p.stage.x, p.stage.y);
        } else if (pressDelivered_) {
            pressDelivered_ = false;
            stage_.pointerRelease(p.stage.x, p.stage.y);
        }
    }
}

// ---------------------------------------------------------------- window and drawing

bool Desktop::windowManaged() const { return windowManager_ ? windowManager_() : windowManagerRuns(window_); }

void Desktop::applyFullScreen(bool full) {
    if (!window_) return;
    if (full) {
        // Without a window manager a full-screen request changes nothing but SDL's record of the
        // window's size: the stage would be drawn for the display into a window that kept its size.
        if (windowManaged()) {
            SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
            checkFullAt_ = clockMs() + kFullScreenSettleMs;
        } else {
            coverDisplay();
        }
    } else {
        checkFullAt_ = -1;
        SDL_SetWindowFullscreen(window_, 0);
        if (covering_) SDL_SetWindowBordered(window_, SDL_TRUE);
        covering_ = false;
        SDL_Rect d = displayBox(window_);
        SDL_SetWindowSize(window_, d.w * 2 / 3, d.h * 2 / 3);
        SDL_SetWindowPosition(window_, d.x + (d.w - d.w * 2 / 3) / 2, d.y + (d.h - d.h * 2 / 3) / 2);
    }
    needRedraw_ = true;
}

// A window manager that leaves the request undone (or one that has gone) leaves the window where
// it was while SDL holds it at the display's size: then the window is laid over the display here.
void Desktop::checkFullScreen() {
    if (checkFullAt_ < 0 || clockMs() < checkFullAt_) return;
    checkFullAt_ = -1;
    WindowBox real;
    if (!stage_.window().fullScreen() || covering_ || !realWindowBox(window_, real)) return;
    SDL_Rect d = displayBox(window_);
    if (real.x == d.x && real.y == d.y && real.w == d.w && real.h == d.h) return;
    std::cerr << "display: the window manager left the window at " << real.w << "x" << real.h << " for full screen; "
              << "laying it over the display\n";
    coverDisplay();
}

void Desktop::coverDisplay() {
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_Rect d = displayBox(window_);
    SDL_SetWindowPosition(window_, d.x, d.y);
    SDL_SetWindowSize(window_, d.w, d.h);
    SDL_RaiseWindow(window_);
    covering_ = true;
}

bool Desktop::drawIfChanged() {
    if (!ok()) return false;
    if (!needRedraw_ && changeCount() == lastDrawnChange_) return false;
    int w = 0, h = 0;
    outputSize(w, h);
    if (w <= 0 || h <= 0) return false;
    if (needRedraw_) damage_.invalidate();
    needRedraw_ = false;
    std::vector<PixelRect> rects = damage_.collect(stage_, w, h);
    lastDrawnChange_ = changeCount();  // after collecting: finding out what changed changes nothing
    if (rects.empty()) return false;   // the changes were not on the screen
    draw(std::move(rects), w, h);
    return true;
}

void Desktop::draw(std::vector<PixelRect> rects, int w, int h) {
    ++drawn_;
    bool whole = rects.size() == 1 && rects[0].w == w && rects[0].h == h;
    if (drawsOnSurface_) return drawOnSurface(rects, w, h, whole);
    if (!offscreen_ || cairo_image_surface_get_width(offscreen_) != w ||
        cairo_image_surface_get_height(offscreen_) != h) {
        if (offscreen_) cairo_surface_destroy(offscreen_);
        offscreen_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        if (!whole) {  // a new picture has nothing in it yet
            rects = {PixelRect{0, 0, w, h}};
            whole = true;
        }
    }
    renderAreas(offscreen_, rects, w, h);
    cairo_surface_flush(offscreen_);
    if (renderer_) present(rects, w, h, whole);
}

void Desktop::renderAreas(cairo_surface_t* target, const std::vector<PixelRect>& rects, int w, int h) {
    cairo_t* cr = cairo_create(target);
    renderStageRegions(cr, stage_, w, h, rects);
    cairo_destroy(cr);
    for (auto& r : rects) pixels_ += std::uint64_t(r.w) * std::uint64_t(r.h);
}

// Cairo's image formats and SDL's 32-bit ones share one native-endian layout: ARGB32 is
// ARGB8888, RGB24 (the top byte unused) is RGB888. Other window formats go through a renderer.
bool Desktop::surfaceFormatUsable() {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    return surface && surface->format &&
           (surface->format->format == SDL_PIXELFORMAT_ARGB8888 || surface->format->format == SDL_PIXELFORMAT_RGB888);
}

void Desktop::drawOnSurface(std::vector<PixelRect>& rects, int w, int h, bool whole) {
    // The surface is made anew when the window's size changed: then it holds no picture yet.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface || !surface->pixels || surface->w != w || surface->h != h) {
        needRedraw_ = true;  // the size is settling: try again next frame
        return;
    }
    if (surface != surface_) {
        rects = {PixelRect{0, 0, w, h}};
        whole = true;
    }
    surface_ = surface;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
        needRedraw_ = true;
        return;
    }
    const cairo_format_t format =
        surface->format->format == SDL_PIXELFORMAT_ARGB8888 ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24;
    cairo_surface_t* target = nullptr;
    if (surface->pitch >= cairo_format_stride_for_width(format, w) && surface->pitch % 4 == 0)
        target = cairo_image_surface_create_for_data(static_cast<unsigned char*>(surface->pixels), format, w, h,
                                                     surface->pitch);
    if (target) {
        renderAreas(target, rects, w, h);
        cairo_surface_finish(target);
        cairo_surface_destroy(target);
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (!target) {
        std::cerr << "display: the window's surface cannot be drawn on (pitch " << surface->pitch << ")\n";
        drawsOnSurface_ = false;  // through a renderer from the next frame on
        makeRenderer();
        needRedraw_ = true;
        return;
    }
    std::vector<SDL_Rect> areas = sdlRects(rects, w, h, whole);
    // What failed to reach the window is drawn again, whole, on the next frame.
    if (SDL_UpdateWindowSurfaceRects(window_, areas.data(), int(areas.size())) != 0) needRedraw_ = true;
}

bool Desktop::makeTexture(int w, int h) {
    if (texture_ && texW_ == w && texH_ == h) return false;
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    texW_ = w;
    texH_ = h;
    if (!texture_) std::cerr << "display: cannot make a " << w << "x" << h << " texture: " << SDL_GetError() << '\n';
    return true;
}

// Other renderers: our picture keeps the frame; its changed areas go up into the texture, which
// is shown whole.
void Desktop::present(const std::vector<PixelRect>& rects, int w, int h, bool whole) {
    if (makeTexture(w, h)) whole = true;
    if (!texture_) return;
    // Cairo's ARGB32 and SDL's ARGB8888 are the same native-endian 32-bit layout.
    const unsigned char* data = cairo_image_surface_get_data(offscreen_);
    const int stride = cairo_image_surface_get_stride(offscreen_);
    if (!data) return;
    std::vector<SDL_Rect> areas = sdlRects(rects, w, h, whole);
    for (auto& a : areas)
        SDL_UpdateTexture(texture_, &a, data + std::size_t(a.y) * std::size_t(stride) + std::size_t(a.x) * 4, stride);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

std::uint32_t Desktop::shownPixel(int x, int y) const {
    std::uint32_t px = 0;
    if (drawsOnSurface_) {
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        if (!surface || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return 0;
        SDL_Rect one{x, y, 1, 1};
        SDL_Surface* dot = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGB888);
        if (!dot) return 0;
        if (SDL_BlitSurface(surface, &one, dot, nullptr) == 0) px = *static_cast<const std::uint32_t*>(dot->pixels);
        SDL_FreeSurface(dot);
    } else if (renderer_) {
        SDL_Rect one{x, y, 1, 1};
        SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_RGB888, &px, 4);
    }
    return px & 0xffffff;
}

}  // namespace rt
