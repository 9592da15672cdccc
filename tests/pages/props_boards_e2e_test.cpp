// Every lesson's props board on the generated content, worked through the shell: it opens closed and
// silent, its panel opens and scrolls, every prop can be scrolled into view and pulled onto the
// page, its clones can be moved, the title button speaks, and restart and the page button work.
#include <gtest/gtest.h>

#include <algorithm>

#include "pages/presentation/tables/props_table.h"
#include "tests/pages/props_support.h"

namespace {

using namespace props_tests;

class Board : public ::testing::TestWithParam<int> {};

TEST_P(Board, OpensScrollsAndEveryPropIsPulledOntoThePage) {
    const int lesson = GetParam();
    driver::Driver d{contentRoot, 1};
    ASSERT_TRUE(openPage(d, lesson, "ketang2")) << currentPath(d);
    auto* b = boardOf(d);
    ASSERT_TRUE(b);
    for (const auto& t : d.takeTraces()) EXPECT_EQ(t.find("ketang2:"), std::string::npos) << t;
    EXPECT_TRUE(d.silent());
    EXPECT_FALSE(d.node(presentation::kPanelPath)->visible());
    EXPECT_FALSE(d.node("da")) << "the board judges nothing";
    EXPECT_EQ(b->row().rotate, bool(d.node("btnRotate")));
    d.click("btnMenu");
    ASSERT_FALSE(b->isLachu);

    // Scroll: a press on the background at the window's left edge, the pointer up by 150.
    rt::Rect win = windowOf(d);
    rt::Point at{win.x + 4, win.y + win.h / 2};
    ASSERT_EQ(d.stage().hitTarget(at), d.node(std::string(presentation::kPanelPath) + "/bg"));
    d.pressAt(at.x, at.y);
    for (int i = 1; i <= 3; ++i) d.move(at.x, at.y - 50 * i);
    d.releaseAt(at.x, at.y - 150);
    EXPECT_LT(b->panel()->y(), 0);
    EXPECT_GE(b->panel()->y(), b->row().scrollLimit - 50);

    // Every prop: within the scroll range it comes fully into the window, takes the press there
    // and gives a clone that lands where it is let go.
    for (int k = 0; k < b->toyNum; ++k) {
        SCOPED_TRACE("prop " + std::to_string(k));
        auto prop = b->prop(k);
        ASSERT_TRUE(prop);
        rt::Point p = bringIntoView(d, k);
        rt::Rect r = prop->bounds();
        EXPECT_GE(r.y, win.y - 1);
        EXPECT_LE(r.bottom(), win.bottom() + 1);
        EXPECT_GE(r.x, win.x);
        EXPECT_LE(r.right(), win.right());
        auto hit = d.stage().hitTarget(p);
        ASSERT_TRUE(hit);
        bool onProp = false;
        for (auto n = hit; n; n = n->parent()) onProp = onProp || n == prop;
        ASSERT_TRUE(onProp) << "the press at the prop's centre reaches the prop";
        rt::Point to = spot(k);
        pullProp(d, k, to.x, to.y);
        ASSERT_EQ(b->newToyArr[size_t(k)].size(), 1u);
        auto clone = b->newToyArr[size_t(k)][0];
        rt::Rect cb = clone->bounds();
        EXPECT_GE(std::max(cb.w, cb.h), 80) << "a clone a child can see and grab";
        EXPECT_LE(std::max(cb.w, cb.h), 420);
    }
    EXPECT_EQ(b->sp->numChildren(), b->toyNum);

    // Move the newest clone by hand.
    auto last = b->sp->children().back();
    rt::Point o = originOf(last);
    d.pressAt(o.x, o.y);
    d.move(o.x + 40, o.y + 30);
    d.releaseAt(o.x + 40, o.y + 30);
    EXPECT_NEAR(originOf(last).x, o.x + 40, 1e-6);

    d.click("title_btn");
    EXPECT_TRUE(d.playing("s_r1"));
    d.click("restart");
    EXPECT_EQ(b->sp->numChildren(), 0);
    EXPECT_DOUBLE_EQ(b->panel()->y(), 0);
    EXPECT_TRUE(d.takeTraces().empty()) << "no diagnostics while the board is worked";
    d.click("g1");
    EXPECT_TRUE(d.sawTrace("menu/lession" + std::to_string(lesson) + "/ketang1")) << "the page button asks for classroom page 1";
}

INSTANTIATE_TEST_SUITE_P(EveryLesson, Board, ::testing::Range(1, 25),
                         [](const auto& info) { return "lesson" + std::to_string(info.param); });

TEST(Board, LeavingAndComingBackStartsAFreshBoard) {
    driver::Driver d{contentRoot, 1};
    ASSERT_TRUE(openBoard(d, 3));
    pullProp(d, 0, 500, 500);
    d.click("_back");
    d.wait(200);
    ASSERT_EQ(currentPath(d), "menu/lession3/caidan");
    ASSERT_TRUE(openPage(d, 3, "ketang2"));
    auto* b = boardOf(d);
    EXPECT_TRUE(b->isLachu);
    EXPECT_EQ(b->sp->numChildren(), 0);
    EXPECT_TRUE(b->prop(0)->visible());
}

}  // namespace
