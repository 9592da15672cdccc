// End to end on the generated content: every drag page worked right and wrong through the shell
// with the pointer, from its own table row.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "pages/tools/drag/card_page.h"
#include "pages/tools/drag/count_page.h"
#include "pages/tools/drag/slot_page.h"
#include "pages/tools/tables/drag_table.h"
#include "tests/pages/page_support.h"

namespace {

using namespace page_tests;

const std::string contentRoot = CONTENT_DIR;

std::string pathOf(int lesson, const std::string& page) { return "menu/lession" + std::to_string(lesson) + "/" + page; }
bool generated(int lesson, const std::string& page) {
    return std::filesystem::exists(contentRoot + "/" + pathOf(lesson, page) + ".json");
}
template <class Row>
std::string nameOf(const ::testing::TestParamInfo<const Row*>& info) {
    return "lesson" + std::to_string(info.param->lesson) + "_" + info.param->page;
}
template <class Row>
std::vector<const Row*> rowsOf(const std::vector<Row>& rows) {
    std::vector<const Row*> out;
    for (const auto& r : rows) out.push_back(&r);
    return out;
}

// The item's origin at p (within `near` where it was dropped by hand rather than snapped).
void expectAt(driver::Driver& d, const std::string& item, rt::Point p, const std::string& what, double near = 0.01) {
    auto n = d.node(item);
    ASSERT_TRUE(n) << item;
    rt::Point o = originOf(n);
    EXPECT_NEAR(o.x, p.x, near) << item << ": " << what;
    EXPECT_NEAR(o.y, p.y, near) << item << ": " << what;
}

// A press and release on the spot: the item is dropped where it lies.
void clickItem(driver::Driver& d, const std::string& item) {
    ASSERT_TRUE(d.press(item));
    ASSERT_TRUE(d.release(item));
    d.tickOnce();
}

// Lets a new overlay load.
std::string settle(driver::Driver& d) {
    d.tickOnce();
    d.tickOnce();
    return d.overlay();
}

class DragE2E {
protected:
    bool open(int lesson, const std::string& page) {
        if (!generated(lesson, page)) return false;
        return openPage(d, lesson, page);
    }
    driver::Driver d{contentRoot, 7};
};

// ---- self-judging card pages -------------------------------------------------------------

class CardPageE2E : public DragE2E, public ::testing::TestWithParam<const tools::CardRow*> {
protected:
    void SetUp() override {
        row = GetParam();
        if (!generated(row->lesson, row->page)) GTEST_SKIP() << pathOf(row->lesson, row->page) << " not generated";
        ASSERT_TRUE(open(row->lesson, row->page)) << currentPath(d);
    }
    // The first hotspot with this text, or none with it (want = false).
    std::string spot(const std::string& text, bool want = true) {
        for (size_t k = 0; k < row->spots.size(); ++k)
            if ((row->spots[k] == text) == want) return "b" + std::to_string(k + 1);
        return "";
    }
    const tools::CardRow* row = nullptr;
};

TEST_P(CardPageE2E, ARightDropSnapsWithTheRightSoundAWrongOneGoesHome) {
    rt::Point home = originOf(d.node("a1"));
    const std::string wrong = spot(row->cards[0], false), right = spot(row->cards[0]);
    // A release before any press reaches for no card.
    d.wait(4000);  // past the entry sound
    ASSERT_TRUE(d.release("a1"));
    EXPECT_TRUE(d.silent());
    EXPECT_EQ(pageOf<tools::drag::CardJudgePage>(d)->aID(), -1);
    ASSERT_TRUE(d.drag("a1", wrong));
    expectAt(d, "a1", home, "a wrong drop goes home");
    EXPECT_TRUE(d.playing("Wsond"));
    EXPECT_FALSE(d.playing("Rsond"));
    ASSERT_TRUE(d.drag("a1", right));
    expectAt(d, "a1", originOf(d.node(right)), "a right drop takes the hotspot's place");
    EXPECT_TRUE(d.playing("Rsond"));
    EXPECT_EQ(d.node(right)->alpha(), 0) << "hotspots stay invisible";
}

TEST_P(CardPageE2E, CompletingShowsRightFeedbackAsOftenAsItIsCompleted) {
    auto* page = pageOf<tools::drag::CardJudgePage>(d);
    ASSERT_TRUE(page);
    for (size_t k = 0; k < row->cards.size(); ++k) {
        std::string card = "a" + std::to_string(k + 1);
        ASSERT_TRUE(d.drag(card, spot(row->cards[k])));
        EXPECT_EQ(settle(d), k + 1 == row->cards.size() ? "dui" : "none") << "after " << card;
    }
    waitOverlayGone(d);
    // A click on a placed card drops it on its hotspot again: solved again, right feedback again.
    clickItem(d, "a1");
    EXPECT_TRUE(d.playing("Rsond"));
    EXPECT_EQ(settle(d), "dui");
    // While that plays, a wrong drop unsolves the page; no wrong feedback ever.
    waitOverlayGone(d);
    ASSERT_TRUE(d.drag("a1", spot(row->cards[0], false)));
    EXPECT_EQ(settle(d), "none");
    EXPECT_FALSE(page->flag);
    EXPECT_EQ(page->BoxArr[0], 0);
}

TEST_P(CardPageE2E, RestartSendsTheCardsHomeInPlace) {
    auto* page = pageOf<tools::drag::CardJudgePage>(d);
    ASSERT_TRUE(page);
    rt::Point home = originOf(d.node("a1"));
    ASSERT_TRUE(d.drag("a1", spot(row->cards[0])));
    d.wait(3000);  // the entry sound ends
    ASSERT_TRUE(d.click("restart"));
    d.wait(300);
    EXPECT_EQ(currentPath(d), pathOf(row->lesson, row->page)) << "no reload";
    EXPECT_EQ(pageOf<tools::drag::CardJudgePage>(d), page);
    EXPECT_FALSE(d.playing("title_sond"));
    expectAt(d, "a1", home, "restart");
    EXPECT_EQ(page->BoxArr[0], 0);
    // A click at home, clear of every hotspot, plays nothing and changes nothing.
    clickItem(d, "a1");
    expectAt(d, "a1", home, "a click at home");
    EXPECT_FALSE(d.playing("Rsond") || d.playing("Wsond"));
}

TEST_P(CardPageE2E, AClickSoundLeavesTheNarrationPlaying) {
    d.wait(4000);  // past the entry sound
    ASSERT_TRUE(d.click("title_btn"));
    const std::string narration = row->page == "lian1" ? "s_g4" : "sond";
    ASSERT_TRUE(d.playing(narration));
    ASSERT_TRUE(d.drag("a1", spot(row->cards[0], false)));
    EXPECT_TRUE(d.playing("Wsond"));
    EXPECT_TRUE(d.playing(narration)) << "the click sound stops nothing";
    // The title button's stop now reaches the click sound only.
    ASSERT_TRUE(d.click("title_btn"));
    EXPECT_FALSE(d.playing("Wsond"));
    EXPECT_TRUE(d.playing(narration));
}

INSTANTIATE_TEST_SUITE_P(Pages, CardPageE2E, ::testing::ValuesIn(rowsOf(tools::cardPages())), nameOf<tools::CardRow>);

// ---- drop-sort and drop-fill -------------------------------------------------------------

class PickPageE2E : public DragE2E, public ::testing::Test {};

TEST_F(PickPageE2E, DropSortHidesWhatIsSortedAndSendsEveryItemHome) {
    const auto& row = tools::sortDropPage();
    if (!generated(row.lesson, row.page)) GTEST_SKIP();
    ASSERT_TRUE(open(row.lesson, row.page));
    const int n = int(row.items.size());
    std::vector<rt::Point> homes;
    for (int i = 1; i <= n; ++i) homes.push_back(originOf(d.node("a" + std::to_string(i))));
    // Wrong bin: back home and still there; the answer button is locked from the first release.
    ASSERT_TRUE(d.drag("a2", "b2"));
    expectAt(d, "a2", homes[1], "a wrong bin");
    EXPECT_TRUE(d.node("a2")->visible());
    EXPECT_FALSE(d.node("da")->takesPointer());
    // Its box over the bin but its position above it: not sorted.
    rt::Rect bin = d.node("b1")->bounds();
    rt::Point c = d.node("a1")->bounds().centre();
    d.pressAt(c.x, c.y);
    d.releaseAt(bin.centre().x, bin.y - 20);
    d.tickOnce();
    EXPECT_TRUE(d.node("a1")->visible());
    expectAt(d, "a1", homes[0], "not sorted");
    for (int i = 1; i <= n; ++i) {
        std::string item = "a" + std::to_string(i);
        ASSERT_TRUE(d.drag(item, i <= row.split ? "b1" : "b2"));
        EXPECT_FALSE(d.node(item)->visible()) << item;
        EXPECT_TRUE(d.node("c" + std::to_string(i))->visible()) << item;
        for (int j = 1; j <= n; ++j) expectAt(d, "a" + std::to_string(j), homes[size_t(j - 1)], "after every release");
        EXPECT_EQ(settle(d), i == n ? "dui" : "none") << item;
    }
    EXPECT_FALSE(d.playing("Rsond") || d.playing("Wsond"));
    waitOverlayGone(d);
    EXPECT_TRUE(d.node("da")->takesPointer());
}

TEST_F(PickPageE2E, DropFillMatchesBySymbolValue) {
    const auto& row = tools::fillDropPage();
    if (!generated(row.lesson, row.page)) GTEST_SKIP();
    ASSERT_TRUE(open(row.lesson, row.page));
    // A release before any press reaches for nothing.
    ASSERT_TRUE(d.release("a1"));
    EXPECT_EQ(settle(d), "none");
    // a1 (value 2) on a picture of 4 stays where it was released, and the picture rests.
    ASSERT_TRUE(d.drag("a1", "b1"));
    expectAt(d, "a1", originOf(d.node("b1")), "dropped where released", 8);
    EXPECT_TRUE(d.node("a1")->visible());
    auto b1 = std::dynamic_pointer_cast<rt::Clip>(d.node("b1"));
    ASSERT_TRUE(b1);
    EXPECT_EQ(b1->currentFrame(), 1);
    // Every item onto a picture of its value, all the fours onto one picture.
    std::map<int, std::string> pictureOf;
    for (size_t k = 0; k < row.pictureSymbols.size(); ++k)
        pictureOf.emplace(std::stoi(row.pictureSymbols[k].substr(2)), "b" + std::to_string(k + 1));
    for (size_t k = 0; k < row.itemSymbols.size(); ++k) {
        std::string item = "a" + std::to_string(k + 1);
        std::string pic = pictureOf.at(std::stoi(row.itemSymbols[k].substr(2)));
        ASSERT_TRUE(d.drag(item, pic));
        EXPECT_FALSE(d.node(item)->visible()) << item;
        auto clip = std::dynamic_pointer_cast<rt::Clip>(d.node(pic));
        EXPECT_GT(clip->currentFrame(), 1) << pic << " plays";
        EXPECT_EQ(settle(d), k + 1 == row.itemSymbols.size() ? "dui" : "none") << item;
    }
}

TEST_F(PickPageE2E, DropFillTestsTheItemPressedLastNotTheOneUnderTheRelease) {
    const auto& row = tools::fillDropPage();
    if (!generated(row.lesson, row.page)) GTEST_SKIP();
    ASSERT_TRUE(open(row.lesson, row.page));
    auto root = d.currentScreen()->root();
    auto item = [](size_t k) { return "a" + std::to_string(k + 1); };
    auto valueOf = [](const std::string& symbol) { return std::stoi(symbol.substr(2)); };
    // Two items of different values, `lower` passing beneath `upper`, and the picture of lower's value.
    std::string lower, upper, pic;
    for (size_t i = 0; i < row.itemSymbols.size() && upper.empty(); ++i)
        for (size_t j = 0; j < row.itemSymbols.size() && upper.empty(); ++j)
            if (valueOf(row.itemSymbols[i]) != valueOf(row.itemSymbols[j]) &&
                root->indexOf(d.node(item(i)).get()) < root->indexOf(d.node(item(j)).get())) {
                lower = item(i);
                upper = item(j);
                for (size_t k = 0; k < row.pictureSymbols.size() && pic.empty(); ++k)
                    if (valueOf(row.pictureSymbols[k]) == valueOf(row.itemSymbols[i])) pic = "b" + std::to_string(k + 1);
            }
    ASSERT_FALSE(upper.empty() || pic.empty());
    // The other value's item left on lower's picture, then lower dragged there: the release lands on it.
    ASSERT_TRUE(d.drag(upper, pic));
    ASSERT_TRUE(d.node(upper)->visible());
    auto under = d.stage().hitTarget(originOf(d.node(pic)));
    ASSERT_TRUE(under && (under == d.node(upper) || under->parent() == d.node(upper))) << upper << " takes the release";
    ASSERT_TRUE(d.drag(lower, pic));
    EXPECT_FALSE(d.node(lower)->visible()) << lower << ", the item pressed last, is matched";
    EXPECT_TRUE(d.node(upper)->visible()) << upper << ", the item under the release, is not";
    EXPECT_GT(std::dynamic_pointer_cast<rt::Clip>(d.node(pic))->currentFrame(), 1) << pic << " plays";
}

// ---- free-drag counting ------------------------------------------------------------------

class CountPageE2E : public DragE2E, public ::testing::TestWithParam<const tools::CountDragRow*> {
protected:
    void SetUp() override {
        row = GetParam();
        if (!generated(row->lesson, row->page)) GTEST_SKIP();
        ASSERT_TRUE(open(row->lesson, row->page));
    }
    // Puts the next unused items on the regions, as many as each region's target (plus extra on the first).
    int fill(int extra = 0) {
        int next = 1;
        for (size_t r = 0; r < row->targets.size(); ++r)
            for (int i = 0; i < row->targets[r] + (r == 0 ? extra : 0) && next <= row->items; ++i)
                EXPECT_TRUE(d.drag("a" + std::to_string(next++), "b" + std::to_string(r + 1)));
        return next;
    }
    const tools::CountDragRow* row = nullptr;
};

TEST_P(CountPageE2E, RightWhenEveryRegionHoldsItsNumber) {
    EXPECT_EQ(judge(d), "cuo") << "untouched";
    waitOverlayGone(d);
    fill();
    EXPECT_EQ(judge(d), "dui");
    waitOverlayGone(d);
    EXPECT_EQ(judge(d), "dui") << "judged again without a move";
}

TEST_P(CountPageE2E, AnExtraItemOrAMissingOneIsWrong) {
    if (row->items > 1) {
        fill(1);
        EXPECT_EQ(judge(d), "cuo") << "one too many on the first region";
    } else {
        // The one item beside its region, boxes apart.
        auto b1 = d.node("b1");
        rt::Rect r = b1->bounds();
        d.pressAt(d.node("a1")->bounds().centre().x, d.node("a1")->bounds().centre().y);
        d.releaseAt(r.x - 200, r.centre().y);
        EXPECT_EQ(judge(d), "cuo");
    }
}

TEST_P(CountPageE2E, RestartWhileFeedbackShowsKeepsTheLock) {
    rt::Point home = originOf(d.node("a1"));
    fill();
    ASSERT_EQ(judge(d), "dui");
    ASSERT_TRUE(d.click("restart"));
    expectAt(d, "a1", home, "restart");
    EXPECT_EQ(d.overlay(), "dui") << "the overlay plays on";
    EXPECT_FALSE(d.node("da")->takesPointer());
    waitOverlayGone(d);
    EXPECT_TRUE(d.node("da")->takesPointer());
    EXPECT_EQ(judge(d), "cuo");
}

// Items lying just below each region, their boxes overlapping its box by a strip: they count,
// though neither the item's box holds the region's origin nor the region's box the item's.
TEST_P(CountPageE2E, AnItemCountsByOverlappingBoxesAlone) {
    int next = 1;
    for (size_t r = 0; r < row->targets.size(); ++r) {
        auto region = d.node("b" + std::to_string(r + 1));
        const rt::Rect box = region->bounds();
        for (int i = 0; i < row->targets[r]; ++i, ++next) {
            const std::string it = "a" + std::to_string(next);
            const rt::Rect own = d.node(it)->bounds();
            dragTo(d, it, box.centre().x, box.bottom() + own.h / 2 - 6);
            const rt::Rect now = d.node(it)->bounds();
            ASSERT_TRUE(now.intersects(box)) << it;
            ASSERT_FALSE(now.contains(originOf(region))) << it << ": its box holds no region's origin";
            ASSERT_FALSE(box.contains(originOf(d.node(it)))) << it << ": its origin lies outside the region";
            for (size_t o = 0; o < row->targets.size(); ++o) {
                if (o == r) continue;
                ASSERT_FALSE(now.intersects(d.node("b" + std::to_string(o + 1))->bounds())) << it;
            }
        }
    }
    EXPECT_EQ(judge(d), "dui");
}

INSTANTIATE_TEST_SUITE_P(Pages, CountPageE2E, ::testing::ValuesIn(rowsOf(tools::countDragPages())),
                         nameOf<tools::CountDragRow>);

// ---- drop slots --------------------------------------------------------------------------

class SlotPageE2E : public DragE2E, public ::testing::TestWithParam<const tools::SlotRow*> {
protected:
    void SetUp() override {
        row = GetParam();
        if (!generated(row->lesson, row->page)) GTEST_SKIP();
        ASSERT_TRUE(open(row->lesson, row->page));
    }
    std::string item(int i) const { return row->itemPrefix + std::to_string(row->firstItem + i); }
    std::string target(int i) const { return row->targetPrefix + std::to_string(row->firstTarget + i); }
    // For each judged target, the item that answers it.
    std::vector<std::pair<std::string, std::string>> rightAnswer() const {
        std::vector<std::pair<std::string, std::string>> out;
        std::set<int> used;
        auto pick = [&](auto&& fits) {
            for (int i = 0; i < row->items; ++i)
                if (!used.contains(i) && fits(i)) {
                    used.insert(i);
                    return item(i);
                }
            return std::string();
        };
        for (int t = 0; t < row->judgedTargets; ++t) {
            std::string it;
            switch (row->judge) {
                case tools::SlotJudge::RowNumbers:
                case tools::SlotJudge::RowTexts:
                    it = pick([&](int i) { return row->itemTexts[size_t(i)] == std::to_string(row->answer[size_t(t)]); });
                    break;
                case tools::SlotJudge::Text:
                    it = pick([&](int i) { return row->itemTexts[size_t(i)] == row->targetTexts[size_t(t)]; });
                    break;
                default: it = pick([&](int i) { return i == t; }); break;
            }
            out.emplace_back(it, target(t));
        }
        return out;
    }
    const tools::SlotRow* row = nullptr;
};

TEST_P(SlotPageE2E, AnsweredRightFromItsOwnData) {
    for (auto& [it, t] : rightAnswer()) {
        ASSERT_FALSE(it.empty()) << "no item answers " << t;
        ASSERT_TRUE(d.drag(it, t));
        expectAt(d, it, originOf(d.node(t)), "snapped onto " + t);
    }
    EXPECT_EQ(judge(d), "dui");
    EXPECT_FALSE(d.node("da")->takesPointer()) << "locked while the feedback shows";
    waitOverlayGone(d);
    EXPECT_EQ(judge(d), "dui") << "judged again without a move";
}

// Untouched, nothing lies on any target: no verdict of an earlier judgement can carry over.
TEST_P(SlotPageE2E, AnUntouchedPageIsWrong) { EXPECT_EQ(judge(d), "cuo"); }

TEST_P(SlotPageE2E, OneTargetLeftOutOrMisplacedIsWrong) {
    auto answer = rightAnswer();
    ASSERT_GE(answer.size(), 2u);
    if (row->judge == tools::SlotJudge::Coverage) {
        // Every item piled on one area.
        for (int i = 0; i < row->items; ++i) ASSERT_TRUE(d.drag(item(i), target(0)));
    } else if (row->judge == tools::SlotJudge::RowNumbers || row->judge == tools::SlotJudge::RowTexts) {
        // Every slot right but the last, which stays empty.
        for (size_t k = 0; k + 1 < answer.size(); ++k) ASSERT_TRUE(d.drag(answer[k].first, answer[k].second));
    } else {
        // The first two answers swapped.
        ASSERT_TRUE(d.drag(answer[0].first, answer[1].second));
        ASSERT_TRUE(d.drag(answer[1].first, answer[0].second));
    }
    EXPECT_EQ(judge(d), "cuo");
}

TEST_P(SlotPageE2E, RestartPutsTheItemsHome) {
    rt::Point home = originOf(d.node(item(0)));
    auto answer = rightAnswer();
    for (auto& [it, t] : answer) ASSERT_TRUE(d.drag(it, t));
    ASSERT_EQ(judge(d), "dui");
    ASSERT_TRUE(d.click("restart"));
    if (row->page == "lian1") {
        d.wait(300);
        ASSERT_EQ(currentPath(d), pathOf(row->lesson, row->page));
        EXPECT_EQ(d.overlay(), "none") << "the page was loaded afresh";
    } else {
        EXPECT_EQ(d.overlay(), "dui") << "a local restart leaves the overlay";
        waitOverlayGone(d);
    }
    expectAt(d, item(0), home, "restart");
    // Nothing on any target after the restart, so a right verdict does not repeat.
    EXPECT_EQ(judge(d), "cuo");
}

// The first item dragged beneath the second, which lies snapped on its target above it, and
// released there: the release lands on the second item. The drop test then runs on the item of
// the page's scope: the item pressed last, the one that took the release, or every item.
TEST_P(SlotPageE2E, AReleaseOnAnItemAboveTheDraggedOneTestsTheItemOfThePagesScope) {
    const std::string lower = item(0), upper = item(1);
    auto root = d.currentScreen()->root();
    ASSERT_LT(root->indexOf(d.node(lower).get()), root->indexOf(d.node(upper).get())) << lower << " passes beneath";
    ASSERT_TRUE(d.drag(upper, target(1)));
    const rt::Point slot = originOf(d.node(target(1)));
    expectAt(d, upper, slot, "snapped");
    auto n = d.node(lower);
    rt::Point c = n->bounds().centre(), o = originOf(n);
    const rt::Point drop{slot.x + 10, slot.y};  // where the release leaves it: its box still over the target
    const rt::Point at{drop.x + c.x - o.x, drop.y + c.y - o.y};
    d.pressAt(c.x, c.y);
    d.move(at.x, at.y);
    d.tickOnce();
    auto under = d.stage().hitTarget(at);
    ASSERT_TRUE(under && (under == d.node(upper) || under->parent() == d.node(upper))) << upper << " takes the release";
    d.releaseAt(at.x, at.y);
    d.tickOnce();
    expectAt(d, upper, slot, "still on its target");
    if (row->scope == tools::DropScope::ReceivedRelease) expectAt(d, lower, drop, "not tested: left where it was released");
    else expectAt(d, lower, slot, "tested: snapped onto the target");
}

INSTANTIATE_TEST_SUITE_P(Pages, SlotPageE2E, ::testing::ValuesIn(rowsOf(tools::slotPages())), nameOf<tools::SlotRow>);

// The page-specific cases the tables above leave out.
class DropSlotCases : public DragE2E, public ::testing::Test {};

TEST_F(DropSlotCases, ShapesCountsEmptySlotAsNoAnswer) {
    if (!open(9, "tiandi4")) GTEST_SKIP();
    // Card "1" on the first slot and nothing on the second, whose answer is 0: wrong.
    ASSERT_TRUE(d.drag("a2", "b1"));
    EXPECT_EQ(judge(d), "cuo");
}

TEST_F(DropSlotCases, ACardLeftAwayStaysAtLaterReleases) {
    if (!open(19, "tiandi3")) GTEST_SKIP();
    auto card = d.node("a0");
    rt::Point c = card->bounds().centre();
    d.pressAt(c.x, c.y);
    d.releaseAt(c.x, c.y - 120);  // between the tray and the number line
    rt::Point left = originOf(card);
    ASSERT_TRUE(d.drag("a1", "b1"));
    expectAt(d, "a0", left, "tested again, still clear of every slot");
    expectAt(d, "a1", originOf(d.node("b1")), "snapped");
}

TEST_F(DropSlotCases, TheDigitPageTestsThePieceUnderTheRelease) {
    if (!open(3, "lian1")) GTEST_SKIP();
    ASSERT_TRUE(d.drag("a2", "b2"));
    rt::Point slot = originOf(d.node("b2"));
    expectAt(d, "a2", slot, "snapped");
    // a1 dragged beneath a2 (which lies above it) and released there: a2 hears the release.
    auto a1 = d.node("a1");
    rt::Point c = a1->bounds().centre(), o = originOf(a1);
    d.pressAt(c.x, c.y);
    d.move(slot.x + 10 + (c.x - o.x), slot.y + (c.y - o.y));
    d.tickOnce();
    d.releaseAt(slot.x + 10 + (c.x - o.x), slot.y + (c.y - o.y));
    d.tickOnce();
    expectAt(d, "a1", {slot.x + 10, slot.y}, "left unsnapped where it was released");
    expectAt(d, "a2", slot, "snapped by its own position");
    EXPECT_EQ(judge(d), "cuo") << "a1 lies on the slot of another number";
}

TEST_F(DropSlotCases, CoverageIgnoresTheOtherAreas) {
    if (!open(2, "lian1")) GTEST_SKIP();
    // Over a plate that takes no part: the carrot stays where it was released.
    ASSERT_TRUE(d.drag("btn0", "area3"));
    expectAt(d, "btn0", originOf(d.node("area3")), "not snapped", 8);
    EXPECT_NE(originOf(d.node("btn0")).y, originOf(d.node("area3")).y);
    ASSERT_TRUE(d.drag("btn1", "area1"));
    ASSERT_TRUE(d.drag("btn2", "area2"));
    d.takeTraces();
    EXPECT_EQ(judge(d), "cuo") << "area0 is bare";
    auto traces = d.takeTraces();
    EXPECT_NE(std::find(traces.begin(), traces.end(), "2"), traces.end()) << "the count of covered areas";
}

}  // namespace

