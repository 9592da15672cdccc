#pragma once
// The drawing pages of the pick-up pen: free drawing on a masked canvas with undo and clear-all,
// nothing judged. Two forms by the page's row: two pens pen0 and pen1 picked up from the tray, each
// drawing in its own colour, or one pen penmc in hand from the moment the page opens.
#include <memory>

#include "pages/tools/pens/held_tool.h"
#include "pages/tools/pens/pen_canvas.h"
#include "pages/tools/tables/pens_table.h"
#include "shell/page_frame.h"

namespace tools {

class PenPage : public rt::Behaviour {
public:
    void setup() override;

    const PenRow* row() const { return row_; }
    shell::PageFrame* frame() { return frame_.get(); }
    HeldTool* held() { return held_.get(); }
    PenCanvas* canvas() { return canvas_.get(); }
    std::uint32_t strokeColour() const;  // Color<penID>, or penColor

private:
    const PenRow* row_ = nullptr;
    std::unique_ptr<shell::PageFrame> frame_;
    std::unique_ptr<HeldTool> held_;
    std::unique_ptr<PenCanvas> canvas_;
};

}  // namespace tools
