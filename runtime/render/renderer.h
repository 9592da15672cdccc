#pragma once
// Drawing the display tree with cairo (vectors) and pango (text), into any cairo target: a window
// texture, an offscreen image or a PNG. Drawing happens at the target's resolution.
#include <cairo.h>

#include <algorithm>
#include <vector>

#include "runtime/node.h"
#include "runtime/render/letterbox.h"

namespace rt {

class Stage;

// Draws `n` and its subtree through the current cairo matrix (the space of n's parent).
void renderNode(cairo_t* cr, const Node& n);

// Fills the outW x outH output black, then draws the stage scaled uniformly to fit, centred, with
// bars where the aspect ratios differ. The stage area starts white; the content draws the rest.
void renderStage(cairo_t* cr, Stage& stage, int outW, int outH);

// A rectangle of whole output pixels.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// Does a drawn area (device pixels, as the change tracking keeps it) overlap any of the rectangles?
// A region redraw draws only the nodes whose area does.
inline bool meetsAny(const Rect& drawn, const std::vector<PixelRect>& rects) {
    return drawn.valid && std::any_of(rects.begin(), rects.end(), [&](const PixelRect& r) {
               return drawn.x < r.x + r.w && r.x < drawn.right() && drawn.y < r.y + r.h && r.y < drawn.bottom();
           });
}

// Redraws only the given output rectangles, as renderStage would draw them, leaving every other
// pixel as it was. Nodes are culled by the drawn areas of the change tracking, so the areas must
// be fresh for this output size (DamageTracker::collect, runtime/render/damage.h, just before).
void renderStageRegions(cairo_t* cr, Stage& stage, int outW, int outH, const std::vector<PixelRect>& regions);

// What a node paints itself (no children, mask or glow), in its own coordinates: a shape's or a
// drawing's bounds, a text field's box together with the ink of its text.
Rect ownDrawExtent(const Node& n);

// The ink of what a text field draws, in its own coordinates; not valid when it draws nothing.
Rect textInk(const TextField& t);

// Large shapes are painted from images made once per scale (on by default). Off: every shape is
// drawn from its paths each time.
void setShapeImages(bool on);

// The memory an image surface's pixels take.
std::size_t imageBytes(cairo_surface_t* s);

// The memory the shape images hold now.
std::size_t shapeImageBytes();

// Starts finding the fonts now (pango reads the font configuration on a thread of its own), so that
// the first text drawn finds them ready instead of waiting for them.
void prepareText();

// Drops cached text layouts (they are rebuilt on demand). Useful after many texts went away.
void clearTextCache();

}  // namespace rt
