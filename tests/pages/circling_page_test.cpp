// The circling practice page on the generated content: its row fits what the page shows, the crayon
// arms circling only by a full click and keeps its own press look, one picture at most is circled,
// the answer needs both the circled picture and the row, the tiles' stocks, the clone layer above
// the pictures, the reload restart, and the lesson menu's practice entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "pages/combined/circling/circling_page.h"
#include "runtime/render/damage.h"
#include "tests/pages/page_support.h"

namespace {

using namespace page_tests;
using combined::CirclingPage;
using combined::CirclingRow;

const std::string contentRoot = CONTENT_DIR;
// Expected answers are read from this row instead of being spelled out, so the tests move along
// with the table. The stock list in EachTileHidesWhenItsStockIsUsed is the exception and is
// written out.
const CirclingRow& row = combined::circlingPage();

// Checks the table alone, without opening a page. The size assertions come first because the loops
// below index fixed ranges of 4 and 8.
TEST(CirclingTable, AnswerDataFitsThePage) {
    ASSERT_EQ(row.picCurrentFrame.size(), 4u);
    ASSERT_EQ(row.pictures.size(), 4u);
    EXPECT_EQ(std::count(row.picCurrentFrame.begin(), row.picCurrentFrame.end(), 2), 1);
    // Comparing the two conditions with == checks both directions: the picture marked 2 must have
    // the asked value, and no picture left unmarked may have it.
    for (size_t k = 0; k < 4; ++k)
        EXPECT_EQ(row.picCurrentFrame[k] == 2, row.pictures[k].left() == row.asked) << "picture " << k;
    ASSERT_EQ(row.duiArr.size(), 8u);
    ASSERT_EQ(row.sums.size(), 8u);
    std::map<std::string, int> used;
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(std::to_string(row.sums[i].left()), row.duiArr[i]) << "slot " << i;
        ++used[row.duiArr[i]];
    }
    ASSERT_EQ(row.stocks.size(), row.labels.size());
    // Labels and stocks are parallel lists, so a label's position gives its stock. An answer used
    // in three slots needs a stock of at least 3, or the row could not be filled by dragging. The
    // assertion on the iterator must stay ahead of the subtraction, which would otherwise index
    // past the end.
    for (const auto& [label, n] : used) {
        auto it = std::find(row.labels.begin(), row.labels.end(), label);
        ASSERT_NE(it, row.labels.end()) << label;
        EXPECT_LE(n, row.stocks[size_t(it - row.labels.begin())]) << label;
    }
}

class CirclingPageTest : public ::testing::Test {
protected:
    // Skips when the generated lesson file is absent. The fatal assertions keep a test body from
    // running with a null page or engine.
    void SetUp() override {
        if (!std::filesystem::exists(contentRoot + "/" + lessonPath(23, "lian1") + ".json")) GTEST_SKIP();
        ASSERT_TRUE(openPage(d, 23, "lian1"));
        page = pageOf<CirclingPage>(d);
        ASSERT_TRUE(page && page->engine());
    }
    // Gives -1 when the node is not a clip, a value no frame expectation here uses, so a wrong
    // path fails the comparison instead of dereferencing null.
    int frameOf(const std::string& path) {
        auto c = std::dynamic_pointer_cast<rt::Clip>(d.node(path));
        return c ? c->currentFrame() : -1;
    }
    std::vector<int> pictureFrames() {
        std::vector<int> out;
        for (int k = 0; k < 4; ++k) out.push_back(frameOf("btnP" + std::to_string(k)));
        return out;
    }
    // The member hides the helper of the same name, so the call has to be qualified or it would
    // look for a matching member overload.
    void fillRow(const std::vector<std::string>& answers) { page_tests::fillRow(d, row.labels, answers); }
    // Relies on frame value 2 being present in the table. Without it the result would be 4, one
    // past the last picture, and AnswerDataFitsThePage guards against that.
    int rightPicture() { return int(std::find(row.picCurrentFrame.begin(), row.picCurrentFrame.end(), 2) - row.picCurrentFrame.begin()); }
    std::string verdict() { return judgeAndWait(d); }
    driver::Driver d{contentRoot, 11};
    // Points at the page of the screen open when it was fetched. A test that opens the page again
    // or restarts it must fetch this anew before using it.
    CirclingPage* page = nullptr;
};

TEST_F(CirclingPageTest, PicturesTakeNoCircleBeforeTheCrayonIsClicked) {
    for (int k = 0; k < 4; ++k) d.click("btnP" + std::to_string(k));
    d.tickOnce();
    EXPECT_FALSE(page->isPen);
    EXPECT_EQ(pictureFrames(), (std::vector<int>{1, 1, 1, 1}));
}

