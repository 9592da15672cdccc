// End to end on the generated content: every tile page of the tables answered right from its own
// answer data and answered wrong, and every page button, back button and restart of the page chain.
#include <gtest/gtest.h>

#include <filesystem>

#include "pages/tiles/tables/tile_table.h"
#include "tests/pages/tile_support.h"

namespace {

using namespace tile_tests;
using tiles::TileRow;

const std::string contentRoot = CONTENT_DIR;

std::string pathOf(int lesson, const std::string& page) {
    return "menu/lession" + std::to_string(lesson) + "/" + page;
}
bool generated(int lesson, const std::string& page) {
    return std::filesystem::exists(contentRoot + "/" + pathOf(lesson, page) + ".json");
}
std::string nameOf(const ::testing::TestParamInfo<const TileRow*>& info) {
    return "lesson" + std::to_string(info.param->lesson) + "_" + info.param->page;
}
std::vector<const TileRow*> allRows() {
    std::vector<const TileRow*> out;
    for (const auto& r : tiles::tilePages()) out.push_back(&r);
    return out;
}
// The fillings a right answer takes: the answer row, or on the sum page four addends and 10.
std::vector<std::string> rightFilling(const TileRow& r) {
    if (r.judge == tiles::Judge::Sum) return {"4", "3", "2", "1", "10"};
    return r.answer;
}

class TilePageE2E : public ::testing::TestWithParam<const TileRow*> {
protected:
    void SetUp() override {
        row = GetParam();
        if (!generated(row->lesson, row->page)) GTEST_SKIP() << pathOf(row->lesson, row->page) << " not generated";
        ASSERT_TRUE(openPage(d, row->lesson, row->page)) << currentPath(d);
    }
    // Drags a visible tile with this label into slot k; false when no tile with it is left.
    bool place(const std::string& label, int k) {
        for (int j = 0; j < int(row->labels.size()); ++j) {
            std::string tile = "a" + std::to_string(j);
            auto n = d.node(tile);
            if (row->labels[size_t(j)] != label || !n || !n->visible()) continue;
            EXPECT_TRUE(d.drag(tile, "sa" + std::to_string(k)));
            EXPECT_EQ(d.textOf("sa" + std::to_string(k)), label) << "slot " << k;
            return true;
        }
        return false;
    }
    driver::Driver d{contentRoot, 5};
    const TileRow* row = nullptr;
};

TEST_P(TilePageE2E, AnsweredRightFromItsOwnData) {
    auto fill = rightFilling(*row);
    for (int k = 0; k < int(fill.size()); ++k) ASSERT_TRUE(place(fill[size_t(k)], k)) << "slot " << k;
    EXPECT_EQ(judge(d), "dui");
    waitOverlayGone(d);
    EXPECT_EQ(d.overlay(), "none");
    EXPECT_EQ(judge(d), "dui") << "judged again without a change";
}

TEST_P(TilePageE2E, AnsweredWrong) {
    auto fill = rightFilling(*row);
    // Every slot right but the last, which stays empty.
    for (int k = 0; k + 1 < int(fill.size()); ++k) ASSERT_TRUE(place(fill[size_t(k)], k));
    EXPECT_EQ(judge(d), "cuo");
    waitOverlayGone(d);
    // A wrong label in the first slot, the rest as far as the stock allows.
    d.click("restart");
    if (row->page == "lian1") {
        d.wait(200);
        ASSERT_EQ(currentPath(d), pathOf(row->lesson, row->page));
    }
    std::string other;
    for (const auto& l : row->labels)
        if (l != fill[0]) other = l;
    ASSERT_TRUE(place(other, 0));
    for (int k = 1; k < int(fill.size()); ++k) place(fill[size_t(k)], k);
    EXPECT_EQ(judge(d), "cuo");
}

TEST_P(TilePageE2E, TitleSoundOnlyOnSectionEntryPages) {
    bool entry = row->page == "tiandi1" || row->page == "lian1" || row->page == "ketang1";
    EXPECT_EQ(d.playing("title_sond"), entry);
}

TEST_P(TilePageE2E, PageButtonsBackAndRestartFollowThePageChain) {
    expectPageChain(d, contentRoot, row->lesson, row->page, row->wired, row->unwired);
}

INSTANTIATE_TEST_SUITE_P(Tables, TilePageE2E, ::testing::ValuesIn(allRows()), nameOf);

class SortPageE2E : public ::testing::Test {
protected:
    void SetUp() override {
        const auto& s = tiles::sortPage();
        if (!generated(s.lesson, s.page)) GTEST_SKIP() << "sort page not generated";
        ASSERT_TRUE(openPage(d, s.lesson, s.page));
    }
    void sort(int shortBox) {
        const auto& t = tiles::sortPage().targets;
        for (int k = 0; k < 6; ++k) {
            rt::Point c = d.node("box" + std::to_string(k))->bounds().centre();
            int n = t[size_t(k)] - (k == shortBox ? 1 : 0);
            for (int i = 0; i < n; ++i) dragTo(d, "a" + std::to_string(k), c.x - 30 + 12 * i, c.y);
        }
    }
    driver::Driver d{contentRoot, 5};
};

TEST_F(SortPageE2E, SortedRight) {
    sort(-1);
    EXPECT_EQ(judge(d), "dui");
}

TEST_F(SortPageE2E, OneBoxShort) {
    sort(0);
    EXPECT_EQ(judge(d), "cuo");
}

TEST_F(SortPageE2E, PageButtonAndBack) {
    d.click("g2");
    d.wait(300);
    EXPECT_TRUE(d.sawTrace("menu/lession15/tiandi2"));
    if (generated(15, "tiandi2")) {
        EXPECT_EQ(currentPath(d), "menu/lession15/tiandi2");
    }
    ASSERT_TRUE(openPage(d, 15, "tiandi1"));
    d.click("_back");
    d.wait(300);
    EXPECT_EQ(currentPath(d), "menu/lession15/caidan");
}

}  // namespace
