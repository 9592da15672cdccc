#pragma once
// The drop-slot pages: items snap onto targets (the snap-drag) and the answer judge reads which
// item lies on which target, by the page's rule: an answer row of numbers or texts, by place, by
// text, by symbol value, or by coverage of every target.
#include <vector>

#include "pages/tools/drag/drag_items.h"
#include "pages/tools/drag/drag_page.h"
#include "pages/tools/drag/snap_drag.h"

namespace tools::drag {

class DropSlotPage : public DragPage {
public:
    void setup() override;
    void hitTest(const Item& pressed, const Item& received);  // the drop step of a release
    void panduan() override;  // the answer judge
    bool jisuan();
    void restartF() override;  // the local restart

    const SlotRow* row() const { return row_; }
    std::vector<int> duiArr;  // the answer row; on the coverage page one flag per judged target
    int heNum = 0;            // the coverage page's count of covered targets
    bool flag = false;        // the verdict of the last judgement

private:
    const SlotRow* row_ = nullptr;
    DragItems items_{*this};
    SnapDrag snap_{*this};
};

}  // namespace tools::drag
