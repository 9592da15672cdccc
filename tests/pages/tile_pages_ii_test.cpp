// The tile pages of lessons 6 to 8 and 20 to 23 on the generated content, where they go beyond the
// engine's other pages: stocks per tile and by groups of tiles, the box-and-stick page's unlabelled
// tool clones and their restart, the narration-end clip of lesson 7's practice page and the raised
// title button of lesson 8's.
#include <gtest/gtest.h>

#include <filesystem>

#include "pages/tiles/tables/tile_table.h"
#include "tests/pages/tile_support.h"

namespace {

using namespace tile_tests;
using tiles::TilePage;

const std::string contentRoot = CONTENT_DIR;

class TilePagesII : public ::testing::Test {
protected:
    void open(int lesson, const std::string& page) {
        std::string path = "menu/lession" + std::to_string(lesson) + "/" + page;
        if (!std::filesystem::exists(contentRoot + "/" + path + ".json")) GTEST_SKIP() << path << " not generated";
        ASSERT_TRUE(openPage(d, lesson, page)) << currentPath(d);
        page_ = pageOf<TilePage>(d);
        ASSERT_TRUE(page_ && page_->engine() && page_->row());
        eng = page_->engine();
    }
    rt::Point centre(const std::string& path) { return d.node(path)->bounds().centre(); }
    // Drops a new clone of tile k at (x, y).
    void lay(int k, double x, double y) { dragTo(d, "a" + std::to_string(k), x, y); }
    bool isUnder(const rt::NodePtr& n, const rt::NodePtr& ancestor) {
        for (rt::NodePtr p = n; p; p = p->parent())
            if (p == ancestor) return true;
        return false;
    }
    driver::Driver d{contentRoot, 11};
    TilePage* page_ = nullptr;
    tiles::TileEngine* eng = nullptr;
};

// Every tile of these pages hides in the press that makes its clone count its stock, whether the
// stock is given per tile or by groups of named tiles; its clones take the page's clone scale.
TEST_F(TilePagesII, TilesHideAtTheirStocks) {
    struct Case {
        int lesson;
        const char* page;
        std::vector<int> stocks;  // per tile, tool tiles included
    } cases[] = {
        {6, "lian1", {2, 4, 2, 2, 2}},
        {8, "lian1", {2, 1, 1, 1, 1, 1, 1, 1}},
        {20, "tiandi1", {2, 2, 2, 2, 2}},
        {21, "tiandi1", {5, 1, 1, 1}},
        {21, "lian1", {4, 4, 4, 4, 4, 4, 4, 4}},
        {22, "tiandi1", {1, 1, 1, 1, 4, 1, 1, 1, 1, 1}},
        {22, "tiandi4", {1, 1, 1, 1, 4, 1}},
        {23, "tiandi1", {1, 1, 1, 1, 1, 1, 2, 1, 1, 1}},
        {23, "tiandi4", {2, 1, 1, 1, 1, 1, 1}},
        {23, "ketang1", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        open(c.lesson, c.page);
        if (HasFatalFailure() || IsSkipped()) return;
        SCOPED_TRACE(std::to_string(c.lesson) + " " + c.page);
        for (int k = 0; k < int(c.stocks.size()); ++k) {
            std::string name = "a" + std::to_string(k);
            rt::Point p = centre(name);
            for (int i = 1; i <= c.stocks[size_t(k)]; ++i) {
                ASSERT_TRUE(d.node(name)->visible()) << name << " before press " << i;
                d.clickAt(p.x, p.y);  // no tick between: the clone stays at the layer's origin
            }
            EXPECT_FALSE(d.node(name)->visible()) << name << " after " << c.stocks[size_t(k)] << " presses";
            EXPECT_EQ(int(eng->newToyArr[size_t(k)].size()), c.stocks[size_t(k)]) << name;
            for (const auto& clone : eng->newToyArr[size_t(k)]) EXPECT_DOUBLE_EQ(clone->scaleX(), page_->row()->scale) << name;
        }
        EXPECT_EQ(eng->toyBox->numChildren(), int(eng->allClones().size()));
    }
}

// The box-and-stick page: the box tool yields five clones and the stick twenty, unlabelled, lying
// on the page at once; a tool clone on a slot leaves the slot empty and the judge still ends in
// feedback; the restart brings back all 22 tiles with their full stocks.
TEST_F(TilePagesII, BoxAndStickTools) {
    open(21, "tiandi5");
    const int box = 20, stick = 21;
    EXPECT_EQ(eng->aNum, 20);
    ASSERT_EQ(eng->newToyArr.size(), 22u);
    auto mat = d.node("sa2")->bounds();
    for (int i = 0; i < 5; ++i) lay(box, 200 + 150 * i, 300);
    EXPECT_FALSE(d.node("a20")->visible());
    for (int i = 0; i < 20; ++i) lay(stick, 120 + 40 * i, 420);
    EXPECT_FALSE(d.node("a21")->visible());
    EXPECT_EQ(eng->toyBox->numChildren(), 25);
    for (const auto& clone : eng->allClones()) {
        EXPECT_FALSE(d.node("toyBox/" + clone->name() + "/txt")) << "a tool clone carries no label";
        EXPECT_TRUE(clone->visible());
    }
    // A stick dropped on the number slot: it stays where it lies, the slot stays empty.
    auto last = eng->newToyArr[size_t(stick)].back();
    rt::Point at = originOf(d.node("sa2"));
    d.pressAt(last->x(), last->y());
    for (int i = 1; i <= 4; ++i) {
        d.move(last->x() + (at.x - last->x()) * i / 4, last->y() + (at.y - last->y()) * i / 4);
        d.tickOnce();
    }
    d.releaseAt(at.x, at.y);
    d.tickOnce();
    EXPECT_TRUE(mat.contains(originOf(last))) << "the stick lies on the slot";
    EXPECT_EQ(d.textOf("sa2"), "99");
    EXPECT_EQ(judge(d), "cuo");
    waitOverlayGone(d);
    d.click("restart");
    EXPECT_EQ(eng->toyBox->numChildren(), 0);
    for (int k = 0; k < 22; ++k) EXPECT_TRUE(d.node("a" + std::to_string(k))->visible()) << k;
    rt::Point p = centre("a20");
    for (int i = 1; i <= 5; ++i) {
        EXPECT_TRUE(d.node("a20")->visible()) << "press " << i;
        d.clickAt(p.x, p.y);
    }
    EXPECT_FALSE(d.node("a20")->visible());
}

// Lesson 7's practice page: a narration started by the title button that plays to its end sends
// mc1 on from frame 2; one stopped before its end does not.
TEST_F(TilePagesII, NarrationEndClip) {
    open(7, "lian1");
    auto mc1 = std::dynamic_pointer_cast<rt::Clip>(d.node("mc1"));
    ASSERT_TRUE(mc1);
    EXPECT_EQ(mc1->currentFrame(), 1);
    ASSERT_TRUE(d.playing("title_sond"));
    d.click("title_btn");  // stops the title sound, starts the narration with its end handler
    EXPECT_FALSE(d.playing("title_sond"));
    EXPECT_TRUE(d.playing("s_g4"));
    d.wait(300);
    d.click("title_btn");  // stopped before its end
    for (int i = 0; i < 60 && mc1->currentFrame() == 1; ++i) d.wait(500);
    EXPECT_EQ(mc1->currentFrame(), 1) << "a stopped narration leaves mc1 alone";
    d.click("title_btn");
    ASSERT_TRUE(d.playing("s_g4"));
    for (int i = 0; i < 60 && d.playing("s_g4"); ++i) d.wait(500);
    ASSERT_FALSE(d.playing("s_g4"));
    d.tickOnce();
    EXPECT_GE(mc1->currentFrame(), 2) << "the narration's end sends mc1 on";
    EXPECT_EQ(std::dynamic_pointer_cast<rt::Clip>(d.node("title_btn"))->currentFrame(), 2) << "the title button stays";
    // Once more: the silent press back to frame 1, the press that starts it, its end.
    d.wait(3000);
    int rested = mc1->currentFrame();
    d.click("title_btn");
    d.click("title_btn");
    ASSERT_TRUE(d.playing("s_g4"));
    for (int i = 0; i < 60 && d.playing("s_g4"); ++i) d.wait(500);
    d.tickOnce();
    EXPECT_LT(mc1->currentFrame(), rested) << "sent back to frame 2 and on";
}

// Lesson 8's practice page: before the narration starts a clone laid over the title button takes
// the presses there; the press that starts it raises the button above every clone and above a
// feedback overlay; stopping changes no stacking.
TEST_F(TilePagesII, RaisedTitleButton) {
    open(8, "lian1");
    auto root = d.currentScreen()->root();
    auto title = d.node("title_btn");
    rt::Point t = originOf(title);
    lay(1, t.x, t.y);
    auto clone = eng->newToyArr[1].back();
    EXPECT_TRUE(isUnder(d.stage().hitTarget(t), eng->toyBox)) << "the clone covers the title button";
    // The child moves it aside, starts the narration, and lays the clone back.
    d.pressAt(t.x, t.y);
    d.move(900, 300);
    d.tickOnce();
    d.releaseAt(900, 300);
    d.tickOnce();
    d.clickAt(t.x, t.y);
    EXPECT_TRUE(d.playing("s_g4"));
    EXPECT_EQ(root->children().back(), title);
    d.pressAt(clone->x(), clone->y());
    d.move(t.x, t.y);
    d.tickOnce();
    d.releaseAt(t.x, t.y);
    d.tickOnce();
    EXPECT_TRUE(isUnder(d.stage().hitTarget(t), title)) << "the raised title button lies above the clone";
    // That release landed on the title button, not on the clone: the clone is still dragged until a
    // release over it, away from the button.
    d.move(900, 300);
    d.tickOnce();
    d.releaseAt(900, 300);
    d.tickOnce();
    EXPECT_FALSE(d.stage().dragged());
    // A judgement lays its overlay above the title button again; starting the narration raises it.
    d.clickAt(t.x, t.y);  // stop: frame 1
    EXPECT_EQ(judge(d), "cuo");
    ASSERT_NE(root->children().back(), title);
    page_->frame()->titleF();
    EXPECT_EQ(root->children().back(), title) << "above the overlay";
    auto top = root->children().back();
    page_->frame()->titleF();  // stop
    EXPECT_EQ(root->children().back(), top) << "stopping changes no stacking";
}

}  // namespace
