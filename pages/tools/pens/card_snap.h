#pragma once
// Cards the child drags beside the colouring: a press starts a drag (no bounds, the offset kept, the
// card not raised), a release ends it and tests the targets in order; each target the card's box
// overlaps moves the card onto that target's position, so the last target hit wins.
#include <string>
#include <vector>

#include "runtime/screen.h"

namespace tools {

struct CardSnapConfig {
    std::vector<std::string> cards;
    std::vector<std::string> targets;
    std::string downHandler = "AdownF";
    std::string upHandler = "AupF";
};

class CardSnap {
public:
    CardSnap(rt::Behaviour& page, CardSnapConfig cfg);
    void setup();
    void down(int card);
    void up(int card);
    void reset();  // every card home
    bool onTarget(int card, int target) const;  // the boxes overlap now
    rt::NodePtr card(int k) const { return k >= 0 && k < int(cards_.size()) ? cards_[size_t(k)] : nullptr; }
    rt::NodePtr target(int k) const { return k >= 0 && k < int(targets_.size()) ? targets_[size_t(k)] : nullptr; }
    std::vector<rt::Point> homes;

private:
    rt::Behaviour& page_;
    CardSnapConfig cfg_;
    std::vector<rt::NodePtr> cards_, targets_;
};

}  // namespace tools
