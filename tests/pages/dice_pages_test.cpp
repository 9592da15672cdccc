// The dice pages end to end on the generated content: rolls on a fixed random source with one, two
// and three clicks and a restart during a roll, faces each as likely over many rolls, the locked
// pair of dice, the free tokens and the swatch colouring.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "pages/tools/taps/dice_page.h"
#include "tests/pages/pens_support.h"

namespace {

using namespace pens_tests;
using tools::taps::DicePage;
using tools::taps::DiceRoll;

class DicePages : public ::testing::Test {
protected:
    DicePage* open(int lesson, const std::string& page) {
        if (!generated(lesson, page)) return nullptr;
        EXPECT_TRUE(openPage(d, lesson, page));
        // The draws come from a list, one each; past its end the last repeats.
        d.stage().setRandomSource([this] {
            ++draws;
            return next < us.size() ? us[next++] : us.back();
        });
        return pageOf<DicePage>(d);
    }
    rt::ClipPtr clip(const std::string& name) { return std::dynamic_pointer_cast<rt::Clip>(d.node(name)); }
    std::string shows(const std::string& die) {
        auto c = clip(die);
        if (!c) return "?";
        if (c->currentFrame() == 1) return "rest";
        std::string l = c->currentLabel();
        return l.size() == 2 && l[0] == 'f' && !c->playing() ? l : "rolling";
    }
    driver::Driver d{contentRoot, 9};
    std::vector<double> us = {0.05, 0.95, 0.5};  // faces 1, 6, 4
    size_t next = 0;
    int draws = 0;
};

TEST(DiceFace, EachFaceTakesASixthOfTheRange) {
    const std::vector<std::pair<double, int>> cases = {
        {0.0, 1}, {1.0 / 6 - 1e-9, 1}, {1.0 / 6, 2}, {0.34, 3}, {0.5, 4}, {0.7, 5}, {5.0 / 6, 6}, {0.999999999, 6}};
    for (auto [u, face] : cases) EXPECT_EQ(DiceRoll::face(u), face) << u;
}

TEST_F(DicePages, OneClickRollsForThreeSecondsAndStopsOnAFace) {
    auto* page = open(24, "tiandi3");
    if (!page) GTEST_SKIP() << "lesson 24 tiandi3 not generated";
    EXPECT_EQ(shows("shaizi"), "rest");
    d.click("shaizi");
    d.wait(2900);
    EXPECT_EQ(shows("shaizi"), "rolling");
    d.wait(200);
    EXPECT_EQ(shows("shaizi"), "f1");
    EXPECT_EQ(page->dice()->value, "1");
    d.wait(4000);
    EXPECT_EQ(draws, 1);
    d.click("shaizi");  // a click after the stop: a new roll of 3000 ms
    d.wait(3100);
    EXPECT_EQ(shows("shaizi"), "f6");
}

TEST_F(DicePages, ClicksDuringARoll) {
    struct Case {
        std::vector<double> clicksAt;  // ms after the first
        // What the die shows at 3100, 4100 and 5100 ms, and how many faces were drawn by then.
        std::vector<std::string> shows;
        int draws;
    };
    const std::vector<Case> cases = {
        {{0}, {"f1", "f1", "f1"}, 1},
        {{0, 1000}, {"f1", "f1", "f1"}, 1},       // the stop at 3000 cancels the second timer
        {{0, 1000, 2000}, {"f1", "f6", "f6"}, 2},  // the stop cancels the third; the second stops again
    };
    for (const auto& c : cases) {
        next = 0;
        draws = 0;
        if (!open(24, "tiandi3")) GTEST_SKIP();
        double t = 0;
        for (double at : c.clicksAt) {
            d.wait(at - t);
            t = at;
            d.click("shaizi");
            EXPECT_EQ(clip("shaizi")->currentFrame(), 2) << "each click starts the roll again from frame 2";
        }
        std::vector<std::string> seen;
        for (double at : {3100.0, 4100.0, 5100.0}) {
            d.wait(at - t);
            t = at;
            seen.push_back(shows("shaizi"));
        }
        EXPECT_EQ(seen, c.shows) << c.clicksAt.size() << " clicks";
        EXPECT_EQ(draws, c.draws);
    }
}

TEST_F(DicePages, RestartDuringARollAndTokensMovedAtAnyTime) {
    auto* page = open(24, "tiandi3");
    if (!page) GTEST_SKIP();
    rt::Point home = originOf(d.node("a1"));
    d.click("shaizi");
    dragTo(d, "a1", 1200, 400);  // also while the die rolls
    EXPECT_GT(originOf(d.node("a1")).x, home.x + 500);
    d.wait(1000);
    d.click("restart");
    EXPECT_EQ(shows("shaizi"), "rest");
    EXPECT_NEAR(originOf(d.node("a1")).x, home.x, 0.01);
    EXPECT_NEAR(originOf(d.node("a1")).y, home.y, 0.01);
    d.wait(1500);
    EXPECT_EQ(shows("shaizi"), "rest") << "frame 1 until the pending timer fires";
    d.wait(600);
    EXPECT_EQ(shows("shaizi"), "f1") << "then a face";
    d.click("da");
    d.wait(500);
    EXPECT_EQ(d.overlay(), "none");
}

// A token moved onto a square by the page's drag stands on the square's spot, inside the square and
// clear of its clock, so that the child still reads the time the token has reached.
TEST_F(DicePages, ATokenOnASquareLeavesItsClockInSight) {
    if (!open(24, "tiandi3")) GTEST_SKIP();
    std::vector<rt::NodePtr> squares, spots, clocks;  // the board's parts as the content places them
    for (const auto& n : d.currentScreen()->root()->children()) {
        if (n->symbolName() == "board_square") squares.push_back(n);
        else if (n->symbolName() == "token_spot") spots.push_back(n);
        else if (auto c = std::dynamic_pointer_cast<rt::Container>(n))
            for (const auto& part : c->children())
                if (part->kind() == rt::Node::Kind::Text) {
                    clocks.push_back(n);  // a face with its numbers
                    break;
                }
    }
    ASSERT_EQ(squares.size(), 12u);
    auto within = [](const rt::NodePtr& part, const rt::Rect& r) { return r.contains(part->bounds().centre()); };
    for (size_t i = 0; i < squares.size(); ++i) {
        rt::Rect square = squares[i]->bounds();
        SCOPED_TRACE("square " + std::to_string(i + 1));
        auto spot = std::find_if(spots.begin(), spots.end(), [&](const auto& n) { return within(n, square); });
        auto clock = std::find_if(clocks.begin(), clocks.end(), [&](const auto& n) { return within(n, square); });
        ASSERT_NE(clock, clocks.end());
        ASSERT_NE(spot, spots.end()) << "the square marks no place for a token";
        std::string token = "a" + std::to_string(i % 4 + 1);
        rt::Point at = (*spot)->bounds().centre();
        dragTo(d, token, at.x, at.y);
        rt::Rect t = d.node(token)->bounds();
        EXPECT_NEAR(t.centre().x, at.x, 0.5);
        EXPECT_NEAR(t.centre().y, at.y, 0.5);
        EXPECT_FALSE(t.intersects((*clock)->bounds())) << "the token covers the clock";
        EXPECT_TRUE(square.contains({t.x, t.y}) && square.contains({t.right(), t.bottom()})) << "the token leaves its square";
    }
}

TEST_F(DicePages, EachFaceComesASixthOfTheTime) {
    auto* page = open(24, "tiandi3");
    if (!page) GTEST_SKIP();
    d.stage().setRandomSource(nullptr);  // the stage's own uniform source
    d.stage().seed(424242);
    std::map<std::string, int> faces;
    const int rolls = 12000;
    for (int i = 0; i < rolls; ++i) {
        page->dice()->roll("shaizi");
        page->dice()->dianshu();
        ++faces[clip("shaizi")->currentLabel()];
    }
    ASSERT_EQ(faces.size(), 6u);
    for (const auto& [label, n] : faces) EXPECT_NEAR(double(n) / rolls, 1.0 / 6, 0.015) << label;
}

TEST_F(DicePages, TwoDiceTakeNoClicksWhileOneRolls) {
    auto* page = open(15, "tiandi5");
    if (!page) GTEST_SKIP() << "lesson 15 tiandi5 not generated";
    d.click("c2");
    EXPECT_EQ(page->dice()->dian, 2);
    d.wait(1000);
    d.click("c1");
    d.click("c2");
    EXPECT_EQ(shows("c1"), "rest") << "the other die takes no click";
    d.wait(2100);
    EXPECT_EQ(shows("c2"), "f1");
    EXPECT_EQ(draws, 1) << "no second roll was started";
    d.click("c1");
    EXPECT_EQ(shows("c1"), "rolling");
    // A restart during the roll: both dice at rest, no clicks until the timer fires.
    d.wait(500);
    d.click("restart");
    EXPECT_EQ(shows("c1"), "rest");
    EXPECT_EQ(shows("c2"), "rest");
    d.click("c2");
    EXPECT_EQ(shows("c2"), "rest");
    d.wait(2600);
    EXPECT_EQ(shows("c1"), "f6") << "the rolling die jumps to its face";
    EXPECT_EQ(shows("c2"), "rest");
    d.click("c2");
    EXPECT_EQ(shows("c2"), "rolling") << "both take clicks again";
}

TEST_F(DicePages, SwatchColouring) {
    auto* page = open(15, "tiandi5");
    if (!page) GTEST_SKIP();
    auto frame = [&](const std::string& n) { return clip(n)->currentFrame(); };
    d.click("b1");
    EXPECT_EQ(frame("b1"), 1) << "no brush, no colour";
    clickTick(d, "pen");
    d.click("b2");
    EXPECT_EQ(frame("b2"), 1) << "no colour chosen yet";
    d.click("a4");
    EXPECT_EQ(frame("pen"), 4);
    d.click("b2");
    d.click("b3");
    EXPECT_EQ(frame("b2"), 4);
    d.click("a7");
    d.click("b2");
    EXPECT_EQ(frame("b2"), 7) << "a coloured cell takes the current colour";
    clickTray(d);
    d.click("b3");
    EXPECT_EQ(frame("b3"), 4) << "without the brush a cell keeps its colour";
    d.click("a9");  // chosen while the brush is down: the brush keeps its look
    EXPECT_EQ(frame("pen"), 7);
    clickTick(d, "pen");
    d.click("b5");
    EXPECT_EQ(frame("b5"), 9) << "the cell takes the colour chosen, not the brush's look";
    d.click("a1");
    d.click("b3");
    EXPECT_EQ(frame("b3"), 1) << "the first swatch gives the blank look";
    d.click("restart");
    for (int k = 1; k <= 30; ++k) EXPECT_EQ(frame("b" + std::to_string(k)), 1) << "b" << k;
    EXPECT_TRUE(page->brush()->isPen) << "the brush stays in hand";
    EXPECT_EQ(frame("pen"), 1);
}

TEST_F(DicePages, PageChains) {
    for (const auto& row : tools::dicePages()) {
        if (!generated(row.lesson, row.page)) continue;
        expectPageChain(d, contentRoot, row.lesson, row.page, row.wired, row.unwired);
    }
}

}  // namespace
