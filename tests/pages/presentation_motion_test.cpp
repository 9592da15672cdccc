// The pages where things move: draggable and turning shapes, sliding pairs, and the scene pages'
// own controls (the two-step animation, covers, the picture switcher, the clip a click plays on).
#include <gtest/gtest.h>

#include <cmath>

#include "pages/presentation/classroom/drag_shapes.h"
#include "pages/presentation/classroom/scene_controls.h"
#include "pages/presentation/classroom/sliding_pairs.h"
#include "tests/pages/presentation_support.h"
#include "tests/pages/scratch_content.h"

namespace {

using namespace presentation_tests;

// Position in the page root's child list, where a higher index is drawn nearer the front. A
// missing control or screen gives -1, so a wrong name shows up as a failed comparison instead of a
// crash.
int depthOf(driver::Driver& d, const std::string& name) {
    auto n = d.node(name);
    auto s = d.currentScreen();
    return n && s ? s->root()->indexOf(n.get()) : -1;
}
// Needs an open page, since the current screen is used here without a check. The index is read
// afresh on each call because raising one child shifts those that lay above it.
bool onTop(driver::Driver& d, const std::string& name) { return depthOf(d, name) == d.currentScreen()->root()->numChildren() - 1; }

// Presses a shape at its centre, moves by (dx, dy) over a few frames and lets go.
void dragBy(driver::Driver& d, const std::string& name, double dx, double dy) {
    // The press point is the centre of the bounds, which need not be the shape's origin. Callers
    // therefore compare x and y as home plus distance, not with the pointer's position.
    rt::Point p = d.node(name)->bounds().centre();
    d.pressAt(p.x, p.y);
    // The fourth step already reaches the full distance (dx 180 gives 45, 90, 135, 180), so the
    // release on the same point adds no movement of its own.
    for (int i = 1; i <= 4; ++i) {
        d.move(p.x + dx * i / 4, p.y + dy * i / 4);
        d.tickOnce();
    }
    d.releaseAt(p.x + dx, p.y + dy);
    d.tickOnce();
}

// ---- draggable shapes

struct DragPage {
    int lesson;
    std::string page;
    // Set for the scene pages (mofa) in the lists below; classroom pages keep the default.
    bool titleRises = false;  // a click on title_btn raises it to the top of the page
};
// gtest finds this by argument-dependent lookup, so it must stay in the namespace of DragPage.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const DragPage& p, std::ostream* os) { *os << "lesson " << p.lesson << " " << p.page; }
class DragShapePages : public ::testing::TestWithParam<DragPage> {
protected:
    // A fatal failure here makes gtest skip the test body, so the tests may use the page without
    // checking again that it opened.
    void SetUp() override { ASSERT_TRUE(openPage(d, GetParam().lesson, GetParam().page)); }
    driver::Driver d{contentRoot, 3};
};

TEST_P(DragShapePages, AShapeStaysWhereItIsLetGoAndRestartBringsItHome) {
    auto s = d.node("btn2");
    // Home is read from the placed shape before the drag, so the test holds wherever the content
    // puts btn2.
    double x = s->x(), y = s->y();
    dragBy(d, "btn2", 180, -120);
    EXPECT_DOUBLE_EQ(s->x(), x + 180) << "the shape keeps its offset from the pointer";
    EXPECT_DOUBLE_EQ(s->y(), y - 120);
    EXPECT_TRUE(onTop(d, "btn2")) << "a pressed shape rises above everything";
    // A move with no button pressed: a drag still alive after the release would carry the shape
    // along to this point.
    d.move(900, 900);
    d.tickOnce();
    EXPECT_DOUBLE_EQ(s->x(), x + 180) << "the drag ended at the release";
    d.click("restart");
    EXPECT_DOUBLE_EQ(s->x(), x);
    EXPECT_DOUBLE_EQ(s->y(), y);
    EXPECT_TRUE(onTop(d, "btn2")) << "restart does not lower a raised shape";
}
// Only the scene pages raise their title button; the classroom pages leave it where it lies.
TEST_P(DragShapePages, TheTitleButtonRisesOnlyOnTheScenePages) {
    // A press without a move is enough to raise a shape. It puts btn1 above the title button, so
    // that a later rise of the title button can be told from its having been on top already.
    d.press("btn1");
    d.release("btn1");
    ASSERT_TRUE(onTop(d, "btn1"));
    // Read after btn1 has risen: taking btn1 out from beneath the title button would lower that
    // button's index by one, and an earlier reading would look like a change.
    int placed = depthOf(d, "title_btn");
    d.click("title_btn");
    EXPECT_EQ(frameOf(d, "title_btn"), 2) << "the click reached the title button";
    if (GetParam().titleRises) {
        EXPECT_TRUE(onTop(d, "title_btn"));
    } else {
        EXPECT_TRUE(onTop(d, "btn1")) << "the title button stays beneath the shape pressed last";
        EXPECT_EQ(depthOf(d, "title_btn"), placed);
    }
}
// The lesson number is part of the case name because gtest needs unique names within a suite and
// ketang1 and mofa both occur more than once.
INSTANTIATE_TEST_SUITE_P(Pages, DragShapePages,
                         ::testing::Values(DragPage{9, "ketang1"}, DragPage{9, "mofa", true}, DragPage{11, "ketang1"},
                                           DragPage{19, "ketang1"}, DragPage{15, "mofa", true}),
                         [](const auto& info) { return "lesson" + std::to_string(info.param.lesson) + "_" + info.param.page; });

// A suite of its own, so the rotate test runs just on the pages listed for it. It takes the set-up
// and driver from the base class, but the base suite's tests are not run again under this name.
class RotatePages : public DragShapePages {};
TEST_P(RotatePages, TheRotateButtonTurnsTheShapePressedLast) {
    auto* f = formOf<presentation::DragShapes>(d);
    ASSERT_TRUE(f);
    d.click("btnRotate");
    EXPECT_DOUBLE_EQ(d.node("btn0")->rotation(), 15) << "before any press the button turns btn0";
    // btn7 is pressed and released on the spot: choosing the rotate target must not depend on a
    // drag.
    d.press("btn7");
    d.release("btn7");
    EXPECT_EQ(f->btnID, 7) << "a press without a move makes the shape the rotate target";
    EXPECT_TRUE(onTop(d, "btn7"));
    double x = d.node("btn7")->x();
    d.click("btnRotate");
    d.click("btnRotate");
    EXPECT_DOUBLE_EQ(d.node("btn7")->rotation(), 30);
    EXPECT_DOUBLE_EQ(d.node("btn7")->x(), x) << "turning leaves the origin in place";
    d.click("restart");
    EXPECT_DOUBLE_EQ(d.node("btn7")->rotation(), 0);
    EXPECT_DOUBLE_EQ(d.node("btn0")->rotation(), 0);
    d.click("btnRotate");
    EXPECT_DOUBLE_EQ(d.node("btn7")->rotation(), 15) << "restart keeps the rotate target";
    // One turn of 15 degrees was made since the restart, so 23 more give 24 x 15 = 360. The
    // remainder by 360 accepts a rotation kept as 360 as well as one wrapped to 0.
    for (int i = 0; i < 23; ++i) d.click("btnRotate");
    EXPECT_DOUBLE_EQ(std::fmod(d.node("btn7")->rotation(), 360), 0) << "24 turns bring it back";
}
INSTANTIATE_TEST_SUITE_P(Lesson9, RotatePages, ::testing::Values(DragPage{9, "ketang1"}, DragPage{9, "mofa", true}),
                         [](const auto& info) { return info.param.page; });

TEST(DragShapes, TheSwitcherRaisesItsPictureAndRestartDoesNotLowerIt) {
    driver::Driver d{contentRoot, 3};
    ASSERT_TRUE(openPage(d, 9, "ketang1"));
    // Raises btn3 first, so mc has something above it and its own rise can be seen.
    d.press("btn3");
    d.release("btn3");
    d.click("a1");
    d.click("a2");
    EXPECT_EQ(frameOf(d, "mc"), 3);
    EXPECT_TRUE(onTop(d, "mc"));
    d.click("restart");
    EXPECT_EQ(frameOf(d, "mc"), 1);
    EXPECT_TRUE(onTop(d, "mc"));
}

TEST(DragShapes, TheSceneTitleButtonRisesAboveAShapeThatCoversIt) {
    driver::Driver d{contentRoot, 3};
    ASSERT_TRUE(openPage(d, 9, "mofa"));
    auto tb = clipOf(d, "title_btn");
    rt::Point from = d.node("btn0")->bounds().centre();
    rt::Point t = tb->localToGlobal({0, 0});
    // The drag distance runs from the shape's centre to a point 40 above the title button's
    // origin, which leaves the lower part of the button uncovered.
    dragBy(d, "btn0", t.x - from.x, t.y - 40 - from.y);  // over the button's upper half
    ASSERT_TRUE(onTop(d, "btn0"));
    // Clicked by stage point, 85 below the centre of the covering shape. If btn0 reached that far
    // down, it would take the click and the title button would stay beneath it.
    d.clickAt(t.x, t.y + 45);  // the part still seen
    EXPECT_TRUE(onTop(d, "title_btn"));
    EXPECT_EQ(tb->currentFrame(), 2);
    EXPECT_EQ(pageChannel(d), "s_qj1");
}

TEST(DragShapes, PlacedPicturesBesideTheShapesNeverMove) {
    driver::Driver d{contentRoot, 3};
    ASSERT_TRUE(openPage(d, 19, "ketang1"));
    // These share the btn prefix with the draggable shapes, so a name alone does not make a
    // picture draggable.
    for (const char* name : {"btn4", "btn5", "btn6", "btnT0", "btnT1", "btnT2"}) {
        auto n = d.node(name);
        ASSERT_TRUE(n) << name;
        rt::Point at{n->x(), n->y()};
        dragBy(d, name, 150, 90);
        d.click("restart");
        EXPECT_DOUBLE_EQ(n->x(), at.x) << name;
        EXPECT_DOUBLE_EQ(n->y(), at.y) << name;
    }
}

// ---- sliding pairs

struct Slide {
    std::string page;
    // The stop line is x = 1200, so an offset of 30 starts b1 at 1230 and a negative one starts it
    // already past the line.
    double offset;  // b1's home relative to the stop line
    int moves;      // steps the pair makes
    // One more than moves: the tick that finds b1 at or past the line ends the slide without a
    // step.
    int endTick;    // the tick that ends the slide
};
class SlidingPairPages : public ::testing::TestWithParam<Slide> {};
// b1 steps left while its x is greater than 1200. With step 15, offset 30 goes 1230, 1215, 1200:
// two moves, ended by the third tick. Offset 31 goes 1231, 1216, 1201, 1186: three moves,
// overshooting the line. Offsets 0 and -50 make no move at all.
TEST_P(SlidingPairPages, ThePairMovesApartUntilTheStopLine) {
    const Slide& c = GetParam();
    driver::Driver d{contentRoot, 3};
    ASSERT_TRUE(openPage(d, 5, c.page));
    auto* f = formOf<presentation::SlidingPairs>(d);
    ASSERT_TRUE(f);
    const bool classroom = c.page == "ketang1";
    const double step = classroom ? 15 : 30;
    // Must come before the click, which puts the pairs at their homes and starts the slide from
    // there.
    f->bxarr[1] = 1200 + c.offset;
    double cx = f->cxarr[1];
    d.click("a1");
    int tick = 0;
    // The limit of 200 ticks turns a slide that never ends into a failed tick count instead of a
    // hang.
    while (f->sliding() && tick < 200) {
        d.tickOnce();
        ++tick;
        // mc1 appears on the very tick that ends the slide, so that tick is left out of the check
        // for a hidden mc1.
        if (classroom && f->sliding()) {
            EXPECT_FALSE(shown(d, "mc1")) << "tick " << tick;
        }
    }
    EXPECT_EQ(tick, c.endTick);
    EXPECT_DOUBLE_EQ(d.node("b1")->x(), 1200 + c.offset - c.moves * step);
    EXPECT_DOUBLE_EQ(d.node("c1")->x(), cx + c.moves * step) << "c1 moves as far right as b1 moves left";
    if (classroom) {
        EXPECT_TRUE(shown(d, "mc1"));
    }
    ticks(d, 3);
    EXPECT_DOUBLE_EQ(d.node("b1")->x(), 1200 + c.offset - c.moves * step) << "the pair stays apart";
}
INSTANTIATE_TEST_SUITE_P(HomeOffsets, SlidingPairPages,
                         ::testing::Values(Slide{"ketang1", 30, 2, 3}, Slide{"mofa", 30, 1, 2}, Slide{"ketang1", 31, 3, 4},
                                           Slide{"mofa", 31, 2, 3}, Slide{"ketang1", 0, 0, 1}, Slide{"mofa", -50, 0, 1},
                                           Slide{"ketang1", 240, 16, 17}),
                         [](const auto& info) {
                             // gtest case names may not hold a minus sign, so 100 is added to the
                             // offset: -50 becomes 50 and 30 becomes 130. An offset below -100
                             // would need a larger shift.
                             return info.param.page + "_" + std::to_string(int(info.param.offset) + 100);
                         });

TEST(SlidingPairs, AClickPutsEveryPairHomeAndSlidesItsOwn) {
    driver::Driver d{contentRoot, 3};
    ASSERT_TRUE(openPage(d, 5, "ketang1"));
    auto* f = formOf<presentation::SlidingPairs>(d);
    d.click("a2");
    ticks(d, 40);
    EXPECT_TRUE(shown(d, "mc2"));
    d.click("a3");
    // Checked before any tick passes: the click itself sends the other pairs home and hides their
    // pictures.
    EXPECT_DOUBLE_EQ(d.node("b2")->x(), f->bxarr[2]);
    EXPECT_FALSE(shown(d, "mc2"));
    ticks(d, 4);
    d.click("a3");  // again during its slide: from home once more
    EXPECT_DOUBLE_EQ(d.node("b3")->x(), f->bxarr[3]);
    ticks(d, 4);
    d.click("restart");
    EXPECT_FALSE(f->sliding());
    // A slide that outlived the restart would move b3 and c3 away from home during these ticks.
    ticks(d, 5);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_DOUBLE_EQ(d.node("b" + std::to_string(k))->x(), f->bxarr[size_t(k)]);
        EXPECT_DOUBLE_EQ(d.node("c" + std::to_string(k))->x(), f->cxarr[size_t(k)]);
        EXPECT_FALSE(shown(d, "mc" + std::to_string(k)));
    }
}

