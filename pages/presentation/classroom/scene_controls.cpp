/*
 * Handles the small controls of scene pages and the two-step animation. SceneControls wires what
 * its row's form needs and leaves the other forms alone. TwoStep and StepClip work as a pair: a
 * button click starts mc and sets flag, and the clip's own frame script stops it halfway and
 * clears flag through the page's setField, which lets the second click through.
 */
#include "pages/presentation/classroom/scene_controls.h"

#include "runtime/stage.h"

namespace presentation {

void SceneControls::setup() {
    switch (row_.form) {
        case Form::PlayOnClick: shell::wireClick(page_, "bang", "bangF", [this] { bangF(); }); break;
        case Form::TimelineRest: {
            // The script is stored in the clip it stops, so it holds a weak pointer; a shared one
            // would keep the clip alive through itself.
            std::weak_ptr<rt::Clip> main = page_.self();
            const int rest = row_.scene.restFrame;
            if (page_.self()->frameCount() < rest)
                page_.trace(page_.screen().path() + ": the page's timeline has " + std::to_string(page_.self()->frameCount()) +
                            " frames, it should rest on frame " + std::to_string(rest));
            page_.self()->addFrameScript(rest, [main] {
                if (auto m = main.lock()) m->stop();
            });
            break;
        }
        case Form::Switcher:
            for (int k = 1; k <= row_.scene.buttons; ++k) wireRow("a", k, "aFun", [this](int i) { aFun(i); });
            break;
        case Form::Covers:
            // Covers count from 0, while the switcher buttons above count from 1 and match the
            // frame numbers of mc.
            for (int k = 0; k < row_.scene.buttons; ++k) wireRow("btn", k, "btnF", [this](int i) { btnF(i); });
            break;
        default: break;
    }
}

void SceneControls::bangF() {
    if (auto b = clip("bang")) b->play();
}

void SceneControls::aFun(int k) {
    n = k;
    if (auto mc = clip("mc")) mc->stopAt(k);
}

void SceneControls::btnF(int k) {
    n = k;
    setVisible("btn" + std::to_string(k), false);
}

void SceneControls::restartF() {
    if (row_.form == Form::Covers)
        for (int k = 0; k < row_.scene.buttons; ++k) setVisible("btn" + std::to_string(k), true);
}

// ---- the two-step animation

void TwoStep::setup() {
    if (auto b = control("btnT1")) b->setTakesPointer(false);
    shell::wireClick(page_, "btnT0", "btnF", [this] { btnF(); });
    shell::wireClick(page_, "btnT1", "btnF", [this] { btnF(); });
    if (auto mc = clip("mc"); mc && mc->symbolName() != "mc_13")
        page_.trace(page_.screen().path() + ": mc is an instance of '" + mc->symbolName() + "', not mc_13");
}

void TwoStep::btnF() {
    // Clicks are ignored while a step runs. After the second step nothing but restartF clears
    // flag, so the animation then stays finished.
    if (flag) return;
    if (auto b = page_.child("btnT0")) b->setTakesPointer(false);
    if (auto b = page_.child("btnT1")) b->setTakesPointer(true);
    // play() goes on from the current frame: from frame 1 on the first click, from the halfway
    // frame on the second.
    if (auto mc = clip("mc")) mc->play();
    flag = true;
}

bool TwoStep::setField(const std::string& name, int value) {
    if (name != "flag") return false;
    flag = value != 0;
    return true;
}

void TwoStep::restartF() {
    if (auto b = page_.child("btnT0")) b->setTakesPointer(true);
    if (auto b = page_.child("btnT1")) b->setTakesPointer(false);
    if (auto mc = clip("mc")) mc->stopAt(1);
    flag = false;
}

void StepClip::setup() {
    const auto& c = self();
    if (!c) return;
    if (c->frameCount() < kStepEnd)
        trace(screen().path() + ": mc_13 has " + std::to_string(c->frameCount()) + " frames, its second step ends on " +
              std::to_string(kStepEnd));
    std::weak_ptr<rt::Clip> weak = c;
    auto stop = [weak] {
        if (auto m = weak.lock()) m->stop();
    };
    c->addFrameScript(1, stop);
    // The halfway script both rests the clip and tells the page, in that order; without the second
    // part btnT1 would take clicks that btnF ignores.
    c->addFrameScript(kStepHalfway, [this, weak] {
        auto m = weak.lock();
        if (!m) return;
        m->stop();
        // The page that holds the clip: the behaviour of the screen whose root is the clip's parent.
        auto parent = m->parent();
        rt::Screen* s = parent ? parent->screen() : nullptr;
        // The holder counts only when the clip sits directly under its screen's root; deeper
        // nesting gives no holder and ends in the trace below.
        rt::Behaviour* holder = s && s->root() == parent ? s->behaviour() : nullptr;
        if (!holder || !holder->setField("flag", 0)) trace(screen().path() + ": the page holding mc_13 has no field flag");
    });
    c->addFrameScript(kStepEnd, stop);
}

}  // namespace presentation
