/*
 * Carries a placed node along with the pointer by means of a frame listener. setup finds the
 * tools, notes their homes and wires the clicks; penChoose marks one slot as held and starts the
 * listener, gensui moves that slot on each tick, and fangxia sends the tools home and stops it.
 * Callers name tools by index from cfg_.first, while tools_, xarr and yarr are addressed by slot
 * from 0. HeldFromSetup starts its listener in setup and ignores penChoose and fangxia.
 */
#include "pages/tools/pens/held_tool.h"

#include <charconv>

#include "runtime/stage.h"
#include "shell/page_frame.h"

namespace tools {

HeldTool::HeldTool(rt::Behaviour& page, HeldToolConfig cfg) : page_(page), cfg_(std::move(cfg)) {}

// The single-tool forms map any index to slot 0. With first 1 and count 2, index 2 gives slot 1
// and index 3 gives -1.
int HeldTool::slotOf(int index) const {
    if (cfg_.form != HeldForm::SeveralTools) return tools_.empty() ? -1 : 0;
    int s = index - cfg_.first;
    return s >= 0 && s < int(tools_.size()) ? s : -1;
}

rt::NodePtr HeldTool::tool(int index) const {
    int s = slotOf(index);
    return s < 0 ? nullptr : tools_[size_t(s)];
}

rt::NodePtr HeldTool::held() const {
    // This form never sets isPen, so the tool is returned without asking for it.
    if (cfg_.form == HeldForm::HeldFromSetup) return tools_.empty() ? nullptr : tools_[0];
    return isPen && heldSlot_ >= 0 ? tools_[size_t(heldSlot_)] : nullptr;
}

int HeldTool::indexOf(const std::string& instanceName) const {
    if (cfg_.form != HeldForm::SeveralTools) return instanceName == cfg_.name ? 0 : -1;
    if (instanceName.size() <= cfg_.prefix.size() || instanceName.compare(0, cfg_.prefix.size(), cfg_.prefix) != 0)
        return -1;
    int v = -1;
    const char* b = instanceName.data() + cfg_.prefix.size();
    const char* e = instanceName.data() + instanceName.size();
    auto [end, ec] = std::from_chars(b, e, v);
    // The whole rest of the name must be a number of an existing slot: with pen0 to pen3, "pen3"
    // gives 3, while "pen3x" and "pen9" give -1.
    if (ec != std::errc() || end != e || slotOf(v) < 0) return -1;
    return v;
}

bool HeldTool::following() const {
    return page_.stage().hasFrameListener(page_.key(cfg_.followHandler.c_str()));
}

void HeldTool::setup() {
    isPen = false;
    tools_.clear();
    xarr.clear();
    yarr.clear();
    const std::string& path = page_.screen().path();
    auto wireTool = [&](const std::string& name, int index) {
        auto n = page_.child(name);
        if (!n) page_.trace(path + ": no tool " + name + " to pick up");
        // A missing tool still takes a slot, as null, so that tools_ stays in step with xarr and
        // yarr; code that uses a slot must test it.
        tools_.push_back(n);
        if (!n || cfg_.form == HeldForm::HeldFromSetup) return;
        shell::wireClick(page_, name, cfg_.pickHandler.c_str(), [this, index] { penChoose(index); });
    };
    if (cfg_.form == HeldForm::SeveralTools) {
        for (int i = 0; i < cfg_.count; ++i) {
            wireTool(cfg_.prefix + std::to_string(cfg_.first + i), cfg_.first + i);
            const auto& n = tools_.back();
            xarr.push_back(n ? n->x() : 0);
            yarr.push_back(n ? n->y() : 0);
        }
    } else {
        wireTool(cfg_.name, 0);
        if (tools_[0]) p = {tools_[0]->x(), tools_[0]->y()};
    }
    if (cfg_.form == HeldForm::HeldFromSetup) {
        if (!tools_[0]) return;
        raise();
        tools_[0]->setTakesPointer(false);
        heldSlot_ = 0;
        page_.stage().onFrame(&page_.screen(), page_.key(cfg_.followHandler.c_str()), [this] { gensui(); });
        return;
    }
    if (!cfg_.tray.empty()) shell::wireClick(page_, cfg_.tray, cfg_.putHandler.c_str(), [this] { fangxia(); });
}

void HeldTool::raise() {
    for (const auto& n : tools_)
        if (n)
            if (auto parent = n->parent()) parent->raiseToTop(n);
}

void HeldTool::sendHome(int slot) {
    const auto& n = tools_[size_t(slot)];
    if (!n) return;
    if (cfg_.form == HeldForm::SeveralTools) n->setPos(xarr[size_t(slot)], yarr[size_t(slot)]);
    else n->setPos(p.x, p.y);
    // Undoes the switch-off made at pick-up, so the tool can be clicked again.
    n->setTakesPointer(true);
}

void HeldTool::penChoose(int index) {
    if (cfg_.form == HeldForm::HeldFromSetup) return;
    int slot = slotOf(index);
    if (slot < 0 || !tools_[size_t(slot)]) return;
    const auto& n = tools_[size_t(slot)];
    if (cfg_.form == HeldForm::SeveralTools) {
        // Must come before the picked tool's input is switched off below, because sendHome
        // switches it on for every tool. It also returns the tool held until now.
        for (int s = 0; s < int(tools_.size()); ++s) sendHome(s);
        penID = index;
    }
    isPen = true;
    if (cfg_.raiseAtPickUp)
        if (auto parent = n->parent()) parent->raiseToTop(n);
    // In hand, the tool lets every press and click through to what lies beneath it.
    n->setTakesPointer(false);
    heldSlot_ = slot;
    // gensui looks up heldSlot_ on each tick, so the same callback serves whichever tool is in
    // hand.
    page_.stage().onFrame(&page_.screen(), page_.key(cfg_.followHandler.c_str()), [this] { gensui(); });
    // Runs last, so the hook already finds isPen, penID and the held slot set for this tool.
    if (cfg_.onPickUp) cfg_.onPickUp(index);
}

void HeldTool::gensui() {
    if (heldSlot_ < 0) return;
    const auto& n = tools_[size_t(heldSlot_)];
    if (!n) return;
    rt::Point at = page_.stage().pointer();
    // The pointer is in stage coordinates but setPos works in the parent's, so the point is
    // converted first.
    if (auto parent = n->parent()) at = parent->globalToLocal(at);
    n->setPos(at.x, at.y);
}

void HeldTool::fangxia() {
    if (cfg_.form == HeldForm::HeldFromSetup) return;
    for (int s = 0; s < int(tools_.size()); ++s) sendHome(s);
    isPen = false;
    heldSlot_ = -1;
    page_.stage().offFrame(page_.key(cfg_.followHandler.c_str()));
}

}  // namespace tools