// Press and release are sent separately so that each half of a click can be checked alone. Arming
// needs both halves on the crayon: pressing there and releasing elsewhere leaves isPen false, and
// so does the reverse.
TEST_F(CirclingPageTest, CrayonKeepsItsOwnPressLookAndArmsOnlyOnAClick) {
    d.wait(500);
    EXPECT_EQ(frameOf("color0"), 1) << "the crayon rests on its first frame";
    EXPECT_EQ(frameOf("color0/bg"), 1);
    rt::Point c = d.node("color0")->bounds().centre();
    d.pressAt(c.x, c.y);
    EXPECT_EQ(frameOf("color0/bg"), 2) << "pressed look";
    d.releaseAt(960, 1050);  // away from it
    d.tickOnce();
    EXPECT_EQ(frameOf("color0/bg"), 2) << "the pressed look stays";
    EXPECT_FALSE(page->isPen);
    // Clicking a picture confirms that the half click did not arm circling, beyond what the flag
    // says.
    d.click("btnP1");
    EXPECT_EQ(frameOf("btnP1"), 1);
    // A later release over the crayon, whatever was pressed, shows the plain look; no click, no arming.
    d.pressAt(960, 1050);
    d.releaseAt(c.x, c.y);
    EXPECT_EQ(frameOf("color0/bg"), 1);
    EXPECT_FALSE(page->isPen);
    // A full click arms circling for good; the crayon shows nothing of it.
    d.click("color0");
    EXPECT_TRUE(page->isPen);
    EXPECT_EQ(frameOf("color0/bg"), 1);
    EXPECT_EQ(frameOf("color0"), 1);
    d.click("color0");
    EXPECT_TRUE(page->isPen) << "a second click changes nothing";
}

// Each check collects damage twice: the first result is dropped and serves as the baseline, and
// the second must be empty after a further second of running. An idle animation or a repeated
// frame change would show up in it.
TEST_F(CirclingPageTest, AtRestNothingIsRedrawn) {
    rt::DamageTracker damage;
    d.wait(300);
    damage.collect(d.stage(), 1920, 1080);
    d.wait(1000);
    EXPECT_TRUE(damage.collect(d.stage(), 1920, 1080).empty()) << "the crayon and the pictures rest";
    d.click("color0");
    d.click("btnP3");
    // Gives the changes from the two clicks time to settle before the new baseline is taken.
    d.wait(100);
    damage.collect(d.stage(), 1920, 1080);
    d.wait(1000);
    EXPECT_TRUE(damage.collect(d.stage(), 1920, 1080).empty()) << "and rest again after a circle";
}

// A circle is frame 2 on the picture, and choosing another one moves it. After btnP2 the frames
// are 1, 1, 2, 1; after btnP0 they are 2, 1, 1, 1, so the old circle is cleared by the new click.
TEST_F(CirclingPageTest, OnlyThePictureClickedLastIsCircled) {
    d.click("color0");
    d.click("btnP2");
    EXPECT_EQ(pictureFrames(), (std::vector<int>{1, 1, 2, 1}));
    d.click("btnP0");
    EXPECT_EQ(pictureFrames(), (std::vector<int>{2, 1, 1, 1}));
    d.click("btnP0");
    d.wait(300);
    EXPECT_EQ(pictureFrames(), (std::vector<int>{2, 1, 1, 1})) << "clicking the circled one keeps it";
}

