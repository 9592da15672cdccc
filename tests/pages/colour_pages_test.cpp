// The colour pages end to end on the generated content: the colour pens (lesson 10), with a card
// (lesson 12), the record page (lesson 3), the apples page (lesson 13), the crayon page's pair rule
// and the stamp page's labels; each judged page answered right and wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "pages/tools/pens/colour_page.h"
#include "pages/tools/pens/crayon_page.h"
#include "tests/pages/pens_support.h"

namespace {

using namespace pens_tests;
using tools::ColourForm;
using tools::ColourPenPage;

// Reads the current frame of a named node. These tests tell colours apart by frame number, with
// frame 1 as the blank look of a picture.
int frame(driver::Driver& d, const std::string& n) { return tools::frameOf(d.node(n)); }

// There is no SetUp here because each test opens a different lesson. `page` stays null until
// open() has run, so a test must call open() before colour() or anything else that reads `page`.
class ColourPage : public ::testing::Test {
protected:
    // Gives false when the page was not generated, which the tests turn into a skip. A page that
    // fails to open is first recorded as a failure by the EXPECT, and the final check keeps a test
    // from going on without a page or its pens.
    bool open(int lesson, const std::string& p) {
        if (!generated(lesson, p)) return false;
        EXPECT_TRUE(openPage(d, lesson, p)) << currentPath(d);
        page = pageOf<ColourPenPage>(d);
        return page && page->pens();
    }
    // Colours `item` with `tool`, picked up unless it is the one in hand already.
    void colour(const std::string& tool, const std::string& item) {
        // Picks the tool up only when another one, or none, is in hand, so a run of items in one
        // colour needs a single pick-up.
        const auto& h = page->pens()->held();
        if (h.held() != d.node(tool)) clickTick(d, tool);
        d.click(item);
    }
    driver::Driver d{contentRoot, 6};
    ColourPenPage* page = nullptr;
};

// `seArr` holds the frame each picture must end on. Pen k shows frame k + 2 and gives that same
// frame to a picture, so frame 2 comes from pen0 and frame 3 from pen1.
TEST_F(ColourPage, PlainPensAnsweredRightAndWrong) {
    if (!open(10, "tiandi1")) GTEST_SKIP();
    const auto& row = *page->row();
    for (int k = 0; k < 4; ++k) EXPECT_EQ(frame(d, "pen" + std::to_string(k)), k + 2) << "a pen shows its colour";
    // The answer follows from the given value: 6 asks for frame 2, anything else for frame 3. No
    // picture on this page has blank as its answer.
    for (int i = 0; i < row.huaNum; ++i) EXPECT_EQ(row.seArr[size_t(i)], row.given[size_t(i)] == 6 ? 2 : 3) << "picture " << i;
    d.click("hua0");
    EXPECT_EQ(frame(d, "hua0"), 1) << "no pen in hand";
    EXPECT_EQ(judge(d), "cuo") << "nothing coloured";
    // The feedback can still be on the stage when judge() returns, so the tests wait for it to go
    // before they work on.
    waitOverlayGone(d);
    // Turns the wanted frame back into a pen number: an answer of 3 gives 3 - 2 = 1, so pen1
    // colours that picture.
    for (int i = 0; i < row.huaNum; ++i) colour("pen" + std::to_string(row.seArr[size_t(i)] - 2), "hua" + std::to_string(i));
    EXPECT_EQ(judge(d), "dui");
    waitOverlayGone(d);
    // pen2 gives frame 4, which is never an answer here, so this one picture is enough to turn the
    // right page wrong.
    colour("pen2", "hua3");
    EXPECT_EQ(frame(d, "hua3"), 4) << "recoloured with another pen";
    EXPECT_EQ(judge(d), "cuo");
    waitOverlayGone(d);
    clickTray(d);
    d.click("hua3");
    EXPECT_EQ(frame(d, "hua3"), 4) << "after the tray no click colours";
    // A pen is taken up just before the restart, so that finding none in hand afterwards shows the
    // restart put it down.
    clickTick(d, "pen1");
    d.click("restart");
    for (int i = 0; i < row.huaNum; ++i) EXPECT_EQ(frame(d, "hua" + std::to_string(i)), 1);
    EXPECT_FALSE(page->pens()->held().isPen);
    EXPECT_EQ(frame(d, "pen1"), 3) << "pens keep their colours";
    d.click("hua0");
    EXPECT_EQ(frame(d, "hua0"), 1) << "after the restart no pen is in hand";
}

// The verdict needs both the colours and the card. Each wrong step below spoils only one of the
// two, so it shows which half was judged.
TEST_F(ColourPage, CardJudgedWithTheColours) {
    if (!open(12, "tiandi4")) GTEST_SKIP();
    const auto& row = *page->row();
    for (int i = 0; i < row.huaNum; ++i)
        EXPECT_EQ(row.seArr[size_t(i)], tools::valueOf(row.cards[size_t(i)]) == 10 ? 2 : 1) << row.cards[size_t(i)];
    // One pen is enough: a card worth 10 wants frame 2, and the other pictures must stay at frame
    // 1, so they are not clicked.
    clickTick(d, "pen0");
    for (int i = 0; i < row.huaNum; ++i)
        if (row.seArr[size_t(i)] == 2) d.click("hua" + std::to_string(i));
    EXPECT_EQ(judge(d), "cuo") << "colours right, the card at home";
    waitOverlayGone(d);
    dragTo(d, "a1", originOf(d.node("b1")).x, originOf(d.node("b1")).y);
    EXPECT_EQ(judge(d), "cuo") << "the card on the other target";
    waitOverlayGone(d);
    // The release is deliberately 20 and 10 off the target, so an equal x can only come from the
    // snap and not from the drop point.
    dragTo(d, "a1", originOf(d.node("b2")).x + 20, originOf(d.node("b2")).y + 10);
    EXPECT_DOUBLE_EQ(d.node("a1")->x(), d.node("b2")->x()) << "the card snaps onto its target";
    EXPECT_EQ(judge(d), "dui");
    waitOverlayGone(d);
    // The pen taken up before the first judgement is still in hand, and the card still lies on b2,
    // so only this extra colour makes the page wrong.
    d.click("hua1");
    EXPECT_EQ(judge(d), "cuo") << "a picture whose answer is blank, coloured";
    waitOverlayGone(d);
    d.click("restart");
    EXPECT_DOUBLE_EQ(d.node("a1")->x(), page->cards()->cards()[0].home.x) << "restart brings the card home";
}

// Tool a<n> gives frame n + 1, and the pictures are named from b1 while `seArr` and `BoxArr` count
// from 0. An answer of 3 at index 0 therefore means a2 on b1.
TEST_F(ColourPage, RecordOfTwoToolsAnsweredRightAndWrong) {
    if (!open(3, "tiandi3")) GTEST_SKIP();
    const auto& row = *page->row();
    EXPECT_EQ(frame(d, "a1"), 1);
    EXPECT_EQ(frame(d, "a2"), 2);
    for (int i = 0; i < row.huaNum; ++i) EXPECT_EQ(row.seArr[size_t(i)], row.given[size_t(i)] == 3 ? 2 : 3);
    for (int i = 0; i < row.huaNum; ++i) colour("a" + std::to_string(row.seArr[size_t(i)] - 1), "b" + std::to_string(i + 1));
    EXPECT_EQ(page->BoxArr, row.seArr) << "the record follows the frames";
    EXPECT_EQ(judge(d), "dui");
    waitOverlayGone(d);
    // Restart clears the pictures and the record and leaves the tool in hand, still colouring.
    d.click("restart");
    // Frame 1 is the blank look, so a cleared record is a list of ones, not of zeros.
    EXPECT_EQ(page->BoxArr, std::vector<int>(size_t(row.huaNum), 1));
    EXPECT_TRUE(page->pens()->held().isPen);
    d.click("b1");
    // Here `penID` is one less than the frame given, so the tool left in hand is checked without
    // naming which one the last picture needed.
    EXPECT_EQ(frame(d, "b1"), page->pens()->held().penID + 1);
    EXPECT_EQ(page->BoxArr[0], frame(d, "b1"));
    // The restart blanked the other pictures, and no answer on this page is frame 1, so one
    // coloured picture cannot be right.
    EXPECT_EQ(judge(d), "cuo");
}

TEST_F(ColourPage, ApplesAndCardsWithoutAJudge) {
    if (!open(13, "tiandi1")) GTEST_SKIP();
    EXPECT_EQ(d.node("b0")->alpha(), 0) << "hidden targets";
    d.click("apple0");
    EXPECT_EQ(frame(d, "apple0"), 1);
    colour("pen", "apple0");
    EXPECT_EQ(frame(d, "apple0"), 2);
    // A second click with the same pen must leave the apple coloured; it neither toggles back nor
    // steps on to another frame.
    d.click("apple0");
    EXPECT_EQ(frame(d, "apple0"), 2);
    rt::Point b1 = originOf(d.node("b1"));
    dragTo(d, "a3", b1.x + 30, b1.y - 20);
    EXPECT_DOUBLE_EQ(d.node("a3")->x(), d.node("b1")->x());
    EXPECT_EQ(judge(d), "none");
    d.click("restart");
    EXPECT_EQ(frame(d, "apple0"), 1);
    EXPECT_FALSE(page->pens()->held().isPen);
    EXPECT_DOUBLE_EQ(d.node("a3")->x(), page->cards()->cards()[3].home.x);
}

// The node that receives the release is not the card being dragged here. The snap must go by the
// card pressed last, or a0 would stay unsnapped, or a4 be tested in its place.
TEST_F(ColourPage, ACardReleasedOverAnotherCardIsTestedItself) {
    if (!open(13, "tiandi1")) GTEST_SKIP();
    rt::Point b0 = originOf(d.node("b0"));
    auto expectOnB0 = [&](const std::string& card, const char* what) {
        EXPECT_DOUBLE_EQ(originOf(d.node(card)).x, b0.x) << card << ": " << what;
        EXPECT_DOUBLE_EQ(originOf(d.node(card)).y, b0.y) << card << ": " << what;
    };
    ASSERT_TRUE(d.drag("a4", "b0"));
    expectOnB0("a4", "snapped");
    auto root = d.currentScreen()->root();
    // Both checks before the second drag are preconditions: if a0 lay above a4, the release would
    // land on a0 itself and the test would prove nothing.
    ASSERT_LT(root->indexOf(d.node("a0").get()), root->indexOf(d.node("a4").get())) << "a0 passes beneath a4";
    // The hit may be a child drawn inside the card, so the parent is accepted as well as the card.
    auto under = d.stage().hitTarget(b0);
    ASSERT_TRUE(under && (under == d.node("a4") || under->parent() == d.node("a4"))) << "a4 takes the release there";
    // a0 dragged onto the target: the release lands on a4, and a0, the card pressed last, is tested.
    ASSERT_TRUE(d.drag("a0", "b0"));
    expectOnB0("a0", "the card pressed last snaps");
    expectOnB0("a4", "left where it lay");
}

// ---- the crayon page ---------------------------------------------------------------------

class CrayonPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!generated(18, "lian1")) GTEST_SKIP();
        ASSERT_TRUE(openPage(d, 18, "lian1"));
        page = pageOf<tools::CrayonPage>(d);
        ASSERT_TRUE(page && page->crayons());
    }
    // Sets the seven items' frames directly, without crayons or clicks, so that jisuan() can be
    // tried on any colouring.
    void setFrames(const std::array<int, 7>& f) {
        for (int k = 0; k < 7; ++k) page->crayons()->item(k)->stopAt(f[size_t(k)]);
    }
    driver::Driver d{contentRoot, 6};
    tools::CrayonPage* page = nullptr;
};

