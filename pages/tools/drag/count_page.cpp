/*
 * Counts, when the answer is judged, the items lying on each region and compares the counts with
 * the row's targets. Dragging itself changes no count: jisuan rebuilds Boxes from the items'
 * present places at each call.
 */
#include "pages/tools/drag/count_page.h"

namespace tools::drag {

void CountDragPage::setup() {
    auto w = where();
    row_ = w ? findCountDragPage(w->lesson, w->page) : nullptr;
    if (!row_) return inert("counting page");
    shell::FeedbackOptions fb;
    fb.afterRemove = [this] { emptyBoxes(); };
    makeFrame(frameFor(*w, wiringOf(*row_)), std::move(fb));
    frame_->setup();
    emptyBoxes();
    items_.setup("a", 1, row_->items);  // a drop only ends the drag
    regions_ = findRow(*this, "b", 1, int(row_->targets.size()), "region");
    feedback_->setup();
}

void CountDragPage::emptyBoxes() { Boxes.assign(row_ ? row_->targets.size() : 0, {}); }

bool CountDragPage::jisuan() {
    emptyBoxes();
    auto pieces = items_.pieces();
    for (size_t r = 0; r < regions_.size() && r < Boxes.size(); ++r) {
        Piece region = pieceOf(regions_[r]);
        // An item that overlaps two regions is counted in both.
        for (size_t i = 0; i < pieces.size(); ++i)
            if (passes(HitRule::Overlap, pieces[i], region)) Boxes[r].push_back(items_.items()[i].number);
    }
    // findRow leaves out missing regions, so a page with 2 of its 3 regions found is judged wrong.
    flag = regions_.size() == row_->targets.size();
    for (size_t r = 0; flag && r < Boxes.size(); ++r) flag = int(Boxes[r].size()) == row_->targets[r];
    return flag;
}

void CountDragPage::panduan() {
    if (row_) judgeBy(this, &CountDragPage::jisuan);
}

void CountDragPage::restartF() {
    items_.sendHome();
    emptyBoxes();
}

}  // namespace tools::drag
