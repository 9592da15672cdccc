#pragma once
// The outer glow: a blurred, coloured copy of what a node draws, laid under it.
#include <cairo.h>

#include <functional>

#include "runtime/node.h"

namespace rt {

// Draws `draw` (which paints through the current matrix of the cairo context it gets) with `g`
// around it. `localExtent` bounds what draw paints, in the current user space of cr.
void drawWithGlow(cairo_t* cr, const Glow& g, const Rect& localExtent, const std::function<void(cairo_t*)>& draw);

// How far, in device pixels, a glow reaches beyond what it blurs when drawn at these scales.
void glowReach(const Glow& g, double sx, double sy, int& mx, int& my);

// Blurs an 8-bit alpha plane in place: a box blur of the given radii, run `passes` times,
// horizontally then vertically each time. Exposed for tests.
void boxBlurAlpha(unsigned char* data, int width, int height, int stride, int radiusX, int radiusY, int passes);

}  // namespace rt
