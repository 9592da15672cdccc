#pragma once
// The dice pages, nothing judged. One die `shaizi` with four tokens dragged freely over the picture
// (restart: tokens home, die at rest); or two dice `c1`, `c2` of which none takes clicks while one
// rolls, with a brush, colour swatches and cells to colour (restart: dice and cells to frame 1).
#include <memory>

#include "pages/tools/drag/drag_items.h"
#include "pages/tools/drag/drag_page.h"
#include "pages/tools/pens/held_tool.h"
#include "pages/tools/tables/taps_table.h"
#include "pages/tools/taps/dice_roll.h"

namespace tools::taps {

class DicePage : public drag::DragPage {
public:
    void setup() override;
    void restartF() override;
    void xuanse(int k);   // swatch a<k>: the current colour
    void shangse(int k);  // cell b<k>: coloured while the brush is in hand

    const DiceRow* row() const { return row_; }
    DiceRoll* dice() { return dice_.get(); }
    HeldTool* brush() { return brush_.get(); }
    int n = 0;  // the current colour number; 0 until a swatch is clicked

private:
    const DiceRow* row_ = nullptr;
    std::unique_ptr<DiceRoll> dice_;
    drag::DragItems tokens_{*this};
    std::unique_ptr<HeldTool> brush_;
};

}  // namespace tools::taps
