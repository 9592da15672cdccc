// The marks page on the generated content: the pen without a tray, the marks it toggles, the tiles'
// stocks and scale, the judge's order (marks first, then the row), the restart, the stacking of pen,
// clones and feedback, and the page answered right and wrong end to end.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "pages/combined/marks/marks_page.h"
#include "tests/pages/page_support.h"

namespace {

using namespace page_tests;
using combined::MarksPage;
using combined::MarksRow;

const std::string contentRoot = CONTENT_DIR;
// Dereferences the lookup at once, so the table must hold this page; the fixture asserts that
// before it opens anything.
const MarksRow& row() { return *combined::findMarksPage(22, "tiandi3"); }

class MarksPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(combined::findMarksPage(22, "tiandi3"), nullptr);
        if (!std::filesystem::exists(contentRoot + "/" + lessonPath(22, "tiandi3") + ".json")) GTEST_SKIP();
        ASSERT_TRUE(openPage(d, 22, "tiandi3")) << currentPath(d);
        page = pageOf<MarksPage>(d);
        // Checked once here so that the tests can reach engine, pen and marks without null checks
        // of their own.
        ASSERT_TRUE(page && page->engine() && page->pen() && page->marks());
    }
    std::string mark(int k) const { return "b" + std::to_string(k); }
    double alpha(int k) { return d.node(mark(k))->alpha(); }
    // A failed assertion leaves only this helper, not the calling test, which goes on with its
    // next step. The tick lets the page act on the click before anything is read.
    void tap(const std::string& name) {
        ASSERT_TRUE(d.click(name)) << name;
        d.tickOnce();
    }
    void place(const std::string& label, int slot) { dropTile(d, row().labels, label, slot); }
    void fillRow(const std::vector<std::string>& answer) { page_tests::fillRow(d, row().labels, answer); }
    // Taps the marks whose state is nonzero, so 1, 0, 1 taps b0 and b2. As a tap toggles, the
    // result equals the states only when every mark starts hidden and the pen is already in hand.
    void setMarks(const std::vector<int>& states) {
        for (int k = 0; k < int(states.size()); ++k)
            if (states[size_t(k)]) tap(mark(k));
    }
    // Position among the page's direct children; a higher index lies further up, which is how the
    // stacking tests compare pen, clones and feedback.
    int depthOf(const rt::NodePtr& n) { return page->self()->indexOf(n.get()); }
    driver::Driver d{contentRoot, 4};
    MarksPage* page = nullptr;
};

TEST(MarksTable, StocksScaleAndAnswerFitTheTiles) {
    const MarksRow& r = row();
    ASSERT_EQ(r.labels, (std::vector<std::string>{"3", "5", "6", "7", "15", "18", "19", "20"}));
    const int stocks[] = {4, 4, 1, 2, 1, 1, 1, 2};
    // The stocks add up to 16, as many as the answer has slots. With no label allowed above its
    // stock below, the right answer must use every copy.
    for (int k = 0; k < 8; ++k) EXPECT_EQ(combined::stockOf(r, k), stocks[k]) << "a" << k;
    EXPECT_EQ(r.scale, 0.6);
    ASSERT_EQ(r.duiArr.size(), 16u);
    ASSERT_EQ(r.BduiArr.size(), 5u);
    std::map<std::string, int> used;
    for (const auto& a : r.duiArr) ++used[a];
    for (const auto& [label, n] : used) {
        // The label's position in the list is also its tile number, so it must be found before it
        // can be used to ask for the stock.
        auto it = std::find(r.labels.begin(), r.labels.end(), label);
        ASSERT_NE(it, r.labels.end()) << label;
        EXPECT_LE(n, combined::stockOf(r, int(it - r.labels.begin()))) << label;
    }
    for (int s : r.BduiArr) EXPECT_TRUE(s == 0 || s == 1);
}

TEST_F(MarksPageTest, OpensQuietWithMarksHiddenAndThePenAtHome) {
    EXPECT_TRUE(d.silent()) << "the page plays nothing at entry";
    for (int k = 0; k < 5; ++k) EXPECT_EQ(alpha(k), 0) << mark(k);
    EXPECT_FALSE(page->pen()->isPen);
    EXPECT_LT(depthOf(d.node("pen")), depthOf(page->engine()->toyBox)) << "until picked up, the pen lies under the clones";
    for (int i = 0; i < 16; ++i) EXPECT_EQ(d.textOf("sa" + std::to_string(i)), "99");
}

TEST_F(MarksPageTest, MarksToggleOnlyWithThePenInHand) {
    tap(mark(0));
    EXPECT_EQ(alpha(0), 0) << "a tap before the pick-up";
    tap("pen");
    EXPECT_TRUE(page->pen()->isPen);
    tap(mark(0));
    EXPECT_EQ(alpha(0), 1);
    EXPECT_EQ(alpha(1), 0) << "only the tapped mark changes";
    tap(mark(0));
    EXPECT_EQ(alpha(0), 0) << "a second tap hides it again";
    // The pen follows the pointer: its tip is where the child last pointed.
    rt::Point at = originOf(d.node("pen"));
    // The last click was on b0, so the held pen should sit at that mark's centre, give or take one
    // unit for rounding.
    rt::Point b0 = d.node(mark(0))->bounds().centre();
    EXPECT_NEAR(at.x, b0.x, 1);
    EXPECT_NEAR(at.y, b0.y, 1);
}

