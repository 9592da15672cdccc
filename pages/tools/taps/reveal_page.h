#pragma once
// The answer-reveal page (`da` shows the hidden answer picture `mc`, restart hides it; nothing is
// judged) and the frame-only pages (restart and `da` placed and doing nothing): the child works the
// task in the picture.
#include "pages/tools/drag/drag_page.h"
#include "pages/tools/tables/taps_table.h"

namespace tools::taps {

class RevealPage : public drag::DragPage {
public:
    void setup() override;
    void daFun();
    void restartF() override;  // repeatF
    const RevealRow* row() const { return row_; }

private:
    const RevealRow* row_ = nullptr;
};

}  // namespace tools::taps
