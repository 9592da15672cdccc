// The number-tile engine on a small fixture page (four tiles, slots sa0..sa3 with sa3 overlapping
// sa2, and a spare sa4), worked through the driver like a child works it.
#include <gtest/gtest.h>

#include "tests/pages/tile_support.h"

namespace {

using namespace tile_tests;
using tiles::TilePage;
using tiles::TileRow;

void addFixtureRows() {
    static bool done = false;
    if (done) return;
    done = true;
    TileRow base{.lesson = 90, .page = "tiandi2", .labels = {"1", "2", "3", "-"}, .symbols = {{3, "shu1"}},
                 .slots = 4, .answer = {"1", "2", "-", "2"}, .form = tiles::StockForm::SpecialTile, .stock = 3,
                 .groups = {{{0}, 1}, {{1}, 2}}, .scale = 1.5, .wired = {1, 2, 3}, .unwired = {4},
                 .instruction = "fixture"};
    tiles::addPageRow(base);
    TileRow first = base;
    first.page = "tiandi1";
    first.wired = {2};
    first.unwired = {};
    tiles::addPageRow(first);
    TileRow sum{.lesson = 90, .page = "tiandi3", .labels = {"1", "2", "3", "4"}, .slots = 5, .stock = 1,
                .wired = {2}, .judge = tiles::Judge::Sum, .instruction = "fixture"};
    tiles::addPageRow(sum);
    TileRow practice = base;
    practice.page = "lian1";
    practice.form = tiles::StockForm::PerTile;
    practice.perTile = {1, 2, 1, 1};
    practice.wired = {};
    practice.unwired = {};
    tiles::addPageRow(practice);
}

class TileEngineTest : public ::testing::Test {
protected:
    void open(const std::string& page = "tiandi2") {
        addFixtureRows();
        ASSERT_TRUE(openPage(d, 90, page)) << currentPath(d);
        page_ = pageOf<TilePage>(d);
        ASSERT_TRUE(page_ && page_->engine());
        eng = page_->engine();
    }
    rt::Point centre(const std::string& path) { return d.node(path)->bounds().centre(); }
    // A point inside slot k's box and no lower slot's (sa3 overlaps sa2).
    rt::Point slotPoint(int k) {
        rt::Point p = originOf(d.node("sa" + std::to_string(k)));
        if (k == 3) p = {p.x + 55, p.y + 55};
        return p;
    }
    void fill(int slot, int tile) {
        rt::Point p = slotPoint(slot);
        dragTo(d, "a" + std::to_string(tile), p.x, p.y);
    }
    std::string clonePath(const rt::NodePtr& c) { return "toyBox/" + c->name(); }
    std::string slot(int k) { return d.textOf("sa" + std::to_string(k)); }
    bool following() { return d.stage().hasFrameListener(page_->key("ToyMove")); }

