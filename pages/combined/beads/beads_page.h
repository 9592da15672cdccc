#pragma once
// The bead page: the page frame, three bead counters (a tens rod c_box<k> and a ones rod d_box<k>
// each), tens beads c1.. and ones beads d1.. that the child drags freely and that snap sideways onto
// a rod they are dropped over, the number-tile engine over one row of slots, and the feedback
// overlay. Nothing is counted while beads move: the answer counts the beads on each rod from where
// they lie, judges the counts counter by counter, and only when every count agrees the row.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "pages/combined/tables/beads_table.h"
#include "pages/tiles/tile_engine.h"
#include "shell/feedback.h"
#include "shell/page_frame.h"
#include "shell/self_check.h"

namespace combined {

class BeadsPage : public rt::Behaviour, public shell::SelfCheck {
public:
    void setup() override;
    std::string selfCheck() const override { return engine_ ? engine_->stockFault() : ""; }

    void zhu_downF(const rt::NodePtr& bead);  // press on a bead: a free drag, the bead not raised
    void zhu_upF();                           // release: the bead pressed stops and snaps
    void snap(const rt::NodePtr& bead);       // sideways onto the rods it overlaps, tens rods first
    void zhu_hitTest();                       // fills the six count lists from the beads' positions
    bool jisuan();                            // count, the counts, then the row
    void panduan();                           // after the answer lock: empty the counts, jisuan, feedback
    void restartF();                          // counts emptied, every bead home, the tiles reset

    const BeadsRow* row() const { return row_; }
    tiles::TileEngine* engine() { return engine_.get(); }
    shell::PageFrame* frame() { return frame_.get(); }
    rt::NodePtr tensBead(int n) const { return at(c_, n); }
    rt::NodePtr onesBead(int n) const { return at(d_, n); }

    // The page's fields: bead homes at the bead's number (index 0 unused), the bead numbers' bounds,
    // the beads found on each rod at the last judgement, and the expected counts.
    std::vector<double> cx, cy, dx, dy;
    int shiNum = 0;
    int geNum = 0;
    std::array<std::vector<rt::NodePtr>, kBeadCounters> shi_box, ge_box;
    std::vector<int> shi_duiArr, ge_duiArr;

private:
    static rt::NodePtr at(const std::vector<rt::NodePtr>& v, int n) {
        return n >= 0 && n < int(v.size()) ? v[size_t(n)] : nullptr;
    }
    void setupBeads(char prefix, int count, std::vector<rt::NodePtr>& beads, std::vector<double>& xs,
                    std::vector<double>& ys);
    void emptyCounts();

    const BeadsRow* row_ = nullptr;
    std::unique_ptr<shell::PageFrame> frame_;
    std::unique_ptr<tiles::TileEngine> engine_;
    std::unique_ptr<shell::FeedbackOverlay> feedback_;
    std::vector<rt::NodePtr> c_, d_;            // the beads at their numbers (index 0 unused)
    std::vector<rt::NodePtr> c_box_, d_box_;    // the rods of counters 1.. at index k - 1
    rt::NodePtr held_;                          // the bead pressed and not yet let go
};

}  // namespace combined
