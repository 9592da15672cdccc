// The pick-up pen pages on the generated content: the held tool's transitions with two pens, strokes
// with undo and clear-all checked by rendered pixels, the mask, and the pen held from set-up.
#include <gtest/gtest.h>

#include "pages/tools/pens/pen_page.h"
#include "tests/pages/pens_support.h"
#include "tests/pages/scratch_content.h"

namespace {

using namespace pens_tests;
using tools::PenPage;

constexpr uint32_t kRed = 0xFF0000, kBlue = 0x0099FF;

class TwoPenPage : public ::testing::Test {
protected:
    void SetUp() override {
        if (!generated(24, "tiandi2")) GTEST_SKIP() << "lesson 24 tiandi2 not generated";
        ASSERT_TRUE(openPage(d, 24, "tiandi2")) << currentPath(d);
        page = pageOf<PenPage>(d);
        ASSERT_TRUE(page && page->held() && page->canvas());
        area = d.node("huabu_mask")->bounds();
    }
    rt::Point in(double fx, double fy) const { return {area.x + area.w * fx, area.y + area.h * fy}; }
    rt::Point home(int k) const { return {page->held()->xarr[size_t(k)], page->held()->yarr[size_t(k)]}; }
    rt::Point at(const std::string& n) { return {d.node(n)->x(), d.node(n)->y()}; }
    int strokes() const { return page->canvas()->huabu->numChildren(); }

    driver::Driver d{contentRoot, 3};
    PenPage* page = nullptr;
    rt::Rect area;
};

// One row of the held tool's transition table: an event and the state after it.
struct Step {
    const char* event;  // "pen0", "pen1": a click on that pen; "kuang": the tray; "held": the held pen itself
    bool isPen;
    int penID;
    int awayFromHome;  // the pen off its home after the next tick (-1: none)
};

TEST_F(TwoPenPage, HeldToolTransitions) {
    const Step steps[] = {
        {"kuang", false, -1, -1},  // the tray with nothing held: nothing changes
        {"pen0", true, 0, 0},
        {"pen1", true, 1, 1},      // the first pen goes home in the same step
        {"held", true, 1, 1},      // picking up the pen in hand: home, and back on the pointer next tick
        {"pen0", true, 0, 0},
        {"kuang", false, 0, -1},   // penID keeps the last pick
        {"pen1", true, 1, 1},
    };
    rt::Point pointer{300, 400};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.event);
        std::string ev = s.event;
        if (ev == "held") page->held()->penChoose(page->held()->penID);
        else if (ev == "kuang") clickTray(d);
        else ASSERT_TRUE(d.click(ev));
        if (s.awayFromHome >= 0 && ev != "kuang") {
            // Before the next tick the several-tool form shows the picked pen at its home.
            EXPECT_EQ(at("pen" + std::to_string(s.awayFromHome)).x, home(s.awayFromHome).x);
        }
        d.move(pointer.x, pointer.y);
        d.tickOnce();
        EXPECT_EQ(page->held()->isPen, s.isPen);
        EXPECT_EQ(page->held()->penID, s.penID);
        EXPECT_EQ(page->held()->following(), s.isPen);
        for (int k = 0; k < 2; ++k) {
            rt::Point p = at("pen" + std::to_string(k));
            if (k == s.awayFromHome) {
                EXPECT_DOUBLE_EQ(p.x, pointer.x) << "pen" << k << " follows";
                EXPECT_DOUBLE_EQ(p.y, pointer.y);
                EXPECT_FALSE(d.node("pen" + std::to_string(k))->takesPointer()) << "a pen in hand lets clicks through";
            } else {
                EXPECT_DOUBLE_EQ(p.x, home(k).x) << "pen" << k << " at home";
                EXPECT_DOUBLE_EQ(p.y, home(k).y);
                EXPECT_TRUE(d.node("pen" + std::to_string(k))->takesPointer());
            }
        }
        pointer = {pointer.x + 60, pointer.y + 20};
    }
}

TEST_F(TwoPenPage, APickedPenLiesAboveTheCanvasAndStaysThereWhenPutDown) {
    auto root = d.currentScreen()->root();
    auto huabu = page->canvas()->huabu;
    EXPECT_LT(root->indexOf(d.node("pen0").get()), root->indexOf(huabu.get())) << "pens start below the canvas";
    clickTick(d, "pen0");
    EXPECT_EQ(root->children().back(), d.node("pen0"));
    clickTray(d);
    EXPECT_GT(root->indexOf(d.node("pen0").get()), root->indexOf(huabu.get())) << "not lowered again";
    EXPECT_LT(root->indexOf(d.node("pen1").get()), root->indexOf(huabu.get()));
}

