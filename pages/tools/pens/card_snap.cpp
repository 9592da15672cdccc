/*
 * Connects the card drag to the target snap, so that a release drops the pressed card with the
 * overlap rule.
 */
#include "pages/tools/pens/card_snap.h"

namespace tools {

void CardSnap::setup() {
    items_.setup("a", cfg_.firstCard, cfg_.cards);
    items_.onRelease = [this](const drag::Item& pressed, const drag::Item&) { snap_.drop(pressed, HitRule::Overlap); };
    snap_.setup("b", cfg_.firstTarget, cfg_.targets, cfg_.targets, cfg_.hideTargets);
}

void CardSnap::reset() { items_.sendHome(); }

// Compares the boxes as they lie at the call; a missing card or target gives false.
bool CardSnap::onTarget(int card, int target) const {
    const drag::Item* c = items_.byNumber(card);
    auto t = page_.child("b" + std::to_string(target));
    return c && t && c->node->hitBoxes(*t);
}

}  // namespace tools