// Uses up each tile in turn. Tile a3 has a stock of 2: it must be visible before both drags and
// hidden after the second.
TEST_F(MarksPageTest, EachTileHidesAtItsStockAndItsClonesTakeScaleAndLabel) {
    for (int k = 0; k < 8; ++k) {
        int stock = combined::stockOf(row(), k);
        std::string tile = "a" + std::to_string(k);
        for (int n = 1; n <= stock; ++n) {
            ASSERT_TRUE(d.node(tile)->visible()) << tile << " before copy " << n;
            // Dropped clear of the slots, the copy stays lying on the page and still counts
            // against the stock.
            dragTo(d, tile, 700, 250);  // over the cards: on no slot
        }
        EXPECT_FALSE(d.node(tile)->visible()) << tile << " hides at its copy " << stock;
        // Clones are kept by tile number, so the newest copy of tile k is the last in list k.
        const auto& clones = page->engine()->newToyArr[size_t(k)];
        ASSERT_EQ(int(clones.size()), stock);
        EXPECT_DOUBLE_EQ(clones.back()->scaleX(), 0.6);
        EXPECT_DOUBLE_EQ(clones.back()->scaleY(), 0.6);
        EXPECT_EQ(tiles::txtOf(clones.back()), row().labels[size_t(k)]);
    }
    EXPECT_EQ(page->selfCheck(), "");
}

// The judge: marks first, the row only when every mark agrees.
struct JudgeCase {
    // Serves both as the printed form of the case and, once cleaned of punctuation, as its test
    // name.
    const char* what;
    int markOff;    // -1: every mark as BduiArr says; k: mark k the other way
    int slotOff;    // -1: the row right; i: slot i left empty
    bool swapTwo;   // two slots of different numbers exchanged
    const char* verdict;
};

// gtest finds this by the type's namespace, so it has to stay beside JudgeCase; without it a
// failure would print the struct as raw bytes.
void PrintTo(const JudgeCase& c, std::ostream* os) { *os << c.what; }

// Adds a parameter to the plain fixture instead of changing it, so the same SetUp and helpers
// serve the TEST_F tests as well.
class MarksJudge : public MarksPageTest, public ::testing::WithParamInterface<JudgeCase> {};

TEST_P(MarksJudge, MarksThenRow) {
    const JudgeCase& c = GetParam();
    // Has to come before the marks are set, because without the pen the taps would change nothing.
    tap("pen");
    std::vector<int> states = row().BduiArr;
    // Turns one state round, 1 to 0 or 0 to 1, on a copy; the final loop compares the page with
    // this altered list and not with the right answer.
    if (c.markOff >= 0) states[size_t(c.markOff)] = 1 - states[size_t(c.markOff)];
    setMarks(states);
    std::vector<std::string> answer = row().duiArr;
    // The first two answers must differ, or the exchange would leave the row right.
    if (c.swapTwo) std::swap(answer[0], answer[1]);
    for (int i = 0; i < 16; ++i)
        if (i != c.slotOff) place(answer[size_t(i)], i);
    EXPECT_EQ(judge(d), c.verdict);
    // A wrong verdict keeps everything as it is; a second try after the movie can be right.
    waitOverlayGone(d);
    EXPECT_FALSE(page->frame()->answerLocked());
    for (int k = 0; k < 5; ++k) EXPECT_EQ(alpha(k), states[size_t(k)]) << mark(k);
}

