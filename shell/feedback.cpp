// The feedback overlay: pick a right- or wrong-answer movie, load it as the page's topmost child,
// watch every overlay on the page's frame ticks and remove each at its own last frame.
#include "shell/feedback.h"

#include <algorithm>
#include <cmath>

#include "runtime/stage.h"

namespace shell {

namespace {

// Nearest integer with halves rounded up, kept within the list. The fraction is compared on its
// own: v + 0.5 rounds up for the largest doubles below a half.
int roundHalfUp(double v, int last) {
    if (!(v >= 0)) return 0;
    if (v >= last) return last;
    double whole = std::floor(v);
    int i = int(whole) + (v - whole >= 0.5 ? 1 : 0);
    return std::clamp(i, 0, last);
}

}  // namespace

FeedbackOverlay::FeedbackOverlay(rt::Behaviour& page, FeedbackOptions opts) : page_(page), opts_(std::move(opts)) {}

void FeedbackOverlay::setup() {
    dui = {"menu/dui1", "menu/dui2", "menu/dui3", "menu/dui4"};
    cuo = {"menu/cuo1", "menu/cuo2"};
}

int FeedbackOverlay::pickRight(double r) { return roundHalfUp(r * 3, 3); }
int FeedbackOverlay::pickWrong(double r) { return roundHalfUp(r * 1, 1); }

void FeedbackOverlay::duiFun() { pickAndStart(dui, pickRight, "dui", "right-answer"); }

void FeedbackOverlay::cuoFun() { pickAndStart(cuo, pickWrong, "cuo", "wrong-answer"); }

void FeedbackOverlay::pickAndStart(const std::vector<std::string>& list, int (*pick)(double), const char* name,
                                   const char* what) {
    page_.trace(name);
    if (list.empty()) {
        page_.trace(page_.screen().path() + ": no " + what + " movies to pick from");
        return;
    }
    int i = std::min(pick(page_.stage().random()), int(list.size()) - 1);
    start(list[size_t(i)], name);
}

void FeedbackOverlay::start(const std::string& path, const char*) {
    auto l = page_.screen().newLoader();
    ld = l;
    url = path;
    l->load(url);
    // Topmost child of the page, at its origin: above every control and every layer made so far.
    l->setPos(0, 0);
    page_.self()->addChild(l);
    active_.push_back(Active{l, nullptr, nextId_++});
    if (opts_.registerCom) attachCom();
}

void FeedbackOverlay::attachCom() {
    if (!ld) return;
    std::weak_ptr<rt::Loader> weak = ld;
    ld->onComplete(rt::ListenerKey{this, "com"}, [this, weak] {
        if (auto l = weak.lock()) com(l);
    });
}

void FeedbackOverlay::com(const std::shared_ptr<rt::Loader>& l) {
    l->offComplete(rt::ListenerKey{this, "com"});
    auto it = std::find_if(active_.begin(), active_.end(), [&](const Active& a) { return a.loader == l; });
    if (it == active_.end()) return;  // already removed
    mc = l->content();
    it->movie = mc;
    page_.stage().onFrame(&page_.screen(), rt::ListenerKey{this, "enterF"}, [this] { watch(); });
}

void FeedbackOverlay::watch() {
    // Each overlay is watched on its own: whichever reaches its last frame now goes, the rest play on.
    std::vector<Active> done;
    for (auto it = active_.begin(); it != active_.end();) {
        if (it->movie && it->movie->currentFrame() == it->movie->frameCount()) {
            done.push_back(*it);
            it = active_.erase(it);
        } else {
            ++it;
        }
    }
    bool watching = std::any_of(active_.begin(), active_.end(), [](const Active& a) { return a.movie != nullptr; });
    if (!watching) page_.stage().offFrame(rt::ListenerKey{this, "enterF"});
    for (auto& a : done) {
        if (auto p = a.loader->parent()) p->removeChild(a.loader);
        a.loader->unload();
        if (opts_.unlockOnRemove) {
            if (opts_.unlock) opts_.unlock();
            else if (auto da = page_.child("da")) da->setTakesPointer(true);
        }
        if (opts_.afterRemove) opts_.afterRemove();
    }
}

int FeedbackOverlay::active() const { return int(active_.size()); }

}  // namespace shell
