#pragma once
// The tap-to-mark pages: marks shown or toggled by taps under the row's tap rule (a pen in hand as
// the condition on two pages), judged against the row's flags where the row has them, hidden again
// by the local restart.
#include <memory>

#include "pages/tools/pens/held_tool.h"
#include "pages/tools/pens/tap_marks.h"
#include "pages/tools/tables/pens_table.h"
#include "shell/feedback.h"
#include "shell/page_frame.h"

namespace tools {

class MarkPage : public rt::Behaviour {
public:
    void setup() override;
    void panduan();   // after the answer lock: the marks against duiArr, then feedback
    void restartF();

    const MarkRow* row() const { return row_; }
    HeldTool* pen() { return pen_.get(); }
    TapMarks* marks() { return marks_.get(); }
    shell::PageFrame* frame() { return frame_.get(); }

private:
    const MarkRow* row_ = nullptr;
    std::unique_ptr<shell::PageFrame> frame_;
    std::unique_ptr<HeldTool> pen_;
    std::unique_ptr<TapMarks> marks_;
    std::unique_ptr<shell::FeedbackOverlay> feedback_;
};

}  // namespace tools
