// The runtime's semantics that every page relies on, on small screens written for each case.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "runtime/handler_watch.h"
#include "runtime/stage.h"
#include "tests/runtime/temp_content.h"

using testing_support::TempContent;

namespace {

// A behaviour whose set-up runs whatever the test put under its screen's path.
std::map<std::string, std::function<void(rt::Behaviour&)>>& setups() {
    // One map serves the whole process and is built on first use. World's constructor empties it,
    // so a set-up that one test registers cannot run in the next.
    static std::map<std::string, std::function<void(rt::Behaviour&)>> m;
    return m;
}
// Counts set-ups of all Probe screens since the latest World was built. It returns a reference so
// that World can put it back to 0.
int& setupCount() {
    static int n = 0;
    return n;
}

class Probe : public rt::Behaviour {
public:
    void setup() override {
        // Counted before the lookup, so a screen with nothing registered still counts.
        // SetupRunsOnceEvenWhenTheTimelineLoops relies on that.
        ++setupCount();
        // The key is the path as given to startScreen or load, without the extension: "s" for a
        // screen written as s.json.
        auto it = setups().find(screen().path());
        if (it != setups().end()) it->second(*this);
    }
};
// Registered during static initialisation, before any test runs. The name has to match the default
// behaviour that screenJson writes.
const rt::RegisterBehaviour probeReg("Probe", [] { return std::make_unique<Probe>(); });

// The inside of a JSON object: screenJson supplies the outer braces, so a comma after the last
// entry would break every screen. The square is centred on its origin, so placed at x 100 it spans
// 50 to 150; the pointer tests count on these sizes.
const char* kLibrary = R"(
  "square": {"kind": "shape", "items": [{"rect": [-50, -50, 100, 100], "fill": "#ff0000"}]},
  "ring": {"kind": "shape", "items": [{"circle": [0, 0, 80], "stroke": {"color": "#000000", "width": 10}}]},
  "btn": {"kind": "button", "up": "square"},
  "ball": {"kind": "clip", "timeline": {"frames": 4, "layers": [{"symbol": "square"}]}},
  "beep": {"kind": "sound", "file": "beep.wav"}
)";

// The parts are pasted in as they are, without escaping, so the timeline must already be valid
// JSON and the behaviour name must contain no quotes.
std::string screenJson(const std::string& timeline, const std::string& behaviour = "Probe") {
    return std::string(R"({"format": "courseware-screen/1", "behaviour": ")") + behaviour +
           R"(", "timeline": )" + timeline + R"(, "library": {)" + kLibrary + "}}";
}

// Content is declared before the stage, so it is destroyed after it and the files outlast the
// stage that reads them. The trace sink holds this object's address, so a started World has to
// stay where it is.
struct World {
    TempContent content;
    std::unique_ptr<rt::Stage> stage;
    std::vector<std::string> traces;
    World() {
        // The length matters to the sound tests: 500 ms is twelve ticks of 1000/24 ms.
        content.wav("beep.wav", 500);
        setupCount() = 0;
        setups().clear();
    }
    void start(const std::string& path) {
        stage = std::make_unique<rt::Stage>(content.root());
        stage->setTraceSink([this](const std::string& l) { traces.push_back(l); });
        // A failed ASSERT leaves just this function, not the calling test; the last trace goes
        // into the message to show why the screen did not start.
        ASSERT_NE(stage->startScreen(path), nullptr) << (traces.empty() ? "" : traces.back());
    }
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            // The clock moves before the tick, so the tick's timers already see the new time. One
            // tick is about 41.7 ms and three are 125 ms.
            stage->setNow(stage->now() + 1000.0 / 24);
            stage->tick();
        }
    }
    rt::ClipPtr root() { return stage->mainScreen()->root(); }
};

