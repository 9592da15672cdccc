#pragma once
// The stage: the root of the display tree and the owner of the frame loop, the pointer, the drag,
// timers, the random source, the clock, sound, the debug trace and the window state.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "runtime/content/store.h"
#include "runtime/events.h"
#include "runtime/node.h"
#include "runtime/screen.h"
#include "runtime/sound.h"

namespace rt {

// Display state and exit, provided by the desktop (or recorded, headless).
class WindowState {
public:
    virtual ~WindowState() = default;
    virtual void setFullScreen(bool full) { full_ = full; }
    virtual void quit() { quit_ = true; }
    bool fullScreen() const { return full_; }
    bool quitRequested() const { return quit_; }

private:
    bool full_ = false;
    bool quit_ = false;
};

using TimerId = std::uint64_t;

class Stage {
public:
    explicit Stage(std::string contentRoot);
    ~Stage();

    ContentStore& content() { return store_; }
    Container& root() { return *root_; }
    const std::shared_ptr<Container>& rootPtr() const { return root_; }
    double width() const { return width_; }
    double height() const { return height_; }
    double fps() const { return fps_; }
    void setStageSize(double w, double h, double fps) { width_ = w; height_ = h; fps_ = fps; }

    // Start a screen as the stage's resident root screen (the shell, or one screen alone).
    std::shared_ptr<Screen> startScreen(const std::string& path);
    const std::shared_ptr<Screen>& mainScreen() const { return main_; }

    // --- clock and frames
    double now() const { return now_; }
    void setNow(double ms) { now_ = ms; }
    // One frame tick: clips advance, per-frame listeners, frame actions, due timers and sound
    // ends, load completions.
    void tick();
    std::uint64_t tickCount() const { return frames_; }

    // --- per-frame listeners (owned by a screen: they end with it)
    void onFrame(Screen* owner, ListenerKey key, std::function<void()> fn);
    void offFrame(const ListenerKey& key);
    bool hasFrameListener(const ListenerKey& key) const;

    // --- stage-level pointer listeners: they hear every event
    void onStagePointer(EventType t, Screen* owner, ListenerKey key, PointerHandler fn);
    void offStagePointer(EventType t, const ListenerKey& key);

    // --- timers
    TimerId setTimeout(Screen* owner, double ms, std::function<void()> fn);
    void cancelTimer(TimerId id);
    std::optional<double> nextTimerDue() const;

    // --- pointer input (stage coordinates), delivered one at a time
    void pointerMove(double x, double y);
    void pointerPress(double x, double y);
    void pointerRelease(double x, double y);
    Point pointer() const { return pointer_; }
    NodePtr hitTarget(Point p) const;  // topmost target node under p

    // --- drag: at most one; keeps the offset; no bounds
    void beginDrag(const NodePtr& n);
    void endDrag();
    NodePtr dragged() const { return drag_.lock(); }

    // --- randomness: uniform in [0, 1), injectable
    double random();
    void setRandomSource(std::function<double()> f) { random_ = std::move(f); }
    void seed(std::uint64_t s) { rng_.seed(s); }

    // --- sound
    AudioBackend& audio() { return *audio_; }
    void setAudio(std::unique_ptr<AudioBackend> a) { audio_ = std::move(a); }
    void stopAllSounds() { audio_->stopAll(); }

    // --- debug trace
    void trace(const std::string& line);
    void setTraceSink(std::function<void(const std::string&)> f) { traceSink_ = std::move(f); }

    // --- window
    WindowState& window() { return *window_; }
    void setWindow(std::unique_ptr<WindowState> w) { window_ = std::move(w); }

    // Internal
    void requestCompletion(const std::shared_ptr<Loader>& l);
    void forgetScreen(Screen* s);  // drop every listener and timer owned by s (full stop)
    void addScreen(const std::shared_ptr<Screen>& s) {
        screens_.push_back(s);
        ++screensBuilt_;
    }
    // How many screens were built on this stage so far: when it moves, what was kept for drawing
    // the screens before may go.
    std::uint64_t screensBuilt() const { return screensBuilt_; }
    void retire(std::vector<std::unique_ptr<Behaviour>>&& b);
    // Run the actions of frames entered (and set-ups pending) in a subtree, e.g. after an event.
    void runEnteredActions(Node& n);
    void runEntered(const std::vector<std::shared_ptr<Clip>>& clips);  // the clips of a walk, in its order
    void flushEntered();
    // Every clip on the stage, in tree order.
    std::vector<std::shared_ptr<Clip>> stageClips();

private:
    struct FrameListener {
        Screen* owner;
        std::weak_ptr<bool> alive;
        ListenerKey key;
        std::shared_ptr<std::function<void()>> fn;
    };
    struct StageListener {
        EventType type;
        Screen* owner;
        std::weak_ptr<bool> alive;
        ListenerKey key;
        std::shared_ptr<PointerHandler> fn;
    };
    struct Timer {
        TimerId id;
        double due;
        Screen* owner;
        std::weak_ptr<bool> alive;
        std::function<void()> fn;
    };
    void deliver(EventType t, Point p, const NodePtr& target);
    std::shared_ptr<bool> stageAlive_ = std::make_shared<bool>(true);

    std::uint64_t screensBuilt_ = 0;
    ContentStore store_;
    std::shared_ptr<Container> root_;
    std::shared_ptr<Screen> main_;
    double width_ = 1920, height_ = 1080, fps_ = 24;
    double now_ = 0;
    std::uint64_t frames_ = 0;
    std::vector<FrameListener> frameListeners_;
    std::vector<StageListener> stageListeners_;
    std::vector<Timer> timers_;
    TimerId nextTimer_ = 1;
    std::vector<std::weak_ptr<Loader>> completions_;
    std::vector<std::weak_ptr<Screen>> screens_;
    std::vector<std::unique_ptr<Behaviour>> graveyard_;
    // The clips found by the last walk of the tree, and the tree's edit count then.
    std::vector<std::shared_ptr<Clip>> clips_;
    std::uint64_t clipsWalked_ = 0;
    bool clipsKnown_ = false;
    void forgetClipsIfEdited();
    Point pointer_;
    std::weak_ptr<Node> pressTarget_;
    std::weak_ptr<Node> drag_;
    Point dragOffset_;
    std::mt19937_64 rng_{20261227};
    std::function<double()> random_;
    std::unique_ptr<AudioBackend> audio_;
    std::function<void(const std::string&)> traceSink_;
    std::unique_ptr<WindowState> window_;
};

}  // namespace rt