TEST_F(TwoPenPage, AStrokeShowsWhereThePenWentInItsColour) {
    clickTick(d, "pen0");
    stroke(d, in(0.1, 0.9), in(0.4, 0.9));
    clickTick(d, "pen1");
    stroke(d, in(0.1, 0.95), in(0.4, 0.95));
    EXPECT_EQ(strokes(), 2);
    Pixels px(d.stage());
    rt::Point red = in(0.25, 0.9), blue = in(0.25, 0.95);
    EXPECT_TRUE(px.is(red.x, red.y, kRed)) << "the first stroke stays red";
    EXPECT_TRUE(px.is(blue.x, blue.y, kBlue)) << "the second is drawn in pen1's colour";
    rt::Point clear = in(0.25, 0.8);
    EXPECT_FALSE(px.is(clear.x, clear.y, kRed)) << "nothing where the pen did not go";
}

TEST_F(TwoPenPage, NothingShowsOutsideTheDrawingArea) {
    clickTick(d, "pen0");
    // From inside the area to the undo button outside it: the segment crosses the area's edge.
    rt::Point undo = d.node("clear_btn")->bounds().centre();
    rt::Point from{area.right() - 80, undo.y};
    d.pressAt(from.x, from.y);
    d.move(undo.x, undo.y);
    d.releaseAt(undo.x + 200, undo.y + 200);  // released elsewhere: no click on the button
    d.tickOnce();
    Pixels px(d.stage());
    EXPECT_TRUE(px.is(area.right() - 40, undo.y, kRed)) << "inside the area";
    EXPECT_FALSE(px.is(area.right() + 30, undo.y, kRed)) << "masked outside it";
}

TEST_F(TwoPenPage, AStrokeThatLeavesTheAreaOverTheBackgroundAndComesBackDrawsNoShortcut) {
    clickTick(d, "pen0");
    // Out over the page's background left of the area, along outside it, and back in higher up.
    rt::Point a = in(0.08, 0.75), b = in(0.08, 0.25);
    rt::Point outA{area.x - 30, a.y}, outB{area.x - 30, b.y};
    ASSERT_TRUE(d.node("bg")->bounds().contains(outA)) << "the page's background lies left of the area";
    d.pressAt(a.x, a.y);
    for (rt::Point p : {outA, outB, b}) {
        d.move(p.x, p.y);
        d.tickOnce();
    }
    d.releaseAt(b.x, b.y);
    d.tickOnce();
    Pixels px(d.stage());
    EXPECT_TRUE(px.is(area.x + 10, a.y, kRed)) << "the way out shows inside the area";
    EXPECT_TRUE(px.is(area.x + 10, b.y, kRed)) << "the way back in shows";
    EXPECT_FALSE(px.is(a.x, (a.y + b.y) / 2, kRed)) << "nothing where the pen went outside the area";
}

TEST_F(TwoPenPage, AReleaseOverTheBackgroundEndsTheStroke) {
    clickTick(d, "pen0");
    rt::Point a = in(0.3, 0.5), out{area.x - 30, a.y};
    d.pressAt(a.x, a.y);
    d.move(out.x, out.y);
    d.tickOnce();
    d.releaseAt(out.x, out.y);
    d.tickOnce();
    EXPECT_FALSE(page->canvas()->isDown);
    // The pen comes back over the area with the button up: nothing is drawn.
    rt::Point back = in(0.3, 0.2);
    d.move(back.x, back.y);
    d.tickOnce();
    Pixels px(d.stage());
    EXPECT_FALSE(px.is(back.x, in(0.3, 0.35).y, kRed));
}

