#pragma once
// The line-matching page tables: one row per page with its link rule, its bounds, its pair key and
// the items it shows. Plain data, read by the page behaviours and by the content generator, so the
// picture of a page and its key cannot drift apart.
#include <string>
#include <utility>
#include <vector>

namespace linematch {

// How a click on an item changes the links (the link step of the page).
enum class Rule {
    Pairs,         // one link per item: choosing an item takes its links off
    NoSweep,       // choosing takes nothing off; a new link of a left item replaces its old one
    ManyToOne,     // choosing a left item takes its link off; a right item may end many lines
    SortOrFree,    // as many-to-one, and a free left item's record reads [k, 0]
    InstantCheck,  // only a pair the key names is drawn (right sound), any other sounds wrong
    Reveal,        // a pair of equal numbers shows the picture dai<k> instead of a line
    TwoSided,      // a line is opened at either side and finished on the other
};

// What an item shows. Items that belong together show the same value.
enum class Look {
    Number,    // a numeral: value
    Group,     // `value` copies of `thing`
    Sum,       // "a + b" or "a - b" (text), its value the result
    TensOnes,  // a bundle of ten and `value - 10` single sticks
    Clock,     // a clock face showing value minutes after midnight (hours 1..12)
    Time,      // the same time as words ("3时", "7时半")
    Shape,     // a plane shape drawn (text names it: 圆 正方形 三角形 长方形 椭圆)
    ShapeName, // the shape's name as a word
    Picture,   // one emoji `thing` of the shape named by text
    Basket,    // a sorting basket labelled with `value`
};

struct Item {
    Look look = Look::Number;
    int value = 0;
    std::string thing;  // Group, Picture: the emoji
    std::string text;   // Sum: "3+2"; Shape, ShapeName, Picture: the shape
};

// Where the items stand on the page.
enum class Layout {
    Columns,  // left items in a column on the left, right items in a column on the right
    Hub,      // left items in two outer columns, right items stacked in the middle
};

struct LineRow {
    int lesson = 0;
    std::string page;   // "tiandi3", "lian1"
    Rule rule = Rule::Pairs;
    int mcNum = 0, ncNum = 0;  // loop bounds: the last item index plus one
    int lineBound = 0;         // line layers line1..line<lineBound-1> go on the page
    int layersMade = 0;        // layers made at set-up (at least lineBound - 1)
    int records = 0;           // BoxArr's length
    // duiArr: pair k-1 is [k, j]; j = 0 (sort-or-free) means left item k stays free.
    std::vector<std::pair<int, int>> key;
    double blur = 20;          // the glow highlight's blur, both ways
    std::vector<int> wired;    // page buttons g<N> wired to the page chain
    std::vector<int> unwired;  // page buttons placed without a handler
    std::vector<int> seBox;    // colouring: entry k-1 is the frame wu<k> must show (2..5)
    std::vector<std::string> objects;  // colouring: what wu1.. show (apple, banana, drop, leaf)
    std::vector<Item> left, right;  // mc1.., nc1..
    Layout layout = Layout::Columns;
    std::string instruction;   // shown on the page and read aloud by its narration
};

const std::vector<LineRow>& linePages();
const LineRow* findLinePage(int lesson, const std::string& page);

// The value two items that belong together share: numbers and times as digits, shapes by name.
std::string matchValue(const Item& item);

// The swatches of the colouring page, in swatch order (se1..): a name and a colour "#rrggbb".
// Swatch k colours an object with frame k + 1.
struct Swatch {
    std::string name;
    std::string colour;
};
const std::vector<Swatch>& colourSwatches();

}  // namespace linematch
