// The props board on the generated boards: the scroll steps and their bounds, the stock and scale
// of clones per prop, card labels passed on, the follow and its end, the clone drag, restart, and
// which clone the rotate button turns.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "pages/presentation/tables/props_table.h"
#include "tests/pages/props_support.h"

namespace {

using namespace props_tests;

// Counts how many ranges reach each prop: seen holds one counter per prop, and a final value of 1
// rules out both a gap (0) and an overlap (2 or more). A prop's stock and scale come from its
// range, so either error would leave them missing or ambiguous.
TEST(PropsTable, EveryLessonHasOneBoardWhoseRangesCoverItsPropsOnce) {
    std::set<int> lessons;
    for (const auto& row : presentation::propsBoards()) {
        SCOPED_TRACE("lesson " + std::to_string(row.lesson));
        EXPECT_TRUE(lessons.insert(row.lesson).second);
        EXPECT_LT(row.scrollLimit, 0);
        // The label list may be shorter than the prop count. On lesson 21 prop 22 still carries
        // "=", while prop 23 has no label.
        EXPECT_LE(row.labels.size(), size_t(row.toyNum));
        std::vector<int> seen(size_t(row.toyNum), 0);
        for (const auto& r : row.ranges) {
            EXPECT_GT(r.scale, 0);
            EXPECT_GE(r.stock, 1);
            for (int k = r.first; k <= r.last; ++k) {
                // This has to be an ASSERT: k indexes seen on the next line, and a negative k cast
                // to size_t would become a huge index.
                ASSERT_TRUE(k >= 0 && k < row.toyNum) << "range reaches prop " << k;
                ++seen[size_t(k)];
            }
        }
        for (int k = 0; k < row.toyNum; ++k) EXPECT_EQ(seen[size_t(k)], 1) << "prop " << k;
        // The rotate flag is expected on lessons 9 and 22 and nowhere else, and the Rotate tests
        // below open just these boards.
        EXPECT_EQ(row.rotate, row.lesson == 9 || row.lesson == 22);
    }
    // The inserts above already reject duplicates, so this size means 24 distinct lessons.
    EXPECT_EQ(lessons.size(), 24u);
}

// ---- scrolling ---------------------------------------------------------------------------

struct ScrollCase {
    int lesson;
    double startY;   // the panel's y before the move
    double moveBy;   // the pointer's vertical move (positive: down)
    double expectY;  // the panel's y after it
    const char* what;
};

class Scroll : public ::testing::TestWithParam<ScrollCase> {};

// The limits are compared with the panel's position before the move, not with the position it
// would reach. A single step can therefore overshoot: from -920 a move of -100 lands on -1020, and
// only the next upward move is refused.
TEST_P(Scroll, StepsWithTheBoundTestedBeforeTheStep) {
    const ScrollCase& c = GetParam();
    driver::Driver d{contentRoot, 1};
    ASSERT_TRUE(openBoard(d, c.lesson));
    auto* b = boardOf(d);
    b->panel()->setY(c.startY);
    // Calling the press handler directly fixes the pointer's starting y at 500, whatever node lies
    // there, so the move that follows is a step of exactly moveBy.
    b->tddown(500);
    d.move(200, 500 + c.moveBy);
    EXPECT_DOUBLE_EQ(b->panel()->y(), c.expectY) << c.what;
    // The remembered pointer y advances even when the step is refused. In the case {40, 10} the
    // panel stays at 40 while oldTY becomes 510, so the next step is measured from the last
    // pointer position and a move back takes effect at once.
    EXPECT_DOUBLE_EQ(b->oldTY, 500 + c.moveBy);
}

// The two lesson 19 rows after the first show the rule on a short range. At -8 the panel has not
// yet reached -10, so a step of -8 is taken and gives -16; at -16 the bound is already passed and
// the same step is ignored.
INSTANTIATE_TEST_SUITE_P(
    Steps, Scroll,
    ::testing::Values(ScrollCase{1, 0, 40, 40, "at the top a downward move still moves it down"},
                      ScrollCase{1, 40, 10, 40, "past the top, further downward moves are ignored"},
                      ScrollCase{1, 40, -25, 15, "past the top, a move back is followed"},
                      ScrollCase{1, -300, -60, -360, "within the range it follows one to one"},
                      ScrollCase{1, -939.25, -30, -939.25, "at the limit an upward move is ignored"},
                      ScrollCase{1, -920, -100, -1020, "one fast move carries it past the limit"},
                      ScrollCase{1, -1020, 30, -990, "past the limit a move back is followed"},
                      ScrollCase{1, -300, 0, -300, "a purely horizontal move changes nothing"},
                      ScrollCase{19, 0, -8, -8, "a short limit: the first step goes up"},
                      ScrollCase{19, -8, -8, -16, "the step that crosses -10 is taken"},
                      ScrollCase{19, -16, -8, -16, "beyond -10 nothing more goes up"}));

TEST(Scroll, APressOnTheBackgroundScrollsAndAnyReleaseEndsIt) {
    driver::Driver d{contentRoot, 1};
    ASSERT_TRUE(openBoard(d, 12));
    // Drops what opening the board traced, so the check at the end sees only what the scroll
    // itself caused.
    d.takeTraces();
    auto* b = boardOf(d);
    auto bg = d.node("panelWin/panelHost/bg");
    rt::Rect win = windowOf(d);
    rt::Point at{win.x + 4, win.y + win.h / 2};
    ASSERT_EQ(d.stage().hitTarget(at), bg) << "the window's left edge shows the background";
    d.pressAt(at.x, at.y);
    d.move(at.x - 600, at.y - 100);  // far outside the panel: still scrolling
    EXPECT_DOUBLE_EQ(b->panel()->y(), -100);
    d.releaseAt(at.x - 600, at.y - 100);  // on the felt board, on no control
    // The pointer goes 200 further up than at the release, a move that a scroll still in progress
    // would receive as another upward step.
    d.move(at.x, at.y - 300);
    EXPECT_DOUBLE_EQ(b->panel()->y(), -100) << "after the release moves do nothing";
    EXPECT_TRUE(d.takeTraces().empty());
}

TEST(Scroll, APressOnAPropMakesACloneAndNeverScrolls) {
    driver::Driver d{contentRoot, 1};
    ASSERT_TRUE(openBoard(d, 1));
    auto* b = boardOf(d);
    rt::Point p = bringIntoView(d, 0);
    // Read after bringIntoView, so that any scrolling done to reach the prop is not mistaken for
    // scrolling caused by the press.
    double y = b->panel()->y();
    d.pressAt(p.x, p.y);
    d.move(p.x, p.y - 120);
    EXPECT_DOUBLE_EQ(b->panel()->y(), y);
    EXPECT_EQ(b->newToyArr[0].size(), 1u);
    d.releaseAt(p.x, p.y - 120);
}

// ---- clones: stock, scale, labels ---------------------------------------------------------

struct StockCase {
    int lesson;
    int prop;
    int stock;
    double scale;
};

class Stock : public ::testing::TestWithParam<StockCase> {};

// The second round shows that restart refills the stock as well as removing the clones; a counter
// left over from round one would hide the prop too early.
TEST_P(Stock, APropYieldsItsStockAtItsScaleThenHidesUntilRestart) {
    const StockCase& c = GetParam();
    driver::Driver d{contentRoot, 1};
    ASSERT_TRUE(openBoard(d, c.lesson));
    auto* b = boardOf(d);
    auto prop = b->prop(c.prop);
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < c.stock; ++i) {
            // Checked before each pull, so the prop has to stay visible up to its last clone and
            // may hide only after it.
            ASSERT_TRUE(prop->visible()) << "hidden after " << i << " clones";
            rt::Point to = spot(i);
            pullProp(d, c.prop, to.x, to.y);
            auto clone = b->newToyArr[size_t(c.prop)].back();
            EXPECT_EQ(clone->symbolName(), prop->symbolName());
            EXPECT_DOUBLE_EQ(clone->scaleX(), c.scale);
            EXPECT_DOUBLE_EQ(clone->scaleY(), c.scale);
            rt::Point o = originOf(clone);
            EXPECT_NEAR(o.x, to.x, 1e-6) << "the clone rests where the last tick put it";
            EXPECT_NEAR(o.y, to.y, 1e-6);
        }
        EXPECT_FALSE(prop->visible()) << "round " << round;
        EXPECT_EQ(int(b->newToyArr[size_t(c.prop)].size()), c.stock);
        // Only this prop is pulled, so the children of sp are exactly its clones.
        EXPECT_EQ(b->sp->numChildren(), c.stock);
        d.click("restart");
        EXPECT_TRUE(prop->visible());
        EXPECT_EQ(b->sp->numChildren(), 0);
    }
}

