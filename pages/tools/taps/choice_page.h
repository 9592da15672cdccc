#pragma once
// The two-way choice pages: a click picks one of two items (frame 2 picked, frame 1 not) and `da`
// judges whether the row's right item shows frame 2. The frames are the only record of the choice.
#include "pages/tools/drag/drag_page.h"
#include "pages/tools/tables/taps_table.h"

namespace tools::taps {

class ChoicePage : public drag::DragPage {
public:
    void setup() override;
    void aFun(const std::string& item);
    bool jisuan();
    void panduan() override;
    void restartF() override;
    const ChoiceRow* row() const { return row_; }

private:
    void bothUnpicked();
    const ChoiceRow* row_ = nullptr;
};

}  // namespace tools::taps
