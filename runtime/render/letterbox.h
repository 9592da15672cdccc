#pragma once
// Uniform scaling of the stage into an output of another size: one factor for both axes, the stage
// centred, bars around it. The renderer draws through it and the window maps the pointer back.
#include <algorithm>

#include "runtime/geometry.h"

namespace rt {

struct Letterbox {
    double scale = 1, offX = 0, offY = 0;
    double stageW = 0, stageH = 0;

    Point toStage(Point window) const { return {(window.x - offX) / scale, (window.y - offY) / scale}; }
    Point toWindow(Point stage) const { return {stage.x * scale + offX, stage.y * scale + offY}; }
    // Is the window point over the stage (not over a bar)? Edges count as inside.
    bool inside(Point window) const {
        Point s = toStage(window);
        return s.x >= 0 && s.y >= 0 && s.x <= stageW && s.y <= stageH;
    }
};

inline Letterbox letterbox(double stageW, double stageH, double outW, double outH) {
    Letterbox lb;
    lb.stageW = stageW;
    lb.stageH = stageH;
    if (stageW <= 0 || stageH <= 0 || outW <= 0 || outH <= 0) {
        lb.scale = 1;  // nothing sensible to fit: keep coordinates unchanged rather than divide by 0
        return lb;
    }
    lb.scale = std::min(outW / stageW, outH / stageH);
    lb.offX = (outW - stageW * lb.scale) / 2;
    lb.offY = (outH - stageH * lb.scale) / 2;
    return lb;
}

}  // namespace rt