// Each row reads lesson, prop, stock, scale. {13, 7, 36, 1.5} pulls prop 7 of lesson 13 36 times
// per round, each clone at one and a half times size, while a scale below 1, as in {20, 21, 20,
// 0.5}, shrinks the clone.
INSTANTIATE_TEST_SUITE_P(Boards, Stock,
                         ::testing::Values(StockCase{13, 7, 36, 1.5}, StockCase{13, 3, 10, 1.5}, StockCase{13, 12, 5, 1.5},
                                           StockCase{2, 19, 2, 2}, StockCase{2, 29, 1, 2}, StockCase{9, 4, 5, 2},
                                           StockCase{9, 11, 4, 1}, StockCase{9, 17, 1, 1}, StockCase{21, 20, 2, 4},
                                           StockCase{21, 30, 2, 0.8}, StockCase{20, 15, 1, 3}, StockCase{20, 21, 20, 0.5},
                                           StockCase{24, 26, 1, 2}),
                         [](const auto& info) {
                             // GoogleTest needs unique names made of letters, digits and
                             // underscores, so a second row for the same lesson and prop would
                             // clash.
                             return "lesson" + std::to_string(info.param.lesson) + "_prop" + std::to_string(info.param.prop);
                         });

struct LabelCase {
    int lesson;
    int prop;
    const char* label;  // nullptr: no label is written on the prop or its clones
};

