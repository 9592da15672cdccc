/*
 * A tap leaves two traces: its point number in BoxArr, which jisuan judges, and a stroke on the
 * layer sp. fromStart splits most steps into the two forms. Without a start point, aFun opens the
 * path itself and jisuan compares BoxArr with duiArr place by place. With one, kaishiF has to come
 * first, since it lets the points take taps and begins the line, and jisuan works through the
 * flags f. restartF empties the record and the drawing together.
 */
#include "pages/tools/taps/tap_path_page.h"

#include <algorithm>

#include "pages/linematch/glow.h"
#include "pages/tools/taps/path_layer.h"

namespace tools::taps {

namespace {
constexpr double kWidth = 5;
constexpr std::uint32_t kRed = 0xFF0000;
constexpr size_t kFlags = 6;  // f0..f4 for the first five taps, f5 for the end point
}  // namespace

rt::NodePtr TapPathPage::point(int k) const { return child("a" + std::to_string(k)); }

void TapPathPage::setup() {
    auto w = where();
    row_ = w ? findTapPathPage(w->lesson, w->page) : nullptr;
    if (!row_) return inert("tap path");
    makeFrame(frameFor(*w, wiringOf(*row_)));
    frame_->setup();
    sp = addPathLayer(*this);
    duiArr = row_->duiArr;
    BoxArr.clear();
    f.assign(kFlags, false);
    const std::string& path = screen().path();
    if (fromStart()) {
        if (!shell::wireClick(*this, "a0", "kaishiF", [this] { kaishiF(); }))
            trace(path + ": without its start point a0 the path cannot begin");
    }
    for (int k = 1; k <= row_->points; ++k) {
        auto n = point(k);
        if (!n) {
            trace(path + ": no point a" + std::to_string(k));
            continue;
        }
        // The points stay closed until kaishiF opens them, so no line is drawn before the layer
        // has its style and position.
        if (fromStart()) n->setTakesPointer(false);
        shell::wireClick(*this, "a" + std::to_string(k), "aFun", [this, k] { aFun(k); });
    }
    feedback_->setup();
}

void TapPathPage::glowOnly(int k) {
    for (int i = 1; i <= row_->points; ++i) linematch::removFilter(point(i));
    linematch::creatFilter(point(k));
}

void TapPathPage::aFun(int k) {
    if (!row_) return;
    auto n = point(k);
    if (!fromStart()) {
        aID = k;
        if (n) n->setTakesPointer(false);
        glowOnly(k);
        if (!isActive) {
            beginAt(*sp, n, kWidth, kRed);
            isActive = true;
        } else {
            lineToItem(*sp, n);
        }
        BoxArr.push_back(k);
        return;
    }
    linematch::removFilter(point(0));
    // The point before is closed only now, which is what lets a point take a second tap directly
    // after its own. aID 0 means that no point has been tapped yet.
    if (auto before = point(aID); before && aID > 0) before->setTakesPointer(false);
    aID = k;
    lineToItem(*sp, n);
    BoxArr.push_back(k);
}

void TapPathPage::kaishiF() {
    if (!row_) return;
    auto start = point(0);
    if (start) start->setTakesPointer(false);
    linematch::creatFilter(start);
    for (int k = 1; k <= row_->points; ++k)
        if (auto n = point(k)) n->setTakesPointer(true);
    beginAt(*sp, start, kWidth, kRed);
}

std::string TapPathPage::selfCheck() const {
    if (!row_) return "";
    for (size_t i = 0; i < BoxArr.size(); ++i) {
        int k = BoxArr[i];
        if (k < 1 || k > row_->points) return "a tap on point " + std::to_string(k) + ", which the page has not";
        // In the start-point form the record 1, 1, 2 passes, while 1, 2, 1 is reported.
        for (size_t j = 0; j < i; ++j)
            if (BoxArr[j] == k && !(fromStart() && j + 1 == i)) return "point " + std::to_string(k) + " recorded twice";
        auto n = point(k);
        bool last = i + 1 == BoxArr.size();
        if (n && n->takesPointer() && !(fromStart() && last)) return "point " + std::to_string(k) + " takes taps again";
    }
    return "";
}

bool TapPathPage::jisuan() {
    if (!row_) return false;
    if (!fromStart()) {
        for (size_t i = 0; i < duiArr.size(); ++i) {
            flag = i < BoxArr.size() && BoxArr[i] == duiArr[i];
            if (!flag) break;
        }
        // The loop proves only that BoxArr begins with the answer: taps 1, 2, 3 against the answer
        // 1, 2 leave flag true, and the sizes then make isDui false.
        isDui = flag && BoxArr.size() == duiArr.size();
        return isDui;
    }
    if (f.size() < std::max(kFlags, BoxArr.size())) f.resize(std::max(kFlags, BoxArr.size()), false);
    for (int v : duiArr)
        for (size_t n = 0; n < BoxArr.size(); ++n)
            if (BoxArr[n] == v) f[n] = true;
    // This comes after the loop because a sixth tap writes f[5] too, and the end point test must
    // have the last word on it.
    f[kFlags - 1] = !BoxArr.empty() && BoxArr.back() == row_->endPoint();
    flag = std::all_of(f.begin(), f.begin() + kFlags, [](bool b) { return b; });
    return flag;
}

void TapPathPage::panduan() {
    if (row_) judgeBy(this, &TapPathPage::jisuan);
}

void TapPathPage::restartF() {
    if (!row_) return;
    BoxArr.clear();
    sp->clear();
    if (!fromStart()) {
        for (int k = 1; k <= row_->points; ++k) {
            if (auto n = point(k)) n->setTakesPointer(true);
            linematch::removFilter(point(k));
        }
        // The next tap then begins a new path with beginAt instead of drawing a line from the old
        // position.
        isActive = false;
        return;
    }
    for (int k = 0; k <= row_->points; ++k)
        if (auto n = point(k)) n->setTakesPointer(false);
    if (auto start = point(0)) start->setTakesPointer(true);
    f.assign(kFlags, false);
    aID = 0;
    flag = false;
}

}  // namespace tools::taps
