#pragma once
// The tap path pages: points tapped one after another grow a thick red path from point to point,
// and `da` judges the taps. Two forms by the page's row: the points in a fixed order, the path
// beginning at the first tap (the tapped point glows and takes no more taps); or a start point that
// begins the path, after which the answer's points count in any order as long as the path ends at
// the end point (a point takes a repeat tap only directly after its own tap).
#include <memory>
#include <vector>

#include "pages/tools/drag/drag_page.h"
#include "pages/tools/tables/taps_table.h"
#include "shell/self_check.h"

namespace tools::taps {

class TapPathPage : public drag::DragPage, public shell::SelfCheck {
public:
    void setup() override;
    void aFun(int k);  // a tap on point k
    void kaishiF();    // the start tap (start-point form)
    bool jisuan();
    void panduan() override;
    void restartF() override;

    const TapPathRow* row() const { return row_; }
    rt::NodePtr point(int k) const;  // a<k>; a0 is the start point
    // The record names points of the page, each once (in the start-point form a point twice only
    // right after itself), and every recorded point but the last takes no more taps.
    std::string selfCheck() const override;

    std::vector<int> BoxArr;  // the points tapped, in tap order (the start point not among them)
    std::vector<int> duiArr;
    int aID = 0;
    bool isActive = false;
    bool isDui = false;
    bool flag = false;
    // Start-point form: f[n] tells that the tap at position n is one of the answer's points, f[5]
    // that the last tap is the end point. Kept from one judgement to the next until restart.
    std::vector<bool> f;
    std::shared_ptr<rt::Surface> sp;

private:
    bool fromStart() const { return row_ && row_->form == PathForm::FromStart; }
    void glowOnly(int k);
    const TapPathRow* row_ = nullptr;
};

}  // namespace tools::taps
