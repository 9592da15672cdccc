// The grid pages on the generated content: the table's answer data fits each page's form and
// stocks (a right fill exists, and more than one), every page answered right in two different ways
// and wrong end to end, the drop over several rows, takeover, restart, and the sorting page's
// boxes judged before the grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include "pages/combined/grid/grid_page.h"
#include "tests/pages/page_support.h"

namespace {

using namespace page_tests;
using combined::GridPage;
using combined::GridRow;
using combined::Rule;

const std::string contentRoot = CONTENT_DIR;
// Tests that open a page ask this first and skip or pass over the page when its JSON does not
// exist under the content root. GridTable reads just the table, so it runs without generated
// content.
bool generated(const GridRow& r) {
    return std::filesystem::exists(contentRoot + "/" + lessonPath(r.lesson, r.page) + ".json");
}

using Fill = std::vector<std::vector<int>>;  // per row, the numbers of its slots

// Every right fill of the grid within the tiles' stocks, in search order (low numbers first, or
// high first), up to `limit`.
std::vector<Fill> rightFills(const GridRow& row, bool highFirst, size_t limit) {
    std::vector<int> values;
    for (const auto& l : row.labels) values.push_back(std::stoi(l));
    if (highFirst) std::reverse(values.begin(), values.end());
    int slots = combined::slotsOf(row.rule);
    std::map<int, int> left;
    // Stocks are keyed by number, so the reversal must be undone here. With labels 1, 2, 3 and
    // highFirst, values is 3, 2, 1, and label index 0 finds its number 1 at position 2.
    for (size_t k = 0; k < row.labels.size(); ++k) left[values[highFirst ? row.labels.size() - 1 - k : k]] = combined::stockOf(row, int(k));
    std::vector<Fill> out;
    Fill fill(size_t(row.rows), std::vector<int>(size_t(slots)));
    std::function<void(int, int)> go = [&](int r, int k) {
        // Checked on each entry, so once enough fills are found the calls still on the stack
        // unwind without searching further.
        if (out.size() >= limit) return;
        if (r == row.rows) {
            out.push_back(fill);
            return;
        }
        if (k == slots) {
            // A failing row is dropped before the next one is begun, which keeps the search small.
            // Under R2 with target 5, {1, 1} ends here and {1, 4} goes on. The given number is
            // passed as 0 when the page has none.
            if (combined::rowPasses(row.rule, fill[size_t(r)], row.daArr[size_t(r)],
                                    row.chuArr.empty() ? 0 : row.chuArr[size_t(r)]))
                go(r + 1, 0);
            return;
        }
        for (int v : values) {
            if (left[v] == 0) continue;
            // The stock is shared by all rows: a copy used in the first row is missing in the
            // later ones. It must be put back after the recursion, or the next numbers tried would
            // find too few copies. The slot itself needs no reset, as the next try overwrites it.
            --left[v];
            fill[size_t(r)][size_t(k)] = v;
            go(r, k + 1);
            ++left[v];
        }
    };
    go(0, 0);
    return out;
}

// The other tests lean on these checks: they take front() of rightFills without testing for an
// empty result, and sort() indexes four box counts.
TEST(GridTable, AnswerDataFitsEachPage) {
    for (const GridRow& row : combined::gridPages()) {
        SCOPED_TRACE(lessonPath(row.lesson, row.page));
        if (!row.isGrid()) {
            // One row: each answer string a tile's label, used no more often than its stock.
            std::map<std::string, int> used;
            // Repeated answers add up: "2" appearing twice in the row needs a stock of at least
            // two for the tile labelled 2.
            for (const auto& a : row.answer) ++used[a];
            for (const auto& [label, n] : used) {
                auto it = std::find(row.labels.begin(), row.labels.end(), label);
                ASSERT_NE(it, row.labels.end()) << label;
                EXPECT_LE(n, combined::stockOf(row, int(it - row.labels.begin()))) << label;
            }
            if (row.tool == combined::Tool::ColourPens) {
                EXPECT_EQ(int(row.seArr.size()), row.huaNum);
                // The frames 2 to 5 match pens pen0 to pen3, since the tests below click the pen
                // numbered frame - 2. Frame 1 is the uncoloured picture, so it cannot be an
                // answer.
                for (int f : row.seArr) EXPECT_TRUE(f >= 2 && f <= 5) << f;
            }
            continue;
        }
        EXPECT_GE(row.rows, 3);
        EXPECT_LE(row.rows, 5);
        EXPECT_EQ(int(row.daArr.size()), row.rows);
        EXPECT_EQ(row.chuArr.size(), row.rule == Rule::R2chu ? size_t(row.rows) : 0u);
        if (row.rule == Rule::R2chu) {
            auto c = row.chuArr;
            // std::unique removes only neighbouring duplicates, so the copy is sorted first. It
            // returns end() just when no number occurs twice.
            std::sort(c.begin(), c.end());
            EXPECT_EQ(std::unique(c.begin(), c.end()), c.end()) << "the given numbers differ";
        }
        for (const auto& l : row.labels) EXPECT_TRUE(combined::slotNumber(l)) << "label " << l;
        // The second search runs through the fills in exactly the opposite order, so its first
        // result is the last one of the first search. The two are equal only if there is a single
        // right fill.
        auto low = rightFills(row, false, 1), high = rightFills(row, true, 1);
        ASSERT_FALSE(low.empty()) << "no right fill within the stocks";
        EXPECT_NE(low.front(), high.front()) << "more than one right fill";
        if (row.tool == combined::Tool::SortBoxes) {
            ASSERT_EQ(row.boxDaArr.size(), 4u);
            // The upper limit comes from the naming of the things: sort() counts five to a group,
            // so a sixth would be taken from the next group.
            for (int n : row.boxDaArr) EXPECT_TRUE(n >= 1 && n <= 5) << n;
        }
    }
}

class GridPages : public ::testing::Test {
protected:
    // Also points `page` at the newly opened page. If openPage fails, `page` keeps its former
    // value, so callers must assert the result before using it, and fetch engine() again after
    // each open.
    bool open(const GridRow& row) {
        if (!openPage(d, row.lesson, row.page)) return false;
        page = pageOf<GridPage>(d);
        return page && page->engine();
    }
    // A clone of the tile labelled `v` dropped on slot `slot`.
    void put(const GridRow& row, int v, const std::string& slot) {
        // Tiles are named by their position among the labels, not by their number: with labels 2,
        // 3, 4 the number 3 is tile a1. A failed assertion here leaves only this helper, and the
        // calling test runs on.
        auto it = std::find(row.labels.begin(), row.labels.end(), std::to_string(v));
        ASSERT_NE(it, row.labels.end());
        rt::Point c = d.node(slot)->bounds().centre();
        dragTo(d, "a" + std::to_string(it - row.labels.begin()), c.x, c.y);
    }
    void fillGrid(const GridRow& row, const Fill& fill) {
        // Slot names are the row's prefix and the slot's index, as in sc3 for the fourth slot of
        // the third row. Each number takes a fresh copy from its tile, so the fill must stay
        // within the stocks left.
        auto prefixes = combined::rowPrefixes(row.rows);
        for (size_t r = 0; r < fill.size(); ++r)
            for (size_t k = 0; k < fill[r].size(); ++k) put(row, fill[r][k], prefixes[r] + std::to_string(k));
    }
    // The sorting page's things moved into their baskets, `count[b]` of basket b's group.
    void sort(const std::vector<int>& count) {
        for (int b = 1; b <= 4; ++b) {
            rt::Rect box = d.node("box" + std::to_string(b))->bounds();
            for (int i = 0; i < count[size_t(b - 1)]; ++i)
                dragTo(d, "b" + std::to_string((b - 1) * 5 + 1 + i), box.x + 60 + 40 * (i % 3), box.y + 70 + 50 * (i / 3));
        }
    }
    std::string verdict() { return judgeAndWait(d); }
    driver::Driver d{contentRoot, 7};
    // Not owned; null until open() has found a page.
    GridPage* page = nullptr;
};

TEST_F(GridPages, EveryPageRightInTwoWaysAndWrong) {
    for (const GridRow& row : combined::gridPages()) {
        SCOPED_TRACE(lessonPath(row.lesson, row.page));
        // A plain continue, since GTEST_SKIP would end the whole test at the first page that has
        // not been generated.
        if (!generated(row) || !row.isGrid()) continue;
        for (bool highFirst : {false, true}) {
            ASSERT_TRUE(open(row));
            EXPECT_EQ(d.node("sa0")->alpha(), 0) << "the slots are hidden";
            // The boxes come into the verdict as well, so a right grid alone would not give "dui"
            // on the sorting page.
            if (row.tool == combined::Tool::SortBoxes) sort(row.boxDaArr);
            Fill fill = rightFills(row, highFirst, 1).front();
            fillGrid(row, fill);
            EXPECT_EQ(page->selfCheck(), "");
            EXPECT_EQ(verdict(), "dui");
            // After a restart, the same tiles with the last numbers of two rows swapped: wrong.
            d.click("restart");
            d.tickOnce();
            // Finds the first number in a later row, in whichever slot, that differs from the last
            // number of the first row. From {1, 4}, {2, 3} the swap makes {1, 2}, {4, 3}, and both
            // sums move off 5. Swapping equal numbers would leave the grid right. The fill still
            // uses the same tiles, so the stocks suffice.
            int* other = nullptr;
            for (size_t r = 1; r < fill.size() && !other; ++r)
                for (int& v : fill[r])
                    if (!other && v != fill[0].back()) other = &v;
            ASSERT_TRUE(other);
            std::swap(fill[0].back(), *other);
            fillGrid(row, fill);
            EXPECT_EQ(verdict(), "cuo");
        }
    }
}

// The lookup is dereferenced unchecked, so only pages listed in the table may be named here.
const GridRow& rowOf(int lesson, const std::string& page) { return *combined::findGridPage(lesson, page); }

TEST_F(GridPages, DropTakesTheFirstSlotAndMovesAcrossRows) {
    const GridRow& row = rowOf(14, "tiandi2");
    if (!generated(row)) GTEST_SKIP();
    ASSERT_TRUE(open(row));
    auto* e = page->engine();
    put(row, 3, "sa1");
    ASSERT_FALSE(e->rows[0].records[1].empty());
    // Kept so that the later checks can tell this very clone moved to row C, rather than a second
    // copy taken from the tile.
    auto clone = e->rows[0].records[1].clone;
    // The same clone dragged on to row C: row A's slot is free again.
    rt::Point c = d.node("sc3")->bounds().centre();
    // Pressing on the clone's present centre picks up the clone itself. The point has to be read
    // again after each move.
    rt::Point from = clone->bounds().centre();
    d.pressAt(from.x, from.y);
    d.move(c.x, c.y);
    d.releaseAt(c.x, c.y);
    d.tickOnce();
    EXPECT_TRUE(e->rows[0].records[1].empty());
    // An empty slot's text is "99"; record and text must be cleared together.
    EXPECT_EQ(tiles::txtOf(d.node("sa1")), "99");
    EXPECT_EQ(e->rows[2].records[3].clone, clone);
    EXPECT_EQ(tiles::txtOf(d.node("sc3")), "3");
    // Dropped just outside every slot: it counts for nothing and row C's slot is free.
    rt::Rect panelEdge = d.node("sc0")->bounds();
    from = clone->bounds().centre();
    d.pressAt(from.x, from.y);
    d.releaseAt(panelEdge.x - 30, panelEdge.y - 2);
    d.tickOnce();
    for (const auto& r : e->rows)
        for (const auto& rec : r.records) EXPECT_TRUE(rec.empty());
    EXPECT_EQ(tiles::txtOf(d.node("sc3")), "99");
    EXPECT_EQ(page->selfCheck(), "");
}

TEST_F(GridPages, TakeoverFreesTheSlotWhenTheLaterCloneLeaves) {
    const GridRow& row = rowOf(5, "tiandi2");
    if (!generated(row)) GTEST_SKIP();
    ASSERT_TRUE(open(row));
    auto* e = page->engine();
    // The last row's 4 lies on sd1. No 3 is used in this fill, so the tile for 3 still has a copy
    // for the takeover.
    fillGrid(row, {{1, 1}, {1, 2}, {2, 2}, {1, 4}});
    auto first = e->rows[3].records[1].clone;
    put(row, 3, "sd1");  // the later clone takes sd1 over
    EXPECT_EQ(tiles::txtOf(d.node("sd1")), "3");
    auto second = e->rows[3].records[1].clone;
    // The slot's record names one clone only. The later one replaces the first, which stays lying
    // there unrecorded, and row D now reads 1 and 3.
    ASSERT_NE(second, first);
    EXPECT_EQ(verdict(), "cuo");
    rt::Point from = second->bounds().centre();
    d.pressAt(from.x, from.y);
    d.releaseAt(from.x, 1000);  // below the grid, on no slot
    d.tickOnce();
    EXPECT_TRUE(e->rows[3].records[1].empty());
    EXPECT_EQ(tiles::txtOf(d.node("sd1")), "99");
    EXPECT_EQ(verdict(), "cuo") << "incomplete, though the first clone still lies on sd1";
    // The first clone released on its slot once more counts again.
    from = first->bounds().centre();
    d.pressAt(from.x, from.y);
    d.releaseAt(from.x, from.y);
    d.tickOnce();
    EXPECT_EQ(e->rows[3].records[1].clone, first);
    EXPECT_EQ(tiles::txtOf(d.node("sd1")), "4");
    EXPECT_EQ(verdict(), "dui");
    EXPECT_EQ(page->selfCheck(), "");
}

TEST_F(GridPages, RestartPutsCountersTilesAndGridBack) {
    const GridRow& row = rowOf(5, "tiandi1");
    if (!generated(row)) GTEST_SKIP();
    ASSERT_TRUE(open(row));
    auto* e = page->engine();
    fillGrid(row, {{1, 4}, {2, 3}, {3, 2}, {4, 1}});
    // Noted before the drag, as the place the restart must bring the counter back to. The check
    // after the drag makes sure that it really moved; otherwise the comparison after the restart
    // would prove nothing.
    rt::Point b0 = d.node("b0")->localToGlobal({0, 0});
    dragTo(d, "b0", b0.x + 200, b0.y + 150);
    EXPECT_NE(d.node("b0")->localToGlobal({0, 0}).x, b0.x);
    EXPECT_EQ(verdict(), "dui") << "the counters are never judged";
    d.click("restart");
    d.tickOnce();
    EXPECT_EQ(d.node("b0")->localToGlobal({0, 0}).x, b0.x);
    // The clones must be gone as well as the records: one left behind could be dropped on a slot
    // again.
    EXPECT_EQ(e->toyBox->numChildren(), 0);
    for (const auto& r : e->rows)
        for (size_t k = 0; k < r.records.size(); ++k) {
            EXPECT_TRUE(r.records[k].empty());
            EXPECT_EQ(tiles::txtOf(r.slots[k]), "99");
        }
    // A tile can hide after giving its last copy, so the restart has to show it again.
    for (int k = 0; k < e->aNum; ++k) EXPECT_TRUE(e->tile(k)->visible());
    EXPECT_EQ(verdict(), "cuo") << "an emptied grid is wrong";
}

// A pressed counter keeps its place in the stacking order: every clone lies above every counter,
// so where a clone lies over a counter a press there takes the clone.
TEST_F(GridPages, ACounterIsNotRaisedAndStaysBeneathTheClones) {
    for (const auto& [lesson, name] : {std::pair{14, "tiandi2"}, std::pair{5, "tiandi1"}}) {
        const GridRow& row = rowOf(lesson, name);
        SCOPED_TRACE(lessonPath(lesson, name));
        if (!generated(row)) continue;
        ASSERT_TRUE(open(row));
        auto* e = page->engine();
        auto root = d.currentScreen()->root();
        put(row, 1, "sa0");
        ASSERT_FALSE(e->rows[0].records[0].empty());
        auto clone = e->rows[0].records[0].clone;
        auto b0 = d.node("b0");
        const int placed = root->indexOf(b0.get());
        rt::Point over = clone->bounds().centre();
        dragTo(d, "b0", over.x, over.y);
        EXPECT_NEAR(b0->bounds().centre().x, over.x, 0.01) << "the counter lies under the clone";
        EXPECT_EQ(root->indexOf(b0.get()), placed) << "the pressed counter keeps its place";
        EXPECT_LT(placed, root->indexOf(e->toyBox.get())) << "beneath the clone layer";
        // A press where the two lie takes the clone, which a move then carries away.
        d.pressAt(over.x, over.y);
        d.move(over.x + 40, over.y + 60);
        d.tickOnce();
        EXPECT_NEAR(clone->bounds().centre().y, over.y + 60, 0.01);
        EXPECT_NEAR(b0->bounds().centre().y, over.y, 0.01) << "the counter stays";
        d.releaseAt(over.x + 40, over.y + 60);
        d.tickOnce();
    }
}

TEST_F(GridPages, SortingBoxesAreJudgedBeforeTheGrid) {
    const GridRow& row = rowOf(5, "tiandi3");
    if (!generated(row)) GTEST_SKIP();
    Fill right = rightFills(row, false, 1).front();
    struct Case {
        const char* what;
        std::vector<int> counts;
        bool gridRight;
        const char* verdict;
    };
    std::vector<int> want = row.boxDaArr;
    // Each copy spoils a single basket: the second lacks one, the third has one more, the first
    // has none. As the grid stays right in these cases, a "cuo" can come only from the boxes.
    std::vector<int> short1 = want, over1 = want, none = want;
    short1[1] -= 1;
    over1[2] += 1;
    none[0] = 0;
    const Case cases[] = {
        {"boxes and grid right", want, true, "dui"},
        {"one box short, the grid right", short1, true, "cuo"},
        {"one box over, the grid right", over1, true, "cuo"},
        {"a box with none of its own", none, true, "cuo"},
        {"boxes right, the grid wrong", want, false, "cuo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(open(row));
        sort(c.counts);
        Fill fill = right;
        if (!c.gridRight) std::swap(fill[0], fill[1]);  // each row's given number is no longer in it
        fillGrid(row, fill);
        EXPECT_EQ(verdict(), std::string(c.verdict));
        // A second judging must not build on counts left from the first.
        EXPECT_EQ(verdict(), std::string(c.verdict)) << "judged again with nothing moved";
    }
    // A thing of another group in a basket does not count there.
    ASSERT_TRUE(open(row));
    sort(want);
    rt::Rect box2 = d.node("box2")->bounds();
    // b5 is the fifth thing of the first basket's group. sort() fills from b1 upward, so b5 is
    // still unplaced as long as the first basket wants at most four. Dropped in basket 2 it must
    // leave both counts as they were.
    dragTo(d, "b5", box2.x + box2.w - 50, box2.y + box2.h - 120);
    fillGrid(row, right);
    EXPECT_EQ(page->boxCounts(), want);
    EXPECT_EQ(verdict(), "dui");
}

TEST_F(GridPages, OneRowPagesJudgeTheColoursBeforeTheTiles) {
    const GridRow& row = rowOf(9, "tiandi2");
    if (!generated(row)) GTEST_SKIP();
    // Expects one frame per picture, in picture order: frame 2 clicks pen0, frame 5 clicks pen3.
    // The tick lets the page take up the pen before the picture is clicked.
    auto colour = [&](const std::vector<int>& frames) {
        for (size_t i = 0; i < frames.size(); ++i) {
            ASSERT_TRUE(d.click("pen" + std::to_string(frames[i] - 2)));
            d.tickOnce();
            ASSERT_TRUE(d.click("hua" + std::to_string(i)));
        }
    };
    struct Case {
        const char* what;
        bool coloursRight;
        bool tilesRight;
        const char* verdict;
    };
    const Case cases[] = {
        {"both right", true, true, "dui"},
        {"one picture off, the tiles right", false, true, "cuo"},
        {"the colours right, a slot wrong", true, false, "cuo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(open(row));
        std::vector<int> frames = row.seArr;
        // Only the last picture goes wrong, and with a frame that has a pen: 2 becomes 3, and the
        // others become 2.
        if (!c.coloursRight) frames.back() = frames.back() == 2 ? 3 : 2;
        colour(frames);
        std::vector<std::string> answer = row.answer;
        if (!c.tilesRight) answer[1] = "4";
        for (size_t k = 0; k < answer.size(); ++k) put(row, std::stoi(answer[k]), "sa" + std::to_string(k));
        EXPECT_EQ(d.node("sa0")->alpha(), 1) << "the one row stays visible";
        EXPECT_EQ(verdict(), std::string(c.verdict));
    }
    // Restart: pictures uncoloured, pens home, no pen in hand, slots empty.
    d.click("restart");
    // The last case left every picture rightly coloured, so frame 1 below can only come from the
    // restart.
    d.tickOnce();
    EXPECT_FALSE(page->colours()->held().isPen);
    for (int i = 0; i < row.huaNum; ++i) EXPECT_EQ(tools::frameOf(d.node("hua" + std::to_string(i))), 1);
    EXPECT_EQ(tiles::txtOf(d.node("sa0")), "99");
    EXPECT_EQ(verdict(), "cuo");
}

// What a tile's or slot's text field draws (its label, or how the content shows that label).
std::string drawnTxt(const rt::NodePtr& n) {
    auto c = std::dynamic_pointer_cast<rt::Container>(n);
    auto t = c ? c->childAs<rt::TextField>("txt") : nullptr;
    return t ? t->drawnText() : "";
}

TEST_F(GridPages, ClockPageMixesSymbolsAndScales) {
    const GridRow& row = rowOf(24, "tiandi1");
    if (!generated(row)) GTEST_SKIP();
    for (bool coloursRight : {true, false}) {
        SCOPED_TRACE(coloursRight ? "colours right" : "one clock uncoloured");
        ASSERT_TRUE(open(row));
        for (int k = 0; k < int(row.labels.size()); ++k)
            EXPECT_EQ(d.node("a" + std::to_string(k))->symbolName(), combined::symbolOf(row, k));
        size_t n = coloursRight ? row.seArr.size() : row.seArr.size() - 1;
        int held = -1;  // a pen already in hand colours on; a click on it would land on whatever lies there
        for (size_t i = 0; i < n; ++i) {
            int pen = row.seArr[i] - 2;
            if (pen != held) {
                ASSERT_TRUE(d.click("pen" + std::to_string(pen)));
            }
            held = pen;
            d.tickOnce();
            ASSERT_TRUE(d.click("hua" + std::to_string(i)));
        }
        // Each tile gives one copy and hides; plain numbers at 0.6, clock times at full size.
        for (size_t k = 0; k < row.answer.size(); ++k) {
            auto it = std::find(row.labels.begin(), row.labels.end(), row.answer[k]);
            int tile = int(it - row.labels.begin());
            rt::Point c = d.node("sa" + std::to_string(k))->bounds().centre();
            dragTo(d, "a" + std::to_string(tile), c.x, c.y);
            EXPECT_FALSE(d.node("a" + std::to_string(tile))->visible());
            const rt::NodePtr& clone = page->engine()->newToyArr[size_t(tile)].front();
            EXPECT_DOUBLE_EQ(clone->scaleX(), combined::scaleOf(row, tile));
            // A time reads "9:00" on its tile, its clone and the slot that takes it; the judge
            // still reads the label "9 00".
            std::string label = row.answer[k], read = label;
            std::replace(read.begin(), read.end(), ' ', ':');
            EXPECT_EQ(drawnTxt(d.node("a" + std::to_string(tile))), read);
            EXPECT_EQ(drawnTxt(clone), read);
            EXPECT_EQ(drawnTxt(d.node("sa" + std::to_string(k))), read) << "slot sa" << k;
        }
        EXPECT_EQ(tiles::txtOf(d.node("sa5")), "12 30");
        EXPECT_EQ(verdict(), coloursRight ? "dui" : "cuo");
    }
}

// Each clock to colour is read from a seat before it is coloured: a face at least 140 px across
// (a short hand between 2 and 3 reads apart from one on 2) with 12, 3, 6 and 9 printed on it in at
// least 32 px on the stage.
TEST_F(GridPages, ClocksToColourAreLargeEnoughToReadTheHalfHour) {
    const GridRow& row = rowOf(24, "tiandi1");
    if (!generated(row)) GTEST_SKIP();
    ASSERT_TRUE(open(row));
    for (int i = 0; i < row.huaNum; ++i) {
        SCOPED_TRACE("hua" + std::to_string(i));
        auto card = std::dynamic_pointer_cast<rt::Container>(d.node("hua" + std::to_string(i)));
        ASSERT_TRUE(card);
        // the clock: the card's part that prints numbers
        rt::Rect face;
        std::map<std::string, double> printed;  // number, its size on the stage
        for (const auto& part : card->children()) {
            auto clock = std::dynamic_pointer_cast<rt::Container>(part);
            if (!clock) continue;
            for (const auto& n : clock->children()) {
                auto t = std::dynamic_pointer_cast<rt::TextField>(n);
                if (!t) continue;
                face = clock->bounds();
                printed[t->drawnText()] = t->def().size * std::sqrt(std::abs(t->worldMatrix().det()));
                EXPECT_TRUE(face.contains(t->bounds().centre())) << t->drawnText() << " lies off its face";
            }
        }
        ASSERT_TRUE(face.valid) << "no numbers on the clock";
        EXPECT_GE(face.w, 140);
        EXPECT_GE(face.h, 140);
        for (const char* n : {"12", "3", "6", "9"}) {
            ASSERT_TRUE(printed.count(n)) << n << " is not printed";
            EXPECT_GE(printed[n], 32 - 1e-9) << n;
        }
    }
}

TEST_F(GridPages, NumberLinePageWithThePen) {
    const GridRow& row = rowOf(15, "tiandi3");
    if (!generated(row)) GTEST_SKIP();
    ASSERT_TRUE(open(row));
    for (size_t k = 0; k < row.answer.size(); ++k) put(row, std::stoi(row.answer[k]), "sa" + std::to_string(k));
    EXPECT_EQ(page->selfCheck(), "");
    EXPECT_EQ(verdict(), "dui");
    // Two numbers swapped (each tile has one copy): wrong.
    ASSERT_TRUE(open(row));
    std::vector<std::string> answer = row.answer;
    // With one copy per tile no label can occur twice in the answer, so the first two differ and
    // both slots become wrong.
    std::swap(answer[0], answer[1]);
    for (size_t k = 0; k < answer.size(); ++k) put(row, std::stoi(answer[k]), "sa" + std::to_string(k));
    EXPECT_EQ(verdict(), "cuo");
}

TEST_F(GridPages, PenDrawsBesideTheTilesAndIsNeverJudged) {
    const GridRow& row = rowOf(13, "tiandi2");
    if (!generated(row)) GTEST_SKIP();
    ASSERT_TRUE(open(row));
    // The test never puts the pen down again, so the tiles further on are dragged with it in hand.
    d.click("penmc");
    rt::Rect area = d.node("huabu_mask")->bounds();
    d.move(area.x + 40, area.y + 40);
    d.tickOnce();
    d.pressAt(area.x + 40, area.y + 40);
    d.move(area.x + 200, area.y + 120);
    d.releaseAt(area.x + 200, area.y + 120);
    d.tickOnce();
    // One press, move and release leaves one child on the drawing layer.
    EXPECT_EQ(page->canvas()->huabu->numChildren(), 1);
    fillGrid(row, rightFills(row, false, 1).front());
    EXPECT_EQ(verdict(), "dui") << "whatever has been drawn";
    d.click("restart");
    d.tickOnce();
    EXPECT_EQ(page->canvas()->huabu->numChildren(), 0);
    EXPECT_TRUE(page->pen()->isPen) << "the restart leaves the pen in hand";
}

}  // namespace