class Labels : public ::testing::TestWithParam<LabelCase> {};

TEST_P(Labels, ACardPropShowsItsLabelAndPassesItOn) {
    const LabelCase& c = GetParam();
    driver::Driver d{contentRoot, 1};
    ASSERT_TRUE(openBoard(d, c.lesson));
    auto* b = boardOf(d);
    std::string prop = std::string(presentation::kPanelPath) + "/btn" + std::to_string(c.prop);
    pullProp(d, c.prop, 600, 500);
    auto clone = b->newToyArr[size_t(c.prop)].back();
    auto cloneTxt = std::dynamic_pointer_cast<rt::Container>(clone)->childAs<rt::TextField>("txt");
    if (c.label) {
        EXPECT_EQ(d.textOf(prop), c.label);
        ASSERT_TRUE(cloneTxt);
        EXPECT_EQ(cloneTxt->text(), c.label);
    } else {
        // Without a label the text field itself must be absent, on the clone and on the prop,
        // rather than present and blank.
        EXPECT_FALSE(cloneTxt) << "an unlabelled prop's clone has no label field";
        EXPECT_FALSE(d.node(prop + "/txt"));
    }
}

// Props count from 0, so prop 9 of lesson 9 reads "10". The lesson 24 rows fit two labels an hour:
// prop 23 is the 24th from "1:00", hence "12:30", and the Chinese times fit the same count
// starting at prop 24, which makes prop 26 two o'clock.
INSTANTIATE_TEST_SUITE_P(Boards, Labels,
                         ::testing::Values(LabelCase{3, 0, "1"}, LabelCase{9, 9, "10"}, LabelCase{10, 4, "5"},
                                           LabelCase{21, 19, "20"}, LabelCase{21, 20, ">"}, LabelCase{21, 21, "<"},
                                           LabelCase{21, 22, "="}, LabelCase{24, 0, "1:00"}, LabelCase{24, 23, "12:30"},
                                           LabelCase{24, 26, "两点"}, LabelCase{24, 47, "十二点半"},
                                           LabelCase{21, 23, nullptr}, LabelCase{3, 10, nullptr}, LabelCase{16, 3, nullptr}));