TEST_F(CirclingPageTest, RightOnlyWhenThePictureAndTheRowAreBothRight) {
    const int right = rightPicture();
    // The modulo keeps the index within the four pictures: with the right one at 3, the other is
    // 0. It can never equal the right one.
    const int other = (right + 1) % 4;
    std::vector<std::string> oneEmpty = row.duiArr;
    oneEmpty[5].clear();
    std::vector<std::string> swapped = row.duiArr;
    // This makes a wrong row only while the first two slots hold different answers.
    std::swap(swapped[0], swapped[1]);
    struct Case {
        const char* what;
        int circled;  // -1: none
        std::vector<std::string> fill;
        // The picture and the row have separate expectations, so a wrong verdict can be traced to
        // the half that caused it.
        bool flag1, rowRight;
        const char* verdict;
    } cases[] = {
        {"both right", right, row.duiArr, true, true, "dui"},
        {"right picture, one slot empty", right, oneEmpty, true, false, "cuo"},
        {"right picture, two slots swapped", right, swapped, true, false, "cuo"},
        {"right row, another picture circled", other, row.duiArr, false, true, "cuo"},
        {"right row, no picture circled", -1, row.duiArr, false, true, "cuo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a newly opened page, so no circle or clone carries over, and the
        // page pointer is fetched again for the same reason.
        ASSERT_TRUE(openPage(d, 23, "lian1"));
        page = pageOf<CirclingPage>(d);
        ASSERT_TRUE(page);
        if (c.circled >= 0) {
            d.click("color0");
            d.click("btnP" + std::to_string(c.circled));
        }
        fillRow(c.fill);
        // Expected to be empty for the wrong fills too, so it says nothing about whether the
        // answer is right.
        EXPECT_EQ(page->selfCheck(), "");
        EXPECT_EQ(verdict(), c.verdict);
        EXPECT_EQ(page->flag1, c.flag1);
        EXPECT_EQ(page->engine()->isDui, c.rowRight) << "the row is judged whatever the pictures gave";
    }
}

// Only the picture is changed between the two judgements. The second verdict therefore depends on
// the row staying filled and circling staying armed after a wrong answer.
TEST_F(CirclingPageTest, AWrongAnswerCanBeMendedAndJudgedAgain) {
    d.click("color0");
    d.click("btnP" + std::to_string((rightPicture() + 1) % 4));
    fillRow(row.duiArr);
    EXPECT_EQ(verdict(), "cuo");
    EXPECT_TRUE(page->isPen) << "circling stays armed";
    d.click("btnP" + std::to_string(rightPicture()));
    EXPECT_EQ(verdict(), "dui");
}

TEST_F(CirclingPageTest, EachTileHidesWhenItsStockIsUsed) {
    for (int k = 0; k < int(row.stocks.size()); ++k) {
        SCOPED_TRACE("a" + std::to_string(k));
        std::string tile = "a" + std::to_string(k);
        // The tile must be visible before every drag and hidden only after the last. With a stock
        // of 3 it is seen before clones 1, 2 and 3, then gone.
        for (int n = 1; n <= row.stocks[size_t(k)]; ++n) {
            ASSERT_TRUE(d.node(tile)->visible()) << "before clone " << n;
            dragTo(d, tile, 300 + 100 * k, 560);
        }
        EXPECT_FALSE(d.node(tile)->visible());
        EXPECT_EQ(int(page->engine()->newToyArr[size_t(k)].size()), row.stocks[size_t(k)]);
        EXPECT_EQ(page->engine()->newestClone()->scaleX(), 1);
    }
    // Written out on purpose: the loop above follows whatever the table says, so only this line
    // notices a changed stock.
    EXPECT_EQ(row.stocks, (std::vector<int>{2, 1, 3, 2, 2}));
}

TEST_F(CirclingPageTest, ACloneOverAPictureTakesTheClick) {
    // Circling is armed first, so the picture's unchanged frame can only mean that the click did
    // not reach it.
    d.click("color0");
    rt::Point p = d.node("btnP1")->bounds().centre();
    dragTo(d, "a0", p.x, p.y);
    auto clone = page->engine()->newestClone();
    ASSERT_TRUE(clone);
    d.clickAt(p.x, p.y);
    d.tickOnce();
    EXPECT_EQ(frameOf("btnP1"), 1) << "the clone lies above the picture";
    EXPECT_EQ(page->engine()->toy_mc, clone);
}

TEST_F(CirclingPageTest, RestartReloadsTheFreshPage) {
    d.click("color0");
    d.click("btnP0");
    fillRow({"13", "11"});
    // Kept to compare screens: the path is the same after a reload, so only a different screen
    // object shows that the page was built again.
    auto before = d.currentScreen();
    d.click("restart");
    d.wait(300);
    ASSERT_EQ(currentPath(d), lessonPath(23, "lian1"));
    EXPECT_NE(d.currentScreen(), before);
    EXPECT_TRUE(d.playing("title_sond"));
    page = pageOf<CirclingPage>(d);
    ASSERT_TRUE(page && page->engine());
    EXPECT_FALSE(page->isPen);
    EXPECT_EQ(pictureFrames(), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_TRUE(page->engine()->allClones().empty());
    for (int i = 0; i < 8; ++i) EXPECT_EQ(d.textOf("sa" + std::to_string(i)), "99");
    // A picture click checks that arming was really lost, not just that the flag reads false.
    d.click("btnP0");
    EXPECT_EQ(frameOf("btnP0"), 1) << "not armed on the fresh page";
}

TEST_F(CirclingPageTest, PracticeFrameAndTheLessonMenuEntry) {
    // The section entry's title: title_sond at entry, stopped by the title button before the narration.
    EXPECT_TRUE(d.playing("title_sond"));
    d.click("title_btn");
    d.tickOnce();
    EXPECT_FALSE(d.playing("title_sond"));
    EXPECT_TRUE(d.playing("s_g4"));
    EXPECT_EQ(frameOf("title_btn"), 2);
    for (int g = 1; g <= 6; ++g) EXPECT_FALSE(d.node("g" + std::to_string(g))) << "no page button g" << g;
    expectPageChain(d, contentRoot, 23, "lian1", {}, {});
    // The lesson menu's practice card opens the page.
    auto* sh = d.stage().mainScreen()->behaviour();
    // The lesson number has to be set before the call, which is expected to end on that lesson's
    // menu.
    sh->setField("lessionNum", 23);
    sh->call("caidanLoader");
    d.wait(1500);
    ASSERT_EQ(currentPath(d), lessonPath(23, "caidan"));
    d.click("a4");
    d.wait(300);
    EXPECT_EQ(currentPath(d), lessonPath(23, "lian1"));
    EXPECT_TRUE(d.playing("title_sond"));
}

}  // namespace
