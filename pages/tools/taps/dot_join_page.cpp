/*
 * Set-up fills duiArr with the expected order, and each tap with the pen in hand appends to boxArr
 * and extends the drawing. Judging compares the two lists, so the drawn line has no say in the
 * result. The pen, the record, the line and the dots' pointer state belong together, and restart
 * resets them together.
 */
#include "pages/tools/taps/dot_join_page.h"

#include <algorithm>

#include "pages/tools/taps/path_layer.h"

namespace tools::taps {

rt::NodePtr DotJoinPage::dot(int k) const { return child("a" + std::to_string(k)); }

void DotJoinPage::setup() {
    auto w = where();
    const DotJoinRow& row = dotJoinPage();
    if (!w || w->lesson != row.lesson || w->page != row.page) return inert("dot joining");
    makeFrame(frameFor(*w, wiringOf(row)));
    frame_->setup();
    HeldToolConfig hc;
    hc.form = HeldForm::OneTool;
    hc.name = "pen";
    pen_ = std::make_unique<HeldTool>(*this, std::move(hc));
    pen_->setup();
    aNum = row.aNum;
    sp = addPathLayer(*this);  // a pen picked up later is raised above it
    duiArr.clear();
    for (int k = 0; k < aNum; ++k) duiArr.push_back(k);
    boxArr.clear();
    for (int k = 0; k < aNum; ++k)
        if (!shell::wireClick(*this, "a" + std::to_string(k), "aFun", [this, k] { aFun(k); }))
            trace(screen().path() + ": dot a" + std::to_string(k) + " cannot be tapped; the page cannot be answered right");
    feedback_->setup();
}

void DotJoinPage::aFun(int k) {
    if (!pen_ || !pen_->isPen) return;
    aID = k;
    boxArr.push_back(k);
    auto n = dot(k);
    // Switching the dot off keeps it from entering boxArr twice, which selfCheck relies on.
    if (n) n->setTakesPointer(false);
    if (k == 0) beginAt(*sp, n, 3, 0xFF0000);
    else lineToItem(*sp, n);
}

std::string DotJoinPage::selfCheck() const {
    // The max keeps a negative aNum from turning into a huge unsigned size.
    std::vector<bool> seen(size_t(std::max(aNum, 0)), false);
    for (int k : boxArr) {
        if (k < 0 || k >= aNum) return "a tap on dot " + std::to_string(k) + ", which the page has not";
        if (seen[size_t(k)]) return "dot " + std::to_string(k) + " recorded twice";
        seen[size_t(k)] = true;
        if (auto n = dot(k); n && n->takesPointer()) return "dot " + std::to_string(k) + " takes taps again";
    }
    return "";
}

bool DotJoinPage::jisuan() {
    std::string taps;
    for (int k : boxArr) taps += (taps.empty() ? "" : ",") + std::to_string(k);
    trace(taps);
    flag = false;
    // A short or empty record fails here, which also keeps boxArr[i] in range below. After that
    // the first mismatch decides: 0, 2, 1 fails at index 1.
    if (boxArr.size() != duiArr.size()) return flag;
    for (size_t i = 0; i < duiArr.size(); ++i) {
        flag = boxArr[i] == duiArr[i];
        if (!flag) break;
    }
    return flag;
}

void DotJoinPage::panduan() {
    if (pen_) judgeBy(this, &DotJoinPage::jisuan);
}

void DotJoinPage::restartF() {
    // pen_ is made only once the page has matched its row, so this test also guards sp on an inert
    // page.
    if (!pen_) return;
    for (int k = 0; k < aNum; ++k)
        if (auto n = dot(k)) n->setTakesPointer(true);
    boxArr.clear();
    sp->clear();
    pen_->fangxia();
}

}  // namespace tools::taps
