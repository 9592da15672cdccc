// The tap path, free linking and dot-joining pages end to end on the generated content: sequences of
// taps against the verdict, what the path layer draws, the glow, the timers and the restarts.
#include <gtest/gtest.h>

#include "pages/linematch/glow.h"
#include "pages/tools/taps/dot_join_page.h"
#include "pages/tools/taps/free_link_page.h"
#include "pages/tools/taps/tap_path_page.h"
#include "tests/pages/pens_support.h"

namespace {

using namespace pens_tests;
using tools::taps::DotJoinPage;
using tools::taps::FreeLinkPage;
using tools::taps::TapPathPage;

// Points and dots are children named "a" plus their number: point(0) is "a0", which on tiandi2 of
// lesson 1 is the start point.
std::string point(int k) { return "a" + std::to_string(k); }

constexpr int kRestart = -1;  // in a list of taps: a click on `restart`

// Every point the layer's lines pass through, in order.
std::vector<rt::Point> pathPoints(const rt::Surface& sp) {
    // A point equal to the one just before it is dropped, across strokes too, so a stroke that
    // begins where the last one ended adds its joint once. Points that recur later in the path are
    // kept.
    std::vector<rt::Point> out;
    for (const auto& s : sp.strokes())
        for (const auto& p : s.points)
            if (out.empty() || out.back().x != p.x || out.back().y != p.y) out.push_back(p);
    return out;
}

class TapPath : public ::testing::Test {
protected:
    TapPathPage* open(const std::string& page) {
        if (!generated(1, page)) return nullptr;
        EXPECT_TRUE(openPage(d, 1, page));
        return pageOf<TapPathPage>(d);
    }
    void tap(const std::vector<int>& taps) {
        for (int k : taps) d.click(k == kRestart ? "restart" : point(k));
    }
    driver::Driver d{contentRoot, 5};
};

// One row of a table: the points clicked, the list BoxArr must then hold, and the overlay name the
// judgement must show. The first two differ where a tap is not taken.
struct Taps {
    std::vector<int> taps;
    std::vector<int> recorded;
    std::string verdict;
};

TEST_F(TapPath, PointsInNumberOrder) {
    const std::vector<Taps> cases = {
        {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, "dui"},
        {{1, 2, 3, 4}, {1, 2, 3, 4}, "cuo"},             // a point missing
        {{2, 1, 3, 4, 5}, {2, 1, 3, 4, 5}, "cuo"},       // out of order, begun at 2
        {{1, 1, 2, 2, 3, 4, 5, 5}, {1, 2, 3, 4, 5}, "dui"},  // a repeat tap does nothing
        {{5, 4, 3, 2, 1}, {5, 4, 3, 2, 1}, "cuo"},
        {{}, {}, "cuo"},
    };
    for (const auto& c : cases) {
        // Each case opens the page again, so no taps carry over from the case before, and the
        // pointer has to be fetched anew with it.
        auto* page = open("tiandi4");
        if (!page) GTEST_SKIP() << "lesson 1 tiandi4 not generated";
        tap(c.taps);
        EXPECT_EQ(page->BoxArr, c.recorded);
        EXPECT_EQ(page->selfCheck(), "");
        // The path begins at the first point tapped and runs through each point in tap order.
        auto pts = pathPoints(*page->sp);
        // A line needs two taps, so an empty or one-point record expects no path points; taps 1,
        // 1, 2, 2, 3, 4, 5, 5 record five points and expect five. The ASSERT also keeps the loop
        // below from indexing past c.recorded.
        ASSERT_EQ(pts.size(), c.recorded.size() > 1 ? c.recorded.size() : 0u);
        for (size_t i = 0; i < pts.size(); ++i) {
            rt::Point o = originOf(d.node(point(c.recorded[i])));
            EXPECT_NEAR(pts[i].x, o.x, 0.01);
            EXPECT_NEAR(pts[i].y, o.y, 0.01);
        }
        // The glow sits on the last recorded point alone: after 5, 4, 3, 2, 1 that is a1, and with
        // nothing tapped no point glows.
        for (int k = 1; k <= 5; ++k)
            EXPECT_EQ(linematch::glows(d.node(point(k))), !c.recorded.empty() && k == c.recorded.back()) << "a" << k;
        EXPECT_EQ(judge(d), c.verdict);
        // The answer button stays locked while the overlay plays, so the second judgement has to
        // wait for it to go.
        waitOverlayGone(d);
        EXPECT_EQ(judge(d), c.verdict) << "judged twice without restart";
    }
}

TEST_F(TapPath, AVerdictLeavesThePathAndTheRestartClearsItUnderTheOverlay) {
    auto* page = open("tiandi4");
    if (!page) GTEST_SKIP();
    tap({1, 2, 3});
    EXPECT_EQ(judge(d), "cuo");
    tap({4, 5});  // points not yet tapped still take taps; the next judgement sees the longer sequence
    waitOverlayGone(d);
    // The first judgement kept 1, 2, 3 in the list, so 4 and 5 complete it to 1, 2, 3, 4, 5
    // without any restart.
    EXPECT_EQ(judge(d), "dui");
    d.click("restart");
    EXPECT_TRUE(page->BoxArr.empty());
    // The layer may be left with no strokes or with strokes that hold no points; either counts as
    // cleared.
    EXPECT_TRUE(page->sp->strokes().empty() || pathPoints(*page->sp).empty());
    EXPECT_EQ(d.overlay(), "dui") << "the overlay plays on";
    EXPECT_TRUE(page->frame()->answerLocked());
    for (int k = 1; k <= 5; ++k) EXPECT_FALSE(linematch::glows(d.node(point(k))));
    // Point 3 was already used before the restart, so a recorded tap here shows that the restart
    // gave the point back.
    tap({3});
    EXPECT_EQ(page->BoxArr, std::vector<int>{3}) << "every point takes a tap again";
    waitOverlayGone(d);
    EXPECT_FALSE(page->frame()->answerLocked());
}

TEST_F(TapPath, FromTheStartToTheEndPoint) {
    // The answer's points are 3, 6, 9, 13; the end point is 16.
    const std::vector<Taps> cases = {
        {{3, 6, 9, 13, 16}, {3, 6, 9, 13, 16}, "dui"},
        {{13, 9, 3, 6, 16}, {13, 9, 3, 6, 16}, "dui"},         // any order of the four
        {{3, 3, 6, 9, 16}, {3, 3, 6, 9, 16}, "dui"},           // a repeat counts at its own position
        {{3, 3, 3, 6, 9, 13, 16}, {3, 3, 6, 9, 13, 16}, "dui"},  // a third tap on the same point is not taken
        {{3, 6, 9, 16}, {3, 6, 9, 16}, "cuo"},                 // fewer than five taps
        {{3, 6, 9, 13, 12}, {3, 6, 9, 13, 12}, "cuo"},         // not ending at 16
        {{3, 6, 9, 13, 16, 5}, {3, 6, 9, 13, 16, 5}, "cuo"},   // a sixth tap after 16
        {{1, 6, 9, 13, 16}, {1, 6, 9, 13, 16}, "cuo"},         // a point off the answer
        {{3, 6, 3, 9, 13, 16}, {3, 6, 9, 13, 16}, "dui"},      // a point tapped earlier takes no tap
        // A restart forgets the point tapped last: after the new start, the first tap switches no
        // point off, so the point tapped before the restart takes a tap again.
        {{3, kRestart, 0, 6, 3, 9, 13, 16}, {6, 3, 9, 13, 16}, "dui"},
    };
    for (const auto& c : cases) {
        auto* page = open("tiandi2");
        if (!page) GTEST_SKIP() << "lesson 1 tiandi2 not generated";
        d.click("a0");
        tap(c.taps);
        EXPECT_EQ(page->BoxArr, c.recorded);
        EXPECT_EQ(page->selfCheck(), "");
        auto pts = pathPoints(*page->sp);
        ASSERT_FALSE(pts.empty());
        rt::Point start = originOf(d.node("a0"));
        EXPECT_NEAR(pts[0].x, start.x, 0.01) << "the path begins at the start point";
        EXPECT_EQ(judge(d), c.verdict);
    }
}

TEST_F(TapPath, BeforeTheStartNoPointTakesATap) {
    auto* page = open("tiandi2");
    if (!page) GTEST_SKIP();
    // These taps would be a right answer after a0; without it they leave the list empty and the
    // verdict is "cuo".
    tap({3, 6, 9, 13, 16});
    EXPECT_TRUE(page->BoxArr.empty());
    EXPECT_EQ(judge(d), "cuo");
    waitOverlayGone(d);
    d.click("a0");
    EXPECT_TRUE(linematch::glows(d.node("a0")));
    d.click("a0");  // the start point takes one tap until restart
    EXPECT_TRUE(page->BoxArr.empty());
    // A restart right after the start tap: the start point glows on until the first point tap.
    d.click("restart");
    EXPECT_TRUE(linematch::glows(d.node("a0")));
    tap({3});
    EXPECT_TRUE(page->BoxArr.empty()) << "after the restart the path waits for the start again";
    d.click("a0");
    tap({3});
    EXPECT_FALSE(linematch::glows(d.node("a0")));
    EXPECT_EQ(page->BoxArr, std::vector<int>{3});
    for (int k = 1; k <= 16; ++k) EXPECT_FALSE(linematch::glows(d.node(point(k)))) << "no glow on the points";
}

TEST_F(TapPath, PageChains) {
    // What each page wires, stated here rather than read from its row: tiandi4, the last page of
    // its chain, places g2 without wiring it.
    struct Chain {
        const char* page;
        std::vector<int> wired, unwired;
    };
    const Chain chains[] = {{"tiandi4", {3}, {2}}, {"tiandi2", {1, 2, 3}, {}}};
    for (const Chain& c : chains) {
        if (!generated(1, c.page)) continue;
        expectPageChain(d, contentRoot, 1, c.page, c.wired, c.unwired);
    }
}

// ---- free linking ----------------------------------------------------------------------------

class FreeLink : public ::testing::Test {
protected:
    // A skip or a fatal failure here keeps the test body from running, so the tests may use page
    // and page->sp without checking them.
    void SetUp() override {
        if (!generated(10, "tiandi2")) GTEST_SKIP() << "lesson 10 tiandi2 not generated";
        ASSERT_TRUE(openPage(d, 10, "tiandi2"));
        page = pageOf<FreeLinkPage>(d);
        ASSERT_TRUE(page && page->sp);
    }
    // Looks at a0 to a9 in rising order, so the result compares directly with a sorted list
    // whatever the order of the taps.
    std::vector<int> glowing() {
        std::vector<int> out;
        for (int k = 0; k < 10; ++k)
            if (linematch::glows(d.node(point(k)))) out.push_back(k);
        return out;
    }
    // Counts strokes with two or more points, so a line that is only opened does not count. One
    // from an item to itself does, as its two equal points are both stored; pathPoints would merge
    // them.
    size_t lines() {
        size_t n = 0;
        for (const auto& s : page->sp->strokes()) n += s.points.size() >= 2 ? 1 : 0;
        return n;
    }
    driver::Driver d{contentRoot, 5};
    FreeLinkPage* page = nullptr;
};

TEST_F(FreeLink, TwoTapsDrawALineAndTheGlowGoesAfterHalfASecond) {
    d.click("a0");
    EXPECT_EQ(glowing(), std::vector<int>{0});
    EXPECT_EQ(lines(), 0u);
    d.click("a6");
    EXPECT_EQ(glowing(), std::vector<int>{6}) << "only the item tapped second glows";
    ASSERT_EQ(lines(), 1u);
    const auto& s = page->sp->strokes().back();
    EXPECT_NEAR(s.points.front().x, originOf(d.node("a0")).x, 0.01);
    EXPECT_NEAR(s.points.back().y, originOf(d.node("a6")).y, 0.01);
    // The two waits stand on either side of the half second: at 400 ms the glow must still be
    // there, at 600 ms it must be gone.
    d.wait(400);
    EXPECT_EQ(glowing(), std::vector<int>{6});
    d.wait(200);
    EXPECT_TRUE(glowing().empty());
    // The same two again, an item in any number of lines, a line of length zero.
    d.click("a0");
    d.click("a6");
    d.click("a0");
    d.click("a3");
    d.click("a3");
    d.click("a3");
    // One line from before, then a0 to a6 again, a0 to a3, and a3 to itself make four.
    EXPECT_EQ(lines(), 4u);
    d.click("da");
    // Long enough for an overlay to appear if the click had started one.
    d.wait(3000);
    EXPECT_EQ(d.overlay(), "none") << "da does nothing";
}

TEST_F(FreeLink, ATapWithinHalfASecondOpensALineWhoseGlowThePendingTimerTakes) {
    d.click("a1");
    d.click("a5");
    d.wait(200);
    d.click("a2");  // opens a new line
    EXPECT_EQ(glowing(), std::vector<int>{2});
    // The timer dates from the tap on a5: 200 + 400 = 600 ms have passed since then, but only 400
    // ms since a2 began to glow.
    d.wait(400);
    EXPECT_TRUE(glowing().empty()) << "the first line's timer takes the new item's glow";
    EXPECT_TRUE(page->isActive) << "the line stays open";
    d.click("a8");
    EXPECT_EQ(lines(), 2u);
}

TEST_F(FreeLink, RestartWipesTheLinesAndDropsAnOpenOne) {
    d.click("a1");
    d.click("a5");
    d.click("a4");
    d.click("restart");
    EXPECT_EQ(lines(), 0u);
    // With isActive cleared, a9 opens a line instead of closing one from a4. The final count would
    // be 1 either way, so this check is what tells the two apart.
    EXPECT_FALSE(page->isActive);
    EXPECT_EQ(glowing(), std::vector<int>{4}) << "the open line's item keeps its glow";
    d.click("a9");
    EXPECT_EQ(glowing(), std::vector<int>{9});
    d.click("a2");
    EXPECT_EQ(lines(), 1u) << "a new line from a9";
}

TEST_F(FreeLink, PageChain) {
    expectPageChain(d, contentRoot, 10, "tiandi2", tools::freeLinkPage().wired, {});
}

// ---- dot joining -----------------------------------------------------------------------------

class DotJoin : public ::testing::Test {
protected:
    void SetUp() override {
        if (!generated(21, "tiandi2")) GTEST_SKIP() << "lesson 21 tiandi2 not generated";
        ASSERT_TRUE(openPage(d, 21, "tiandi2"));
        page = pageOf<DotJoinPage>(d);
        ASSERT_TRUE(page && page->pen());
    }
    void tapDots(const std::vector<int>& dots) {
        for (int k : dots) d.click(point(k));
    }
    // Gives 0 to n - 1, so upTo(39) is the full right sequence a0 to a38 and upTo(38) lacks the
    // last dot.
    static std::vector<int> upTo(int n) {
        std::vector<int> v;
        for (int k = 0; k < n; ++k) v.push_back(k);
        return v;
    }
    driver::Driver d{contentRoot, 5};
    DotJoinPage* page = nullptr;
};

TEST_F(DotJoin, TapSequences) {
    auto swapped = upTo(39);
    // The list now runs ..., 9, 11, 10, 12, ...: every dot is tapped, but two neighbours are in
    // the wrong order.
    std::swap(swapped[10], swapped[11]);
    auto lateStart = upTo(39);
    std::rotate(lateStart.begin(), lateStart.begin() + 1, lateStart.begin() + 4);  // 1, 2, 3, 0, 4, ...
    const std::vector<std::pair<std::vector<int>, std::string>> cases = {
        {upTo(39), "dui"}, {upTo(38), "cuo"}, {swapped, "cuo"}, {lateStart, "cuo"}, {{}, "cuo"}};
    for (const auto& [taps, verdict] : cases) {
        ASSERT_TRUE(openPage(d, 21, "tiandi2"));
        page = pageOf<DotJoinPage>(d);
        // The pen must be held before any dot takes a tap, and a newly opened page starts without
        // it.
        clickTick(d, "pen");
        tapDots(taps);
        tapDots(taps);  // a dot takes one tap at most until restart
        EXPECT_EQ(page->boxArr, taps);
        EXPECT_EQ(page->selfCheck(), "");
        // Breaks the list on purpose to see selfCheck object. In the empty case a lone 0 is pushed
        // although a0 was never tapped, which must be reported as well. The pop_back restores the
        // real list before it is judged.
        page->boxArr.push_back(taps.empty() ? 0 : taps.front());
        EXPECT_NE(page->selfCheck(), "") << "a dot recorded twice is out of bounds";
        page->boxArr.pop_back();
        // Empties the earlier debug output, so that what is found below was written by the
        // judgement.
        d.takeTraces();
        EXPECT_EQ(judge(d), verdict);
        EXPECT_TRUE(d.sawTrace(taps.empty() ? "" : "0")) << "the taps are written out";
    }
}

TEST_F(DotJoin, WithoutThePenNothingAndBeforeDotZeroNoMark) {
    tapDots({0, 1, 2});
    EXPECT_TRUE(page->boxArr.empty());
    clickTick(d, "pen");
    tapDots({5, 6});
    EXPECT_EQ(page->boxArr, (std::vector<int>{5, 6}));
    EXPECT_TRUE(pathPoints(*page->sp).empty()) << "no line style before dot 0";
    tapDots({0, 1});
    auto pts = pathPoints(*page->sp);
    ASSERT_EQ(pts.size(), 2u) << "the line begins at dot 0";
    EXPECT_NEAR(pts[0].x, originOf(d.node("a0")).x, 0.01);
    EXPECT_NEAR(pts[1].x, originOf(d.node("a1")).x, 0.01);
    // Put down and picked up again: the same line and the same list go on.
    clickTray(d);
    tapDots({2});
    // The list is still 5, 6, 0, 1: the tap on dot 2 without the pen was not recorded. Nor did it
    // use the dot up, as the next tap with the pen shows.
    EXPECT_EQ(page->boxArr.size(), 4u);
    clickTick(d, "pen");
    tapDots({2});
    // Dots 0, 1 and 2 are on the line; 5 and 6 stay in the list but were tapped before the line
    // began.
    EXPECT_EQ(pathPoints(*page->sp).size(), 3u);
    EXPECT_EQ(page->boxArr.back(), 2);
}

TEST_F(DotJoin, RestartGivesTheDotsBackAndPutsThePenDown) {
    clickTick(d, "pen");
    tapDots(upTo(39));
    EXPECT_EQ(judge(d), "dui");
    d.click("restart");
    EXPECT_FALSE(page->pen()->isPen);
    // Putting the pen down also returns it to its stored resting place p.
    EXPECT_NEAR(d.node("pen")->x(), page->pen()->p.x, 0.01);
    EXPECT_TRUE(page->boxArr.empty());
    EXPECT_TRUE(pathPoints(*page->sp).empty());
    EXPECT_EQ(d.overlay(), "dui") << "the overlay plays on";
    waitOverlayGone(d);
    // The restart took the pen away, so it has to be picked up again or the taps below would be
    // ignored.
    clickTick(d, "pen");
    tapDots({1, 0, 2});
    // Dot 1 comes before dot 0 and leaves no mark, so the line runs from 0 to 2 only.
    EXPECT_EQ(pathPoints(*page->sp).size(), 2u) << "the line begins again at dot 0";
}

TEST_F(DotJoin, PageChain) { expectPageChain(d, contentRoot, 21, "tiandi2", tools::dotJoinPage().wired, {}); }

}  // namespace