// The rule has three parts: items 0-1, 2-3 and 4-5 match within each pair, the three pairs use
// three different colours, and item 6 stays at frame 1. For instance 2,2,2,2,4,4,1 matches within
// each pair but fails because two pairs share frame 2.
TEST_F(CrayonPageTest, PairRule) {
    struct Case {
        std::array<int, 7> frames;
        bool right;
        const char* why;
    };
    const Case cases[] = {
        {{1, 1, 1, 1, 1, 1, 1}, false, "all blank"},
        {{2, 2, 3, 3, 4, 4, 1}, true, "three pairs in three colours"},
        {{4, 4, 2, 2, 3, 3, 1}, true, "another assignment"},
        {{2, 2, 3, 3, 4, 4, 2}, false, "b6 coloured"},
        {{2, 2, 2, 2, 4, 4, 1}, false, "two pairs in one colour"},
        {{2, 3, 3, 3, 4, 4, 1}, false, "a pair whose items differ"},
        {{2, 2, 3, 3, 1, 1, 1}, false, "a blank pair"},
    };
    for (const Case& c : cases) {
        setFrames(c.frames);
        EXPECT_EQ(page->jisuan(), c.right) << c.why;
    }
    int rights = 0;
    // Must start in ascending order, since next_permutation ends the loop when it wraps round.
    // From 2,3,4 it visits all 3! = 6 orders.
    std::array<int, 3> perm{2, 3, 4};
    do {
        setFrames({perm[0], perm[0], perm[1], perm[1], perm[2], perm[2], 1});
        rights += page->jisuan();
    } while (std::next_permutation(perm.begin(), perm.end()));
    EXPECT_EQ(rights, 6) << "every assignment of the three crayons is right";
}

