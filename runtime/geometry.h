#pragma once
// Basic 2D value types shared by the display tree, the renderer and hit tests.
#include <algorithm>
#include <cmath>
#include <limits>

namespace rt {

struct Point {
    double x = 0, y = 0;
};

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
    bool valid = false;  // false: no extent at all (an empty container)
    double right() const { return x + w; }
    double bottom() const { return y + h; }
    // One edge rule everywhere: a point on the edge is inside.
    bool contains(Point p) const { return valid && p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    bool intersects(const Rect& o) const {
        return valid && o.valid && x <= o.right() && o.x <= right() && y <= o.bottom() && o.y <= bottom();
    }
    Point centre() const { return {x + w / 2, y + h / 2}; }
    // The part both cover; rectangles that only touch share a rectangle of no width or height.
    Rect intersection(const Rect& o) const {
        if (!valid || !o.valid) return Rect{};
        double x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        double x1 = std::min(right(), o.right()), y1 = std::min(bottom(), o.bottom());
        if (x1 < x0 || y1 < y0) return Rect{};
        return Rect{x0, y0, x1 - x0, y1 - y0, true};
    }
    void unite(const Rect& o) {
        if (!o.valid) return;
        if (!valid) { *this = o; return; }
        double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
        x = std::min(x, o.x);
        y = std::min(y, o.y);
        w = r - x;
        h = b - y;
    }
    static Rect of(double x, double y, double w, double h) { return Rect{x, y, w, h, true}; }
};

// Affine matrix: x' = a*x + c*y + tx, y' = b*x + d*y + ty (cairo's layout).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix compose(double x, double y, double sx, double sy, double rotationDeg) {
        double r = rotationDeg * M_PI / 180.0;
        double cs = std::cos(r), sn = std::sin(r);
        // scale, then rotate (clockwise on screen since y grows downwards), then translate
        return Matrix{cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
    }
    // this * o : apply o first, then this
    Matrix operator*(const Matrix& o) const {
        return Matrix{a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
                      b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    double det() const { return a * d - b * c; }
    bool invertible() const { return std::abs(det()) > 1e-12; }
    Matrix inverse() const {
        double dt = det();
        if (std::abs(dt) < 1e-12) return Matrix{0, 0, 0, 0, 0, 0};
        double ia = d / dt, ib = -b / dt, ic = -c / dt, id = a / dt;
        return Matrix{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    Rect apply(const Rect& r) const {
        if (!r.valid) return r;
        Point p[4] = {apply(Point{r.x, r.y}), apply(Point{r.right(), r.y}), apply(Point{r.x, r.bottom()}),
                      apply(Point{r.right(), r.bottom()})};
        double x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
        for (auto& q : p) {
            x0 = std::min(x0, q.x); x1 = std::max(x1, q.x);
            y0 = std::min(y0, q.y); y1 = std::max(y1, q.y);
        }
        return Rect::of(x0, y0, x1 - x0, y1 - y0);
    }
};

struct Color {
    double r = 0, g = 0, b = 0, a = 1;
};

}  // namespace rt
