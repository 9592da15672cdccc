#pragma once
// The practice pages coloured with held tools and judged from `da`: the crayon page, whose fixed pair
// rule says which colourings are right, and the stamp page, whose content marks each item's right
// look with the frame label "dui". Both restart by reloading the page.
#include <memory>

#include "pages/tools/pens/colour_pens.h"
#include "pages/tools/tables/pens_table.h"
#include "shell/feedback.h"
#include "shell/page_frame.h"

namespace tools {

class CrayonPage : public rt::Behaviour {
public:
    void setup() override;
    void panduan();  // after the answer lock
    bool jisuan();   // the pair rule

    ColourPens* crayons() { return crayons_.get(); }
    shell::PageFrame* frame() { return frame_.get(); }
    bool flag = false;
    std::string R_W;

private:
    std::unique_ptr<shell::PageFrame> frame_;
    std::unique_ptr<ColourPens> crayons_;
    std::unique_ptr<shell::FeedbackOverlay> feedback_;
};

class StampPage : public rt::Behaviour {
public:
    void setup() override;
    void daF();  // after the answer lock: every item's label in force is "dui"

    ColourPens* stamps() { return stamps_.get(); }
    shell::PageFrame* frame() { return frame_.get(); }
    bool flag = false;

private:
    std::unique_ptr<shell::PageFrame> frame_;
    std::unique_ptr<ColourPens> stamps_;
    std::unique_ptr<shell::FeedbackOverlay> feedback_;
};

}  // namespace tools
