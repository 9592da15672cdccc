#pragma once
// A page's background is an opaque rectangle over the whole stage, drawn over the shell's own
// background: whatever lies beneath such a rectangle is hidden wherever it covers the areas being
// drawn, so it need not be drawn at all.
#include <vector>

#include "runtime/geometry.h"
#include "runtime/render/renderer.h"

namespace rt {

class Node;
struct PathOp;

// The last node, in drawing order under `root`, whose first shape item is an opaque axis-aligned
// rectangle that covers every one of `areas` (device pixels; `toDevice` places the root there),
// drawn as it is: it and its ancestors visible, fully opaque, without mask or glow, not a mask
// themselves. nullptr when there is none. Nodes whose last drawn area (the change tracking's)
// meets none of the areas are not looked at when `byTracking` is set.
const Node* findBackdrop(const Node& root, const Matrix& toDevice, const std::vector<PixelRect>& areas,
                         bool byTracking);

// The rectangle a path is, when it is a plain one with its sides along the axes.
bool plainRectangle(const std::vector<PathOp>& path, Rect& out);

}  // namespace rt