// ---- the follow, the drag, the panel and restart ------------------------------------------

TEST(Follow, TheNewestCloneFollowsUntilAReleaseAnywhere) {
    driver::Driver d{contentRoot, 1};
    ASSERT_TRUE(openBoard(d, 5));
    auto* b = boardOf(d);
    rt::Point p = bringIntoView(d, 2);
    d.pressAt(p.x, p.y);
    auto clone = b->newestClone();
    ASSERT_TRUE(clone);
    // The newest clone is the last child, which is the one drawn on top.
    EXPECT_EQ(b->sp->children().back(), clone);
    d.move(400, 400);
    // The clone is placed by the tick, not by the pointer move, so a move needs a tick before the
    // position is read.
    d.tickOnce();
    EXPECT_NEAR(originOf(clone).x, 400, 1e-6);
    // Released over the panel, not over the clone: the follow ends all the same.
    d.move(p.x, p.y);
    d.tickOnce();
    d.releaseAt(p.x, p.y);
    EXPECT_FALSE(b->following());
    // If the follow were still running, this move and tick would carry the clone to x 300.
    d.move(300, 300);
    d.tickOnce();
    EXPECT_NEAR(originOf(clone).x, p.x, 1e-6) << "the clone rests where the last tick put it, over the panel";
}

// A quick click on a prop: press and release arrive with no tick between them. On every board the
// clone rests where the click was, the last prop of the panel scrolled into view, and stays there.
class QuickClick : public ::testing::TestWithParam<int> {};

// With no tick between press and release, the follow never gets a tick in which to place the
// clone, so its position has to be right without one.
TEST_P(QuickClick, LeavesTheCloneAtThePointer) {
    driver::Driver d{contentRoot, 1};
    ASSERT_TRUE(openBoard(d, GetParam()));
    auto* b = boardOf(d);
    const int k = b->toyNum - 1;
    rt::Point p = bringIntoView(d, k);
    d.move(p.x, p.y);
    d.pressAt(p.x, p.y);
    d.releaseAt(p.x, p.y);
    ASSERT_EQ(b->newToyArr[size_t(k)].size(), 1u);
    auto clone = b->newToyArr[size_t(k)][0];
    EXPECT_FALSE(b->following());
    // A few ticks after the release show that nothing moves the clone later.
    for (int i = 0; i < 3; ++i) d.tickOnce();
    EXPECT_NEAR(originOf(clone).x, p.x, 1e-6);
    EXPECT_NEAR(originOf(clone).y, p.y, 1e-6);
    bool onClone = false;
    // The hit may be a node inside the clone, so the walk goes up through the parents until it
    // meets the clone itself.
    for (auto n = d.stage().hitTarget(p); n; n = n->parent()) onClone = onClone || n == clone;
    EXPECT_TRUE(onClone) << "the clone lies under the pointer, ready to be dragged";
}

// Range leaves out its upper end, so this runs lessons 1 to 24.
INSTANTIATE_TEST_SUITE_P(EveryBoard, QuickClick, ::testing::Range(1, 25),
                         [](const auto& info) { return "lesson" + std::to_string(info.param); });

