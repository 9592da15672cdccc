/*
 * Runs the pages where items are dropped onto targets and judged on request, with the table row
 * found in setup choosing the numbering, the drop scope and the judging rule. A release goes
 * through hitTest, which only moves items through snap_ and keeps no record of the result. The
 * judge therefore reads the current positions of items and targets afresh each time. Without a row
 * the page goes inert, and panduan does nothing.
 */
#include "pages/tools/drag/slot_page.h"

#include <numeric>

namespace tools::drag {

void DropSlotPage::setup() {
    auto w = where();
    row_ = w ? findSlotPage(w->lesson, w->page) : nullptr;
    if (!row_) return inert("drop-slot page");
    makeFrame(frameFor(*w, wiringOf(*row_)));
    frame_->setup();
    // For coverage duiArr starts as one zero per judged target and is filled by the judge; for the
    // other rules it holds the row's expected answer.
    duiArr = row_->judge == SlotJudge::Coverage ? std::vector<int>(size_t(row_->judgedTargets), 0) : row_->answer;
    items_.setup(row_->itemPrefix, row_->firstItem, row_->items);
    items_.onRelease = [this](const Item& pressed, const Item& received) { hitTest(pressed, received); };
    snap_.setup(row_->targetPrefix, row_->firstTarget, row_->targets, row_->judgedTargets, row_->hideTargets);
    feedback_->setup();
}

void DropSlotPage::hitTest(const Item& pressed, const Item& received) {
    switch (row_->scope) {
        case DropScope::PressedLast: snap_.drop(pressed, row_->drop); break;
        case DropScope::ReceivedRelease: snap_.drop(received, row_->drop); break;
        // Every item is tested again on each release, so one that was not touched can also snap if
        // it passes the test.
        case DropScope::EveryItem:
            for (const Item& it : items_.items()) snap_.drop(it, row_->drop);
            break;
    }
}

bool DropSlotPage::jisuan() {
    auto items = items_.pieces();
    auto targets = snap_.targetPieces();
    switch (row_->judge) {
        case SlotJudge::RowNumbers: flag = judgeRowNumbers(items, targets, duiArr); break;
        case SlotJudge::RowTexts: flag = judgeRowTexts(items, targets, duiArr); break;
        case SlotJudge::Place:
        case SlotJudge::Text:
        case SlotJudge::Value: flag = judgeMatches(row_->judge, items, targets, row_->judgeRule); break;
        case SlotJudge::Coverage: {
            duiArr = coverage(items, targets, row_->judgeRule);
            // If coverage returns 1, 1, 0 for three judged targets, heNum is 2 and the verdict is
            // false.
            heNum = std::accumulate(duiArr.begin(), duiArr.end(), 0);
            trace(std::to_string(heNum));
            flag = heNum == row_->judgedTargets;
            // The count and the flags are cleared after the verdict, so after a coverage judgement
            // only flag still holds the result.
            heNum = 0;
            duiArr.assign(duiArr.size(), 0);
            break;
        }
    }
    return flag;
}

void DropSlotPage::panduan() {
    if (row_) judgeBy(this, &DropSlotPage::jisuan);
}

void DropSlotPage::restartF() { items_.sendHome(); }

}  // namespace tools::drag
