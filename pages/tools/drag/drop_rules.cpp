/*
 * Decides drops and answers on plain rectangles and keeps no state between calls. snap and
 * cardDrop move an item from target to target as they test, while the judges and coverage read the
 * positions as given and change nothing. List order matters: a later target can move an item
 * again, and in the row judges a later card replaces an earlier one in the same slot.
 */
#include "pages/tools/drag/drop_rules.h"

#include <charconv>

namespace tools::drag {

std::optional<int> readNumber(const std::string& text) {
    if (text.empty()) return std::nullopt;
    int v = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    auto [end, ec] = std::from_chars(first, last, v);
    // from_chars stops at the first character it cannot use, so "7a" leaves end short of last and
    // is refused; a number too large for int sets ec.
    if (ec != std::errc() || end != last) return std::nullopt;
    return v;
}

int numberOr0(const std::string& text) { return readNumber(text).value_or(0); }

int symbolValue(const std::string& symbolName) {
    // A name of two characters or fewer has no rest to read and gives 0.
    return symbolName.size() > 2 ? numberOr0(symbolName.substr(2)) : 0;
}

bool passes(HitRule rule, const Piece& item, const Piece& target) {
    return rule == HitRule::Point ? item.box.contains(target.origin) : item.box.intersects(target.box);
}

Piece movedTo(const Piece& item, rt::Point origin) {
    Piece p = item;
    // Box and origin shift by the same amount: with the origin at x 10 and the box at x 5, a move
    // to x 30 puts the box at x 25.
    p.box.x += origin.x - item.origin.x;
    p.box.y += origin.y - item.origin.y;
    p.origin = origin;
    return p;
}

int snap(Piece& item, const std::vector<Piece>& targets, HitRule rule) {
    int last = -1;
    for (size_t k = 0; k < targets.size(); ++k) {
        if (!passes(rule, item, targets[k])) continue;
        // The next target is tested against the moved item, so one that it overlapped at first may
        // no longer pass.
        item = movedTo(item, targets[k].origin);
        last = int(k);
    }
    return last;
}

CardDrop cardDrop(const Piece& card, rt::Point home, const std::vector<Piece>& spots) {
    CardDrop out;
    Piece c = card;
    for (size_t k = 0; k < spots.size(); ++k) {
        if (!c.box.intersects(spots[k].box)) continue;
        c = movedTo(c, spots[k].origin);
        bool right = c.text == spots[k].text;
        // After a wrong spot the card's box lies at home, so a later spot is hit only if it
        // overlaps the card there.
        if (!right) c = movedTo(c, home);
        out.hits.push_back({int(k), right});
        out.placed = right;
    }
    out.end = c.origin;
    return out;
}

bool judgeRowNumbers(const std::vector<Piece>& cards, const std::vector<Piece>& slots, const std::vector<int>& answer) {
    std::vector<std::optional<int>> reading(slots.size());
    // A card whose text is not a number reads as 0 here, so it matches an answer of 0.
    for (size_t s = 0; s < slots.size(); ++s)
        for (const Piece& c : cards)
            if (slots[s].box.contains(c.origin)) reading[s] = numberOr0(c.text);
    if (reading.size() != answer.size()) return false;
    for (size_t s = 0; s < reading.size(); ++s)
        if (!reading[s] || *reading[s] != answer[s]) return false;  // an empty slot matches nothing
    return true;
}

bool judgeRowTexts(const std::vector<Piece>& cards, const std::vector<Piece>& slots, const std::vector<int>& answer) {
    std::vector<std::optional<std::string>> reading(slots.size());
    for (const Piece& c : cards)
        for (size_t s = 0; s < slots.size(); ++s)
            if (c.box.intersects(slots[s].box)) {
                reading[s] = c.text;
                break;
            }
    if (reading.size() != answer.size()) return false;
    for (size_t s = 0; s < reading.size(); ++s) {
        if (!reading[s]) return false;  // an empty slot matches nothing
        // Unlike judgeRowNumbers, a text that is not a number fails here even where the answer is
        // 0.
        auto v = readNumber(*reading[s]);
        if (!v || *v != answer[s]) return false;
    }
    return true;
}

bool judgeMatches(SlotJudge judge, const std::vector<Piece>& items, const std::vector<Piece>& targets, HitRule rule) {
    bool verdict = false;  // a page with no item on any target is not answered
    for (size_t k = 0; k < items.size(); ++k)
        for (size_t m = 0; m < targets.size(); ++m) {
            if (!passes(rule, items[k], targets[m])) continue;
            bool match = false;
            switch (judge) {
                case SlotJudge::Text: match = items[k].text == targets[m].text; break;
                case SlotJudge::Value: match = symbolValue(items[k].symbol) == symbolValue(targets[m].symbol); break;
                // k and m are positions in the two lists, so the first item belongs on the first
                // target.
                default: match = k == m; break;
            }
            // One mismatch settles the verdict, whereas an item lying on no target is passed over:
            // two of three items placed right, with the third lying free, still give true.
            if (!match) return false;
            verdict = true;
        }
    return verdict;
}

std::vector<int> coverage(const std::vector<Piece>& items, const std::vector<Piece>& targets, HitRule rule) {
    // These are flags and not counts: two items on one target give 1, and one item across two
    // targets sets both.
    std::vector<int> flags(targets.size(), 0);
    for (const Piece& item : items)
        for (size_t m = 0; m < targets.size(); ++m)
            if (passes(rule, item, targets[m])) flags[m] = 1;
    return flags;
}

}  // namespace tools::drag
