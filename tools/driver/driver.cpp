/*
 * Works a Stage without a window: time moves only when tickOnce() puts the stage's clock on by one
 * frame period and ticks it, and pointer events are handed straight to the stage. A script passes
 * line by line through command(), which finds its targets with node() and currentScreen() and
 * returns a Result that runScript() counts. Trace lines from the stage gather in traces_, where
 * traceMark_ records how far sawTrace() has read. A screen has to be started first, since lookups
 * find nothing while the stage has no main screen.
 */
#include "tools/driver/driver.h"

#include <cmath>
#include <iostream>
#include <sstream>

namespace driver {

Driver::Driver(const std::string& contentRoot, std::uint64_t seed)
    : stage_(std::make_unique<rt::Stage>(contentRoot)) {
    stage_->seed(seed);
    // The sink keeps `this`, so the driver must stay at one address; the unique_ptr member and the
    // declared destructor leave the class neither copyable nor movable.
    stage_->setTraceSink([this](const std::string& line) { traces_.push_back(line); });
}

Driver::~Driver() = default;

bool Driver::startShell() { return startScreen("start"); }

bool Driver::startScreen(const std::string& path) { return stage_->startScreen(path) != nullptr; }

void Driver::tickOnce() {
    double period = 1000.0 / stage_->fps();
    // The clock moves before the tick, so the frame runs at its new time. frameAcc_ is left alone,
    // so a direct call adds a frame on top of those wait() counts.
    stage_->setNow(stage_->now() + period);
    stage_->tick();
}

// Runs the whole frames that fit and carries the rest to the next call. At 25 fps a period is 40
// ms: wait(100) ticks twice and keeps 20 ms, and a following wait(20) then ticks once.
void Driver::wait(double ms) {
    double period = 1000.0 / stage_->fps();
    frameAcc_ += ms;
    // The tolerance keeps rounding from losing a frame: at 30 fps, subtracting 33.33... twice from
    // 100 may leave a hair less than one period, and the third tick must still run.
    while (frameAcc_ + 1e-9 >= period) {
        frameAcc_ -= period;
        tickOnce();
    }
}

// Takes direct children only, so loaders nested deeper are not counted as the shell's slots.
static std::vector<std::shared_ptr<rt::Loader>> loadersOf(const rt::Container& c) {
    std::vector<std::shared_ptr<rt::Loader>> out;
    for (auto& ch : c.children())
        if (ch->kind() == rt::Node::Kind::Loader) out.push_back(std::static_pointer_cast<rt::Loader>(ch));
    return out;
}

// The last direct loader that holds a screen wins. With none filled, the main screen stands for
// itself only if it has no direct loaders at all; a shell with empty slots gives nullptr.
std::shared_ptr<rt::Screen> Driver::currentScreen() const {
    auto main = stage_->mainScreen();
    if (!main) return nullptr;
    std::shared_ptr<rt::Screen> shown;
    for (auto& l : loadersOf(*main->root()))
        if (l->screen()) shown = l->screen();
    return shown ? shown : (loadersOf(*main->root()).empty() ? main : nullptr);
}

bool Driver::loadPending() const {
    auto main = stage_->mainScreen();
    if (!main) return false;
    for (auto& l : loadersOf(*main->root()))
        if (l->loading()) return true;
    return false;
}

rt::NodePtr Driver::node(const std::string& path) const {
    auto main = stage_->mainScreen();
    if (!main) return nullptr;
    // Shell paths are answered before currentScreen() is asked, so they work while every slot is
    // empty. The prefix is 7 characters: "@shell/a/b" looks up "a/b" under the main root.
    if (path.rfind("@shell/", 0) == 0) return main->root()->find(path.substr(7));
    if (path == "@shell") return main->root();
    auto cur = currentScreen();
    if (!cur) return nullptr;
    if (path.empty() || path == ".") return cur->root();
    return cur->root()->find(path);
}

// A failed lookup comes back as a marker in angle brackets, which then shows up as the found text
// in an expect-text failure.
std::string Driver::textOf(const std::string& path) const {
    auto n = node(path);
    if (!n) return "<no " + path + ">";
    if (auto t = std::dynamic_pointer_cast<rt::TextField>(n)) return t->text();
    if (auto c = std::dynamic_pointer_cast<rt::Container>(n))
        if (auto t = c->childAs<rt::TextField>("txt")) return t->text();
    return "<no text field in " + path + ">";
}

// Appends loaders depth first, parents before children; overlay() relies on this order when
// several match. The node must be owned by a shared_ptr, as shared_from_this() requires.
static void collectLoaders(const rt::Node& n, std::vector<std::shared_ptr<rt::Loader>>& out) {
    if (n.kind() == rt::Node::Kind::Loader)
        out.push_back(std::static_pointer_cast<rt::Loader>(std::const_pointer_cast<rt::Node>(n.shared_from_this())));
    if (auto c = dynamic_cast<const rt::Container*>(&n))
        for (auto& ch : c->children()) collectLoaders(*ch, out);
}

// Matches by path prefix, so "menu/dui" followed by anything counts as "dui". If both kinds are
// loaded, the one met last is reported.
std::string Driver::overlay() const {
    auto cur = currentScreen();
    if (!cur) return "none";
    std::vector<std::shared_ptr<rt::Loader>> ls;
    for (auto& ch : cur->root()->children()) collectLoaders(*ch, ls);
    std::string found = "none";
    for (auto& l : ls) {
        if (!l->screen()) continue;
        const std::string& p = l->screen()->path();
        if (p.rfind("menu/dui", 0) == 0) found = "dui";
        else if (p.rfind("menu/cuo", 0) == 0) found = "cuo";
    }
    return found;
}

// False only when the node is not found; visibility is not checked. A node without valid bounds is
// aimed at by its own origin in stage coordinates.
bool Driver::centreOf(const std::string& path, rt::Point& p) const {
    auto n = node(path);
    if (!n) return false;
    rt::Rect b = n->bounds();
    if (!b.valid) {
        p = n->localToGlobal({0, 0});
        return true;
    }
    p = b.centre();
    return true;
}

bool Driver::press(const std::string& path) {
    rt::Point p;
    if (!centreOf(path, p)) return false;
    pressAt(p.x, p.y);
    return true;
}

// The centre is looked up afresh, so a control that moved since press() gets the release at its
// present place.
bool Driver::release(const std::string& path) {
    rt::Point p;
    if (!centreOf(path, p)) return false;
    releaseAt(p.x, p.y);
    return true;
}

bool Driver::click(const std::string& path) {
    rt::Point p;
    if (!centreOf(path, p)) return false;
    clickAt(p.x, p.y);
    return true;
}

// Drops on the target's origin, not on its centre. Both ends are resolved before the first pointer
// event, so false means nothing was sent, and a target that moves during the drag is not followed.
bool Driver::drag(const std::string& path, const std::string& to) {
    auto target = node(to);
    rt::Point from;
    if (!target || !centreOf(path, from)) return false;
    rt::Point dest = target->localToGlobal({0, 0});
    stage_->pointerMove(from.x, from.y);
    stage_->pointerPress(from.x, from.y);
    // Six moves with a frame after each let per-frame code follow the pointer: from x 0 to 60 it
    // passes 10, 20 and so on to 60. The release gets a seventh frame.
    const int steps = 6;
    for (int i = 1; i <= steps; ++i) {
        double t = double(i) / steps;
        stage_->pointerMove(from.x + (dest.x - from.x) * t, from.y + (dest.y - from.y) * t);
        tickOnce();
    }
    stage_->pointerRelease(dest.x, dest.y);
    tickOnce();
    return true;
}

void Driver::pressAt(double x, double y) {
    stage_->pointerMove(x, y);
    stage_->pointerPress(x, y);
}

void Driver::releaseAt(double x, double y) {
    stage_->pointerMove(x, y);
    stage_->pointerRelease(x, y);
}

// No frame runs between press and release; whatever the click sets off in later frames needs a
// wait().
void Driver::clickAt(double x, double y) {
    stage_->pointerMove(x, y);
    stage_->pointerPress(x, y);
    stage_->pointerRelease(x, y);
}

void Driver::move(double x, double y) { stage_->pointerMove(x, y); }

std::vector<std::string> Driver::takeTraces() {
    auto t = std::move(traces_);
    // A moved-from vector has no guaranteed content, so it is cleared explicitly. The mark must
    // return to 0 with it, or sawTrace() would skip the first new lines.
    traces_.clear();
    traceMark_ = 0;
    return t;
}

// Matches any part of a line and moves the mark past the hit, consuming the lines skipped on the
// way. With traces A, B, C, finding B makes a later search for A fail while C still succeeds. A
// miss leaves the mark where it was.
bool Driver::sawTrace(const std::string& text) {
    for (size_t i = traceMark_; i < traces_.size(); ++i) {
        if (traces_[i] == text || traces_[i].find(text) != std::string::npos) {
            traceMark_ = i + 1;
            return true;
        }
    }
    return false;
}

bool Driver::playing(const std::string& symbol) const {
    for (auto& c : stage_->audio().playing())
        if (c->symbol() == symbol && c->playing()) return true;
    return false;
}

bool Driver::silent() const {
    for (auto& c : stage_->audio().playing())
        if (c->playing()) return false;
    return true;
}

// Writes one line per node, indented two spaces per level, and leaves out child shapes.
static void dumpNode(const rt::Node& n, int depth, std::ostringstream& o) {
    o << std::string(size_t(depth) * 2, ' ') << (n.name().empty() ? "(unnamed)" : n.name());
    if (!n.symbolName().empty()) o << " <" << n.symbolName() << ">";
    if (!n.visible()) o << " hidden";
    if (!n.takesPointer()) o << " no-input";
    if (auto c = dynamic_cast<const rt::Clip*>(&n)) o << " frame " << c->currentFrame() << "/" << c->frameCount();
    if (auto t = dynamic_cast<const rt::TextField*>(&n)) o << " text \"" << t->text() << "\"";
    o << " at " << n.x() << "," << n.y() << '\n';
    if (auto c = dynamic_cast<const rt::Container*>(&n))
        for (auto& ch : c->children())
            if (ch->kind() != rt::Node::Kind::Shape) dumpNode(*ch, depth + 1, o);
}

std::string Driver::dump() const {
    std::ostringstream o;
    auto cur = currentScreen();
    if (!cur) return "no screen\n";
    o << "screen " << cur->path() << '\n';
    dumpNode(*cur->root(), 0, o);
    return o.str();
}

// Strips "\r" too, so scripts with CRLF line ends read the same.
static std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// Blank lines and # comments return the default Result, which is known but no expectation, so they
// count neither as passed nor as failed.
Driver::Result Driver::command(const std::string& rawLine, std::ostream& out) {
    Result r;
    std::string line = trim(rawLine);
    if (line.empty() || line[0] == '#') return r;
    std::istringstream in(line);
    std::string cmd;
    in >> cmd;
    std::string rest;
    std::getline(in, rest);
    // Drops just the one separating space; inner spacing survives for commands that compare the
    // whole rest.
    if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
    auto arg = [&](int i) {
        std::istringstream a(rest);
        std::string w;
        for (int k = 0; k <= i; ++k) {
            // Extraction at the end of input leaves the string untouched, so without the clear a
            // missing argument would repeat the word before it.
            w.clear();
            a >> w;
        }
        return w;
    };
    auto num = [&](int i, bool& ok) {
        std::string w = arg(i);
        char* end = nullptr;
        double v = std::strtod(w.c_str(), &end);
        // The whole word must be a finite number: "12x", "inf" and a missing argument are all
        // refused.
        ok = !w.empty() && end && *end == 0 && std::isfinite(v);
        return v;
    };
    auto expect = [&](bool pass, const std::string& expected, const std::string& found) {
        r.expectation = true;
        r.passed = pass;
        if (!pass) r.message = expected + " / " + found;
    };
    // Only a missing control is recorded, as a failure; a click that finds its target adds nothing
    // to the passed count.
    auto control = [&](bool found, const std::string& path) {
        if (!found) expect(false, "control " + path, "none");
    };
    bool ok = true;
    if (cmd == "wait") {
        double ms = num(0, ok);
        if (!ok || ms < 0) { r.known = false; return r; }
        wait(ms);
    } else if (cmd == "click") {
        control(click(arg(0)), arg(0));
    } else if (cmd == "press") {
        control(press(arg(0)), arg(0));
    } else if (cmd == "release") {
        control(release(arg(0)), arg(0));
    } else if (cmd == "click-at" || cmd == "press-at" || cmd == "release-at" || cmd == "move") {
        double x = num(0, ok);
        // The second number needs its own flag, because num() overwrites the one it is given and a
        // good y would hide a bad x.
        bool ok2 = true;
        double y = num(1, ok2);
        if (!ok || !ok2) { r.known = false; return r; }
        if (cmd == "click-at") clickAt(x, y);
        else if (cmd == "press-at") pressAt(x, y);
        else if (cmd == "release-at") releaseAt(x, y);
        else move(x, y);
    } else if (cmd == "drag") {
        control(drag(arg(0), arg(1)), arg(0) + " or " + arg(1));
    } else if (cmd == "expect-screen") {
        auto cur = currentScreen();
        std::string found = cur ? cur->path() : "none";
        // The suffix makes a plain path fail to match while a load is still running, even if the
        // old screen has the expected path.
        if (loadPending()) found += " (load pending)";
        expect(found == rest, "screen " + rest, found);
    } else if (cmd == "expect-text") {
        std::string path = arg(0);
        // For "title Hello  you" the path takes 5 characters and the text starts at index 6,
        // double space kept. With no text after the path, an empty field is expected.
        std::string text = rest.size() > path.size() ? rest.substr(path.size() + 1) : "";
        std::string found = textOf(path);
        expect(found == text, "text \"" + text + "\"", "\"" + found + "\"");
    } else if (cmd == "expect-visible" || cmd == "expect-hidden") {
        auto n = node(arg(0));
        bool want = cmd == "expect-visible";
        if (!n) expect(false, arg(0) + (want ? " visible" : " hidden"), "no such control");
        else expect(n->visible() == want, arg(0) + (want ? " visible" : " hidden"), n->visible() ? "visible" : "hidden");
    } else if (cmd == "expect-frame") {
        // A missing node and a node that is not a Clip both give null here and share one message.
        auto c = std::dynamic_pointer_cast<rt::Clip>(node(arg(0)));
        double f = num(1, ok);
        if (!ok) { r.known = false; return r; }
        if (!c) expect(false, arg(0) + " on frame " + arg(1), "no such clip");
        else expect(c->currentFrame() == int(f), arg(0) + " on frame " + arg(1), "frame " + std::to_string(c->currentFrame()));
    } else if (cmd == "expect-overlay") {
        std::string o = overlay();
        expect(o == rest, "overlay " + rest, o);
    } else if (cmd == "expect-playing") {
        expect(playing(rest), rest + " playing", silent() ? "silence" : "other sounds");
    } else if (cmd == "expect-silent") {
        std::string found;
        for (auto& c : stage_->audio().playing())
            if (c->playing()) found += (found.empty() ? "" : ", ") + c->symbol();
        expect(found.empty(), "silence", found);
    } else if (cmd == "expect-trace") {
        expect(sawTrace(rest), "trace \"" + rest + "\"", "not seen");
    } else if (cmd == "shot") {
        shot(arg(0), arg(1), out);
    } else if (cmd == "dump") {
        out << dump();
    } else {
        r.known = false;
    }
    return r;
}

// Stops at the first malformed command but still prints the totals, and status 2 then outranks any
// failures. Every line read is numbered, blank ones and comments included, so reported numbers
// match the script.
int Driver::runScript(std::istream& in, std::ostream& out) {
    std::string line;
    int lineNo = 0, passed = 0, failed = 0;
    bool unknown = false;
    while (std::getline(in, line)) {
        ++lineNo;
        Result r = command(line, out);
        if (!r.known) {
            out << "ERROR " << lineNo << ": unknown or malformed command: " << trim(line) << '\n';
            unknown = true;
            break;
        }
        if (!r.expectation) continue;
        if (r.passed) ++passed;
        else {
            ++failed;
            out << "FAIL " << lineNo << ": " << r.message << '\n';
        }
    }
    out << passed << " passed, " << failed << " failed" << std::endl;
    if (unknown) return 2;
    return failed ? 1 : 0;
}

}  // namespace driver
