#pragma once
// The line-matching page: one behaviour for every page of the line-matching tables. It finds its
// row from its content path and joins the page frame, the engine of the row's link rule (or the
// two-sided engine), the colouring add-on where the row has a colour key, the right and wrong click
// sounds of the instant check, and the feedback overlay.
#include <memory>

#include "pages/linematch/colouring.h"
#include "pages/linematch/line_engine.h"
#include "pages/linematch/tables/line_table.h"
#include "pages/linematch/two_sided.h"
#include "shell/click_sounds.h"
#include "shell/feedback.h"
#include "shell/page_frame.h"

namespace linematch {

class LinePage : public rt::Behaviour {
public:
    void setup() override;

    void daF();        // the answer judge (after the frame's answer lock), then the overlay
    void pageJudge();  // the instant check's own judge: right feedback once every record is full
    void restartF();   // the local restart of the row's rule

    const LineRow* row() const { return row_; }
    LineEngine* engine() { return engine_.get(); }
    TwoSidedEngine* twoSided() { return twoSided_.get(); }
    Colouring* colouring() { return colouring_.get(); }
    shell::PageFrame* frame() { return frame_.get(); }
    shell::FeedbackOverlay* feedback() { return feedback_.get(); }

private:
    void verdict(bool right);
    const LineRow* row_ = nullptr;
    std::unique_ptr<shell::PageFrame> frame_;
    std::unique_ptr<shell::FeedbackOverlay> feedback_;
    std::unique_ptr<shell::ClickSounds> sounds_;
    std::unique_ptr<LineEngine> engine_;
    std::unique_ptr<TwoSidedEngine> twoSided_;
    std::unique_ptr<Colouring> colouring_;
};

}  // namespace linematch
