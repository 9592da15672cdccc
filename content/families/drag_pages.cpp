// The drag pages (menu/lession<N>/<page>): cards dropped on the spots of a picture and judged at
// once, items sorted into bins or dropped on pictures of their number, counters moved onto plates
// and counted, and cards, pictures and pieces that snap onto slots and areas. Each screen is drawn
// from its row of the drag page tables, so that the picture asks exactly what the page judges.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/gen/generator.h"
#include "content/gen/kit.h"
#include "content/gen/kit_lesson_page.h"
#include "content/gen/kit_page_batch.h"
#include "pages/tools/tables/drag_table.h"
#include "pages/tools/tables/tool_frames.h"

namespace {

using namespace gen;
namespace k = gen::kit;
namespace c = gen::kit::colour;
namespace f = gen::kit::frame;

// ---- geometry ----------------------------------------------------------------------------

struct Box {
    // y grows downwards, so (x0, y0) is the top left corner and (x1, y1) the bottom right. Symbols
    // keep a box relative to their registration point, and at() turns it into a page box.
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    Box at(double x, double y) const { return {x0 + x, y0 + y, x1 + x, y1 + y}; }
    // The edges are inclusive, so boxes that merely touch count as overlapping: spans 0 to 10 and
    // 10 to 20 meet at 10. holds() includes its edges in the same way.
    bool overlaps(const Box& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
    bool holds(double x, double y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
    bool inside(double l, double t, double r, double b) const { return x0 >= l && y0 >= t && x1 <= r && y1 <= b; }
};
Box centred(double w, double h) { return {-w / 2, -h / 2, w / 2, h / 2}; }

// A symbol and the box it covers about its registration point.
struct Sym {
    std::string name;
    Box box;
};

// A placed item or target: its box on the page and its origin.
struct Placed {
    std::string name;
    Box box;
    double x = 0, y = 0;
};

// The common prefix of the error messages, so that a page that fails can be found by its lesson
// and page.
std::string where(int lesson, const std::string& page) { return "lesson " + std::to_string(lesson) + " " + page; }

// ---- a page under construction -----------------------------------------------------------

constexpr double kTop = 250;   // below the instruction line
constexpr double kTrayY = 796; // the centre line of the tray of things to drag

class Page {
    int lesson_;
    std::string page_;

public:
    // Members are initialised in the order they are declared: page_ takes over the string first,
    // so the screen path must use page_ and not the emptied parameter. Likewise s must be declared
    // before m, which refers to the main timeline of s. The accent cycles through six colours by
    // lesson: lesson 4 gives index 0, lesson 5 index 1.
    Page(Generator& gen, int lesson, std::string page, const std::string& behaviour)
        : lesson_(lesson), page_(std::move(page)), g(gen), s("menu/lession" + std::to_string(lesson) + "/" + page_),
          m(s.main()), accent(c::accents[size_t((lesson + 2) % 6)]) {
        s.behaviour(behaviour);
        k::pageBackground(s);
    }

    Generator& g;
    Screen s;
    Timeline& m;
    std::string accent;

    // For things that are only looked at: the layer ignores the mouse, so it cannot catch a press
    // meant for a card lying in the same place. Nothing is recorded here, so verify() does not see
    // what is placed this way.
    Layer& deco(const std::string& sym, double x, double y) { return m.add(sym).noMouse().at(x, y); }
    void instruction(const std::string& text) { deco(k::instruction(s, "ins", text, 1760), 960, 206); }
    void panel(double x, double y, double w, double h, int tone, const std::string& border = "#ffffff") {
        // The tone wraps round the pastel list, so a plain running index can be passed. It must
        // not be negative, since the cast would turn it into a huge number.
        std::string fill = c::pastels[size_t(tone) % c::pastels.size()];
        // The symbol name is built from size, fill and border, so panels that look the same get
        // the same name and different ones do not clash. substr(1) drops the leading # of the
        // colour, so both colours must be written in that form.
        deco(k::board(s, "panel_" + fmt(w) + "x" + fmt(h) + "_" + fill.substr(1) + border.substr(1), w, h, fill, border), x, y);
        art_.push_back({"panel", centred(w, h).at(x, y), x, y});
    }
    // The instance name is the handle the page's behaviour finds the target by, and the box is
    // stored shifted to its place on the page. The box in sym must match what the symbol covers,
    // because verify() has nothing else to go by.
    Layer& target(const Sym& sym, const std::string& name, double x, double y) {
        targets_.push_back({name, sym.box.at(x, y), x, y});
        return m.add(sym.name).name(name).at(x, y);
    }
    // Works like target(), but files the thing among those to drag, which verify() compares with
    // the targets at this starting position.
    Layer& item(const Sym& sym, const std::string& name, double x, double y) {
        items_.push_back({name, sym.box.at(x, y), x, y});
        return m.add(sym.name).name(name).at(x, y);
    }
    // A dashed outline that shows where a thing goes.
    void mark(double x, double y, double w, double h) {
        Shape sh;
        sh.rect(-w / 2, -h / 2, w, h, 22).fill("#ffffffcc").stroke("#7d96bd", 4, {14, 10});
        deco(s.shape("mark_" + fmt(w) + "x" + fmt(h), sh), x, y);
    }
    void text(const std::string& str, double x, double y, double size, const std::string& colour = c::navy,
              double width = 0) {
        // The counter gives each text a symbol name of its own (t1, t2 and so on), so two texts on
        // a page never share a symbol even when their words are the same.
        deco(k::text(s, "t" + std::to_string(++texts_), str, size, colour, true, width), x, y);
    }

    // Every thing to drag and every target inside the content area and clear of the check button;
    // no thing at its home already on a target (it would be judged there before the child moves it).
    void verify(bool pointRule, bool overlapRule) const {
        auto fail = [&](const std::string& what) { throw std::runtime_error(where(lesson_, page_) + ": " + what); };
        auto clearOfCheck = [](const Box& r) {
            // Clamping the button's centre to the box gives the point of the box nearest to it.
            // The distance to that point must exceed the button's radius by more than 8. If the
            // centre lies inside the box the distance is 0 and the test fails.
            double nx = std::clamp(f::daX, r.x0, r.x1), ny = std::clamp(f::daY, r.y0, r.y1);
            return std::hypot(nx - f::daX, ny - f::daY) > f::daR + 8;
        };
        // Panels are checked for the content area and the button only. Marks, texts and other
        // decorations are not recorded, so moving them has to be checked by eye.
        for (const auto* set : {&items_, &targets_, &art_})
            for (const Placed& p : *set) {
                if (!p.box.inside(f::contentLeft, f::contentTop, f::contentRight, f::contentBottom))
                    fail(p.name + " lies outside the content area");
                if (!clearOfCheck(p.box)) fail(p.name + " runs into the check button");
            }
        for (const Placed& i : items_)
            for (const Placed& t : targets_) {
                // Tested both ways round, since a point rule may read the origin of the target in
                // the item's box or the origin of the item in the target's box. Boxes may overlap
                // here as long as neither holds the other's origin.
                if (pointRule && (i.box.holds(t.x, t.y) || t.box.holds(i.x, i.y)))
                    fail(i.name + " and the origin of " + t.name + " meet at its home");
                if (overlapRule && i.box.overlaps(t.box)) fail(i.name + " overlaps " + t.name + " at its home");
            }
    }

    void finish(const shell::FrameWiring& wiring, const std::string& instruction, bool pointRule, bool overlapRule) {
        verify(pointRule, overlapRule);
        k::lessonFrame(s, g, {.lesson = lesson_, .page = page_, .accent = accent, .wiring = wiring, .instruction = instruction});
        g.write(s);
    }

    const std::vector<Placed>& targets() const { return targets_; }

private:
    std::vector<Placed> items_, targets_, art_;
    int texts_ = 0;
};

// x of column i of n, centred on the stage, `step` apart.
double column(int i, int n, double step) { return 960 + (i - (n - 1) / 2.0) * step; }

// ---- symbols -----------------------------------------------------------------------------

// A text field `txt` centred on the origin.
std::string txtField(Screen& s, const std::string& name, const std::string& text, double w, double h, double size,
                     const std::string& colour = c::navy, std::vector<std::string> blank = {}) {
    TextSpec t;
    t.text = text;
    // The field is placed by its top left corner, so minus half of each size puts its middle on
    // the origin.
    t.w = w, t.h = h, t.x = -w / 2, t.y = -h / 2;
    t.size = size;
    t.bold = true;
    t.color = colour;
    t.blank = std::move(blank);
    return s.text(name, t);
}

// A card to drag: a rounded face with its text in a field `txt`, in the symbol `name`.
Sym card(Screen& s, const std::string& name, const std::string& text, double w = k::kTile, double h = k::kTile,
         const std::string& top = "#fffaf0", const std::string& edge = "#e3b35e", double size = 72) {
    // A symbol is drawn once per name, and a later call with the same name gets the first drawing
    // back whatever text, size or colours it passes. Cards that differ must therefore have
    // different names.
    if (!s.has(name)) {
        Shape face;
        face.rect(-w / 2, -h / 2 + 6, w, h, 22).fill("#1d3a6b26");
        face.rect(-w / 2, -h / 2, w, h, 22).fill(Paint::linear(0, -h / 2, 0, h / 2, {{0, top}, {1, k::mix(top, edge, 0.35)}}));
        face.stroke(edge, 4);
        Timeline t(1);
        t.add(s.shape(name + "_face", face));
        // The text sits in a field named `txt` inside the card, so that it can be read from the
        // instance. It is 8 smaller than the face each way, which keeps it off the stroke.
        t.add(txtField(s, name + "_txt", text, w - 8, h - 8, size)).name("txt");
        s.clip(name, t);
    }
    // The box reaches 6 below the face to take in the shadow, so the layout checks cover the
    // shadow as well.
    return {name, {-w / 2, -h / 2, w / 2, h / 2 + 6}};
}

// A number card, one symbol per text.
Sym numberCard(Screen& s, const std::string& text) { return card(s, "card_" + text, text); }

// A thing to drag: a round plate of radius r with a picture (a library symbol) on it, optionally
// with a kind field `txt` that draws nothing.
Sym plateThing(Screen& s, const std::string& name, const std::string& picture, const std::string& fill, const std::string& kind,
               double r) {
    if (!s.has(name)) {
        Shape plate;
        plate.circle(0, 6, r).fill("#1d3a6b22");
        plate.circle(0, 0, r).fill(fill).stroke("#ffffff", 5);
        Timeline t(1);
        t.add(s.shape(name + "_plate", plate));
        t.add(picture);
        if (!kind.empty()) t.add(txtField(s, name + "_kind", kind, 4, 4, 2, c::navy, {kind})).name("txt");
        s.clip(name, t);
    }
    return {name, {-r, -r, r, r + 6}};
}

// The same with an emoji as big as the plate's radius.
Sym thing(Screen& s, const std::string& name, const std::string& e, const std::string& fill, const std::string& kind = "",
          double r = 72) {
    return plateThing(s, name, k::emoji(s, e, r), fill, kind, r);
}

// The `n`th picture of a solid by its name: things a child knows by that shape. A cuboid is drawn,
// plainly longer than it is high (a box emoji reads as a cube beside the die).
std::string solidLook(Screen& s, const std::string& solid, int n, double size) {
    static const std::map<std::string, std::vector<std::string>> emojis = {
        {"球", {"⚽", "🏀"}}, {"圆柱", {"🥫", "🥁"}}, {"正方体", {"🎲", "🧊"}}};
    if (solid == "长方体") {
        const std::string fill = n % 2 ? "#f08c5a" : "#5aa9f0";
        return s.shape("cuboid_" + fmt(size) + "_" + fill.substr(1), k::box(size * 1.1, size * 0.55, size * 0.33, fill));
    }
    auto it = emojis.find(solid);
    if (it == emojis.end()) throw std::runtime_error("no picture for the shape " + solid);
    return k::emoji(s, it->second[size_t(n) % it->second.size()], size);
}

// An invisible target: a box of w x h about the origin at (ox, oy) within it, with a text field
// `txt` (the page makes it transparent; only its box and origin count).
Sym hiddenTarget(Screen& s, const std::string& name, double w, double h, double ox, double oy, const std::string& text) {
    if (!s.has(name)) {
        Shape area;
        // (ox, oy) is where the origin lies as seen from the middle of the box, so the box is
        // drawn shifted back by it. With w = 520 and ox = 170 it runs from -430 to 90: the origin
        // is 90 in from the right edge.
        area.rect(-ox - w / 2, -oy - h / 2, w, h).fill("#ffffff40");
        Timeline t(1);
        t.add(s.shape(name + "_area", area));
        if (!text.empty()) t.add(txtField(s, name + "_txt", text, 40, 40, 20)).name("txt");
        s.clip(name, t);
    }
    return {name, {-ox - w / 2, -oy - h / 2, -ox + w / 2, -oy + h / 2}};
}

// ---- self-judging card pages -------------------------------------------------------------

// A panel of w x h at (x, y): the group of things on its left, a dashed mark on its right where
// the card goes, and over the whole panel the hotspot b<k>, whose origin is the mark's centre.
void spotPanel(Page& p, int k, double x, double y, double w, double h, const tools::CardRow& row, int tone) {
    // k counts from 0 here and picks the row's entries, while the instance name counts from 1.
    const int count = row.counts[size_t(k)];
    p.panel(x, y, w, h, tone);
    // The mark's centre is 90 in from the panel's right edge. The hotspot gets the same offset as
    // its ox, w / 2 - 90, so that its box falls exactly on the panel while its origin falls on the
    // mark. Change the two together.
    const double markX = x + w / 2 - 90;
    int perRow = count > 3 ? 3 : count;
    // 58 and perRow must be the same in this call and in the drawing below, since the width
    // measured here is what sets the group's left edge 30 inside the panel.
    auto [gw, gh] = k::pictureGroupSize(count, 58, perRow);
    (void)gh;
    p.deco(k::pictureGroup(p.s, row.things[size_t(k)], count, 58, perRow), x - w / 2 + 30 + gw / 2, y);
    p.mark(markX, y, 130, 130);
    std::string text = row.spots[size_t(k)];
    // The index is part of the symbol name because the text is stored inside the symbol: two
    // panels of equal size but different answers must not share one.
    Sym spot = hiddenTarget(p.s, "spot_" + fmt(w) + "x" + fmt(h) + "_" + std::to_string(k), w, h, w / 2 - 90, 0, text);
    p.target(spot, "b" + std::to_string(k + 1), markX, y);
}

void cardTray(Page& p, const std::vector<std::string>& texts, double y, double size = 72) {
    int n = int(texts.size());
    p.panel(960, y, n * 170.0 + 60, 160, 2, k::lighter(p.accent, 0.5));
    for (int i = 0; i < n; ++i) {
        // At the standard size a card is named after its text. At another size the names go by
        // position, so a card with smaller writing never picks up a standard card's symbol.
        Sym s = size == 72 ? numberCard(p.s, texts[size_t(i)]) : card(p.s, "word_" + std::to_string(i), texts[size_t(i)], k::kTile, k::kTile, "#fffaf0", "#e3b35e", size);
        p.item(s, "a" + std::to_string(i + 1), column(i, n, 170), y - 3);
    }
}

void cardPage(Generator& g, const tools::CardRow& row) {
    const int h = int(row.spots.size());
    if (int(row.counts.size()) != h || int(row.things.size()) != h)
        throw std::runtime_error(where(row.lesson, row.page) + ": every hotspot needs a group");
    for (int i = 0; i < h; ++i) {
        int n = row.counts[size_t(i)];
        if (row.task == tools::CardTask::Count && row.spots[size_t(i)] != std::to_string(n))
            throw std::runtime_error(where(row.lesson, row.page) + ": hotspot " + std::to_string(i + 1) + " shows " +
                                     std::to_string(n) + " things but reads " + row.spots[size_t(i)]);
        if (row.task == tools::CardTask::Compare) {
            int other = row.counts[size_t(i ^ 1)];
            if (n == other || row.spots[size_t(i)] != (n > other ? "多" : "少"))
                throw std::runtime_error(where(row.lesson, row.page) + ": hotspot " + std::to_string(i + 1) + " does not read its comparison");
        }
    }
    for (const std::string& card : row.cards)
        if (std::find(row.spots.begin(), row.spots.end(), card) == row.spots.end())
            throw std::runtime_error(where(row.lesson, row.page) + ": card " + card + " fits no hotspot");
    Page p(g, row.lesson, row.page, "CardJudgePage");
    p.instruction(row.instruction);
    if (row.task == tools::CardTask::Compare) {
        // Two boards, each comparing two rows: the rows read from the left, the card goes on the right.
        for (int b = 0; b < 2; ++b) {
            double bx = b == 0 ? 510 : 1410;
            p.panel(bx, 470, 840, 390, b + 3);
            for (int r = 0; r < 2; ++r) {
                int spot = 2 * b + r;
                double y = 380 + r * 180;
                double w = 800, hh = 160;
                int count = row.counts[size_t(spot)];
                p.deco(k::pictureGroup(p.s, row.things[size_t(spot)], count, 60, 5), bx - 110, y);
                double markX = bx + w / 2 - 90;
                p.mark(markX, y, 130, 130);
                Sym s = hiddenTarget(p.s, "row_" + std::to_string(spot), w - 10, hh, w / 2 - 90, 0, row.spots[size_t(spot)]);
                p.target(s, "b" + std::to_string(spot + 1), markX, y);
            }
        }
        cardTray(p, row.cards, kTrayY, 64);
    } else {
        int cols = h > 6 ? 4 : 3;
        int rows = (h + cols - 1) / cols;
        double w = cols == 4 ? 420 : 520, hh = 210;
        double stepX = w + 24, stepY = hh + 20;
        double y0 = rows == 1 ? 440 : 375;
        for (int i = 0; i < h; ++i) {
            int r = i / cols, col = i % cols, inRow = std::min(cols, h - r * cols);
            spotPanel(p, i, column(col, inRow, stepX), y0 + r * stepY, w, hh, row, i);
        }
        cardTray(p, row.cards, kTrayY);
    }
    k::judgeSounds(p.s, g);
    p.finish(tools::wiringOf(row), row.instruction, false, true);
}

// ---- drop-sort and drop-fill -------------------------------------------------------------

void sortDropPage(Generator& g) {
    const tools::SortDropRow& row = tools::sortDropPage();
    Page p(g, row.lesson, row.page, "DropSortPage");
    p.instruction(row.instruction);
    const int n = int(row.items.size());
    // The two bins, each with its caption, and the pictures that show what went in.
    for (int b = 0; b < 2; ++b) {
        double bx = b == 0 ? 520 : 1400, by = 640;
        std::string colour = b == 0 ? c::orange : c::teal;
        Shape basket;
        basket.rect(-360, -140, 720, 290, 48).fill(Paint::linear(0, -140, 0, 150, {{0, k::lighter(colour, 0.55)}, {1, k::lighter(colour, 0.2)}}));
        basket.stroke(k::darker(colour, 0.15), 6);
        Timeline t(1);
        t.add(p.s.shape("bin_art" + std::to_string(b), basket));
        std::string bin = p.s.clip("bin" + std::to_string(b), t);
        p.target({bin, {-360, -140, 360, 150}}, "b" + std::to_string(b + 1), bx, by);
        p.deco(k::text(p.s, "bin_cap" + std::to_string(b), row.bins[size_t(b)], 44, k::darker(colour, 0.35), true, 300), bx, by - 95);
        int first = b == 0 ? 0 : row.split, last = b == 0 ? row.split : n;
        for (int i = first; i < last; ++i) {
            Sym s = card(p.s, "in_" + std::to_string(i), row.items[size_t(i)], 150, 90, "#ffffff", k::darker(colour, 0.1), 44);
            int col = i - first, cols = last - first;
            p.m.add(s.name).name("c" + std::to_string(i + 1)).noMouse().at(bx + (col - (cols - 1) / 2.0) * 165, by + 40);
        }
    }
    // The sums across the top, mixed so that the bins' order does not show.
    const int order[7] = {3, 0, 5, 1, 6, 2, 4};
    p.panel(960, 340, 1740, 170, 4);
    for (int i = 0; i < n; ++i) {
        int item = order[i];
        Sym s = card(p.s, "sum_" + std::to_string(item), row.items[size_t(item)], 210, 120, "#fff6fb", "#e88aae", 60);
        p.item(s, "a" + std::to_string(item + 1), column(i, n, 240), 337);
    }
    p.finish(tools::wiringOf(row), row.instruction, true, false);
}

// A target picture of the drop-fill page: `value` things on a panel; from frame 2 a ring and a
// star grow over it, then it rests on its last frame.
Sym fillPicture(Page& p, const std::string& name, int value, const std::string& e, int tone) {
    const double w = 420, h = 200;
    Timeline t(14);
    // The stop on frame 1 keeps the picture plain until it is told to play, and the stop on frame
    // 14 keeps it from starting over.
    t.stopAt(1).stopAt(14);
    std::string fill = c::pastels[size_t(tone) % c::pastels.size()];
    t.add(k::board(p.s, "fill_board_" + fill.substr(1), w, h, fill, "#ffffff"));
    t.add(k::pictureGroup(p.s, e, value, 64, 4)).at(-40, 0);
    Shape ring;
    ring.rect(-w / 2 + 6, -h / 2 + 6, w - 12, h - 12, 30).stroke(c::green, 8);
    // The ring and the star exist only from frame 2, so nothing of them shows on the resting
    // frame. The ring fades in by frame 8.
    t.add(p.s.shape("fill_ring", ring)).span(2, 14).key(Key(2).alpha(0)).key(Key(8).alpha(1).tween());
    Shape st = k::star(0, 0, 40);
    // The star grows from 0.2 to 1.2 at frame 10 and settles at 1 on frame 14, which gives a small
    // bounce. The last key must fall on the last frame, or the picture would stop in mid-movement.
    t.add(p.s.shape("fill_star", st)).span(2, 14).key(Key(2).at(w / 2 - 60, -h / 2 + 50).scale(0.2)).key(Key(10).scale(1.2).tween()).key(Key(14).scale(1).tween());
    p.s.clip(name, t);
    return {name, centred(w, h)};
}

void fillDropPage(Generator& g) {
    const tools::FillDropRow& row = tools::fillDropPage();
    Page p(g, row.lesson, row.page, "DropFillPage");
    p.instruction(row.instruction);
    // The pictures in two rows of three; the cards to drop in a tray below.
    const int np = int(row.pictureSymbols.size());
    for (int i = 0; i < np; ++i) {
        const std::string& sym = row.pictureSymbols[size_t(i)];
        int value = std::stoi(sym.substr(2));
        Sym pic = fillPicture(p, sym, value, row.thing, i);
        p.target(pic, "b" + std::to_string(i + 1), column(i % 3, 3, 470), 370 + (i / 3) * 230);
    }
    const int ni = int(row.itemSymbols.size());
    const int order[6] = {3, 1, 0, 4, 2, 5};
    p.panel(960, kTrayY, ni * 170.0 + 60, 160, 2, k::lighter(p.accent, 0.5));
    for (int i = 0; i < ni; ++i) {
        int item = order[i];
        const std::string& sym = row.itemSymbols[size_t(item)];
        Sym s = card(p.s, sym, sym.substr(2));
        p.item(s, "a" + std::to_string(item + 1), column(i, ni, 170), kTrayY - 3);
    }
    p.finish(tools::wiringOf(row), row.instruction, true, false);
}

// ---- free-drag counting ------------------------------------------------------------------

void countDragPage(Generator& g, const tools::CountDragRow& row) {
    Page p(g, row.lesson, row.page, "CountDragPage");
    p.instruction(row.instruction);
    const int nr = int(row.targets.size());
    if (nr == 1) {
        // A tree with a nest on the right; the bird on the left.
        p.m.add(k::emoji(p.s, "🌳", 100)).noMouse().key(Key(0).at(1400, 400).scale(3.2));
        Shape nest;
        nest.ellipse(0, 10, 150, 60).fill("#b07a45").stroke("#7a4e25", 6);
        nest.ellipse(0, -8, 120, 32).fill("#5c3a1a");
        Timeline t(1);
        t.add(p.s.shape("nest_art", nest));
        p.target({p.s.clip("nest", t), {-150, -50, 150, 70}}, "b1", 1400, 620);
        p.item(thing(p.s, "bird", row.thing, "#d6e9ff"), "a1", 480, 560);
    } else {
        for (int r = 0; r < nr; ++r) {
            double x = column(r, nr, 520), y = 500;
            p.deco(k::emoji(p.s, "🐰", 100), x, 330);
            Shape plate;
            plate.ellipse(0, 0, 200, 90).fill("#ffffff").stroke(k::lighter(p.accent, 0.2), 8);
            plate.ellipse(0, 0, 150, 60).fill("#f4f7ff");
            Timeline t(1);
            t.add(p.s.shape("plate_art", plate));
            p.target({p.s.clip("plate", t), {-204, -94, 204, 94}}, "b" + std::to_string(r + 1), x, y);
            Shape tag = k::panel(96, 96, "#ffffff", 48, k::lighter(p.accent, 0.3));
            p.deco(p.s.shape("tag", tag), x + 170, 330);
            p.text(std::to_string(row.targets[size_t(r)]), x + 170, 330, 64);
        }
        for (int i = 0; i < row.items; ++i)
            p.item(thing(p.s, "carrot", row.thing, "#ffe3b3", "", 60), "a" + std::to_string(i + 1), column(i, row.items, 132) - 80, kTrayY);
    }
    p.finish(tools::wiringOf(row), row.instruction, false, true);
}

// ---- drop slots --------------------------------------------------------------------------

// A drop slot: an invisible card-sized box about its origin, over a dashed mark.
void slot(Page& p, const std::string& name, double x, double y, const std::string& symbol = "slot") {
    p.mark(x, y, 136, 136);
    // The empty text leaves the slot without a `txt` field. The box is 130 wide under a mark of
    // 136, so the dashed line runs just outside what counts.
    p.target({hiddenTarget(p.s, symbol, 130, 130, 0, 0, "").name, centred(130, 130)}, name, x, y);
}

void numberTray(Page& p, const tools::SlotRow& row, double y) {
    int n = row.items;
    p.panel(960, y, n * 150.0 + 50, 160, 2, k::lighter(p.accent, 0.5));
    // Names run on from firstItem, so the first card need not be number 1 or 0. itemTexts must
    // have at least `items` entries, as it is indexed without a check.
    for (int i = 0; i < n; ++i)
        p.item(numberCard(p.s, row.itemTexts[size_t(i)]), row.itemPrefix + std::to_string(row.firstItem + i), column(i, n, 150), y - 3);
}

// Bundles of sticks: `tens` bundles of ten tied with a band, then `ones` single sticks.
std::string sticks(Screen& s, int tens, int ones) {
    std::string name = "sticks_" + std::to_string(tens) + "_" + std::to_string(ones);
    if (s.has(name)) return name;
    Shape sh;
    double x = 0;
    const double h = 110;
    for (int t = 0; t < tens; ++t) {
        // Ten sticks 6 apart and 8 wide overlap into a bundle 62 wide. The band is 72 wide and
        // starts 4 further left, so it sticks out on both sides.
        for (int i = 0; i < 10; ++i) sh.rect(x + i * 6, -h / 2, 8, h, 4).fill("#e9b44c").stroke("#b7832a", 1.5);
        sh.rect(x - 4, -10, 72, 20, 8).fill("#e5484d");
        x += 90;
    }
    for (int i = 0; i < ones; ++i, x += 20) sh.rect(x, -h / 2, 9, h, 4).fill("#e9b44c").stroke("#b7832a", 1.5);
    // centre the drawing on the origin
    Timeline t(1);
    // x has become the length of the row, counting 90 for a bundle and 20 for a single stick. For
    // 23 that is 2 * 90 + 3 * 20 = 240, so the drawing moves 120 to the left.
    t.add(s.shape(name + "_art", sh)).at(-x / 2, 0);
    return s.clip(name, t);
}

void slotPage(Generator& g, const tools::SlotRow& row) {
    using tools::SlotTask;
    const std::string here = where(row.lesson, row.page);
    auto need = [&](bool ok, const std::string& what) {
        if (!ok) throw std::runtime_error(here + ": " + what);
    };
    Page p(g, row.lesson, row.page, "DropSlotPage");
    p.instruction(row.instruction);
    auto tname = [&](int i) { return row.targetPrefix + std::to_string(row.firstTarget + i); };
    auto iname = [&](int i) { return row.itemPrefix + std::to_string(row.firstItem + i); };
    switch (row.task) {
    case SlotTask::OnesDigit:
    case SlotTask::TenPlus: {
        need(int(row.given.size()) == row.targets && int(row.answer.size()) == row.targets, "one number per slot");
        std::vector<int> cards;
        for (const auto& t : row.itemTexts) cards.push_back(std::stoi(t));
        std::vector<int> answers = row.answer;
        std::sort(cards.begin(), cards.end());
        std::sort(answers.begin(), answers.end());
        need(cards == answers, "the cards are not the answers");
        for (int i = 0; i < row.targets; ++i) {
            int v = row.given[size_t(i)], a = row.answer[size_t(i)];
            need(row.task == SlotTask::OnesDigit ? v % 10 == a : v - 10 == a, "slot " + std::to_string(i) + " does not come out");
            double x = column(i % 4, 4, 445), y = 360 + (i / 4) * 200;
            p.panel(x, y, 430, 180, i);
            if (row.task == SlotTask::OnesDigit) {
                p.text(std::to_string(v), x - 150, y, 64, c::navy, 110);
                p.text("的个位", x - 30, y, 36, c::ink, 130);
                slot(p, tname(i), x + 120, y);
            } else {
                p.text("10", x - 166, y, 52, c::navy, 80);
                p.deco(k::text(p.s, "plus", "+", 52, c::navy, true, 50), x - 110, y);
                slot(p, tname(i), x - 15, y);
                p.deco(k::text(p.s, "equals", "=", 52, c::navy, true, 50), x + 82, y);
                p.text(std::to_string(v), x + 144, y, 52, c::navy, 90);
            }
        }
        numberTray(p, row, kTrayY);
        break;
    }
    case SlotTask::CountShapes: {
        // A shelf with one ball and three cans, and no cube; how many balls, how many cubes.
        p.panel(620, 470, 900, 380, 3);
        p.deco(k::emoji(p.s, "⚽", 100), 380, 470);
        for (int i = 0; i < 3; ++i) p.deco(k::emoji(p.s, "🥫", 100), 560 + i * 150, 470);
        need(row.given.size() == 2 && row.answer == row.given, "the answer row counts the picture");
        const char* const kinds[2] = {"⚽", "🎲"};
        for (int i = 0; i < 2; ++i) {
            double y = 380 + i * 190;
            p.panel(1420, y, 520, 170, i + 1);
            p.deco(k::emoji(p.s, kinds[i], 90), 1250, y);
            p.text("有", 1350, y, 44, c::ink, 60);
            slot(p, tname(i), 1460, y);
            p.text("个", 1580, y, 44, c::ink, 60);
        }
        numberTray(p, row, kTrayY);
        break;
    }
    case SlotTask::NumberLine: {
        // A number line from 10 to 20; the marks above the numbers the cards name.
        const double x0 = 260, step = 140, lineY = 520;
        Shape line;
        line.poly({x0 - 40, lineY, x0 + 10 * step + 40, lineY}, false).stroke(c::navy, 6);
        for (int v = 0; v <= 10; ++v) line.poly({x0 + v * step, lineY - 18, x0 + v * step, lineY + 18}, false).stroke(c::navy, 5);
        p.deco(p.s.shape("number_line", line), 0, 0);
        std::set<int> asked(row.given.begin(), row.given.end());
        need(int(asked.size()) == row.targets, "one number per card");
        for (int v = 10; v <= 20; ++v)
            if (!asked.contains(v)) p.text(std::to_string(v), x0 + (v - 10) * step, lineY + 60, 44, c::navy, 90);
            else p.text("?", x0 + (v - 10) * step, lineY + 60, 44, c::coral, 90);
        for (int i = 0; i < row.targets; ++i) {
            int v = row.given[size_t(i)];
            need(v >= 10 && v <= 20 && row.itemTexts[size_t(i)] == std::to_string(v), "card " + std::to_string(i) + " names its mark");
            slot(p, tname(i), x0 + (v - 10) * step, lineY - 110);
        }
        std::vector<std::string> shown = row.itemTexts;
        int n = row.items;
        p.panel(960, kTrayY, n * 170.0 + 60, 160, 2, k::lighter(p.accent, 0.5));
        for (int i = 0; i < n; ++i) p.item(numberCard(p.s, shown[size_t(i)]), iname(i), column(i, n, 170), kTrayY - 3);
        break;
    }
    case SlotTask::Bundles: {
        // The number boards above (in another order), the sticks to drag below.
        const int order[4] = {2, 0, 3, 1};
        for (int j = 0; j < row.targets; ++j) {
            int a = order[j];
            double x = column(j, row.targets, 420), y = 480;
            Shape b = k::panel(380, 300, c::pastels[size_t(a)], 36, "#ffffff");
            b.rect(-150, -10, 300, 130, 22).fill("#ffffffcc").stroke("#7d96bd", 4, {14, 10});
            Timeline t(1);
            t.add(p.s.shape("area_art" + std::to_string(a), b)).at(0, -50);
            t.add(k::text(p.s, "area_num" + std::to_string(a), std::to_string(row.given[size_t(a)]), 72, c::navy, true, 160)).at(0, -140);
            p.target({p.s.clip("area" + std::to_string(a) + "_sym", t), {-190, -200, 190, 100}}, tname(a), x, y);
        }
        for (int i = 0; i < row.items; ++i) {
            int v = row.given[size_t(i)];
            std::string art = sticks(p.s, v / 10, v % 10);
            Shape back = k::panel(320, 150, "#ffffff", 28, k::lighter(p.accent, 0.4));
            Timeline t(1);
            t.add(p.s.shape("stick_back", back));
            t.add(art);
            std::string sym = p.s.clip("bundle" + std::to_string(i), t);
            p.item({sym, {-160, -75, 160, 81}}, iname(i), column(i, row.items, 370), kTrayY - 10);
        }
        break;
    }
    case SlotTask::Feed: {
        // Rabbits and squirrels side by side, each behind a plate; the carrots below.
        for (int j = 0; j < row.targets; ++j) {
            bool rabbit = j % 2 == 0;
            int area = rabbit ? j / 2 : row.judgedTargets + j / 2;
            double x = column(j, row.targets, 290), y = 560;
            p.deco(k::emoji(p.s, rabbit ? "🐰" : "🐿️", 100), x, 400);
            Shape plate;
            plate.ellipse(0, 0, 120, 56).fill("#ffffff").stroke(rabbit ? c::orange : c::teal, 7);
            Timeline t(1);
            t.add(p.s.shape(std::string("feed_plate_") + (rabbit ? "r" : "s"), plate));
            p.target({p.s.clip(std::string("feed_") + (rabbit ? "r" : "s"), t), {-124, -60, 124, 60}}, tname(area), x, y);
        }
        for (int i = 0; i < row.items; ++i) p.item(thing(p.s, "carrot", "🥕", "#ffe3b3"), iname(i), column(i, row.items, 260), kTrayY);
        break;
    }
    case SlotTask::Shapes: {
        need(int(row.itemTexts.size()) == row.items && int(row.targetTexts.size()) == row.targets, "a text per item and area");
        auto a = row.itemTexts, b = row.targetTexts;
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        need(a == b, "the items' shapes are not the areas'");
        for (int j = 0; j < row.targets; ++j) {
            double x = column(j, row.targets, 290), y = 430;
            std::string text = row.targetTexts[size_t(j)];
            std::string sym = "shape_area" + std::to_string(j);
            Shape b = k::panel(270, 300, c::pastels[size_t(j)], 30, "#ffffff");
            b.rect(-95, -30, 190, 160, 22).fill("#ffffffcc").stroke("#7d96bd", 4, {14, 10});
            Timeline t(1);
            t.add(p.s.shape(sym + "_art", b)).at(0, -40);
            t.add(txtField(p.s, sym + "_txt", text, 240, 70, 44)).name("txt").at(0, -140);
            p.target({p.s.clip(sym, t), {-135, -190, 135, 110}}, tname(j), x, y);
        }
        std::map<std::string, int> seen;
        for (int i = 0; i < row.items; ++i) {
            const std::string& text = row.itemTexts[size_t(i)];
            std::string look = solidLook(p.s, text, seen[text]++, 72);
            p.item(plateThing(p.s, "shape_item" + std::to_string(i), look, c::pastels[size_t(i + 2) % 6], text, 72), iname(i),
                   column(i, row.items, 230), kTrayY);
        }
        break;
    }
    case SlotTask::Dots: {
        // Panels of dots in a mixed order, each with its (invisible) slot; the digit pieces below.
        need(row.itemSymbols == row.targetSymbols && int(row.itemSymbols.size()) == row.items, "piece k and slot k share a symbol");
        const int order[4] = {2, 0, 3, 1};
        for (int j = 0; j < row.targets; ++j) {
            int t = order[j];
            const std::string& sym = row.targetSymbols[size_t(t)];
            int v = std::stoi(sym.substr(2));
            double x = column(j, row.targets, 420), y = 440;
            p.panel(x, y, 380, 320, j);
            Shape dots;
            for (int d = 0; d < v; ++d) dots.circle(-((v - 1) * 60) / 2.0 + d * 60, 0, 22).fill(c::coral);
            p.deco(p.s.shape("dots" + std::to_string(v), dots), x, y - 80);
            p.mark(x, y + 60, 136, 136);
            p.target({card(p.s, sym, std::to_string(v)).name, card(p.s, sym, std::to_string(v)).box}, tname(t), x, y + 60);
        }
        p.panel(960, kTrayY, row.items * 170.0 + 60, 160, 2, k::lighter(p.accent, 0.5));
        for (int i = 0; i < row.items; ++i) {
            const std::string& sym = row.itemSymbols[size_t(i)];
            p.item(card(p.s, sym, sym.substr(2)), iname(i), column(i, row.items, 170), kTrayY - 3);
        }
        break;
    }
    }
    bool point = row.drop == tools::HitRule::Point || row.judgeRule == tools::HitRule::Point;
    bool overlap = row.drop == tools::HitRule::Overlap || row.judgeRule == tools::HitRule::Overlap;
    if (row.judge == tools::SlotJudge::RowNumbers) point = true;  // the judge reads card origins in slot boxes
    p.finish(tools::wiringOf(row), row.instruction, point, overlap);
}

// A page that cannot be drawn is left out and named; the other pages are still written.
void addScreens(Generator& g) {
    k::PageBatch batch;
    for (const auto& row : tools::cardPages()) batch.attempt([&] { cardPage(g, row); });
    // The sort and fill pages fetch their single row inside the call, so an error while fetching
    // it is handled like an error while drawing.
    batch.attempt([&] { sortDropPage(g); });
    batch.attempt([&] { fillDropPage(g); });
    for (const auto& row : tools::countDragPages()) batch.attempt([&] { countDragPage(g, row); });
    for (const auto& row : tools::slotPages()) batch.attempt([&] { slotPage(g, row); });
    // Comes after the last attempt, when the outcome of all pages is known.
    batch.finish();
}

}  // namespace

// addScreens lies in the unnamed namespace and cannot be called by name from elsewhere, so this
// line is what makes the pages reachable. It has to stay below the definition.
CONTENT_FAMILY(drag_pages, addScreens);