TEST(Follow, ACloneIsDraggedKeepingItsOffsetAndRaisedAboveTheOthers) {
    driver::Driver d{contentRoot, 1};
    ASSERT_TRUE(openBoard(d, 6));
    auto* b = boardOf(d);
    pullProp(d, 0, 400, 400);
    pullProp(d, 1, 430, 420);  // overlaps the first
    auto first = b->newToyArr[0][0];
    // The first clone's origin is at (400, 400), so this press grabs it 60 left of and 60 above
    // the origin. Dropping the pointer at (540, 640) must then put the origin at (600, 700); a
    // drag that snapped to the pointer would give (540, 640).
    d.pressAt(340, 340);  // a corner of the first that the second does not cover
    ASSERT_EQ(b->toy_mc, first);
    // The second clone was made later and so lay above; the press alone brings the first to the
    // top, before any move.
    EXPECT_EQ(b->sp->children().back(), first);
    d.move(540, 640);
    d.releaseAt(540, 640);
    EXPECT_NEAR(first->x(), 600, 1e-6);
    EXPECT_NEAR(first->y(), 700, 1e-6);
    d.move(900, 200);
    EXPECT_NEAR(first->x(), 600, 1e-6) << "the drag ended with the release on the clone";
}

TEST(Panel, ClosedItTakesNoPressesAndKeepsItsPlaceUntilRestart) {
    driver::Driver d{contentRoot, 1};
    // Uses openPage rather than openBoard because the test needs the panel in its initial closed
    // state.
    ASSERT_TRUE(openPage(d, 15, "ketang2"));
    auto* b = boardOf(d);
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->isLachu);
    EXPECT_FALSE(d.node("menu")->visible());
    EXPECT_TRUE(d.silent()) << "the board plays nothing when it opens";
    auto prop = b->prop(0);
    // The hidden prop still reports its bounds, which gives the spot where a press would hit it if
    // the panel were open.
    rt::Point p = prop->bounds().centre();
    d.pressAt(p.x, p.y);
    d.releaseAt(p.x, p.y);
    EXPECT_EQ(b->sp->numChildren(), 0) << "a closed panel makes no clone";

    d.click("btnMenu");
    pullProp(d, 0, 500, 500);
    // A scroll other than 0 is needed here, or a panel that went back to the top on closing would
    // look the same as one that kept its place.
    b->panel()->setY(-400);
    d.click("btnMenu");
    EXPECT_TRUE(b->isLachu);
    EXPECT_TRUE(b->sp->children().front()->visible()) << "clones stay on the page";
    d.pressAt(500, 500);
    d.move(520, 520);
    d.releaseAt(520, 520);
    EXPECT_NEAR(b->sp->children().front()->x(), 520, 1e-6) << "and can be dragged";
    d.click("btnMenu");
    EXPECT_DOUBLE_EQ(b->panel()->y(), -400) << "closing and opening keeps the scroll";
    // The fourth click on btnMenu closes the panel again, so the restart below is tried on a
    // closed panel whose scroll is still -400.
    d.click("btnMenu");
    d.click("restart");
    EXPECT_TRUE(b->isLachu) << "restart leaves a closed panel closed";
    EXPECT_DOUBLE_EQ(b->panel()->y(), 0);
    EXPECT_TRUE(prop->visible());
    EXPECT_EQ(b->sp->numChildren(), 0);
}

TEST(Panel, ACloneLiesAboveThePageFrameAndTakesItsPresses) {
    driver::Driver d{contentRoot, 1};
    ASSERT_TRUE(openBoard(d, 7));
    auto* b = boardOf(d);
    rt::Point r = originOf(d.node("restart"));
    // Drops the clone right on the restart button, so both lie under the next press. Had restart
    // taken it, the clone would be gone and the child count 0.
    pullProp(d, 0, r.x, r.y);
    d.pressAt(r.x, r.y);
    d.move(r.x + 300, r.y - 300);
    d.releaseAt(r.x + 300, r.y - 300);
    EXPECT_EQ(b->sp->numChildren(), 1) << "the press went to the clone, not to restart";
    EXPECT_NEAR(b->sp->children().front()->x(), r.x + 300, 1e-6);
}

