#pragma once
// The combined tile pages' table: one row per page that puts number tiles beside a second tool. A
// grid page answers in several hidden slot rows, each judged by an arithmetic rule against its row
// target; a one-row page answers in one visible row of slots compared with its answer row. Plain
// data, read by the page behaviour and by the content generator, so a page's picture and its judge
// cannot drift apart.
#include <map>
#include <string>
#include <vector>

namespace combined {

// How each row of the grid is judged (s0, s1, ... the slot numbers; T the row's target, C its
// given number):
enum class Rule {
    R2,     // two slots: s0 + s1 = T
    R3,     // three slots: s0 = T, s1 + s2 = T
    R5,     // five slots, shown as T = a + b = b + a: s0 = T, s1 + s2 = T, s4 = s1, s3 = s2
    R2chu,  // two slots: one of them shows C, s0 + s1 = T
};

enum class Tool {
    Pen,         // the red pick-up pen penmc on a masked canvas, tray kuang
    Counters,    // free counters b0.. dragged anywhere, never judged
    ColourPens,  // four colour pens, pictures hua0.. coloured freely, never judged
    SortBoxes,   // objects b1..b20 sorted into box1..box4, the box counts judged before the grid
};

// What a one-row page's picture asks (the grid pages draw their sums).
enum class Task {
    Grid,        // the grid's rows as sums
    CountShapes, // colour each kind of shape in its colour, then count each kind
    NumberLine,  // the missing numbers of a number line, in order
    ClockTimes,  // clocks to read: the hour hand's number (slots of one symbol), then whole times
};

struct GridRow {
    int lesson = 0;
    std::string page;
    std::vector<std::string> labels;  // shuArr: digits, so every slot reads as a whole number
    int stock = 2;                    // the stock of every tile the map does not name
    std::map<int, int> stocks;        // tiles with a stock of their own
    std::map<int, double> scales;     // tiles whose clones take another scale than 1
    std::map<int, std::string> symbols;      // tiles whose symbol is not `shu`
    std::map<int, std::string> slotSymbols;  // one-row slots whose symbol is not `shu`
    int rows = 4;                     // bNum: rows A.. (3 to 5)
    Rule rule = Rule::R2;
    std::vector<int> daArr;           // one target per row
    std::vector<int> chuArr;          // R2chu: the given number per row
    std::vector<int> wired;           // page buttons wired to the page chain
    Tool tool = Tool::Pen;
    int counters = 0;                 // Counters: b0..b<counters-1>
    int huaNum = 0;                   // ColourPens: the pictures
    std::vector<int> boxDaArr;        // SortBoxes: the expected count of each box
    double width = 5;                 // Pen: the stroke width
    // One-row pages: the visible row sa0.. and its answer (empty on grid pages).
    std::vector<std::string> answer;
    std::vector<int> seArr;           // ColourPens: the frame each picture must show, judged first
    std::vector<int> given;           // numbers the picture prints (the number line's)
    Task task = Task::Grid;
    std::string instruction;
    bool isGrid() const { return answer.empty(); }
};

int slotsOf(Rule r);                               // sArrNum of a rule's rows
std::vector<std::string> rowPrefixes(int rows);    // "sa", "sb", ... for rows A..
int stockOf(const GridRow& row, int tile);
double scaleOf(const GridRow& row, int tile);
std::string symbolOf(const GridRow& row, int tile);
std::string slotSymbolOf(const GridRow& row, int slot);

const std::vector<GridRow>& gridPages();
const GridRow* findGridPage(int lesson, const std::string& page);

// The sorting page's groups: object k (1..20) belongs to box (k - 1) / 5 + 1.
constexpr int kSortObjects = 20, kSortBoxes = 4;
inline int boxOfObject(int k) { return (k - 1) / 5 + 1; }

}  // namespace combined
