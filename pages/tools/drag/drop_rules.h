#pragma once
// The rules of the drag pages, apart from the display tree: how a number is read from a text or a
// symbol name, when an item counts as lying on a target, where a dropped item ends, and how each
// judge reads who lies where. The pages take a snapshot of their items and targets (Piece) and ask
// these rules, so the rules can be checked on plain rectangles.
#include <optional>
#include <string>
#include <vector>

#include "pages/tools/tables/drag_table.h"
#include "runtime/geometry.h"

namespace tools::drag {

// An item or a target as the rules see it: its bounding box and its origin on the page, the text of
// its `txt` field and the name of its library symbol.
struct Piece {
    rt::Rect box;
    rt::Point origin;
    std::string text;
    std::string symbol;
};

// A text that is a whole decimal number ("7", "-2", "15"), or nothing.
std::optional<int> readNumber(const std::string& text);
// The same, with 0 for a text that is not a number.
int numberOr0(const std::string& text);
// The number a symbol name carries from its third character on ("mc3" -> 3); 0 when that rest is
// not a number.
int symbolValue(const std::string& symbolName);

// point: the item's box holds the target's origin; overlap: the two boxes overlap.
bool passes(HitRule rule, const Piece& item, const Piece& target);
// The item moved so that its origin lies at `origin`; its box moves with it.
Piece movedTo(const Piece& item, rt::Point origin);

// The snap loop: the targets in order, each that passes moves the item onto its origin, and the
// rest are tested against the item in its new place. Returns the last target that passed, or -1
// (the item then stays where it is).
int snap(Piece& item, const std::vector<Piece>& targets, HitRule rule);

// A card dropped on hotspots: each hotspot its box overlaps takes it; the same text keeps it there
// (right), another sends it home (wrong), and later hotspots see it where it went.
struct CardHit {
    int spot;
    bool right;
};
struct CardDrop {
    std::vector<CardHit> hits;  // in hotspot order; one click sound each
    rt::Point end;              // where the card ends
    std::optional<bool> placed; // the card's new flag; unset when no hotspot was hit
};
CardDrop cardDrop(const Piece& card, rt::Point home, const std::vector<Piece>& spots);

// The answer judges. Targets past `judged` (when given) take no part.
// Row of numbers: each slot reads the value of the highest-numbered card whose origin lies in the
// slot's box; right when every slot holds a card and every value equals the answer row's.
bool judgeRowNumbers(const std::vector<Piece>& cards, const std::vector<Piece>& slots, const std::vector<int>& answer);
// Row of texts: each card counts for the first slot its box overlaps, a later card replacing an
// earlier one; right when every slot holds a card whose text reads as the answer row's number.
bool judgeRowTexts(const std::vector<Piece>& cards, const std::vector<Piece>& slots, const std::vector<int>& answer);
// Place, text and value: every item and target pair that passes `rule` must match (by number, by
// text, by symbol value); right when at least one pair passes and all of them match.
bool judgeMatches(SlotJudge judge, const std::vector<Piece>& items, const std::vector<Piece>& targets, HitRule rule);
// Coverage: which targets some item overlaps (or holds, with the point rule).
std::vector<int> coverage(const std::vector<Piece>& items, const std::vector<Piece>& targets, HitRule rule);

}  // namespace tools::drag
