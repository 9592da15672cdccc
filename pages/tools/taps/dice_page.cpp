/*
 * The row's form decides what set-up wires: tokens and one die, or a brush, swatches and cells
 * with two dice. In the second form a swatch click stores its number in n, and a later cell click
 * copies n to that cell's frame. Rolling runs apart from this in DiceRoll, and the colouring never
 * reads the rolled value.
 */
#include "pages/tools/taps/dice_page.h"

namespace tools::taps {

void DicePage::setup() {
    auto w = where();
    row_ = w ? findDicePage(w->lesson, w->page) : nullptr;
    if (!row_) return inert("dice");
    makeFrame(frameFor(*w, wiringOf(*row_)));
    frame_->setup();
    DiceConfig dc;
    if (row_->form == DiceForm::OneDie) {
        tokens_.setup("a", 1, row_->tokens);  // a drop only ends the drag
        dc.dice = {"shaizi"};
        dc.clickHandler = "yao";
        dice_ = std::make_unique<DiceRoll>(*this, std::move(dc));
        dice_->setup();
        // Leaving here keeps brush_ null, which is why the colouring methods test it first.
        return;
    }
    HeldToolConfig hc;
    hc.form = HeldForm::OneTool;
    hc.name = "pen";
    hc.pickHandler = "penchange";
    brush_ = std::make_unique<HeldTool>(*this, std::move(hc));
    brush_->setup();
    for (int k = 1; k <= row_->swatches; ++k)
        shell::wireClick(*this, "a" + std::to_string(k), "xuanse", [this, k] { xuanse(k); });
    for (int k = 1; k <= row_->cells; ++k)
        shell::wireClick(*this, "b" + std::to_string(k), "shangse", [this, k] { shangse(k); });
    dc.dice = {"c1", "c2"};
    dc.locked = true;
    dc.clickHandler = "cFun";
    dice_ = std::make_unique<DiceRoll>(*this, std::move(dc));
    dice_->setup();
}

void DicePage::xuanse(int k) {
    // The number is stored even with the brush down, so clicking a4 and then taking the brush
    // colours cells with frame 4.
    n = k;
    if (brush_ && brush_->isPen)
        if (auto pen = childAs<rt::Clip>("pen")) pen->stopAt(k);
}

void DicePage::shangse(int k) {
    if (!brush_ || !brush_->isPen) return;
    // Before any swatch the colour number is 0, which shows the first frame.
    if (auto cell = childAs<rt::Clip>("b" + std::to_string(k))) cell->stopAt(n);
}

// Restart keeps n and the held brush as they are, so the chosen colour carries over to the cleared
// cells.
void DicePage::restartF() {
    if (!row_) return;
    if (row_->form == DiceForm::OneDie) {
        tokens_.sendHome();
        if (auto d = childAs<rt::Clip>("shaizi")) d->stopAt(1);
        return;
    }
    for (const char* d : {"c1", "c2"})
        if (auto c = childAs<rt::Clip>(d)) c->stopAt(1);
    for (int k = 1; k <= row_->cells; ++k)
        if (auto cell = childAs<rt::Clip>("b" + std::to_string(k))) cell->stopAt(1);
}

}  // namespace tools::taps