TEST(Timeline, FrameOrderInATick) {
    World w;
    w.content.write("s.json", screenJson(R"({"frames": 3, "actions": {"2": ["stop"]}})"));
    std::vector<std::string> order;
    setups()["s"] = [&](rt::Behaviour& b) {
        auto clip = b.self();
        b.stage().onFrame(&b.screen(), b.key("f"), [&order, clip] { order.push_back("frame@" + std::to_string(clip->currentFrame())); });
        clip->addFrameScript(2, [&order] { order.push_back("script2"); });
        // Due after 1 ms, so the first tick, at about 41.7 ms, already finds it ripe. Its last
        // place in the order therefore comes from the order of phases and not from a later due
        // time.
        b.stage().setTimeout(&b.screen(), 1, [&order] { order.push_back("timer"); });
    };
    w.start("s");
    w.tick();
    // advance first (the listener sees frame 2), then listeners, then frame actions, then timers
    EXPECT_EQ(order, (std::vector<std::string>{"frame@2", "script2", "timer"}));
    EXPECT_FALSE(w.root()->playing());  // the content's stop on frame 2
    // A second tick shows that the stop holds: without it the clip would go on to frame 3.
    w.tick();
    EXPECT_EQ(w.root()->currentFrame(), 2);
}

TEST(Timeline, ChildrenKeepIdentityAndCodeStateWhilePlaced) {
    World w;
    w.content.write("s.json", screenJson(R"({"frames": 6, "layers": [
        {"name": "kid", "symbol": "ball", "from": 2, "to": 4},
        {"name": "mover", "symbol": "square", "keys": [{"frame": 1, "x": 0, "tween": true}, {"frame": 5, "x": 100}]}]})"));
    w.start("s");
    EXPECT_EQ(w.root()->child("kid"), nullptr);
    // Frame 2 is the first on which "kid" is placed.
    w.tick();
    auto kid = w.root()->childAs<rt::Clip>("kid");
    ASSERT_TRUE(kid);
    // State set by code and not by the timeline. Left alone, the four-frame ball would have moved
    // on during the next two ticks, so finding frame 3 later proves that the stop survived.
    kid->stopAt(3);
    kid->setVisible(false);
    w.tick(2);
    EXPECT_EQ(w.root()->child("kid"), kid);  // same node on frames 3 and 4
    EXPECT_EQ(kid->currentFrame(), 3);
    EXPECT_FALSE(kid->visible());
    // Three of the tween's four steps are done, so x is 0 + 100 * 3 / 4.
    EXPECT_DOUBLE_EQ(w.root()->child("mover")->x(), 75);  // frame 4 of a tween 1..5
    w.tick();
    EXPECT_EQ(w.root()->child("kid"), nullptr);  // frame 5: no longer placed
    EXPECT_FALSE(kid->parent());
    // A clip placed on a timeline plays unless stopped: a fresh "kid" at frame 2 again later.
    w.tick(3);  // frames 6, 1, 2
    auto again = w.root()->childAs<rt::Clip>("kid");
    ASSERT_TRUE(again);
    // The old node is still held by this test, so the new one cannot share its address and the
    // comparison means something.
    EXPECT_NE(again, kid);
    EXPECT_TRUE(again->playing());
}

TEST(Timeline, ClipsAddedOrTakenAwayBetweenTicksAreSeenAtTheNextTick) {
    // Ticks keep the clips they found while the tree is unchanged: a clip added between ticks must
    // still advance at the next one, and one taken away must neither advance nor be kept alive.
    World w;
    w.content.write("s.json", screenJson(R"({"frames": 1, "layers": [{"name": "kid", "symbol": "ball"}]})"));
    w.start("s");
    // Lets ticks run on an unchanged tree first, so that the clips found there are already kept
    // when the new one arrives.
    w.tick(2);
    auto kid = w.root()->childAs<rt::Clip>("kid");
    ASSERT_TRUE(kid);
    ASSERT_TRUE(kid->playing());
    auto added = std::dynamic_pointer_cast<rt::Clip>(w.stage->mainScreen()->make("ball"));
    ASSERT_TRUE(added);
    w.root()->addChild(added);
    w.tick();
    EXPECT_EQ(added->currentFrame(), 2);
    // The weak pointer watches the clip without owning it. Once the parent and the test's own
    // pointer have let go, a reference left behind in the runtime would show as gone not having
    // expired.
    std::weak_ptr<rt::Clip> gone = added;
    w.root()->removeChild(added);
    added.reset();
    const int kidFrame = kid->currentFrame();
    w.tick();
    EXPECT_TRUE(gone.expired());
    // The ball has four frames, so the next frame after 2 is 2 % 4 + 1 = 3, and after 4 it is 4 %
    // 4 + 1 = 1.
    EXPECT_EQ(kid->currentFrame(), kidFrame % 4 + 1);
}

