#pragma once
// A loaded screen: one content file made into a tree, with its behaviours and everything they
// started (sounds, timers, per-frame and stage listeners, loads). Unloading it stops all of it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/defs.h"
#include "runtime/node.h"

namespace rt {

class Stage;
class Screen;
class Channel;
class Loader;

// The behaviour bound to a screen or to a library symbol. One class per screen kind, registered
// by name; the content file names it.
class Behaviour {
public:
    virtual ~Behaviour() = default;
    // Runs once, when the screen's (or the instance's) first frame is shown.
    virtual void setup() {}
    // The shell contract: operations and navigation fields called by name. false: unknown name.
    virtual bool call(const std::string&) { return false; }
    virtual bool setField(const std::string&, int) { return false; }

    // Set by the runtime before setup.
    void bind(const ClipPtr& self, Screen* screen, const std::string& arg) {
        self_ = self;
        screen_ = screen;
        arg_ = arg;
    }
    const ClipPtr& self() const { return self_; }
    Screen& screen() const { return *screen_; }
    Stage& stage() const;
    const std::string& arg() const { return arg_; }

    // Conveniences for the screen's own code.
    NodePtr child(const std::string& path) const { return self_ ? self_->find(path) : nullptr; }
    template <class T>
    std::shared_ptr<T> childAs(const std::string& path) const {
        return std::dynamic_pointer_cast<T>(child(path));
    }
    ListenerKey key(const char* name) const { return ListenerKey{this, name}; }
    void trace(const std::string& line) const;

private:
    ClipPtr self_;
    Screen* screen_ = nullptr;
    std::string arg_;
};

using BehaviourFactory = std::function<std::unique_ptr<Behaviour>()>;

class BehaviourRegistry {
public:
    static BehaviourRegistry& global();
    void add(const std::string& name, BehaviourFactory f) { factories_[name] = std::move(f); }
    bool has(const std::string& name) const { return factories_.count(name) != 0; }
    std::unique_ptr<Behaviour> make(const std::string& name) const;

private:
    std::map<std::string, BehaviourFactory> factories_;
};

// Registers a behaviour class at static-initialisation time.
struct RegisterBehaviour {
    RegisterBehaviour(const char* name, BehaviourFactory f) { BehaviourRegistry::global().add(name, std::move(f)); }
};

class Screen : public std::enable_shared_from_this<Screen> {
public:
    Screen(Stage& stage, std::shared_ptr<const ScreenDef> def);
    ~Screen();

    Stage& stage() const { return stage_; }
    const ScreenDef& def() const { return *def_; }
    const std::string& path() const { return def_->path; }
    const ClipPtr& root() const { return root_; }
    bool alive() const { return *alive_; }
    std::weak_ptr<bool> aliveToken() const { return alive_; }

    // Build the root clip for frame 1 (behaviour objects made, set-up not yet run).
    void build();
    // Run the frame-1 actions and the set-up of every behaviour made so far that has not run.
    void runPendingSetups();

    // A new instance of a library symbol, with a unique instance name within this screen.
    NodePtr make(const std::string& symbol);
    std::string uniqueName();
    // Play a library sound on a new channel (nullptr: no such sound symbol).
    std::shared_ptr<Channel> playSound(const std::string& symbol);
    Behaviour* behaviour() const { return main_; }

    // Full stop: sounds, timers, per-frame and stage listeners, drags, loads, timelines, handlers.
    void fullStop();

    // Internal
    NodePtr instantiate(const SymbolDef& s);
    NodePtr instantiatePlacement(const Placement& p);
    void adopt(const std::shared_ptr<Channel>& c) { channels_.push_back(c); }
    // A loader owned by this screen: its load is given up and its screen unloaded with ours.
    std::shared_ptr<Loader> newLoader();

private:
    ClipPtr makeClip(std::shared_ptr<const TimelineDef> tl, const SymbolDef* sym);
    void attachBehaviour(const ClipPtr& clip, const std::string& name);
    template <class T>
    std::shared_ptr<const T> shared(std::map<std::string, std::shared_ptr<const T>>& cache, const std::string& name,
                                    const T& part);
    Stage& stage_;
    std::shared_ptr<const ScreenDef> def_;
    std::map<std::string, std::shared_ptr<const TimelineDef>> timelines_;
    std::map<std::string, std::shared_ptr<const ShapeDef>> shapes_;
    std::shared_ptr<const TimelineDef> mainTl_;
    ClipPtr root_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
    std::vector<std::pair<Behaviour*, ClipPtr>> pendingSetup_;
    Behaviour* main_ = nullptr;
    std::vector<std::weak_ptr<Channel>> channels_;
    std::vector<std::weak_ptr<Loader>> loaders_;
    int nextName_ = 1;
};

// A place in the tree that holds a loaded screen.
class Loader : public Container {
public:
    explicit Loader(Stage& stage) : Container(Kind::Loader), stage_(stage) {}
    ~Loader() override;
    // Start loading a content path (relative to the content root, no extension). A newer load
    // replaces one in progress. Completion listeners run once per completed load.
    void load(const std::string& path);
    void unload();  // full stop; holding nothing is fine
    bool loading() const { return pending_.has_value(); }
    const std::shared_ptr<Screen>& screen() const { return screen_; }
    ClipPtr content() const;
    const std::string& requestedPath() const { return requested_; }
    void onComplete(ListenerKey key, std::function<void()> fn);
    void offComplete(const ListenerKey& key);
    void clearCompletionListeners();

    // Internal: called by the stage in the tick's completion phase.
    void complete();
    std::uint64_t requestId() const { return requestSeq_; }

private:
    Stage& stage_;
    std::shared_ptr<Screen> screen_;
    std::optional<std::string> pending_;
    std::string requested_;
    std::uint64_t requestSeq_ = 0;
    std::vector<std::pair<ListenerKey, std::shared_ptr<std::function<void()>>>> complete_;
};

}  // namespace rt
