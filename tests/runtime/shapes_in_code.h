#pragma once
// Shape definitions built in code for the renderer's tests: a rectangle's path, a fill.
#include <memory>
#include <utility>
#include <vector>

#include "runtime/defs.h"

namespace testing_support {

inline std::vector<rt::PathOp> rectPathOf(double x, double y, double w, double h) {
    using rt::PathOp;
    return {PathOp{PathOp::Move, {x, y}}, PathOp{PathOp::Line, {x + w, y}}, PathOp{PathOp::Line, {x + w, y + h}},
            PathOp{PathOp::Line, {x, y + h}}, PathOp{PathOp::Close, {}}};
}

inline rt::Paint solid(rt::Color c) {
    rt::Paint p;
    p.kind = rt::Paint::Solid;
    p.color = c;
    return p;
}

// A shape of one item: the path, filled.
inline std::shared_ptr<rt::ShapeDef> filled(std::vector<rt::PathOp> path, rt::Paint fill) {
    auto d = std::make_shared<rt::ShapeDef>();
    rt::ShapeItem it;
    it.path = std::move(path);
    it.fill = std::move(fill);
    d->items.push_back(it);
    return d;
}

}  // namespace testing_support