TEST(Timeline, LabelInForceAndGotoByLabel) {
    World w;
    w.content.write("s.json", screenJson(R"({"frames": 10, "labels": {"a": 1, "b": 4, "c": 8}})"));
    w.start("s");
    struct Case { int frame; const char* label; };
    // A label holds from its own frame until the next label's frame. The cases take both ends of a
    // range: 4 and 7 both give "b", and 8 is the first to give "c".
    for (Case c : {Case{1, "a"}, Case{3, "a"}, Case{4, "b"}, Case{7, "b"}, Case{8, "c"}, Case{10, "c"}}) {
        w.root()->stopAt(c.frame);
        EXPECT_EQ(w.root()->currentLabel(), c.label) << "frame " << c.frame;
    }
    EXPECT_TRUE(w.root()->stopAt("b"));
    EXPECT_EQ(w.root()->currentFrame(), 4);
    // An unknown label is reported by the return value and leaves the clip on the frame it had.
    EXPECT_FALSE(w.root()->stopAt("nope"));
    EXPECT_EQ(w.root()->currentFrame(), 4);
}

TEST(Timeline, SetupRunsOnceEvenWhenTheTimelineLoops) {
    World w;
    w.content.write("s.json", screenJson(R"({"frames": 3})"));
    w.start("s");
    EXPECT_EQ(setupCount(), 1);
    // From frame 1 the seven ticks visit 2, 3, 1, 2, 3, 1, 2.
    w.tick(7);  // loops through frame 1 twice
    EXPECT_EQ(setupCount(), 1);
}

TEST(Pointer, RoutingByShapeAlphaAndInput) {
    World w;
    w.content.write("s.json", screenJson(R"({"frames": 1, "layers": [
        {"name": "under", "symbol": "btn", "keys": [{"frame": 1, "x": 100, "y": 100}]},
        {"name": "ghost", "symbol": "btn", "keys": [{"frame": 1, "x": 300, "y": 100, "alpha": 0}]},
        {"name": "base", "symbol": "btn", "keys": [{"frame": 1, "x": 500, "y": 100}]},
        {"name": "off", "symbol": "btn", "mouse": false, "keys": [{"frame": 1, "x": 500, "y": 100}]},
        {"name": "hidden", "symbol": "btn", "visible": false, "keys": [{"frame": 1, "x": 100, "y": 100}]},
        {"name": "ring", "symbol": "ball", "keys": [{"frame": 1, "x": 700, "y": 100}]}]})"));
    w.start("s");
    struct Case { double x, y; const char* target; };
    // Layers later in the list lie on top. "off" covers "base" at the same spot, and "hidden"
    // covers "under", so these hits succeed by passing through the upper button. At x 100 the
    // square ends at 150, which puts 149 inside and 152 outside.
    for (Case c : {Case{100, 100, "under"},   // the hidden button above takes nothing
                   Case{300, 100, "ghost"},   // alpha 0 is still hit
                   Case{500, 100, "base"},    // input off lets the event through
                   Case{149, 100, "under"},   // the edge is inside
                   Case{152, 100, ""},        // off the shape
                   Case{700, 100, "ring"}}) {
        // A miss gives a null node, which the table writes as an empty name.
        auto t = w.stage->hitTarget({c.x, c.y});
        EXPECT_EQ(t ? t->name() : "", c.target) << c.x << "," << c.y;
    }
}

TEST(Pointer, DrawnShapeNotBox) {
    World w;
    // Needs its own library because the shared one has no clip around the ring. The circle has a
    // stroke and no fill: radius 80 with width 10 covers distances 75 to 85 from the centre, so x
    // 280 lies in the middle of the stroke.
    w.content.write("s.json", R"({"format": "courseware-screen/1", "behaviour": "Probe", "timeline": {"frames": 1,
        "layers": [{"name": "r", "symbol": "rc", "keys": [{"frame": 1, "x": 200, "y": 200}]}]},
        "library": {"ring": {"kind": "shape", "items": [{"circle": [0, 0, 80], "stroke": {"color": "#000000", "width": 10}}]},
                    "rc": {"kind": "clip", "timeline": {"frames": 1, "layers": [{"symbol": "ring"}]}}}})");
    w.start("s");
    auto r = w.root()->child("r");
    EXPECT_TRUE(r->hitShape({280, 200}));    // on the stroke
    EXPECT_FALSE(r->hitShape({200, 200}));   // in the hole
    EXPECT_TRUE(r->hitBox({200, 200}));      // but inside the box
    EXPECT_EQ(w.stage->hitTarget({200, 200}), nullptr);
}