TEST_F(TwoPenPage, UndoAndClearAllRemoveStrokesNewestFirst) {
    clickTick(d, "pen0");
    rt::Point rows[3] = {in(0.5, 0.1), in(0.5, 0.5), in(0.5, 0.9)};
    for (auto r : rows) stroke(d, {r.x - 100, r.y}, {r.x + 100, r.y});
    ASSERT_EQ(strokes(), 3);
    d.click("clear_btn");
    d.tickOnce();
    {
        Pixels px(d.stage());
        EXPECT_TRUE(px.is(rows[0].x, rows[0].y, kRed));
        EXPECT_TRUE(px.is(rows[1].x, rows[1].y, kRed));
        EXPECT_FALSE(px.is(rows[2].x, rows[2].y, kRed)) << "the newest stroke is gone";
    }
    d.click("allClear_btn");
    d.tickOnce();
    EXPECT_EQ(strokes(), 0);
    {
        Pixels px(d.stage());
        for (auto r : rows) EXPECT_FALSE(px.is(r.x, r.y, kRed));
    }
    d.click("clear_btn");
    d.click("allClear_btn");
    EXPECT_EQ(strokes(), 0) << "undo and clear-all on an empty canvas do nothing";
    // Drawing goes on after a clear-all.
    stroke(d, {rows[1].x - 100, rows[1].y}, {rows[1].x + 100, rows[1].y});
    Pixels px(d.stage());
    EXPECT_TRUE(px.is(rows[1].x, rows[1].y, kRed));
}

TEST_F(TwoPenPage, PressesWithoutAPenOrOutsideTheAreaDrawNothing) {
    // No pen: a press inside the area adds an empty stroke, and the moves draw nothing.
    stroke(d, in(0.2, 0.5), in(0.6, 0.5));
    EXPECT_EQ(strokes(), 1);
    EXPECT_TRUE(page->canvas()->bihua->strokes().empty());
    d.click("clear_btn");
    EXPECT_EQ(strokes(), 0) << "undo removes the empty stroke";
    // With a pen, a press outside the area's box draws nothing, even when it moves into the area.
    clickTick(d, "pen0");
    rt::Point outside = d.node("allClear_btn")->bounds().centre();
    d.pressAt(outside.x, outside.y - 120);
    d.move(in(0.8, 0.5).x, in(0.8, 0.5).y);
    d.move(in(0.5, 0.5).x, in(0.5, 0.5).y);
    d.releaseAt(in(0.5, 0.5).x, in(0.5, 0.5).y);
    EXPECT_EQ(strokes(), 0);
    // A press and release without a move adds an empty stroke.
    d.clickAt(in(0.3, 0.3).x, in(0.3, 0.3).y);
    EXPECT_EQ(strokes(), 1);
    // The tray puts the pen down; strokes stay and moves draw nothing.
    stroke(d, in(0.1, 0.2), in(0.3, 0.2));
    clickTray(d);
    stroke(d, in(0.1, 0.7), in(0.3, 0.7));
    EXPECT_EQ(strokes(), 3);
    Pixels px(d.stage());
    EXPECT_TRUE(px.is(in(0.2, 0.2).x, in(0.2, 0.2).y, kRed));
    EXPECT_FALSE(px.is(in(0.2, 0.7).x, in(0.2, 0.7).y, kRed));
}

TEST_F(TwoPenPage, StrokesNeverKeepAPressFromTheControlBeneath) {
    clickTick(d, "pen0");
    stroke(d, in(0.05, 0.5), in(0.95, 0.5));
    rt::Point mid = in(0.5, 0.5);
    EXPECT_EQ(d.stage().hitTarget(mid), d.node("huabu_mask"));
}

TEST_F(TwoPenPage, NoRestartNoJudge) {
    clickTick(d, "pen0");
    stroke(d, in(0.2, 0.5), in(0.6, 0.5));
    EXPECT_EQ(judge(d), "none");
    d.click("restart");
    d.tickOnce();
    EXPECT_EQ(strokes(), 1);
    EXPECT_TRUE(page->held()->isPen);
    EXPECT_EQ(currentPath(d), "menu/lession24/tiandi2");
}