// Each wrong case departs from the right answer in a single way, so a failed verdict points to the
// part of the judge that let it through.
INSTANTIATE_TEST_SUITE_P(Cases, MarksJudge,
                         ::testing::Values(JudgeCase{"all right", -1, -1, false, "dui"},
                                           JudgeCase{"marks right, one slot empty", -1, 9, false, "cuo"},
                                           JudgeCase{"marks right, two numbers swapped", -1, -1, true, "cuo"},
                                           JudgeCase{"row right, a wanted mark missing", 0, -1, false, "cuo"},
                                           JudgeCase{"row right, an extra mark", 3, -1, false, "cuo"},
                                           JudgeCase{"row right, the last mark off", 4, -1, false, "cuo"}),
                         [](const auto& info) {
                             // Each character that is not a letter or digit becomes an underscore,
                             // as gtest names require: "marks right, one slot empty" turns into
                             // marks_right__one_slot_empty.
                             std::string n = info.param.what;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

TEST_F(MarksPageTest, WrongThenCorrectedIsRight) {
    tap("pen");
    fillRow(row().duiArr);
    EXPECT_EQ(judge(d), "cuo") << "no mark shown";
    waitOverlayGone(d);
    // The pen is still in hand and all marks are still hidden after the wrong verdict, so these
    // taps give exactly the wanted states while the row stays filled.
    setMarks(row().BduiArr);
    EXPECT_EQ(judge(d), "dui");
}

TEST_F(MarksPageTest, RestartWithThePenInHandPutsItHomeAndHidesTheMarks) {
    // Read before the pick-up, since the pen leaves this place as soon as it follows the pointer.
    rt::Point home = originOf(d.node("pen"));
    tap("pen");
    setMarks({1, 1, 1, 1, 1});
    place("3", 0);
    place("20", 3);
    d.move(900, 700);
    d.tickOnce();
    // Makes sure the pen really is away from home; otherwise the comparisons after the restart
    // would pass without showing anything.
    ASSERT_NE(originOf(d.node("pen")).x, home.x);
    tap("restart");
    EXPECT_FALSE(page->pen()->isPen);
    EXPECT_FALSE(page->pen()->following());
    EXPECT_EQ(originOf(d.node("pen")).x, home.x);
    EXPECT_EQ(originOf(d.node("pen")).y, home.y);
    // Being home right after the restart is not enough: a pen still tied to the pointer would move
    // with this step.
    d.move(300, 700);
    d.tickOnce();
    EXPECT_EQ(originOf(d.node("pen")).x, home.x) << "it no longer follows";
    for (int k = 0; k < 5; ++k) EXPECT_EQ(alpha(k), 0) << mark(k);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(d.textOf("sa" + std::to_string(i)), "99");
    for (int k = 0; k < 8; ++k) EXPECT_TRUE(d.node("a" + std::to_string(k))->visible());
    EXPECT_EQ(page->engine()->toyBox->numChildren(), 0);
    tap(mark(2));
    EXPECT_EQ(alpha(2), 0) << "a tap after the restart, before the pen is taken again";
    tap("pen");
    tap(mark(2));
    EXPECT_EQ(alpha(2), 1);
    EXPECT_EQ(judge(d), "cuo");
}

TEST_F(MarksPageTest, APenPickedUpDuringFeedbackLiesAboveItAndAboveLaterClones) {
    auto pen = d.node("pen");
    EXPECT_EQ(judge(d), "cuo");
    // The movie is the page's last child just after the verdict; it has to be fetched now, because
    // the pick-up below puts the pen above it.
    auto overlay = page->self()->children().back();
    ASSERT_NE(overlay, pen) << "the feedback movie lies on top";
    tap("pen");  // picked up while the movie plays
    ASSERT_TRUE(page->pen()->isPen);
    EXPECT_GT(depthOf(pen), depthOf(overlay));
    // Dropping a tile while the pen is held could disturb both the stacking and the pen's state,
    // so both are checked afterwards.
    place("5", 1);  // a clone made with the pen in hand
    EXPECT_EQ(d.textOf("sa1"), "5");
    EXPECT_GT(depthOf(pen), depthOf(page->engine()->toyBox)) << "the clone lies beneath the pen";
    EXPECT_TRUE(page->pen()->isPen) << "working the tiles leaves the pen in hand";
}

TEST_F(MarksPageTest, APressOnACloneOverAMarkTakesTheClone) {
    tap("pen");
    rt::Point b0 = d.node(mark(0))->bounds().centre();
    dragTo(d, "a1", b0.x, b0.y);  // a "5" left lying on the first card
    // Index 1 is tile a1, and the copy just dropped is the last in its list.
    auto clone = page->engine()->newToyArr[1].back();
    EXPECT_NEAR(originOf(clone).x, b0.x, 1);
    d.clickAt(b0.x, b0.y);
    d.tickOnce();
    EXPECT_EQ(alpha(0), 0) << "the click takes the clone, the mark stays hidden";
    rt::Point s1 = d.node("sa2")->bounds().centre();
    // Drags the clone by its position, because a press by name would aim at the tile. The pointer
    // covers the way in four equal steps with a tick after each: a distance of 200 is crossed at
    // 50, 100, 150 and 200.
    d.pressAt(b0.x, b0.y);
    for (int i = 1; i <= 4; ++i) {
        d.move(b0.x + (s1.x - b0.x) * i / 4, b0.y + (s1.y - b0.y) * i / 4);
        d.tickOnce();
    }
    d.releaseAt(s1.x, s1.y);
    d.tickOnce();
    EXPECT_EQ(d.textOf("sa2"), "5") << "the clone was dragged onto the slot";
    EXPECT_EQ(alpha(0), 0);
    // The pen has been in hand since the start, so only the clone kept the mark from taking the
    // earlier click.
    tap(mark(0));
    EXPECT_EQ(alpha(0), 1) << "with the clone gone the mark takes the tap";
}

TEST_F(MarksPageTest, PageButtonsLeadAlongTheLessonsChain) {
    expectPageChain(d, contentRoot, 22, "tiandi3", row().wired, {});
    // tiandi4 is reached only through this page: its way back leads here again.
    ASSERT_TRUE(openPage(d, 22, "tiandi3"));
    // Goes forward and back through the buttons themselves; each wait gives the page change time
    // to finish before the path is read.
    tap("g4");
    d.wait(300);
    EXPECT_EQ(currentPath(d), lessonPath(22, "tiandi4"));
    tap("g3");
    d.wait(300);
    EXPECT_EQ(currentPath(d), lessonPath(22, "tiandi3"));
}

}  // namespace
