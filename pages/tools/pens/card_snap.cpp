/*
 * Drags cards and snaps them onto targets, addressing both by their index in the configuration.
 * setup fills cards_, targets_ and homes, and its handlers pass the card's index to down and up. A
 * missing name keeps its place as a null entry, so the indices stay aligned and users of an entry
 * check for null.
 */
#include "pages/tools/pens/card_snap.h"

#include "runtime/stage.h"

namespace tools {

CardSnap::CardSnap(rt::Behaviour& page, CardSnapConfig cfg) : page_(page), cfg_(std::move(cfg)) {}

void CardSnap::setup() {
    const std::string& path = page_.screen().path();
    cards_.clear();
    targets_.clear();
    homes.clear();
    for (const auto& t : cfg_.targets) {
        targets_.push_back(page_.child(t));
        if (!targets_.back()) page_.trace(path + ": no target " + t + " for the cards");
    }
    for (int k = 0; k < int(cfg_.cards.size()); ++k) {
        auto n = page_.child(cfg_.cards[size_t(k)]);
        cards_.push_back(n);
        // The home is in the parent's coordinates, so reset can pass it straight to setPos; a
        // missing card gets a default point to keep homes level with cards_.
        homes.push_back(n ? rt::Point{n->x(), n->y()} : rt::Point{});
        if (!n) {
            page_.trace(path + ": no card " + cfg_.cards[size_t(k)]);
            continue;
        }
        n->on(rt::EventType::Press, page_.key(cfg_.downHandler.c_str()), [this, k](rt::PointerEvent&) { down(k); });
        n->on(rt::EventType::Release, page_.key(cfg_.upHandler.c_str()), [this, k](rt::PointerEvent&) { up(k); });
    }
}

void CardSnap::down(int k) {
    if (auto n = card(k)) page_.stage().beginDrag(n);
}

void CardSnap::up(int k) {
    page_.stage().endDrag();
    auto n = card(k);
    if (!n) return;
    // Each test sees the card where the previous hit put it, so a first snap can bring the card
    // onto a later target or away from it.
    for (const auto& t : targets_)
        if (t && n->hitBoxes(*t)) {
            rt::Point at = t->localToGlobal({0, 0});
            // Card and target may have different parents, so the position goes through global
            // coordinates.
            if (auto parent = n->parent()) at = parent->globalToLocal(at);
            n->setPos(at.x, at.y);
        }
}

void CardSnap::reset() {
    for (int k = 0; k < int(cards_.size()); ++k)
        if (cards_[size_t(k)]) cards_[size_t(k)]->setPos(homes[size_t(k)].x, homes[size_t(k)].y);
}

bool CardSnap::onTarget(int card, int target) const {
    // The parameters hide the methods of the same name, hence this->; an index out of range gives
    // null and so false.
    auto c = this->card(card);
    auto t = this->target(target);
    return c && t && c->hitBoxes(*t);
}

}  // namespace tools
