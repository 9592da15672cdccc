/*
 * setup finds the page's row and gives the frame daFun as its reveal callback, and only a page of
 * the Reveal form goes on to hide `mc`, which daFun then shows and restartF hides again.
 */
#include "pages/tools/taps/reveal_page.h"

namespace tools::taps {

void RevealPage::setup() {
    auto w = where();
    row_ = w ? findRevealPage(w->lesson, w->page) : nullptr;
    if (!row_) return inert("answer-reveal or frame-only");
    const bool reveal = row_->form == RevealForm::Reveal;
    auto fo = frameFor(*w, wiringOf(*row_));
    fo.restartHandler = "repeatF";
    fo.judgeHandler = "daFun";
    fo.onReveal = [this] { daFun(); };
    makeFrame(std::move(fo));
    frame_->setup();
    if (!reveal) return;
    if (auto mc = child("mc")) mc->setVisible(false);
    else trace(screen().path() + ": no answer picture mc; the answer button shows nothing");
}

void RevealPage::daFun() {
    if (auto mc = child("mc")) mc->setVisible(true);
}

void RevealPage::restartF() {
    if (auto mc = child("mc")) mc->setVisible(false);
}

}  // namespace tools::taps
