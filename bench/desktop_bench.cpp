// The real program's loop: the shell on the generated content, through the desktop window, on the
// clock. Frames drawn, output pixels redrawn and CPU time of the whole process while a screen rests,
// while the cover's button pulses, while a tile follows the pointer across a tile page, while a
// glow comes and goes, while a feedback movie plays, and while every frame is redrawn whole (for
// comparison); and the memory held after every screen was shown. Runs on the SDL video driver the
// environment names: `dummy`, or `x11` under a virtual X screen. Each case is one run of fixed length; read the counters, not the time column.
#include <benchmark/benchmark.h>
#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/behaviours.h"
#include "runtime/desktop/desktop.h"
#include "runtime/memory.h"
#include "runtime/render/letterbox.h"
#include "runtime/render/renderer.h"
#include "runtime/stage.h"

namespace {

double cpuSeconds() {
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    auto s = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return s(ru.ru_utime) + s(ru.ru_stime);
}

class Session {
public:
    Session() : stage_(COURSEWARE_CONTENT_DIR) {
        app::registerAllBehaviours();
        rt::keepMemoryFlat();  // as the program does
        stage_.setTraceSink([](const std::string&) {});
        desk_ = std::make_unique<rt::Desktop>(stage_);
    }
    bool start(benchmark::State& state) {
        if (!desk_->ok()) {
            state.SkipWithError(desk_->error().c_str());
            return false;
        }
        if (!stage_.startScreen("start")) {
            state.SkipWithError("no screen \"start\" in " COURSEWARE_CONTENT_DIR);
            return false;
        }
        desk_->drawIfChanged();
        wait(2600);  // the logo, then the cover
        return true;
    }
    rt::Stage& stage() { return stage_; }
    rt::Desktop& desk() { return *desk_; }

