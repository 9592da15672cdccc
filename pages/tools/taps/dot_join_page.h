#pragma once
// The dot-joining page: with the pen in hand the child taps numbered dots, each tapped dot takes no
// more taps, and a red line runs from dot to dot. The line style is set at dot 0 only, so a dot
// tapped before dot 0 is recorded but no line reaches it. `da` judges the taps against the dots in
// number order; restart gives every dot back, clears the line and puts the pen down.
#include <memory>
#include <vector>

#include "pages/tools/drag/drag_page.h"
#include "pages/tools/pens/held_tool.h"
#include "pages/tools/tables/taps_table.h"
#include "shell/self_check.h"

namespace tools::taps {

class DotJoinPage : public drag::DragPage, public shell::SelfCheck {
public:
    void setup() override;
    void aFun(int k);
    bool jisuan();
    void panduan() override;
    void restartF() override;

    rt::NodePtr dot(int k) const;
    // Every recorded dot is one of the page's, recorded once and switched off.
    std::string selfCheck() const override;
    HeldTool* pen() { return pen_.get(); }

    int aNum = 0;
    std::vector<int> boxArr;
    std::vector<int> duiArr;
    int aID = 0;
    bool flag = false;
    std::shared_ptr<rt::Surface> sp;

private:
    std::unique_ptr<HeldTool> pen_;
};

}  // namespace tools::taps
