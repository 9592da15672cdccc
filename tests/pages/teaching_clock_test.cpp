// The teaching clock of lesson 24's board: a held hand points from its pivot towards the pointer,
// moves and releases count only over the clock, and neither the other hand nor the board's restart
// moves it.
#include <gtest/gtest.h>

#include <cmath>

#include "pages/presentation/props/teaching_clock.h"
#include "tests/pages/props_support.h"

namespace {

using namespace props_tests;

double norm(double deg) {
    double r = std::fmod(deg, 360.0);
    return r < 0 ? r + 360 : r;
}

class Clock : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(openPage(d, 24, "ketang2"));
        clock = std::dynamic_pointer_cast<rt::Container>(d.node("clock"));
        ASSERT_TRUE(clock);
        hand0 = clock->child("a0");
        hand1 = clock->child("a1");
        ASSERT_TRUE(hand0 && hand1);
        pivot = hand1->localToGlobal({0, 0});
    }
    // Presses hand `h` a little way along it from the pivot.
    void pressHand(const rt::NodePtr& h) {
        rt::Point p = h->localToGlobal({0, -60});
        d.pressAt(p.x, p.y);
    }
    driver::Driver d{contentRoot, 1};
    std::shared_ptr<rt::Container> clock;
    rt::NodePtr hand0, hand1;
    rt::Point pivot;
};

struct Direction {
    double dx, dy;
    double rotation;
    const char* what;
};

class ClockAngle : public Clock, public ::testing::WithParamInterface<Direction> {};

TEST_P(ClockAngle, TheHeldHandPointsAtThePointer) {
    const Direction& c = GetParam();
    pressHand(hand1);
    d.move(pivot.x + c.dx, pivot.y + c.dy);
    EXPECT_NEAR(norm(hand1->rotation()), c.rotation, 1e-9) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Directions, ClockAngle,
    ::testing::Values(Direction{0, -150, 0, "above: 12"}, Direction{150, 0, 90, "right: 3"},
                      Direction{0, 150, 180, "below: 6"}, Direction{-150, 0, 270, "left: 9"},
                      Direction{100, -100, 45, "upper right"}, Direction{100, 100, 135, "lower right"},
                      Direction{-100, 100, 225, "lower left"}, Direction{-100, -100, 315, "upper left"},
                      Direction{0, 0, 90, "on the pivot: atan2(0, 0) is 0, the hand points at 3"}));

TEST_F(Clock, ThePressAloneTurnsNothingAndTheOtherHandStays) {
    double before0 = hand0->rotation(), before1 = hand1->rotation();
    pressHand(hand0);
    EXPECT_DOUBLE_EQ(hand0->rotation(), before0);
    d.takeTraces();
    d.move(pivot.x + 150, pivot.y);
    EXPECT_NEAR(norm(hand0->rotation()), 90, 1e-9);
    EXPECT_DOUBLE_EQ(hand1->rotation(), before1);
    auto traces = d.takeTraces();
    ASSERT_FALSE(traces.empty());
    EXPECT_EQ(traces.back(), "0") << "the angle goes to the debug output";
}

TEST_F(Clock, AwayFromTheClockTheHandWaitsStillHeld) {
    pressHand(hand1);
    d.move(pivot.x + 150, pivot.y);
    d.move(pivot.x - 560, pivot.y);  // off the clock, on the felt board
    EXPECT_NEAR(norm(hand1->rotation()), 90, 1e-9) << "no follow off the clock";
    d.releaseAt(pivot.x - 560, pivot.y);  // a release away from the clock keeps the hand held
    d.move(pivot.x, pivot.y + 150);
    EXPECT_NEAR(norm(hand1->rotation()), 180, 1e-9);
    d.releaseAt(pivot.x, pivot.y + 150);
    d.move(pivot.x - 150, pivot.y);
    EXPECT_NEAR(norm(hand1->rotation()), 180, 1e-9) << "let go by a release over the clock";
}

TEST_F(Clock, ACloneOverTheClockTakesThePointerAndRestartLeavesTheHands) {
    auto* b = boardOf(d);
    d.click("btnMenu");
    pressHand(hand1);
    d.move(pivot.x + 150, pivot.y);
    d.releaseAt(pivot.x + 150, pivot.y);
    rt::Point over = {pivot.x, pivot.y - 150};
    pullProp(d, 0, over.x, over.y);
    pressHand(hand0);  // a press beside the clone, on the hour hand
    d.move(over.x, over.y);  // over the clone: the clock hears nothing
    double r0 = hand0->rotation();
    d.move(over.x + 5, over.y + 5);
    EXPECT_DOUBLE_EQ(hand0->rotation(), r0);
    d.releaseAt(pivot.x + 150, pivot.y + 150);
    d.click("restart");
    EXPECT_EQ(b->sp->numChildren(), 0);
    EXPECT_NEAR(norm(hand1->rotation()), 90, 1e-9);
}

}  // namespace
