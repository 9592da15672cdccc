// The line-matching pages (menu/lession<N>/<page>): one screen per row of the line-matching tables.
// Each left item mc<k> and right item nc<j> is a card whose registration point (a dot on its edge)
// is where the link lines meet it; the cards show the row's own items, and every pair the key
// names shows two things that belong together. The colouring page adds its swatches and objects,
// the reveal page its pictures dai<k>.
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/gen/generator.h"
#include "content/gen/kit.h"
#include "content/gen/kit_lesson_screen.h"
#include "content/gen/kit_page_batch.h"
#include "pages/linematch/tables/line_table.h"
#include "pages/linematch/tables/line_frames.h"

namespace {

using namespace gen;
namespace k = gen::kit;
namespace c = gen::kit::colour;
using linematch::Item;
using linematch::Layout;
using linematch::LineRow;
using linematch::Look;
using linematch::Rule;

std::string where(const LineRow& row) { return "lesson " + std::to_string(row.lesson) + " " + row.page; }

// ---- the key and the items agree ---------------------------------------------------------

// Every key pair joins two items of the same value; a left item kept free (0) matches no right
// item; every left item has exactly one right item of its value, or none when it stays free; and
// the key has a pair for every left item.
void checkKey(const LineRow& row) {
    auto fail = [&](const std::string& what) { throw std::runtime_error(where(row) + ": " + what); };
    if (row.key.size() != row.left.size()) fail("the key has " + std::to_string(row.key.size()) + " pairs for " + std::to_string(row.left.size()) + " left items");
    for (size_t i = 0; i < row.key.size(); ++i) {
        auto [kk, j] = row.key[i];
        if (kk != int(i) + 1) fail("key pair " + std::to_string(i + 1) + " names left item " + std::to_string(kk));
        std::string v = linematch::matchValue(row.left[i]);
        int matches = 0;
        for (const Item& r : row.right) matches += linematch::matchValue(r) == v;
        if (j == 0) {
            if (matches != 0) fail("left item " + std::to_string(kk) + " is to stay free but shows the value of a right item");
            continue;
        }
        if (j < 1 || j > int(row.right.size())) fail("key pair " + std::to_string(kk) + " names no right item");
        if (linematch::matchValue(row.right[size_t(j - 1)]) != v) fail("left item " + std::to_string(kk) + " and its partner show different things");
        if (matches != 1) fail("left item " + std::to_string(kk) + " matches more than one right item");
    }
}

// The objects of the colouring page and the swatch each one naturally has.
const std::map<std::string, std::string> kNaturalColour = {
    {"apple", "红"}, {"banana", "黄"}, {"drop", "蓝"}, {"leaf", "绿"}};

void checkColours(const LineRow& row) {
    const auto& sw = linematch::colourSwatches();
    if (row.objects.size() != row.seBox.size() || sw.size() < row.seBox.size())
        throw std::runtime_error(where(row) + ": the colour key needs one entry per object and enough swatches");
    for (size_t i = 0; i < row.objects.size(); ++i) {
        auto it = kNaturalColour.find(row.objects[i]);
        int frame = row.seBox[i];
        if (it == kNaturalColour.end() || frame < 2 || frame > int(sw.size()) + 1 || sw[size_t(frame - 2)].name != it->second)
            throw std::runtime_error(where(row) + ": object " + std::to_string(i + 1) + " is not keyed to its own colour");
    }
}

// ---- item art ----------------------------------------------------------------------------

std::string numberText(Screen& s, const std::string& str, double size, double w) {
    return k::text(s, "num_" + str + "_" + fmt(size), str, size, c::navy, true, w);
}

std::string timeWords(int minutes) {
    int h = minutes / 60, m = minutes % 60;
    return std::to_string(h) + "时" + (m == 30 ? "半" : m == 0 ? "" : std::to_string(m) + "分");
}

// The largest emoji size at which `count` things fit a w x h box, and the row length for it.
std::pair<double, int> groupFit(int count, double w, double h) {
    double best = 0;
    int bestRow = 1;
    for (int perRow = 1; perRow <= count; ++perRow) {
        for (double size = 80; size >= 20; size -= 2) {
            auto [gw, gh] = k::pictureGroupSize(count, size, perRow);
            if (gw <= w && gh <= h) {
                if (size > best) best = size, bestRow = perRow;
                break;
            }
        }
    }
    return {best > 0 ? best : 20, bestRow};
}

// A plane shape by its name, about `r` in radius, centred on the origin.
Shape planeShape(const std::string& name, double r, const std::string& fill) {
    Shape sh;
    const std::string edge = k::darker(fill, 0.35);
    if (name == "圆") sh.circle(0, 0, r);
    else if (name == "正方形") sh.rect(-r * 0.85, -r * 0.85, r * 1.7, r * 1.7);
    else if (name == "长方形") sh.rect(-r * 1.35, -r * 0.7, r * 2.7, r * 1.4);
    else if (name == "三角形") sh.poly({0, -r, r * 1.1, r * 0.85, -r * 1.1, r * 0.85});
    else if (name == "椭圆") sh.ellipse(0, 0, r * 1.35, r * 0.8);
    else throw std::runtime_error("no drawing for the shape " + name);
    sh.fill(fill).stroke(edge, 5);
    return sh;
}

// A clock face of radius r showing `minutes` after midnight.
// A clock face of radius r at `minutes` past midnight; its hands end short of `reach`, where the
// numbers 12, 3, 6 and 9 stand in its ticks' stead.
Shape clockFace(double r, int minutes, double reach) {
    Shape sh;
    sh.circle(0, r * 0.06, r).fill("#1d3a6b22");
    sh.circle(0, 0, r).fill("#ffffff").stroke(c::blue, std::max(4.0, r * 0.09));
    for (int i = 0; i < 12; ++i) {
        if (i % 3 == 0) continue;
        double a = i * std::numbers::pi / 6, r0 = r * 0.84, r1 = r * 0.92;
        sh.poly({r0 * std::sin(a), -r0 * std::cos(a), r1 * std::sin(a), -r1 * std::cos(a)}, false).stroke(c::navy, std::max(2.0, r * 0.03));
    }
    double h = (minutes / 60 % 12 + (minutes % 60) / 60.0) * std::numbers::pi / 6;
    double m = (minutes % 60) * std::numbers::pi / 30, minute = reach - 4, hour = minute * 0.66;
    sh.poly({0, 0, hour * std::sin(h), -hour * std::cos(h)}, false).stroke(c::navy, std::max(5.0, r * 0.1));
    sh.poly({0, 0, minute * std::sin(m), -minute * std::cos(m)}, false).stroke(c::coral, std::max(3.0, r * 0.06));
    sh.circle(0, 0, std::max(4.0, r * 0.08)).fill(c::navy);
    return sh;
}

// Sticks: `tens` bundles of ten tied with a band, then the single sticks, centred; h high.
Shape sticks(int value, double h) {
    const std::string wood = "#e8b04a", edge = "#b97c1c";
    int tens = value / 10, ones = value % 10;
    const double sw = std::max(5.0, h * 0.07), gap = sw * 1.5, bundleW = 10 * gap, space = sw * 3;
    double width = tens * bundleW + (tens > 0 && ones > 0 ? space : 0) + ones * (gap + sw * 0.9) + (tens > 0 ? (tens - 1) * space : 0);
    double x = -width / 2;
    Shape sh;
    for (int b = 0; b < tens; ++b) {
        for (int i = 0; i < 10; ++i) sh.rect(x + i * gap, -h / 2, sw, h, sw / 2).fill(wood).stroke(edge, 1.5);
        sh.rect(x - 2, -sw * 0.9, bundleW + 2, sw * 1.8, sw * 0.4).fill(c::coral);
        x += bundleW + space;
    }
    for (int i = 0; i < ones; ++i) {
        sh.rect(x, -h / 2, sw, h, sw / 2).fill(wood).stroke(edge, 1.5);
        x += gap + sw * 0.9;
    }
    return sh;
}

// The picture of one item inside a w x h box centred on the origin.
std::string itemPicture(Screen& s, const Item& it, double w, double h) {
    switch (it.look) {
        case Look::Number: return numberText(s, std::to_string(it.value), std::min(80.0, h * 0.7), w);
        case Look::Group: {
            auto [size, perRow] = groupFit(it.value, w - 28, h - 16);
            return k::pictureGroup(s, it.thing, it.value, size, perRow);
        }
        case Look::Sum: return k::text(s, "sum_" + it.text + "_" + fmt(h), k::spacedSentence(it.text), std::min(64.0, h * 0.55), c::navy, true, w);
        case Look::TensOnes: return s.shape("sticks_" + std::to_string(it.value) + "_" + fmt(h), sticks(it.value, h * 0.72));
        case Look::Clock: {
            // the face, its hands, and the numerals 12, 3, 6 and 9 that a child reads it by, in 32 px
            // by the rim (their inner edge 12 px nearer the middle)
            double r = h * 0.46, d = r - 22;
            if (r < 66) throw std::runtime_error("a clock card " + fmt(h) + " px high is too small for its numbers");
            std::string name = "clock_" + std::to_string(it.value) + "_" + fmt(h);
            if (s.has(name)) return name;
            Timeline t(1);
            t.add(s.shape(name + "_face", clockFace(r, it.value, d - 12)));
            const char* const numerals[4] = {"12", "3", "6", "9"};
            for (int i = 0; i < 4; ++i) {
                double a = i * std::numbers::pi / 2;
                t.add(k::text(s, std::string("clock_num_") + numerals[i], numerals[i], 32, c::navy, true, 48)).at(d * std::sin(a), -d * std::cos(a));
            }
            return s.clip(name, t);
        }
        case Look::Time: return k::text(s, "time_" + std::to_string(it.value) + "_" + fmt(h), timeWords(it.value), std::min(64.0, h * 0.5), c::navy, true, w);
        case Look::Shape: return s.shape("shape_" + it.text + "_" + fmt(h), planeShape(it.text, h * 0.34, c::pastels[2]));
        case Look::ShapeName: return k::text(s, "word_" + it.text + "_" + fmt(h), it.text, std::min(56.0, h * 0.45), c::navy, true, w);
        case Look::Picture: return k::emoji(s, it.thing, std::min(96.0, h * 0.78));
        case Look::Basket: return numberText(s, std::to_string(it.value), std::min(80.0, h * 0.55), w);
    }
    return "";
}

// Where an item's card lies from its registration point.
enum class Anchor { RightEdge, LeftEdge, Centre };

// An item: its card (w x h), its picture and the dot at its registration point.
std::string itemClip(Screen& s, const std::string& name, const Item& it, double w, double h, Anchor a,
                     const std::string& fill, const std::string& border) {
    // A middle item's dot lies low on its card, under its picture, where the lines gather.
    double cx = a == Anchor::RightEdge ? -w / 2 : a == Anchor::LeftEdge ? w / 2 : 0;
    double cy = a == Anchor::Centre ? -h * 0.27 : 0;
    Timeline t(1);
    Shape card = it.look == Look::Basket ? Shape() : k::panel(w, h, fill, std::min(28.0, h * 0.3), border);
    if (it.look == Look::Basket) {
        // a basket: a bowl under an oval rim
        const std::string wood = "#e2a54f";
        card.path("M " + fmt(-w / 2) + " " + fmt(-h * 0.2) + " C " + fmt(-w / 2) + " " + fmt(h * 0.45) + " " + fmt(-w / 3) + " " +
                  fmt(h * 0.5) + " 0 " + fmt(h * 0.5) + " C " + fmt(w / 3) + " " + fmt(h * 0.5) + " " + fmt(w / 2) + " " +
                  fmt(h * 0.45) + " " + fmt(w / 2) + " " + fmt(-h * 0.2) + " Z")
            .fill(Paint::linear(0, -h * 0.2, 0, h * 0.5, {{0, k::lighter(wood, 0.25)}, {1, wood}}))
            .stroke(k::darker(wood, 0.25), 5);
        card.ellipse(0, -h * 0.2, w / 2, h * 0.16).fill(k::lighter(wood, 0.55)).stroke(k::darker(wood, 0.25), 5);
        card.rect(-w * 0.26, -h * 0.46, w * 0.52, h * 0.5, 22).fill("#ffffff").stroke(border, 4);
    }
    t.add(s.shape(name + "_card", card)).at(cx, cy);
    if (it.look == Look::Basket) t.add(itemPicture(s, it, w * 0.92, h * 0.5)).at(cx, cy - h * 0.21);
    else if (a == Anchor::Centre) t.add(itemPicture(s, it, w * 0.92, h * 0.62)).at(cx, cy - h * 0.12);
    else t.add(itemPicture(s, it, w * 0.92, h)).at(cx, cy);
    Shape dot;
    dot.circle(0, 0, 11).fill("#ffffff").stroke(c::coral, 5);
    t.add(s.shape("link_dot", dot.role("edge")));
    return s.clip(name + "_item", t);
}

// ---- the layout --------------------------------------------------------------------------

constexpr double kItemsTop = 310, kItemsBottom = 920;

// Row centres of n items between two heights, at most `maxStep` apart.
std::vector<double> rowsOf(int n, double top, double bottom, double maxStep = 160) {
    double step = n > 1 ? std::min(maxStep, (bottom - top) / (n - 1)) : 0;
    double first = (top + bottom) / 2 - step * (n - 1) / 2;
    std::vector<double> ys;
    for (int i = 0; i < n; ++i) ys.push_back(first + step * i);
    return ys;
}
double stepOf(const std::vector<double>& ys) { return ys.size() > 1 ? ys[1] - ys[0] : 160; }

// The right items in the order they stand: by value, numbers as numbers.
std::vector<int> rightOrder(const LineRow& row) {
    std::vector<int> order;
    for (int j = 0; j < int(row.right.size()); ++j) order.push_back(j);
    auto less = [&](int a, int b) {
        const Item &x = row.right[size_t(a)], &y = row.right[size_t(b)];
        if (x.look != Look::Shape && x.look != Look::ShapeName) {
            int vx = 0, vy = 0;
            std::string sx = linematch::matchValue(x), sy = linematch::matchValue(y);
            sx.erase(std::remove(sx.begin(), sx.end(), ':'), sx.end());
            sy.erase(std::remove(sy.begin(), sy.end(), ':'), sy.end());
            vx = std::stoi(sx), vy = std::stoi(sy);
            return vx < vy;
        }
        return linematch::matchValue(x) < linematch::matchValue(y);
    };
    std::stable_sort(order.begin(), order.end(), less);
    return order;
}

struct Spot {
    double x, y;  // the registration point
};

struct Placement {
    std::vector<Spot> left, right;
};

std::string accentOf(const LineRow& r) { return c::accents[size_t((r.lesson + 2) % 6)]; }

// A line page under construction: the shared lesson screen with the row it is drawn from.
class Page : public k::LessonScreen {
public:
    Page(Generator& gen, const LineRow& r)
        : LessonScreen(gen, r.lesson, r.page, "LinePage", accentOf(r)), row(r), scr(screen()), tl(scr.main()),
          accent(accentOf(r)) {}
    const LineRow& row;
    Screen& scr;
    Timeline& tl;
    std::string accent;
};

// Left items in a column on the left, right items in a column on the right; the columns' inner
// edges are the registration points. `x0`..`x1` is the part of the page the columns take.
Placement columns(Page& p, double x0, double x1, double cardW) {
    const LineRow& row = p.row;
    int n = int(std::max(row.left.size(), row.right.size()));
    auto ys = rowsOf(n, kItemsTop, kItemsBottom);
    // a clock takes a taller card, for its numbers
    auto isClock = [](const Item& it) { return it.look == Look::Clock; };
    bool clocks = std::any_of(row.left.begin(), row.left.end(), isClock) || std::any_of(row.right.begin(), row.right.end(), isClock);
    double h = clocks ? std::min(150.0, stepOf(ys) - 10) : std::min(130.0, stepOf(ys) - 5);
    double lx = x0 + cardW, rx = x1 - cardW;
    Placement pl;
    auto lys = rowsOf(int(row.left.size()), kItemsTop, kItemsBottom, stepOf(ys));
    auto rys = rowsOf(int(row.right.size()), kItemsTop, kItemsBottom, stepOf(ys));
    for (size_t i = 0; i < row.left.size(); ++i) {
        std::string name = "mc" + std::to_string(i + 1);
        p.tl.add(itemClip(p.scr, name, row.left[i], cardW, h, Anchor::RightEdge, c::cream, k::lighter(p.accent, 0.3)))
            .name(name).at(lx, lys[i]);
        pl.left.push_back({lx, lys[i]});
    }
    auto order = rightOrder(row);
    pl.right.resize(row.right.size());
    for (size_t slot = 0; slot < order.size(); ++slot) {
        int j = order[slot];
        std::string name = "nc" + std::to_string(j + 1);
        p.tl.add(itemClip(p.scr, name, row.right[size_t(j)], cardW, h, Anchor::LeftEdge, "#ffffff", k::lighter(p.accent, 0.1)))
            .name(name).at(rx, rys[slot]);
        pl.right[size_t(j)] = {rx, rys[slot]};
    }
    return pl;
}

// Left items in two outer columns, the right items stacked in the middle; lines run inwards.
Placement hub(Page& p) {
    const LineRow& row = p.row;
    int n = int(row.left.size()), nl = (n + 1) / 2;
    const double cardW = 330, lx = 48 + 150 + cardW, rx = 1920 - 48 - 190 - cardW;
    auto ys = rowsOf(nl, kItemsTop, kItemsBottom, 150);
    double h = std::min(130.0, stepOf(ys) - 8);
    Placement pl;
    for (int i = 0; i < n; ++i) {
        bool leftCol = i < nl;
        int r = leftCol ? i : i - nl;
        double y = leftCol ? ys[size_t(r)] : rowsOf(n - nl, kItemsTop, kItemsBottom, stepOf(ys))[size_t(r)];
        double x = leftCol ? lx : rx;
        std::string name = "mc" + std::to_string(i + 1);
        p.tl.add(itemClip(p.scr, name, row.left[size_t(i)], cardW, h, leftCol ? Anchor::RightEdge : Anchor::LeftEdge, c::cream,
                         k::lighter(p.accent, 0.3)))
            .name(name).at(x, y);
        pl.left.push_back({x, y});
    }
    auto order = rightOrder(row);
    auto hys = rowsOf(int(order.size()), kItemsTop + 56, kItemsBottom - 44, 230);
    double hh = std::min(170.0, stepOf(hys) - 34), hw = row.right.front().look == Look::Basket ? 240 : 200;
    pl.right.resize(row.right.size());
    for (size_t slot = 0; slot < order.size(); ++slot) {
        int j = order[slot];
        std::string name = "nc" + std::to_string(j + 1);
        p.tl.add(itemClip(p.scr, name, row.right[size_t(j)], hw, hh, Anchor::Centre, "#ffffff", p.accent)).name(name).at(960, hys[slot]);
        pl.right[size_t(j)] = {960, hys[slot]};
    }
    return pl;
}

// ---- the reveal pictures and the colouring add-on ----------------------------------------

// dai<k>: a star and the finished sentence beside left item k, shown when its pair is found.
void revealPictures(Page& p, const Placement& pl) {
    for (size_t i = 0; i < p.row.left.size(); ++i) {
        const Item& it = p.row.left[i];
        Timeline t(1);
        Shape badge = k::panel(250, 90, "#fff4c2", 45, c::yellow);
        t.add(p.scr.shape("dai_badge", badge)).at(150, 0);
        t.add(p.scr.shape("dai_star", k::star(70, 0, 32))).at(0, 0);
        t.add(k::text(p.scr, "dai_txt" + std::to_string(i + 1), "= " + linematch::matchValue(it), 48, c::navy, true, 150)).at(170, 0);
        std::string sym = p.scr.clip("dai" + std::to_string(i + 1) + "_pic", t);
        p.tl.add(sym).name("dai" + std::to_string(i + 1)).noMouse().at(pl.left[i].x + 30, pl.left[i].y);
    }
}

// An object of the colouring page, about r in radius, filled with `fill` (uncoloured: white).
Shape object(const std::string& what, double r, const std::string& fill, const std::string& edge) {
    Shape sh;
    // a clear pad under the drawing, so that a click anywhere on the object (also inside the
    // banana's curve) reaches it
    sh.circle(0, 0, r * 1.1).fill("#ffffff00");
    if (what == "apple") {
        sh.path("M 0 " + fmt(-r * 0.55) + " C " + fmt(r * 0.5) + " " + fmt(-r * 0.95) + " " + fmt(r * 1.15) + " " + fmt(-r * 0.5) + " " +
                fmt(r * 0.95) + " " + fmt(r * 0.25) + " C " + fmt(r * 0.8) + " " + fmt(r * 0.85) + " " + fmt(r * 0.3) + " " + fmt(r * 1.05) +
                " 0 " + fmt(r * 0.85) + " C " + fmt(-r * 0.3) + " " + fmt(r * 1.05) + " " + fmt(-r * 0.8) + " " + fmt(r * 0.85) + " " +
                fmt(-r * 0.95) + " " + fmt(r * 0.25) + " C " + fmt(-r * 1.15) + " " + fmt(-r * 0.5) + " " + fmt(-r * 0.5) + " " +
                fmt(-r * 0.95) + " 0 " + fmt(-r * 0.55) + " Z")
            .fill(fill).stroke(edge, 6);
        sh.poly({0, -r * 0.55, r * 0.12, -r * 1.0}, false).stroke("#7a4a1d", 7);
    } else if (what == "banana") {
        sh.path("M " + fmt(-r) + " " + fmt(-r * 0.5) + " C " + fmt(-r * 0.8) + " " + fmt(r * 0.9) + " " + fmt(r * 0.8) + " " + fmt(r * 0.9) +
                " " + fmt(r) + " " + fmt(-r * 0.5) + " C " + fmt(r * 0.55) + " " + fmt(r * 0.35) + " " + fmt(-r * 0.55) + " " +
                fmt(r * 0.35) + " " + fmt(-r) + " " + fmt(-r * 0.5) + " Z")
            .fill(fill).stroke(edge, 6);
    } else if (what == "drop") {
        sh.path("M 0 " + fmt(-r) + " C " + fmt(r * 0.35) + " " + fmt(-r * 0.45) + " " + fmt(r * 0.8) + " " + fmt(r * 0.05) + " " +
                fmt(r * 0.8) + " " + fmt(r * 0.4) + " C " + fmt(r * 0.8) + " " + fmt(r * 0.85) + " " + fmt(r * 0.4) + " " + fmt(r) +
                " 0 " + fmt(r) + " C " + fmt(-r * 0.4) + " " + fmt(r) + " " + fmt(-r * 0.8) + " " + fmt(r * 0.85) + " " + fmt(-r * 0.8) +
                " " + fmt(r * 0.4) + " C " + fmt(-r * 0.8) + " " + fmt(r * 0.05) + " " + fmt(-r * 0.35) + " " + fmt(-r * 0.45) + " 0 " +
                fmt(-r) + " Z")
            .fill(fill).stroke(edge, 6);
    } else if (what == "leaf") {
        sh.path("M " + fmt(-r) + " " + fmt(r * 0.6) + " C " + fmt(-r * 0.9) + " " + fmt(-r * 0.6) + " " + fmt(r * 0.2) + " " + fmt(-r) + " " +
                fmt(r) + " " + fmt(-r * 0.8) + " C " + fmt(r * 0.8) + " " + fmt(r * 0.2) + " " + fmt(-r * 0.1) + " " + fmt(r * 0.9) + " " +
                fmt(-r) + " " + fmt(r * 0.6) + " Z")
            .fill(fill).stroke(edge, 6);
        sh.poly({-r, r * 0.6, r * 0.6, -r * 0.55}, false).stroke(edge, 4);
    } else {
        throw std::runtime_error("no drawing for the object " + what);
    }
    return sh;
}

void colouringTask(Page& p) {
    const auto& sw = linematch::colourSwatches();
    // the board ends above the answer button below it
    const double x0 = 1190, x1 = 1826;
    p.tl.add(k::board(p.scr, "paint_board", x1 - x0, 540, "#ffffff", k::lighter(p.accent, 0.4))).noMouse().at((x0 + x1) / 2, 552);
    p.tl.add(k::text(p.scr, "paint_caption", "涂一涂", 40, c::ink, true, 300)).noMouse().at((x0 + x1) / 2, 322);
    // Swatches: frame 1 a paint pot, frame 2 the same, larger, ringed and ticked.
    double step = (x1 - x0 - 80) / double(p.row.seBox.size());
    for (size_t i = 0; i < p.row.seBox.size(); ++i) {
        const auto& w = sw[i];
        Timeline t(2);
        t.stopAt(1).stopAt(2);
        Shape off;
        off.circle(0, 4, 50).fill("#1d3a6b22");
        off.circle(0, 0, 50).fill(w.colour).stroke("#ffffff", 6);
        Shape on;
        on.circle(0, 0, 64).fill("#ffffff").stroke(c::navy, 6);
        on.circle(0, 0, 54).fill(w.colour);
        on.poly({-20, 0, -6, 16, 22, -16}, false).stroke("#ffffff", 9);
        t.add(p.scr.shape("swatch_off_" + std::to_string(i + 1), off)).span(1, 1);
        t.add(p.scr.shape("swatch_on_" + std::to_string(i + 1), on)).span(2, 2);
        std::string sym = p.scr.clip("se" + std::to_string(i + 1) + "_pot", t);
        double x = x0 + 40 + step * (i + 0.5);
        p.tl.add(sym).name("se" + std::to_string(i + 1)).at(x, 408);
        p.tl.add(k::text(p.scr, "swatch_name" + std::to_string(i + 1), w.name, 34, c::ink, true, 80)).noMouse().at(x, 484);
    }
    // Objects: frame 1 uncoloured, frame k + 1 in swatch k's colour.
    for (size_t i = 0; i < p.row.objects.size(); ++i) {
        Timeline t(int(sw.size()) + 1);
        for (int f = 1; f <= int(sw.size()) + 1; ++f) {
            t.stopAt(f);
            std::string fill = f == 1 ? "#ffffff" : sw[size_t(f - 2)].colour;
            std::string edge = f == 1 ? "#8a97ad" : k::darker(fill, 0.3);
            t.add(p.scr.shape("wu" + std::to_string(i + 1) + "_f" + std::to_string(f), object(p.row.objects[i], 64, fill, edge))).span(f, f);
        }
        std::string sym = p.scr.clip("wu" + std::to_string(i + 1) + "_obj", t);
        double x = x0 + 170 + 330 * double(i % 2), y = 596 + 150 * double(i / 2);
        p.tl.add(sym).name("wu" + std::to_string(i + 1)).at(x, y);
    }
}

// ---- a page ------------------------------------------------------------------------------

void linePage(Generator& g, const LineRow& row) {
    checkKey(row);
    if (!row.seBox.empty()) checkColours(row);
    Page p(g, row);
    p.instruction(row.instruction);
    Placement pl;
    if (row.layout == Layout::Hub) pl = hub(p);
    else if (!row.seBox.empty()) pl = columns(p, 180, 1130, 310);  // the left column clear of restart
    else pl = columns(p, 240, 1670, 380);
    if (row.rule == Rule::Reveal) revealPictures(p, pl);
    if (!row.seBox.empty()) colouringTask(p);
    if (row.rule == Rule::InstantCheck) k::judgeSounds(p.scr, g);
    p.finish(linematch::wiringOf(row), row.instruction);
}

// A page whose row cannot be drawn is left out and named; the other pages are still written.
void addScreens(Generator& g) {
    k::PageBatch batch;
    for (const LineRow& row : linematch::linePages()) batch.attempt([&] { linePage(g, row); });
    batch.finish();
}

}  // namespace

CONTENT_FAMILY(line_pages, addScreens);
