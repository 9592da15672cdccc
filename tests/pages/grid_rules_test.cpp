// The grid judge's row rules: a table of rows in which each case breaks exactly one test of its
// rule (so a rule that skipped that test would pass it), and rows that pass.
#include <gtest/gtest.h>

#include "pages/combined/grid/slot_grid.h"

namespace {

using combined::Rule;
using combined::rowPasses;
using combined::slotNumber;

// One row's slots in order, with the number the row must make. `given` matters to R2chu alone and
// is 0 in the other cases.
struct RuleCase {
    const char* what;
    Rule rule;
    std::vector<int> s;
    int target;
    int given;
    bool right;
};

// R5 reads five slots as two sentences about one whole: {8, 3, 5, 5, 3} stands for 8 as 3 and 5,
// then as 5 and 3. Slot 0 must be the target, slots 1 and 2 must add up to it, and slots 3 and 4
// must repeat them in reverse order.
TEST(GridRules, EachTestOfEachRuleFailsAlone) {
    const RuleCase cases[] = {
        {"R2 right", Rule::R2, {2, 3}, 5, 0, true},
        {"R2 the other split", Rule::R2, {4, 1}, 5, 0, true},
        {"R2 sum short", Rule::R2, {2, 2}, 5, 0, false},
        {"R2 sum over", Rule::R2, {3, 3}, 5, 0, false},
        {"R3 right", Rule::R3, {6, 2, 4}, 6, 0, true},
        {"R3 whole wrong, parts add up", Rule::R3, {5, 2, 4}, 6, 0, false},
        {"R3 whole right, parts do not add up", Rule::R3, {6, 2, 3}, 6, 0, false},
        {"R5 right", Rule::R5, {8, 3, 5, 5, 3}, 8, 0, true},
        {"R5 the whole wrong", Rule::R5, {7, 3, 5, 5, 3}, 8, 0, false},
        {"R5 the parts do not add up", Rule::R5, {8, 3, 4, 4, 3}, 8, 0, false},
        {"R5 slot 4 differs from slot 1", Rule::R5, {8, 3, 5, 5, 5}, 8, 0, false},
        {"R5 slot 3 differs from slot 2", Rule::R5, {8, 3, 5, 4, 3}, 8, 0, false},
        {"R5 the second sentence in the same order", Rule::R5, {8, 3, 5, 3, 5}, 8, 0, false},
        {"R2chu given first", Rule::R2chu, {2, 3}, 5, 2, true},
        {"R2chu given second", Rule::R2chu, {3, 2}, 5, 2, true},
        {"R2chu adds up without the given number", Rule::R2chu, {1, 4}, 5, 2, false},
        {"R2chu given number shown, sum wrong", Rule::R2chu, {2, 2}, 5, 2, false},
        {"R2 with a third number", Rule::R2, {2, 3, 0}, 5, 0, false},
    };
    for (const RuleCase& c : cases) EXPECT_EQ(rowPasses(c.rule, c.s, c.target, c.given), c.right) << c.what;
}

// The whole text has to be a number. "3 00" must not pass as 3, which std::stoi would return, and
// an empty text must give no number rather than 0.
TEST(GridRules, SlotTextsReadAsWholeNumbersOnly) {
    EXPECT_EQ(slotNumber("7"), 7);
    EXPECT_EQ(slotNumber("12"), 12);
    for (const char* bad : {"", "3 00", "+", "-1", "4a", "99999"}) EXPECT_FALSE(slotNumber(bad)) << bad;
}

}  // namespace
