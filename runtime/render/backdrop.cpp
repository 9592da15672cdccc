/*
 * Finds the last-drawn shape whose first item alone covers all the given device areas with opaque
 * paint. The search walks the tree in drawing order, carrying the matrix to device pixels down
 * from parent to child, and tests each shape it reaches. A shape passes only if its fill is
 * opaque, its path is a plain rectangle and its mapped box contains every area. Doubtful cases
 * count as no cover, so the result may be null.
 */
#include "runtime/render/backdrop.h"

#include <algorithm>

#include "runtime/defs.h"
#include "runtime/node.h"

namespace rt {

bool plainRectangle(const std::vector<PathOp>& path, Rect& out) {
    std::size_t n = path.size();
    // A rectangle is a move, three lines and a close, or has a fourth line back to the start:
    // (0,0), (10,0), (10,5), (0,5).
    if (n < 5 || n > 6 || path[0].kind != PathOp::Move || path[n - 1].kind != PathOp::Close) return false;
    for (std::size_t i = 1; i + 1 < n; ++i)
        if (path[i].kind != PathOp::Line) return false;
    Point p[5];
    for (std::size_t i = 0; i + 1 < n; ++i) p[i] = {path[i].v[0], path[i].v[1]};
    if (n == 6 && (p[4].x != p[0].x || p[4].y != p[0].y)) return false;  // the fourth line closes it
    // Four corners, each side along an axis: either x or y is kept from one corner to the next.
    bool startsAcross = p[0].y == p[1].y;
    for (int i = 0; i < 4; ++i) {
        const Point &a = p[i], &b = p[(i + 1) % 4];
        bool across = (i % 2 == 0) == startsAcross;
        if (across ? a.y != b.y : a.x != b.x) return false;
    }
    // Three corners are enough: the fourth shares its x with one and its y with another.
    double x0 = std::min({p[0].x, p[1].x, p[2].x}), x1 = std::max({p[0].x, p[1].x, p[2].x});
    double y0 = std::min({p[0].y, p[1].y, p[2].y}), y1 = std::max({p[0].y, p[1].y, p[2].y});
    if (x1 <= x0 || y1 <= y0) return false;
    out = Rect::of(x0, y0, x1 - x0, y1 - y0);
    return true;
}

namespace {

bool opaque(const Paint& p) {
    switch (p.kind) {
        case Paint::Solid: return p.color.a >= 1;
        case Paint::Linear:
        case Paint::Radial:
            // all_of holds for an empty list, so a gradient without stops must be refused first.
            return !p.stops.empty() &&
                   std::all_of(p.stops.begin(), p.stops.end(), [](const GradientStop& s) { return s.color.a >= 1; });
        case Paint::None: return false;
    }
    return false;
}

struct Search {
    const std::vector<PixelRect>& areas;
    bool byTracking;
    const Node* found = nullptr;

    bool covers(const ShapeNode& s, const Matrix& m) const {
        if (m.b != 0 || m.c != 0) return false;  // turned: not a rectangle along the axes any more
        const auto& items = s.def().items;
        // Later items paint over the first and cannot uncover what it filled.
        if (items.empty() || !opaque(items[0].fill)) return false;
        Rect r;
        if (!plainRectangle(items[0].path, r)) return false;
        Rect d = m.apply(r);
        return std::all_of(areas.begin(), areas.end(), [&](const PixelRect& a) {
            return d.x <= a.x && d.y <= a.y && d.right() >= a.x + a.w && d.bottom() >= a.y + a.h;
        });
    }

    // Walks in drawing order; a later find replaces an earlier one.
    void walk(const Node& n, const Matrix& parent) {
        // Returning here drops the whole subtree, as these settings also affect how its children
        // show.
        if (!n.visible() || n.alpha() < 1 || n.isMask() || n.mask() || n.glow()) return;
        if (byTracking && !meetsAny(n.tracking().drawn, areas)) return;
        Matrix m = parent * n.localMatrix();
        switch (n.kind()) {
            case Node::Kind::Shape:
                if (covers(static_cast<const ShapeNode&>(n), m)) found = &n;
                break;
            case Node::Kind::Container:
            case Node::Kind::Clip:
            case Node::Kind::Button:
            case Node::Kind::Loader:
                for (auto& ch : static_cast<const Container&>(n).children()) walk(*ch, m);
                break;
            default: break;
        }
    }
};

}  // namespace

const Node* findBackdrop(const Node& root, const Matrix& toDevice, const std::vector<PixelRect>& areas, bool byTracking) {
    // With no areas, covers() would accept any opaque rectangle.
    if (areas.empty()) return nullptr;
    Search s{areas, byTracking};
    s.walk(root, toDevice);
    return s.found;
}

}  // namespace rt
