#pragma once
// The sort-and-count page: six sort items, six boxes, one of each kind. The engine's press, copy and
// follow make copies of the items; a copy released on a box of another kind disappears, and the
// answer button judges whether every box holds its target count of copies of its own kind.
#include <array>
#include <memory>
#include <vector>

#include "pages/tiles/tile_engine.h"
#include "shell/feedback.h"
#include "shell/page_frame.h"
#include "shell/self_check.h"

namespace tiles {

class SortCountPage : public rt::Behaviour, public shell::SelfCheck {
public:
    std::string selfCheck() const override { return engine_ ? engine_->stockFault() : ""; }
    static constexpr int kinds = 6;

    void setup() override;

    void newUp();      // this page's release: the wrong-box check over every clone
    void panduan();    // answer lock, jiance, feedback
    bool jiance();     // count each box's own clones, then compare with the targets
    void restartF();   // the local restart

    TileEngine* engine() { return engine_.get(); }
    shell::PageFrame* frame() { return frame_.get(); }

    std::vector<int> box_txt;  // the kind numbers in item order
    std::vector<int> duiArr;   // the target counts; entry k belongs to box k
    // boxArr0 .. boxArr5: the clones counted in each box at the last judgement.
    std::array<std::vector<rt::NodePtr>, kinds> boxArr;
    bool flag = false;

private:
    std::unique_ptr<shell::PageFrame> frame_;
    std::unique_ptr<TileEngine> engine_;
    std::unique_ptr<shell::FeedbackOverlay> feedback_;
    std::array<rt::NodePtr, kinds> boxes_;
};

}  // namespace tiles
