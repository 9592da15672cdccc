#pragma once
// The bead page's table: a tile page beside three bead counters. Each counter has a tens rod and a
// ones rod; the child lays tens beads c1.. and ones beads d1.. on them, and the answer counts the
// beads on each rod against the expected counts before it judges one row of slots sa0.. exactly
// against the answer row. Plain data, read by the page behaviour and by the content generator, so
// the page's picture and its judge cannot drift apart.
#include <string>
#include <vector>

namespace combined {

constexpr int kBeadCounters = 3;  // counter k is the pair c_box<k>, d_box<k>
constexpr int kTensBeads = 3;     // c1..c3
constexpr int kOnesBeads = 18;    // d1..d18

struct BeadsRow {
    int lesson = 0;
    std::string page;
    std::vector<std::string> labels;  // shuArr, the source tiles a0..
    int specialTile = 0;              // the one tile with a stock of its own
    int specialStock = 1;
    int stock = 1;                    // the stock of every other tile
    double scale = 1;                 // every clone's scale
    std::vector<int> shi_duiArr;      // per counter, the tens beads expected on its tens rod
    std::vector<int> ge_duiArr;       // per counter, the ones beads expected on its ones rod
    // What the row asks: a number strip from `stripFrom` to `stripTo` that prints the numbers of
    // `printed` and leaves each other number as two slots, its tens digit and its ones digit.
    int stripFrom = 0, stripTo = 0;
    std::vector<int> printed;
    std::vector<std::string> duiArr;  // the answer row: the strip's missing numbers, digit by digit
    std::vector<int> wired;           // page buttons wired to the page chain
    std::vector<int> unwired;         // page buttons placed without a handler
    std::string instruction;
};

int stockOf(const BeadsRow& row, int tile);
// The number counter k (0-based) shows when its beads are right.
inline int counterNumber(const BeadsRow& row, int k) {
    return 10 * row.shi_duiArr.at(size_t(k)) + row.ge_duiArr.at(size_t(k));
}

const std::vector<BeadsRow>& beadsPages();
const BeadsRow* findBeadsPage(int lesson, const std::string& page);

}  // namespace combined
