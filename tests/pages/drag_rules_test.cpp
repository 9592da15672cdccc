// The drop and judge rules of the drag pages on plain rectangles: numbers read from texts and
// symbol names, the snap loop, the card drop with its sounds and flags, and each answer judge.
#include <gtest/gtest.h>

#include "pages/tools/drag/drop_rules.h"

namespace {

using namespace tools::drag;
using tools::HitRule;
using tools::SlotJudge;

// A piece of w x h centred on its origin (x, y).
Piece at(double x, double y, std::string text = "", std::string symbol = "", double w = 100, double h = 100) {
    return Piece{rt::Rect::of(x - w / 2, y - h / 2, w, h), {x, y}, std::move(text), std::move(symbol)};
}

TEST(DragNumbers, TextsAndSymbolNamesNeverThrow) {
    struct Case {
        std::string text;
        std::optional<int> number;
    } cases[] = {{"7", 7}, {"15", 15}, {"0", 0}, {"-2", -2}, {"", std::nullopt}, {"x", std::nullopt},
                 {"3a", std::nullopt}, {" 3", std::nullopt}, {"99999999999999", std::nullopt}, {"多", std::nullopt}};
    for (const auto& c : cases) {
        EXPECT_EQ(readNumber(c.text), c.number) << '"' << c.text << '"';
        EXPECT_EQ(numberOr0(c.text), c.number.value_or(0)) << '"' << c.text << '"';
    }
    struct Sym {
        std::string name;
        int value;
    } syms[] = {{"mc3", 3}, {"ma4", 4}, {"mg12", 12}, {"mc", 0}, {"m", 0}, {"", 0}, {"mcx", 0}, {"shu", 0}};
    for (const auto& s : syms) EXPECT_EQ(symbolValue(s.name), s.value) << s.name;
}

TEST(SnapDrag, EndsOnTheLastTargetThatPassesInItsNewPlace) {
    struct Case {
        const char* what;
        HitRule rule;
        Piece item;
        std::vector<Piece> targets;
        int last;
        rt::Point end;
    } cases[] = {
        {"a miss stays where released", HitRule::Point, at(500, 500), {at(100, 100), at(300, 100)}, -1, {500, 500}},
        {"point: the box holds the origin", HitRule::Point, at(140, 140), {at(100, 100)}, 0, {100, 100}},
        {"point: overlapping boxes are not enough", HitRule::Point, at(190, 100), {at(100, 100)}, -1, {190, 100}},
        {"overlap: touching boxes snap", HitRule::Overlap, at(200, 100), {at(100, 100)}, 0, {100, 100}},
        // Over two slots: snaps to the first, then the second still holds it from there.
        {"both slots pass from the first", HitRule::Point, at(140, 100), {at(100, 100), at(150, 100)}, 1, {150, 100}},
        // From the first slot's origin the second lies out of reach.
        {"the second fails from the first", HitRule::Point, at(160, 100), {at(120, 100), at(200, 100)}, 0, {120, 100}},
    };
    for (auto& c : cases) {
        Piece p = c.item;
        EXPECT_EQ(snap(p, c.targets, c.rule), c.last) << c.what;
        EXPECT_DOUBLE_EQ(p.origin.x, c.end.x) << c.what;
        EXPECT_DOUBLE_EQ(p.origin.y, c.end.y) << c.what;
        EXPECT_DOUBLE_EQ(p.box.x, c.end.x - 50) << c.what << ": the box moves with the origin";
    }
}

TEST(CardDrop, EachHitSoundsAndTheLastDecides) {
    const rt::Point home{900, 900};
    struct Case {
        const char* what;
        Piece card;
        std::vector<Piece> spots;
        std::vector<CardHit> hits;
        rt::Point end;
        std::optional<bool> placed;
    } cases[] = {
        {"same text snaps", at(130, 120, "3"), {at(100, 100, "3"), at(400, 100, "2")}, {{0, true}}, {100, 100}, true},
        {"other text goes home", at(380, 90, "3"), {at(100, 100, "3"), at(400, 100, "2")}, {{1, false}}, home, false},
        {"no hit leaves it and its flag", at(250, 500, "3"), {at(100, 100, "3")}, {}, {250, 500}, std::nullopt},
        {"the text is compared exactly", at(100, 100, "3"), {at(100, 100, "3 ")}, {{0, false}}, home, false},
        // Across two spots: right on the first, and from there it still overlaps the second (wrong).
        {"right then wrong", at(150, 100, "3"), {at(100, 100, "3"), at(190, 100, "2")}, {{0, true}, {1, false}}, home, false},
        // Wrong on the first sends it home, clear of the second.
        {"wrong then clear", at(150, 100, "2"), {at(100, 100, "3"), at(190, 100, "2")}, {{0, false}}, home, false},
    };
    for (auto& c : cases) {
        CardDrop d = cardDrop(c.card, home, c.spots);
        ASSERT_EQ(d.hits.size(), c.hits.size()) << c.what;
        for (size_t i = 0; i < d.hits.size(); ++i) {
            EXPECT_EQ(d.hits[i].spot, c.hits[i].spot) << c.what;
            EXPECT_EQ(d.hits[i].right, c.hits[i].right) << c.what;
        }
        EXPECT_DOUBLE_EQ(d.end.x, c.end.x) << c.what;
        EXPECT_DOUBLE_EQ(d.end.y, c.end.y) << c.what;
        EXPECT_EQ(d.placed, c.placed) << c.what;
    }
}

// Two slots 200 apart; cards by their origin.
std::vector<Piece> twoSlots() { return {at(100, 100), at(300, 100)}; }

TEST(RowJudges, NumbersNeedEverySlotHeld) {
    const std::vector<int> answer{4, 0};
    struct Case {
        const char* what;
        std::vector<Piece> cards;
        bool right;
    } cases[] = {
        {"both right", {at(100, 100, "4"), at(300, 100, "0")}, true},
        {"an origin inside the box counts without a snap", {at(140, 130, "4"), at(260, 70, "0")}, true},
        // The slot's box holds the card's origin: the reverse of the drop test.
        {"a small card's origin in the box, its box clear of the slot's origin", {at(140, 130, "4", "", 20, 20), at(300, 100, "0")}, true},
        {"a wide card's box over the slot's origin, its origin outside the box", {at(170, 100, "4", "", 200, 100), at(300, 100, "0")}, false},
        {"a wrong value", {at(100, 100, "4"), at(300, 100, "1")}, false},
        // The expected 0 is not met by an empty slot.
        {"the last slot empty where 0 is expected", {at(100, 100, "4"), at(600, 600, "0")}, false},
        {"the first slot empty", {at(600, 600, "4"), at(300, 100, "0")}, false},
        // Two on one slot: the higher-numbered card's value counts.
        {"two on a slot, the later counts", {at(100, 100, "4"), at(300, 100, "9"), at(300, 100, "0")}, true},
        {"two on a slot, the later is wrong", {at(100, 100, "4"), at(300, 100, "0"), at(300, 100, "9")}, false},
        // A text that is not a number reads 0.
        {"not a number reads 0", {at(100, 100, "4"), at(300, 100, "x")}, true},
    };
    for (auto& c : cases) EXPECT_EQ(judgeRowNumbers(c.cards, twoSlots(), answer), c.right) << c.what;
}

TEST(RowJudges, TextsCountEachCardOnceAndEmptyMatchesNothing) {
    const std::vector<int> answer{1, 0};
    struct Case {
        const char* what;
        std::vector<Piece> cards;
        bool right;
    } cases[] = {
        {"both right", {at(100, 100, "1"), at(300, 100, "0")}, true},
        {"swapped", {at(100, 100, "0"), at(300, 100, "1")}, false},
        // An empty second slot does not stand for the expected 0.
        {"second slot empty", {at(100, 100, "1"), at(700, 700, "0")}, false},
        {"nothing placed", {at(700, 700, "1"), at(900, 700, "0")}, false},
        // A card across both slots counts for the first only; the second stays empty.
        {"one card over both", {at(200, 100, "1", "", 300, 100), at(700, 700, "0")}, false},
        // The later card on a slot wins.
        {"two on the first, the later wins", {at(100, 100, "0"), at(100, 100, "1"), at(300, 100, "0")}, true},
        {"a text that is no number matches no number", {at(100, 100, "1"), at(300, 100, "o")}, false},
    };
    for (auto& c : cases) EXPECT_EQ(judgeRowTexts(c.cards, twoSlots(), answer), c.right) << c.what;
}

TEST(MatchJudges, PlaceTextAndValue) {
    struct Case {
        const char* what;
        SlotJudge judge;
        HitRule rule;
        std::vector<Piece> items;
        bool right;
    } cases[] = {
        {"place: both on their own", SlotJudge::Place, HitRule::Point, {at(100, 100), at(300, 100)}, true},
        {"place: one on its own, one elsewhere", SlotJudge::Place, HitRule::Point, {at(100, 100), at(700, 700)}, true},
        {"place: swapped", SlotJudge::Place, HitRule::Point, {at(300, 100), at(100, 100)}, false},
        // Untouched or emptied page: no verdict carries over, it is wrong.
        {"place: nothing on any target", SlotJudge::Place, HitRule::Point, {at(700, 700), at(900, 700)}, false},
        // A box holding both origins lies on another's target too.
        {"place: one box over both origins", SlotJudge::Place, HitRule::Point, {at(200, 100, "", "", 260, 100), at(700, 700)}, false},
        {"text: same texts", SlotJudge::Text, HitRule::Point, {at(100, 100, "球"), at(300, 100, "圆柱")}, true},
        {"text: either target with the text", SlotJudge::Text, HitRule::Point, {at(300, 100, "圆柱"), at(100, 100, "球")}, true},
        {"text: a wrong text", SlotJudge::Text, HitRule::Point, {at(100, 100, "圆柱"), at(700, 700, "球")}, false},
        {"text: nothing placed", SlotJudge::Text, HitRule::Point, {at(700, 700, "球")}, false},
        {"value: same number", SlotJudge::Value, HitRule::Overlap, {at(100, 100, "", "mc1"), at(300, 100, "", "md3")}, true},
        // Snapped on its own slot, it still overlaps the neighbour of another value.
        {"value: overlaps another's slot", SlotJudge::Value, HitRule::Overlap, {at(100, 100, "", "mc1", 320, 100)}, false},
        {"value: nothing placed", SlotJudge::Value, HitRule::Overlap, {at(700, 700, "", "mc1")}, false},
    };
    for (auto& c : cases) {
        std::vector<Piece> targets{at(100, 100, c.judge == SlotJudge::Text ? "球" : "", "mc1"),
                                   at(300, 100, c.judge == SlotJudge::Text ? "圆柱" : "", "mc3")};
        EXPECT_EQ(judgeMatches(c.judge, c.items, targets, c.rule), c.right) << c.what;
    }
}

TEST(CoverageJudge, EveryTargetByAnyItem) {
    const std::vector<Piece> areas{at(100, 100), at(300, 100), at(500, 100)};
    struct Case {
        const char* what;
        std::vector<Piece> items;
        std::vector<int> flags;
    } cases[] = {
        {"one each", {at(100, 100), at(300, 100), at(500, 100)}, {1, 1, 1}},
        {"all on one", {at(300, 100), at(300, 100), at(300, 100)}, {0, 1, 0}},
        {"one across two, two items cover all", {at(200, 100), at(500, 100), at(900, 900)}, {1, 1, 1}},
        {"none", {at(900, 900)}, {0, 0, 0}},
    };
    for (auto& c : cases) EXPECT_EQ(coverage(c.items, areas, HitRule::Overlap), c.flags) << c.what;
}

}  // namespace
