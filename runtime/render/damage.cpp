#include "runtime/render/damage.h"

#include <algorithm>
#include <cmath>

#include "runtime/render/glow.h"
#include "runtime/render/letterbox.h"
#include "runtime/stage.h"

namespace rt {

namespace {

// Antialiasing touches the pixel an edge falls in; images of shapes are snapped to whole pixels.
constexpr int kSlackPx = 2;

bool drawsNothing(const Node& n) {
    return !n.visible() || n.alpha() <= 0 || n.isMask() || !n.localMatrix().invertible();
}

// The device area a node covers when it serves as a mask: all of it, shown or hidden.
Rect maskArea(const Node& m, const Matrix& parentM) {
    if (!m.localMatrix().invertible()) return Rect{};
    Matrix dm = parentM * m.localMatrix();
    Rect r = dm.apply(ownDrawExtent(m));
    if (auto c = dynamic_cast<const Container*>(&m))
        for (auto& ch : c->children())
            if (!ch->isMask()) r.unite(maskArea(*ch, dm));
    return r;
}

// Works out afresh the drawn areas of n's subtree; parentM maps n's parent to the device.
Rect recompute(Node& n, const Matrix& parentM, const Matrix& toDevice) {
    auto& t = n.tracking();
    t.dirty = t.below = false;
    t.grown.reset();
    if (drawsNothing(n)) {
        n.forgetDrawn();
        return Rect{};
    }
    Matrix m = parentM * n.localMatrix();
    Rect r = m.apply(ownDrawExtent(n));
    if (auto c = dynamic_cast<Container*>(&n))
        for (auto& ch : c->children()) r.unite(recompute(*ch, m, toDevice));
    if (r.valid && n.mask()) {
        const Node& mk = *n.mask();
        auto mp = mk.parent();
        r = r.intersection(maskArea(mk, mp ? toDevice * mp->worldMatrix() : toDevice));
    }
    if (r.valid && n.glow()) {
        int mx = 0, my = 0;
        glowReach(*n.glow(), std::hypot(m.a, m.b), std::hypot(m.c, m.d), mx, my);
        r = Rect::of(r.x - mx, r.y - my, r.w + 2 * mx, r.h + 2 * my);
    }
    t.drawn = r;
    return r;
}

// Walks down the marked paths only, collecting the device areas that changed.
void update(Node& n, const Matrix& parentM, const Matrix& toDevice, std::vector<Rect>& out) {
    auto& t = n.tracking();
    if (!t.dirty && !t.below && !t.grown) return;
    // A glow or a mask depends on all the node draws: a change inside changes it as a whole.
    const bool whole = t.dirty || n.glow() || n.mask();
    if (whole) {
        out.push_back(t.drawn);
        out.push_back(recompute(n, parentM, toDevice));
        return;
    }
    if (drawsNothing(n)) {  // unchanged itself, and nothing below it is seen
        t.below = false;
        t.grown.reset();
        return;
    }
    Matrix m = parentM * n.localMatrix();
    if (t.grown) {
        Rect g = m.apply(*t.grown);
        out.push_back(g);
        t.drawn.unite(g);
        t.grown.reset();
    }
    if (t.below) {
        t.below = false;
        Rect r = m.apply(ownDrawExtent(n));
        if (auto c = dynamic_cast<Container*>(&n))
            for (auto& ch : c->children()) {
                update(*ch, m, toDevice, out);
                r.unite(ch->tracking().drawn);
            }
        t.drawn = r;
    }
}

PixelRect toPixels(const Rect& r, int outW, int outH) {
    int x0 = std::max(0, int(std::floor(r.x)) - kSlackPx), y0 = std::max(0, int(std::floor(r.y)) - kSlackPx);
    int x1 = std::min(outW, int(std::ceil(r.right())) + kSlackPx);
    int y1 = std::min(outH, int(std::ceil(r.bottom())) + kSlackPx);
    return PixelRect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

long long area(const PixelRect& r) { return (long long)r.w * r.h; }

PixelRect join(const PixelRect& a, const PixelRect& b) {
    int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return PixelRect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

std::vector<PixelRect> mergeRects(std::vector<PixelRect> rects, int maxRects) {
    std::erase_if(rects, [](const PixelRect& r) { return r.w <= 0 || r.h <= 0; });
    maxRects = std::max(1, maxRects);
    if (rects.size() > 64) {  // very many small changes: their bounds, then the usual merging
        PixelRect all = rects.front();
        for (auto& r : rects) all = join(all, r);
        return {all};
    }
    while (rects.size() > 1) {
        std::size_t bi = 0, bj = 1;
        long long best = 0;
        bool found = false;
        for (std::size_t i = 0; i < rects.size(); ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                long long cost = area(join(rects[i], rects[j])) - area(rects[i]) - area(rects[j]);
                if (!found || cost < best) {
                    best = cost;
                    bi = i;
                    bj = j;
                    found = true;
                }
            }
        if (int(rects.size()) <= maxRects && best > 0) break;
        rects[bi] = join(rects[bi], rects[bj]);
        rects.erase(rects.begin() + std::ptrdiff_t(bj));
    }
    return rects;
}

std::vector<PixelRect> DamageTracker::collect(Stage& stage, int outW, int outH) {
    Letterbox lb = letterbox(stage.width(), stage.height(), outW, outH);
    const Matrix toDevice{lb.scale, 0, 0, lb.scale, lb.offX, lb.offY};
    bool whole = takeFullRedrawRequest();
    whole = whole || whole_ || outW != outW_ || outH != outH_ || stage.width() != stageW_ || stage.height() != stageH_;
    std::vector<Rect> changed = takeUncoveredAreas();
    if (outW <= 0 || outH <= 0) return {};
    if (whole) {
        whole_ = false;
        outW_ = outW;
        outH_ = outH;
        stageW_ = stage.width();
        stageH_ = stage.height();
        recompute(stage.root(), toDevice, toDevice);
        return {PixelRect{0, 0, outW, outH}};
    }
    update(stage.root(), toDevice, toDevice, changed);
    std::vector<PixelRect> px;
    for (auto& r : changed)
        if (r.valid) px.push_back(toPixels(r, outW, outH));
    px = mergeRects(std::move(px), kMaxRects);
    long long total = 0;
    for (auto& r : px) total += area(r);
    // Most of the output: one rectangle draws it with less overhead.
    if (total * 10 >= (long long)outW * outH * 7) return {PixelRect{0, 0, outW, outH}};
    return px;
}

}  // namespace rt
