/*
 * Builds a free-drawing page from its table row, joining a frame, a canvas and a held tool. The
 * canvas asks back through callbacks: strokeColour for each segment's colour and, with two pens,
 * whether a pen is in hand. In both forms the canvas and the tool are constructed first, then the
 * canvas is set up before the tool.
 */
#include "pages/tools/pens/pen_page.h"

#include "pages/tools/pens/page_rows.h"

namespace tools {

std::uint32_t PenPage::strokeColour() const {
    if (!row_ || row_->colours.empty()) return 0xFF0000;
    if (row_->form == PenForm::HeldFromSetup || !held_) return row_->colours[0];
    int k = held_->penID;
    // A penID outside the colour list falls back to the first colour: with two colours, 1 picks
    // the second, while -1 or 2 picks the first.
    return k >= 0 && k < int(row_->colours.size()) ? row_->colours[size_t(k)] : row_->colours[0];
}

void PenPage::setup() {
    auto where = pageWhere(*this, "pick-up pen", [](int l, const std::string& p) { return findPenPage(l, p); });
    if (!where) return;
    row_ = findPenPage(where->lesson, where->page);

    shell::FrameOptions fo{wiringOf(*row_)};
    fo.kind = where->kind;
    frame_ = std::make_unique<shell::PageFrame>(*this, std::move(fo));
    frame_->setup();

    PenCanvasConfig cc;
    cc.width = row_->width;
    cc.colour = [this] { return strokeColour(); };
    HeldToolConfig hc;
    if (row_->form == PenForm::TwoPens) {
        hc.form = HeldForm::SeveralTools;
        hc.prefix = "pen";
        // One pen per colour, so the length of the row's list sets the number of pens.
        hc.count = int(row_->colours.size());
        cc.drawing = [this] { return held_->isPen; };
        canvas_ = std::make_unique<PenCanvas>(*this, std::move(cc));
        held_ = std::make_unique<HeldTool>(*this, std::move(hc));
        canvas_->setup();
        held_->setup();
        return;
    }
    // The pen in hand from set-up: its colour strip shows its first colour; it lies above the canvas.
    hc.form = HeldForm::HeldFromSetup;
    hc.name = "penmc";
    hc.tray = "";
    cc.downHandler = "downF";
    cc.moveHandler = "moveF";
    cc.upHandler = "upF";
    // cc.drawing stays unset in this form, so every move with the button down can draw.
    canvas_ = std::make_unique<PenCanvas>(*this, std::move(cc));
    held_ = std::make_unique<HeldTool>(*this, std::move(hc));
    canvas_->setup();
    if (auto strip = childAs<rt::Clip>("penmc/color_mc")) strip->stopAt(1);
    else trace(screen().path() + ": the pen penmc has no colour strip color_mc");
    held_->setup();
}

}  // namespace tools