    driver::Driver d{fixtureRoot, 7};
    TilePage* page_ = nullptr;
    tiles::TileEngine* eng = nullptr;
};

TEST_F(TileEngineTest, SetUpWritesLabelsAndPutsTheCloneLayerOnTop) {
    open();
    EXPECT_EQ(eng->aNum, 4);
    EXPECT_EQ(eng->bNum, 1);
    EXPECT_EQ(eng->sArrNum, 4);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(d.textOf("a" + std::to_string(k)), eng->shuArr[size_t(k)]);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(slot(k), "99");
    auto root = d.currentScreen()->root();
    EXPECT_EQ(root->children().back(), eng->toyBox);
    EXPECT_EQ(eng->toyBox->numChildren(), 0);
    EXPECT_TRUE(d.silent()) << "an exercise page 2 plays nothing at entry";
}

// Each tile hides in the press that brings its clone count to its stock; clones are copies by
// symbol with the tile's label and the clone scale.
TEST_F(TileEngineTest, StockRulesHideTilesAtTheirStock) {
    open();
    struct Case {
        int tile;
        int stock;
        const char* symbol;
    } cases[] = {{0, 1, "shu"}, {1, 2, "shu"}, {2, 3, "shu"}, {3, 3, "shu1"}};
    for (const auto& c : cases) {
        std::string name = "a" + std::to_string(c.tile);
        rt::Point p = centre(name);
        for (int i = 1; i <= c.stock + 1; ++i) {
            // No tick between press and release: the clones stay at the layer's origin.
            d.clickAt(p.x, p.y);
            int made = std::min(i, c.stock);
            ASSERT_EQ(int(eng->newToyArr[size_t(c.tile)].size()), made) << name << " press " << i;
            EXPECT_EQ(d.node(name)->visible(), i < c.stock) << name << " press " << i;
        }
        for (const auto& clone : eng->newToyArr[size_t(c.tile)]) {
            EXPECT_EQ(clone->symbolName(), c.symbol);
            EXPECT_EQ(tiles::txtOf(clone), eng->shuArr[size_t(c.tile)]);
            EXPECT_DOUBLE_EQ(clone->scaleX(), 1.5);
            EXPECT_DOUBLE_EQ(clone->scaleY(), 1.5);
            EXPECT_EQ(clone->parent(), eng->toyBox);
        }
    }
}

TEST_F(TileEngineTest, QuickClickLeavesTheCloneFollowingUntilAReleaseOnIt) {
    open();
    rt::Point a1 = centre("a1");
    d.clickAt(a1.x, a1.y);
    auto c = eng->newestClone();
    ASSERT_TRUE(c);
    EXPECT_DOUBLE_EQ(c->x(), 0);  // not yet moved: the release missed it
    EXPECT_TRUE(following());
    d.tickOnce();
    EXPECT_DOUBLE_EQ(c->x(), a1.x);
    d.move(1000, 500);
    d.tickOnce();
    EXPECT_DOUBLE_EQ(c->x(), 1000);
    EXPECT_DOUBLE_EQ(c->y(), 500);
    d.clickAt(1000, 500);  // lands on the following clone: drag, then drop where it is
    EXPECT_FALSE(following());
    EXPECT_FALSE(d.stage().dragged());
    d.move(1200, 400);
    d.tickOnce();
    EXPECT_DOUBLE_EQ(c->x(), 1000);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(slot(k), "99");
}

TEST_F(TileEngineTest, SecondPressWhileACloneFollows) {
    open();
    rt::Point a1 = centre("a1"), a2 = centre("a2");
    d.clickAt(a1.x, a1.y);
    d.tickOnce();
    auto first = eng->newestClone();
    // Where the following clone covers the pointer, the press lands on it, not on the tile.
    d.pressAt(a1.x, a1.y);
    EXPECT_EQ(eng->newToyArr[1].size(), 1u);
    EXPECT_EQ(d.stage().dragged(), first);
    d.releaseAt(a1.x, a1.y);
    EXPECT_FALSE(following());

    // A press that reaches another tile makes a new clone, and the follow moves that one.
    d.clickAt(a1.x + 300, a1.y + 300);  // bare page: nothing
    rt::Point t = originOf(first);
    d.clickAt(centre("a0").x, centre("a0").y);  // a0 has stock 1: hides at once
    d.tickOnce();
    auto second = eng->newestClone();
    ASSERT_NE(second, first);
    d.move(a2.x, a2.y);  // no tick: the second clone still lies where the last tick left it
    d.pressAt(a2.x, a2.y);
    auto third = eng->newestClone();
    ASSERT_NE(third, second);
    EXPECT_EQ(third->symbolName(), "shu");
    d.releaseAt(a2.x, a2.y);  // on the tile: the follow goes on
    d.move(1000, 450);
    d.tickOnce();
    EXPECT_DOUBLE_EQ(third->x(), 1000);
    EXPECT_DOUBLE_EQ(originOf(first).x, t.x) << "the earlier clone stays where it was";
    d.clickAt(1000, 450);
    EXPECT_FALSE(following());
    // The clone left behind by the follow is dropped like any other.
    rt::Point s0 = slotPoint(0);
    dragTo(d, clonePath(second), s0.x, s0.y);
    EXPECT_EQ(slot(0), "1");
}

TEST_F(TileEngineTest, DropOnAnOccupiedSlotTakesItOver) {
    open();
    fill(0, 1);
    auto x = eng->newestClone();
    EXPECT_EQ(slot(0), "2");
    EXPECT_DOUBLE_EQ(x->x(), originOf(d.node("sa0")).x);
    EXPECT_DOUBLE_EQ(x->y(), originOf(d.node("sa0")).y);
    ASSERT_EQ(eng->rows[0].records[0].clone, x);
    fill(0, 2);
    auto z = eng->newestClone();
    EXPECT_EQ(slot(0), "3");
    EXPECT_EQ(eng->rows[0].records[0].clone, z);
    EXPECT_DOUBLE_EQ(x->x(), z->x()) << "the earlier clone stays beneath";
    // The earlier clone, moved away, changes no slot.
    x->setPos(1000, 450);
    eng->newUp(x);
    EXPECT_EQ(slot(0), "3");
    // The new clone moved away empties the slot, though the earlier one lay on it.
    dragTo(d, clonePath(z), 1300, 450);
    EXPECT_EQ(slot(0), "99");
    EXPECT_TRUE(eng->rows[0].records[0].empty());
}

TEST_F(TileEngineTest, OverlappingSlotsGoToTheLowerIndex) {
    open();
    dragTo(d, "a1", 730, 730);  // inside both sa2 and sa3
    EXPECT_EQ(slot(2), "2");
    EXPECT_EQ(slot(3), "99");
    EXPECT_DOUBLE_EQ(eng->newestClone()->x(), originOf(d.node("sa2")).x);
}

TEST_F(TileEngineTest, MovingACloneBetweenSlotsAndBackOntoItsOwn) {
    open();
    fill(1, 1);
    auto c = eng->newestClone();
    rt::Point s3 = slotPoint(3);
    dragTo(d, clonePath(c), s3.x, s3.y);
    EXPECT_EQ(slot(1), "99");
    EXPECT_EQ(slot(3), "2");
    EXPECT_DOUBLE_EQ(c->x(), originOf(d.node("sa3")).x);
    // Out to the bare page: the slot it came from is emptied.
    dragTo(d, clonePath(c), 1300, 450);
    EXPECT_EQ(slot(3), "99");
    EXPECT_DOUBLE_EQ(c->x(), 1300);
    // Pressed and released where it lies in its slot, it stays there.
    fill(1, 1);
    auto e = eng->newestClone();
    rt::Point at = originOf(e);
    d.clickAt(at.x, at.y);
    EXPECT_EQ(slot(1), "2");
    EXPECT_EQ(eng->rows[0].records[1].clone, e);
}

TEST_F(TileEngineTest, ReleaseOverAnUnpressedCloneEndsTheFollow) {
    open();
    fill(0, 1);
    auto x = eng->newestClone();
    rt::Point a2 = centre("a2");
    d.pressAt(a2.x, a2.y);  // a new clone, still at the layer's origin
    auto c = eng->newestClone();
    rt::Point at = originOf(x);
    d.releaseAt(at.x, at.y);  // lands on the clone in sa0
    EXPECT_FALSE(following());
    EXPECT_EQ(eng->toy_mc, x);
    d.tickOnce();
    EXPECT_DOUBLE_EQ(c->x(), 0);
    EXPECT_EQ(slot(0), "2");
    EXPECT_DOUBLE_EQ(x->x(), at.x);
}

// The exact-row judge reads the slot texts against the answer row "1", "2", "-", "2".
struct JudgeCase {
    const char* what;
    std::vector<int> tiles;  // tile per slot, -1: leave empty
    const char* overlay;
};

class ExactRowJudge : public TileEngineTest, public ::testing::WithParamInterface<JudgeCase> {};

TEST_P(ExactRowJudge, Verdict) {
    const JudgeCase& c = GetParam();
    open();
    for (int k = 0; k < 4; ++k)
        if (c.tiles[size_t(k)] >= 0) fill(k, c.tiles[size_t(k)]);
    EXPECT_EQ(judge(d), c.overlay) << c.what;
    EXPECT_TRUE(d.sawTrace(c.overlay)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Fillings, ExactRowJudge,
                         ::testing::Values(JudgeCase{"right", {0, 1, 3, 1}, "dui"},
                                           JudgeCase{"last slot empty", {0, 1, 3, -1}, "cuo"},
                                           JudgeCase{"a wrong label", {2, 1, 3, 1}, "cuo"},
                                           JudgeCase{"two entries swapped", {1, 0, 3, 1}, "cuo"},
                                           JudgeCase{"nothing placed", {-1, -1, -1, -1}, "cuo"}));

TEST_F(TileEngineTest, AnswerLockHoldsUntilTheOverlayIsGone) {
    open();
    for (int k : {0, 1, 3}) fill(k == 3 ? 2 : k, k);
    fill(3, 1);
    ASSERT_EQ(judge(d), "dui");
    EXPECT_TRUE(page_->frame()->answerLocked());
    d.click("da");
    d.tickOnce();
    EXPECT_EQ(page_->feedback()->active(), 1) << "a locked answer button takes no press";
    waitOverlayGone(d);
    EXPECT_FALSE(page_->frame()->answerLocked());
    EXPECT_EQ(judge(d), "dui") << "the first press after the overlay judges again";
}

TEST_F(TileEngineTest, LocalRestartClearsThePage) {
    open();
    fill(0, 0);
    fill(1, 1);
    fill(2, 3);
    rt::Point a1 = centre("a1");
    d.clickAt(a1.x, a1.y);  // a second clone of a1 follows: a1 is hidden now
    ASSERT_FALSE(d.node("a0")->visible());
    ASSERT_FALSE(d.node("a1")->visible());
    ASSERT_EQ(judge(d), "cuo");
    d.click("restart");
    for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(d.node("a" + std::to_string(k))->visible());
        EXPECT_TRUE(eng->newToyArr[size_t(k)].empty());
        EXPECT_EQ(slot(k), "99");
    }
    EXPECT_EQ(eng->toyBox->numChildren(), 0);
    EXPECT_EQ(d.overlay(), "cuo") << "the overlay plays on";
    EXPECT_TRUE(page_->frame()->answerLocked());
    d.move(900, 500);
    d.tickOnce();  // the follow has nothing left to move
    // Every tile yields its full stock again.
    d.clickAt(a1.x, a1.y);
    EXPECT_TRUE(d.node("a1")->visible());
    d.clickAt(a1.x, a1.y);
    EXPECT_FALSE(d.node("a1")->visible());
    waitOverlayGone(d);
    EXPECT_FALSE(page_->frame()->answerLocked());
    d.click("restart");
    EXPECT_EQ(judge(d), "cuo") << "judging right after the restart";
}

TEST_F(TileEngineTest, SumJudge) {
    open("tiandi3");
    ASSERT_TRUE(page_->sum());
    struct Case {
        std::vector<const char*> slots;
        bool right;
        int heNum;
    } cases[] = {
        {{"4", "3", "2", "1", "10"}, true, 10},
        {{"1", "2", "3", "4", "10"}, true, 10},
        {{"2", "4", "1", "3", "10"}, true, 10},
        {{"1", "2", "3", "99", "10"}, false, 105},
        {{"12", "1", "2", "3", "10"}, false, 18},
        {{"1", "2", "3", "4", "99"}, false, 10},
        {{"1", "2", "3", "4", "12"}, false, 10},
        {{"99", "99", "99", "99", "99"}, false, 396},
        {{"1", "2", "3", "10", "4"}, false, 16},
        {{"1", "2", "3", "4", "10 "}, false, 10},  // read as text, not trimmed
    };
    for (const auto& c : cases) {
        for (int k = 0; k < 5; ++k) tiles::setTxt(d.node("sa" + std::to_string(k)), c.slots[size_t(k)]);
        for (int again = 0; again < 2; ++again) {
            EXPECT_EQ(page_->sum()->jisuan("sa", 5), c.right) << c.slots[0] << c.slots[1] << c.slots[4];
            EXPECT_EQ(page_->sum()->duiArr.size(), 5u);
            EXPECT_EQ(page_->sum()->heNum, c.heNum);
        }
    }
    // Through the answer button.
    for (int k = 0; k < 5; ++k) tiles::setTxt(d.node("sa" + std::to_string(k)), cases[0].slots[size_t(k)]);
    EXPECT_EQ(judge(d), "dui");
}

struct ButtonCase {
    const char* control;
    const char* page;  // "": nothing happens
};

class PageButtons : public TileEngineTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(PageButtons, LeadAlongThePageChain) {
    const ButtonCase& c = GetParam();
    open();
    fill(0, 0);
    auto before = d.currentScreen();
    d.click(c.control);
    d.wait(200);
    if (!*c.page) {
        EXPECT_EQ(d.currentScreen(), before) << c.control;
        EXPECT_FALSE(d.loadPending());
        EXPECT_EQ(d.textOf("sa0"), "1");
        return;
    }
    EXPECT_EQ(currentPath(d), std::string("menu/lession90/") + c.page) << c.control;
    EXPECT_NE(d.currentScreen(), before) << c.control << " loads a fresh page";
    if (std::string(c.page) == "tiandi2") {
        EXPECT_EQ(d.textOf("sa0"), "99");
        EXPECT_TRUE(d.node("a0")->visible());
    }
}

INSTANTIATE_TEST_SUITE_P(Chain, PageButtons,
                         ::testing::Values(ButtonCase{"g1", "tiandi1"}, ButtonCase{"g2", "tiandi2"},
                                           ButtonCase{"g3", "tiandi3"}, ButtonCase{"g4", ""},
                                           ButtonCase{"_back", "caidan"}));

TEST_F(TileEngineTest, PracticePageReloadsOnRestart) {
    open("lian1");
    EXPECT_TRUE(d.playing("title_sond"));
    EXPECT_FALSE(d.currentScreen()->root()->playing()) << "the practice page stops its own timeline";
    fill(0, 0);
    EXPECT_FALSE(d.node("a0")->visible());
    auto before = d.currentScreen();
    d.click("restart");
    EXPECT_EQ(d.currentScreen(), before) << "the old page stays until the new one has loaded";
    d.wait(200);
    ASSERT_EQ(currentPath(d), "menu/lession90/lian1");
    EXPECT_NE(d.currentScreen(), before);
    EXPECT_TRUE(d.node("a0")->visible());
    EXPECT_EQ(d.textOf("sa0"), "99");
    EXPECT_TRUE(d.playing("title_sond"));
}

TEST_F(TileEngineTest, PageWithoutARowStaysInertWithADiagnostic) {
    app::registerAllBehaviours();
    ASSERT_TRUE(d.startScreen("menu/lession91/tiandi2"));
    d.tickOnce();
    bool said = false;
    for (const auto& t : d.traces()) said = said || t.find("no tile page row") != std::string::npos;
    EXPECT_TRUE(said);
    d.click("a0");
    d.tickOnce();
    EXPECT_EQ(d.node("toyBox"), nullptr);
    EXPECT_EQ(d.textOf("a0"), "99");
}

}  // namespace