// Ties the rule to the content: the cards in a pair have equal values, the pairs differ from one
// another, and the last card matches none. Comparing items 0, 2 and 4 is enough once each is known
// to equal its neighbour.
TEST_F(CrayonPageTest, TheCardsPairAsTheRuleSays) {
    const auto& cards = tools::crayonPage().cards;
    ASSERT_EQ(cards.size(), 7u);
    std::vector<int> v;
    for (const auto& s : cards) v.push_back(tools::valueOf(s));
    EXPECT_EQ(v[0], v[1]);
    EXPECT_EQ(v[2], v[3]);
    EXPECT_EQ(v[4], v[5]);
    for (int k : {0, 2, 4}) EXPECT_NE(v[6], v[size_t(k)]);
    EXPECT_NE(v[0], v[2]);
    EXPECT_NE(v[0], v[4]);
    EXPECT_NE(v[2], v[4]);
}

TEST_F(CrayonPageTest, ColouredByHandRightAndWrong) {
    d.click("b0");
    EXPECT_EQ(frame(d, "b0"), 1) << "no crayon in hand";
    // A crayon's own frame is one lower than the frame it gives: color1 shows 2 but turns its
    // items to 3.
    EXPECT_EQ(frame(d, "color1"), 2) << "a crayon shows its colour number";
    // Crayon p colours items 2p and 2p + 1, so p = 1 takes b2 and b3.
    for (int pair = 0; pair < 3; ++pair) {
        clickTick(d, "color" + std::to_string(pair));
        d.click("b" + std::to_string(2 * pair));
        d.click("b" + std::to_string(2 * pair + 1));
    }
    EXPECT_EQ(frame(d, "b2"), 3) << "color1 gives frame 3";
    EXPECT_EQ(judge(d), "dui");
    waitOverlayGone(d);
    // color2 is still in hand, so b6 leaves frame 1 and breaks the rule that the unpaired item
    // stays blank.
    d.click("b6");
    EXPECT_EQ(judge(d), "cuo");
    waitOverlayGone(d);
    clickTray(d, "penBoard");
    d.click("b5");
    EXPECT_EQ(frame(d, "b5"), 4) << "after the tray clicks change nothing";
    // This restart replaces the whole screen instead of resetting it in place. `page` was taken
    // from the old screen, so the check after the reload finds b6 through the driver.
    auto before = d.currentScreen();
    d.click("restart");
    d.wait(300);
    EXPECT_NE(d.currentScreen(), before) << "the practice page reloads";
    EXPECT_EQ(frame(d, "b6"), 1);
}