    void wait(double ms) {
        double end = desk_->clockMs() + ms;
        for (double left = ms; left > 0; left = end - desk_->clockMs()) desk_->step(int(left) + 1);
    }
    // Runs until the next tick, doing `before` first.
    void frame(const std::function<void()>& before = {}) {
        auto t = stage_.tickCount();
        if (before) before();
        while (stage_.tickCount() == t) desk_->step(-1);
    }
    // A control on the screen shown now (or on the cover), by instance name.
    rt::NodePtr node(const std::string& name) {
        for (const char* slot : {"ld1", "ld2", "ld"})
            if (auto l = std::dynamic_pointer_cast<rt::Loader>(stage_.mainScreen()->root()->child(slot)))
                if (auto c = l->content())
                    if (auto n = c->find(name)) return n;
        return nullptr;
    }
    bool click(const std::string& name, double settleMs = 600) {
        auto n = node(name);
        if (!n) return false;
        rt::Point p = n->bounds().centre();
        stage_.pointerMove(p.x, p.y);
        stage_.pointerPress(p.x, p.y);
        stage_.pointerRelease(p.x, p.y);
        wait(settleMs);
        return true;
    }
    // The window's event for the pointer moved to a stage point as a mouse moves it: to the
    // nearest whole pixel of the window.
    SDL_Event mouseMotion(double x, double y) {
        int ww = 0, wh = 0, ow = 0, oh = 0;
        SDL_GetWindowSize(desk_->sdlWindow(), &ww, &wh);
        desk_->outputSize(ow, oh);
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = SDL_GetWindowID(desk_->sdlWindow());
        if (ww <= 0 || wh <= 0 || ow <= 0 || oh <= 0) return e;
        rt::Point px = rt::letterbox(stage_.width(), stage_.height(), ow, oh).toWindow({x, y});
        e.motion.x = int(std::lround(px.x * ww / ow));
        e.motion.y = int(std::lround(px.y * wh / oh));
        return e;
    }
    bool drag(const std::string& from, const std::string& to) {
        auto a = node(from), b = node(to);
        if (!a || !b) return false;
        rt::Point p = a->bounds().centre(), q = b->localToGlobal({0, 0});
        stage_.pointerMove(p.x, p.y);
        stage_.pointerPress(p.x, p.y);
        for (int i = 1; i <= 6; ++i) frame([&] { stage_.pointerMove(p.x + (q.x - p.x) * i / 6, p.y + (q.y - p.y) * i / 6); });
        stage_.pointerRelease(q.x, q.y);
        wait(100);
        return true;
    }

private:
    rt::Stage stage_;
    std::unique_ptr<rt::Desktop> desk_;
};

// Counters over `frames` frames of the loop (each one tick, with `each` run before it).
void measure(benchmark::State& state, Session& s, int frames, const std::function<void(int)>& each = {}) {
    int w = 0, h = 0;
    s.desk().outputSize(w, h);
    auto drawn0 = s.desk().framesDrawn();
    auto px0 = s.desk().pixelsDrawn();
    double cpu0 = cpuSeconds(), clock0 = s.desk().clockMs();
    for (int i = 0; i < frames; ++i) s.frame(each ? [&] { each(i); } : std::function<void()>{});
    double cpu = cpuSeconds() - cpu0, secs = (s.desk().clockMs() - clock0) / 1000;
    double drawn = double(s.desk().framesDrawn() - drawn0);
    double px = double(s.desk().pixelsDrawn() - px0);
    state.counters["seconds"] = secs;
    state.counters["frames_drawn"] = drawn;
    state.counters["cpu_s_per_10s"] = secs > 0 ? cpu * 10 / secs : 0;
    state.counters["cpu_ms_per_frame"] = cpu * 1000 / frames;
    state.counters["px_per_drawn_frame"] = drawn > 0 ? px / drawn : 0;
    state.counters["of_full_frame"] = drawn > 0 && w > 0 ? px / drawn / (double(w) * h) : 0;
}

constexpr int kTenSeconds = 240;  // frames at 24 fps

void restOn(benchmark::State& state, const std::function<bool(Session&)>& go) {
    for (auto _ : state) {
        Session s;
        if (!s.start(state)) return;
        if (!go(s)) {
            state.SkipWithError("the screen could not be reached");
            return;
        }
        measure(state, s, kTenSeconds);
        state.counters["shape_images_mb"] = double(rt::shapeImageBytes()) / (1 << 20);
    }
}

bool toList(Session& s) { return s.click("_menu", 3000); }
bool toMenu(Session& s) { return toList(s) && s.click("a16", 6000); }  // its entry animation rests
bool toTilePage(Session& s) { return toMenu(s) && s.click("a3", 3000); }

void BM_RestCover(benchmark::State& st) { restOn(st, [](Session&) { return true; }); }
void BM_RestLessonList(benchmark::State& st) { restOn(st, toList); }
void BM_RestLessonMenu(benchmark::State& st) { restOn(st, toMenu); }
void BM_RestTilePage(benchmark::State& st) { restOn(st, toTilePage); }

// Hands the window mouse moves as a mouse does: a frame's moves, each `gapMs` after the one before,
// from a thread of its own. With no gap, the moves are sent at once, on the calling thread.
class MouseFeeder {
public:
    explicit MouseFeeder(Uint32 gapMs) : gap_(gapMs) {
        if (gap_ > 0) thread_ = std::thread([this] { run(); });
    }
    ~MouseFeeder() {
        if (!thread_.joinable()) return;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    void send(std::vector<SDL_Event> moves) {
        if (gap_ == 0) {
            for (auto& e : moves) SDL_PushEvent(&e);
            return;
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            queue_.push_back(std::move(moves));
        }
        wake_.notify_one();
    }

private:
    void run() {
        std::unique_lock<std::mutex> lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return done_ || !queue_.empty(); });
            if (queue_.empty()) return;
            std::vector<SDL_Event> moves = std::move(queue_.front());
            queue_.pop_front();
            lock.unlock();
            for (auto& e : moves) {
                SDL_PushEvent(&e);
                SDL_Delay(gap_);
            }
            lock.lock();
        }
    }
    Uint32 gap_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::vector<SDL_Event>> queue_;
    bool done_ = false;
    std::thread thread_;
};