// ---- the two-step animation: lesson 18's state table (and lesson 17, which takes the same form)

struct StepState {
    // Played in order: "+N" lets N ticks pass, and anything else is the name of a control to
    // click.
    std::vector<std::string> steps;
    int frame;
    bool playing, flag, t0, t1;  // mc's frame and play state, flag, btnT0 and btnT1 take clicks
};
class TwoStepScenes : public ::testing::TestWithParam<std::tuple<int, StepState>> {};
// In the table flag is set by the first step, cleared when mc stops half-way, and set again by
// btnT1. It stays set at the end, where mc no longer plays, so flag and playing are checked apart.
TEST_P(TwoStepScenes, FollowsItsStateTable) {
    auto [lesson, c] = GetParam();
    driver::Driver d{contentRoot, 3};
    ASSERT_TRUE(openPage(d, lesson, "mofa"));
    for (const auto& s : c.steps) {
        if (s[0] == '+') ticks(d, std::stoi(s.substr(1)));
        else d.click(s);
    }
    auto* f = formOf<presentation::TwoStep>(d);
    ASSERT_TRUE(f);
    std::string at = "lesson " + std::to_string(lesson) + " after " + std::to_string(c.steps.size()) + " steps";
    EXPECT_EQ(frameOf(d, "mc"), c.frame) << at;
    EXPECT_EQ(playingClip(d, "mc"), c.playing) << at;
    EXPECT_EQ(f->flag, c.flag) << at;
    EXPECT_EQ(d.node("btnT0")->takesPointer(), c.t0) << at;
    EXPECT_EQ(d.node("btnT1")->takesPointer(), c.t1) << at;
    EXPECT_TRUE(faults(d).empty());
}
// Two lessons by ten states give 20 cases. The clip moves one frame a tick: btnT0 and 10 ticks
// lead from 1 to 11, and 30 ticks stop at 28. btnT1 then plays 28 to 33 in 5 ticks, or to the end
// at 50. A btnT1 click during the first step changes nothing (11 to 13 in 2 ticks), nor do clicks
// after the end. btnT0 takes clicks again only after restart.
INSTANTIATE_TEST_SUITE_P(
    States, TwoStepScenes,
    ::testing::Combine(::testing::Values(17, 18),
                       ::testing::Values(StepState{{}, 1, false, false, true, false},              // at rest
                                         StepState{{"btnT0", "+10"}, 11, true, true, false, true},  // first step
                                         StepState{{"btnT0", "+10", "btnT1", "+2"}, 13, true, true, false, true},
                                         StepState{{"btnT0", "+30"}, 28, false, false, false, true},  // half-way
                                         StepState{{"btnT0", "+30", "btnT1", "+5"}, 33, true, true, false, true},
                                         StepState{{"btnT0", "+30", "btnT1", "+30"}, 50, false, true, false, true},  // ended
                                         StepState{{"btnT0", "+30", "btnT1", "+30", "btnT1", "btnT0", "+5"}, 50, false, true, false, true},
                                         StepState{{"btnT0", "+10", "restart"}, 1, false, false, true, false},
                                         StepState{{"btnT0", "+30", "btnT1", "+8", "restart", "+3"}, 1, false, false, true, false},
                                         StepState{{"btnT0", "+10", "restart", "btnT0", "+5"}, 6, true, true, false, true})));

