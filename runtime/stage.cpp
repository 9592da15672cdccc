/*
 * Drives the display tree in two kinds of step: a frame tick, and a pointer move, press or
 * release. Both run screen code that may edit the tree and the listener lists, so listener loops
 * go over copies and recheck each entry before its call. Both end by running the actions of newly
 * entered frames and the pending set-ups, then dropping retired behaviours and a stale clip list.
 * The clock moves only through setNow, which must come before the tick that should see the new
 * time.
 */
#include "runtime/stage.h"

#include <algorithm>
#include <iostream>

#include "runtime/handler_watch.h"

namespace rt {

Stage::Stage(std::string contentRoot)
    : store_(std::move(contentRoot)),
      root_(std::make_shared<Container>()),
      audio_(std::make_unique<HeadlessAudio>()),
      window_(std::make_unique<WindowState>()) {
    root_->setName("@stage");
    traceSink_ = [](const std::string& line) { std::cerr << line << '\n'; };
}

Stage::~Stage() {
    // Stop every screen so no handler outlives the stage.
    for (auto& w : screens_)
        if (auto s = w.lock()) s->fullStop();
    if (main_) main_->fullStop();
    graveyard_.clear();
}

// Without a definition this traces the error, returns null and leaves the stage size and resident
// screen as they were. Otherwise the root joins the stage before its entered frame actions and
// set-ups are run here, so that code finds the screen in the tree.
std::shared_ptr<Screen> Stage::startScreen(const std::string& path) {
    std::string err;
    auto def = store_.screen(path, &err);
    if (!def) {
        trace("error " + err);
        return nullptr;
    }
    setStageSize(def->width, def->height, def->fps);
    auto s = std::make_shared<Screen>(*this, def);
    s->build();
    root_->addChild(s->root());
    main_ = s;
    runEnteredActions(*s->root());
    s->runPendingSetups();
    return s;
}

// ---------------------------------------------------------------- frames

// The node's kind says what it is, no casts.
static void collectClips(const NodePtr& n, std::vector<std::shared_ptr<Clip>>& out) {
    switch (n->kind()) {
        // A clip is listed before its children, so a parent's frame actions run before those of
        // the clips inside it.
        case Node::Kind::Clip: out.push_back(std::static_pointer_cast<Clip>(n)); [[fallthrough]];
        case Node::Kind::Container:
        case Node::Kind::Button:
        case Node::Kind::Loader:
            for (auto& ch : static_cast<const Container&>(*n).children()) collectClips(ch, out);
            break;
        default: break;
    }
}

void Stage::runEnteredActions(Node& n) {
    std::vector<std::shared_ptr<Clip>> clips;
    collectClips(n.shared_from_this(), clips);
    runEntered(clips);
}

void Stage::runEntered(const std::vector<std::shared_ptr<Clip>>& clips) {
    for (auto& c : clips) {
        int f;
        if (c->takeEntered(f)) c->runFrameActions(f);
    }
    // Copied because a set-up may build another screen, and addScreen would then grow the list
    // during the loop.
    auto screens = screens_;
    for (auto& w : screens)
        if (auto s = w.lock()) s->runPendingSetups();
}

void Stage::flushEntered() {
    runEntered(stageClips());
    graveyard_.clear();
    forgetClipsIfEdited();
}

// The tree is walked for its clips only when a child was added, removed or moved since the last
// walk: a screen at rest, or a tile following the pointer, is not walked at every tick and event.
std::vector<std::shared_ptr<Clip>> Stage::stageClips() {
    if (!clipsKnown_ || clipsWalked_ != treeEditCount()) {
        clips_.clear();
        collectClips(root_, clips_);
        clipsWalked_ = treeEditCount();
        clipsKnown_ = true;
    }
    // Returned by value: callers loop over it while frame actions may cause the member list to be
    // rebuilt or cleared.
    return clips_;
}

// Clips taken off the stage are not kept alive by the list.
void Stage::forgetClipsIfEdited() {
    if (clipsKnown_ && clipsWalked_ != treeEditCount()) {
        clips_.clear();
        clipsKnown_ = false;
    }
}

void Stage::tick() {
    ++frames_;
    // 1. every playing clip advances one frame (clips made by this step start at frame 1)
    std::vector<std::shared_ptr<Clip>> clips = stageClips();
    // The later steps take the clips again only when the tree was edited since.
    auto clipsNow = [&]() -> const std::vector<std::shared_ptr<Clip>>& {
        if (clipsWalked_ != treeEditCount()) clips = stageClips();
        return clips;
    };
    for (auto& c : clips)
        c->advance();
    // 2. per-frame listeners
    auto fl = frameListeners_;
    for (auto& l : fl) {
        if (l.alive.expired() || !*l.alive.lock()) continue;
        // Compared by function pointer, not by key: a listener removed earlier in this pass is
        // skipped, and one added again under the same key is a new entry that waits for the next
        // tick.
        bool still = std::any_of(frameListeners_.begin(), frameListeners_.end(),
                                 [&](const FrameListener& x) { return x.fn == l.fn; });
        if (!still) continue;
        watchHandler("frame", l.alive);
        (*l.fn)();
    }
    // 3. frame actions of the frames just entered, then set-ups of what was made
    runEntered(clipsNow());
    // 4. due timers and sound ends
    std::sort(timers_.begin(), timers_.end(), [](const Timer& a, const Timer& b) {
        return a.due < b.due || (a.due == b.due && a.id < b.id);
    });
    while (!timers_.empty() && timers_.front().due <= now_) {
        // Taken out of the list before its call, because the callback may set or cancel timers and
        // so change the vector.
        Timer t = std::move(timers_.front());
        timers_.erase(timers_.begin());
        if (auto alive = t.alive.lock(); alive && *alive) {
            watchHandler("timer", t.alive);
            t.fn();
        }
    }
    // Polled after the timers, so a timer due in this tick can still stop a sound before its end
    // event.
    audio_->poll(now_);
    // 5. load completions
    auto pending = std::move(completions_);
    completions_.clear();
    for (auto& w : pending)
        if (auto l = w.lock()) l->complete();
    screens_.erase(std::remove_if(screens_.begin(), screens_.end(),
                                  [](auto& w) { auto s = w.lock(); return !s || !s->alive(); }),
                   screens_.end());
    // Run a second time so that frames entered and set-ups added by timers, sound ends or
    // completions do not wait for the next tick.
    runEntered(clipsNow());
    graveyard_.clear();
    forgetClipsIfEdited();
}

void Stage::requestCompletion(const std::shared_ptr<Loader>& l) {
    for (auto& w : completions_)
        if (w.lock() == l) return;
    completions_.push_back(l);
}

// Holds the behaviours until the tick or pointer event ends, since the code that retires them may
// itself be running inside one of their handlers.
void Stage::retire(std::vector<std::unique_ptr<Behaviour>>&& b) {
    for (auto& x : b) graveyard_.push_back(std::move(x));
}

// ---------------------------------------------------------------- listeners and timers

void Stage::onFrame(Screen* owner, ListenerKey key, std::function<void()> fn) {
    // The first listener under a key wins and the new function is dropped; call offFrame first to
    // replace it.
    if (hasFrameListener(key)) return;
    // Without an owner the listener follows the stage's own token, so it lasts until it is removed
    // or the stage goes.
    std::weak_ptr<bool> alive = owner ? owner->aliveToken() : std::weak_ptr<bool>(stageAlive_);
    frameListeners_.push_back({owner, alive, std::move(key), std::make_shared<std::function<void()>>(std::move(fn))});
}

void Stage::offFrame(const ListenerKey& key) {
    std::erase_if(frameListeners_, [&](const FrameListener& l) { return l.key == key; });
}

bool Stage::hasFrameListener(const ListenerKey& key) const {
    return std::any_of(frameListeners_.begin(), frameListeners_.end(), [&](auto& l) { return l.key == key; });
}

void Stage::onStagePointer(EventType t, Screen* owner, ListenerKey key, PointerHandler fn) {
    for (auto& l : stageListeners_)
        if (l.type == t && l.key == key) return;
    std::weak_ptr<bool> alive = owner ? owner->aliveToken() : std::weak_ptr<bool>(stageAlive_);
    stageListeners_.push_back({t, owner, alive, std::move(key), std::make_shared<PointerHandler>(std::move(fn))});
}

void Stage::offStagePointer(EventType t, const ListenerKey& key) {
    std::erase_if(stageListeners_, [&](const StageListener& l) { return l.type == t && l.key == key; });
}

TimerId Stage::setTimeout(Screen* owner, double ms, std::function<void()> fn) {
    TimerId id = nextTimer_++;
    std::weak_ptr<bool> alive = owner ? owner->aliveToken() : std::weak_ptr<bool>(stageAlive_);
    timers_.push_back({id, now_ + ms, owner, alive, std::move(fn)});
    return id;
}

void Stage::cancelTimer(TimerId id) {
    std::erase_if(timers_, [&](const Timer& t) { return t.id == id; });
}

std::optional<double> Stage::nextTimerDue() const {
    // Every timer is looked at because the list is sorted only inside tick; setTimeout just
    // appends.
    std::optional<double> d;
    for (auto& t : timers_)
        if (!d || t.due < *d) d = t.due;
    return d;
}

void Stage::forgetScreen(Screen* s) {
    std::erase_if(frameListeners_, [&](auto& l) { return l.owner == s; });
    std::erase_if(stageListeners_, [&](auto& l) { return l.owner == s; });
    std::erase_if(timers_, [&](auto& t) { return t.owner == s; });
    // A drag or press left on a node of this screen is dropped too, so later moves do not drag it
    // and the next release makes no click from it.
    if (auto d = drag_.lock(); d && d->screen() == s) drag_.reset();
    if (auto p = pressTarget_.lock(); p && p->screen() == s) pressTarget_.reset();
}

// ---------------------------------------------------------------- pointer

NodePtr Stage::hitTarget(Point p) const {
    NodePtr t = root_->pick(p, p);
    return t == root_ ? nullptr : t;
}

void Stage::deliver(EventType type, Point p, const NodePtr& target) {
    PointerEvent e;
    e.type = type;
    e.stageX = p.x;
    e.stageY = p.y;
    e.target = target;
    // Bubble from the target to its ancestors; the path is fixed before any handler runs.
    std::vector<NodePtr> path;
    for (NodePtr n = target; n; n = n->parent()) path.push_back(n);
    for (auto& n : path) {
        if (e.stopped) break;
        e.currentTarget = n;
        n->dispatch(e);
    }
    // Stage listeners run after the bubbling, even when a handler stopped the event or nothing was
    // under the pointer.
    auto sl = stageListeners_;
    for (auto& l : sl) {
        if (l.type != type || l.alive.expired() || !*l.alive.lock()) continue;
        bool still = std::any_of(stageListeners_.begin(), stageListeners_.end(),
                                 [&](const StageListener& x) { return x.fn == l.fn; });
        if (!still) continue;
        e.currentTarget = nullptr;
        watchHandler("stage pointer", l.alive);
        (*l.fn)(e);
    }
}

void Stage::pointerMove(double x, double y) {
    pointer_ = {x, y};
    if (auto d = drag_.lock()) {
        // A node's position is relative to its parent, so the pointer is converted first. Moving
        // the node before the hit test lets the test see its new place.
        Point local = d->parent() ? d->parent()->globalToLocal(pointer_) : pointer_;
        d->setPos(local.x + dragOffset_.x, local.y + dragOffset_.y);
    }
    deliver(EventType::Move, pointer_, hitTarget(pointer_));
    flushEntered();
}

void Stage::pointerPress(double x, double y) {
    pointer_ = {x, y};
    NodePtr t = hitTarget(pointer_);
    // Stored before delivery, so that forgetScreen can still clear it if a press handler stops the
    // target's screen.
    pressTarget_ = t;
    deliver(EventType::Press, pointer_, t);
    flushEntered();
}

static bool isAncestor(const Node* a, const Node* b) {  // a is b or an ancestor of b
    for (const Node* n = b; n; n = n->parent().get())
        if (n == a) return true;
    return false;
}

void Stage::pointerRelease(double x, double y) {
    pointer_ = {x, y};
    NodePtr t = hitTarget(pointer_);
    NodePtr pressed = pressTarget_.lock();
    pressTarget_.reset();
    deliver(EventType::Release, pointer_, t);
    // A click: press and release on the same target (or one inside the other: the outer one).
    if (pressed && t) {
        NodePtr clickOn;
        // Press and release on two siblings inside one button match neither case, so the button
        // gets no click.
        if (isAncestor(pressed.get(), t.get())) clickOn = pressed;
        else if (isAncestor(t.get(), pressed.get())) clickOn = t;
        // The release handlers have already run and may have taken the node off the stage.
        if (clickOn && clickOn->onStage()) deliver(EventType::Click, pointer_, clickOn);
    }
    flushEntered();
}

void Stage::beginDrag(const NodePtr& n) {
    if (!n) return;
    drag_ = n;
    Point local = n->parent() ? n->parent()->globalToLocal(pointer_) : pointer_;
    // Grabbing a node at x 100 with the pointer at 130 gives an offset of -30; moving the pointer
    // to 150 then puts the node at 120.
    dragOffset_ = {n->x() - local.x, n->y() - local.y};
}

void Stage::endDrag() { drag_.reset(); }

// ---------------------------------------------------------------- the rest

double Stage::random() {
    double r = random_ ? random_() : std::uniform_real_distribution<double>(0.0, 1.0)(rng_);
    // Written as a negation so that NaN from an injected source also becomes 0. A result of 1 or
    // more becomes the largest double below 1, which keeps the range half-open.
    if (!(r >= 0.0)) r = 0.0;
    if (r >= 1.0) r = std::nextafter(1.0, 0.0);
    return r;
}

void Stage::trace(const std::string& line) {
    if (traceSink_) traceSink_(line);
}

}  // namespace rt
