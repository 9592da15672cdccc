#include "runtime/render/renderer.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "runtime/render/backdrop.h"
#include "runtime/render/frame_cache.h"
#include "runtime/render/glow.h"
#include "runtime/render/glow_cache.h"
#include "runtime/memory.h"
#include "runtime/render/path.h"
#include "runtime/stage.h"

namespace rt {

namespace {

// ---------------------------------------------------------------- text layouts

// Layouts are made in one shared context with unhinted metrics, so a layout does not depend on the
// scale it is drawn at and can be reused across frames, window sizes and offscreen targets.
PangoContext* textContext() {
    static PangoContext* ctx = [] {
        PangoContext* c = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* fo = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
        pango_cairo_context_set_font_options(c, fo);
        cairo_font_options_destroy(fo);
        pango_context_set_round_glyph_positions(c, FALSE);
        return c;
    }();
    return ctx;
}

struct CachedLayout {
    PangoLayout* layout = nullptr;
    double inkX = 0, inkY = 0, inkW = 0, inkH = 0;  // relative to the layout origin
    double logX = 0, logY = 0, logW = 0, logH = 0;
    std::uint64_t lastUsed = 0;
};

// Layouts are dropped only once the cache has grown; a screen's texts come back every frame.
using TextCache = FrameCache<std::unordered_map<std::string, CachedLayout>>;

TextCache& textCache() {
    static TextCache c([](CachedLayout& l) { g_object_unref(l.layout); }, 512, 120);
    return c;
}

const CachedLayout& layoutFor(const TextField& t) {
    const TextDef& d = t.def();
    std::string key;
    key.reserve(d.font.size() + t.drawnText().size() + 24);
    key += d.font;
    key += '\x1f';
    key.append(reinterpret_cast<const char*>(&d.size), sizeof d.size);  // its bytes: formatting a number costs more than the look-up
    key += d.bold ? "b" : "r";
    key += char('0' + int(d.align));
    key += '\x1f';
    key += t.drawnText();
    auto& cache = textCache();
    auto [it, made] = cache.entries.try_emplace(std::move(key));
    CachedLayout& e = it->second;
    e.lastUsed = cache.frame;
    if (!made) return e;

    e.layout = pango_layout_new(textContext());
    PangoFontDescription* fd = pango_font_description_new();
    pango_font_description_set_family(fd, d.font.empty() ? "Noto Sans CJK SC" : d.font.c_str());
    pango_font_description_set_absolute_size(fd, std::max(1.0, d.size) * PANGO_SCALE);
    pango_font_description_set_weight(fd, d.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(e.layout, fd);
    pango_font_description_free(fd);
    pango_layout_set_alignment(e.layout, d.align == TextDef::Left    ? PANGO_ALIGN_LEFT
                                         : d.align == TextDef::Right ? PANGO_ALIGN_RIGHT
                                                                     : PANGO_ALIGN_CENTER);
    // Invalid UTF-8 would make pango complain on every draw; show it with replacement marks.
    if (g_utf8_validate(t.drawnText().data(), gssize(t.drawnText().size()), nullptr)) {
        pango_layout_set_text(e.layout, t.drawnText().data(), int(t.drawnText().size()));
    } else {
        gchar* fixed = g_utf8_make_valid(t.drawnText().data(), gssize(t.drawnText().size()));
        pango_layout_set_text(e.layout, fixed, -1);
        g_free(fixed);
    }
    PangoRectangle ink, logical;
    pango_layout_get_extents(e.layout, &ink, &logical);
    const double s = PANGO_SCALE;
    e.inkX = ink.x / s, e.inkY = ink.y / s, e.inkW = ink.width / s, e.inkH = ink.height / s;
    e.logX = logical.x / s, e.logY = logical.y / s, e.logW = logical.width / s, e.logH = logical.height / s;
    return e;
}

// Where the layout's origin goes so its lines sit in the box: aligned across, centred down.
Point layoutOrigin(const TextField& t, const CachedLayout& l) {
    const Rect& b = t.def().box;
    double x = b.x - l.logX;
    if (t.def().align == TextDef::Center) x += (b.w - l.logW) / 2;
    else if (t.def().align == TextDef::Right) x += b.w - l.logW;
    double y = b.y + (b.h - l.logH) / 2 - l.logY;
    return {x, y};
}

// ---------------------------------------------------------------- traversal

struct Ctx {
    // Region redraws: only nodes whose drawn area (from the change tracking) meets these are drawn.
    const std::vector<PixelRect>* clip = nullptr;
    // An opaque rectangle over everything being drawn (findBackdrop): until it is reached, only
    // the nodes that lead to it are drawn, since all else before it is hidden beneath it.
    const Node* backdrop = nullptr;
    std::vector<const Node*> towardsBackdrop;  // its ancestors
    bool pastBackdrop = true;
    // The output the stage covers, in device pixels, when drawing the stage onto it: glows are kept
    // for it, and a shape reaching beyond it has an image of its part on it only.
    Rect output;
    bool hidden(const Node& n) {
        if (pastBackdrop) return false;
        if (&n == backdrop) {
            pastBackdrop = true;
            return false;
        }
        return std::find(towardsBackdrop.begin(), towardsBackdrop.end(), &n) == towardsBackdrop.end();
    }
    bool isMask(const Node* n) const { return n->isMask(); }  // masks are not drawn normally
    bool culled(const Node& n) const { return clip && !meetsAny(n.tracking().drawn, *clip); }
};

cairo_matrix_t toCairo(const Matrix& m) { return cairo_matrix_t{m.a, m.b, m.c, m.d, m.tx, m.ty}; }

int glowMargin(const Glow& g) {
    return int(std::ceil(std::max(g.blurX, g.blurY) / 2 * std::clamp(g.quality, 1, 3))) + 2;
}

// What a node can paint, in its own coordinates: like its bounds, but with text ink that spills out of
// its box and glows included. Used to keep offscreen groups small.
Rect textExtent(const TextField& t) {
    Rect r = t.def().box;
    r.unite(textInk(t));
    return r;
}

Rect drawExtent(const Node& n, const Ctx& ctx) {
    Rect r;
    switch (n.kind()) {
        case Node::Kind::Text: r = textExtent(static_cast<const TextField&>(n)); break;
        case Node::Kind::Shape:
        case Node::Kind::Surface: r = n.localBounds(); break;
        default:
            for (auto& ch : static_cast<const Container&>(n).children()) {
                if (!ch->visible() || ctx.isMask(ch.get())) continue;
                Rect b = drawExtent(*ch, ctx);
                if (b.valid) r.unite(ch->localMatrix().apply(b));
            }
    }
    if (r.valid && n.glow()) {
        double m = glowMargin(*n.glow());
        r = Rect::of(r.x - m, r.y - m, r.w + 2 * m, r.h + 2 * m);
    }
    return r;
}

// Clip to a rectangle (in user space) with a pixel of slack for antialiasing, so that a following
// push_group allocates only what can be painted.
void clipTo(cairo_t* cr, const Rect& r) {
    if (!r.valid) return;
    cairo_rectangle(cr, r.x - 2, r.y - 2, r.w + 4, r.h + 4);
    cairo_clip(cr);
}

// Starts a translucent group clipped to `extent`; end it with endGroup.
void beginGroup(cairo_t* cr, const Rect& extent) {
    cairo_save(cr);
    clipTo(cr, extent);
    cairo_push_group(cr);
}
void endGroup(cairo_t* cr, double alpha) {
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

void drawNode(cairo_t* cr, const Node& n, double alpha, Ctx& ctx, bool maskMode);

void drawShapeItems(cairo_t* cr, const ShapeNode& s, double a, bool maskMode) {
    const auto& items = s.def().items;
    // A translucent shape is seen as a whole: where its parts overlap (a fill under its own
    // stroke, one item over another) the lower ones do not show through.
    bool group = !maskMode && a < 1 &&
                 (items.size() > 1 || (items.size() == 1 && items[0].fill.kind != Paint::None && items[0].strokeWidth > 0));
    const double groupAlpha = a;
    if (group) {
        beginGroup(cr, s.localBounds());
        a = 1;
    }
    for (const auto& it : items) {
        bool fill = it.fill.kind != Paint::None, stroke = it.strokeWidth > 0;
        if (!fill && !stroke) continue;
        cairo_new_path(cr);
        appendPath(cr, it.path);
        if (fill) {
            if (maskMode) cairo_set_source_rgba(cr, 0, 0, 0, 1);
            else setPaint(cr, it.fill, a);
            if (stroke) cairo_fill_preserve(cr);
            else cairo_fill(cr);
        }
        if (stroke) {
            cairo_set_line_width(cr, it.strokeWidth);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            bool dashed = !it.dash.empty() && std::any_of(it.dash.begin(), it.dash.end(), [](double d) { return d > 0; }) &&
                          std::none_of(it.dash.begin(), it.dash.end(), [](double d) { return d < 0; });
            cairo_set_dash(cr, dashed ? it.dash.data() : nullptr, dashed ? int(it.dash.size()) : 0, 0);
            const Color& c = it.strokeColor;
            if (maskMode) cairo_set_source_rgba(cr, 0, 0, 0, 1);
            else cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a * a);
            cairo_stroke(cr);
            cairo_set_dash(cr, nullptr, 0, 0);
        }
    }
    if (group) endGroup(cr, groupAlpha);
}

bool drawShapeRaster(cairo_t* cr, const ShapeNode& s, double a, const Rect& output);

void drawShape(cairo_t* cr, const ShapeNode& s, double a, const Ctx& ctx, bool maskMode) {
    if (!maskMode && drawShapeRaster(cr, s, a, ctx.output)) return;
    drawShapeItems(cr, s, a, maskMode);
}

// ---------------------------------------------------------------- large shapes, drawn once

// Backgrounds and boards are the same picture frame after frame, and filling a full-stage gradient
// with curves is among the costliest things a page draws. A large shape is therefore drawn once per
// device scale into an image, which later frames paint (snapped to whole device pixels). Shape
// definitions never change, so the image stays right for as long as the scale does.
struct ShapeRaster {
    cairo_surface_t* image = nullptr;
    std::uint64_t lastUsed = 0;
    std::weak_ptr<const ShapeDef> def;  // the image is of this definition while it lives
};

// Images of screens left or of an old window size go after ten seconds unused.
// Keyed by the shape, its device scale and where it falls within a pixel: an image is painted at
// whole pixels only where it was made for, so it shows exactly what drawing the shape there would.
// A shape that reaches beyond the stage has an image of its part on the stage only, so its size is
// in the key too.
using RasterCache =
    FrameCache<std::map<std::tuple<const ShapeDef*, double, double, double, double, int, int>, ShapeRaster>>;

RasterCache& rasterCache() {
    static RasterCache c([](ShapeRaster& r) {
        if (r.image) cairo_surface_destroy(r.image);
        r.image = nullptr;
    }, 0, 240);
    return c;
}

// The images together stay within this many bytes: the ones used longest ago go first. A screen
// needs a few megabytes of them; a tour of many screens in ten seconds would otherwise keep all of
// theirs.
constexpr std::size_t kRasterBudget = 24u << 20;


void trimRasterCache() {
    auto& cache = rasterCache();
    for (auto& [key, r] : cache.entries)
        if (r.image && r.def.expired()) cache.release(r);  // its screen is gone (and the address may serve another shape)
    cache.keepWithin(kRasterBudget, [](const ShapeRaster& r) { return r.image ? imageBytes(r.image) : 0; });
}

// Worth an image: any shape from a tile's size up. Rasterising antialiased curves and gradients
// (pixman works a radial gradient out pixel by pixel) costs several times what painting the finished
// image does; measured in instructions per frame, a tile page drew in two thirds and the lesson list
// in less than half of what drawing every shape anew took. A page's background the size of a
// full-HD screen too: a whole redraw costs about the same either way, but most frames redraw a
// small part of it, and working its gradient out there cost several times painting those pixels.
// Larger outputs draw it directly (an image of a 4K screen would take 33 MB). A background that
// reaches beyond the stage counts only its part on the stage: nothing else of it is ever seen.
constexpr double kRasterMinArea = 256;       // device pixels: a badge or a dashed line on a tile page
constexpr double kRasterMaxArea = 2200000;   // device pixels: a full-HD screen

bool gShapeImages = true;

// A shape gets its image once it is seen again at the same scale and place within this many
// frames: one that holds still, and one in a short loop (the cover's breathing button cycles in
// 36 frames). A shape that grows or shrinks once, in an entry animation, is drawn directly, and
// the images it leaves go unused out of the cache.
constexpr std::uint64_t kRecurWithin = 48;

// true when the shape was painted from (or into) the raster cache.
// `output`: the stage's whole pixels on the output, when drawing the stage onto it.
bool drawShapeRaster(cairo_t* cr, const ShapeNode& s, double a, const Rect& output) {
    if (!gShapeImages) return false;
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    if (m.xy != 0 || m.yx != 0 || m.xx <= 0 || m.yy <= 0) return false;  // turned or mirrored
    Rect b = s.localBounds();
    if (!b.valid) return false;
    double dw = b.w * m.xx, dh = b.h * m.yy;
    if (dw * dh < kRasterMinArea) return false;
    if (dw > double(1 << 24) || dh > double(1 << 24)) return false;
    double px = std::floor(m.x0 + b.x * m.xx) - 1, py = std::floor(m.y0 + b.y * m.yy) - 1;
    int iw = int(std::ceil(dw)) + 3, ih = int(std::ceil(dh)) + 3;
    // Drawn straight onto the output (not into a group): only its part on the stage can be seen.
    if (output.valid && cairo_get_group_target(cr) == cairo_get_target(cr)) {
        const double l = std::max(px, output.x), t = std::max(py, output.y);
        const double r = std::min(px + iw, output.right()), btm = std::min(py + ih, output.bottom());
        if (l >= r || t >= btm) return false;
        px = l, py = t, iw = int(r - l), ih = int(btm - t);
    }
    if (double(iw) * ih > kRasterMaxArea) return false;
    auto& cache = rasterCache();
    cairo_matrix_t at = m;
    at.x0 = m.x0 - px;
    at.y0 = m.y0 - py;
    auto [it, first] = cache.entries.try_emplace({&s.def(), m.xx, m.yy, at.x0, at.y0, iw, ih});
    ShapeRaster& r = it->second;
    if (!first && r.def.lock().get() != &s.def()) {  // a gone definition's place, taken by another
        cache.release(r);
        first = true;
    }
    if (first) r.def = s.defPtr();
    const bool steady = !first && r.lastUsed + kRecurWithin >= cache.frame;
    r.lastUsed = cache.frame;
    if (!r.image && !steady) return false;
    if (!r.image) {
        r.image = cairo_surface_create_similar_image(cairo_get_target(cr), CAIRO_FORMAT_ARGB32, iw, ih);
        cairo_t* c = cairo_create(r.image);
        cairo_set_matrix(c, &at);
        drawShapeItems(c, s, 1, false);
        cairo_destroy(c);
    }
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, r.image, px, py);
    cairo_paint_with_alpha(cr, a);
    cairo_restore(cr);
    return true;
}

void drawText(cairo_t* cr, const TextField& t, double a, const Ctx& ctx, bool maskMode) {
    if (t.drawnText().empty() || t.drawsBlank()) return;
    const CachedLayout& l = layoutFor(t);
    Point o = layoutOrigin(t, l);
    // Colour glyphs (emoji) ignore the source alpha, so translucent text goes through a group.
    bool group = !maskMode && a < 1;
    if (group) beginGroup(cr, drawExtent(t, ctx));
    const Color& c = t.def().color;
    if (maskMode) cairo_set_source_rgba(cr, 0, 0, 0, 1);
    else cairo_set_source_rgba(cr, c.r, c.g, c.b, group ? c.a : c.a * a);
    cairo_move_to(cr, o.x, o.y);
    pango_cairo_show_layout(cr, l.layout);
    cairo_new_path(cr);
    if (group) endGroup(cr, a);
}

void strokePolyline(cairo_t* cr, const Surface::Stroke& s) {
    double w = s.width;
    if (w <= 0) {  // a hairline: one device pixel whatever the scale
        double dx = 1, dy = 0;
        cairo_device_to_user_distance(cr, &dx, &dy);
        w = std::hypot(dx, dy);
    }
    const Point& p0 = s.points.front();
    bool dot = std::all_of(s.points.begin(), s.points.end(), [&](const Point& p) { return p.x == p0.x && p.y == p0.y; });
    cairo_new_path(cr);
    if (dot) {
        cairo_arc(cr, p0.x, p0.y, w / 2, 0, 2 * M_PI);
        cairo_fill(cr);
        return;
    }
    cairo_move_to(cr, p0.x, p0.y);
    for (size_t i = 1; i < s.points.size(); ++i) cairo_line_to(cr, s.points[i].x, s.points[i].y);
    cairo_set_line_width(cr, w);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_stroke(cr);
}

void drawSurface(cairo_t* cr, const Surface& s, double a, bool maskMode) {
    const auto& strokes = s.strokes();
    bool group = !maskMode && a < 1 && strokes.size() > 1;
    if (group) {
        beginGroup(cr, s.localBounds());
    }
    for (const auto& st : strokes) {
        if (st.points.empty()) continue;
        const Color& c = st.color;
        if (maskMode) cairo_set_source_rgba(cr, 0, 0, 0, 1);
        else cairo_set_source_rgba(cr, c.r, c.g, c.b, group ? c.a : c.a * a);
        strokePolyline(cr, st);
    }
    if (group) endGroup(cr, a);
}

void drawChildren(cairo_t* cr, const Container& c, double a, Ctx& ctx, bool maskMode) {
    // Children that will actually paint: a translucent container needs a group only when more than
    // one of them can overlap.
    int drawn = 0;
    for (auto& ch : c.children()) {
        if (ctx.isMask(ch.get())) continue;
        if (!maskMode && (!ch->visible() || ch->alpha() <= 0)) continue;
        if (++drawn > 1) break;
    }
    if (drawn == 0) return;
    bool group = !maskMode && a < 1 && drawn > 1;
    if (group) beginGroup(cr, drawExtent(c, ctx));
    for (auto& ch : c.children()) {
        if (ctx.isMask(ch.get())) continue;
        drawNode(cr, *ch, group ? 1 : a, ctx, maskMode);
    }
    if (group) endGroup(cr, a);
}

// The node's own drawing in its own coordinates, without its mask or glow.
void drawContent(cairo_t* cr, const Node& n, double a, Ctx& ctx, bool maskMode) {
    switch (n.kind()) {
        case Node::Kind::Shape: drawShape(cr, static_cast<const ShapeNode&>(n), a, ctx, maskMode); break;
        case Node::Kind::Text: drawText(cr, static_cast<const TextField&>(n), a, ctx, maskMode); break;
        case Node::Kind::Surface: drawSurface(cr, static_cast<const Surface&>(n), a, maskMode); break;
        case Node::Kind::Container:
        case Node::Kind::Clip:
        case Node::Kind::Button:
        case Node::Kind::Loader: drawChildren(cr, static_cast<const Container&>(n), a, ctx, maskMode); break;
    }
}

// Content plus glow (the glow follows what the node paints, mask included).
void drawDecorated(cairo_t* cr, const Node& n, double a, Ctx& outer) {
    // A glow blurs and a mask cuts what the whole node draws: its parts are drawn whole, uncut
    // by a region redraw's culling (the node as a whole already met the region).
    Ctx ctx = outer;
    ctx.clip = nullptr;
    ctx.output = Rect{};  // the parts may be drawn into an image of their own, not onto the output
    auto body = [&](cairo_t* c) {
        if (!n.mask()) {
            drawContent(c, n, a, ctx, false);
            return;
        }
        const Node& m = *n.mask();
        // The mask keeps its own placement: bring its world matrix into this node's space.
        Matrix rel = n.worldMatrix().inverse() * m.worldMatrix();
        if (!rel.invertible()) return;  // a flattened mask shows nothing
        cairo_save(c);
        clipTo(c, drawExtent(n, ctx));
        cairo_push_group(c);
        drawContent(c, n, a, ctx, false);
        cairo_pattern_t* content = cairo_pop_group(c);
        cairo_push_group(c);
        cairo_save(c);
        cairo_matrix_t cm = toCairo(rel);
        cairo_transform(c, &cm);
        drawContent(c, m, 1, ctx, true);
        cairo_restore(c);
        cairo_pattern_t* shape = cairo_pop_group(c);
        cairo_set_source(c, content);
        cairo_mask(c, shape);
        cairo_pattern_destroy(shape);
        cairo_pattern_destroy(content);
        cairo_restore(c);
    };
    if (n.glow()) {
        Rect ext = drawExtent(n, ctx);
        double gm = glowMargin(*n.glow());
        if (ext.valid) ext = Rect::of(ext.x + gm, ext.y + gm, ext.w - 2 * gm, ext.h - 2 * gm);
        // Before the backdrop is reached, the node's drawing leaves out what lies under it.
        if (outer.output.valid && outer.pastBackdrop && !n.mask())
            drawKeptGlow(cr, n, a, *n.glow(), ext, outer.output, body);
        else
            drawWithGlow(cr, *n.glow(), ext, body);
    } else {
        body(cr);
    }
}

void drawNode(cairo_t* cr, const Node& n, double alpha, Ctx& ctx, bool maskMode) {
    if (!maskMode && !n.visible()) return;
    if (!maskMode && ctx.culled(n)) return;
    if (!maskMode && ctx.hidden(n)) return;
    double a = maskMode ? 1 : alpha * n.alpha();
    if (!maskMode && a <= 0) return;
    a = std::min(a, 1.0);
    Matrix lm = n.localMatrix();
    if (!lm.invertible()) return;  // flattened to nothing (and cairo refuses such matrices)
    cairo_save(cr);
    cairo_matrix_t cm = toCairo(lm);
    cairo_transform(cr, &cm);
    if (maskMode) drawContent(cr, n, 1, ctx, true);
    else if (n.mask() || n.glow()) drawDecorated(cr, n, a, ctx);
    else drawContent(cr, n, a, ctx, false);
    cairo_restore(cr);
}

void drawStage(cairo_t* cr, Stage& stage, int outW, int outH, const std::vector<PixelRect>* regions) {
    cairo_save(cr);
    if (regions) {
        cairo_new_path(cr);
        for (const auto& r : *regions) cairo_rectangle(cr, r.x, r.y, r.w, r.h);
        cairo_clip(cr);
    }
    const std::vector<PixelRect> whole{PixelRect{0, 0, outW, outH}};
    const std::vector<PixelRect>& areas = regions ? *regions : whole;
    Letterbox lb = letterbox(stage.width(), stage.height(), outW, outH);
    if (outW <= 0 || outH <= 0 || stage.width() <= 0 || stage.height() <= 0) {
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        return;
    }
    // The stage's edges fall on whole pixels, so a region redraw that meets them gives the same
    // pixels as a whole one (cairo's antialiased clip differs between the two).
    const int x0 = int(std::round(lb.offX)), y0 = int(std::round(lb.offY));
    const int x1 = int(std::round(lb.offX + stage.width() * lb.scale)), y1 = int(std::round(lb.offY + stage.height() * lb.scale));
    std::vector<PixelRect> onStage;  // the areas, cut to the stage
    bool beyond = false;             // some area reaches a bar beside the stage
    for (const auto& r : areas) {
        int l = std::max(r.x, x0), t = std::max(r.y, y0), rr = std::min(r.x + r.w, x1), b = std::min(r.y + r.h, y1);
        if (l < rr && t < b) onStage.push_back(PixelRect{l, t, rr - l, b - t});
        if (l != r.x || t != r.y || rr != r.x + r.w || b != r.y + r.h) beyond = true;
    }
    if (beyond) {
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_rectangle(cr, 0, 0, outW, outH);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    cairo_clip(cr);
    cairo_translate(cr, lb.offX, lb.offY);
    cairo_scale(cr, lb.scale, lb.scale);
    Ctx ctx;
    ctx.clip = regions;
    ctx.output = Rect::of(x0, y0, x1 - x0, y1 - y0);
    const Matrix toDevice{lb.scale, 0, 0, lb.scale, lb.offX, lb.offY};
    ctx.backdrop = findBackdrop(stage.root(), toDevice, onStage, regions != nullptr);
    if (ctx.backdrop) {
        ctx.pastBackdrop = false;
        for (auto p = ctx.backdrop->parent(); p; p = p->parent()) ctx.towardsBackdrop.push_back(p.get());
    } else {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
    }
    drawNode(cr, stage.root(), 1, ctx, false);
    cairo_restore(cr);
}

// Cairo keeps the fonts it drew with at each device scale for reuse once nothing holds them any
// more (each frame's drawing context lets go of them), up to 256 of them, the one used longest ago
// going first, each with the images of the glyphs it drew: a day of screens would keep the glyphs
// of all their texts (the colour emoji pictures are large images), about 28 MB after every screen
// at 1920x1080. Making fonts that draw nothing and letting them go at once pushes the held fonts
// out, and their glyph images with them, all but the few used last (the shell's own and those the
// next screen most likely shares with the one before; drawing all those glyphs again cost about
// 9 ms of CPU on each screen change, keeping them 2-3 ms). A font pushed out is made again, its
// glyphs drawn again, when a later frame needs it. Each round uses new sizes: a font found among
// the held ones would only move up, pushing nothing out.
constexpr int kHeldFonts = 256;
constexpr int kFontsKept = 32;

void dropHeldGlyphs() {
    static cairo_font_face_t* face = cairo_toy_font_face_create("sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    static std::uint64_t serial = 0;
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_matrix_t ctm;
    cairo_matrix_init_identity(&ctm);
    // One more than the held ones: cairo also keeps the font made last.
    for (int i = 0; i <= kHeldFonts - kFontsKept; ++i) {
        cairo_matrix_t size;
        double s = 1 + double(++serial % (1u << 20)) / double(1u << 20);
        cairo_matrix_init_scale(&size, s, s);
        cairo_scaled_font_destroy(cairo_scaled_font_create(face, &size, &ctm, options));
    }
    cairo_font_options_destroy(options);
}

// After a new screen was built, before its first frame: the glyphs of the screens before go. Once
// the frame is drawn, so do the text layouts and shape images it did not use (those of the screens
// before, kept for a return to them, would otherwise add up to the caches' limits; a shape drawn
// again later gets its image again once it holds still), and the freed memory goes back to the
// system.
std::uint64_t gScreensSeen = 0;
bool gTrimAfterSweep = false;

void noticeNewScreen(const Stage& stage) {
    if (stage.screensBuilt() == gScreensSeen) return;
    gScreensSeen = stage.screensBuilt();
    dropHeldGlyphs();
    gTrimAfterSweep = true;
}

void sweepCaches() {
    textCache().sweep();
    rasterCache().sweep();
    trimRasterCache();
    sweepKeptGlows(gTrimAfterSweep);
    if (gTrimAfterSweep) {
        gTrimAfterSweep = false;
        textCache().forgetOlder(1);
        rasterCache().forgetOlder(1);
        returnFreedMemory();
    }
}

}  // namespace

std::size_t imageBytes(cairo_surface_t* s) {
    return std::size_t(cairo_image_surface_get_stride(s)) * std::size_t(cairo_image_surface_get_height(s));
}

Rect ownDrawExtent(const Node& n) {
    switch (n.kind()) {
        case Node::Kind::Text: return textExtent(static_cast<const TextField&>(n));
        case Node::Kind::Shape:
        case Node::Kind::Surface: return n.localBounds();
        default: return Rect{};
    }
}

Rect textInk(const TextField& t) {
    if (t.drawnText().empty() || t.drawsBlank()) return Rect{};
    const CachedLayout& l = layoutFor(t);
    if (l.inkW <= 0 || l.inkH <= 0) return Rect{};
    Point o = layoutOrigin(t, l);
    return Rect::of(o.x + l.inkX, o.y + l.inkY, l.inkW, l.inkH);
}

void renderNode(cairo_t* cr, const Node& n) {
    Ctx ctx;
    drawNode(cr, n, 1, ctx, false);
}

void renderStage(cairo_t* cr, Stage& stage, int outW, int outH) {
    noticeNewScreen(stage);
    drawStage(cr, stage, outW, outH, nullptr);
    sweepCaches();
}

void renderStageRegions(cairo_t* cr, Stage& stage, int outW, int outH, const std::vector<PixelRect>& regions) {
    if (regions.empty()) return;
    noticeNewScreen(stage);
    drawStage(cr, stage, outW, outH, &regions);
    sweepCaches();
}

void prepareText() { textContext(); }

std::size_t shapeImageBytes() {
    std::size_t bytes = 0;
    for (auto& [key, r] : rasterCache().entries)
        if (r.image) bytes += imageBytes(r.image);
    return bytes;
}

void setShapeImages(bool on) {
    gShapeImages = on;
    rasterCache().clear();
    clearKeptGlows();
}

void clearTextCache() {
    textCache().clear();
    rasterCache().clear();
    clearKeptGlows();
}

}  // namespace rt
