/*
 * Finds a row of targets and moves a dropped item onto the place snap settles on, or leaves it
 * alone when snap returns a negative index.
 */
#include "pages/tools/drag/snap_drag.h"

namespace tools::drag {

void SnapDrag::setup(const std::string& prefix, int first, int count, int used, bool hide) {
    auto all = findRow(page_, prefix, first, count, "target");
    // Hiding applies to every target found, including those beyond used.
    if (hide)
        for (auto& t : all) t->setAlpha(0);
    targets_.clear();
    for (auto& t : all)
        if (int(targets_.size()) < used) targets_.push_back(t);
}

void SnapDrag::drop(const Item& item, HitRule rule) const {
    Piece p = pieceOf(item.node);
    if (snap(p, piecesOf(targets_), rule) >= 0) placeAt(item.node, p.origin);
}

}  // namespace tools::drag
