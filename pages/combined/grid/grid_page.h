#pragma once
// The grid page: one behaviour for every page of the grid table. It finds its row from its own
// content path and joins the page frame, the number-tile engine over the row's hidden slot rows, the
// slot grid's judge, the feedback overlay and the row's second tool: the red pick-up pen, free
// counters, colour pens, or objects to sort into boxes (judged before the grid).
#include <memory>
#include <string>
#include <vector>

#include "pages/combined/grid/slot_grid.h"
#include "pages/combined/tables/grid_table.h"
#include "pages/tiles/tile_engine.h"
#include "pages/tools/drag/drag_items.h"
#include "pages/tools/pens/colour_pens.h"
#include "pages/tools/pens/held_tool.h"
#include "pages/tools/pens/pen_canvas.h"
#include "shell/feedback.h"
#include "shell/page_frame.h"
#include "shell/self_check.h"

namespace combined {

class GridPage : public rt::Behaviour, public shell::SelfCheck {
public:
    void setup() override;
    std::string selfCheck() const override;

    void panduan();   // answer lock, the boxes where the page sorts, the grid, feedback
    void restartF();  // the local restart
    bool boxesRight();  // the sorting page's box check: each box holds its expected count of its own things
    std::vector<int> boxCounts() const;  // per box, the things of its own group overlapping it

    const GridRow* row() const { return row_; }
    tiles::TileEngine* engine() { return engine_.get(); }
    SlotGrid* grid() { return grid_.get(); }
    shell::PageFrame* frame() { return frame_.get(); }
    tools::HeldTool* pen() { return pen_.get(); }
    tools::PenCanvas* canvas() { return canvas_.get(); }
    tools::ColourPens* colours() { return colours_.get(); }
    tools::drag::DragItems* counters() { return counters_.get(); }

private:
    void setupTool();
    const GridRow* row_ = nullptr;
    std::unique_ptr<shell::PageFrame> frame_;
    std::unique_ptr<tiles::TileEngine> engine_;
    std::unique_ptr<SlotGrid> grid_;
    std::unique_ptr<shell::FeedbackOverlay> feedback_;
    std::unique_ptr<tools::HeldTool> pen_;
    std::unique_ptr<tools::PenCanvas> canvas_;
    std::unique_ptr<tools::ColourPens> colours_;
    std::unique_ptr<tools::drag::DragItems> counters_;  // free counters, or the things to sort
    std::vector<rt::NodePtr> boxes_;
};

}  // namespace combined