TEST(Pointer, BubblingClickAndListenerIdentity) {
    World w;
    w.content.write("s.json", screenJson(R"({"frames": 1, "layers": [
        {"name": "b", "symbol": "ball", "keys": [{"frame": 1, "x": 100, "y": 100}]},
        {"name": "other", "symbol": "ball", "keys": [{"frame": 1, "x": 400, "y": 100}]}]})"));
    w.start("s");
    std::vector<std::string> log;
    auto b = w.root()->child("b");
    auto root = w.root();
    // Only the address is used, as the owner half of the listener keys; the value is not read.
    int owner = 0;
    // The name serves both as the second half of the key and as the logged text, so the log shows
    // which registration ran. Names must differ between listeners meant to be distinct on one node
    // and event.
    auto reg = [&](const rt::NodePtr& n, rt::EventType t, const char* name) {
        n->on(t, rt::ListenerKey{&owner, name}, [&log, name](rt::PointerEvent&) { log.push_back(name); });
    };
    reg(b, rt::EventType::Press, "bPress");
    reg(b, rt::EventType::Press, "bPress");  // same key again: nothing more
    reg(root, rt::EventType::Press, "rootPress");
    reg(b, rt::EventType::Click, "bClick");
    reg(w.root()->child("other"), rt::EventType::Press, "otherPress");
    // The press reaches the ball's listener first and then bubbles to the root. The click needs a
    // release over the same target.
    w.stage->pointerPress(100, 100);
    w.stage->pointerRelease(100, 100);
    EXPECT_EQ(log, (std::vector<std::string>{"bPress", "rootPress", "bClick"}));  // never the sibling
    log.clear();
    w.stage->pointerPress(100, 100);
    w.stage->pointerRelease(400, 100);  // released elsewhere: no click
    EXPECT_EQ(log, (std::vector<std::string>{"bPress", "rootPress"}));
    log.clear();
    // An equal key, built afresh, is enough to take the listener off. The root's listener has
    // another name and stays.
    b->off(rt::EventType::Press, rt::ListenerKey{&owner, "bPress"});
    w.stage->pointerPress(100, 100);
    EXPECT_EQ(log, (std::vector<std::string>{"rootPress"}));
}

TEST(Pointer, OneDragAtATimeKeepsOffset) {
    World w;
    w.content.write("s.json", screenJson(R"({"frames": 1, "layers": [
        {"name": "a", "symbol": "square", "keys": [{"frame": 1, "x": 100, "y": 100}]},
        {"name": "b", "symbol": "square", "keys": [{"frame": 1, "x": 400, "y": 100}]}]})"));
    w.start("s");
    auto a = w.root()->child("a"), b = w.root()->child("b");
    // The pointer must be placed before the drag begins, since the offset is taken from there: the
    // node at (100, 100) minus the pointer at (110, 90) gives (-10, 10). Moving to (210, 190) then
    // puts the node at (200, 200).
    w.stage->pointerMove(110, 90);
    w.stage->beginDrag(a);
    w.stage->pointerMove(210, 190);
    EXPECT_DOUBLE_EQ(a->x(), 200);
    EXPECT_DOUBLE_EQ(a->y(), 200);
    w.stage->pointerMove(380, 100);
    // Here the offset is 400 - 380 = 20 across and 0 down, so the pointer at (1380, 2100) puts b
    // at (1400, 2100). Node a keeps 370, its place from the last move of its own drag.
    w.stage->beginDrag(b);  // replaces the drag of a
    w.stage->pointerMove(1380, 2100);
    EXPECT_DOUBLE_EQ(a->x(), 370);
    EXPECT_DOUBLE_EQ(b->x(), 1400);  // no bounds
    EXPECT_DOUBLE_EQ(b->y(), 2100);
    w.stage->endDrag();
    w.stage->pointerMove(0, 0);
    EXPECT_DOUBLE_EQ(b->x(), 1400);
}

