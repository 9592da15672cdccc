#pragma once
// The order-tap page: four items tapped in a fixed order each hide, show the next of four line clips
// and play the right click sound; a tap out of order, or on a decoy, plays the wrong click sound and
// changes nothing. The fourth right tap brings the right feedback at once: the page judges itself.
#include <memory>
#include <vector>

#include "pages/tools/drag/drag_page.h"
#include "pages/tools/tables/taps_table.h"
#include "shell/click_sounds.h"

namespace tools::taps {

class OrderTapPage : public drag::DragPage {
public:
    static constexpr int kSteps = 4;  // a0..a3 in order; a4, a5 decoys
    static constexpr int kItems = 6;
    void setup() override;
    void aFun(int k);
    bool jisuan();
    void panduan() override;
    void restartF() override;
    shell::ClickSounds* sounds() { return sounds_.get(); }

    std::vector<rt::NodePtr> BoxArr;  // line0..line3
    bool flag = false;

private:
    bool shows(int line) const;
    std::unique_ptr<shell::ClickSounds> sounds_;
};

}  // namespace tools::taps
