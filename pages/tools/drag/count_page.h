#pragma once
// The free-drag counting page: items are moved freely (a drop only ends the drag) and the answer
// judge counts the items whose boxes overlap each region against the region's set number.
#include <vector>

#include "pages/tools/drag/drag_items.h"
#include "pages/tools/drag/drag_page.h"

namespace tools::drag {

class CountDragPage : public DragPage {
public:
    void setup() override;
    void panduan() override;  // the answer judge
    bool jisuan();
    void restartF() override;  // the local restart

    // One list per region of the items found on it (Box1, Box2, ...): emptied when a feedback
    // movie is removed and at restart, so each judgement counts afresh.
    std::vector<std::vector<int>> Boxes;
    bool flag = false;

private:
    const CountDragRow* row_ = nullptr;
    DragItems items_{*this};
    std::vector<rt::NodePtr> regions_;
    void emptyBoxes();
};

}  // namespace tools::drag