TEST(Loading, UnloadEndsEveryHandlerTimerSoundAndDrag) {
    World w;
    w.content.write("host.json", screenJson(R"({"frames": 1})"));
    w.content.write("page.json", screenJson(R"({"frames": 5, "layers": [{"name": "a", "symbol": "square"}]})"));
    int ran = 0;
    std::shared_ptr<rt::Channel> ch;
    bool ended = false;
    // The set-up starts one thing of each kind that can outlive a page: frame and stage listeners,
    // a timer, node listeners, a sound with an end handler and a drag.
    setups()["page"] = [&](rt::Behaviour& b) {
        auto& s = b.stage();
        s.onFrame(&b.screen(), b.key("f"), [&] { ++ran; });
        s.onStagePointer(rt::EventType::Press, &b.screen(), b.key("p"), [&](rt::PointerEvent&) { ++ran; });
        s.setTimeout(&b.screen(), 100, [&] { ++ran; });
        b.child("a")->on(rt::EventType::Press, b.key("a"), [&](rt::PointerEvent&) { ++ran; });
        b.self()->on(rt::EventType::Press, b.key("self"), [&](rt::PointerEvent&) { ++ran; });
        ch = b.screen().playSound("beep");
        ch->onEnd(b.key("end"), [&] { ended = true; });
        s.beginDrag(b.child("a"));
    };
    // The handler watch hears every handler the runtime runs, and whether its screen is loaded.
    std::map<std::string, int> loadedRuns, unloadedRuns;
    rt::setHandlerWatch([&](const char* kind, bool loaded) { ++(loaded ? loadedRuns : unloadedRuns)[kind]; });
    // The watch refers to the two maps above, which die with this test. Declared after them, this
    // object is destroyed first and clears the watch, also when an ASSERT leaves early.
    struct Unwatch {
        ~Unwatch() { rt::setHandlerWatch(nullptr); }
    } unwatch;
    w.start("host");
    auto ld = w.stage->mainScreen()->newLoader();
    w.root()->addChild(ld);
    ld->load("page");
    // A load completes in a tick, not inside load(); until then the loader has no screen.
    w.tick();
    ASSERT_TRUE(ld->screen());
    auto pageRoot = ld->content();
    ASSERT_TRUE(ch && ch->playing());
    w.stage->pointerPress(0, 0);
    // Three ticks are 125 ms, enough for the page's 100 ms timer. The handlers must be heard while
    // loaded, or the silence checked after unloading would prove nothing.
    w.tick(3);
    for (const char* kind : {"frame", "stage pointer", "timer", "pointer"}) EXPECT_GT(loadedRuns[kind], 0) << kind;
    ran = 0;
    auto heard = loadedRuns;
    ld->unload();
    EXPECT_FALSE(ld->screen());
    EXPECT_FALSE(pageRoot->parent());
    EXPECT_FALSE(pageRoot->playing());
    EXPECT_FALSE(ch->playing());
    EXPECT_EQ(w.stage->dragged(), nullptr);
    int before = ran;
    w.stage->pointerPress(0, 0);
    // Two seconds, well past the end of the 500 ms sound, so an end event that was still pending
    // would have come.
    w.tick(48);
    EXPECT_EQ(ran, before);
    // Unloading stops the sound without its end event.
    EXPECT_FALSE(ended);
    EXPECT_EQ(loadedRuns, heard) << "nothing of the unloaded page ran";
    EXPECT_TRUE(unloadedRuns.empty());
}

TEST(Loading, ALoadOfAScreenThatIsGoneNeverCompletes) {
    World w;
    w.content.write("host.json", screenJson(R"({"frames": 1})"));
    w.content.write("page.json", screenJson(R"({"frames": 1})"));
    w.start("host");
    auto slot = w.stage->mainScreen()->newLoader();
    w.root()->addChild(slot);
    slot->load("page");
    w.tick();
    // A loader the page made by hand and never placed: only its owner links it to the page.
    auto stray = std::make_shared<rt::Loader>(*w.stage);
    // Makes the inner page the owner of the stray loader, though the loader is nowhere in the
    // display tree.
    stray->setScreen(slot->screen());
    int completions = 0;
    stray->onComplete({nullptr, "c"}, [&] { ++completions; });
    stray->load("page");
    // The owner goes while the stray load is still waiting for its tick, so the load is dropped
    // without a completion.
    slot->unload();
    w.tick(2);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(stray->screen());
}

