// The sort-and-count page on a fixture: six items (a0..a5), six round boxes (box0..box5) whose
// drawn shape is a circle of radius 100 around each box's origin.
#include <gtest/gtest.h>

#include "pages/tiles/tables/tile_table.h"
#include "tests/pages/tile_support.h"

namespace {

using namespace tile_tests;
using tiles::SortCountPage;

class SortCountTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(openPage(d, 90, "tiandi5")) << currentPath(d);
        page_ = pageOf<SortCountPage>(d);
        ASSERT_TRUE(page_ && page_->engine());
    }
    rt::Point box(int b) { return originOf(d.node("box" + std::to_string(b))); }
    // Drops a new copy of item k at a point given relative to box b's origin.
    rt::NodePtr drop(int item, int b, double dx = 0, double dy = 0) {
        rt::Point p = box(b);
        dragTo(d, "a" + std::to_string(item), p.x + dx, p.y + dy);
        return page_->engine()->newestClone();
    }
    int counted(int b) {
        page_->jiance();
        return int(page_->boxArr[size_t(b)].size());
    }
    driver::Driver d{fixtureRoot, 11};
    SortCountPage* page_ = nullptr;
};

TEST_F(SortCountTest, SetUpWritesKindNumbers) {
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(d.textOf("a" + std::to_string(k)), std::to_string(k));
        EXPECT_EQ(d.textOf("box" + std::to_string(k)), std::to_string(k));
    }
    EXPECT_FALSE(page_->flag);
    EXPECT_EQ(page_->duiArr, tiles::sortPage().targets);
    EXPECT_TRUE(d.playing("title_sond")) << "a section entry page";
    EXPECT_EQ(d.currentScreen()->root()->children().back(), page_->engine()->toyBox);
}

// Where a released copy lies decides whether it stays and whether it counts; the shape, not the
// bounding box, of a box is what a point must lie on.
TEST_F(SortCountTest, ReleaseChecksTheBoxShapes) {
    struct Case {
        const char* what;
        int item, box;
        double dx, dy;
        bool visible;
        int countedInOwnBox;
    } cases[] = {
        {"own box", 2, 2, 20, -15, true, 1},
        {"another kind's box", 3, 2, 0, 0, false, 0},
        {"own box's corner, off its shape", 4, 4, 90, 90, true, 0},
        {"another box's corner, off its shape", 1, 0, -90, 90, true, 0},
        {"outside every box", 5, 5, 0, -250, true, 0},
    };
    for (const auto& c : cases) {
        auto clone = drop(c.item, c.box, c.dx, c.dy);
        ASSERT_TRUE(clone) << c.what;
        EXPECT_EQ(clone->visible(), c.visible) << c.what;
        if (c.visible) {
            EXPECT_DOUBLE_EQ(originOf(clone).x, box(c.box).x + c.dx) << c.what << ": not moved";
            EXPECT_DOUBLE_EQ(originOf(clone).y, box(c.box).y + c.dy) << c.what;
        }
        EXPECT_EQ(counted(c.item), c.countedInOwnBox) << c.what;
    }
    // A hidden copy can no longer be pressed.
    auto hidden = page_->engine()->newToyArr[3].back();
    rt::Point at = originOf(hidden);
    d.pressAt(at.x, at.y);
    EXPECT_NE(d.stage().dragged(), hidden);
    d.releaseAt(at.x, at.y);
}

TEST_F(SortCountTest, AnItemHidesAtItsTenthCopyHiddenOnesIncluded) {
    drop(0, 1);  // wrong box: hidden, still one of the ten
    EXPECT_FALSE(page_->engine()->newToyArr[0].back()->visible());
    rt::Point a0 = d.node("a0")->bounds().centre();
    for (int i = 2; i <= 10; ++i) {
        EXPECT_TRUE(d.node("a0")->visible()) << i;
        d.clickAt(a0.x, a0.y);
    }
    EXPECT_FALSE(d.node("a0")->visible());
    EXPECT_EQ(page_->engine()->newToyArr[0].size(), 10u);
}

struct SortCase {
    const char* what;
    std::vector<int> delta;  // per box: copies dropped = target + delta; -99: none
    const char* overlay;
};

class SortJudge : public SortCountTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(SortJudge, EveryBoxMustHoldItsTarget) {
    const SortCase& c = GetParam();
    for (int k = 0; k < 6; ++k) {
        int n = c.delta[size_t(k)] == -99 ? 0 : page_->duiArr[size_t(k)] + c.delta[size_t(k)];
        for (int i = 0; i < n; ++i) drop(k, k, -40 + 15 * i, 0);
    }
    EXPECT_EQ(judge(d), c.overlay) << c.what;
    EXPECT_EQ(page_->flag, std::string(c.overlay) == "dui");
}

INSTANTIATE_TEST_SUITE_P(Boxes, SortJudge,
                         ::testing::Values(SortCase{"every box on target", {0, 0, 0, 0, 0, 0}, "dui"},
                                           SortCase{"one box one short", {0, 0, 0, -1, 0, 0}, "cuo"},
                                           SortCase{"one box one over", {0, 1, 0, 0, 0, 0}, "cuo"},
                                           SortCase{"one box empty", {0, 0, -99, 0, 0, 0}, "cuo"},
                                           SortCase{"every box empty", {-99, -99, -99, -99, -99, -99}, "cuo"}));

TEST_F(SortCountTest, RestartCountsFromNothing) {
    for (int k = 0; k < 6; ++k)
        for (int i = 0; i < page_->duiArr[size_t(k)]; ++i) drop(k, k, -40 + 15 * i, 0);
    drop(3, 4);
    ASSERT_EQ(judge(d), "dui");
    waitOverlayGone(d);
    d.click("restart");
    EXPECT_EQ(page_->engine()->toyBox->numChildren(), 0);
    for (int k = 0; k < 6; ++k) {
        EXPECT_TRUE(d.node("a" + std::to_string(k))->visible());
        EXPECT_TRUE(page_->engine()->newToyArr[size_t(k)].empty());
        EXPECT_TRUE(page_->boxArr[size_t(k)].empty());
    }
    EXPECT_EQ(judge(d), "cuo");
}

}  // namespace
