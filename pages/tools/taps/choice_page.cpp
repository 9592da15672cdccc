/*
 * A click goes through aFun, which resets both items and then marks the clicked one, and judging
 * later reads the frame of the row's right item. Set-up has to find the row first, because both
 * the frame wiring and the judgement depend on it.
 */
#include "pages/tools/taps/choice_page.h"

namespace tools::taps {

void ChoicePage::setup() {
    auto w = where();
    row_ = w ? findChoicePage(w->lesson, w->page) : nullptr;
    if (!row_) return inert("two-way choice");
    auto fo = frameFor(*w, wiringOf(*row_));
    fo.judgeHandler = "daFun";
    makeFrame(std::move(fo));
    frame_->setup();
    for (const char* item : {"a1", "a2"})
        shell::wireClickRow(*this, item, "aFun", [this](const std::string& n) { aFun(n); });
    feedback_->setup();
}

void ChoicePage::bothUnpicked() {
    for (const char* item : {"a1", "a2"})
        if (auto c = childAs<rt::Clip>(item)) c->stopAt(1);
}

void ChoicePage::aFun(const std::string& item) {
    bothUnpicked();
    if (auto c = childAs<rt::Clip>(item)) c->stopAt(2);
}

bool ChoicePage::jisuan() {
    auto right = row_ ? childAs<rt::Clip>("a" + std::to_string(row_->right)) : nullptr;
    // Reading one item is enough, since aFun leaves no second item picked; with nothing picked the
    // result is false.
    return right && right->currentFrame() == 2;
}

void ChoicePage::panduan() {
    if (row_) judgeBy(this, &ChoicePage::jisuan);
}

void ChoicePage::restartF() { bothUnpicked(); }

}  // namespace tools::taps
