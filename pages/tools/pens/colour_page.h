#pragma once
// The colour-pen pages: pictures coloured with held pens and judged against the row's colour
// answer. The row's form adds a card dragged onto one of two targets (judged with the colours), a
// record of the colours given by two tools (judged in their place), or apples and cards with no judge.
#include <memory>
#include <vector>

#include "pages/tools/pens/card_snap.h"
#include "pages/tools/pens/colour_pens.h"
#include "pages/tools/tables/pens_table.h"
#include "shell/feedback.h"
#include "shell/page_frame.h"

namespace tools {

class ColourPenPage : public rt::Behaviour {
public:
    void setup() override;
    void panduan();   // after the answer lock
    void restartF();

    const ColourRow* row() const { return row_; }
    ColourPens* pens() { return pens_.get(); }
    CardSnap* cards() { return cards_.get(); }
    shell::PageFrame* frame() { return frame_.get(); }

    std::vector<int> BoxArr;  // the record page: the frame each item was given, 1 at entry
    bool flag1 = false;       // the card page: the card lies on its target

private:
    const ColourRow* row_ = nullptr;
    std::unique_ptr<shell::PageFrame> frame_;
    std::unique_ptr<ColourPens> pens_;
    std::unique_ptr<CardSnap> cards_;
    std::unique_ptr<shell::FeedbackOverlay> feedback_;
};

}  // namespace tools
