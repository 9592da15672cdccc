/*
 * Slides one pair of pictures apart at a time by a listener on the stage's frames. Setup stores
 * the home positions, aFun brings all pairs home and starts the listener, and yidong moves the
 * pair n until the stop line is reached. Restart stops the listener before the pictures go home,
 * or the next frame would move them again.
 */
#include "pages/presentation/classroom/sliding_pairs.h"

#include "runtime/stage.h"

namespace presentation {

namespace {
std::string nameOf(const char* prefix, int k) { return prefix + std::to_string(k); }
}  // namespace

void SlidingPairs::setup() {
    // Pairs count from 1, so one extra place keeps the pair number usable as the index; place 0
    // stays unused.
    bxarr.assign(size_t(f().pairs + 1), 0);
    byarr = cxarr = cyarr = bxarr;
    for (int k = 1; k <= f().pairs; ++k) {
        if (f().reveal) setVisible(nameOf("mc", k), false);
        if (auto b = control(nameOf("b", k))) bxarr[size_t(k)] = b->x(), byarr[size_t(k)] = b->y();
        if (auto c = control(nameOf("c", k))) cxarr[size_t(k)] = c->x(), cyarr[size_t(k)] = c->y();
        wireRow("a", k, "aFun", [this](int i) { aFun(i); });
    }
}

void SlidingPairs::stopSlide() { page_.stage().offFrame(page_.key("yidong")); }

bool SlidingPairs::sliding() const { return page_.stage().hasFrameListener(page_.key("yidong")); }

void SlidingPairs::allHome() {
    for (int j = 1; j <= f().pairs; ++j) {
        if (auto b = page_.child(nameOf("b", j))) b->setPos(bxarr[size_t(j)], byarr[size_t(j)]);
        if (auto c = page_.child(nameOf("c", j))) c->setPos(cxarr[size_t(j)], cyarr[size_t(j)]);
        if (f().reveal) setVisible(nameOf("mc", j), false);
    }
}

void SlidingPairs::aFun(int k) {
    if (k < 1 || k > f().pairs) return;
    stopSlide();
    allHome();
    n = k;
    page_.stage().onFrame(&page_.screen(), page_.key("yidong"), [this] { yidong(); });
}

void SlidingPairs::yidong() {
    auto b = page_.child(nameOf("b", n));
    auto c = page_.child(nameOf("c", n));
    if (!b || !c) {
        stopSlide();
        return;
    }
    // The line is tested before the step, so b may rest past it: with a stop line of 100 and a
    // step of 10, a start at 115 goes to 105, then 95, and the next frame ends the slide.
    if (b->x() <= f().stopLine) {
        stopSlide();
        if (f().reveal) setVisible(nameOf("mc", n), true);
        return;
    }
    b->setX(b->x() - f().step);
    c->setX(c->x() + f().step);
}

void SlidingPairs::restartF() {
    stopSlide();
    allHome();
}

}  // namespace presentation