namespace {

// Every drag exercise page's page buttons: a wired one loads its page of the chain (the page's own
// button reloads it), a placed unwired one does nothing.
struct Chain {
    int lesson;
    std::string page;
    std::vector<int> wired, unwired;
};
std::vector<Chain> chains() {
    std::vector<Chain> out;
    for (const auto& r : tools::cardPages()) out.push_back({r.lesson, r.page, r.wired, {}});
    for (const auto& r : tools::countDragPages()) out.push_back({r.lesson, r.page, r.wired, r.unwired});
    for (const auto& r : tools::slotPages()) out.push_back({r.lesson, r.page, r.wired, r.unwired});
    return out;
}

TEST(DragPageButtons, WiredButtonsTurnThePageUnwiredOnesDoNothing) {
    for (const Chain& c : chains()) {
        if (!generated(c.lesson, c.page)) continue;
        for (int g : c.wired) {
            std::string to = "tiandi" + std::to_string(g);
            if (!generated(c.lesson, to)) continue;
            driver::Driver d{contentRoot, 3};
            ASSERT_TRUE(openPage(d, c.lesson, c.page));
            auto before = d.currentScreen();
            ASSERT_TRUE(d.click("g" + std::to_string(g))) << c.page << " g" << g;
            d.wait(300);
            EXPECT_EQ(currentPath(d), pathOf(c.lesson, to)) << "lesson " << c.lesson << " " << c.page << " g" << g;
            EXPECT_NE(d.currentScreen(), before) << "a fresh page, also for the page's own button";
        }
        for (int g : c.unwired) {
            driver::Driver d{contentRoot, 3};
            ASSERT_TRUE(openPage(d, c.lesson, c.page));
            auto before = d.currentScreen();
            d.click("g" + std::to_string(g));
            d.wait(300);
            EXPECT_EQ(d.currentScreen(), before) << "lesson " << c.lesson << " " << c.page << " g" << g;
        }
    }
}

}  // namespace
