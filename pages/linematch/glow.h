#pragma once
// The glow highlight that marks a chosen item: a red outer glow that leaves the item drawn. It is
// a component of its own so that every page family that marks a chosen item (line matching, the
// tap path and free linking pages) shows the same highlight: `creatFilter` sets it as the item's
// only filter, `removFilter` takes every filter off. Any node serves (a clip or a button).
#include "runtime/node.h"

namespace linematch {

// The glow's settings. Every page uses the defaults but for the blur, which a few pages halve.
struct GlowSettings {
    rt::Color colour{1, 0, 0, 1};  // 0xFF0000
    double alpha = 1;
    double blurX = 20, blurY = 20;
    double strength = 2;
    int quality = 1;  // one blur pass
};
inline constexpr double kGlowBlur = 20;
inline constexpr double kGlowBlurSmall = 10;

GlowSettings glowWithBlur(double blur);

// Sets the glow on the item, replacing whatever filters it had. A null item is left alone.
void creatFilter(const rt::NodePtr& item, const GlowSettings& settings = {});
// Clears all of the item's filters. A null item is left alone.
void removFilter(const rt::NodePtr& item);
// Whether the item shows the glow highlight now.
bool glows(const rt::NodePtr& item);

}  // namespace linematch
