/*
 * Judges a card as it is released: the handler runs hitTest, which moves the card and updates its
 * flag in BoxArr, then pandun, which reads the flags and so must come second.
 */
#include "pages/tools/drag/card_page.h"

#include <algorithm>

namespace tools::drag {

void CardJudgePage::setup() {
    auto w = where();
    row_ = w ? findCardPage(w->lesson, w->page) : nullptr;
    if (!row_) return inert("card page");
    makeFrame(frameFor(*w, wiringOf(*row_)));
    frame_->setup();
    sounds_ = std::make_unique<shell::ClickSounds>(*this, *frame_);
    sounds_->setup();
    const int k = int(row_->cards.size());
    // Sized by the row, not by the cards found: a missing card's flag stays 0, so the verdict
    // stays false.
    BoxArr.assign(size_t(k), 0);
    spots_ = findRow(*this, "b", 1, int(row_->spots.size()), "hotspot");
    for (auto& s : spots_) s->setAlpha(0);
    cards_.setup("a", 1, k);
    cards_.onRelease = [this](const Item&, const Item&) {
        hitTest();
        pandun();
    };
    feedback_->setup();
}

void CardJudgePage::hitTest() {
    const Item* c = cards_.byNumber(cards_.last);
    if (!c) return;
    CardDrop drop = cardDrop(pieceOf(c->node), c->home, piecesOf(spots_));
    for (const CardHit& h : drop.hits) h.right ? sounds_->right() : sounds_->wrong();
    placeAt(c->node, drop.end);
    // Card numbers start at 1, so card a3 has its flag in BoxArr[2].
    size_t flagAt = size_t(c->number - 1);
    if (drop.placed && flagAt < BoxArr.size()) BoxArr[flagAt] = *drop.placed ? 1 : 0;
}

void CardJudgePage::pandun() {
    // all_of is true for an empty range, hence the separate test.
    flag = !BoxArr.empty() && std::all_of(BoxArr.begin(), BoxArr.end(), [](int f) { return f == 1; });
    if (flag) feedback_->duiFun();
}

void CardJudgePage::restartF() {
    cards_.sendHome();
    std::fill(BoxArr.begin(), BoxArr.end(), 0);
}

}  // namespace tools::drag