// ---- the other scene controls

TEST(SceneControls, CoversComeAwayInAnyOrderAndRestartPutsThemBack) {
    driver::Driver d{contentRoot, 3};
    ASSERT_TRUE(openPage(d, 23, "mofa"));
    // Restart with every cover still in place must leave them all shown.
    d.click("restart");
    for (int k = 0; k < 5; ++k) EXPECT_TRUE(shown(d, "btn" + std::to_string(k)));
    for (int k : {3, 0, 4, 1, 2}) d.click("btn" + std::to_string(k));
    for (int k = 0; k < 5; ++k) EXPECT_FALSE(shown(d, "btn" + std::to_string(k)));
    d.click("restart");
    for (int k = 0; k < 5; ++k) EXPECT_TRUE(shown(d, "btn" + std::to_string(k)));
}

TEST(SceneControls, TheSwitcherShowsThePictureOfTheButton) {
    driver::Driver d{contentRoot, 3};
    ASSERT_TRUE(openPage(d, 16, "mofa"));
    d.click("a2");
    // The second click on the same button must keep its picture, not step on to the next one.
    d.click("a2");
    EXPECT_EQ(frameOf(d, "mc"), 2);
    d.click("a1");
    EXPECT_EQ(frameOf(d, "mc"), 1);
    EXPECT_FALSE(playingClip(d, "mc"));
}

