#include "pages/tools/taps/order_tap_page.h"

namespace tools::taps {

void OrderTapPage::setup() {
    auto w = where();
    const OrderRow& row = orderPage();
    if (!w || w->lesson != row.lesson || w->page != row.page) return inert("order-tap");
    shell::FeedbackOptions fb;
    fb.unlockOnRemove = false;  // `da` is never wired here, so never locked
    makeFrame(frameFor(*w, wiringOf(row)), std::move(fb));
    frame_->setup();
    sounds_ = std::make_unique<shell::ClickSounds>(*this, *frame_);
    sounds_->setup();
    BoxArr.clear();
    for (int k = 0; k < kSteps; ++k) {
        auto line = child("line" + std::to_string(k));
        if (!line) trace(screen().path() + ": no line clip line" + std::to_string(k));
        // A missing clip still takes its slot, as null, so that BoxArr[k] stays the line of step
        // k.
        BoxArr.push_back(line);
    }
    for (int k = 0; k < kItems; ++k)
        shell::wireClick(*this, "a" + std::to_string(k), "aFun", [this, k] { aFun(k); });
    for (const auto& line : BoxArr)
        if (line) line->setVisible(false);
    feedback_->setup();
}

bool OrderTapPage::shows(int line) const {
    return line >= 0 && line < int(BoxArr.size()) && BoxArr[size_t(line)] && BoxArr[size_t(line)]->visible();
}

void OrderTapPage::aFun(int k) {
    if (!sounds_) return;
    if (k >= kSteps) {
        sounds_->wrong();
        return;
    }
    for (int before = 0; before < k; ++before)
        if (!shows(before)) {
            sounds_->wrong();
            return;
        }
    if (auto line = BoxArr[size_t(k)]) line->setVisible(true);
    if (auto item = child("a" + std::to_string(k))) item->setVisible(false);
    sounds_->right();
    if (k == kSteps - 1) panduan();
}

bool OrderTapPage::jisuan() {
    flag = true;
    for (int k = 0; k < kSteps - 1; ++k)
        if (!shows(k)) {
            flag = false;
            break;
        }
    return flag;
}

void OrderTapPage::panduan() {
    if (feedback_ && jisuan()) feedback_->duiFun();
}

void OrderTapPage::restartF() {
    for (const auto& line : BoxArr)
        if (line) line->setVisible(false);
    for (int k = 0; k < kItems; ++k)
        if (auto item = child("a" + std::to_string(k))) item->setVisible(true);
}

}  // namespace tools::taps
