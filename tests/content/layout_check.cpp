/*
 * Walks a screen's node tree in drawing order into a flat list of items, then judges that list for
 * layout faults by geometry alone. Position in the list stands for depth: a later item is painted
 * over an earlier one, and both the hiding test and the fault rules rest on that. Rectangles are
 * in stage pixels and share one slack, so borders that just meet raise nothing. The driver helpers
 * at the end start a screen, let time pass and work its panel, so that the same rules can judge it
 * in different states.
 */
#include "tests/content/layout_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "runtime/render/path.h"
#include "runtime/render/renderer.h"
#include "runtime/screen.h"
#include "tools/driver/driver.h"

namespace layout {

namespace {

// Edges closer than this count as touching, not crossing: antialiasing and the half of a border.
constexpr double kSlack = 3;

// The part both cover, none where they only touch.
rt::Rect cut(const rt::Rect& a, const rt::Rect& b) {
    rt::Rect c = a.intersection(b);
    // An intersection without area becomes a default Rect, so callers need to test only `valid`.
    return c.valid && c.w > 0 && c.h > 0 ? c : rt::Rect{};
}

// Both sides of the common part must exceed the slack: a strip 200 px long but 3 px deep still
// counts as touching.
bool overlap(const rt::Rect& a, const rt::Rect& b) {
    rt::Rect c = cut(a, b);
    return c.valid && c.w > kSlack && c.h > kSlack;
}

// The slack is granted on each side, so a rect that sticks out by up to 3 px still counts as
// inside.
bool inside(const rt::Rect& a, const rt::Rect& b) {
    return a.x >= b.x - kSlack && a.y >= b.y - kSlack && a.right() <= b.right() + kSlack && a.bottom() <= b.bottom() + kSlack;
}

bool generatedName(const std::string& n) {
    // The size test demands at least one digit: "instance12" matches, while a bare "instance"
    // counts as a real name.
    return n.rfind("instance", 0) == 0 && n.size() > 8 && std::all_of(n.begin() + 8, n.end(), ::isdigit);
}

std::string nameOf(const rt::Node& n) {
    std::string path;
    // Stops before the node that has no parent, so the root's own name never enters the path.
    for (auto p = n.parent(); p && p->parent(); p = p->parent())
        if (!p->name().empty() && !generatedName(p->name())) path = p->name() + "/" + path;
    if (!n.name().empty() && !generatedName(n.name())) path += n.name() + " ";
    return path + "<" + n.symbolName() + ">";
}

// A gradient counts by its strongest stop: stops of 0.2 and 0.9 give 0.9. Other paint kinds give
// 0.
double fillAlpha(const rt::Paint& p) {
    double a = p.kind == rt::Paint::Solid ? p.color.a : 0;
    if (p.kind == rt::Paint::Linear || p.kind == rt::Paint::Radial)
        for (const auto& s : p.stops) a = std::max(a, s.color.a);
    return a;
}

double paintAlpha(const rt::ShapeItem& it) { return std::max(fillAlpha(it.fill), it.strokeWidth > 0 ? it.strokeColor.a : 0.0); }

rt::Rect itemExtent(const rt::ShapeItem& it) { return rt::shapeExtents(rt::ShapeDef{{it}}); }

Item::Kind kindOf(const rt::Node& n) {
    if (n.kind() == rt::Node::Kind::Text)
        return static_cast<const rt::TextField&>(n).def().font == "Noto Color Emoji" ? Item::Kind::Picture : Item::Kind::Caption;
    const rt::Screen* s = n.screen();
    // The role is looked up in the screen's definition by symbol name; without a screen or a known
    // symbol the node falls back to a plain Shape.
    const rt::SymbolDef* d = s ? s->def().symbol(n.symbolName()) : nullptr;
    switch (d ? d->role : rt::SymbolDef::Role::None) {
        case rt::SymbolDef::Role::Panel: return Item::Kind::Panel;
        case rt::SymbolDef::Role::Scenery: return Item::Kind::Scenery;
        case rt::SymbolDef::Role::Edge: return Item::Kind::Edge;
        case rt::SymbolDef::Role::None: break;
    }
    return Item::Kind::Shape;
}

// A shape's item: what it paints (a panel's face leaves its translucent shadow out) and the areas it
// hides (opaque fills, where the shape is not turned: a turned box is no longer its own bounds).
Item shapeItem(const rt::ShapeNode& n, const rt::Rect& clip) {
    Item out{kindOf(n), nameOf(n), {}, {}, 0};
    const rt::Matrix m = n.worldMatrix();
    const bool upright = std::abs(m.b) < 1e-9 && std::abs(m.c) < 1e-9;
    // A panel's paint must be more than half opaque to count towards its rect; other shapes need
    // just enough to be noticed.
    const double seen = out.kind == Item::Kind::Panel ? 0.5 : 0.05;
    for (const auto& it : n.def().items) {
        rt::Rect r = itemExtent(it);
        if (!r.valid) continue;
        if (paintAlpha(it) > seen) out.rect.unite(m.apply(r));
        // Strokes are not considered here: an outlined circle without a fill hides nothing.
        if (upright && fillAlpha(it.fill) >= 0.95) {
            rt::Rect o = cut(m.apply(r), clip);
            if (o.valid) out.opaque.push_back(o);
        }
    }
    out.rect = cut(out.rect, clip);
    return out;
}

void walk(const rt::Node& n, double alpha, rt::Rect clip, std::vector<Item>& out) {
    // Returning here drops the whole subtree, not just the node.
    if (!n.visible() || n.isMask() || n.kind() == rt::Node::Kind::Loader || n.kind() == rt::Node::Kind::Surface) return;
    alpha *= n.alpha();
    if (alpha <= 0.01) return;
    // `clip` is passed by value, so a mask narrows it for this node and its descendants but not
    // for its siblings.
    if (n.mask()) clip = cut(clip, n.mask()->bounds());
    if (!clip.valid) return;
    switch (n.kind()) {
        case rt::Node::Kind::Text: {
            const auto& t = static_cast<const rt::TextField&>(n);
            rt::Rect ink = rt::textInk(t);
            if (!ink.valid) return;
            rt::Matrix m = n.worldMatrix();
            // The root of the determinant is the mean scale: size 20 under a uniform scale of 2
            // has determinant 4 and is recorded as 40.
            Item it{kindOf(n), nameOf(n), cut(m.apply(ink), clip), {}, t.def().size * std::sqrt(std::abs(m.det()))};
            if (it.rect.valid) out.push_back(it);
            return;
        }
        case rt::Node::Kind::Shape: {
            Item it = shapeItem(static_cast<const rt::ShapeNode&>(n), clip);
            if (it.rect.valid) out.push_back(it);
            return;
        }
        default:
            // Children are visited in list order and appended to one vector, which gives the
            // bottom-to-top order the later checks need.
            for (const auto& ch : static_cast<const rt::Container&>(n).children()) walk(*ch, alpha, clip, out);
    }
}

// Is item i's rect within an opaque area of one of the items from `from` on?
bool coveredFrom(const std::vector<Item>& items, size_t i, size_t from) {
    // One opaque area must hold the rect by itself; two areas that cover it only together do not
    // count.
    for (size_t j = from; j < items.size(); ++j)
        for (const auto& o : items[j].opaque)
            if (inside(items[i].rect, o)) return true;
    return false;
}

// An edge mark astride the edge of a panel: its centre on one of the panel's sides.
bool astride(const rt::Rect& mark, const rt::Rect& panel) {
    rt::Point c = mark.centre();
    // Within 6 px of a side counts as on it. A mark centred at x 911 beside a panel ending at 900
    // is 11 px off and fails.
    auto near = [](double a, double b) { return std::abs(a - b) <= 2 * kSlack; };
    bool acrossX = c.x >= panel.x && c.x <= panel.right(), acrossY = c.y >= panel.y && c.y <= panel.bottom();
    return (acrossX && (near(c.y, panel.y) || near(c.y, panel.bottom()))) || (acrossY && (near(c.x, panel.x) || near(c.x, panel.right())));
}

std::string where(const Item& i) {
    char buf[64];
    std::snprintf(buf, sizeof buf, " [%.0f,%.0f %.0fx%.0f]", i.rect.x, i.rect.y, i.rect.w, i.rect.h);
    return i.name + buf;
}

}  // namespace

std::vector<Item> drawnItems(const rt::Node& root, const rt::Rect& stage) {
    std::vector<Item> all, out;
    walk(root, 1, stage, all);
    // The search starts at i + 1, so an item cannot hide itself or be hidden by what is painted
    // before it.
    for (size_t i = 0; i < all.size(); ++i)
        if (!coveredFrom(all, i, i + 1)) out.push_back(all[i]);
    return out;
}

// Compares every panel with the other items, then every caption. An index above the panel's means
// drawn over it, below means drawn under it.
std::vector<std::string> faults(const std::vector<Item>& items) {
    using K = Item::Kind;
    std::vector<std::string> out;
    for (size_t p = 0; p < items.size(); ++p) {
        const Item& panel = items[p];
        if (panel.kind != K::Panel) continue;
        for (size_t i = 0; i < items.size(); ++i) {
            const Item& it = items[i];
            // Items clear of the panel are none of its concern, so the branches below deal only
            // with real overlaps.
            if (i == p || it.kind == K::Scenery || !overlap(it.rect, panel.rect)) continue;
            if (i > p && it.kind == K::Edge && !inside(it.rect, panel.rect) && !astride(it.rect, panel.rect))
                out.push_back(where(it) + " sits neither on nor astride the edge of panel " + where(panel));
            else if (i > p && it.kind != K::Edge && !inside(it.rect, panel.rect))
                out.push_back(where(it) + " reaches past the edge of panel " + where(panel));
            else if (i < p && it.kind != K::Panel)
                out.push_back(where(it) + " lies under panel " + where(panel));
        }
    }
    for (size_t c = 0; c < items.size(); ++c) {
        const Item& cap = items[c];
        if (cap.kind != K::Caption) continue;
        // The small allowance keeps a caption meant to be exactly 32 px from failing through
        // rounding in the scale.
        if (cap.textSize < kTextFloor - 0.01) {
            char buf[96];
            std::snprintf(buf, sizeof buf, " is drawn at %.1f px, below the floor of %.0f px", cap.textSize, kTextFloor);
            out.push_back(where(cap) + buf);
        }
        // The ground it is written on: the topmost opaque area beneath it that holds it whole; what
        // lies under the ground does not show there.
        size_t ground = 0;
        // Counts down from c - 1 to 0 without the unsigned index wrapping. If the ground is item
        // 4, the overlap check starts at 5; if none is found it starts at 0 and takes in
        // everything.
        for (size_t g = c; g-- > 0;)
            if (std::any_of(items[g].opaque.begin(), items[g].opaque.end(), [&](const rt::Rect& o) { return inside(cap.rect, o); })) {
                ground = g + 1;
                break;
            }
        for (size_t i = ground; i < items.size(); ++i) {
            const Item& it = items[i];
            // Panels keep their own rule; two captions are told once.
            if (i == c || it.kind == K::Scenery || it.kind == K::Panel || (it.kind == K::Caption && i < c)) continue;
            if (overlap(cap.rect, it.rect)) out.push_back("caption " + where(cap) + " overlaps " + where(it));
        }
    }
    return out;
}

// An empty result also stands for a screen that did not start. The items hold their own strings
// and rects, so they outlive the local driver.
std::vector<Item> restingItems(const std::string& contentRoot, const std::string& path, double ms) {
    driver::Driver d(contentRoot);
    if (!d.startScreen(path)) return {};
    d.wait(ms);
    return itemsOf(d);
}

std::vector<Item> itemsOf(driver::Driver& d) {
    const auto& screen = d.stage().mainScreen();
    if (!screen) return {};
    return drawnItems(*screen->root(), rt::Rect::of(0, 0, d.stage().width(), d.stage().height()));
}

void openPanel(driver::Driver& d) {
    d.click("btnMenu");
    d.wait(500);
}

bool scrollPanel(driver::Driver& d) {
    auto host = d.node("panelWin/panelHost");
    auto win = d.node("panelWin/win");
    if (!host || !win) return false;
    // A stroke up the window's left edge, where the background shows between the props.
    rt::Rect w = win->bounds();
    // For a window from y 100 to 900 the stroke runs from 880 to 120, the window's height less 40
    // px.
    const double x = w.x + 4, from = w.bottom() - 20, to = w.y + 20, before = host->y();
    d.pressAt(x, from);
    // The pointer travels in 40 px steps rather than one jump, and the move after the loop lands
    // exactly on `to`.
    for (double y = from - 40; y > to; y -= 40) d.move(x, y);
    d.move(x, to);
    d.releaseAt(x, to);
    d.tickOnce();
    // `before` was read ahead of the press, so an unchanged position tells a caller that scrolls
    // in a loop to stop.
    return host->y() != before;
}

}  // namespace layout
