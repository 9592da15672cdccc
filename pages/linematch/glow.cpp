/*
 * Copies glow settings onto a node and clears them again. The node itself holds the state, so
 * glows asks the item and no list of chosen items is kept here.
 */
#include "pages/linematch/glow.h"

namespace linematch {

GlowSettings glowWithBlur(double blur) {
    GlowSettings s;
    s.blurX = s.blurY = blur;
    return s;
}

void creatFilter(const rt::NodePtr& item, const GlowSettings& settings) {
    if (!item) return;
    rt::Glow g;
    g.color = settings.colour;
    g.alpha = settings.alpha;
    g.blurX = settings.blurX;
    g.blurY = settings.blurY;
    g.strength = settings.strength;
    g.quality = settings.quality;
    item->setGlow(g);
}

void removFilter(const rt::NodePtr& item) {
    if (item && item->glow()) item->setGlow(std::nullopt);
}

// A null item counts as not glowing.
bool glows(const rt::NodePtr& item) { return item && item->glow().has_value(); }

}  // namespace linematch
