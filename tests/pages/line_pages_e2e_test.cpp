// End to end on the generated content: every line-matching page of the tables answered right from
// its own key and answered wrong, its title sound, and its page buttons, back button and restart.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/pages/line_support.h"

namespace {

using namespace line_tests;
using linematch::LineRow;
using linematch::Rule;

std::string nameOf(const ::testing::TestParamInfo<const LineRow*>& info) {
    return "lesson" + std::to_string(info.param->lesson) + "_" + info.param->page;
}
std::vector<const LineRow*> allRows() {
    std::vector<const LineRow*> out;
    for (const auto& r : linematch::linePages()) out.push_back(&r);
    return out;
}

class LinePageE2E : public ::testing::TestWithParam<const LineRow*> {
protected:
    void SetUp() override {
        row = GetParam();
        ASSERT_TRUE(openPage(d, row->lesson, row->page)) << currentPath(d);
    }
    void link(int k, int j) { clickAll(d, "mc" + std::to_string(k) + " nc" + std::to_string(j)); }
    // Links every left item the key names to its partner, but `wrongFor`, linked to another item.
    void linkAll(int wrongFor = 0) {
        for (auto [k, j] : row->key) {
            if (k == wrongFor) link(k, j == 1 ? 2 : 1);
            else if (j != 0) link(k, j);
        }
    }
    void colourAll() {
        for (size_t k = 0; k < row->seBox.size(); ++k)
            clickAll(d, "se" + std::to_string(row->seBox[k] - 1) + " wu" + std::to_string(k + 1));
    }
    driver::Driver d{contentRoot, 7};
    const LineRow* row = nullptr;
};

TEST_P(LinePageE2E, AnsweredRightFromItsOwnKey) {
    linkAll();
    colourAll();
    if (row->rule == Rule::InstantCheck) {
        d.tickOnce();
        EXPECT_EQ(d.overlay(), "dui") << "the last right link completes the page";
        return;
    }
    EXPECT_EQ(judge(d), "dui");
    waitOverlayGone(d);
    EXPECT_EQ(d.overlay(), "none");
    EXPECT_EQ(judge(d), "dui") << "judged again without a change";
}

TEST_P(LinePageE2E, AnsweredWrong) {
    if (row->rule == Rule::InstantCheck) {
        for (auto [k, j] : row->key) {
            link(k, 3 - j);
            EXPECT_TRUE(d.playing("Wsond")) << "mc" << k;
        }
        EXPECT_EQ(judge(d), "none") << "a wrong pair is never judged, and da has no handler";
        return;
    }
    colourAll();
    linkAll(1);
    EXPECT_EQ(judge(d), "cuo") << "left item 1 linked to the wrong item";
    waitOverlayGone(d);
    // Mended, the same page is right.
    linkAll();
    EXPECT_EQ(judge(d), "dui");
}

TEST_P(LinePageE2E, TitleSoundOnlyOnSectionEntryPages) {
    bool entry = row->page == "tiandi1" || row->page == "lian1";
    EXPECT_EQ(d.playing("title_sond"), entry);
}

TEST_P(LinePageE2E, PageButtonsBackAndRestartFollowThePageChain) {
    expectPageChain(d, contentRoot, row->lesson, row->page, row->wired, row->unwired);
}

INSTANTIATE_TEST_SUITE_P(Tables, LinePageE2E, ::testing::ValuesIn(allRows()), nameOf);

}  // namespace
