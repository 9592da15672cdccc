#pragma once
// What changed on the screen since the last frame, as a few rectangles of output pixels. Every node
// remembers the device area its subtree covered on the last frame; a change marks the node (and
// tells its ancestors), and collecting walks down only the marked paths: a changed node damages the
// area it covered before and the area it covers now (strokes, text, glow, mask and children
// included); a removed node damages what it covered. The window redraws just those rectangles
// (renderStageRegions) and shows them.
#include <vector>

#include "runtime/render/renderer.h"

namespace rt {

class DamageTracker {
public:
    // The areas of an outW x outH output that may differ from the last frame collected. The whole
    // output on the first call, after invalidate() or markChanged(), and when the output or the
    // stage size changed; empty when nothing drawn changed. At most kMaxRects rectangles.
    std::vector<PixelRect> collect(Stage& stage, int outW, int outH);
    // The next collect() returns the whole output (an expose, a lost picture).
    void invalidate() { whole_ = true; }

    static constexpr int kMaxRects = 16;

private:
    bool whole_ = true;
    int outW_ = 0, outH_ = 0;
    double stageW_ = 0, stageH_ = 0;
};

// Merges rectangles into at most `maxRects`, joining first the pairs whose union adds the least
// area (overlapping ones cost nothing); every input pixel stays covered. Exposed for tests.
std::vector<PixelRect> mergeRects(std::vector<PixelRect> rects, int maxRects);

}  // namespace rt
