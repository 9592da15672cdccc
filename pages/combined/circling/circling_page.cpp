/*
 * Clicks only move the pictures between frame 1 (plain) and frame 2 (circled); no verdict is
 * formed until the page frame's judge callback runs panduan. That reads the pictures into flag1,
 * asks the tile engine about the row, and shows one feedback for both together. If the page's
 * place does not match its table row, setup stops before making anything, so panduan and jisuan
 * test engine_ first.
 */
#include "pages/combined/circling/circling_page.h"

#include "pages/combined/judged_frame.h"
#include "pages/tools/pens/page_rows.h"

namespace combined {

void CirclingPage::setup() {
    const CirclingRow& row = circlingPage();
    auto where = tools::pageWhere(*this, "circling", [&](int l, const std::string& p) { return l == row.lesson && p == row.page; });
    if (!where) return;
    row_ = &row;

    for (int k = 0; k < kPictures; ++k) {
        std::string name = "btnP" + std::to_string(k);
        auto pic = childAs<rt::Clip>(name);
        if (!pic || pic->frameCount() < 2) trace(screen().path() + ": " + name + " needs a plain and a circled frame");
        // A missing picture is pushed as null too, so index k stays the picture's number;
        // picturesRight then fails on it.
        pictures_.push_back(pic);
        shell::wireClick(*this, name, "quanFun", [this, k] { quanFun(k); });
    }
    shell::wireClick(*this, "color0", "colorFun", [this] { colorFun(); });
    picCurrentFrame = row.picCurrentFrame;
    if (int(picCurrentFrame.size()) != kPictures)
        trace(screen().path() + ": " + std::to_string(picCurrentFrame.size()) + " expected picture frames for " +
              std::to_string(kPictures) + " pictures; the pictures are judged wrong");

    engine_ = std::make_unique<tiles::TileEngine>(*this, oneRowEngine(row));
    engine_->setup();

    shell::FrameOptions fo{wiringOf(row)};
    fo.kind = where->kind;
    fo.onJudge = [this] { panduan(); };
    frame_ = std::make_unique<shell::PageFrame>(*this, std::move(fo));
    frame_->setup();

    feedback_ = unlockingFeedback(*this, *frame_);
}

rt::ClipPtr CirclingPage::picture(int k) const {
    return k >= 0 && k < int(pictures_.size()) ? pictures_[size_t(k)] : nullptr;
}

void CirclingPage::colorFun() { isPen = true; }

void CirclingPage::quanFun(int k) {
    if (!isPen) return;
    // Every picture goes back to plain first, so a new click moves the circle instead of adding
    // one.
    for (const auto& pic : pictures_)
        if (pic) pic->stopAt(1);
    if (auto pic = picture(k)) pic->stopAt(2);
}

// With expected frames {1, 2, 1, 1}, only picture 1 circled passes; no circle, or a circle
// elsewhere, leaves flag1 false.
bool CirclingPage::picturesRight() {
    flag1 = false;
    if (int(picCurrentFrame.size()) != kPictures) return flag1;
    for (int k = 0; k < kPictures; ++k) {
        auto pic = picture(k);
        if (!pic || pic->currentFrame() != picCurrentFrame[size_t(k)]) return flag1;
    }
    flag1 = true;
    return flag1;
}

bool CirclingPage::jisuan() { return engine_ && engine_->jisuan(); }

void CirclingPage::panduan() {
    if (!engine_) return;
    picturesRight();
    // The row is judged whatever the pictures gave.
    bool rowRight = jisuan();
    if (rowRight && flag1) feedback_->duiFun();
    else feedback_->cuoFun();
}

std::string CirclingPage::selfCheck() const { return engine_ ? engine_->stockFault() : ""; }

}  // namespace combined
