#pragma once
// Window pointer positions to stage coordinates. SDL reports the pointer in window units, which on
// high-DPI displays are larger than output pixels; the stage is letterboxed into the output pixels.
#include "runtime/geometry.h"
#include "runtime/render/letterbox.h"

namespace rt {

struct StagePointer {
    Point stage;
    bool inside = false;  // over the stage, not over a bar
};

struct PointerMap {
    double winW = 0, winH = 0;  // window size in window units
    double outW = 0, outH = 0;  // drawable size in pixels
    double stageW = 0, stageH = 0;

    StagePointer map(Point window) const {
        double sx = winW > 0 ? outW / winW : 1, sy = winH > 0 ? outH / winH : 1;
        Point px{window.x * sx, window.y * sy};
        Letterbox lb = letterbox(stageW, stageH, outW, outH);
        return StagePointer{lb.toStage(px), lb.inside(px)};
    }
};

}  // namespace rt
