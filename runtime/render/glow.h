#pragma once
// The outer glow: a blurred, coloured copy of what a node draws, laid under it.
#include <cairo.h>

#include <functional>

#include "runtime/node.h"
#include "runtime/render/renderer.h"

namespace rt {

// Draws `draw` (which paints through the current matrix of the cairo context it gets) with `g`
// around it. `localExtent` bounds what draw paints, in the current user space of cr.
void drawWithGlow(cairo_t* cr, const Glow& g, const Rect& localExtent, const std::function<void(cairo_t*)>& draw);

// The two images a glowing drawing is painted from, over an area of device pixels.
struct GlowLayers {
    cairo_surface_t* content = nullptr;  // what the node draws (ARGB32)
    cairo_surface_t* mask = nullptr;     // its alpha, blurred and strengthened (A8)
    PixelRect area;
    std::size_t bytes() const;
    void release();
};

// The device pixels a glow needs to show drawing `localExtent` through `ctm` anywhere within
// `limit` (device coordinates). false: none, or too many to draw.
bool glowArea(const cairo_matrix_t& ctm, const Glow& g, const Rect& localExtent, const Rect& limit, PixelRect& area);
// Draws `draw` through `ctm` over `area` and blurs its alpha for the glow.
GlowLayers makeGlowLayers(const cairo_matrix_t& ctm, const Glow& g, const PixelRect& area,
                          const std::function<void(cairo_t*)>& draw);
// Paints the glow in its colour, then the drawing over it, within cr's clip.
void paintGlowLayers(cairo_t* cr, const Glow& g, const GlowLayers& l);

// How far, in device pixels, a glow reaches beyond what it blurs when drawn at these scales.
void glowReach(const Glow& g, double sx, double sy, int& mx, int& my);

// Blurs an 8-bit alpha plane in place: a box blur of the given radii, run `passes` times,
// horizontally then vertically each time. Exposed for tests.
void boxBlurAlpha(unsigned char* data, int width, int height, int stride, int radiusX, int radiusY, int passes);

}  // namespace rt
