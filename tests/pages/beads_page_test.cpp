// The bead page on the generated content: beads dragged freely and snapped sideways onto the rods
// they are released over (tens rods first, each test where the one before left the bead), counted
// only at the judgement and only on rods of their own kind, the counts judged before the row, the
// restart, the tiles' stocks, the clone layer above the beads, and the page answered right and
// wrong end to end.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "pages/combined/beads/beads_page.h"
#include "tests/pages/page_support.h"
#include "tests/pages/scratch_content.h"

namespace {

using namespace page_tests;
using combined::BeadsPage;
using combined::BeadsRow;

const std::string contentRoot = CONTENT_DIR;
const BeadsRow& row() { return *combined::findBeadsPage(20, "tiandi5"); }
int tileOf(const std::string& label) {
    auto it = std::find(row().labels.begin(), row().labels.end(), label);
    return int(it - row().labels.begin());
}

class BeadsPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(combined::findBeadsPage(20, "tiandi5"), nullptr);
        if (!std::filesystem::exists(contentRoot + "/" + lessonPath(20, "tiandi5") + ".json")) GTEST_SKIP();
        ASSERT_TRUE(openPage(d, 20, "tiandi5")) << currentPath(d);
        page = pageOf<BeadsPage>(d);
        ASSERT_TRUE(page && page->engine());
    }
    rt::Point at(const std::string& name) { return originOf(d.node(name)); }
    // A bead taken at its origin, moved with frame ticks between, released at (x, y).
    void dropBead(const std::string& bead, double x, double y) {
        rt::Point from = at(bead);
        d.pressAt(from.x, from.y);
        d.move((from.x + x) / 2, (from.y + y) / 2);
        d.tickOnce();
        d.move(x, y);
        d.tickOnce();
        d.releaseAt(x, y);
        d.tickOnce();
    }
    // The height of place i on a rod, counted from its top.
    double placeY(const std::string& rod, int i) { return d.node(rod)->bounds().y + 26 + 44 * i; }
    // Counter k's beads laid as the answer asks, with `onesDelta` more (or fewer) ones beads on
    // counter `which`; tens beads c<k>, ones beads from d1 on in order.
    void layBeads(int which = 0, int onesDelta = 0) {
        int next = 1;
        for (int k = 1; k <= 3; ++k) {
            std::string tens = "c_box" + std::to_string(k), ones = "d_box" + std::to_string(k);
            for (int i = 0; i < row().shi_duiArr[size_t(k - 1)]; ++i) dropBead("c" + std::to_string(k), at(tens).x + 12, placeY(tens, i));
            int n = row().ge_duiArr[size_t(k - 1)] + (k == which ? onesDelta : 0);
            for (int i = 0; i < n; ++i) dropBead("d" + std::to_string(next++), at(ones).x - 12, placeY(ones, i));
        }
    }
    void fillRow(const std::vector<std::string>& answer) { page_tests::fillRow(d, row().labels, answer); }
    std::string verdict() { return judgeAndWait(d); }
    int depthOf(const rt::NodePtr& n) { return page->self()->indexOf(n.get()); }
    driver::Driver d{contentRoot, 3};
    BeadsPage* page = nullptr;
};

