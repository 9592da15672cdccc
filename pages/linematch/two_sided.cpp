/*
 * Joins items of two columns with drawn lines and records which equal-numbered pairs are joined. A
 * click enters through mcF or ncF, which note the item number and the side, and panduan then opens
 * a line or finishes the waiting one. Both paths go through checkFun1, which takes away the old
 * link of the clicked item, so an item belongs to at most one link.
 */
#include "pages/linematch/two_sided.h"

#include <algorithm>

#include "pages/linematch/line_engine.h"
#include "shell/page_frame.h"

namespace linematch {

namespace {

const rt::Color kRed{1, 0, 0, 1};
constexpr double kWidth = 2;

bool isLeft(const rt::NodePtr& item) { return item && item->name().rfind("mc", 0) == 0; }

}  // namespace

void TwoSidedEngine::setup() {
    auto make = [&](const char* prefix, std::vector<std::shared_ptr<rt::Surface>>& into) {
        for (int k = 1; k <= kItems; ++k) {
            auto s = std::make_shared<rt::Surface>();
            s->setName(prefix + std::to_string(k));
            s->setScreen(page_.screen().shared_from_this());
            page_.self()->addChild(s);
            into.push_back(s);
        }
    };
    make("spm", spm_);
    make("spn", spn_);
    Allline.clear();
    flagID = 0;
    for (int k = 1; k <= kItems; ++k) {
        shell::wireClickRow(page_, "mc" + std::to_string(k), "mcF", [this](const std::string& n) { mcF(n); });
        shell::wireClickRow(page_, "nc" + std::to_string(k), "ncF", [this](const std::string& n) { ncF(n); });
    }
}

void TwoSidedEngine::glowOffAll() {
    for (int k = 1; k <= kItems; ++k) {
        removFilter(mc(k));
        removFilter(nc(k));
    }
}

void TwoSidedEngine::mcF(const std::string& item) {
    glowOffAll();
    mcNum = itemNumber(item);
    flagID = 1;
    // With no line waiting for a left end, this click starts one that the next right click will
    // finish. Another left click before that starts over from the new item.
    if (!mcisSleep) ncisSleep = true;
    panduan();
}

void TwoSidedEngine::ncF(const std::string& item) {
    glowOffAll();
    ncNum = itemNumber(item);
    flagID = 2;
    if (!ncisSleep) mcisSleep = true;
    panduan();
}

void TwoSidedEngine::open(const rt::NodePtr& item, const std::shared_ptr<rt::Surface>& layer) {
    creatFilter(item, glow_);
    // The old link must go before the line is begun, because checkFun1 may clear this very layer
    // and wipe the start point set below.
    checkFun1();
    if (!item || !layer) return;
    layer->lineStyle(kWidth, kRed);
    layer->moveTo(item->x(), item->y());
}

void TwoSidedEngine::finish(const std::shared_ptr<rt::Surface>& layer, const rt::NodePtr& start,
                            const rt::NodePtr& end, int flag) {
    if (layer && end) layer->lineTo(end->x(), end->y());
    mcisSleep = ncisSleep = false;
    checkFun1();
    // Added after checkFun1, which would otherwise find the new link and erase it at once.
    Allline.push_back({start, end});
    // Left 2 joined to right 3 by a last click on the right gives flag 3 and stores false; 3
    // joined to 3 stores true.
    if (flag >= 1 && flag <= kItems) isdui[size_t(flag)] = ncNum == mcNum;
}

void TwoSidedEngine::panduan() {
    if (flagID == 1) {
        if (!mcisSleep) open(mc(mcNum), spm(mcNum));
        else finish(spn(ncNum), nc(ncNum), mc(mcNum), mcNum);
    } else if (flagID == 2) {
        if (!ncisSleep) open(nc(ncNum), spn(ncNum));
        else finish(spm(mcNum), mc(mcNum), nc(ncNum), ncNum);
    }
}

void TwoSidedEngine::checkFun1() {
    rt::NodePtr sought = flagID == 1 ? mc(mcNum) : flagID == 2 ? nc(ncNum) : nullptr;
    if (!sought) return;
    auto it = std::find_if(Allline.begin(), Allline.end(),
                           [&](const Link& l) { return l.start == sought || l.end == sought; });
    if (it == Allline.end()) return;
    spID = itemNumber(it->start->name());
    // The line lies on the layer of its start item, which may not be the item just clicked.
    if (auto l = isLeft(it->start) ? spm(spID) : spn(spID)) l->clear();
    int a = itemNumber(it->start->name()), b = itemNumber(it->end->name());
    if (a == b && a >= 1 && a <= kItems) isdui[size_t(a)] = false;
    Allline.erase(it);
    if (flagID == 1) page_.trace("aa");
}

bool TwoSidedEngine::judge() const {
    for (int k = 1; k <= kItems; ++k)
        if (!isdui[size_t(k)]) return false;
    return true;
}

}  // namespace linematch
