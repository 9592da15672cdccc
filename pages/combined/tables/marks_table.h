#pragma once
// The marks page's table: a tile page that also asks the child to mark some pictures with a pen.
// One held pen (no tray: only the restart puts it home), marks b0.. toggled while the pen is in
// hand and judged first against their expected states, then one row of slots sa0.. judged exactly
// against the answer row. Plain data, read by the page behaviour and by the content generator, so
// the page's picture and its judge cannot drift apart.
#include <map>
#include <string>
#include <vector>

namespace combined {

// A sum a + b = c printed in the row with one of its three terms left as the next slot.
struct MissingSum {
    int a = 0, b = 0, c = 0;
    int missing = 2;  // 0: a, 1: b, 2: c
    int value() const { return missing == 0 ? a : missing == 1 ? b : c; }
};

struct MarksRow {
    int lesson = 0;
    std::string page;
    std::vector<std::string> labels;  // shuArr, the source tiles a0..
    int stock = 1;                    // the stock of every tile the map does not name
    std::map<int, int> stocks;        // tiles with a stock of their own
    double scale = 1;                 // every clone's scale
    std::vector<std::string> duiArr;  // the answer row, one string per slot
    std::vector<int> BduiArr;         // per mark, 1 shown or 0 hidden
    std::vector<int> wired;           // page buttons wired to the page chain
    // What the picture asks: a card per mark (a sum), the marked ones those that make `cardTarget`;
    // one sum per slot of the row, in slot order.
    std::vector<std::string> cards;
    int cardTarget = 0;
    std::vector<MissingSum> sums;
    std::string instruction;
};

int stockOf(const MarksRow& row, int tile);

const std::vector<MarksRow>& marksPages();
const MarksRow* findMarksPage(int lesson, const std::string& page);

}  // namespace combined
