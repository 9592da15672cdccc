/*
 * Turns clicks on pictures into frame changes, with a held tool supplying the colour. The
 * constructor wraps the pick-up hook of the HeldTool it owns, so a pick-up stores the tool's frame
 * in colorID before the caller's own hook runs. setup gathers the pictures by name, and their
 * clicks are wired there or, with armOnPickUp, at the first pick-up. The pictures' frames are the
 * state that huaFun writes, jisuan checks and reset clears.
 */
#include "pages/tools/pens/colour_pens.h"

#include "shell/page_frame.h"

namespace tools {

int frameOf(const rt::NodePtr& n) {
    auto c = std::dynamic_pointer_cast<rt::Clip>(n);
    return c ? c->currentFrame() : 1;
}

ColourPens::ColourPens(rt::Behaviour& page, ColourPensConfig cfg) : page_(page), cfg_(std::move(cfg)) {
    HeldToolConfig hc = cfg_.tools;
    auto outer = hc.onPickUp;
    hc.onPickUp = [this, outer](int index) {
        colorID = frameOf(held_->tool(index));
        if (cfg_.armOnPickUp) arm();
        if (outer) outer(index);
    };
    held_ = std::make_unique<HeldTool>(page_, std::move(hc));
}

std::shared_ptr<rt::Clip> ColourPens::item(int index) const {
    int s = index - cfg_.itemFirst;
    return s >= 0 && s < int(items_.size()) ? items_[size_t(s)] : nullptr;
}

void ColourPens::setup() {
    held_->setup();
    if (cfg_.penFrameOffset && cfg_.tools.form == HeldForm::SeveralTools)
        for (int i = 0; i < held_->toolCount(); ++i) {
            int index = cfg_.tools.first + i;
            // With the default offset of 2, pen0 stops at frame 2 and pen3 at frame 5; a pick-up
            // later reads that frame into colorID.
            if (auto t = std::dynamic_pointer_cast<rt::Clip>(held_->tool(index))) t->stopAt(index + *cfg_.penFrameOffset);
        }
    items_.clear();
    for (int i = 0; i < cfg_.huaNum; ++i) {
        std::string name = cfg_.itemPrefix + std::to_string(cfg_.itemFirst + i);
        auto c = page_.childAs<rt::Clip>(name);
        if (!c) page_.trace(page_.screen().path() + ": no picture " + name + " (a clip) to colour");
        // A missing picture is stored as null so that later ones keep their slot, which item works
        // out as index - itemFirst.
        items_.push_back(c);
    }
    if (!cfg_.armOnPickUp) arm();
}

void ColourPens::arm() {
    // Later pick-ups call arm again; this stops them from wiring the clicks a second time.
    if (armed_) return;
    armed_ = true;
    for (int i = 0; i < int(items_.size()); ++i) {
        if (!items_[size_t(i)]) continue;
        int index = cfg_.itemFirst + i;
        shell::wireClick(page_, items_[size_t(i)]->name(), cfg_.itemHandler.c_str(), [this, index] { huaFun(index); });
    }
}

void ColourPens::huaFun(int index) {
    if (cfg_.needsHeld && !held_->isPen) return;
    auto it = item(index);
    if (!it) return;
    int f = cfg_.frameOf ? cfg_.frameOf(*this) : colorID;
    // A frame below 1 names no colour (nothing chosen yet): the picture keeps its blank look.
    if (f < 1) f = 1;
    it->stopAt(f);
    // Reports the frame the picture shows after stopAt, not the one asked for.
    if (cfg_.onColour) cfg_.onColour(index, it->currentFrame());
}

bool ColourPens::jisuan() {
    firstDiff_ = -1;
    for (int k = 0; k < int(cfg_.seArr.size()); ++k) {
        auto it = item(cfg_.itemFirst + k);
        // A missing picture counts as frame 1. With seArr {2, 3} and frames 2 and 4 the check
        // stops at k = 1; an empty seArr passes.
        if (frameOf(it) != cfg_.seArr[size_t(k)]) {
            firstDiff_ = k;
            flag = false;
            return flag;
        }
    }
    flag = true;
    return flag;
}

void ColourPens::reset() {
    for (const auto& it : items_)
        if (it) it->stopAt(1);
    held_->fangxia();
}

}  // namespace tools
