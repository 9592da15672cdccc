/*
 * Judges the engine's slot rows by arithmetic instead of by a fixed answer list. if_duiFun first
 * demands that every slot is filled, then reads each row's slot texts through slotNumber and hands
 * the numbers to rowPasses with that row's target. The records belong to the engine and are read
 * afresh at each judgement, so the grid keeps only the targets and its two result flags.
 */
#include "pages/combined/grid/slot_grid.h"

#include <set>

namespace combined {

// Accepts one to four digits, so the value stays within 0..9999 and cannot overflow; "07" reads as
// 7, while "-3" or "5 " gives nothing.
std::optional<int> slotNumber(const std::string& text) {
    if (text.empty() || text.size() > 4) return std::nullopt;
    int v = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9') return std::nullopt;
        v = v * 10 + (ch - '0');
    }
    return v;
}

// The size test comes first because the cases index s directly. For R5 with target 7, the row 7,
// 3, 4, 4, 3 passes: 3 + 4 is 7 and the last two numbers swap the parts; 7, 3, 4, 3, 4 fails.
bool rowPasses(Rule rule, const std::vector<int>& s, int target, int given) {
    if (int(s.size()) != slotsOf(rule)) return false;
    switch (rule) {
    case Rule::R2: return s[0] + s[1] == target;
    case Rule::R3: return s[0] == target && s[1] + s[2] == target;
    case Rule::R5:
        // T = a + b = b + a: the second sentence repeats the first one's parts the other way round.
        return s[0] == target && s[1] + s[2] == target && s[4] == s[1] && s[3] == s[2];
    // The given number may stand on either side: with target 8 and given 3, both 3, 5 and 5, 3
    // pass, but 4, 4 fails.
    case Rule::R2chu: return (s[0] == given || s[1] == given) && s[0] + s[1] == target;
    }
    return false;
}

// Holds references to the page and the engine, so both must outlive the grid.
SlotGrid::SlotGrid(rt::Behaviour& page, tiles::TileEngine& engine, Rule rule, std::vector<int> da,
                   std::vector<int> chu)
    : daArr(std::move(da)), chuArr(std::move(chu)), page_(page), engine_(engine), rule_(rule) {}

void SlotGrid::setup() {
    for (auto& row : engine_.rows)
        for (auto& slot : row.slots)
            if (slot) slot->setAlpha(0);
    const std::string& where = page_.screen().path();
    if (int(daArr.size()) != engine_.bNum)
        page_.trace(where + ": " + std::to_string(daArr.size()) + " row targets for " + std::to_string(engine_.bNum) +
                    " slot rows; a row without a target is judged wrong");
    if (rule_ == Rule::R2chu && int(chuArr.size()) != engine_.bNum)
        page_.trace(where + ": " + std::to_string(chuArr.size()) + " given numbers for " + std::to_string(engine_.bNum) +
                    " slot rows; a row without one is judged wrong");
}

bool SlotGrid::if_duiFun() {
    flag = false;
    isComplete = true;
    // All rows are checked for gaps before any sum is tested, so isComplete tells an unfinished
    // grid from a wrong one.
    for (const auto& row : engine_.rows)
        for (const auto& rec : row.records)
            if (rec.empty()) {
                isComplete = false;
                return false;
            }
    for (size_t r = 0; r < engine_.rows.size(); ++r) {
        // A row beyond the end of the targets, or of the given numbers under R2chu, is wrong
        // rather than read out of range.
        if (r >= daArr.size() || (rule_ == Rule::R2chu && r >= chuArr.size())) return false;
        std::vector<int> s;
        for (const auto& rec : engine_.rows[r].records) {
            auto v = slotNumber(tiles::txtOf(rec.slot));
            if (!v) return false;  // a label that is no number answers no sum
            s.push_back(*v);
        }
        if (!rowPasses(rule_, s, daArr[r], rule_ == Rule::R2chu ? chuArr[r] : 0)) return false;
    }
    flag = true;
    return true;
}

// Stops at the first mismatch between records, slots and clones and describes it.
std::string SlotGrid::fault() const {
    std::set<const rt::Node*> held;
    for (const auto& row : engine_.rows)
        for (size_t k = 0; k < row.records.size(); ++k) {
            const auto& rec = row.records[k];
            std::string name = row.prefix + std::to_string(k);
            if (rec.empty()) {
                if (tiles::txtOf(row.slots[k]) != tiles::TileEngine::emptyMark && row.slots[k])
                    return "free slot " + name + " shows \"" + tiles::txtOf(row.slots[k]) + "\"";
                continue;
            }
            // The set spans all rows, so a clone recorded twice is found even when its two slots
            // are in different rows.
            if (!held.insert(rec.clone.get()).second) return "one clone counts for two slots, one of them " + name;
            if (tiles::txtOf(rec.slot) != tiles::txtOf(rec.clone))
                return "slot " + name + " shows \"" + tiles::txtOf(rec.slot) + "\", its clone \"" + tiles::txtOf(rec.clone) + "\"";
            if (rec.clone->parent() != engine_.toyBox) return "slot " + name + " counts a clone no longer on the page";
        }
    return "";
}

}  // namespace combined
