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
    for (int k = 0; k < tiles::tileCount(*row); ++k) {
        std::string name = "a" + std::to_string(k);
        auto t = d.node(name);
        ASSERT_TRUE(t) << name;
        EXPECT_EQ(t->symbolName(), tiles::symbolOf(*row, k)) << name;
        bool tool = k >= int(row->labels.size());
        if (tool) EXPECT_FALSE(d.node(name + "/txt")) << name << ": a tool carries no label";
        else EXPECT_EQ(d.textOf(name), row->labels[size_t(k)]) << name;
        EXPECT_TRUE(t->hitShape(t->localToGlobal({0, 0}))) << name << ": its art does not cover its point";
    }
    EXPECT_FALSE(d.node("a" + std::to_string(tiles::tileCount(*row))));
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
    bool practice = row->page == "lian1", classroom = row->page == "ketang1";
    bool entry = practice || classroom || row->page == "tiandi1";
    EXPECT_EQ(isSound(*s, "sond"), !practice && !classroom);
    EXPECT_EQ(isSound(*s, "s_g4"), practice);
    EXPECT_EQ(isSound(*s, "s_r1"), classroom);
    EXPECT_EQ(isSound(*s, "title_sond"), entry);
    for (const auto& t : d.traces()) EXPECT_EQ(t.find(path), std::string::npos) << t;
}

// A slot takes clones at the row's clone scale: it is at least as large as they are (across; a
// tile's height includes the shadow under it).
TEST_P(TilePageContent, SlotsAreAtLeastAsLargeAsTheirClones) {
    auto tile = d.node("a0");
    ASSERT_TRUE(tile);
    rt::Rect t = tile->bounds();
    for (int k = 0; k < row->slots; ++k) {
        rt::Rect b = d.node("sa" + std::to_string(k))->bounds();
        EXPECT_GE(b.w + 0.5, t.w * row->scale) << "sa" << k;
    }
}

// The slots of a number sentence whose order the answer row fixes, per sentence: each is framed in
// its group's colour key, and the group it counts stands on a pad of the same key.
std::vector<std::vector<int>> keyedSlots(const TileRow& r) {
    std::vector<std::vector<int>> out;
    switch (r.task) {
    case tiles::Task::Add:
        for (int t = 0; t + 2 < r.slots; t += 3) out.push_back({t, t + 1});
        break;
    case tiles::Task::Add3:
        for (int t = 0; t + 3 < r.slots; t += 4) out.push_back({t, t + 1, t + 2});
        break;
    case tiles::Task::CountAdd:
        out = {{0, 1}, {2, 4}};
        break;
    default:
        break;
    }
    return out;
}

TEST_P(TilePageContent, SentenceSlotsAreMarkedWithTheirGroups) {
    auto sentences = keyedSlots(*row);
    if (sentences.empty()) GTEST_SKIP() << "no sentence whose order the row fixes";
    auto keyOf = [](const rt::NodePtr& n) { return n->symbolName().substr(0, n->symbolName().find('_')); };
    for (const auto& slots : sentences) {
        std::set<std::string> keys;
        for (int k : slots) {
            std::string name = "sa" + std::to_string(k);
            auto slot = d.node(name), mark = d.node("mark_" + name);
            ASSERT_TRUE(mark) << name << " is not marked";
            rt::Rect m = mark->bounds(), b = slot->bounds();
            EXPECT_TRUE(m.x <= b.x && m.y <= b.y && m.x + m.w >= b.x + b.w && m.y + m.h >= b.y + b.h) << name << ": its frame is not around it";
            keys.insert(keyOf(mark));
            auto pad = d.node("pad_" + name);
            if (!pad) {
                // a sentence slot repeats a count whose slot stands under the group (a, b, a + b = ...)
                bool repeated = false;
                for (int j = 0; j < row->slots; ++j)
                    if (auto other = d.node("mark_sa" + std::to_string(j)); other && j != k && keyOf(other) == keyOf(mark) && d.node("pad_sa" + std::to_string(j)))
                        repeated = true;
                EXPECT_TRUE(repeated) << name << ": no group carries its key";
            } else {
                EXPECT_EQ(keyOf(pad), keyOf(mark)) << name;
            }
        }
        EXPECT_EQ(keys.size(), slots.size()) << "the slots of one sentence share a key";
    }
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
    // Each basket has room for its full count of items side by side: that many places on a grid of
    // the item's size, each with the item's whole disc on the basket.
    double r = d.node("a0")->bounds().w / 2;
    for (int k = 0; k < 6; ++k) {
        auto b = d.node("box" + std::to_string(k));
        rt::Rect box = b->bounds();
        int room = 0;
        const double step = 2 * r + 2;
        int cols = int(box.w / step), rows = int(box.h / step);
        rt::Point c = box.centre();
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < cols; ++j) {
                double x = c.x + (j - (cols - 1) / 2.0) * step, y = c.y + (i - (rows - 1) / 2.0) * step;
                bool on = true;
                for (auto [dx, dy] : {std::pair{0.0, 0.0}, {-r, 0.0}, {r, 0.0}, {0.0, -r}, {0.0, r}})
                    on = on && b->hitShape({x + dx, y + dy});
                room += on;
            }
        EXPECT_GE(room, row.targets[size_t(k)]) << "box" << k << " cannot show its full count";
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
