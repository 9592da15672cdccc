#pragma once
// Glows kept from frame to frame. Blurring is the costliest part of drawing a glowing node, and a
// frame that redraws a small area near one (a line dragged past a glowing item, a glow shown and
// hidden again) would blur it anew each time. A glowing node drawn again as it was, through the
// same matrix and with the same glow, is painted from the images its first drawing left.
#include <cairo.h>

#include <cstddef>
#include <functional>

#include "runtime/node.h"

namespace rt {

// Draws `draw` (what `n` paints at `alpha`, through cr's current matrix) with `g` around it, as
// drawWithGlow does, from kept images where they are still right. Images are made for all of the
// glow that falls within `limit` (device coordinates: the output the stage covers), whatever part of
// it cr's clip lets through, so every later frame can use them.
void drawKeptGlow(cairo_t* cr, const Node& n, double alpha, const Glow& g, const Rect& localExtent, const Rect& limit,
                  const std::function<void(cairo_t*)>& draw);

// Once a frame: forgets the glows of nodes that are gone or were not drawn for a while, and keeps
// the images within their budget. `screenChanged`: also every glow the last frame did not draw.
void sweepKeptGlows(bool screenChanged);

// The memory the kept glows hold now.
std::size_t keptGlowBytes();

// On by default. Off: every glow is drawn and blurred afresh (those kept stay for later).
void setKeptGlows(bool on);

// Forgets every kept glow.
void clearKeptGlows();

}  // namespace rt
