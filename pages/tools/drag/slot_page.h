#pragma once
// The drop-slot pages: items snap onto targets (the snap-drag) and the answer judge reads which
// item lies on which target, by the page's rule: an answer row of numbers or texts, by place, by
// text, by symbol value, or by coverage of every target.
#include <vector>

#include "pages/tools/drag/drag_items.h"
#include "pages/tools/drag/drag_page.h"

namespace tools::drag {

// The snap-drag: the items of a page and the targets they snap onto.
class SnapDrag {
public:
    SnapDrag(rt::Behaviour& page, DragItems& items) : page_(page), items_(items) {}
    // Finds the targets (`prefix<first>` .., `count` of them; only the first `used` take part) and
    // makes them transparent when `hide`.
    void setup(const std::string& prefix, int first, int count, int used, bool hide);
    // The drop test for one item: it ends on the last target that passes, or stays where it lies.
    void drop(const Item& item, HitRule rule) const;
    std::vector<Piece> targetPieces() const { return piecesOf(targets_); }

private:
    rt::Behaviour& page_;
    DragItems& items_;
    std::vector<rt::NodePtr> targets_;
};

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
    SnapDrag snap_{*this, items_};
};

}  // namespace tools::drag
