#pragma once
// Vector paths on cairo: used by the renderer and by the shape hit tests, so both agree.
#include <cairo.h>

#include "runtime/defs.h"

namespace rt {

void appendPath(cairo_t* cr, const std::vector<PathOp>& ops);
void setPaint(cairo_t* cr, const Paint& p, double alpha);
// Extents of a shape in its own coordinates, strokes included.
Rect shapeExtents(const ShapeDef& s);
bool shapeContains(const ShapeDef& s, Point p);
// A scratch context for measuring; valid for the whole program run (one thread).
cairo_t* scratchContext();

}  // namespace rt