// A tile held by the pointer sweeping across lesson 16's first exercise page and back, 25 stage
// px a frame, the pointer moving in whole window pixels as a mouse's does (the page makes a copy
// of the tile pressed, which follows the pointer), reported `movesPerFrame` times a frame, spread
// over it (a mouse reports 60 to 1,000 times a second). `tile_travel_px`: how far the node under the pointer went
// (stage px), so a press that held nothing cannot pass for a cheap drag.
void dragTile(benchmark::State& state, int movesPerFrame) {
    for (auto _ : state) {
        Session s;
        if (!s.start(state) || !toTilePage(s)) return state.SkipWithError("no tile page");
        auto tile = s.node("a2");
        if (!tile) return state.SkipWithError("no tile a2");
        rt::Point p = tile->bounds().centre();
        s.stage().pointerMove(p.x, p.y);
        s.stage().pointerPress(p.x, p.y);
        s.frame([&] { s.stage().pointerMove(200, 300); });
        auto held = s.stage().hitTarget(s.stage().pointer());
        if (!held) return state.SkipWithError("nothing under the pointer after the press on tile a2");
        rt::Point from = held->bounds().centre(), farthest = from;
        const double steps = 60.0 * movesPerFrame - 1;
        MouseFeeder mouse(movesPerFrame > 1 ? 1000 / 24 / movesPerFrame : 0);
        measure(state, s, 120, [&](int i) {
            if (i == 60) farthest = held->bounds().centre();
            std::vector<SDL_Event> moves;
            for (int k = 0; k < movesPerFrame; ++k) {
                double t = ((i % 60) * movesPerFrame + k) / steps;
                moves.push_back(s.mouseMotion(200 + 1500 * (i < 60 ? t : 1 - t), 300 + 300 * t));
            }
            mouse.send(std::move(moves));
        });
        state.counters["tile_travel_px"] = std::hypot(farthest.x - from.x, farthest.y - from.y);
        s.stage().pointerRelease(p.x, p.y);
    }
}
void BM_DragTile(benchmark::State& state) { dragTile(state, 1); }
void BM_DragTileQuickMouse(benchmark::State& state) { dragTile(state, 5); }

// A glow on a tile, set and cleared on alternate frames.
void BM_GlowOnAndOff(benchmark::State& state) {
    for (auto _ : state) {
        Session s;
        if (!s.start(state) || !toTilePage(s)) return state.SkipWithError("no tile page");
        auto tile = s.node("a3");
        if (!tile) return state.SkipWithError("no tile a3");
        measure(state, s, 120, [&](int i) {
            if (i % 2) tile->setGlow(std::nullopt);
            else tile->setGlow(rt::Glow{{1, 0.8, 0.1, 1}, 1, 16, 16, 2, 2});
        });
    }
}

// The right-answer movie after lesson 16's first exercise is answered right.
void BM_FeedbackMovie(benchmark::State& state) {
    for (auto _ : state) {
        Session s;
        if (!s.start(state) || !toTilePage(s)) return state.SkipWithError("no tile page");
        const char* moves[][2] = {{"a2", "sa0"}, {"a4", "sa1"}, {"a2", "sa2"}, {"a8", "sa3"}, {"a4", "sa4"}, {"a7", "sa5"}};
        for (auto& m : moves)
            if (!s.drag(m[0], m[1])) return state.SkipWithError("a tile or slot is missing");
        auto da = s.node("da");
        if (!da) return state.SkipWithError("no answer button");
        rt::Point p = da->bounds().centre();
        s.stage().pointerMove(p.x, p.y);
        s.stage().pointerPress(p.x, p.y);
        s.stage().pointerRelease(p.x, p.y);
        measure(state, s, 60);  // 2.5 s of the movie
    }
}

// Every frame redrawn whole, on the tile page: what each frame cost before region redraws.
void BM_WholeFrames(benchmark::State& state) {
    for (auto _ : state) {
        Session s;
        if (!s.start(state) || !toTilePage(s)) return state.SkipWithError("no tile page");
        measure(state, s, 120, [](int) { rt::markChanged(); });
    }
}

// Kilobytes of a /proc/self/status line (VmRSS: resident now; VmHWM: the most it ever was).
double statusKb(const std::string& key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1));
    return 0;
}

