/*
 * Judges a row of number slots in one pass over their texts, leaving the values and their sum in
 * public fields that each call resets first.
 */
#include "pages/tiles/sum_judge.h"

#include <charconv>

#include "pages/tiles/tile_engine.h"

namespace tiles {

bool SumJudge::jisuan(const std::string& prefix, int slots) {
    heNum = 0;
    duiArr.clear();
    if (slots < 2) {
        page_.trace(page_.screen().path() + ": the sum judge needs addend slots and a total slot");
        return false;
    }
    bool readable = true;
    // A bad slot doesn't end the loop, so each one is traced and duiArr still gets one entry per
    // slot.
    for (int k = 0; k < slots; ++k) {
        std::string name = prefix + std::to_string(k);
        auto slot = page_.child(name);
        std::string text = txtOf(slot);
        int v = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        // from_chars stops at the first character that doesn't fit, so "3a" would read as 3
        // without the check on end.
        if (!slot || text.empty() || ec != std::errc() || end != text.data() + text.size()) {
            page_.trace(page_.screen().path() + ": slot " + name + " shows '" + text + "', not a whole number");
            readable = false;
            v = 0;
        }
        duiArr.push_back(v);
    }
    for (int k = 0; k + 1 < slots; ++k) heNum += duiArr[size_t(k)];
    // The total is compared as text: "010" reads as 10 but is still wrong.
    return readable && txtOf(page_.child(prefix + std::to_string(slots - 1))) == std::to_string(total) &&
           heNum == total;
}

}  // namespace tiles
