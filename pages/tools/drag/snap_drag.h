#pragma once
// The snap-drag: items (DragItems) dropped onto a row of targets. The drop test for one item tests
// the targets in order; each that passes moves the item onto its origin and the rest are tested
// against the item in its new place, so it ends on the last that passes, or stays where it lies.
#include <string>
#include <vector>

#include "pages/tools/drag/drag_items.h"

namespace tools::drag {

class SnapDrag {
public:
    explicit SnapDrag(rt::Behaviour& page) : page_(page) {}
    // Finds the targets (`prefix<first>` .., `count` of them; only the first `used` take part) and
    // makes them transparent when `hide`.
    void setup(const std::string& prefix, int first, int count, int used, bool hide);
    // The drop test for one item.
    void drop(const Item& item, HitRule rule) const;
    std::vector<Piece> targetPieces() const { return piecesOf(targets_); }

private:
    rt::Behaviour& page_;
    std::vector<rt::NodePtr> targets_;
};

}  // namespace tools::drag