TEST(BeadsTable, StocksCountsAndAnswerFitThePage) {
    const BeadsRow& r = row();
    ASSERT_EQ(r.labels, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    for (int k = 0; k < 9; ++k) EXPECT_EQ(combined::stockOf(r, k), k == 0 ? 5 : 1) << "a" << k;
    EXPECT_EQ(r.scale, 1);
    ASSERT_EQ(r.duiArr.size(), 8u);
    std::map<std::string, int> used;
    for (const auto& a : r.duiArr) ++used[a];
    for (const auto& [label, n] : used) EXPECT_LE(n, combined::stockOf(r, tileOf(label))) << label;
    ASSERT_EQ(r.shi_duiArr.size(), 3u);
    ASSERT_EQ(r.ge_duiArr.size(), 3u);
    int tens = 0, ones = 0;
    for (int k = 0; k < 3; ++k) tens += r.shi_duiArr[size_t(k)], ones += r.ge_duiArr[size_t(k)];
    EXPECT_LE(tens, combined::kTensBeads);
    EXPECT_LE(ones, combined::kOnesBeads);
}

TEST_F(BeadsPageTest, OpensQuietWithEveryBeadHomeAndAboveTheRods) {
    EXPECT_TRUE(d.silent()) << "the page plays nothing at entry";
    EXPECT_EQ(page->shiNum, 4);
    EXPECT_EQ(page->geNum, 19);
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(at("c" + std::to_string(n)).x, page->cx[size_t(n)]);
        EXPECT_EQ(at("c" + std::to_string(n)).y, page->cy[size_t(n)]);
    }
    int lowestBead = depthOf(d.node("d1"));
    for (int k = 1; k <= 3; ++k) {
        EXPECT_LT(depthOf(d.node("c_box" + std::to_string(k))), lowestBead);
        EXPECT_LT(depthOf(d.node("d_box" + std::to_string(k))), lowestBead);
    }
    EXPECT_GT(depthOf(page->engine()->toyBox), depthOf(d.node("d18"))) << "the clones lie above the beads";
    page->zhu_hitTest();
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(page->shi_box[size_t(k)].empty() && page->ge_box[size_t(k)].empty()) << "no bead starts on a rod";
}

TEST_F(BeadsPageTest, EveryBeadAtHomeLiesInsideTheTrayClearOfItsBorder) {
    rt::NodePtr tray;
    for (const auto& n : page->self()->children())
        if (n->symbolName() == "bead_tray") tray = n;
    ASSERT_TRUE(tray);
    // The tray's face: its box without the drop shadow below it (10 px), less its border (5 px).
    rt::Rect box = tray->bounds();
    const double border = 5, shadow = 10;
    for (int n = 1; n <= 21; ++n) {
        std::string name = n <= 3 ? "c" + std::to_string(n) : "d" + std::to_string(n - 3);
        SCOPED_TRACE(name);
        rt::Rect b = d.node(name)->bounds();
        EXPECT_GE(b.x, box.x + border);
        EXPECT_LE(b.right(), box.right() - border);
        EXPECT_GE(b.y, box.y + border);
        EXPECT_LE(b.bottom(), box.bottom() - shadow - border);
    }
}