TEST(Sound, EndEventOnNaturalEndOnlyAndOnTime) {
    World w;
    w.content.write("s.json", screenJson(R"({"frames": 1})"));
    w.start("s");
    auto& screen = *w.stage->mainScreen();
    int endsA = 0, endsB = 0;
    auto a = screen.playSound("beep");
    auto b = screen.playSound("beep");
    a->onEnd({nullptr, "a"}, [&] { ++endsA; });
    b->onEnd({nullptr, "b"}, [&] { ++endsB; });
    b->stop();
    // Eleven ticks are 458.3 ms and thirteen are 541.7 ms, so the checks fall clearly on either
    // side of the 500 ms end and do not depend on rounding at the twelfth.
    w.tick(11);  // 458 ms: not yet
    EXPECT_EQ(endsA, 0);
    EXPECT_TRUE(a->playing());
    w.tick(2);  // 541 ms
    EXPECT_EQ(endsA, 1);
    EXPECT_EQ(endsB, 0);
    // Another second passes to show that the end event does not repeat.
    w.tick(24);
    EXPECT_EQ(endsA, 1);
}

TEST(Timers, CancelOneHandleAlone) {
    World w;
    w.content.write("s.json", screenJson(R"({"frames": 1})"));
    w.start("s");
    std::vector<int> fired;
    // Both timers have the same delay and are set at the same moment, so the handle is all that
    // tells them apart.
    auto t1 = w.stage->setTimeout(nullptr, 50, [&] { fired.push_back(1); });
    w.stage->setTimeout(nullptr, 50, [&] { fired.push_back(2); });
    w.stage->cancelTimer(t1);
    w.stage->cancelTimer(t1);      // again: nothing
    w.stage->cancelTimer(999999);  // unknown: nothing
    w.tick(3);
    EXPECT_EQ(fired, (std::vector<int>{2}));
}

TEST(Loading, NewerLoadReplacesOneInProgressAndFailuresNeverComplete) {
    World w;
    w.content.write("host.json", screenJson(R"({"frames": 1})"));
    w.content.write("one.json", screenJson(R"({"frames": 1})"));
    w.content.write("two.json", screenJson(R"({"frames": 1})"));
    w.content.write("bad.json", R"({"format": "courseware-screen/1", "timeline": )");
    w.start("host");
    auto ld = w.stage->mainScreen()->newLoader();
    w.root()->addChild(ld);
    int completions = 0;
    ld->onComplete({nullptr, "c"}, [&] { ++completions; });
    // Adding 100 makes the outcomes distinct: 1 means the first handler was kept, 100 that it was
    // replaced, 101 that both ran.
    ld->onComplete({nullptr, "c"}, [&] { completions += 100; });  // same key: ignored
    ld->load("one");
    // Asked for before a tick could finish the first load, so "one" is given up and a single
    // completion arrives, for "two".
    ld->load("two");
    w.tick();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(ld->screen()->path(), "two");
    // Four ways to fail: text that does not parse, a file that does not exist, a path that climbs
    // out of the content root, and an absolute path.
    for (const char* path : {"bad", "missing", "../host", "/etc/passwd"}) {
        w.traces.clear();
        ld->load(path);
        w.tick(3);
        EXPECT_EQ(completions, 1) << path;
        EXPECT_EQ(ld->screen()->path(), "two") << path;  // the earlier screen stays
        ASSERT_FALSE(w.traces.empty()) << path;
        EXPECT_NE(w.traces.back().find("error"), std::string::npos) << w.traces.back();
    }
}

TEST(Display, RemovedNodesStaySafeAndNamesAreUnique) {
    World w;
    w.content.write("s.json", screenJson(R"({"frames": 1})"));
    w.start("s");
    auto& screen = *w.stage->mainScreen();
    auto a = screen.make("ball");
    auto b = screen.make("ball");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a->name(), b->name());
    EXPECT_EQ(a->symbolName(), "ball");
    w.root()->addChild(a);
    w.root()->addChild(b);
    w.root()->raiseToTop(a);
    // Children are ordered from bottom to top, so the last one is drawn above the rest.
    EXPECT_EQ(w.root()->children().back(), a);
    w.root()->removeChild(a);
    a->setX(5);  // a removed node is still usable
    EXPECT_FALSE(a->onStage());
    EXPECT_TRUE(b->onStage());
    EXPECT_EQ(screen.make("nope"), nullptr);
}

}  // namespace