// ---- the stamp page ----------------------------------------------------------------------

class StampPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!generated(11, "lian1")) GTEST_SKIP();
        ASSERT_TRUE(openPage(d, 11, "lian1"));
        page = pageOf<tools::StampPage>(d);
        ASSERT_TRUE(page && page->stamps());
    }
    driver::Driver d{contentRoot, 6};
    tools::StampPage* page = nullptr;
};

// Stamp a<n> gives frame n + 1, which makes a0 the one that blanks an item. Unlike the pens, a
// stamp goes on working after the tray click, and the later steps rely on that.
TEST_F(StampPageTest, StampsAnsweredRightAndWrong) {
    const auto& row = tools::stampPage();
    d.click("b1");
    EXPECT_EQ(frame(d, "b1"), 1) << "before any pick-up the items take no click";
    // Only the frames 2 and 3 are stamped, with a1 and a2; items whose answer is 1 are right
    // untouched.
    for (int f = 2; f <= 3; ++f) {
        clickTick(d, "a" + std::to_string(f - 1));
        for (int i = 0; i < int(row.duiFrames.size()); ++i)
            if (row.duiFrames[size_t(i)] == f) d.click("b" + std::to_string(i + 1));
    }
    clickTray(d);
    EXPECT_EQ(judge(d), "dui");
    waitOverlayGone(d);
    // The first item whose answer is blank, as a name number: index 4 would give b5. The row must
    // hold at least one 1, or the number would run past the last item.
    int blank = int(std::find(row.duiFrames.begin(), row.duiFrames.end(), 1) - row.duiFrames.begin()) + 1;
    d.click("b" + std::to_string(blank));
    EXPECT_EQ(frame(d, "b" + std::to_string(blank)), 3) << "after the tray the last stamp still stamps";
    // Earlier traces are taken away first, so the item number looked for below comes from this
    // judgement.
    d.takeTraces();
    EXPECT_EQ(judge(d), "cuo") << "a wrong item ends in the wrong-answer movie";
    EXPECT_TRUE(d.sawTrace(std::to_string(blank)));
    waitOverlayGone(d);
    EXPECT_FALSE(page->frame()->answerLocked()) << "the answer lock is released";
    clickTick(d, "a0");
    d.click("b" + std::to_string(blank));
    EXPECT_EQ(frame(d, "b" + std::to_string(blank)), 1) << "a0 gives the entry look back";
    EXPECT_EQ(judge(d), "dui");
}

}  // namespace

