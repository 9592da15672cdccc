#pragma once
// The free linking page: two taps per line join any two items with a red line, in any number and
// order; the item tapped last glows, and 500 ms after a line is finished every glow goes. Nothing is
// recorded or judged; restart wipes every line and drops an open one.
#include <memory>

#include "pages/tools/drag/drag_page.h"
#include "pages/tools/tables/taps_table.h"

namespace tools::taps {

class FreeLinkPage : public drag::DragPage {
public:
    static constexpr double kGlowMs = 500;
    void setup() override;
    void aFun(int k);
    void remove();  // every glow off
    void restartF() override;

    rt::NodePtr item(int k) const;
    int aNum = 0;
    bool isActive = false;
    int aID = 0;
    std::shared_ptr<rt::Surface> sp;
};

}  // namespace tools::taps
