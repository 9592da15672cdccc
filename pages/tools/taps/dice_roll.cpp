/*
 * Rolls dice by clip animation and timer. setup reports missing dice and faces and wires the
 * clicks; a click runs roll, which starts the animation and the timer, and the timer calls dianshu
 * to draw a face and stop the die on it. In the locked form roll unwires every die and dianshu
 * wires them again, so the two must stay paired.
 */
#include "pages/tools/taps/dice_roll.h"

#include <algorithm>
#include <cmath>

#include "shell/page_frame.h"

namespace tools::taps {

DiceRoll::DiceRoll(rt::Behaviour& page, DiceConfig cfg) : page_(page), cfg_(std::move(cfg)) {}

// For u = 0.5 this gives 1 + 3 = 4. The negated test also catches NaN, which would otherwise reach
// the conversion to int; u = 1 would give 7 and is clamped to 6.
int DiceRoll::face(double u) {
    if (!(u >= 0)) return 1;
    return std::clamp(1 + int(std::floor(u * 6)), 1, 6);
}

rt::ClipPtr DiceRoll::die(const std::string& name) const { return page_.childAs<rt::Clip>(name); }

void DiceRoll::setup() {
    for (const auto& name : cfg_.dice) {
        auto d = die(name);
        if (!d) {
            page_.trace(page_.screen().path() + ": no die " + name + " (a clip) to roll");
            continue;
        }
        for (int v = 1; v <= 6; ++v)
            if (!d->frameOfLabel("f" + std::to_string(v)))
                page_.trace(page_.screen().path() + ": die " + name + " has no face labelled f" + std::to_string(v));
    }
    wire(true);
}

// Removal finds the listener by the key made from clickHandler, so adding and removing must use
// the same name.
void DiceRoll::wire(bool on) {
    for (const auto& name : cfg_.dice) {
        auto d = die(name);
        if (!d) continue;
        if (on)
            shell::wireClickRow(page_, name, cfg_.clickHandler.c_str(), [this](const std::string& n) { roll(n); });
        else
            d->off(rt::EventType::Click, page_.key(cfg_.clickHandler.c_str()));
    }
}

bool DiceRoll::takesClicks(const std::string& name) const {
    auto d = die(name);
    return d && d->hasListener(rt::EventType::Click, page_.key(cfg_.clickHandler.c_str()));
}

// A missing die returns before the lock, since no timer would then follow to give the clicks back.
void DiceRoll::roll(const std::string& name) {
    auto d = die(name);
    if (!d) return;
    if (cfg_.locked) wire(false);
    dian = std::max(0, shell::nameIndex(name));
    rolling_ = name;
    d->playFrom(2);
    t = page_.stage().setTimeout(&page_.screen(), cfg_.rollMs, [this] { dianshu(); });
}

// The timer carries no die name and stops whichever die rolling_ holds. value is set even if that
// die or its face label is missing.
void DiceRoll::dianshu() {
    value = std::to_string(face(page_.stage().random()));
    if (auto d = die(rolling_)) {
        if (!d->stopAt("f" + value)) page_.trace(page_.screen().path() + ": die " + rolling_ + " has no face f" + value);
    }
    page_.stage().cancelTimer(t);
    if (cfg_.locked) wire(true);
}

}  // namespace tools::taps