TEST(PenHeldFromSetUp, DrawsFromTheMomentThePageOpens) {
    if (!generated(14, "tiandi5")) GTEST_SKIP() << "lesson 14 tiandi5 not generated";
    driver::Driver d{contentRoot, 3};
    ASSERT_TRUE(openPage(d, 14, "tiandi5"));
    auto* page = pageOf<PenPage>(d);
    ASSERT_TRUE(page && page->canvas());
    auto pen = d.node("penmc");
    auto root = d.currentScreen()->root();
    EXPECT_GT(root->indexOf(pen.get()), root->indexOf(page->canvas()->huabu.get())) << "the pen lies above the canvas";
    EXPECT_FALSE(pen->takesPointer());
    // This page's press, move and release handlers are downF, moveF and upF.
    for (auto [type, name] : {std::pair{rt::EventType::Press, "downF"}, std::pair{rt::EventType::Move, "moveF"},
                              std::pair{rt::EventType::Release, "upF"}})
        EXPECT_TRUE(root->hasListener(type, page->key(name))) << name;
    rt::Rect area = d.node("huabu_mask")->bounds();
    rt::Point a{area.x + 200, area.y + 100}, b{area.x + 600, area.y + 100};
    stroke(d, a, b);
    EXPECT_DOUBLE_EQ(pen->x(), b.x) << "the pen follows the pointer";
    Pixels px(d.stage());
    EXPECT_TRUE(px.is((a.x + b.x) / 2, a.y, kRed));
    EXPECT_EQ(page->canvas()->bihua->strokes().front().width, 10);
    d.click("allClear_btn");
    EXPECT_EQ(page->canvas()->huabu->numChildren(), 0);
}

// The drawing hears press, move and release over the page's own content only. The pages hide
// that behind their full-screen background; this one has none, so below the paper nothing of the
// page is drawn.
TEST(PenWithoutBackground, EventsOverABarePlaceAreNotHeard) {
    const std::string path = pathOf(14, "tiandi5");
    if (!generated(14, "tiandi5")) GTEST_SKIP() << path << " not generated";
    ScratchContent sc(contentRoot, path, path, {"bg"});
    ASSERT_TRUE(sc.ok);
    app::registerAllBehaviours();
    driver::Driver d(sc.root.string(), 3);
    ASSERT_TRUE(d.startScreen(path));
    d.tickOnce();
    auto* page = pageOf<PenPage>(d);
    ASSERT_TRUE(page && page->canvas());
    auto root = d.currentScreen()->root();
    const rt::Rect area = d.node("huabu_mask")->bounds();
    const rt::Point a{area.x + 200, area.y + 100}, b{area.x + 200, area.bottom() - 100}, c{area.x + 600, area.y + 100};
    // Between the paper and the page buttons below it.
    const rt::Point bare{area.x + area.w / 2, area.bottom() + 40};
    ASSERT_FALSE(root->hitShape(bare)) << "nothing of the page is drawn there";
    rt::Rect frame = d.node("_back")->bounds();
    frame.unite(d.node("g5")->bounds());
    ASSERT_TRUE(frame.contains(bare)) << "but it lies within the page's bounds, wherever the pen is";
    ASSERT_FALSE(d.stage().hitTarget(bare));

    enum Kind { Press, Move, Release };  // the driver's release moves there first
    struct Step {
        Kind kind;
        rt::Point at;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::vector<std::vector<rt::Point>> segments;  // of the newest stroke
        bool isDown;
    } cases[] = {
        {"a move over the bare place: one segment from the press to the way back",
         {{Press, a}, {Move, bare}, {Release, b}}, {{a, b}}, false},
        {"a release over the bare place: the stroke goes on",
         {{Press, a}, {Move, b}, {Release, bare}, {Move, c}}, {{a, b}, {b, c}}, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        d.releaseAt(a.x, a.y);  // ends any stroke the last case left open
        for (const Step& s : k.steps) {
            switch (s.kind) {
                case Press: d.pressAt(s.at.x, s.at.y); break;
                case Move: d.move(s.at.x, s.at.y); break;
                case Release: d.releaseAt(s.at.x, s.at.y); break;
            }
            d.tickOnce();
        }
        auto bihua = page->canvas()->bihua;
        ASSERT_TRUE(bihua);
        const auto& got = bihua->strokes();
        ASSERT_EQ(got.size(), k.segments.size());
        for (size_t i = 0; i < got.size(); ++i) {
            ASSERT_EQ(got[i].points.size(), k.segments[i].size()) << "segment " << i;
            for (size_t j = 0; j < got[i].points.size(); ++j) {
                EXPECT_DOUBLE_EQ(got[i].points[j].x, k.segments[i][j].x) << "segment " << i << " point " << j;
                EXPECT_DOUBLE_EQ(got[i].points[j].y, k.segments[i][j].y) << "segment " << i << " point " << j;
            }
        }
        EXPECT_EQ(page->canvas()->isDown, k.isDown);
    }
}

}  // namespace
