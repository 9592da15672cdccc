// The simple canvas pen pages on the generated content: the one-tool held pen, lines drawn anywhere
// while it is in hand and shown only inside the drawing area (by rendered pixels), the restart.
#include <gtest/gtest.h>

#include "pages/tools/pens/canvas_page.h"
#include "tests/pages/pens_support.h"

namespace {

using namespace pens_tests;
using tools::CanvasRow;

constexpr uint32_t kRed = 0xFF0000;

std::vector<const CanvasRow*> rows() {
    std::vector<const CanvasRow*> out;
    for (const auto& r : tools::canvasPages()) out.push_back(&r);
    return out;
}
std::string nameOf(const ::testing::TestParamInfo<const CanvasRow*>& info) {
    return "lesson" + std::to_string(info.param->lesson) + "_" + info.param->page;
}

class CanvasPageE2E : public ::testing::TestWithParam<const CanvasRow*> {
protected:
    void SetUp() override {
        row = GetParam();
        if (!generated(row->lesson, row->page)) GTEST_SKIP();
        ASSERT_TRUE(openPage(d, row->lesson, row->page));
        page = pageOf<tools::CanvasPenPage>(d);
        ASSERT_TRUE(page && page->pen() && page->sp);
        area = d.node("ss")->bounds();
    }
    rt::Point in(double fx, double fy) const { return {area.x + area.w * fx, area.y + area.h * fy}; }
    driver::Driver d{contentRoot, 2};
    const CanvasRow* row = nullptr;
    tools::CanvasPenPage* page = nullptr;
    rt::Rect area;
};

TEST_P(CanvasPageE2E, DrawsOnlyWithThePenInHandAndShowsOnlyInsideTheArea) {
    stroke(d, in(0.2, 0.3), in(0.6, 0.3));
    EXPECT_TRUE(page->sp->strokes().empty()) << "no pen in hand";
    rt::Point home = originOf(d.node("pen"));
    clickTick(d, "pen");
    EXPECT_TRUE(page->sp->strokes().empty()) << "picking the pen up draws nothing";
    EXPECT_FALSE(d.node("pen")->takesPointer());
    d.move(in(0.5, 0.5).x, in(0.5, 0.5).y);
    d.tickOnce();
    EXPECT_TRUE(page->sp->strokes().empty()) << "moving the held pen with the button up draws nothing";
    EXPECT_DOUBLE_EQ(d.node("pen")->x(), in(0.5, 0.5).x) << "the pen follows";
    // A press outside the area draws too, but only what falls inside shows.
    rt::Point outside{area.x + 200, area.bottom() + 40};
    stroke(d, outside, in(0.1, 0.6));
    stroke(d, in(0.3, 0.5), in(0.7, 0.5));
    Pixels px(d.stage());
    EXPECT_TRUE(px.is(in(0.5, 0.5).x, in(0.5, 0.5).y, kRed));
    EXPECT_FALSE(px.is(outside.x, outside.y - 10, kRed)) << "masked outside the area";
    // Restart wipes the lines and puts the pen down; it can be picked up again at once.
    auto root = d.currentScreen()->root();
    d.click("restart");
    EXPECT_TRUE(page->sp->strokes().empty());
    EXPECT_FALSE(page->pen()->isPen);
    EXPECT_DOUBLE_EQ(originOf(d.node("pen")).x, home.x);
    EXPECT_GT(root->indexOf(d.node("pen").get()), root->indexOf(page->sp.get())) << "never lowered again";
    clickTick(d, "pen");
    stroke(d, in(0.3, 0.7), in(0.7, 0.7));
    EXPECT_FALSE(page->sp->strokes().empty());
    // The tray click draws the moves between its press and release, then puts the pen down.
    clickTray(d);
    EXPECT_FALSE(page->pen()->isPen);
    EXPECT_EQ(judge(d), "none");
}

INSTANTIATE_TEST_SUITE_P(Tables, CanvasPageE2E, ::testing::ValuesIn(rows()), nameOf);

}  // namespace
