#pragma once
// The tile page tables: one row of tile page parameters per page. Plain data, read by the page
// behaviours and by the content generator, so a page's picture and its judge cannot drift apart.
#include <map>
#include <string>
#include <vector>

namespace tiles {

enum class StockForm { Uniform, SpecialTile, PerTile };
enum class Judge { ExactRow, Sum };

// How the answer row reads, so the page's picture asks exactly what the row answers.
enum class Task {
    Count,       // slot k: how many things group k of the picture holds
    Order,       // the slots are a number line to fill in order
    Add,         // triples a, b, a+b: "a + b = a+b", each under a picture of a and b things
    CountAdd,    // a, b, a, "+", b, a+b: count two groups, then write their sum sentence
    CountSub,    // a, b, a, "-", b, a-b: count the things and those taken away, then the sentence
    Split,       // triples whole, part, part: a whole group split into two parts
    Add3,        // quadruples a, b, c, a+b+c: "a + b + c = a+b+c"
    Mixed,       // groups of five: sign, d, sign, d, d read "given[g] sign d sign d = d"
    Signs,       // slot k is the sign in "given[3k] _ given[3k+1] = given[3k+2]"
    SumToTen,    // the sum page: four addends in the first slots, their total "10" in the last
    Ops,         // triples a, b, c read "a op b = c", op the triple's entry of `ops`
    Left,        // slot k: how many are left of answer[k] + given[k] things when given[k] go
    TensOnes,    // pairs tens digit, ones digit: each a number shown as tens and ones
    Compare,     // chains of given[0] slots: number, sign, number (, sign, number): count and compare
    BoxStick,    // tens digit, ones digit, the number: a number shown as boxes of ten and sticks
};

// A step the page adds to its title button.
enum class TitleExtra {
    None,
    RaiseOnStart,        // the press that starts the narration raises the button above everything
    ClipAtNarrationEnd,  // a narration that plays to its end sends the clip mc1 on from frame 2
};

struct StockGroup {
    std::vector<int> tiles;  // tile indexes that take this stock
    int stock = 1;
};

struct TileRow {
    int lesson = 0;
    std::string page;                    // "tiandi2", "lian1", "ketang1"
    std::vector<std::string> labels;     // shuArr: label k is written into a<k>
    std::map<int, std::string> symbols;  // source tiles whose symbol is not `shu`
    // Tool tiles after the number tiles (a<labels.size()> on): symbols whose clones carry no label.
    std::vector<std::string> tools;
    int slots = 0;                       // sArrNum
    std::vector<std::string> answer;     // the answer row (empty on the sum page)
    StockForm form = StockForm::Uniform;
    int stock = 1;                       // uniform stock, or the stock of the tiles no group names
    std::vector<StockGroup> groups;      // special-tile stock: the first group naming a tile wins
    std::vector<int> perTile;            // per-tile stock, in tile order
    double scale = 1;                    // clone scale on both axes
    std::vector<int> wired;              // page buttons wired to the page chain
    std::vector<int> unwired;            // page buttons placed without a handler
    Judge judge = Judge::ExactRow;
    // What the page shows the child: an instruction, read aloud by its narration.
    std::string instruction;
    Task task = Task::Count;
    std::vector<int> given;  // numbers the page prints beside its slots (Mixed, Signs), or as its task says
    std::string ops;         // Ops: one sign per triple, '+' or '-'
    TitleExtra titleExtra = TitleExtra::None;
};

const std::vector<TileRow>& tilePages();
const TileRow* findTilePage(int lesson, const std::string& page);
int stockOf(const TileRow& row, int tile);  // for number tiles and tool tiles alike
int tileCount(const TileRow& row);          // number tiles and tool tiles
std::string symbolOf(const TileRow& row, int tile);  // "shu" unless the row names another

// The sort-and-count page (lesson 15, tiandi1): six kinds, a target count per box.
struct SortRow {
    int lesson = 15;
    std::string page = "tiandi1";
    std::vector<int> targets;  // duiArr: entry k is box k's target, 1..6, all different
    int stock = 10;
    std::string instruction;
};
const SortRow& sortPage();

}  // namespace tiles
