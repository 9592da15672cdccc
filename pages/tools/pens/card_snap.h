#pragma once
// Cards the child drags beside the colouring: the drag items of the drag pages snapped onto a row
// of targets with the overlap test. A press notes the card and starts its drag (no bounds, the
// offset kept, the card not raised); a release on any card ends the drag and tests the card pressed
// last, not the card that took the release (one lying above the dragged card). Each target the
// card's box overlaps, in order, moves the card onto that target's position, so the last hit wins.
#include "pages/tools/drag/snap_drag.h"

namespace tools {

struct CardSnapConfig {
    int firstCard = 1, cards = 1;      // a<firstCard> .. a<firstCard + cards - 1>
    int firstTarget = 1, targets = 2;  // b<firstTarget> ..
    bool hideTargets = false;          // made fully transparent at set-up
    const char* downHandler = "AdownF";
    const char* upHandler = "AupF";
};

class CardSnap {
public:
    CardSnap(rt::Behaviour& page, CardSnapConfig cfg)
        : page_(page), cfg_(cfg), items_(page, cfg.downHandler, cfg.upHandler), snap_(page) {}
    void setup();
    void reset();  // every card home
    bool onTarget(int card, int target) const;  // the boxes of a<card> and b<target> overlap now
    int aID() const { return items_.last; }  // the number of the card pressed last; -1 before any press
    const std::vector<drag::Item>& cards() const { return items_.items(); }

private:
    rt::Behaviour& page_;
    CardSnapConfig cfg_;
    drag::DragItems items_;
    drag::SnapDrag snap_;
};

}  // namespace tools
