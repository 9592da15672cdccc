/*
 * Turns shape definitions into cairo paths and paint sources, and measures and hit-tests them.
 * appendPath replays stored operations onto whatever context it is given. shapeExtents and
 * shapeContains share one scratch context, resetting it to the identity matrix so results come out
 * in the shape's own coordinates.
 */
#include "runtime/render/path.h"

namespace rt {

cairo_t* scratchContext() {
    // One pixel is enough: cairo's extents and in-fill queries ignore the surface's size and clip.
    static cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    static cairo_t* cr = cairo_create(surf);
    return cr;
}

void appendPath(cairo_t* cr, const std::vector<PathOp>& ops) {
    for (const auto& op : ops) {
        switch (op.kind) {
            case PathOp::Move: cairo_move_to(cr, op.v[0], op.v[1]); break;
            case PathOp::Line: cairo_line_to(cr, op.v[0], op.v[1]); break;
            case PathOp::Curve: cairo_curve_to(cr, op.v[0], op.v[1], op.v[2], op.v[3], op.v[4], op.v[5]); break;
            case PathOp::Close: cairo_close_path(cr); break;
        }
    }
}

void setPaint(cairo_t* cr, const Paint& p, double alpha) {
    if (p.kind == Paint::Solid) {
        cairo_set_source_rgba(cr, p.color.r, p.color.g, p.color.b, p.color.a * alpha);
        return;
    }
    // Every kind but Solid and Linear ends up radial, so callers must rule out Paint::None first.
    // Both radial circles share the centre x0, y0.
    cairo_pattern_t* pat = p.kind == Paint::Linear ? cairo_pattern_create_linear(p.x0, p.y0, p.x1, p.y1)
                                                   : cairo_pattern_create_radial(p.x0, p.y0, p.r0, p.x0, p.y0, p.r1);
    for (const auto& s : p.stops)
        cairo_pattern_add_color_stop_rgba(pat, s.offset, s.color.r, s.color.g, s.color.b, s.color.a * alpha);
    cairo_set_source(cr, pat);
    // The context holds its own reference to the pattern, so only ours is dropped.
    cairo_pattern_destroy(pat);
}

static void strokeStyle(cairo_t* cr, const ShapeItem& it) {
    cairo_set_line_width(cr, it.strokeWidth);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_dash(cr, it.dash.empty() ? nullptr : it.dash.data(), int(it.dash.size()), 0);
}

Rect shapeExtents(const ShapeDef& s) {
    cairo_t* cr = scratchContext();
    cairo_save(cr);
    cairo_identity_matrix(cr);
    Rect out;
    for (const auto& it : s.items) {
        cairo_new_path(cr);
        appendPath(cr, it.path);
        double x0, y0, x1, y1;
        if (it.fill.kind != Paint::None) {
            cairo_path_extents(cr, &x0, &y0, &x1, &y1);
            out.unite(Rect::of(x0, y0, x1 - x0, y1 - y0));
        }
        if (it.strokeWidth > 0) {
            strokeStyle(cr, it);
            // With dashes off, the gaps count too. A line from (0,0) to (10,0) of width 2 measures
            // -1 to 11 across, round caps included.
            cairo_set_dash(cr, nullptr, 0, 0);
            cairo_stroke_extents(cr, &x0, &y0, &x1, &y1);
            out.unite(Rect::of(x0, y0, x1 - x0, y1 - y0));
        }
    }
    // cairo_restore does not bring back the path, so it is cleared by hand.
    cairo_new_path(cr);
    cairo_restore(cr);
    return out;
}

bool shapeContains(const ShapeDef& s, Point p) {
    cairo_t* cr = scratchContext();
    cairo_save(cr);
    cairo_identity_matrix(cr);
    bool hit = false;
    for (const auto& it : s.items) {
        if (it.fill.kind == Paint::None && it.strokeWidth <= 0) continue;
        cairo_new_path(cr);
        appendPath(cr, it.path);
        // Leaves by break, not return, so that the cleanup below the loop still runs.
        if (it.fill.kind != Paint::None && cairo_in_fill(cr, p.x, p.y)) { hit = true; break; }
        if (it.strokeWidth > 0) {
            strokeStyle(cr, it);
            cairo_set_dash(cr, nullptr, 0, 0);
            if (cairo_in_stroke(cr, p.x, p.y)) { hit = true; break; }
        }
    }
    cairo_new_path(cr);
    cairo_restore(cr);
    return hit;
}

}  // namespace rt
