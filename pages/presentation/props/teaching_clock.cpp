/*
 * Turns a clock's hands by pointer: a press picks the hand and sets the drag flag, moves turn that
 * hand while the flag is set, and a release clears it.
 */
#include "pages/presentation/props/teaching_clock.h"

#include <cmath>
#include <numbers>
#include <sstream>

#include "shell/page_frame.h"

namespace presentation {

void TeachingClock::setup() {
    const auto& clock = self();
    if (!clock) return;
    for (i = 0; i < kHands; ++i) {
        std::string name = "a" + std::to_string(i);
        auto hand = clock->child(name);
        if (!hand) {
            trace(screen().path() + ": the clock has no hand " + name);
            continue;
        }
        hand->on(rt::EventType::Press, key("downF1"), [this](rt::PointerEvent& e) {
            if (e.currentTarget) downF1(shell::nameIndex(e.currentTarget->name()));
        });
    }
    clock->on(rt::EventType::Release, key("upF1"), [this](rt::PointerEvent&) { upF1(); });
    clock->on(rt::EventType::Move, key("moveF1"), [this](rt::PointerEvent& e) { moveF1(e.stageX, e.stageY); });
}

void TeachingClock::downF1(int hand) {
    // Keeps `aID` at 0 or 1, so a move looks up only `a0` or `a1`.
    if (hand < 0 || hand >= kHands) return;
    aID = hand;
    isDown = true;
}

void TeachingClock::upF1() { isDown = false; }

void TeachingClock::moveF1(double stageX, double stageY) {
    if (!isDown || !self()) return;
    auto hand = self()->child("a" + std::to_string(aID));
    if (!hand) return;
    rt::Point p = self()->globalToLocal({stageX, stageY});
    double theta = std::atan2(p.y - hand->y(), p.x - hand->x()) * 180 / std::numbers::pi;
    // The 90 makes rotation 0 mean towards smaller y: a pointer at the pivot's x with y 50 less
    // gives theta -90 and rotation 0, one level with it at larger x gives 0 and 90.
    hand->setRotation(theta + 90);
    std::ostringstream line;
    line << theta;
    trace(line.str());
}

}  // namespace presentation