TEST_F(BeadsPageTest, ABeadSnapsSidewaysOntoTheRodItIsReleasedOver) {
    struct Case {
        const char* what;
        const char* bead;
        const char* rod;      // released over this rod, `dx` off its x; "" between counters 1 and 2
        double dx;
        const char* snapsTo;  // the rod whose x it takes; "" where it stays
        int tensOn[3], onesOn[3];
    };
    const Case cases[] = {
        {"a tens bead over tens rod 2", "c1", "c_box2", 30, "c_box2", {0, 1, 0}, {0, 0, 0}},
        {"a ones bead over ones rod 3, left of it", "d4", "d_box3", -40, "d_box3", {0, 0, 0}, {0, 0, 1}},
        {"a bead over no rod", "d1", "", 0, "", {0, 0, 0}, {0, 0, 0}},
        {"a tens bead over ones rod 1", "c2", "d_box1", 20, "d_box1", {0, 0, 0}, {0, 0, 0}},
        {"a ones bead over tens rod 3", "d7", "c_box3", -20, "c_box3", {0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(openPage(d, 20, "tiandi5"));
        page = pageOf<BeadsPage>(d);
        double x = *c.rod ? at(c.rod).x + c.dx : (at("d_box1").x + at("c_box2").x) / 2;
        double y = *c.rod ? placeY(c.rod, 2) : placeY("c_box2", 2);
        dropBead(c.bead, x, y);
        EXPECT_EQ(at(c.bead).x, *c.snapsTo ? at(c.snapsTo).x : x);
        EXPECT_EQ(at(c.bead).y, y) << "y never changes";
        page->zhu_hitTest();
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(int(page->shi_box[size_t(k)].size()), c.tensOn[k]) << "tens on counter " << k + 1;
            EXPECT_EQ(int(page->ge_box[size_t(k)].size()), c.onesOn[k]) << "ones on counter " << k + 1;
        }
    }
}

TEST_F(BeadsPageTest, EachSnapTestSeesWhereTheTestBeforeLeftTheBead) {
    // Tens rod 2 brought close to tens rod 1: a bead released over both goes to rod 1's x first and
    // on to rod 2's only if it still overlaps rod 2 there.
    struct Case {
        const char* what;
        double rod2Dx;  // rod 2's x from rod 1's
        double dropDx;  // the release from rod 1's x
        const char* endsOn;
    };
    const Case cases[] = {
        {"still over rod 2 at rod 1's x: moves on", 40, 20, "c_box2"},
        {"clear of rod 2 at rod 1's x: stays on rod 1", 64, 32, "c_box1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(openPage(d, 20, "tiandi5"));
        page = pageOf<BeadsPage>(d);
        auto rod1 = d.node("c_box1"), rod2 = d.node("c_box2");
        rod2->setX(rod1->x() + c.rod2Dx);
        double y = placeY("c_box1", 1);
        dropBead("c3", at("c_box1").x + c.dropDx, y);
        EXPECT_EQ(at("c3").x, at(c.endsOn).x);
        EXPECT_EQ(at("c3").y, y);
        // Lying over both tens rods, it counts on both.
        page->zhu_hitTest();
        bool overBoth = d.node("c3")->hitBoxes(*rod1) && d.node("c3")->hitBoxes(*rod2);
        EXPECT_EQ(page->shi_box[0].size() + page->shi_box[1].size(), overBoth ? 2u : 1u);
    }
}

TEST_F(BeadsPageTest, AReleaseOverAnotherBeadSnapsTheBeadBeingDragged) {
    // d2 lies beneath d3 in the stacking order (beads are never raised): released where d3 lies,
    // the release reaches d3, and d2 is the bead that stops and snaps.
    double y = placeY("d_box1", 1);
    dropBead("d3", at("d_box1").x, y);
    rt::Point d3 = at("d3");
    dropBead("d2", d3.x + 24, y + 4);
    EXPECT_EQ(at("d2").x, at("d_box1").x);
    EXPECT_EQ(at("d2").y, y + 4);
    EXPECT_EQ(at("d3").x, d3.x);
    EXPECT_EQ(at("d3").y, d3.y);
    EXPECT_FALSE(d.stage().dragged()) << "the drag has ended";
}

TEST_F(BeadsPageTest, ABeadLetGoOverACopyOfATileStillStopsAndSnaps) {
    // The clone layer lies above the beads, so the release reaches the copy, not the bead.
    double y = placeY("d_box2", 0);
    rt::Point rod = at("d_box2");
    dragTo(d, "a4", rod.x + 10, y);
    auto clone = page->engine()->newToyArr[4].front();
    rt::Point clonePlace = originOf(clone);
    dropBead("d1", clonePlace.x, clonePlace.y);
    EXPECT_FALSE(d.stage().dragged()) << "the bead does not stick to the pointer";
    EXPECT_EQ(at("d1").x, rod.x);
    EXPECT_EQ(at("d1").y, clonePlace.y);
    d.move(clonePlace.x + 300, clonePlace.y + 100);
    d.tickOnce();
    EXPECT_EQ(at("d1").x, rod.x) << "a later move leaves the bead lying";
}

TEST_F(BeadsPageTest, CountsAreJudgedBeforeTheRow) {
    std::vector<std::string> gap = row().duiArr;
    gap[5] = "";  // one slot left empty
    std::vector<std::string> swapped = row().duiArr;
    std::swap(swapped[1], swapped[3]);
    struct Case {
        const char* what;
        int counter, onesDelta;         // ones beads more or fewer on one counter
        const char* extraBead;          // a further bead dropped on a rod of the other kind
        std::vector<std::string> answer;
        const char* verdict;
    };
    const Case cases[] = {
        {"counts and row right", 0, 0, "", row().duiArr, "dui"},
        {"counts right, one slot empty", 0, 0, "", gap, "cuo"},
        {"counts right, two digits swapped", 0, 0, "", swapped, "cuo"},
        {"one ones bead short on counter 2, the row right", 2, -1, "", row().duiArr, "cuo"},
        {"one ones bead over on counter 3, the row right", 3, 1, "", row().duiArr, "cuo"},
        {"a ones bead on a tens rod beside right counts", 0, 0, "d18", row().duiArr, "dui"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(openPage(d, 20, "tiandi5"));
        page = pageOf<BeadsPage>(d);
        layBeads(c.counter, c.onesDelta);
        if (*c.extraBead) dropBead(c.extraBead, at("c_box1").x, placeY("c_box1", 4));
        fillRow(c.answer);
        EXPECT_EQ(page->selfCheck(), "");
        EXPECT_EQ(verdict(), std::string(c.verdict));
        if (c.counter) {
            EXPECT_FALSE(page->engine()->isDui) << "with a count wrong the row is never judged";
        }
        EXPECT_EQ(verdict(), std::string(c.verdict)) << "judged again with nothing moved";
        EXPECT_EQ(int(page->ge_box[0].size()), row().ge_duiArr[0] + (c.counter == 1 ? c.onesDelta : 0))
            << "each judgement counts afresh";
    }
}

TEST_F(BeadsPageTest, ATensBeadTooManyOrTooFewIsWrong) {
    // Counter 1 with two tens beads and counter 3 with none; the ones and the row right.
    layBeads();
    dropBead("c3", at("c_box1").x, placeY("c_box1", 3));
    fillRow(row().duiArr);
    EXPECT_EQ(verdict(), "cuo");
    dropBead("c3", at("c_box3").x, placeY("c_box3", 3));
    EXPECT_EQ(verdict(), "dui") << "moved back, the same page is right";
}

TEST_F(BeadsPageTest, RestartPutsEveryBeadHomeAndResetsTheTiles) {
    layBeads();
    // One bead dropped on no rod, never snapped; one tens bead on a ones rod.
    dropBead("d17", (at("d_box1").x + at("c_box2").x) / 2, placeY("c_box2", 5));
    dropBead("c3", at("d_box2").x, placeY("d_box2", 5));
    fillRow(row().duiArr);
    ASSERT_EQ(verdict(), "cuo");
    d.click("restart");
    d.tickOnce();
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(page->shi_box[size_t(k)].empty() && page->ge_box[size_t(k)].empty());
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE("c" + std::to_string(n));
        EXPECT_EQ(at("c" + std::to_string(n)).x, page->cx[size_t(n)]);
        EXPECT_EQ(at("c" + std::to_string(n)).y, page->cy[size_t(n)]);
    }
    for (int n = 1; n <= 18; ++n) {
        SCOPED_TRACE("d" + std::to_string(n));
        EXPECT_EQ(at("d" + std::to_string(n)).x, page->dx[size_t(n)]);
        EXPECT_EQ(at("d" + std::to_string(n)).y, page->dy[size_t(n)]);
    }
    auto* e = page->engine();
    EXPECT_EQ(e->toyBox->numChildren(), 0);
    for (int k = 0; k < e->aNum; ++k) EXPECT_TRUE(e->tile(k)->visible()) << "a" << k;
    for (int i = 0; i < 8; ++i) EXPECT_EQ(d.textOf("sa" + std::to_string(i)), "99");
    EXPECT_EQ(page->selfCheck(), "");
    EXPECT_EQ(verdict(), "cuo");
    // Worked again from home, the page is right.
    layBeads();
    fillRow(row().duiArr);
    EXPECT_EQ(verdict(), "dui");
}

TEST_F(BeadsPageTest, TileOneGivesFiveCopiesEveryOtherTileOne) {
    auto* e = page->engine();
    rt::Point free = d.node("sa0")->bounds().centre();
    for (int i = 1; i <= 5; ++i) {
        ASSERT_TRUE(d.node("a0")->visible()) << "before copy " << i;
        dragTo(d, "a0", free.x, free.y);
    }
    EXPECT_FALSE(d.node("a0")->visible()) << "hidden at its fifth copy";
    EXPECT_EQ(e->newToyArr[0].size(), 5u);
    for (int k = 1; k < 9; ++k) {
        dragTo(d, "a" + std::to_string(k), free.x, free.y);
        EXPECT_FALSE(d.node("a" + std::to_string(k))->visible()) << "a" << k << " hides at its first copy";
        EXPECT_DOUBLE_EQ(e->newToyArr[size_t(k)].front()->scaleX(), 1);
        EXPECT_EQ(tiles::txtOf(e->newToyArr[size_t(k)].front()), row().labels[size_t(k)]);
    }
    EXPECT_EQ(page->selfCheck(), "");
}

TEST_F(BeadsPageTest, ACloneOverABeadTakesThePress) {
    rt::Point home = at("d5");
    dragTo(d, "a4", home.x, home.y);  // a copy of "5" dropped on the bead, on no slot
    auto clone = page->engine()->newToyArr[4].front();
    ASSERT_EQ(originOf(clone).x, home.x);
    d.pressAt(home.x, home.y);
    EXPECT_EQ(d.stage().dragged(), clone);
    d.move(home.x + 200, home.y);
    d.releaseAt(home.x + 200, home.y);
    d.tickOnce();
    EXPECT_EQ(originOf(clone).x, home.x + 200);
    EXPECT_EQ(at("d5").x, home.x) << "the bead beneath stays home";
    EXPECT_EQ(at("d5").y, home.y);
}

TEST(BeadsBadInput, MissingRodsAndBeadsAreNamedAndThePageStillJudges) {
    const std::string path = lessonPath(20, "tiandi5");
    if (!std::filesystem::exists(contentRoot + "/" + path + ".json")) GTEST_SKIP();
    ScratchContent sc(contentRoot, path, path, {"c_box2", "d5"});
    ASSERT_TRUE(sc.ok);
    app::registerAllBehaviours();
    driver::Driver d(sc.root.string(), 3);
    ASSERT_TRUE(d.startScreen(path));
    d.tickOnce();
    EXPECT_TRUE(traced(d, "no rod c_box2"));
    EXPECT_TRUE(traced(d, "no bead d5"));
    // Tens bead 2 dropped where rod 2 would be stays there and goes home at the restart; the page
    // judges wrong (this scratch root holds no feedback movies: the verdict shows in the trace).
    auto c2 = d.node("c2");
    rt::Point home = originOf(c2), rod3 = originOf(d.node("c_box3"));
    d.pressAt(home.x, home.y);
    d.move(rod3.x - 306, rod3.y);
    d.releaseAt(rod3.x - 306, rod3.y);
    d.tickOnce();
    EXPECT_EQ(originOf(c2).x, rod3.x - 306);
    ASSERT_TRUE(d.click("restart"));
    d.tickOnce();
    EXPECT_EQ(originOf(c2).x, home.x);
    d.takeTraces();
    ASSERT_TRUE(d.click("da"));
    d.tickOnce();
    EXPECT_TRUE(traced(d, "cuo"));
}

TEST(BeadsBadInput, APageWithoutARowStaysInertAndSaysSo) {
    const std::string path = lessonPath(20, "tiandi5"), to = lessonPath(90, "tiandi5");
    if (!std::filesystem::exists(contentRoot + "/" + path + ".json")) GTEST_SKIP();
    ScratchContent sc(contentRoot, path, to);
    ASSERT_TRUE(sc.ok);
    app::registerAllBehaviours();
    driver::Driver d(sc.root.string(), 3);
    ASSERT_TRUE(d.startScreen(to));
    d.tickOnce();
    EXPECT_TRUE(traced(d, "stays inert"));
    rt::Point p = originOf(d.node("d1"));
    d.pressAt(p.x, p.y);
    d.releaseAt(p.x + 300, p.y);
    d.click("da");
    d.click("restart");
    d.wait(200);
    EXPECT_EQ(d.overlay(), "none");
}

TEST_F(BeadsPageTest, PageButtonsAndBack) {
    expectPageChain(d, contentRoot, 20, "tiandi5", row().wired, row().unwired);
}

}  // namespace
