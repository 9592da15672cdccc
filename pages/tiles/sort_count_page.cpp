#include "pages/tiles/sort_count_page.h"

#include "pages/tiles/tables/tile_frames.h"
#include "runtime/stage.h"

namespace tiles {

void SortCountPage::setup() {
    const SortRow& row = sortPage();
    shell::FrameOptions fo{wiringOf(row)};
    fo.kind = shell::PageKind::Exercise1;
    fo.onRestart = [this] { restartF(); };
    fo.onJudge = [this] { panduan(); };
    frame_ = std::make_unique<shell::PageFrame>(*this, std::move(fo));

    EngineConfig ec;
    ec.rowPrefixes.clear();  // no answer slots: the boxes take the drops
    for (int k = 0; k < kinds; ++k) {
        ec.labels.push_back(std::to_string(k));
        ec.rules.push_back({row.stock, 1, true});
    }
    engine_ = std::make_unique<TileEngine>(*this, std::move(ec));
    engine_->drop = [this] { newUp(); };

    shell::FeedbackOptions fb;
    fb.unlock = [this] { frame_->unlockAnswer(); };
    feedback_ = std::make_unique<shell::FeedbackOverlay>(*this, std::move(fb));

    frame_->setup();
    for (auto& b : boxArr) b.clear();
    duiArr = row.targets;
    if (duiArr.size() != size_t(kinds)) {
        trace(screen().path() + ": the sort page needs " + std::to_string(kinds) + " target counts");
        duiArr.resize(size_t(kinds), 0);
    }
    box_txt.clear();
    for (int k = 0; k < kinds; ++k) box_txt.push_back(k);
    engine_->setup();  // items a0..a5: press, clone list, kind number in txt
    for (int k = 0; k < kinds; ++k) {
        std::string name = "box" + std::to_string(k);
        boxes_[size_t(k)] = child(name);
        if (!boxes_[size_t(k)]) trace(screen().path() + ": no sort box " + name);
        else if (!setTxt(boxes_[size_t(k)], std::to_string(box_txt[size_t(k)])))
            trace(screen().path() + ": sort box " + name + " has no text field txt");
    }
    feedback_->setup();
}

void SortCountPage::newUp() {
    // Every clone on the page is checked, hidden or not; one lying on a box of another kind hides.
    for (const auto& list : engine_->newToyArr)
        for (const auto& clone : list) {
            rt::Point reg = clone->localToGlobal({0, 0});
            for (const auto& box : boxes_)
                if (box && box->hitShape(reg) && txtOf(box) != txtOf(clone)) clone->setVisible(false);
        }
}

bool SortCountPage::jiance() {
    for (auto& b : boxArr) b.clear();
    for (int k = 0; k < kinds && k < int(engine_->newToyArr.size()); ++k) {
        const auto& box = boxes_[size_t(k)];
        if (!box) continue;
        for (const auto& clone : engine_->newToyArr[size_t(k)])
            if (box->hitShape(clone->localToGlobal({0, 0})) && txtOf(box) == txtOf(clone))
                boxArr[size_t(k)].push_back(clone);
    }
    // Right exactly when every box holds its target: a box with none of its kind is wrong, since
    // every target is at least 1.
    flag = true;
    for (int k = 0; k < kinds; ++k)
        if (int(boxArr[size_t(k)].size()) != duiArr[size_t(k)]) {
            flag = false;
            break;
        }
    return flag;
}

void SortCountPage::panduan() {
    frame_->lockAnswer();
    if (jiance()) feedback_->duiFun();
    else feedback_->cuoFun();
}

void SortCountPage::restartF() {
    engine_->restartF();
    for (auto& b : boxArr) b.clear();
}

}  // namespace tiles
