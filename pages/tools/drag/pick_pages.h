#pragma once
// The two self-judging practice pages where a placed item disappears: the drop-sort page (an item
// whose position lies in its bin is replaced by its picture in the bin; every item goes home after
// every release) and the drop-fill page (an item whose position lies on a picture of the same symbol
// value hides and the picture plays). Both show right feedback once every item is hidden.
#include <vector>

#include "pages/tools/drag/drag_items.h"
#include "pages/tools/drag/drag_page.h"

namespace tools::drag {

class DropSortPage : public DragPage {
public:
    void setup() override;
    void sortTest();  // for item a<n>
    void panduan() override;  // the self-judge, with the answer lock
    bool jisuan();

    int n = -1;         // the item that received the last release
    bool flag = false;  // the last verdict

private:
    const SortDropRow* row_ = nullptr;
    DragItems items_{*this, "down", "up"};
    std::vector<rt::NodePtr> bins_, pictures_;
};

class DropFillPage : public DragPage {
public:
    void setup() override;
    void fillTest();  // for the item pressed last
    void panduan() override;  // the self-judge
    bool jisuan();

    int n = -1;          // the item pressed last
    int sa = 0, sb = 0;  // the symbol values compared last
    bool isDui = false;

private:
    DragItems items_{*this, "down", "up"};
    std::vector<rt::NodePtr> pictures_;
};

}  // namespace tools::drag
