#pragma once
// The props board table: one row of board parameters per lesson. Plain data, read by the board's
// behaviour and by the content generator, so a board's panel holds exactly the props its page
// gathers, labels and stocks.
#include <string>
#include <vector>

namespace presentation {

// Props first..last (inclusive) of a board: the scale of each new clone on both axes (1 is the
// size of the prop's own library symbol) and the number of clones a prop yields before it hides.
struct PropRange {
    int first = 0;
    int last = 0;
    double scale = 1;
    int stock = 1;
};

struct BoardRow {
    int lesson = 0;
    int toyNum = 0;                    // the props btn0 .. btn<toyNum-1>
    double scrollLimit = 0;            // the panel's lowest y (its top position is 0)
    std::vector<PropRange> ranges;     // disjoint, together covering 0 .. toyNum-1
    std::vector<std::string> labels;   // txtArr: label j is written into prop j's txt at set-up
    bool rotate = false;               // the page has btnRotate
    bool clock = false;                // the page carries the teaching clock
    std::string instruction;           // what the board's narration says
};

const std::vector<BoardRow>& propsBoards();
const BoardRow* findBoard(int lesson);
// The range that holds prop k, or nullptr when none does.
const PropRange* rangeOf(const BoardRow& row, int k);
// Whether prop k carries a card label (and passes it on to its clones).
bool labelled(const BoardRow& row, int k);

}  // namespace presentation
