/*
 * Sets up and judges two pages on which a correctly placed item hides, so the hidden items
 * themselves record the progress. Each setup goes inert unless the current lesson and page match
 * its table row; otherwise it builds the frame, finds the items and pictures, and hooks onRelease.
 * A release stores the item's number in n, runs the placing test, which reads n, and then the
 * judge. The judge plays duiFun only when no item is visible.
 */
#include "pages/tools/drag/pick_pages.h"

#include "runtime/node.h"

namespace tools::drag {

namespace {

// An empty list counts as all hidden, since no visible item is found in it.
bool allHidden(const DragItems& items) {
    for (const Item& it : items.items())
        if (it.node->visible()) return false;
    return true;
}

}  // namespace

void DropSortPage::setup() {
    auto w = where();
    const SortDropRow& r = sortDropPage();
    if (!w || w->lesson != r.lesson || w->page != r.page) return inert("drop-sort");
    row_ = &r;
    makeFrame(frameFor(*w, wiringOf(r)));
    const int count = int(r.items.size());
    items_.setup("a", 1, count);
    pictures_ = findRow(*this, "c", 1, count, "in-bin picture");
    for (auto& p : pictures_) p->setVisible(false);
    bins_ = findRow(*this, "b", 1, 2, "bin");
    items_.onRelease = [this](const Item&, const Item& received) {
        n = received.number;
        sortTest();
        panduan();
    };
    feedback_->setup();
    frame_->setup();
}

void DropSortPage::sortTest() {
    const Item* it = items_.byNumber(n);
    if (it && bins_.size() == 2) {
        rt::Point p = pieceOf(it->node).origin;
        // Items numbered up to split belong in bins_[0], the others in bins_[1]: with a split of
        // 3, item 3 belongs in the first bin and item 4 in the second.
        int bin = n <= row_->split ? 0 : 1;
        if (bins_[size_t(bin)]->hitBox(p)) {
            it->node->setVisible(false);
            if (auto pic = child("c" + std::to_string(n))) pic->setVisible(true);
        }
    }
    // This has to follow the hit test, which reads the position where the item was dropped.
    items_.sendHome();
}

bool DropSortPage::jisuan() { return flag = allHidden(items_); }

void DropSortPage::panduan() {
    frame_->lockAnswer();
    if (jisuan()) feedback_->duiFun();
}

void DropFillPage::setup() {
    auto w = where();
    const FillDropRow& r = fillDropPage();
    if (!w || w->lesson != r.lesson || w->page != r.page) return inert("drop-fill");
    shell::FeedbackOptions fb;
    fb.unlockOnRemove = false;
    makeFrame(frameFor(*w, wiringOf(r)), std::move(fb));
    items_.setup("a", 1, int(r.itemSymbols.size()));
    pictures_ = findRow(*this, "b", 1, int(r.pictureSymbols.size()), "target picture");
    items_.onRelease = [this](const Item& pressed, const Item&) {
        n = pressed.number;
        fillTest();
        panduan();
    };
    feedback_->setup();
    frame_->setup();
}

void DropFillPage::fillTest() {
    const Item* it = items_.byNumber(n);
    if (!it) return;
    rt::Point p = pieceOf(it->node).origin;
    // The drop point p is taken once, before the loop, and a match does not end the loop, so every
    // picture under that point with the same symbol value plays.
    for (auto& pic : pictures_) {
        if (!pic->hitBox(p)) continue;
        sa = symbolValue(it->node->symbolName());
        sb = symbolValue(pic->symbolName());
        if (sa != sb) continue;
        // A picture that is not a clip has nothing to play, but the item still hides.
        if (auto clip = std::dynamic_pointer_cast<rt::Clip>(pic)) clip->playFrom(2);
        it->node->setVisible(false);
    }
}

bool DropFillPage::jisuan() { return isDui = allHidden(items_); }

void DropFillPage::panduan() {
    if (jisuan()) feedback_->duiFun();
}

}  // namespace tools::drag
