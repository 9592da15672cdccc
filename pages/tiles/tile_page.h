#pragma once
// The tile page: one behaviour for every tile page of the tables. It finds its row from its own
// content path ("menu/lession16/tiandi1": lesson 16, page tiandi1) and joins the page frame, the
// number-tile engine set up from that row and the feedback overlay.
#include <memory>
#include <optional>
#include <string>

#include "pages/tiles/sum_judge.h"
#include "pages/tiles/tables/tile_table.h"
#include "pages/tiles/tile_engine.h"
#include "shell/feedback.h"
#include "shell/page_frame.h"
#include "shell/page_id.h"
#include "shell/self_check.h"

namespace tiles {

// Rows added here are found before the tables' own (pages outside the tables, e.g. test pages).
void addPageRow(const TileRow& row);
const TileRow* findPageRow(int lesson, const std::string& page);

// The engine's configuration from a table row.
EngineConfig engineConfigOf(const TileRow& row);

class TilePage : public rt::Behaviour, public shell::SelfCheck {
public:
    void setup() override;
    std::string selfCheck() const override { return engine_ ? engine_->stockFault() : ""; }

    void panduan();   // the answer judge: answer lock, the row's judge, feedback
    void restartF();  // the local restart
    void over();      // the narration's end on a page with the narration-end clip: mc1 plays on from frame 2

    const TileRow* row() const { return row_; }
    TileEngine* engine() { return engine_.get(); }
    shell::PageFrame* frame() { return frame_.get(); }
    shell::FeedbackOverlay* feedback() { return feedback_.get(); }
    SumJudge* sum() { return sum_.get(); }

private:
    const TileRow* row_ = nullptr;
    std::unique_ptr<shell::PageFrame> frame_;
    std::unique_ptr<TileEngine> engine_;
    std::unique_ptr<shell::FeedbackOverlay> feedback_;
    std::unique_ptr<SumJudge> sum_;
};

}  // namespace tiles