namespace {

// There is deliberately no wait after the judgement, because the pick-up has to happen while the
// movie plays. The last child of the root is drawn on top, so the pen must be last.
TEST_F(ColourPage, APenPickedUpDuringFeedbackLiesAboveTheOverlay) {
    if (!open(10, "tiandi1")) GTEST_SKIP();
    ASSERT_EQ(judge(d), "cuo");
    clickTick(d, "pen2");
    EXPECT_EQ(d.currentScreen()->root()->children().back(), d.node("pen2"));
    EXPECT_EQ(d.overlay(), "cuo") << "the overlay still plays beneath the pen";
}

TEST_F(ColourPage, AFrameThatNamesNoColourLeavesThePictureBlank) {
    if (!open(10, "tiandi1")) GTEST_SKIP();
    // A second set of the same pens whose colour step gives frame 0 (no colour chosen yet).
    tools::ColourPensConfig c;
    c.huaNum = 1;
    c.itemHandler = "noColour";
    c.tools.pickHandler = "noColourPick";
    c.tools.followHandler = "noColourFollow";
    // Stands in for a page whose colour step has nothing to give. Picture frames start at 1, so a
    // 0 must leave the picture as it is.
    c.frameOf = [](const tools::ColourPens&) { return 0; };
    tools::ColourPens zero(*page, c);
    zero.setup();
    // A pen is put in hand first, so the blank result comes from the frame 0 and not from the
    // refusal to colour without a pen.
    zero.held().penChoose(1);
    zero.huaFun(0);
    EXPECT_EQ(frame(d, "hua0"), 1);
    zero.held().fangxia();
}

TEST_F(ColourPage, ToolsRaisedOnceAtSetUpStayWhereTheyLieWhenPickedUp) {
    if (!open(10, "tiandi1")) GTEST_SKIP();
    // The variation of a held tool raised at set-up: a pick-up neither raises it nor sends it home.
    tools::HeldToolConfig hc{.form = tools::HeldForm::OneTool, .name = "pen3", .tray = "", .raiseAtPickUp = false,
                             .pickHandler = "onePick", .followHandler = "oneFollow"};
    tools::HeldTool one(*page, hc);
    one.setup();
    one.raise();
    auto root = d.currentScreen()->root();
    auto pen = d.node("pen3");
    ASSERT_EQ(root->children().back(), pen);
    // The new layer takes the top place from the pen. If the pick-up raised the tool, the pen
    // would become the last child again and the final order check would fail.
    auto layer = std::make_shared<rt::Container>();
    root->addChild(layer);  // a layer made after the raise lies above the tool
    d.move(400, 300);
    // The pointer is already at 400, 300, yet choosing the tool does not move it. Only the next
    // tick brings it to the pointer, which is why x is read once before the tick and once after.
    one.penChoose(0);
    EXPECT_EQ(pen->x(), one.p.x) << "where it lay until the next tick";
    d.tickOnce();
    EXPECT_EQ(pen->x(), 400);
    EXPECT_EQ(root->children().back(), layer) << "not raised at the pick-up";
    EXPECT_TRUE(one.isPen);
}

}  // namespace
