#pragma once
// The marks page: the page frame, one pen picked up where it lies (no tray: only the restart puts it
// home), marks b0.. that a tap shows or hides while the pen is in hand, the number-tile engine over
// one row of slots, and the feedback overlay. The answer judges the marks first and the row second.
#include <memory>
#include <string>

#include "pages/combined/tables/marks_table.h"
#include "pages/tiles/tile_engine.h"
#include "pages/tools/pens/held_tool.h"
#include "pages/tools/pens/tap_marks.h"
#include "shell/feedback.h"
#include "shell/page_frame.h"
#include "shell/self_check.h"

namespace combined {

class MarksPage : public rt::Behaviour, public shell::SelfCheck {
public:
    void setup() override;
    std::string selfCheck() const override;

    void panduan();   // after the answer lock: jisuan, then feedback
    bool jisuan();    // the marks against BduiArr; only when they agree, the row against duiArr
    void restartF();  // marks hidden, tiles reset, pen home

    const MarksRow* row() const { return row_; }
    tiles::TileEngine* engine() { return engine_.get(); }
    tools::HeldTool* pen() { return pen_.get(); }
    tools::TapMarks* marks() { return marks_.get(); }
    shell::PageFrame* frame() { return frame_.get(); }
    int b_mcNum = 0;

private:
    const MarksRow* row_ = nullptr;
    std::unique_ptr<shell::PageFrame> frame_;
    std::unique_ptr<tools::HeldTool> pen_;
    std::unique_ptr<tools::TapMarks> marks_;
    std::unique_ptr<tiles::TileEngine> engine_;
    std::unique_ptr<shell::FeedbackOverlay> feedback_;
};

}  // namespace combined
