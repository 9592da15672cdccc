/*
 * Plays random input against the shell and stops at the first broken invariant. run() loops over
 * step(), which picks a click, drag, stray pointer action, wait or jump to another screen; those
 * act on the Driver and let time pass through tick(). check() runs after pointer actions and
 * frames and compares the live screens with what earlier checks remembered in overlays_ and
 * shellShown_. Its first failure goes through fail() into r_, which ends the loop. Random choices
 * draw on rng_, so the order of the draws is part of what makes a seed repeatable.
 */
#include "tools/driver/monkey.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>

#include "runtime/handler_watch.h"
#include "shell/self_check.h"

namespace driver {

namespace {

constexpr size_t kRecent = 16;
constexpr std::uint64_t kLoadTicks = 3;  // a feedback movie loads within this many frames

// Drawn and hit: visible and taking the pointer all the way up to the stage.
bool reachable(const rt::Node& n) {
    // One hidden or pointer-refusing ancestor is enough to rule the node out, whatever its own
    // flags say.
    for (const rt::Node* p = &n; p; p = p->parent().get())
        if (!p->visible() || !p->takesPointer()) return false;
    return true;
}

// Appends matches parent first, then children in order, so an index drawn from the list means the
// same node on a replay. The filter is a plain function pointer, so only lambdas without captures
// fit.
void collect(const rt::Node& n, std::vector<rt::NodePtr>& out, bool (*want)(const rt::Node&)) {
    if (want(n)) out.push_back(std::const_pointer_cast<rt::Node>(n.shared_from_this()));
    if (auto c = dynamic_cast<const rt::Container*>(&n))
        for (auto& ch : c->children()) collect(*ch, out, want);
}

// Finding the text at position 0 makes this a prefix test: "menu/dui" followed by anything
// matches, but "x/menu/dui" does not.
bool isFeedbackPath(const std::string& p) { return p.rfind("menu/dui", 0) == 0 || p.rfind("menu/cuo", 0) == 0; }

std::vector<std::shared_ptr<rt::Loader>> feedbackLoaders(const rt::Screen& page) {
    std::vector<rt::NodePtr> all;
    collect(*page.root(), all, [](const rt::Node& n) { return n.kind() == rt::Node::Kind::Loader; });
    std::vector<std::shared_ptr<rt::Loader>> out;
    for (auto& n : all) {
        // The static cast is sound because the filter above let through only nodes of kind Loader.
        auto l = std::static_pointer_cast<rt::Loader>(n);
        if (isFeedbackPath(l->requestedPath())) out.push_back(l);
    }
    return out;
}

std::string describe(const rt::NodePtr& n) {
    std::string name = n->name().empty() ? "(unnamed)" : n->name();
    // The parent's name gives context, as in "box/da"; parents that are unnamed or whose name
    // starts with '@' are left out.
    if (auto p = n->parent(); p && !p->name().empty() && p->name()[0] != '@') name = p->name() + "/" + name;
    return name;
}

}  // namespace

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    if (!(statm >> size >> resident)) return 0;
    // statm counts in pages, so 25600 resident pages of 4096 bytes come out as 100 MB.
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

Monkey::Monkey(Driver& d, MonkeyOptions o) : d_(d), o_(o), rng_(o.seed) {
    // The watch only records the first fault; the next check() turns it into a failure, so the
    // handler's caller is not interrupted.
    rt::setHandlerWatch([this](const char* kind, bool loaded) {
        if (!loaded && watchFault_.empty())
            watchFault_ = std::string("a ") + kind + " handler of an unloaded screen ran";
    });
}

// The installed callback holds this object's pointer, so it must be removed before the object
// goes.
Monkey::~Monkey() { rt::setHandlerWatch(nullptr); }

MonkeyResult Monkey::run() {
    if (!d_.stage().mainScreen() && !d_.startShell()) {
        fail("the shell did not start");
        return r_;
    }
    // Kept in simulated minutes, while hours() gives hours. Starting from 0 makes the first pass
    // of a soak take a sample; with a 10-minute interval the next are due at 10, 20 and so on.
    double nextSample = 0;
    auto hours = [&] { return d_.stage().now() / 3600000.0; };
    auto sample = [&] {
        MemorySample m{hours(), residentMegabytes()};
        r_.memory.push_back(m);
        if (o_.progress) {
            char line[128];
            std::snprintf(line, sizeof line, "memory at %.2f h: %.1f MB (%ld events, %zu screens seen)\n", m.hours,
                          m.megabytes, r_.events, r_.screens.size());
            *o_.progress << line << std::flush;
        }
    };
    while (r_.ok) {
        if (o_.soakHours > 0) {
            if (hours() >= nextSample / 60.0) {
                sample();
                nextSample += o_.sampleMinutes;
            }
            if (hours() >= o_.soakHours) break;
        } else if (r_.events >= o_.events) {
            break;
        }
        // Counted before the event is played, so a failure during the first event is reported as
        // event 1, and a shell that never started as event 0.
        ++r_.events;
        std::string what = step();
        // The description exists only once step() returns. A failure inside the event therefore
        // leaves it out of lastEvents, while one found by the check below includes it.
        recent_.push_back(what);
        if (recent_.size() > kRecent) recent_.pop_front();
        check(false);
    }
    if (o_.soakHours > 0 && r_.ok) sample();
    r_.simulatedHours = hours();
    return r_;
}

// ---------------------------------------------------------------- events

std::string Monkey::step() {
    // The thresholds are cumulative: 40% clicks, 22% drags, 15% stray pointer actions, 20.5% waits
    // and 2.5% jumps.
    double u = uniform();
    if (u < 0.40) return clickSomething();
    if (u < 0.62) return dragSomething();
    if (u < 0.77) return pointAnywhere();
    if (u < 0.975) return pause();
    return navigate();
}

std::vector<rt::NodePtr> Monkey::controls() const {
    std::vector<rt::NodePtr> out;
    auto add = [&](const rt::Node& root) {
        collect(root, out, [](const rt::Node& n) {
            return n.hasAnyListener() && n.name() != "_exit" && reachable(n) && n.bounds().valid;
        });
    };
    // The main screen is not searched as a page; only its two named buttons are added below, and
    // they need no listener to qualify.
    if (auto cur = d_.currentScreen(); cur && cur != d_.stage().mainScreen()) add(*cur->root());
    if (auto main = d_.stage().mainScreen())
        for (const char* b : {"_normal", "_full"})
            if (auto n = main->root()->child(b); n && reachable(*n)) out.push_back(n);
    return out;
}

std::vector<rt::NodePtr> Monkey::places() const {
    std::vector<rt::NodePtr> out;
    // Drop targets need only a name and valid bounds, so hidden nodes and nodes without listeners
    // count too.
    if (auto cur = d_.currentScreen())
        collect(*cur->root(), out, [](const rt::Node& n) { return !n.name().empty() && n.bounds().valid; });
    return out;
}

rt::Point Monkey::randomPoint() {
    // Braces evaluate left to right, so x always takes the first draw and y the second.
    return {uniform() * d_.stage().width(), uniform() * d_.stage().height()};
}

rt::Point Monkey::centre(const rt::NodePtr& n) {
    // Each axis lands in the middle half: a control at x 100 and 40 wide is hit between 110 and
    // 130.
    rt::Rect b = n->bounds();
    // somewhere on the control, not always its very centre
    return {b.x + b.w * (0.25 + 0.5 * uniform()), b.y + b.h * (0.25 + 0.5 * uniform())};
}

std::string Monkey::clickSomething() {
    auto cs = controls();
    if (cs.empty()) return pointAnywhere();
    auto n = cs[size_t(below(int(cs.size())))];
    rt::Point p = centre(n);
    d_.move(p.x, p.y);
    d_.pressAt(p.x, p.y);
    // Checked between press and release, so a fault caused by the press is caught before the
    // release can change the page again.
    check(false);
    if (uniform() < 0.5) tick();  // a slow click lets a frame pass
    d_.releaseAt(p.x, p.y);
    return "click " + describe(n);
}

std::string Monkey::dragSomething() {
    auto cs = controls();
    if (cs.empty()) return pointAnywhere();
    auto n = cs[size_t(below(int(cs.size())))];
    rt::Point from = centre(n);
    auto ps = places();
    // About 70% of drags aim at a named node, the rest at any point of the stage.
    rt::Point to = !ps.empty() && uniform() < 0.7 ? centre(ps[size_t(below(int(ps.size())))]) : randomPoint();
    d_.move(from.x, from.y);
    d_.pressAt(from.x, from.y);
    check(false);
    int steps = 1 + below(8);
    for (int i = 1; i <= steps; ++i) {
        // With 4 steps t runs 0.25, 0.5, 0.75, 1, so the last move already reaches the drop point
        // before the release.
        double t = double(i) / steps;
        d_.move(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
        check(false);
        if (uniform() < 0.8) tick();
    }
    d_.releaseAt(to.x, to.y);
    std::ostringstream o;
    o << "drag " << describe(n) << " to " << int(to.x) << "," << int(to.y);
    return o.str();
}

std::string Monkey::pointAnywhere() {
    rt::Point p = randomPoint();
    std::ostringstream o;
    o << int(p.x) << "," << int(p.y);
    // The press and the release here are unpaired, so the page can meet a press that stays down
    // into later events, or a release with none before it.
    switch (below(4)) {
        case 0: d_.pressAt(p.x, p.y); return "press at " + o.str();
        case 1: d_.releaseAt(p.x, p.y); return "release at " + o.str();
        case 2: d_.move(p.x, p.y); return "move to " + o.str();
        default: d_.clickAt(p.x, p.y); return "click at " + o.str();
    }
}

std::string Monkey::pause() {
    int frames = 1 + below(30);
    // In a soak the class also leaves the screen alone for minutes now and then.
    if (o_.soakHours > 0 && uniform() < 0.05) frames = 24 * (60 + below(240));
    // A soak's long wait is 1440 to 7176 frames, so the loop gives up as soon as a tick fails.
    for (int i = 0; i < frames && r_.ok; ++i) tick();
    return "wait " + std::to_string(frames) + " frames";
}

std::string Monkey::navigate() {
    auto main = d_.stage().mainScreen();
    rt::Behaviour* sh = main ? main->behaviour() : nullptr;
    if (!sh) return pause();
    int lesson = 1 + below(24);
    // Fields are written before the loader call, so the call runs with the new numbers in place.
    sh->setField("lessionNum", lesson);
    std::string what = "lesson " + std::to_string(lesson) + ": ";
    switch (below(4)) {
        case 0: sh->call("caidanLoader"); return what + "menu";
        case 1: {
            int section = 1 + below(4);
            sh->setField("neirongIndex", section);
            sh->call("neirongLoader");
            return what + "section " + std::to_string(section);
        }
        case 2: {
            int page = 1 + below(6);
            sh->setField("tiandiID", page);
            sh->call("tiandiLoader");
            return what + "exercise page " + std::to_string(page);
        }
        default: {
            int page = 1 + below(2);
            sh->setField("ketangID", page);
            sh->call("ketangLoader");
            return what + "classroom page " + std::to_string(page);
        }
    }
}

void Monkey::tick() {
    d_.tickOnce();
    // Only this call passes true, so the feedback deadlines are judged once per frame and not
    // after bare pointer events.
    check(true);
}

// ---------------------------------------------------------------- invariants

void Monkey::fail(const std::string& what) {
    // The first failure wins; later ones would describe its after-effects.
    if (!r_.ok) return;
    r_.ok = false;
    r_.event = r_.events;
    r_.invariant = what;
    r_.lastEvents.assign(recent_.begin(), recent_.end());
}

void Monkey::check(bool afterTick) {
    if (!r_.ok) return;
    if (!watchFault_.empty()) return fail(watchFault_);
    auto main = d_.stage().mainScreen();
    if (!main) return fail("the shell is gone");

    // The shell's slots: exactly one holds a screen whenever no load is pending.
    int shown = 0;
    bool loading = false;
    for (auto& ch : main->root()->children()) {
        if (ch->kind() != rt::Node::Kind::Loader) continue;
        auto l = std::static_pointer_cast<rt::Loader>(ch);
        loading = loading || l->loading();
        if (l->screen()) {
            ++shown;
            r_.screens.insert(l->screen()->path());
        }
    }
    // Latches on, so an empty shell is accepted only until its first screen appears.
    shellShown_ = shellShown_ || shown > 0;
    if (shellShown_ && !loading && shown != 1)
        return fail("the shell shows " + std::to_string(shown) + " screens with no load pending");

    auto page = d_.currentScreen();
    if (!page || page == main) return;
    // The timings belong to one page. Comparing through the weak pointer keeps a new page at a
    // reused address from inheriting them.
    if (overlayPage_.lock() != page) {
        overlays_.clear();
        overlayPage_ = page;
    }

    // Feedback movies: each loads, plays and leaves the page at its last frame.
    auto movies = feedbackLoaders(*page);
    std::uint64_t now = d_.stage().tickCount();
    // Entries are keyed by raw address, so those whose loader died or left the page go before a
    // new loader can take the same key.
    std::erase_if(overlays_, [&](auto& e) {
        auto l = e.second.loader.lock();
        return !l || std::find(movies.begin(), movies.end(), l) == movies.end();
    });
    for (auto& l : movies) {
        auto& o = overlays_[l.get()];
        // A fresh entry holds an empty weak pointer, which counts as expired, so this starts the
        // clock for loaders seen for the first time.
        if (o.loader.expired()) o = {l, now, 0};
        if (l->screen() && !o.loadedAt) o.loadedAt = now;
        if (!afterTick) continue;
        if (!l->screen() && !l->loading())
            return fail("the feedback movie " + l->requestedPath() + " did not load");
        // A movie first seen at tick 100 may still be loading at 103 and fails at 104.
        if (!l->screen() && now > o.seenAt + kLoadTicks)
            return fail("the feedback movie " + l->requestedPath() + " has not loaded after " +
                        std::to_string(now - o.seenAt) + " frames");
        if (auto movie = l->content(); movie && o.loadedAt) {
            // Two frames of slack: a 20-frame movie loaded at tick 200 may stay through 222 and
            // fails at 223.
            std::uint64_t allowed = std::uint64_t(movie->frameCount()) + 2;
            if (now > o.loadedAt + allowed)
                return fail("the feedback movie " + l->requestedPath() + " is still on the page " +
                            std::to_string(now - o.loadedAt) + " frames after it loaded (it has " +
                            std::to_string(movie->frameCount()) + " frames)");
        }
    }

    // A page judged from its answer button: one movie at a time, and the button free again after.
    auto da = page->root()->find("da");
    if (da && da->hasAnyListener()) {
        if (movies.size() > 1)
            return fail(std::to_string(movies.size()) + " feedback movies at once on a page judged from da");
        if (movies.empty() && !da->takesPointer())
            return fail("da is still locked with no feedback movie on the page");
    }

    // Behaviours that are absent or do not implement SelfCheck give a null cast and are skipped;
    // an empty answer means the page's bounds hold.
    if (auto* self = dynamic_cast<const shell::SelfCheck*>(page->behaviour()))
        if (std::string why = self->selfCheck(); !why.empty()) return fail(page->path() + ": " + why);
}

}  // namespace driver