// The content paths of the screens in a folder of the content (and below it), in order; the shell
// itself ("start") left out.
std::vector<std::string> screensIn(const std::string& folder) {
    std::vector<std::string> paths;
    const std::filesystem::path root = COURSEWARE_CONTENT_DIR;
    for (auto& e : std::filesystem::recursive_directory_iterator(root / folder))
        if (e.path().extension() == ".json" && e.path().filename() != "start.json")
            paths.push_back(std::filesystem::relative(e.path(), root).replace_extension().string());
    std::sort(paths.begin(), paths.end());
    return paths;
}

// The shell's first slot, where the screens are shown.
std::shared_ptr<rt::Loader> shellSlot(Session& s) {
    return std::dynamic_pointer_cast<rt::Loader>(s.stage().mainScreen()->root()->child("ld1"));
}

// Every screen of the content shown in turn in the shell's first slot, each for half a second,
// then the memory the process holds.
void BM_MemoryAfterEveryScreen(benchmark::State& state) {
    for (auto _ : state) {
        Session s;
        if (!s.start(state)) return;
        auto slot = shellSlot(s);
        if (!slot) return state.SkipWithError("no slot ld1 on the shell");
        std::vector<std::string> paths = screensIn(".");
        state.counters["rss_cover_mb"] = statusKb("VmRSS") / 1024;
        for (auto& p : paths) {
            slot->load(p);
            s.wait(500);
        }
        state.counters["screens"] = double(paths.size());
        state.counters["rss_mb"] = statusKb("VmRSS") / 1024;
        state.counters["peak_rss_mb"] = statusKb("VmHWM") / 1024;
        // Of the resident memory: the process's own, mapped files (libraries, fonts), shared (the
        // window's image on X11).
        state.counters["rss_anon_mb"] = statusKb("RssAnon") / 1024;
        state.counters["rss_file_mb"] = statusKb("RssFile") / 1024;
        state.counters["rss_shmem_mb"] = statusKb("RssShmem") / 1024;
        state.counters["shape_images_mb"] = double(rt::shapeImageBytes()) / (1 << 20);
    }
}

// A screen change in the shell's slot: from asking for the screen to its first frame shown, for
// every screen of lesson 16 in turn (its menu and pages), each left to rest for half a second.
void BM_ScreenChange(benchmark::State& state) {
    for (auto _ : state) {
        Session s;
        if (!s.start(state)) return;
        auto slot = shellSlot(s);
        if (!slot) return state.SkipWithError("no slot ld1 on the shell");
        std::vector<std::string> paths = screensIn("menu/lession16");
        paths.insert(paths.begin(), "menu/lession16");
        double cpu = 0, wall = 0;
        int changes = 0;
        for (int round = 0; round < 2; ++round)  // the second round finds the screens read before
            for (auto& p : paths) {
                auto drawn = s.desk().framesDrawn();
                double c0 = cpuSeconds(), w0 = s.desk().clockMs();
                slot->load(p);
                while (s.desk().framesDrawn() == drawn) s.desk().step(-1);
                cpu += cpuSeconds() - c0;
                wall += s.desk().clockMs() - w0;
                ++changes;
                s.wait(500);
            }
        state.counters["screens"] = changes;
        state.counters["cpu_ms_per_change"] = cpu * 1000 / changes;
        state.counters["ms_to_first_frame"] = wall / changes;
    }
}

#define DESKTOP_CASE(fn) BENCHMARK(fn)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime()
DESKTOP_CASE(BM_RestCover);
DESKTOP_CASE(BM_RestLessonList);
DESKTOP_CASE(BM_RestLessonMenu);
DESKTOP_CASE(BM_RestTilePage);
DESKTOP_CASE(BM_DragTile);
DESKTOP_CASE(BM_DragTileQuickMouse);
DESKTOP_CASE(BM_GlowOnAndOff);
DESKTOP_CASE(BM_FeedbackMovie);
DESKTOP_CASE(BM_WholeFrames);
DESKTOP_CASE(BM_ScreenChange);
DESKTOP_CASE(BM_MemoryAfterEveryScreen);

}  // namespace

BENCHMARK_MAIN();
