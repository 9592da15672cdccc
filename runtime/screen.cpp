/*
 * Turns a parsed screen definition into a live node tree and takes it down again. A loader
 * resolves a path to a definition, builds a screen from it, stops the screen it held before and
 * adopts the new root. Nested symbols are made recursively through the builder each clip is given;
 * their behaviours are bound in that pass but only queued, and set up later. One shared alive flag
 * ties the parts together: once fullStop clears it, builders return nothing and no queued setup
 * starts.
 */
#include "runtime/screen.h"

#include "runtime/handler_watch.h"
#include "runtime/stage.h"

namespace rt {

Stage& Behaviour::stage() const { return screen_->stage(); }
void Behaviour::trace(const std::string& line) const { screen_->stage().trace(line); }

BehaviourRegistry& BehaviourRegistry::global() {
    static BehaviourRegistry r;
    return r;
}

std::unique_ptr<Behaviour> BehaviourRegistry::make(const std::string& name) const {
    auto it = factories_.find(name);
    return it == factories_.end() ? nullptr : it->second();
}

// ---------------------------------------------------------------- Screen

Screen::Screen(Stage& stage, std::shared_ptr<const ScreenDef> def) : stage_(stage), def_(std::move(def)) {}

Screen::~Screen() = default;

// Needs a screen already held by a shared_ptr, because makeClip calls shared_from_this; that is
// why this work is not in the constructor.
void Screen::build() {
    // Points at the timeline inside the definition but shares ownership of the whole definition,
    // so a clip can't outlive its data.
    mainTl_ = std::shared_ptr<const TimelineDef>(def_, &def_->main);
    root_ = makeClip(mainTl_, nullptr);
    if (!def_->behaviour.empty()) attachBehaviour(root_, def_->behaviour);
    // Nested behaviours were queued while makeClip ran, so the root's entry is last: [a, b, root]
    // becomes [root, a, b]. The check matters because an unknown class name queues nothing, and
    // the last entry then belongs to a nested clip.
    if (!pendingSetup_.empty() && pendingSetup_.back().second == root_) {
        // the screen's own behaviour sets up before those of its symbols
        auto own = pendingSetup_.back();
        pendingSetup_.pop_back();
        pendingSetup_.insert(pendingSetup_.begin(), own);
    }
    stage_.addScreen(shared_from_this());
}

ClipPtr Screen::makeClip(std::shared_ptr<const TimelineDef> tl, const SymbolDef* sym) {
    auto clip = std::make_shared<Clip>(std::move(tl));
    clip->setScreen(shared_from_this());
    // Held weakly so that the function stored in the clip does not keep the screen alive by
    // itself.
    std::weak_ptr<Screen> weak = shared_from_this();
    clip->setBuilder([weak](const Placement& p) -> NodePtr {
        auto s = weak.lock();
        return s && s->alive() ? s->instantiatePlacement(p) : nullptr;
    });
    // Comes after setBuilder, which makes the children, and before the mask, which is looked up
    // among them by name.
    clip->syncPlacements();
    if (sym) {
        if (sym->glow) {
            const auto& g = *sym->glow;
            clip->setGlow(Glow{g.color, g.alpha, g.blurX, g.blurY, g.strength, g.quality});
        }
        if (!sym->mask.empty()) clip->setMask(clip->child(sym->mask));
        if (!sym->behaviour.empty()) attachBehaviour(clip, sym->behaviour);
    }
    return clip;
}

// The spec is split at its first colon: "Fade:2:5" gives the name "Fade" and the argument "2:5",
// and without a colon the argument is empty. An unknown name is traced and the clip simply stays
// without a behaviour.
void Screen::attachBehaviour(const ClipPtr& clip, const std::string& spec) {
    auto colon = spec.find(':');
    std::string name = spec.substr(0, colon);
    std::string arg = colon == std::string::npos ? "" : spec.substr(colon + 1);
    auto b = BehaviourRegistry::global().make(name);
    if (!b) {
        stage_.trace("error " + def_->file + ": no behaviour class \"" + name + "\"");
        return;
    }
    b->bind(clip, this, arg);
    if (root_ && clip == root_) main_ = b.get();
    // The queue holds a raw pointer; behaviours_ owns the object, so the queue must be emptied
    // before the behaviours are given away.
    pendingSetup_.emplace_back(b.get(), clip);
    behaviours_.push_back(std::move(b));
}

void Screen::runPendingSetups() {
    while (!pendingSetup_.empty() && alive()) {
        auto [b, clip] = pendingSetup_.front();
        // Removed before setup runs, since a setup may call make, which enters this loop again and
        // drains the remaining entries before returning. The same entry must not be found twice.
        pendingSetup_.erase(pendingSetup_.begin());
        b->setup();
    }
}

std::string Screen::uniqueName() { return "instance" + std::to_string(nextName_++); }

// One shared definition per symbol, kept alive by the screen's parsed file.
template <class T>
std::shared_ptr<const T> Screen::shared(std::map<std::string, std::shared_ptr<const T>>& cache, const std::string& name,
                                        const T& part) {
    auto& slot = cache[name];
    if (!slot) slot = std::shared_ptr<const T>(def_, &part);
    return slot;
}

NodePtr Screen::instantiate(const SymbolDef& s) {
    NodePtr n;
    switch (s.kind) {
        case SymbolDef::Clip: n = makeClip(shared(timelines_, s.name, s.timeline), &s); break;
        case SymbolDef::Shape: n = std::make_shared<ShapeNode>(shared(shapes_, s.name, s.shape)); break;
        case SymbolDef::Button: {
            auto b = std::make_shared<Button>();
            // An empty or unknown state name gives a null state.
            auto state = [&](const std::string& name) -> NodePtr {
                const SymbolDef* d = name.empty() ? nullptr : def_->symbol(name);
                return d ? instantiate(*d) : nullptr;
            };
            b->setStates(state(s.button.up), state(s.button.over), state(s.button.down), state(s.button.hit));
            n = b;
            break;
        }
        case SymbolDef::Text: n = std::make_shared<TextField>(s.text); break;
        case SymbolDef::Surface: n = std::make_shared<Surface>(); break;
        case SymbolDef::Sound: return nullptr;
    }
    n->setSymbolName(s.name);
    n->setScreen(shared_from_this());
    // Clips already received their glow in makeClip.
    if (s.glow && s.kind != SymbolDef::Clip) {
        const auto& g = *s.glow;
        n->setGlow(Glow{g.color, g.alpha, g.blurX, g.blurY, g.strength, g.quality});
    }
    return n;
}

NodePtr Screen::instantiatePlacement(const Placement& p) {
    const SymbolDef* s = def_->symbol(p.symbol);
    if (!s) return nullptr;
    NodePtr n = instantiate(*s);
    if (!n) return nullptr;
    n->setName(p.name.empty() ? uniqueName() : p.name);
    n->setVisible(p.visible);
    n->setTakesPointer(p.mouse);
    if (p.frame > 0)
        if (auto c = std::dynamic_pointer_cast<Clip>(n)) c->stopAt(p.frame);
    return n;
}

// Unlike a placement, whose setups wait in the queue, a node made here has them run before the
// caller receives it, so they see it named but not yet added to a parent.
NodePtr Screen::make(const std::string& symbol) {
    const SymbolDef* s = def_->symbol(symbol);
    if (!s || !alive()) return nullptr;
    NodePtr n = instantiate(*s);
    if (!n) return nullptr;
    n->setName(uniqueName());
    runPendingSetups();
    return n;
}

std::shared_ptr<Channel> Screen::playSound(const std::string& symbol) {
    const SymbolDef* s = def_->symbol(symbol);
    if (!s || s->kind != SymbolDef::Sound || !alive()) return nullptr;
    auto c = std::make_shared<Channel>(stage_.audio(), symbol, s->sound.data);
    // Sharing the flag lets the channel see that its screen has stopped without holding the
    // screen.
    c->setOwner(alive_);
    stage_.audio().start(c, stage_.now());
    channels_.push_back(c);
    return c;
}

std::shared_ptr<Loader> Screen::newLoader() {
    auto l = std::make_shared<Loader>(stage_);
    l->setScreen(shared_from_this());
    l->setName(uniqueName());
    loaders_.push_back(l);
    return l;
}

static void stopTree(Node& n, std::vector<std::shared_ptr<Loader>>& loaders) {
    n.clearListeners();
    if (auto c = dynamic_cast<Clip*>(&n)) {
        c->stop();
        c->clearScripts();
    }
    if (auto l = dynamic_cast<Loader*>(&n)) {
        loaders.push_back(std::static_pointer_cast<Loader>(l->shared_from_this()));
        return;  // its screen is stopped by its own unload
    }
    if (auto c = dynamic_cast<Container*>(&n))
        for (auto& ch : c->children()) stopTree(*ch, loaders);
}

void Screen::fullStop() {
    // The flag is cleared before anything is torn down, so a repeated or nested call returns here.
    if (!alive()) return;
    *alive_ = false;
    stage_.forgetScreen(this);
    for (auto& w : channels_)
        if (auto c = w.lock()) c->stop();
    channels_.clear();
    std::vector<std::shared_ptr<Loader>> loaders;
    for (auto& w : loaders_)
        if (auto l = w.lock()) loaders.push_back(l);
    if (root_) stopTree(*root_, loaders);
    // Unloading waits until the tree walk is over, because it removes a root from its parent's
    // children. A loader may be listed twice, from loaders_ and from the tree; its second unload
    // finds no screen and does nothing.
    for (auto& l : loaders) {
        l->clearCompletionListeners();
        l->unload();
    }
    loaders_.clear();
    if (root_)
        if (auto p = root_->parent()) p->removeChild(root_);
    pendingSetup_.clear();
    main_ = nullptr;
    stage_.retire(std::move(behaviours_));
    behaviours_.clear();
}

// ---------------------------------------------------------------- Loader

Loader::~Loader() = default;

// Only records the request; complete does the work. With load("a") then load("b") before
// completion, only "b" is loaded, and a further completion finds nothing pending.
void Loader::load(const std::string& path) {
    requested_ = path;
    pending_ = path;
    ++requestSeq_;
    stage_.requestCompletion(std::static_pointer_cast<Loader>(shared_from_this()));
}

void Loader::unload() {
    pending_.reset();
    if (screen_) {
        // Moved to a local first, so the screen lives through fullStop while a nested unload finds
        // none.
        auto s = std::move(screen_);
        screen_.reset();
        s->fullStop();
    }
}

ClipPtr Loader::content() const { return screen_ ? screen_->root() : nullptr; }

void Loader::onComplete(ListenerKey key, std::function<void()> fn) {
    // The first function registered under a key stays; a later one is dropped.
    for (auto& c : complete_)
        if (c.first == key) return;
    complete_.emplace_back(std::move(key), std::make_shared<std::function<void()>>(std::move(fn)));
}

void Loader::offComplete(const ListenerKey& key) {
    std::erase_if(complete_, [&](auto& c) { return c.first == key; });
}

void Loader::clearCompletionListeners() { complete_.clear(); }

void Loader::complete() {
    if (!pending_) return;
    std::string path = *pending_;
    // Cleared before any content code runs, so a load started by a setup or listener below remains
    // pending.
    pending_.reset();
    if (screenGone()) return;  // the screen that made this loader has been unloaded
    std::string err;
    auto def = stage_.content().screen(path, &err);
    if (!def) {
        // The previous screen stays in place when loading fails.
        stage_.trace("error " + err);
        return;  // a failed load never completes
    }
    auto fresh = std::make_shared<Screen>(stage_, def);
    fresh->build();
    if (screen_) {
        auto old = std::move(screen_);
        screen_.reset();
        old->fullStop();
    }
    screen_ = fresh;
    addChild(fresh->root());
    // The root must already be in the tree here; its entered actions run first, then the setups,
    // then the completion listeners.
    stage_.runEnteredActions(*fresh->root());
    fresh->runPendingSetups();
    // Listeners may change the list, so a copy is walked and each function is checked by identity
    // against the current list. One removed by an earlier listener is skipped, and one added
    // meanwhile waits for the next load.
    auto run = complete_;
    for (auto& [key, fn] : run) {
        bool still = false;
        for (auto& c : complete_)
            if (c.second == fn) still = true;
        if (!still) continue;
        watchHandler("load completion", !screenGone());
        (*fn)();
    }
}

}  // namespace rt
