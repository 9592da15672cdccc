// The two-way choice, instant tap, order-tap, answer-reveal and frame-only pages end to end on the
// generated content, each answered right and wrong from its own row.
#include <gtest/gtest.h>

#include <algorithm>

#include "pages/tools/taps/choice_page.h"
#include "pages/tools/taps/instant_tap_page.h"
#include "pages/tools/taps/order_tap_page.h"
#include "pages/tools/taps/reveal_page.h"
#include "tests/pages/pens_support.h"

namespace {

using namespace pens_tests;

// Plays whole pages of several tap kinds from their table rows: wrong and right answers, the
// restart and the page links. rowsOf turns a table into row pointers for ValuesIn, and a fixture's
// SetUp opens its row's page before the body runs, or skips the test when the page was not
// generated. The bodies click by node name and read clip frames, alpha, visibility and the
// overlay. The pointers lead into the table itself, so the table must outlive the tests.
template <class Row>
std::vector<const Row*> rowsOf(const std::vector<Row>& rows) {
    std::vector<const Row*> out;
    for (const auto& r : rows) out.push_back(&r);
    return out;
}
template <class Row>
std::string nameOf(const ::testing::TestParamInfo<const Row*>& info) {
    return "lesson" + std::to_string(info.param->lesson) + "_" + info.param->page;
}

// Gives 0 when the node is missing or is not a clip, a value that fails the comparisons with
// frames 1 and 2 in these tests.
int frameOf(driver::Driver& d, const std::string& clip) {
    auto c = std::dynamic_pointer_cast<rt::Clip>(d.node(clip));
    return c ? c->currentFrame() : 0;
}

// ---- two-way choice --------------------------------------------------------------------------

class ChoiceE2E : public ::testing::TestWithParam<const tools::ChoiceRow*> {
protected:
    void SetUp() override {
        row = GetParam();
        if (!generated(row->lesson, row->page)) GTEST_SKIP() << pathOf(row->lesson, row->page) << " not generated";
        ASSERT_TRUE(openPage(d, row->lesson, row->page));
    }
    std::string right() const { return "a" + std::to_string(row->right); }
    // The two items are a1 and a2, so 3 minus one index gives the other: 3 - 1 = 2 and 3 - 2 = 1.
    std::string other() const { return "a" + std::to_string(3 - row->right); }
    driver::Driver d{contentRoot, 3};
    const tools::ChoiceRow* row = nullptr;
};

// A picked item stands on frame 2 and an unpicked one on frame 1, and picking one puts the other
// back. Neither a new pick nor a restart changes the verdict showing, and da is locked while it
// shows, so the test waits for the overlay to go before judging again.
TEST_P(ChoiceE2E, AnsweredRightAndWrong) {
    EXPECT_EQ(frameOf(d, "a1"), 1);
    EXPECT_EQ(frameOf(d, "a2"), 1);
    EXPECT_EQ(judge(d), "cuo") << "nothing picked";
    waitOverlayGone(d);
    d.click(other());
    EXPECT_EQ(judge(d), "cuo");
    // The choice moves while the overlay plays; the verdict showing stays.
    d.click(right());
    EXPECT_EQ(frameOf(d, right()), 2);
    EXPECT_EQ(frameOf(d, other()), 1);
    EXPECT_EQ(d.overlay(), "cuo");
    d.click("da");
    EXPECT_EQ(d.overlay(), "cuo") << "da stays locked while the overlay plays";
    waitOverlayGone(d);
    d.click(right());
    EXPECT_EQ(frameOf(d, right()), 2) << "clicking the picked item leaves it picked";
    EXPECT_EQ(judge(d), "dui");
    d.click("restart");
    EXPECT_EQ(frameOf(d, "a1"), 1);
    EXPECT_EQ(frameOf(d, "a2"), 1);
    EXPECT_EQ(d.overlay(), "dui") << "the overlay plays on";
    waitOverlayGone(d);
    EXPECT_EQ(judge(d), "cuo") << "after the restart nothing is picked";
}

TEST_P(ChoiceE2E, PageChain) { expectPageChain(d, contentRoot, row->lesson, row->page, row->wired, {}); }

INSTANTIATE_TEST_SUITE_P(Tables, ChoiceE2E, ::testing::ValuesIn(rowsOf(tools::choicePages())), nameOf<tools::ChoiceRow>);

// ---- instant taps ----------------------------------------------------------------------------

class InstantE2E : public ::testing::TestWithParam<const tools::InstantRow*> {
protected:
    void SetUp() override {
        row = GetParam();
        if (!generated(row->lesson, row->page)) GTEST_SKIP() << pathOf(row->lesson, row->page) << " not generated";
        ASSERT_TRUE(openPage(d, row->lesson, row->page));
    }
    bool isRight(int k) const { return std::find(row->rights.begin(), row->rights.end(), k) != row->rights.end(); }
    // First wrong index, counting from 1: with rights 1 and 3 it gives 2. A row with no wrong item
    // gives 0, which is outside the counted items, so the tap test needs rows with at least one
    // wrong place.
    int aWrong() const {
        for (int k = 1; k <= row->items; ++k)
            if (!isRight(k)) return k;
        return 0;
    }
    double alpha(int k) { return d.node("a" + std::to_string(k))->alpha(); }
    driver::Driver d{contentRoot, 3};
    const tools::InstantRow* row = nullptr;
};

// Items are hidden through alpha 0 and still take clicks; a right tap raises alpha to 1. duimc
// answers right taps and cuomc wrong ones, each resting on frame 1 at first and standing on frame
// 2 just after its tap.
TEST_P(InstantE2E, EachTapIsAnsweredOnThePage) {
    for (int k = 1; k <= row->items; ++k) EXPECT_EQ(alpha(k), 0) << "a" << k;
    EXPECT_EQ(frameOf(d, "duimc"), 1);
    EXPECT_EQ(frameOf(d, "cuomc"), 1);
    int wrong = aWrong();
    d.click("a" + std::to_string(wrong));
    EXPECT_EQ(alpha(wrong), 0) << "a wrong place stays invisible";
    EXPECT_EQ(frameOf(d, "cuomc"), 2);
    EXPECT_EQ(frameOf(d, "duimc"), 1);
    // Lets cuomc run past frame 2. The check after the right tap needs that: a frame above 2 shows
    // the clip was neither sent back to rest nor started over.
    d.wait(250);
    int right = row->rights.front();
    d.click("a" + std::to_string(right));
    EXPECT_EQ(alpha(right), 1);
    EXPECT_EQ(frameOf(d, "duimc"), 2);
    EXPECT_GT(frameOf(d, "cuomc"), 2) << "both clips play at once";
    d.wait(250);
    d.click("a" + std::to_string(right));
    EXPECT_EQ(alpha(right), 1) << "a found place keeps showing";
    EXPECT_EQ(frameOf(d, "duimc"), 2) << "and starts its clip again";
    for (int k : row->rights) d.click("a" + std::to_string(k));
    d.click("da");
    d.wait(3000);
    EXPECT_EQ(d.overlay(), "none") << "no completion feedback, da does nothing";
    auto dui = std::dynamic_pointer_cast<rt::Clip>(d.node("duimc"));
    EXPECT_FALSE(dui->playing()) << "the clip comes to rest";
    d.click("restart");
    for (int k = 1; k <= row->items; ++k) EXPECT_EQ(alpha(k), 0) << "a" << k << " after restart";
}

TEST_P(InstantE2E, PageChain) {
    expectPageChain(d, contentRoot, row->lesson, row->page, row->wired, row->unwired);
    // Opened afresh, so that the title sound is looked for right after an opening. The comparison
    // works both ways: tiandi1 must play it and a page of another name must not.
    ASSERT_TRUE(openPage(d, row->lesson, row->page));
    EXPECT_EQ(d.playing("title_sond"), row->page == "tiandi1") << "the title sound on the section entry page";
}

INSTANTIATE_TEST_SUITE_P(Tables, InstantE2E, ::testing::ValuesIn(rowsOf(tools::instantPages())), nameOf<tools::InstantRow>);

// ---- order taps ------------------------------------------------------------------------------

class OrderTap : public ::testing::Test {
protected:
    void SetUp() override {
        const auto& row = tools::orderPage();
        if (!generated(row.lesson, row.page)) GTEST_SKIP() << "lesson 4 tiandi4 not generated";
        ASSERT_TRUE(openPage(d, row.lesson, row.page));
        page = pageOf<tools::taps::OrderTapPage>(d);
        ASSERT_TRUE(page);
    }
    // The lines that show and the items still visible, as strings of indices.
    std::string lines() {
        std::string s;
        for (int k = 0; k < 4; ++k)
            if (d.node("line" + std::to_string(k))->visible()) s += char('0' + k);
        return s;
    }
    std::string items() {
        std::string s;
        for (int k = 0; k < 6; ++k)
            if (d.node("a" + std::to_string(k))->visible()) s += char('0' + k);
        return s;
    }
    // Taps, each followed by a short wait; the click sound each tap starts ("-": none).
    std::string tapAll(const std::vector<int>& taps) {
        std::string sounds;
        for (int k : taps) {
            // The channel before the click is kept for comparison. If the click leaves it
            // unchanged, no sound was started and the tap is noted as -, which is how a tap on a
            // hidden item shows.
            auto before = page->frame()->channel();
            d.click("a" + std::to_string(k));
            auto c = page->frame()->channel();
            sounds += c == before || !c ? "-" : c->symbol() == "Rsond" ? "R" : c->symbol() == "Wsond" ? "W" : "?";
            d.wait(100);
        }
        return sounds;
    }
    driver::Driver d{contentRoot, 3};
    tools::taps::OrderTapPage* page = nullptr;
};

TEST_F(OrderTap, TapSequences) {
    struct Case {
        std::vector<int> taps;
        std::string sounds, lines, items, overlay;
    };
    // In the second case 2 is wrong because 0 is due, 0 is right, 3 is wrong because 1 is due,
    // then 1, 2 and 3 are right: WRWRRR. Wrong taps neither undo progress nor hide anything. Items
    // 4 and 5 have no line and are wrong whenever they are tapped.
    const std::vector<Case> cases = {
        {{0, 1, 2, 3}, "RRRR", "0123", "45", "dui"},
        {{2, 0, 3, 1, 2, 3}, "WRWRRR", "0123", "45", "dui"},  // out of order first: nothing changes
        {{4, 5, 0, 4}, "WWRW", "0", "12345", "none"},          // decoys, at any time
        {{0, 1, 3}, "RRW", "01", "2345", "none"},              // a step skipped
        {{0, 0, 1}, "R-R", "01", "2345", "none"},              // a hidden item takes no tap
    };
    for (const auto& c : cases) {
        // Each case starts on a newly opened page, and page is fetched again because the earlier
        // pointer belongs to the page opened before.
        ASSERT_TRUE(openPage(d, 4, "tiandi4"));
        page = pageOf<tools::taps::OrderTapPage>(d);
        EXPECT_EQ(lines(), "");
        EXPECT_EQ(tapAll(c.taps), c.sounds);
        EXPECT_EQ(lines(), c.lines);
        EXPECT_EQ(items(), c.items);
        d.tickOnce();
        d.tickOnce();
        EXPECT_EQ(d.overlay(), c.overlay);
    }
}

TEST_F(OrderTap, ClickSoundsOverlapAndRestartLeavesTheOverlay) {
    // No wait comes between these two clicks, so the first sound is still running when the second
    // starts. a0 also counts as the first step of the order, which leaves 1, 2 and 3.
    d.click("a0");
    d.click("a4");
    EXPECT_TRUE(d.playing("Rsond")) << "a click sound does not stop the one still playing";
    EXPECT_TRUE(d.playing("Wsond"));
    tapAll({1, 2, 3});
    d.tickOnce();
    d.tickOnce();
    EXPECT_EQ(d.overlay(), "dui");
    d.click("restart");
    EXPECT_EQ(lines(), "");
    EXPECT_EQ(items(), "012345");
    EXPECT_EQ(d.overlay(), "dui") << "the overlay plays on";
    tapAll({0, 1, 2, 3});
    d.tickOnce();
    d.tickOnce();
    // The restart left the first overlay running, and finishing the order again adds one beside it
    // rather than replacing it: 1 + 1 = 2.
    EXPECT_EQ(page->feedback()->active(), 2) << "a second right feedback while the first still shows";
    waitOverlayGone(d);
    EXPECT_EQ(page->feedback()->active(), 0);
    EXPECT_FALSE(page->frame()->answerLocked()) << "da is never locked";
    d.click("da");
    d.wait(300);
    EXPECT_EQ(d.overlay(), "none") << "da has no handler";
}

TEST_F(OrderTap, PageChain) {
    const auto& row = tools::orderPage();
    expectPageChain(d, contentRoot, row.lesson, row.page, row.wired, row.unwired);
}

// ---- answer reveal and frame-only pages ------------------------------------------------------

class RevealE2E : public ::testing::TestWithParam<const tools::RevealRow*> {
protected:
    void SetUp() override {
        row = GetParam();
        if (!generated(row->lesson, row->page)) GTEST_SKIP() << pathOf(row->lesson, row->page) << " not generated";
        ASSERT_TRUE(openPage(d, row->lesson, row->page));
    }
    driver::Driver d{contentRoot, 3};
    const tools::RevealRow* row = nullptr;
};

TEST_P(RevealE2E, AnswerAndRestart) {
    // These rows expect no answer to reveal, so the test ends here, before mc is looked up. The
    // same screen object, no overlay and no trace show that both buttons did nothing.
    if (row->form == tools::RevealForm::FrameOnly) {
        auto before = d.currentScreen();
        d.takeTraces();
        d.click("da");
        d.click("restart");
        d.wait(500);
        EXPECT_EQ(d.currentScreen(), before);
        EXPECT_EQ(d.overlay(), "none");
        EXPECT_TRUE(d.takeTraces().empty()) << "restart and da do nothing";
        return;
    }
    auto mc = d.node("mc");
    ASSERT_TRUE(mc);
    EXPECT_FALSE(mc->visible());
    // Both buttons set mc rather than toggle it, so a restart may come first and da may be clicked
    // twice. A toggle would show mc here and hide it at the second da.
    d.click("restart");
    EXPECT_FALSE(mc->visible()) << "restart while hidden keeps it hidden";
    d.click("da");
    EXPECT_TRUE(mc->visible());
    d.click("da");
    d.wait(500);
    EXPECT_TRUE(mc->visible()) << "da again keeps it showing";
    EXPECT_EQ(d.overlay(), "none") << "nothing is judged";
    EXPECT_FALSE(pageOf<tools::taps::RevealPage>(d)->frame()->answerLocked());
    d.click("restart");
    EXPECT_FALSE(mc->visible());
}

TEST_P(RevealE2E, PageChain) { expectPageChain(d, contentRoot, row->lesson, row->page, row->wired, row->unwired); }

INSTANTIATE_TEST_SUITE_P(Tables, RevealE2E, ::testing::ValuesIn(rowsOf(tools::revealPages())), nameOf<tools::RevealRow>);

}  // namespace
