#include "pages/combined/beads/beads_page.h"

#include <utility>

#include "pages/combined/judged_frame.h"
#include "pages/tools/pens/page_rows.h"
#include "runtime/stage.h"

namespace combined {

namespace {

// A rod that is missing counts nothing and snaps nothing; the trace names it.
std::vector<rt::NodePtr> rods(rt::Behaviour& page, const char* prefix) {
    std::vector<rt::NodePtr> out;
    for (int k = 1; k <= kBeadCounters; ++k) {
        auto n = page.child(prefix + std::to_string(k));
        if (!n) page.trace(page.screen().path() + ": no rod " + prefix + std::to_string(k));
        out.push_back(n);
    }
    return out;
}

}  // namespace

void BeadsPage::setup() {
    auto where = tools::pageWhere(*this, "bead page", [](int l, const std::string& p) { return findBeadsPage(l, p); });
    if (!where) return;
    row_ = findBeadsPage(where->lesson, where->page);

    frame_ = judgedFrame(*this, where->kind, wiringOf(*row_), [this] { restartF(); }, [this] { panduan(); });

    setupBeads('c', kTensBeads, c_, cx, cy);
    setupBeads('d', kOnesBeads, d_, dx, dy);
    // A bead let go over something that lies above the beads (a copy of a tile, a button) gets no
    // release of its own: it stops and snaps all the same, instead of sticking to the pointer.
    stage().onStagePointer(rt::EventType::Release, &screen(), key("beadLetGo"), [this](rt::PointerEvent&) { zhu_upF(); });
    c_box_ = rods(*this, "c_box");
    d_box_ = rods(*this, "d_box");
    emptyCounts();
    shiNum = kTensBeads + 1;
    geNum = kOnesBeads + 1;
    shi_duiArr = row_->shi_duiArr;
    ge_duiArr = row_->ge_duiArr;
    if (int(shi_duiArr.size()) != kBeadCounters || int(ge_duiArr.size()) != kBeadCounters)
        trace(screen().path() + ": the bead counts need one entry per counter; the counts are judged wrong");

    // The clone layer goes on top of the page, above the beads.
    engine_ = std::make_unique<tiles::TileEngine>(*this, oneRowEngine(*row_));
    engine_->setup();
    feedback_ = unlockingFeedback(*this, *frame_);
}

void BeadsPage::setupBeads(char prefix, int count, std::vector<rt::NodePtr>& beads, std::vector<double>& xs,
                           std::vector<double>& ys) {
    beads.assign(size_t(count + 1), nullptr);
    xs.assign(size_t(count + 1), 0);
    ys.assign(size_t(count + 1), 0);
    for (int n = 1; n <= count; ++n) {
        std::string name = prefix + std::to_string(n);
        auto b = child(name);
        if (!b) {
            trace(screen().path() + ": no bead " + name);
            continue;
        }
        beads[size_t(n)] = b;
        xs[size_t(n)] = b->x();
        ys[size_t(n)] = b->y();
        b->on(rt::EventType::Press, key("zhu_downF"), [this](rt::PointerEvent& e) { zhu_downF(e.currentTarget); });
        b->on(rt::EventType::Release, key("zhu_upF"), [this](rt::PointerEvent&) { zhu_upF(); });
    }
}

void BeadsPage::zhu_downF(const rt::NodePtr& bead) {
    if (!bead) return;
    held_ = bead;
    stage().beginDrag(bead);
}

void BeadsPage::zhu_upF() {
    // The release may reach a bead lying above the one dragged (beads are never raised): the bead
    // that stops and snaps is the one pressed. With no bead held there is nothing to drop.
    auto bead = std::exchange(held_, nullptr);
    if (!bead) return;
    if (stage().dragged() == bead) stage().endDrag();
    snap(bead);
}

void BeadsPage::snap(const rt::NodePtr& bead) {
    // Each test sees the bead where the tests before it left it; only x changes.
    for (const auto* rodRow : {&c_box_, &d_box_})
        for (const auto& rod : *rodRow) {
            if (!rod || !bead->hitBoxes(*rod)) continue;
            auto parent = bead->parent();
            rt::Point rodAt = rod->localToGlobal({0, 0});
            rt::Point local = parent ? parent->globalToLocal(rodAt) : rodAt;
            bead->setX(local.x);
        }
}

void BeadsPage::emptyCounts() {
    for (auto& list : shi_box) list.clear();
    for (auto& list : ge_box) list.clear();
}

void BeadsPage::zhu_hitTest() {
    // Only beads of a rod's own kind count there; a bead over two rods of its kind counts on both.
    auto count = [](const std::vector<rt::NodePtr>& rods, const std::vector<rt::NodePtr>& beads, int num,
                    std::array<std::vector<rt::NodePtr>, kBeadCounters>& box) {
        for (int k = 0; k < kBeadCounters; ++k) {
            const auto& rod = rods[size_t(k)];
            for (int n = 1; n < num; ++n)
                if (auto b = at(beads, n); b && rod && b->hitBoxes(*rod)) box[size_t(k)].push_back(b);
        }
    };
    count(c_box_, c_, shiNum, shi_box);
    count(d_box_, d_, geNum, ge_box);
}

bool BeadsPage::jisuan() {
    zhu_hitTest();
    if (int(shi_duiArr.size()) != kBeadCounters || int(ge_duiArr.size()) != kBeadCounters) return false;
    // Counter by counter, tens before ones; the first difference ends the judgement.
    for (int k = 0; k < kBeadCounters; ++k) {
        if (int(shi_box[size_t(k)].size()) != shi_duiArr[size_t(k)]) return false;
        if (int(ge_box[size_t(k)].size()) != ge_duiArr[size_t(k)]) return false;
    }
    return engine_->jisuan();
}

void BeadsPage::panduan() {
    if (!engine_) return;
    emptyCounts();
    if (jisuan()) feedback_->duiFun();
    else feedback_->cuoFun();
}

void BeadsPage::restartF() {
    if (!engine_) return;
    emptyCounts();
    held_.reset();
    auto home = [](const std::vector<rt::NodePtr>& beads, const std::vector<double>& xs, const std::vector<double>& ys) {
        for (size_t n = 1; n < beads.size(); ++n)
            if (beads[n]) beads[n]->setPos(xs[n], ys[n]);
    };
    home(c_, cx, cy);
    home(d_, dx, dy);
    engine_->restartF();
}

}  // namespace combined
