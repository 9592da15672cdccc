/*
 * Rests the crayon's clip on frame 1 and lets press and release events switch its child bg between
 * two frames. The child is looked up again at each switch, so a missing bg is traced once at setup
 * and otherwise ignored.
 */
#include "pages/combined/circling/crayon_look.h"

namespace combined {

namespace {

void bgTo(rt::Behaviour& b, int frame) {
    if (auto bg = b.childAs<rt::Clip>("bg")) bg->stopAt(frame);
}

}  // namespace

void CrayonLook::setup() {
    const auto& c = self();
    if (!c) return;
    c->stopAt(1);
    auto bg = childAs<rt::Clip>("bg");
    if (!bg || bg->frameCount() < 2)
        trace(screen().path() + ": " + symbol + " needs a child clip bg with a plain and a pressed frame");
    c->on(rt::EventType::Press, key("pressLook"), [this](rt::PointerEvent&) { pressLook(); });
    c->on(rt::EventType::Release, key("plainLook"), [this](rt::PointerEvent&) { plainLook(); });
}

void CrayonLook::pressLook() { bgTo(*this, 2); }

void CrayonLook::plainLook() { bgTo(*this, 1); }

}  // namespace combined
