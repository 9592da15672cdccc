// The generated tile pages keep the screen contract their page code relies on: the row's tiles and
// slots by name, slots that do not overlap and hold their own registration points, tiles whose art
// covers theirs, exactly the row's page buttons, the narrations of the page's kind; and the sort
// page's items and baskets, whose shapes are not their bounding boxes.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "app/behaviours.h"
#include "pages/tiles/tables/tile_table.h"
#include "runtime/screen.h"
#include "tools/driver/driver.h"

namespace {

using tiles::TileRow;

const std::string contentRoot = CONTENT_DIR;

std::string pathOf(int lesson, const std::string& page) {
    return "menu/lession" + std::to_string(lesson) + "/" + page;
}
bool generated(const std::string& path) { return std::filesystem::exists(contentRoot + "/" + path + ".json"); }

bool isSound(const rt::Screen& s, const std::string& name) {
    const rt::SymbolDef* d = s.def().symbol(name);
    return d && d->kind == rt::SymbolDef::Sound;
}

class TilePageContent : public ::testing::TestWithParam<const TileRow*> {
protected:
    void SetUp() override {
        row = GetParam();
        path = pathOf(row->lesson, row->page);
        if (!generated(path)) GTEST_SKIP() << path << " not generated";
        app::registerAllBehaviours();
        ASSERT_TRUE(d.startScreen(path));
        d.tickOnce();
    }
    const TileRow* row = nullptr;
    std::string path;
    driver::Driver d{contentRoot, 3};
};

TEST_P(TilePageContent, TilesCarryTheirSymbolsLabelsAndArtUnderTheirPoints) {
    for (int k = 0; k < int(row->labels.size()); ++k) {
        std::string name = "a" + std::to_string(k);
        auto t = d.node(name);
        ASSERT_TRUE(t) << name;
        EXPECT_EQ(t->symbolName(), tiles::symbolOf(*row, k)) << name;
        EXPECT_EQ(d.textOf(name), row->labels[size_t(k)]) << name;
        EXPECT_TRUE(t->hitShape(t->localToGlobal({0, 0}))) << name << ": its art does not cover its point";
    }
    EXPECT_FALSE(d.node("a" + std::to_string(row->labels.size())));
}

TEST_P(TilePageContent, SlotsAreEmptyApartAndHoldTheirPoints) {
    std::vector<rt::Rect> boxes;
    for (int k = 0; k < row->slots; ++k) {
        std::string name = "sa" + std::to_string(k);
        auto s = d.node(name);
        ASSERT_TRUE(s) << name;
        EXPECT_EQ(d.textOf(name), "99") << name;
        rt::Rect b = s->bounds();
        EXPECT_TRUE(b.contains(s->localToGlobal({0, 0}))) << name;
        EXPECT_GE(b.x, 48);
        EXPECT_LE(b.x + b.w, 1920 - 48);
        for (size_t j = 0; j < boxes.size(); ++j) EXPECT_FALSE(b.intersects(boxes[j])) << name << " overlaps sa" << j;
        boxes.push_back(b);
    }
    EXPECT_FALSE(d.node("sa" + std::to_string(row->slots)));
}

TEST_P(TilePageContent, ExactlyTheRowsPageButtonsAndTheKindsSounds) {
    std::set<int> named(row->wired.begin(), row->wired.end());
    named.insert(row->unwired.begin(), row->unwired.end());
    for (int g = 1; g <= 9; ++g) EXPECT_EQ(bool(d.node("g" + std::to_string(g))), named.contains(g)) << "g" << g;
    for (const char* n : {"_back", "title_btn", "restart", "da"}) EXPECT_TRUE(d.node(n)) << n;
    auto s = d.currentScreen();
    ASSERT_TRUE(s);
    bool practice = row->page == "lian1";
    bool entry = practice || row->page == "tiandi1";
    EXPECT_EQ(isSound(*s, "sond"), !practice);
    EXPECT_EQ(isSound(*s, "s_g4"), practice);
    EXPECT_EQ(isSound(*s, "title_sond"), entry);
    for (const auto& t : d.traces()) EXPECT_EQ(t.find(path), std::string::npos) << t;
}

std::vector<const TileRow*> allRows() {
    std::vector<const TileRow*> out;
    for (const auto& r : tiles::tilePages()) out.push_back(&r);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Tables, TilePageContent, ::testing::ValuesIn(allRows()),
                         [](const ::testing::TestParamInfo<const TileRow*>& info) {
                             return "lesson" + std::to_string(info.param->lesson) + "_" + info.param->page;
                         });

TEST(SortPageContent, ItemsAndBasketsKeepTheContract) {
    const auto& row = tiles::sortPage();
    std::string path = pathOf(row.lesson, row.page);
    if (!generated(path)) GTEST_SKIP() << path << " not generated";
    app::registerAllBehaviours();
    driver::Driver d{contentRoot, 3};
    ASSERT_TRUE(d.startScreen(path));
    d.tickOnce();
    for (int k = 0; k < 6; ++k) {
        std::string item = "a" + std::to_string(k), box = "box" + std::to_string(k);
        auto a = d.node(item);
        auto b = d.node(box);
        ASSERT_TRUE(a && b) << k;
        EXPECT_EQ(a->symbolName(), "mc" + std::to_string(k));
        EXPECT_EQ(d.textOf(item), std::to_string(k));
        EXPECT_EQ(d.textOf(box), std::to_string(k));
        EXPECT_TRUE(a->hitShape(a->localToGlobal({0, 0}))) << item;
        rt::Rect r = b->bounds();
        EXPECT_TRUE(b->hitShape({r.x + r.w / 2, r.y + r.h / 2})) << box << ": its middle takes no drop";
        EXPECT_FALSE(b->hitShape({r.x + 3, r.y + 3})) << box << ": its shape fills its bounding box";
    }
    EXPECT_FALSE(d.node("a6"));
    EXPECT_TRUE(d.node("g2"));
    EXPECT_FALSE(d.node("g1"));
    auto s = d.currentScreen();
    ASSERT_TRUE(s);
    EXPECT_TRUE(isSound(*s, "sond"));
    EXPECT_TRUE(isSound(*s, "title_sond"));
}

}  // namespace
