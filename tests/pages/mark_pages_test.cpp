// The tap-to-mark pages end to end on the generated content: each page's tap rule, restart and
// judge, answered right and wrong from its own flags.
#include <gtest/gtest.h>

#include "pages/tools/pens/mark_page.h"
#include "tests/pages/pens_support.h"

namespace {

using namespace pens_tests;
using tools::MarkRow;
using tools::TapRule;

// Hands out the addresses of the table's own rows, so the table must outlive every test that runs
// on them.
std::vector<const MarkRow*> rows() {
    std::vector<const MarkRow*> out;
    for (const auto& r : tools::markPages()) out.push_back(&r);
    return out;
}
// Lesson and page together make the name, such as lesson22_tiandi3; gtest needs each name unique,
// so two rows may not share both.
std::string nameOf(const ::testing::TestParamInfo<const MarkRow*>& info) {
    return "lesson" + std::to_string(info.param->lesson) + "_" + info.param->page;
}

class MarkPageE2E : public ::testing::TestWithParam<const MarkRow*> {
protected:
    void SetUp() override {
        row = GetParam();
        // Tested before the page is opened, so content that was not generated counts as skipped
        // and not as failed. A skip here also keeps the test body from running.
        if (!generated(row->lesson, row->page)) GTEST_SKIP() << pathOf(row->lesson, row->page) << " not generated";
        ASSERT_TRUE(openPage(d, row->lesson, row->page)) << currentPath(d);
        page = pageOf<tools::MarkPage>(d);
        // The test bodies use page and marks() without a null check and rely on this assertion to
        // stop them.
        ASSERT_TRUE(page && page->marks());
    }
    // Counts from the row's first mark: with first 3, index 2 gives "a5".
    std::string mark(int i) const { return "a" + std::to_string(row->first + i); }
    double alpha(int i) { return d.node(mark(i))->alpha(); }
    void takePen() {
        if (row->pen) clickTick(d, "pen");
    }
    driver::Driver d{contentRoot, 4};
    const MarkRow* row = nullptr;
    tools::MarkPage* page = nullptr;
};

TEST_P(MarkPageE2E, MarksStartHiddenAndTheFlagsAnswerThePicture) {
    for (int i = 0; i < row->count; ++i) EXPECT_EQ(alpha(i), 0) << mark(i);
    EXPECT_EQ(page->marks()->aNum(), row->aNum());
    // Only ValueIs rows have flags that can be worked out again here: 1 exactly where the card's
    // value equals the target.
    if (row->task != tools::MarkTask::ValueIs) return;
    for (int i = 0; i < row->count; ++i)
        EXPECT_EQ(row->flags[size_t(i)], tools::valueOf(row->cards[size_t(i)]) == row->target ? 1 : 0) << row->cards[size_t(i)];
}

// Taps mark 0 through all four rules, bringing each to the last tap with the mark shown. Toggle
// reads 1, 0, 1 and then 0; Show stays at 1; the two held rules read 0 without the pen and 1 with
// it, then part at the last tap.
TEST_P(MarkPageE2E, TapRule) {
    const bool needsPen = row->rule == TapRule::ToggleWhileHeld || row->rule == TapRule::ShowWhileHeld;
    const bool toggles = row->rule == TapRule::Toggle || row->rule == TapRule::ToggleWhileHeld;
    d.click(mark(0));
    EXPECT_EQ(alpha(0), needsPen ? 0 : 1) << "a tap without a pen";
    if (!needsPen) d.click(mark(0));  // back to hidden on a toggling page; still shown on a show page
    takePen();
    if (needsPen) {
        d.click(mark(0));
        EXPECT_EQ(alpha(0), 1) << "the first tap with the pen shows the hidden mark";
    } else if (toggles) {
        EXPECT_EQ(alpha(0), 0);
        d.click(mark(0));
    }
    d.click(mark(0));
    EXPECT_EQ(alpha(0), toggles ? 0 : 1) << "a second tap";
    EXPECT_EQ(alpha(1), 0) << "only the tapped mark changes";
}

TEST_P(MarkPageE2E, RestartHidesEveryMark) {
    takePen();
    // Every second mark is tapped, so the restart meets shown and hidden marks side by side.
    for (int i = 0; i < row->count; i += 2) d.click(mark(i));
    d.click("restart");
    for (int i = 0; i < row->count; ++i) EXPECT_EQ(alpha(i), 0) << mark(i);
    if (!row->pen) return;
    EXPECT_EQ(page->pen()->isPen, !row->restartPutsPenDown);
    d.click(mark(1));
    EXPECT_EQ(alpha(1), row->restartPutsPenDown ? 0 : 1) << "marking after the restart";
}

TEST_P(MarkPageE2E, AnsweredRightAndWrong) {
    if (!row->judged()) {
        takePen();
        d.click(mark(0));
        EXPECT_EQ(judge(d), "none") << "an unjudged page shows no feedback";
        return;
    }
    // Holds only if the row wants at least one mark shown.
    EXPECT_EQ(judge(d), "cuo") << "every mark hidden";
    waitOverlayGone(d);
    takePen();
    for (int i = 0; i < row->count; ++i)
        if (row->flags[size_t(i)] == 1) d.click(mark(i));
    EXPECT_EQ(judge(d), "dui");
    EXPECT_TRUE(page->frame()->answerLocked());
    // While the overlay plays, marks still take taps and da stays locked.
    int extra = 0;
    while (row->flags[size_t(extra)] == 1) ++extra;
    // The index found is the first mark whose flag is not 1, so a judged row needs one: flags 1,
    // 0, 1 give index 1. This tap also sets up the last verdict, since the mark stays shown after
    // the overlay.
    d.click(mark(extra));
    EXPECT_EQ(alpha(extra), 1);
    waitOverlayGone(d);
    EXPECT_FALSE(page->frame()->answerLocked());
    EXPECT_EQ(judge(d), "cuo") << "one extra mark";
}

INSTANTIATE_TEST_SUITE_P(Tables, MarkPageE2E, ::testing::ValuesIn(rows()), nameOf);

}  // namespace
