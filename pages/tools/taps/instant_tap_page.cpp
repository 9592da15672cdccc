/*
 * Set-up makes the tap places transparent, and a tap on a right one brings it into view and plays
 * one clip, while a wrong tap only plays the other clip. Restart hides the places again.
 */
#include "pages/tools/taps/instant_tap_page.h"

#include <algorithm>

namespace tools::taps {

void InstantTapPage::setup() {
    auto w = where();
    row_ = w ? findInstantPage(w->lesson, w->page) : nullptr;
    if (!row_) return inert("instant tap");
    makeFrame(frameFor(*w, wiringOf(*row_)));
    frame_->setup();
    for (int k = 1; k <= row_->items; ++k) {
        std::string name = "a" + std::to_string(k);
        auto n = child(name);
        if (!n) {
            trace(screen().path() + ": no tap place " + name);
            continue;
        }
        n->setAlpha(0);
        shell::wireClick(*this, name, "aFun", [this, k] { aFun(k); });
    }
    // A missing clip is only reported, since aFun looks it up again and skips it.
    for (const char* clip : {"duimc", "cuomc"})
        if (!childAs<rt::Clip>(clip)) trace(screen().path() + ": no feedback clip " + clip + "; its taps show nothing");
}

void InstantTapPage::aFun(int k) {
    if (!row_) return;
    aID = k;
    // With rights {1, 3}, tapping a3 shows it and plays duimc, while a2 stays hidden and cuomc
    // plays.
    if (std::find(row_->rights.begin(), row_->rights.end(), aID) != row_->rights.end()) {
        if (auto n = child("a" + std::to_string(k))) n->setAlpha(1);
        if (auto c = childAs<rt::Clip>("duimc")) c->playFrom(2);
    } else if (auto c = childAs<rt::Clip>("cuomc")) {
        c->playFrom(2);
    }
}

void InstantTapPage::hideAll() {
    for (int k = 1; row_ && k <= row_->items; ++k)
        if (auto n = child("a" + std::to_string(k))) n->setAlpha(0);
}

void InstantTapPage::restartF() { hideAll(); }

}  // namespace tools::taps
