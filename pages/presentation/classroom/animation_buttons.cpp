/*
 * Runs clips from a row of buttons, with the click and restart behaviour chosen by the page's
 * table row. Setup arms the buttons, a click reaches aFun with the button's number, and clipOf
 * turns that number into the clip to move. The background sound runs apart from this, each ending
 * starting the next playing.
 */
#include "pages/presentation/classroom/animation_buttons.h"

#include "runtime/stage.h"

namespace presentation {

rt::ClipPtr AnimationButtons::clipOf(int k) const {
    // With an empty clipPrefix the button itself serves as the clip.
    return clip((f().clipPrefix.empty() ? f().buttonPrefix : f().clipPrefix) + std::to_string(k));
}

void AnimationButtons::setup() {
    if (f().backgroundLoop) {
        bg = "sond";
        playBackground();
    }
    for (int k : f().buttons) arm(k);
}

void AnimationButtons::arm(int k) {
    wireRow(f().buttonPrefix, k, "aFun", [this](int i) { aFun(i); });
}

bool AnimationButtons::armed(int k) const {
    auto b = page_.child(f().buttonPrefix + std::to_string(k));
    return b && b->hasListener(rt::EventType::Click, page_.key("aFun"));
}

void AnimationButtons::aFun(int k) {
    n = k;
    auto c = clipOf(k);
    // A button without a clip leaves here, so on play-once pages it is not spent by the click.
    if (!c) return;
    switch (f().click) {
        case ClickMode::RestartAll:
            for (int j : f().buttons)
                if (auto o = clipOf(j)) o->stopAt(1);
            c->playFrom(1);
            break;
        case ClickMode::PlayOnce:
            c->playFrom(2);
            if (auto b = page_.child(f().buttonPrefix + std::to_string(k))) b->off(rt::EventType::Click, page_.key("aFun"));
            break;
        case ClickMode::PlayFromTwo: c->playFrom(2); break;
        // From frame 1 the clip goes to 2, and from whatever other frame it goes back to 1.
        case ClickMode::Toggle: c->stopAt(c->currentFrame() == 1 ? 2 : 1); break;
    }
}

void AnimationButtons::restartF() {
    for (int j : f().buttons) {
        auto c = clipOf(j);
        if (!c) continue;
        if (f().restart == RestartMode::PlayFromOne) c->playFrom(1);
        else c->stopAt(1);
    }
    // Arming again a button that is still armed changes nothing: it answers one click.
    if (f().click == ClickMode::PlayOnce)
        for (int j : f().buttons) arm(j);
}

void AnimationButtons::playBackground() {
    sc2 = page_.screen().playSound(bg);
    if (!sc2) {
        page_.trace(page_.screen().path() + ": no background sound " + bg + " to play");
        return;
    }
    // The channel may end its sound after the page is gone, so the callback checks the token
    // before it touches this object.
    std::weak_ptr<bool> alive = page_.screen().aliveToken();
    sc2->onEnd(rt::ListenerKey{this, "over"}, [this, alive] {
        auto a = alive.lock();
        if (a && *a) over();
    });
}

void AnimationButtons::over() { playBackground(); }

}  // namespace presentation