TEST(SceneControls, AClickPlaysTheClipOnAndAnotherChangesNothing) {
    driver::Driver d{contentRoot, 3};
    ASSERT_TRUE(openPage(d, 1, "mofa"));
    ticks(d, 5);
    EXPECT_EQ(frameOf(d, "bang"), 1);
    d.click("bang");
    ticks(d, 5);
    EXPECT_EQ(frameOf(d, "bang"), 6);
    // The single tick after this click tells the outcomes apart: playing on gives 7, a stopped
    // clip would stay on 6, and a restarted one would be back near frame 1.
    d.click("bang");
    ticks(d, 1);
    EXPECT_EQ(frameOf(d, "bang"), 7) << "a click while it plays neither restarts nor stops it";
}

// The page stops its own timeline on its rest frame; its content stops it there too, so here the
// page runs on a copy of its content whose timeline is longer and has no stop of its own.
TEST(SceneControls, ThePageItselfStopsItsTimelineOnTheRestFrame) {
    struct Case {
        int lesson;
        int rest;
    } cases[] = {{4, 60}, {11, 96}};
    for (const Case& c : cases) {
        const std::string path = lessonPath(c.lesson, "mofa");
        SCOPED_TRACE(path);
        ScratchContent sc(contentRoot, path, path, {}, [&](nlohmann::ordered_json& j) {
            // Without the actions nothing in the content stops the timeline, and the 30 extra
            // frames keep the rest frame from being the last one: 60 of 90 and 96 of 126.
            j["timeline"].erase("actions");
            j["timeline"]["frames"] = c.rest + 30;
        });
        ASSERT_TRUE(sc.ok);
        // Needed here because the screen is started directly; openPage does this for the other
        // tests.
        app::registerAllBehaviours();
        driver::Driver d(sc.root.string(), 3);
        ASSERT_TRUE(d.startScreen(path));
        auto main = d.currentScreen()->root();
        // Makes sure the altered copy is what was loaded, since the unaltered page would rest
        // without the page's own stop.
        ASSERT_EQ(main->frameCount(), c.rest + 30);
        ticks(d, c.rest / 2);
        EXPECT_TRUE(main->playing()) << "it plays from frame 1";
        // With the first half this makes 90 ticks for rest frame 60 and 144 for 96, enough for a
        // timeline that was not stopped to run well past its rest frame.
        ticks(d, c.rest);
        EXPECT_EQ(main->currentFrame(), c.rest);
        EXPECT_FALSE(main->playing());
        EXPECT_TRUE(faults(d).empty());
    }
}

TEST(SceneControls, TheTimelinePlaysOnceAndRests) {
    driver::Driver d{contentRoot, 3};
    ASSERT_TRUE(openPage(d, 4, "mofa"));
    auto main = d.currentScreen()->root();
    ticks(d, 80);
    EXPECT_EQ(main->currentFrame(), 60);
    EXPECT_FALSE(main->playing());
    // A second, fresh page, left after 10 ticks while its timeline is still short of frame 60: the
    // back button must work before the page comes to rest.
    driver::Driver e{contentRoot, 3};
    ASSERT_TRUE(openPage(e, 4, "mofa"));
    ticks(e, 10);
    e.click("_back");
    e.wait(500);
    EXPECT_EQ(currentPath(e), "menu/lession4/caidan");
}

}  // namespace
