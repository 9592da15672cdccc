#pragma once
// Drawing the display tree with cairo (vectors) and pango (text), into any cairo target: a window
// texture, an offscreen image or a PNG. Drawing happens at the target's resolution.
#include <cairo.h>

#include "runtime/node.h"
#include "runtime/render/letterbox.h"

namespace rt {

class Stage;

// Draws `n` and its subtree through the current cairo matrix (the space of n's parent).
void renderNode(cairo_t* cr, const Node& n);

// Fills the outW x outH output black, then draws the stage scaled uniformly to fit, centred, with
// bars where the aspect ratios differ. The stage area starts white; the content draws the rest.
void renderStage(cairo_t* cr, Stage& stage, int outW, int outH);

// Drops cached text layouts (they are rebuilt on demand). Useful after many texts went away.
void clearTextCache();

}  // namespace rt