// ---- rotate ------------------------------------------------------------------------------

double turn(const rt::NodePtr& n) { return std::fmod(n->rotation(), 360.0); }

TEST(Rotate, TurnsTheNewestCloneOrTheOnePressedLast) {
    for (int lesson : {9, 22}) {
        SCOPED_TRACE("lesson " + std::to_string(lesson));
        driver::Driver d{contentRoot, 1};
        ASSERT_TRUE(openBoard(d, lesson));
        auto* b = boardOf(d);
        d.takeTraces();
        // With no clone on the page the button must do nothing and leave no trace.
        d.click("btnRotate");  // nothing to turn yet
        EXPECT_TRUE(d.takeTraces().empty());
        pullProp(d, 12, 300, 400);
        auto a = b->newestClone();
        d.click("btnRotate");
        EXPECT_DOUBLE_EQ(a->rotation(), 90);
        pullProp(d, 14, 800, 400);
        auto c = b->newestClone();
        d.click("btnRotate");
        EXPECT_DOUBLE_EQ(c->rotation(), 90);
        // A press and release without a move is enough to make this older clone the one to turn.
        d.pressAt(300, 400);
        d.releaseAt(300, 400);
        d.click("btnRotate");
        d.click("btnRotate");
        d.click("btnRotate");
        // One earlier turn and three now make 4 x 90 = 360. Taking the remainder by 360 accepts a
        // rotation stored as either 360 or 0.
        EXPECT_DOUBLE_EQ(turn(a), 0) << "four turns in all bring it back";
        EXPECT_DOUBLE_EQ(c->rotation(), 90);
        // The last press chose the first clone, so this shows that making a clone takes the choice
        // back from a pressed one.
        pullProp(d, 13, 600, 650);
        d.click("btnRotate");
        EXPECT_DOUBLE_EQ(b->newestClone()->rotation(), 90) << "a new clone is the one turned again";
    }
}

TEST(Rotate, AfterARestartNothingTurnsUntilACloneIsMadeOrPressed) {
    driver::Driver d{contentRoot, 1};
    ASSERT_TRUE(openBoard(d, 9));
    auto* b = boardOf(d);
    pullProp(d, 10, 300, 400);
    auto made = b->newestClone();
    pullProp(d, 11, 700, 400);
    // Makes the pressed clone differ from the newest one, so restart has to forget two separate
    // clones.
    d.pressAt(300, 400);  // the first clone is now the one pressed last
    d.releaseAt(300, 400);
    auto pressed = b->toy_mc;
    ASSERT_EQ(pressed, made);
    d.click("restart");
    EXPECT_FALSE(b->toy_mc) << "the page keeps no reference to a removed clone";
    d.click("btnRotate");
    // The test's own pointer keeps the removed clone alive, so a turn wrongly applied to it would
    // show here as 90.
    EXPECT_DOUBLE_EQ(made->rotation(), 0);
    // A clone made after the restart is turned again.
    pullProp(d, 10, 500, 500);
    d.click("btnRotate");
    EXPECT_DOUBLE_EQ(b->newestClone()->rotation(), 90);
    EXPECT_DOUBLE_EQ(made->rotation(), 0);
}

// Here no clone is pressed after the pull, so the reference restart has to drop is the one to the
// clone just made, not one left by a press.
TEST(Rotate, AfterARestartFollowingAMadeCloneNothingTurns) {
    driver::Driver d{contentRoot, 1};
    ASSERT_TRUE(openBoard(d, 22));
    auto* b = boardOf(d);
    pullProp(d, 35, 300, 400);
    auto gone = b->newestClone();
    d.click("restart");
    d.click("btnRotate");
    EXPECT_DOUBLE_EQ(gone->rotation(), 0);
    EXPECT_EQ(b->sp->numChildren(), 0);
}

}  // namespace
