/*
 * Collects the numbered mark clips of a page, makes them transparent and wires a tap on each to
 * aFun. A mark's alpha is its only state: aFun changes it, jisuan compares it with the flags and
 * hideAll returns it to 0.
 */
#include "pages/tools/pens/tap_marks.h"

#include "shell/page_frame.h"

namespace tools {

TapMarks::TapMarks(rt::Behaviour& page, TapMarksConfig cfg) : page_(page), cfg_(std::move(cfg)) {}

rt::NodePtr TapMarks::mark(int index) const {
    // With first = 1, index 3 is slot 2; index 0 gives -1 and so null.
    int s = index - cfg_.first;
    return s >= 0 && s < int(marks_.size()) ? marks_[size_t(s)] : nullptr;
}

void TapMarks::setup() {
    marks_.clear();
    if (!cfg_.duiArr.empty() && int(cfg_.duiArr.size()) != cfg_.count)
        page_.trace(page_.screen().path() + ": " + std::to_string(cfg_.duiArr.size()) + " flags for " +
                    std::to_string(cfg_.count) + " marks; a mark without a flag counts as wrong");
    for (int i = 0; i < cfg_.count; ++i) {
        int index = cfg_.first + i;
        std::string name = cfg_.prefix + std::to_string(index);
        auto n = page_.child(name);
        // A missing mark still takes a slot, which keeps the later marks in line with duiArr.
        marks_.push_back(n);
        if (!n) {
            page_.trace(page_.screen().path() + ": no mark " + name);
            continue;
        }
        n->setAlpha(0);
        shell::wireClick(page_, name, cfg_.handler.c_str(), [this, index] { aFun(index); });
    }
}

void TapMarks::aFun(int index) {
    if (cfg_.held && !cfg_.held()) return;
    auto n = mark(index);
    if (!n) return;
    if (cfg_.rule == TapMarksConfig::Show) n->setAlpha(1);
    else n->setAlpha(n->alpha() == 0 ? 1 : 0);
}

bool TapMarks::jisuan() {
    flag = false;
    for (int i = 0; i < int(marks_.size()); ++i) {
        // A missing mark reads as 0, so it matches a flag of 0. With no marks at all the result
        // stays false.
        double alpha = marks_[size_t(i)] ? marks_[size_t(i)]->alpha() : 0;
        if (i >= int(cfg_.duiArr.size()) || alpha != double(cfg_.duiArr[size_t(i)])) {
            flag = false;
            return flag;
        }
        flag = true;
    }
    return flag;
}

void TapMarks::hideAll() {
    for (const auto& n : marks_)
        if (n) n->setAlpha(0);
}

}  // namespace tools
