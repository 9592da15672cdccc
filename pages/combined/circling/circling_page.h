#pragma once
// The circling practice page: a click on the crayon arms circling for the rest of the page's life;
// then a click on one of the four pictures circles it, and only it. Beside it, one row of slots is
// filled with number tiles. The answer button is right only when the circled picture and the row
// are both right. The restart reloads the page.
#include <memory>
#include <string>
#include <vector>

#include "pages/combined/tables/circling_table.h"
#include "pages/tiles/tile_engine.h"
#include "shell/feedback.h"
#include "shell/page_frame.h"
#include "shell/self_check.h"

namespace combined {

class CirclingPage : public rt::Behaviour, public shell::SelfCheck {
public:
    static constexpr int kPictures = 4;

    void setup() override;
    std::string selfCheck() const override;

    void colorFun();       // click on the crayon: circling armed
    void quanFun(int k);   // click on picture k: the only one circled, while armed
    void panduan();        // after the answer lock: pictures into flag1, then the row
    bool jisuan();         // the row against its answer row
    bool picturesRight();  // every picture on its expected frame; sets flag1

    rt::ClipPtr picture(int k) const;
    tiles::TileEngine* engine() { return engine_.get(); }
    shell::PageFrame* frame() { return frame_.get(); }

    bool isPen = false;
    std::vector<int> picCurrentFrame;
    bool flag1 = false;

private:
    const CirclingRow* row_ = nullptr;
    std::vector<rt::ClipPtr> pictures_;
    std::unique_ptr<tiles::TileEngine> engine_;
    std::unique_ptr<shell::PageFrame> frame_;
    std::unique_ptr<shell::FeedbackOverlay> feedback_;
};

}  // namespace combined
