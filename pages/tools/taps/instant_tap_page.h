#pragma once
// The instant tap pages: invisible tap areas over places in the picture. A tap on a right place
// shows it and plays the page's own right clip `duimc` from frame 2; any other tap plays `cuomc`.
// No overlay, no whole-page judgement; restart makes every place invisible again.
#include "pages/tools/drag/drag_page.h"
#include "pages/tools/tables/taps_table.h"

namespace tools::taps {

class InstantTapPage : public drag::DragPage {
public:
    void setup() override;
    void aFun(int k);
    void restartF() override;
    const InstantRow* row() const { return row_; }
    int aID = 0;

private:
    void hideAll();
    const InstantRow* row_ = nullptr;
};

}  // namespace tools::taps
