// The number-tile pages of lessons 10 to 18 (menu/lession<N>/<page>): one screen per row of the tile
// page tables, its picture drawn from the row's own answer data so that the answer row answers it,
// and the sort-and-count page of lesson 15.
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "content/gen/generator.h"
#include "content/gen/kit.h"
#include "content/gen/kit_lesson_page.h"
#include "content/gen/kit_page_batch.h"
#include "pages/tiles/tables/tile_table.h"
#include "pages/tiles/tables/tile_frames.h"

namespace {

using namespace gen;
namespace k = gen::kit;
namespace c = gen::kit::colour;
namespace f = gen::kit::frame;
using tiles::Task;
using tiles::TileRow;

// ---- words -------------------------------------------------------------------------------

// The pictures' things: pairs of one kind in two looks, for sums of two groups.
const std::vector<std::pair<std::string, std::string>> kPairs = {
    {"🍎", "🍏"}, {"🐟", "🐠"}, {"🌸", "🌼"}, {"🚗", "🚙"}, {"🐥", "🐦"}, {"🍓", "🍒"},
};
const std::vector<std::string> kThings = {"🍎", "🐟", "🐦", "🚗", "🎈", "🌸", "🐞", "⭐", "🍐"};
const std::vector<std::string> kFruits = {"🍎", "🍐", "🍊", "🍋", "🍑"};
const std::vector<std::vector<std::string>> kTriples = {
    {"🍎", "🍐", "🍊"}, {"🐟", "🐠", "🐡"}, {"🌸", "🌼", "🌷"}, {"🚗", "🚙", "🚌"},
};

// ---- geometry ----------------------------------------------------------------------------

struct Rect {
    double x0, y0, x1, y1;
    bool overlaps(const Rect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    bool inside(double l, double t, double r, double b) const { return x0 >= l && y0 >= t && x1 <= r && y1 <= b; }
};
Rect centred(double cx, double cy, double w, double h) { return {cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2}; }

std::string where(const TileRow& row) { return "lesson " + std::to_string(row.lesson) + " " + row.page; }

int number(const TileRow& row, const std::string& s) {
    try {
        size_t used = 0;
        int v = std::stoi(s, &used);
        if (used == s.size() && v >= 0 && v <= 20) return v;
    } catch (const std::exception&) {
    }
    throw std::runtime_error(where(row) + ": the picture needs a number 0..20 in the answer row, found \"" + s + "\"");
}

// ---- a page under construction -----------------------------------------------------------

constexpr double kTop = 238;           // below the instruction line
constexpr double kInstructionY = 204;
constexpr double kTrayBottom = 876;    // the tile tray's lower edge
constexpr double kSignW = 60, kGap = 14;

class Page {
public:
    Page(Generator& gen, const TileRow& r)
        : g(gen), row(r), s("menu/lession" + std::to_string(r.lesson) + "/" + r.page), m(s.main()),
          accent(c::accents[size_t((r.lesson - 1) % 6)]), slotScale(std::max(1.0, r.scale)) {}

    Generator& g;
    const TileRow& row;
    Screen s;
    Timeline& m;
    std::string accent;
    double slotScale;  // never below the clone scale: a slot holds the clone that lands in it
    double bottom = kTrayBottom;  // the task area's lower edge, set by the tray
    double captionY = kTop + 40;  // where a page's caption field goes

    double slotW() const { return k::kTile * slotScale; }

    void slot(int i, double x, double y) {
        if (i < 0 || i >= row.slots) throw std::runtime_error(where(row) + ": the picture places slot " + std::to_string(i) + " of " + std::to_string(row.slots));
        m.add("shu").name("sa" + std::to_string(i)).at(x, y, slotScale).frame(2);
        slots_.push_back(centred(x, y, slotW(), slotW()));
        placed_.insert(i);
    }
    Layer& deco(const std::string& sym, double x, double y) { return m.add(sym).noMouse().at(x, y); }
    void board(double cx, double cy, double w, double h, int tone) {
        std::string fill = c::pastels[size_t(tone) % c::pastels.size()];
        std::string name = "board_" + fmt(w) + "x" + fmt(h) + "_" + fill.substr(1);
        deco(k::board(s, name, w, h, fill), cx, cy);
        boards_.push_back(centred(cx, cy, w, h));
    }
    void sign(const std::string& str, double x, double y) { deco(k::sign(s, str), x, y); }
    void numberText(const std::string& str, double x, double y) {
        deco(k::text(s, "num_" + str, str, 72, c::navy, true, 130), x, y);
    }
    void caption(const std::string& str, double x, double y, const std::string& colour, double size = 32) {
        deco(k::text(s, "cap" + std::to_string(++captions_), str, size, colour, true, std::max(120.0, size * 4)), x, y);
    }
    void noteBoard(const Rect& r) { boards_.push_back(r); }
    void tile(int i, double x, double y) {
        k::placeTile(m, "a" + std::to_string(i), x, y, tiles::symbolOf(row, i));
        tiles_.push_back(centred(x, y, k::kTile, k::kTile));
    }

    // Slots that do not overlap and lie inside the content area, every slot placed once, the
    // tiles and boards inside the content area: a layout that breaks this is an error.
    void verify() const {
        auto fail = [&](const std::string& what) { throw std::runtime_error(where(row) + ": " + what); };
        if (int(placed_.size()) != row.slots || int(slots_.size()) != row.slots)
            fail("the picture places " + std::to_string(slots_.size()) + " slots, the row has " + std::to_string(row.slots));
        for (size_t i = 0; i < slots_.size(); ++i)
            for (size_t j = i + 1; j < slots_.size(); ++j)
                if (slots_[i].overlaps(slots_[j])) fail("answer slots " + std::to_string(i) + " and " + std::to_string(j) + " overlap");
        auto inArea = [](const Rect& r) {
            return r.inside(f::contentLeft, f::contentTop, f::contentRight, f::contentBottom);
        };
        for (const auto& r : slots_) {
            if (!inArea(r)) fail("an answer slot lies outside the content area");
            if (std::none_of(boards_.begin(), boards_.end(), [&](const Rect& b) { return r.inside(b.x0, b.y0, b.x1, b.y1); }))
                fail("an answer slot lies outside every panel");
        }
        for (const auto& r : tiles_)
            if (!inArea(r)) fail("a tile lies outside the content area");
        for (const auto& r : boards_)
            if (!inArea(r)) fail("a board lies outside the content area");
        // and clear of the check button, which reaches up into the content area's corner
        auto clearOfCheck = [](const Rect& r) {
            double nx = std::clamp(f::daX, r.x0, r.x1), ny = std::clamp(f::daY, r.y0, r.y1);
            return std::hypot(nx - f::daX, ny - f::daY) > f::daR + 8;
        };
        for (const auto* set : {&slots_, &tiles_, &boards_})
            for (const auto& r : *set)
                if (!clearOfCheck(r)) fail("the page's art runs into the check button");
    }

private:
    std::vector<Rect> slots_, tiles_, boards_;
    std::set<int> placed_;
    int captions_ = 0;
};

// ---- pictures ----------------------------------------------------------------------------

// One group of a picture: `count` copies of `thing`, the last `crossed` of them crossed out.
struct Group {
    std::string thing;
    int count = 0;
    int crossed = 0;
    int key = -1;   // the colour key that links the group to its sentence slot; -1: none
    int slot = -1;  // that slot
};

// The colour keys of a sentence's first, second and third group: each group stands on a pad of its
// key, and the slot that takes its number is framed in the same colour and shows its picture.
const std::vector<std::string> kKeys = {"#f76707", "#2f9e44", "#1c7ed6"};
std::string keyName(int key) { return "key" + std::to_string(key); }

// A group of ten or more is shown as full ten-frames (two rows of five) and its ones beside them
// (`perRow` 5) or under them (`perRow` 1); an empty group as an empty plate. Other groups are rows of
// at most `perRow`.
bool framed(const Group& gr) { return gr.count >= 10; }
constexpr double kFramePad = 8;

std::pair<double, double> groupDims(const Group& gr, double size, int perRow) {
    double step = std::min(size, 100.0) * 1.15;
    if (gr.count == 0) return {size * 1.6, size * 0.9};
    if (!framed(gr)) return k::pictureGroupSize(gr.count, size, perRow);
    int tens = gr.count / 10, ones = gr.count % 10;
    double frameW = 5 * step + 2 * kFramePad, frameH = 2 * step + 2 * kFramePad;
    auto [ow, oh] = k::pictureGroupSize(ones, size, 5);
    double framesW = tens * frameW + (tens - 1) * 12;
    if (perRow == 1) return {std::max(framesW, ow), frameH + (ones ? 12 + oh : 0)};
    return {framesW + (ones ? 24 + ow : 0), std::max(frameH, oh)};
}

// A group's clip at one emoji size, centred on its registration point; the last `crossed` of its
// things (the ones first) are crossed out.
std::string groupClip(Page& p, const Group& gr, double size, int perRow) {
    if (gr.count > 0 && !framed(gr)) return k::pictureGroup(p.s, gr.thing, gr.count, size, perRow, gr.crossed);
    std::string pic = k::emoji(p.s, gr.thing, size);
    std::string name = "grp_" + pic + "_" + std::to_string(gr.count) + "_" + std::to_string(gr.crossed) + "_" + std::to_string(perRow);
    if (p.s.has(name)) return name;
    auto [w, h] = groupDims(gr, size, perRow);
    double step = std::min(size, 100.0) * 1.15;
    Timeline t(1);
    if (gr.count == 0) {
        Shape plate;
        plate.ellipse(0, 4, w / 2, h / 2).fill("#1d3a6b18");
        plate.ellipse(0, 0, w / 2, h / 2).fill("#ffffff").stroke("#c9d6ea", 4);
        plate.ellipse(0, 0, w / 2 - 14, h / 2 - 10).stroke("#e3ebf6", 3);
        t.add(p.s.shape("plate_" + fmt(w), plate));
        return p.s.clip(name, t);
    }
    // a framed group: where each thing goes, in counting order
    std::vector<std::pair<double, double>> at;
    double x = -w / 2;
    int tens = gr.count / 10, ones = gr.count % 10;
    double frameW = 5 * step + 2 * kFramePad, frameH = 2 * step + 2 * kFramePad;
    const bool under = perRow == 1;
    double framesW = tens * frameW + (tens - 1) * 12;
    double fy = under ? -h / 2 + frameH / 2 : 0;  // the frames' centre line
    if (under) x = -framesW / 2;
    for (int f = 0; f < tens; ++f) {
        std::string fr = "tenframe_" + fmt(frameW);
        if (!p.s.has(fr)) {
            Shape box;
            box.rect(-frameW / 2, -frameH / 2, frameW, frameH, 14).fill("#ffffffcc").stroke("#7d96bd", 4);
            box.poly({-frameW / 2 + 6, 0, frameW / 2 - 6, 0}, false).stroke("#c9d6ea", 3);
            p.s.shape(fr, box);
        }
        t.add(fr).at(x + frameW / 2, fy);
        for (int i = 0; i < 10; ++i)
            at.push_back({x + kFramePad + step * (i % 5 + 0.5), fy - step + step * (i / 5 + 0.5)});
        x += frameW + 12;
    }
    x += 12;
    auto [ow, oh] = k::pictureGroupSize(ones, size, 5);
    double oy = under ? h / 2 - oh / 2 : 0;  // the ones' centre line
    if (under) x = -ow / 2;
    for (int i = 0; i < ones; ++i) {
        int r = i / 5, inRow = std::min(5, ones - r * 5);
        at.push_back({x + (ow - inRow * step) / 2 + step * (i % 5 + 0.5), oy - oh / 2 + step * (r + 0.5)});
    }
    for (int i = 0; i < int(at.size()); ++i) k::addThing(p.s, t, pic, size, at[size_t(i)].first, at[size_t(i)].second, i >= gr.count - gr.crossed);
    return p.s.clip(name, t);
}

struct Fit {
    double size = 0;
    std::vector<int> perRow;
    std::vector<std::pair<double, double>> dims;
    double width = 0, height = 0;
};

// The largest emoji size (at most maxSize) at which the groups, side by side with clear gaps, fit
// in maxW x maxH, each group in rows of at most five; at that size each group takes as few rows as
// the width allows.
Fit fitGroups(const std::vector<Group>& groups, double maxW, double maxH, double maxSize = 96, int maxPer = 5) {
    auto gapAt = [&](double size) { return groups.size() > 1 ? std::max(36.0, size * 0.8) : 0.0; };
    for (double size = maxSize; size >= 24; size -= 2) {
        // each group's arrangements that fit the height, from the fewest rows on
        std::vector<std::vector<std::pair<int, std::pair<double, double>>>> options;
        bool ok = true;
        for (const auto& gr : groups) {
            std::vector<std::pair<int, std::pair<double, double>>> opts;
            if (framed(gr) || gr.count == 0) {  // ones beside the frames, or under them (narrower)
                for (int per : {5, 1}) {
                    auto d = groupDims(gr, size, per);
                    if (d.second <= maxH && (gr.count % 10 || per == 5) && (gr.count > 0 || per == 5)) opts.push_back({per, d});
                }
                if (opts.empty()) {
                    ok = false;
                    break;
                }
                options.push_back(std::move(opts));
                continue;
            }
            int lastPer = -1;
            for (int rows = 1; rows <= std::max(1, gr.count); ++rows) {
                int per = std::max(1, (gr.count + rows - 1) / rows);
                if (per > maxPer || per == lastPer) continue;
                lastPer = per;
                auto d = k::pictureGroupSize(gr.count, size, per);
                if (d.second > maxH) break;
                opts.push_back({per, d});
            }
            if (opts.empty()) {
                ok = false;
                break;
            }
            options.push_back(std::move(opts));
        }
        if (!ok) continue;
        // start from the narrowest arrangement of each, then widen while the width allows
        std::vector<size_t> pick;
        double width = gapAt(size) * double(groups.size() - 1);
        for (const auto& o : options) {
            pick.push_back(o.size() - 1);
            width += o.back().second.first;
        }
        if (width > maxW) continue;
        for (size_t i = 0; i < options.size(); ++i)
            while (pick[i] > 0) {
                double wider = width - options[i][pick[i]].second.first + options[i][pick[i] - 1].second.first;
                if (wider > maxW) break;
                width = wider;
                --pick[i];
            }
        Fit fit;
        fit.size = size;
        fit.width = width;
        for (size_t i = 0; i < options.size(); ++i) {
            fit.perRow.push_back(options[i][pick[i]].first);
            fit.dims.push_back(options[i][pick[i]].second);
            fit.height = std::max(fit.height, options[i][pick[i]].second.second);
        }
        return fit;
    }
    return {};
}

// The size at which every one of several pictures fits its room: so that pictures side by side
// show their things alike; 0 when one of them fits nowhere in the room.
double commonSize(const std::vector<std::vector<Group>>& pictures, double maxW, double maxH, double maxSize, int maxPer = 5) {
    double size = maxSize;
    for (const auto& pic : pictures) {
        Fit fit = fitGroups(pic, maxW, maxH, maxSize, maxPer);
        if (fit.size <= 0) return 0;  // this room cannot hold them all
        size = std::min(size, fit.size);
    }
    return size;
}

// Places the groups side by side centred on (cx, cy) within maxW x maxH; returns each group's centre x.
std::vector<double> placeGroups(Page& p, const std::vector<Group>& groups, double cx, double cy, double maxW, double maxH,
                                double maxSize = 96, int maxPer = 5) {
    Fit fit = fitGroups(groups, maxW, maxH, maxSize, maxPer);
    if (fit.size <= 0)
        throw std::runtime_error(where(p.row) + ": the picture's groups do not fit in " + fmt(maxW) + " x " + fmt(maxH));
    double gap = groups.size() > 1 ? std::max(36.0, fit.size * 0.8) : 0;
    double x = cx - fit.width / 2;
    std::vector<double> centres;
    for (size_t i = 0; i < groups.size(); ++i) {
        double w = fit.dims[i].first;
        const Group& gr = groups[i];
        if (gr.key >= 0) {
            double pw = w + 18, ph = fit.dims[i].second + 14;
            std::string name = keyName(gr.key) + "_pad_" + fmt(pw) + "x" + fmt(ph);
            if (!p.s.has(name)) {
                Shape pad;
                pad.rect(-pw / 2, -ph / 2, pw, ph, 18).fill(k::lighter(kKeys[size_t(gr.key)], 0.78)).stroke(kKeys[size_t(gr.key)], 4);
                p.s.shape(name, pad);
            }
            Layer& l = p.deco(name, x + w / 2, cy);
            if (gr.slot >= 0) l.name("pad_sa" + std::to_string(gr.slot));
        }
        p.deco(groupClip(p, gr, fit.size, fit.perRow[i]), x + w / 2, cy);
        centres.push_back(x + w / 2);
        x += w + gap;
    }
    return centres;
}

// ---- number sentences --------------------------------------------------------------------

struct Term {
    enum Kind { Slot, Sign, Number } kind;
    std::string text;
    int slot = -1;
    int key = -1;        // a slot's colour key, linking it to its group; -1: none
    std::string thing;   // the group's picture, shown on a keyed slot's frame
};
Term slotTerm(int i) { return {Term::Slot, "", i}; }
Term keyedSlot(int i, const Group& gr) { return {Term::Slot, "", i, gr.key, gr.thing}; }
Term signTerm(const std::string& s) { return {Term::Sign, s, -1}; }
Term numberTerm(int n) { return {Term::Number, std::to_string(n), -1}; }

double termWidth(const Page& p, const Term& t) {
    switch (t.kind) {
    case Term::Slot: return p.slotW();
    case Term::Sign: return kSignW;
    case Term::Number: return 44.0 * double(t.text.size()) + 24;
    }
    return 0;
}

double sentenceWidth(const Page& p, const std::vector<Term>& terms) {
    double w = 0;
    for (const auto& t : terms) w += termWidth(p, t);
    return w + kGap * double(terms.size() - 1);
}

// A keyed slot's frame: a rounded square of its key's colour behind the slot.
void markSlot(Page& p, const Term& t, double x, double y) {
    double w = p.slotW() + 16;
    std::string name = keyName(t.key) + "_ring_" + fmt(w);
    if (!p.s.has(name)) {
        Shape ring;
        ring.rect(-w / 2, -w / 2, w, w, 28).fill(kKeys[size_t(t.key)]);
        p.s.shape(name, ring);
    }
    p.deco(name, x, y).name("mark_sa" + std::to_string(t.slot));
}

// The round white badge a keyed slot shows its group's picture on.
std::string badge(Page& p, int key) {
    std::string name = keyName(key) + "_badge";
    if (!p.s.has(name)) {
        Shape b;
        b.circle(0, 0, 22).fill("#ffffff").stroke(kKeys[size_t(key)], 4);
        p.s.shape(name, b);
    }
    return name;
}

// Places a sentence centred on (cx, cy); returns each term's centre x.
std::vector<double> placeSentence(Page& p, const std::vector<Term>& terms, double cx, double cy) {
    double x = cx - sentenceWidth(p, terms) / 2;
    std::vector<double> xs;
    for (const auto& t : terms) {
        double w = termWidth(p, t);
        double mid = x + w / 2;
        switch (t.kind) {
        case Term::Slot:
            if (t.key >= 0) markSlot(p, t, mid, cy);
            p.slot(t.slot, mid, cy);
            if (t.key >= 0 && !t.thing.empty()) {
                double bx = mid + p.slotW() / 2 - 8, by = cy + p.slotW() / 2 - 8;
                p.deco(badge(p, t.key), bx, by);
                p.deco(k::emoji(p.s, t.thing, 30), bx, by);
            }
            break;
        case Term::Sign: p.sign(t.text, mid, cy); break;
        case Term::Number: p.numberText(t.text, mid, cy); break;
        }
        xs.push_back(mid);
        x += w + kGap;
    }
    return xs;
}

// A board with a picture above a number sentence.
// Boards side by side across the task area: their centres, for `n` boards at most `maxW` wide.
std::vector<double> boardColumns(int n, double maxW, double& w) {
    const double gap = 24, avail = f::contentRight - f::contentLeft;
    w = std::min(maxW, (avail - gap * (n - 1)) / n);
    double x0 = 960 - (n * w + (n - 1) * gap) / 2 + w / 2;
    std::vector<double> xs;
    for (int i = 0; i < n; ++i) xs.push_back(x0 + i * (w + gap));
    return xs;
}

// Number sentences, each with its picture on a board of its own: one or two boards side by side,
// more in two columns. A board shows its picture above its sentence where that leaves the things
// larger, beside it otherwise. Slots keep their full size (never smaller than the clones they
// take), and a keyed slot's frame stays inside its board.
void sentenceBoards(Page& p, const std::vector<std::vector<Group>>& pictures, const std::vector<std::vector<Term>>& sentences,
                    double maxThing = 96, int columns = 0) {
    const int n = int(sentences.size());
    if (n == 0) return;
    // Three sentences stand side by side where they fit across a third of the page.
    double widest = 0;
    for (const auto& t : sentences) widest = std::max(widest, sentenceWidth(p, t));
    const int cols = columns > 0 ? columns : n <= 2 ? n : (n == 3 && widest + 44 <= 592) ? 3 : 2, rows = (n + cols - 1) / cols;
    const double gap = 16;  // between boards
    const double mt = 12;           // the margin above a picture
    double top = kTop, h = p.bottom - top;
    double cellW = 0;
    auto xs = boardColumns(cols, cols == 1 ? 1300 : 1000, cellW);
    double cellH = (h - gap * (rows - 1)) / rows;
    double sw = p.slotW(), sentW = 0;
    const double m = std::clamp((cellH - sw) / 2, 12.0, 22.0);  // a board's inner margin, a slot frame included
    for (const auto& t : sentences) sentW = std::max(sentW, sentenceWidth(p, t));
    if (sentW > cellW - 2 * m || sw > cellH - 2 * m)
        throw std::runtime_error(where(p.row) + ": the sentences do not fit their boards");
    // The two arrangements and the size of things each allows.
    double aboveW = cellW - 2 * m, aboveH = cellH - mt - m - sw - 14;
    double besideW = cellW - 3 * m - sentW, besideH = cellH - 2 * m;
    double above = aboveH >= 40 ? commonSize(pictures, aboveW, aboveH, maxThing) : 0;
    double beside = besideW >= 120 ? commonSize(pictures, besideW, besideH, maxThing) : 0;
    bool onTop = above >= beside;
    double size = std::max(above, beside);
    if (size <= 0) throw std::runtime_error(where(p.row) + ": the pictures do not fit beside or above their sentences");
    for (int i = 0; i < n; ++i) {
        double cx = xs[size_t(i % cols)], cy = top + (cellH + gap) * (i / cols) + cellH / 2;
        double ctop = cy - cellH / 2;
        p.board(cx, cy, cellW, cellH, i + 1);
        if (onTop) {
            double sy = ctop + cellH - m - sw / 2;
            double picBottom = sy - sw / 2 - 14;
            placeGroups(p, pictures[size_t(i)], cx, (ctop + mt + picBottom) / 2, aboveW, picBottom - ctop - mt, size);
            placeSentence(p, sentences[size_t(i)], cx, sy);
        } else {
            double left = cx - cellW / 2 + m;
            placeGroups(p, pictures[size_t(i)], left + besideW / 2, cy, besideW, besideH, size);
            placeSentence(p, sentences[size_t(i)], cx + cellW / 2 - m - sentW / 2, cy);
        }
    }
}

// ---- the tasks ---------------------------------------------------------------------------

void countTask(Page& p) {
    const auto& a = p.row.answer;
    int n = p.row.slots;
    double w = 0;
    auto xs = boardColumns(n, 600, w);
    double top = kTop, h = p.bottom - top;
    double slotY = top + h - 20 - p.slotW() / 2;
    double picTop = top + 20, picBottom = slotY - p.slotW() / 2 - 20;
    // Left: the things of each group and, crossed out, those that go; the slot takes what is left.
    const bool left = p.row.task == Task::Left;
    if (left && int(p.row.given.size()) != n)
        throw std::runtime_error(where(p.row) + ": a page of what is left needs one number that goes per slot");
    std::vector<std::vector<Group>> pictures;
    for (int i = 0; i < n; ++i) {
        int gone = left ? p.row.given[size_t(i)] : 0;
        pictures.push_back({{kThings[size_t(p.row.lesson + i) % kThings.size()], number(p.row, a[size_t(i)]) + gone, gone}});
    }
    double size = commonSize(pictures, w - 40, picBottom - picTop, 88);
    for (int i = 0; i < n; ++i) {
        p.board(xs[size_t(i)], top + h / 2, w, h, i);
        placeGroups(p, pictures[size_t(i)], xs[size_t(i)], (picTop + picBottom) / 2, w - 40, picBottom - picTop, size);
        p.slot(i, xs[size_t(i)], slotY);
    }
}

void orderTask(Page& p) {
    // "<" between the slots where the row has room for them; the arrow under them says it anyway.
    std::vector<Term> terms, plain;
    for (int i = 0; i < p.row.slots; ++i) {
        if (i) terms.push_back(signTerm("<"));
        terms.push_back(slotTerm(i));
        plain.push_back(slotTerm(i));
    }
    if (sentenceWidth(p, terms) + 260 > f::contentRight - f::contentLeft) terms = plain;
    double h = 380, top = kTop + (p.bottom - kTop - h) / 2, cx = 960, w = std::max(1200.0, sentenceWidth(p, terms) + 260);
    p.board(cx, top + h / 2, w, h, 4);
    p.captionY = top + 50;
    double y = top + h / 2 - 10;
    auto xs = placeSentence(p, terms, cx, y);
    // An arrow under the slots, from small to large.
    double x0 = xs.front() - 60, x1 = xs.back() + 60, ay = y + p.slotW() / 2 + 60;
    Shape arrow;
    arrow.poly({x0 - cx, 0, x1 - cx - 20, 0}, false).stroke(p.accent, 10);
    arrow.poly({x1 - cx - 36, -22, x1 - cx + 4, 0, x1 - cx - 36, 22}).fill(p.accent).stroke(p.accent, 6);
    p.deco(p.s.shape("order_arrow", arrow), cx, ay);
    p.caption("小", x0 - 40, ay, c::ink, 40);
    p.caption("大", x1 + 44, ay, c::ink, 40);
}

// The answer row read as sums of `addends` numbers each (a, b, ..., total), checked: a picture group
// per addend in the kinds that `kindsOf(sum)` gives, and the sentence "□ + □ = □" over the slots.
void sumSentences(Page& p, int addends, const std::function<std::vector<std::string>(int)>& kindsOf,
                  std::vector<std::vector<Group>>& pictures, std::vector<std::vector<Term>>& sentences) {
    const auto& a = p.row.answer;
    const int width = addends + 1, n = p.row.slots / width;
    for (int t = 0; t < n; ++t) {
        const auto kinds = kindsOf(t);
        std::vector<Group> groups;
        std::vector<Term> terms;
        int sum = 0;
        for (int k = 0; k < addends; ++k) {
            int v = number(p.row, a[size_t(width * t + k)]);
            sum += v;
            Group gr{kinds[size_t(k)], v, 0, k, width * t + k};
            groups.push_back(gr);
            if (k > 0) terms.push_back(signTerm("+"));
            terms.push_back(keyedSlot(width * t + k, gr));
        }
        if (number(p.row, a[size_t(width * t + addends)]) != sum)
            throw std::runtime_error(where(p.row) + ": sentence " + std::to_string(t + 1) + " of the answer row is no sum");
        terms.push_back(signTerm("="));
        terms.push_back(slotTerm(width * t + addends));
        pictures.push_back(groups);
        sentences.push_back(terms);
    }
}

void addTask(Page& p) {
    std::vector<std::vector<Group>> pictures;
    std::vector<std::vector<Term>> sentences;
    sumSentences(p, 2, [&](int t) {
        const auto& kinds = kPairs[size_t(p.row.lesson + t) % kPairs.size()];
        return std::vector<std::string>{kinds.first, kinds.second};
    }, pictures, sentences);
    sentenceBoards(p, pictures, sentences);
}

void add3Task(Page& p) {
    std::vector<std::vector<Group>> pictures;
    std::vector<std::vector<Term>> sentences;
    sumSentences(p, 3, [](int t) { return kTriples[size_t(t) % kTriples.size()]; }, pictures, sentences);
    sentenceBoards(p, pictures, sentences);
}

// Count two groups, then the sentence with its sign slot: a, b, a, sign, b, result.
void countSentenceTask(Page& p, bool subtract) {
    const auto& a = p.row.answer;
    int x = number(p.row, a[0]), y = number(p.row, a[1]);
    if (a[2] != a[0] || a[4] != a[1] || a[3] != (subtract ? "-" : "+") || number(p.row, a[5]) != (subtract ? x - y : x + y))
        throw std::runtime_error(where(p.row) + ": the answer row is not \"a, b, a, sign, b, result\"");
    double top = kTop, h = p.bottom - top;
    double leftW = 820, rightW = (f::contentRight - f::contentLeft) - leftW - 24;
    double lx = f::contentLeft + leftW / 2, rx = f::contentRight - rightW / 2;
    p.board(lx, top + h / 2, leftW, h, 0);
    p.board(rx, top + h / 2, rightW, h, 2);
    double slotY = top + h - 24 - p.slotW() / 2;
    const auto& kinds = kPairs[0];  // red and green apples
    if (subtract) {
        // One group, the ones taken away crossed out; the slots say how many in all and how many went.
        double capY = slotY - p.slotW() / 2 - 30;
        double picBottom = capY - 30, picTop = top + 24;
        placeGroups(p, {{kinds.first, x, y}}, lx, (picTop + picBottom) / 2, leftW - 60, picBottom - picTop);
        p.caption("一共", lx - 170, capY, c::ink);
        p.caption("拿走", lx + 170, capY, "#e5484d");
        p.slot(0, lx - 170, slotY);
        p.slot(1, lx + 170, slotY);
    } else {
        double picBottom = slotY - p.slotW() / 2 - 24, picTop = top + 24;
        double pw = (leftW - 80) / 2;
        Group first{kinds.first, x, 0, 0, 0}, second{kinds.second, y, 0, 1, 1};
        double size = commonSize({{first}, {second}}, pw, picBottom - picTop, 96);
        placeGroups(p, {first}, lx - leftW / 4, (picTop + picBottom) / 2, pw, picBottom - picTop, size);
        placeGroups(p, {second}, lx + leftW / 4, (picTop + picBottom) / 2, pw, picBottom - picTop, size);
        placeSentence(p, {keyedSlot(0, first)}, lx - leftW / 4, slotY);
        placeSentence(p, {keyedSlot(1, second)}, lx + leftW / 4, slotY);
        Shape divider;
        divider.poly({0, -h / 2 + 40, 0, h / 2 - 40}, false).stroke("#ffffff", 5, {16, 12});
        p.deco(p.s.shape("divider", divider), lx, top + h / 2);
    }
    // The sentence: the sign is a slot of its own.
    double sy = top + h / 2 + 40;
    p.caption(subtract ? "还剩几个？" : "合起来是几？", rx, top + 70, c::ink, 40);
    if (subtract) {
        placeSentence(p, {slotTerm(2), slotTerm(3), slotTerm(4), signTerm("="), slotTerm(5)}, rx, sy);
    } else {
        // The sentence's numbers in the groups' order: framed in the groups' colours.
        Group first{kinds.first, x, 0, 0, 2}, second{kinds.second, y, 0, 1, 4};
        placeSentence(p, {keyedSlot(2, first), slotTerm(3), keyedSlot(4, second), signTerm("="), slotTerm(5)}, rx, sy);
    }
}

// Triples whole, part, part: the whole with its picture on top, two branches down to its parts,
// each part's picture beside its slot.
void splitTask(Page& p) {
    const auto& a = p.row.answer;
    int n = p.row.slots / 3;
    double w = 0;
    auto xs = boardColumns(n, 1000, w);
    double top = kTop, h = p.bottom - top;
    double sw = p.slotW();
    double picH = std::min(110.0, h - 2 * sw - 110);
    double picY = top + 18 + picH / 2;
    double wholeY = picY + picH / 2 + 14 + sw / 2;
    double partY = top + h - 22 - sw / 2;
    double partDx = std::min(130.0, w / 5);
    double side = w / 2 - partDx - sw / 2 - 40, sideH = sw + 16;
    std::vector<std::vector<Group>> wholes, parts;
    for (int t = 0; t < n; ++t) {
        int whole = number(p.row, a[size_t(3 * t)]), l = number(p.row, a[size_t(3 * t + 1)]), r = number(p.row, a[size_t(3 * t + 2)]);
        if (l + r != whole) throw std::runtime_error(where(p.row) + ": split " + std::to_string(t + 1) + " of the answer row does not add up");
        const auto& kinds = kPairs[size_t(p.row.lesson + t) % kPairs.size()];
        wholes.push_back({{kinds.first, l}, {kinds.second, r}});
        parts.push_back({{kinds.first, l}});
        parts.push_back({{kinds.second, r}});
    }
    double wholeSize = commonSize(wholes, w - 60, picH, 80, 8);
    double partSize = commonSize(parts, side, sideH, 64);
    for (int t = 0; t < n; ++t) {
        double cx = xs[size_t(t)];
        p.board(cx, top + h / 2, w, h, t + 3);
        placeGroups(p, wholes[size_t(t)], cx, picY, w - 60, picH, wholeSize, 8);
        Shape branch;
        branch.poly({0, wholeY + sw / 2 + 4, -partDx + 16, partY - sw / 2 - 4}, false).stroke(c::ink, 6);
        branch.poly({0, wholeY + sw / 2 + 4, partDx - 16, partY - sw / 2 - 4}, false).stroke(c::ink, 6);
        p.deco(p.s.shape("branch", branch), cx, 0);
        p.slot(3 * t, cx, wholeY);
        p.slot(3 * t + 1, cx - partDx, partY);
        p.slot(3 * t + 2, cx + partDx, partY);
        placeGroups(p, parts[size_t(2 * t)], cx - partDx - sw / 2 - 20 - side / 2, partY, side, sideH, partSize);
        placeGroups(p, parts[size_t(2 * t + 1)], cx + partDx + sw / 2 + 20 + side / 2, partY, side, sideH, partSize);
    }
}

void sumToTenTask(Page& p) {
    if (p.row.slots < 2) throw std::runtime_error(where(p.row) + ": the sum page needs addend slots and a total slot");
    std::vector<Term> terms;
    for (int i = 0; i + 1 < p.row.slots; ++i) {
        if (i) terms.push_back(signTerm("+"));
        terms.push_back(slotTerm(i));
    }
    terms.push_back(signTerm("="));
    terms.push_back(slotTerm(p.row.slots - 1));
    // The parts that make ten, each a kind of its own: the only addends the tiles can give.
    std::vector<Group> parts;
    int total = 0;
    for (int i = 0; i + 1 < p.row.slots; ++i) {
        parts.push_back({kFruits[size_t(i) % kFruits.size()], i + 1});
        total += i + 1;
    }
    if (total != 10)
        throw std::runtime_error(where(p.row) + ": the parts of the sum page's picture do not make ten");
    sentenceBoards(p, {parts}, {terms}, 80);
}

// Places the groups in a row within maxW x maxH about (cx, cy), each as near as the row allows
// to the x it stands for (the part of a sentence it pictures), in the same order.
// Returns each group's centre x and lower edge.
std::vector<std::pair<double, double>> placeGroupsOver(Page& p, const std::vector<Group>& groups, const std::vector<double>& wanted,
                                                       double cx, double cy, double maxW, double maxH, double maxSize) {
    Fit fit = fitGroups(groups, maxW, maxH, maxSize);
    if (fit.size <= 0)
        throw std::runtime_error(where(p.row) + ": the picture's groups do not fit in " + fmt(maxW) + " x " + fmt(maxH));
    double gap = std::max(36.0, fit.size * 0.8), left = cx - maxW / 2, right = cx + maxW / 2;
    size_t n = groups.size();
    std::vector<double> x0(n);
    for (size_t i = 0; i < n; ++i) {
        double lo = i ? x0[i - 1] + fit.dims[i - 1].first + gap : left;
        x0[i] = std::max(wanted[i] - fit.dims[i].first / 2, lo);
    }
    for (size_t i = n; i-- > 0;) {
        double hi = i + 1 < n ? x0[i + 1] - gap : right;
        x0[i] = std::min(x0[i], hi - fit.dims[i].first);
    }
    std::vector<std::pair<double, double>> placed;
    for (size_t i = 0; i < n; ++i) {
        p.deco(groupClip(p, groups[i], fit.size, fit.perRow[i]), x0[i] + fit.dims[i].first / 2, cy);
        placed.push_back({x0[i] + fit.dims[i].first / 2, cy + fit.dims[i].second / 2});
    }
    return placed;
}

// Groups of five: sign, d, sign, d, result after the printed start number. Each caption stands over
// the slots it names, and the picture's groups over their captions.
void mixedTask(Page& p) {
    const auto& a = p.row.answer;
    int n = int(p.row.given.size());
    if (n * 5 != p.row.slots)
        throw std::runtime_error(where(p.row) + ": a mixed page needs one printed number per five slots");
    double w = 0;
    auto xs = boardColumns(n, 1300, w);
    double top = kTop, h = p.bottom - top;
    for (int t = 0; t < n; ++t) {
        // The birds there at first, then each that come as a group apart; those that go are
        // crossed out among the birds they leave, the last to come first.
        int value = p.row.given[size_t(t)];
        std::vector<Group> story{{"🐦", value}};
        std::vector<std::vector<int>> pictured{{0}};  // the parts of the sentence each group shows
        std::vector<std::string> captions;
        for (int op = 0; op < 2; ++op) {
            const std::string& sg = a[size_t(5 * t + 2 * op)];
            int d = number(p.row, a[size_t(5 * t + 2 * op + 1)]);
            if (sg != "+" && sg != "-") throw std::runtime_error(where(p.row) + ": a mixed sentence needs signs + or -, found \"" + sg + "\"");
            if (sg == "-" && d > value) throw std::runtime_error(where(p.row) + ": sentence " + std::to_string(t + 1) + " takes away more birds than there are");
            if (sg == "+") {
                story.push_back({"🐦", d});
                pictured.push_back({op + 1});
            }
            for (int g = int(story.size()) - 1, left = sg == "-" ? d : 0; g >= 0 && left > 0; --g) {
                int more = std::min(left, story[size_t(g)].count - story[size_t(g)].crossed);
                if (more <= 0) continue;
                story[size_t(g)].crossed += more;
                pictured[size_t(g)].push_back(op + 1);
                left -= more;
            }
            captions.push_back(sg == "+" ? "来了" : "走了");
            value += sg == "+" ? d : -d;
        }
        if (number(p.row, a[size_t(5 * t + 4)]) != value)
            throw std::runtime_error(where(p.row) + ": sentence " + std::to_string(t + 1) + " of the answer row does not come out");
        double cx = xs[size_t(t)];
        p.board(cx, top + h / 2, w, h, t + 1);
        double sentenceY = top + h - 24 - p.slotW() / 2;
        double capY = sentenceY - p.slotW() / 2 - 30;
        auto tx = placeSentence(p, {numberTerm(p.row.given[size_t(t)]), slotTerm(5 * t), slotTerm(5 * t + 1), slotTerm(5 * t + 2),
                                    slotTerm(5 * t + 3), signTerm("="), slotTerm(5 * t + 4)},
                                cx, sentenceY);
        std::vector<double> over{tx[0], (tx[1] + tx[2]) / 2, (tx[3] + tx[4]) / 2};
        p.caption("原有", over[0], capY, c::ink);
        for (int op = 0; op < 2; ++op)
            p.caption(captions[size_t(op)], over[size_t(op + 1)], capY, captions[size_t(op)] == "来了" ? "#2f9e44" : "#e5484d");
        // What is left after some went, or how many there are now after some came last.
        p.caption(a[size_t(5 * t + 2)] == "-" ? "还剩" : "现在", tx[6], capY, c::ink);
        // Brackets under the captions of the pairs, so that each names both of its slots.
        Shape brackets;
        for (int op = 0; op < 2; ++op) {
            double l = tx[size_t(1 + 2 * op)] - p.slotW() / 2 + 6 - cx, r = tx[size_t(2 + 2 * op)] + p.slotW() / 2 - 6 - cx;
            brackets.poly({l, 10, l, 0, r, 0, r, 10}, false).stroke(captions[size_t(op)] == "来了" ? "#2f9e44" : "#e5484d", 4);
        }
        p.deco(p.s.shape("brackets_" + std::to_string(t), brackets), cx, capY + 20);
        double picTop = top + 20, picBottom = capY - 28;
        std::vector<double> wanted;  // each group over the captions of what it shows
        for (const auto& parts : pictured) {
            double sum = 0;
            for (int part : parts) sum += over[size_t(part)];
            wanted.push_back(sum / double(parts.size()));
        }
        placeGroupsOver(p, story, wanted, cx, (picTop + picBottom) / 2, w - 50, picBottom - picTop, 80);
    }
}

// Slot k is the sign of "given[3k] _ given[3k+1] = given[3k+2]".
void signsTask(Page& p) {
    const auto& gv = p.row.given;
    int n = p.row.slots;
    if (int(gv.size()) != 3 * n) throw std::runtime_error(where(p.row) + ": a signs page needs three printed numbers per slot");
    std::vector<std::vector<Group>> pictures;
    std::vector<std::vector<Term>> sentences;
    for (int t = 0; t < n; ++t) {
        int x = gv[size_t(3 * t)], y = gv[size_t(3 * t + 1)], z = gv[size_t(3 * t + 2)];
        const std::string& sg = p.row.answer[size_t(t)];
        if ((sg == "+" && x + y != z) || (sg == "-" && x - y != z) || (sg != "+" && sg != "-"))
            throw std::runtime_error(where(p.row) + ": sentence " + std::to_string(t + 1) + " does not come out with its sign");
        const auto& kinds = kPairs[size_t(p.row.lesson + t) % kPairs.size()];
        std::vector<Group> pic = sg == "+" ? std::vector<Group>{{kinds.first, x}, {kinds.second, y}}
                                           : std::vector<Group>{{kinds.first, x, y}};
        pictures.push_back(pic);
        sentences.push_back({numberTerm(x), slotTerm(t), numberTerm(y), signTerm("="), numberTerm(z)});
    }
    sentenceBoards(p, pictures, sentences, 96, n);
}

// Triples a, b, c read "a op b = c" with the triple's sign of `ops`: a sum shows its two groups,
// keyed to their slots; a difference shows a things, b of them crossed out.
void opsTask(Page& p) {
    const auto& a = p.row.answer;
    int n = p.row.slots / 3;
    if (n * 3 != p.row.slots || int(p.row.ops.size()) != n)
        throw std::runtime_error(where(p.row) + ": a sentence page needs triples and one sign per triple");
    std::vector<std::vector<Group>> pictures;
    std::vector<std::vector<Term>> sentences;
    for (int t = 0; t < n; ++t) {
        int x = number(p.row, a[size_t(3 * t)]), y = number(p.row, a[size_t(3 * t + 1)]), z = number(p.row, a[size_t(3 * t + 2)]);
        char op = p.row.ops[size_t(t)];
        if ((op == '+' && x + y != z) || (op == '-' && x - y != z) || (op != '+' && op != '-'))
            throw std::runtime_error(where(p.row) + ": sentence " + std::to_string(t + 1) + " of the answer row does not come out");
        const auto& kinds = kPairs[size_t(p.row.lesson + t) % kPairs.size()];
        if (op == '+') {
            Group first{kinds.first, x, 0, 0, 3 * t}, second{kinds.second, y, 0, 1, 3 * t + 1};
            pictures.push_back({first, second});
            sentences.push_back({keyedSlot(3 * t, first), signTerm("+"), keyedSlot(3 * t + 1, second), signTerm("="), slotTerm(3 * t + 2)});
        } else {
            pictures.push_back({{kinds.first, x, y}});
            sentences.push_back({slotTerm(3 * t), signTerm("-"), slotTerm(3 * t + 1), signTerm("="), slotTerm(3 * t + 2)});
        }
    }
    sentenceBoards(p, pictures, sentences, 72);
}

// A caption over each slot it names.
void captionsOver(Page& p, const std::vector<std::string>& texts, const std::vector<double>& xs, double y, const std::string& colour) {
    for (size_t i = 0; i < texts.size() && i < xs.size(); ++i) p.caption(texts[i], xs[i], y, colour);
}

// Pairs tens digit, ones digit: each number as its tens (full ten-frames) and ones, the slots
// under it captioned "十位" and "个位".
void tensOnesTask(Page& p) {
    const auto& a = p.row.answer;
    int n = p.row.slots / 2;
    if (n * 2 != p.row.slots) throw std::runtime_error(where(p.row) + ": a tens-and-ones page needs pairs of slots");
    double w = 0;
    auto xs = boardColumns(n, 900, w);
    double top = kTop, h = p.bottom - top, sw = p.slotW();
    double slotY = top + h - 22 - sw / 2, capY = slotY - sw / 2 - 26;
    double picTop = top + 20, picBottom = capY - 30;
    std::vector<std::vector<Group>> pictures;
    for (int t = 0; t < n; ++t) {
        int tens = number(p.row, a[size_t(2 * t)]), ones = number(p.row, a[size_t(2 * t + 1)]);
        if (tens < 1 || tens > 2 || ones > 9 || tens * 10 + ones > 20)
            throw std::runtime_error(where(p.row) + ": pair " + std::to_string(t + 1) + " is no number from 10 to 20");
        pictures.push_back({{kThings[size_t(p.row.lesson + t) % kThings.size()], tens * 10 + ones}});
    }
    double size = commonSize(pictures, w - 40, picBottom - picTop, 64);
    for (int t = 0; t < n; ++t) {
        double cx = xs[size_t(t)];
        p.board(cx, top + h / 2, w, h, t + 2);
        placeGroups(p, pictures[size_t(t)], cx, (picTop + picBottom) / 2, w - 40, picBottom - picTop, size);
        auto sx = placeSentence(p, {slotTerm(2 * t), slotTerm(2 * t + 1)}, cx, slotY);
        captionsOver(p, {"十位", "个位"}, sx, capY, c::ink);
    }
}

// Chains number, sign, number (, sign, number) of given[0] slots: each number slot under the group
// it counts, the sign slots between.
void compareTask(Page& p) {
    const auto& a = p.row.answer;
    int len = p.row.given.empty() ? 0 : p.row.given[0];
    if (len < 3 || len % 2 == 0 || p.row.slots % len)
        throw std::runtime_error(where(p.row) + ": a comparison page needs chains of an odd length of at least 3");
    int n = p.row.slots / len;
    double w = 0;
    auto xs = boardColumns(n, 1000, w);
    double top = kTop, h = p.bottom - top, sw = p.slotW();
    double slotY = top + h - 22 - sw / 2;
    double picTop = top + 20, picBottom = slotY - sw / 2 - 24;
    for (int t = 0; t < n; ++t) {
        double cx = xs[size_t(t)];
        p.board(cx, top + h / 2, w, h, t + 1);
        std::vector<Term> terms;
        std::vector<Group> groups;
        for (int i = 0; i < len; ++i) {
            int k = len * t + i;
            terms.push_back(slotTerm(k));
            if (i % 2 == 0) {
                groups.push_back({kThings[size_t(p.row.lesson + t * 2 + i / 2) % kThings.size()], number(p.row, a[size_t(k)])});
            } else {
                const std::string& sg = a[size_t(k)];
                int l = number(p.row, a[size_t(k - 1)]), r = number(p.row, a[size_t(k + 1)]);
                if (!((sg == ">" && l > r) || (sg == "<" && l < r)))
                    throw std::runtime_error(where(p.row) + ": comparison " + std::to_string(t + 1) + " of the answer row is not true");
            }
        }
        auto tx = placeSentence(p, terms, cx, slotY);
        std::vector<double> over;
        for (int i = 0; i < len; i += 2) over.push_back(tx[size_t(i)]);
        auto placed = placeGroupsOver(p, groups, over, cx, (picTop + picBottom) / 2, w - 40, picBottom - picTop, 64);
        // an arrow from each group down to the slot that takes its number
        Shape arrows;
        double tipY = slotY - sw / 2 - 6;
        for (size_t g = 0; g < placed.size(); ++g) {
            double fx = placed[g].first - cx, fy = placed[g].second + 6 - tipY, tx0 = over[g] - cx;
            arrows.poly({fx, fy, tx0, -10}, false).stroke(p.accent, 4, {10, 8});
            arrows.poly({tx0 - 10, -14, tx0, 0, tx0 + 10, -14}, false).stroke(p.accent, 4);
        }
        p.deco(p.s.shape("compare_arrows_" + std::to_string(t), arrows), cx, tipY);
    }
}

// ---- the tool and card symbols -----------------------------------------------------------

constexpr double kBundleW = 110, kBundleH = 150, kStickW = 26;

// A stick of the box-and-stick page, drawn upright about the origin.
Shape stick(double x, double h) {
    Shape st;
    st.rect(x - kStickW / 2, -h / 2, kStickW, h, 10).fill(Paint::linear(x - kStickW / 2, 0, x + kStickW / 2, 0, {{0, "#ffcf70"}, {1, "#e8a33c"}}))
        .stroke("#b87a1e", 3);
    return st;
}

// `hezi`, a box of ten sticks with a band round it, and `mianbang`, one stick on a faint card that
// gives it a target a child can take; both clips without a text field, so their clones carry no
// label. `mianbang_art` is the stick alone, for pictures.
void toolSymbols(Screen& s) {
    if (s.has("hezi")) return;
    Shape box;
    box.rect(-kBundleW / 2, -kBundleH / 2 + 6, kBundleW, kBundleH, 16).fill("#1d3a6b22");
    box.rect(-kBundleW / 2, -kBundleH / 2, kBundleW, kBundleH, 16).fill("#fff1d6").stroke("#c98a2b", 4);
    for (int i = 0; i < 5; ++i) box.append(stick(-kBundleW / 2 + 15 + i * 20, kBundleH - 24));
    box.rect(-kBundleW / 2 - 2, -14, kBundleW + 4, 28, 8).fill("#e5484d").stroke("#b8323a", 3);
    Timeline bt(1);
    bt.add(s.shape("hezi_art", box));
    s.clip("hezi", bt);
    Shape card;
    card.rect(-34, -kBundleH / 2, 68, kBundleH, 18).fill("#ffffff66").stroke("#ffffffaa", 3);
    Timeline mt(1);
    mt.add(s.shape("mianbang_card", card));
    mt.add(s.shape("mianbang_stick", stick(0, kBundleH - 20)));
    s.clip("mianbang", mt);
    Timeline at(1);
    at.add("mianbang_stick");
    s.clip("mianbang_art", at);
}

// `kjk`, the classroom card: a small green chalkboard in a wooden frame with its number in chalk,
// a clip with a text field `txt` like the number tile.
void cardSymbol(Screen& s) {
    if (s.has("kjk")) return;
    Shape face;
    face.rect(-k::kTile / 2, -k::kTile / 2 + 6, k::kTile, k::kTile, 18).fill("#1d3a6b33");
    face.rect(-k::kTile / 2, -k::kTile / 2, k::kTile, k::kTile, 18).fill("#c58b4e").stroke("#8f5f2c", 4);
    face.rect(-k::kTile / 2 + 10, -k::kTile / 2 + 10, k::kTile - 20, k::kTile - 20, 10)
        .fill(Paint::linear(0, -50, 0, 50, {{0, "#3f8f5a"}, {1, "#2e6e45"}}));
    TextSpec t;
    t.text = "99";
    t.x = -k::kTile / 2, t.y = -k::kTile / 2, t.w = k::kTile, t.h = k::kTile;
    t.size = 66;
    t.bold = true;
    t.color = "#fdfcf2";
    t.blank = {"99"};
    Timeline c(1);
    c.add(s.shape("kjk_face", face));
    c.add(s.text("kjk_txt", t)).name("txt");
    s.clip("kjk", c);
}

// The box-and-stick page: the number of the row shown as boxes of ten sticks and loose sticks, the
// sentence "□ 个十 □ 个一 是 □" under it; on a mat beside it the box and the stick tools, to lay the
// number out again.
void boxStickTask(Page& p) {
    const auto& a = p.row.answer;
    if (p.row.slots != 3 || a.size() != 3 || p.row.tools.size() != 2)
        throw std::runtime_error(where(p.row) + ": the box-and-stick page needs three slots and two tools");
    int tens = number(p.row, a[0]), ones = number(p.row, a[1]), value = number(p.row, a[2]);
    if (tens * 10 + ones != value || value < 11 || value > 19)
        throw std::runtime_error(where(p.row) + ": the box-and-stick answer is no number from 11 to 19 as tens and ones");
    double top = kTop, h = p.bottom - top, sw = p.slotW();
    double leftW = 1060, rightW = (f::contentRight - f::contentLeft) - leftW - 24;
    double lx = f::contentLeft + leftW / 2, rx = f::contentRight - rightW / 2;
    p.board(lx, top + h / 2, leftW, h, 2);
    p.board(rx, top + h / 2, rightW, h, 5);
    // the number as boxes and sticks
    double picY = top + 16 + kBundleH / 2;
    double x = lx - (tens * (kBundleW + 24) + ones * (kStickW + 12)) / 2;
    for (int i = 0; i < tens; ++i, x += kBundleW + 24) p.deco("hezi", x + kBundleW / 2, picY);
    for (int i = 0; i < ones; ++i, x += kStickW + 12) p.deco("mianbang_art", x + kStickW / 2, picY);
    double sy = top + h - 20 - sw / 2;
    // the slots with the words between them
    const double wordW = 100, isW = 150;
    double sx = lx - (3 * sw + 2 * wordW + isW + 5 * 14) / 2;
    const std::vector<std::pair<std::string, double>> after{{"个十", wordW}, {"个一，是", isW}};
    for (int i = 0; i < 3; ++i) {
        p.slot(i, sx + sw / 2, sy);
        sx += sw + 14;
        if (i == 2) break;
        auto [word, ww] = after[size_t(i)];
        p.caption(word, sx + ww / 2, sy, c::navy, 40);
        sx += ww + 14;
    }
    // the tools on their mat
    p.caption("摆一摆", rx, top + 34, c::ink, 36);
    int first = int(p.row.labels.size());
    p.tile(first, rx - rightW / 2 + 40 + kBundleW / 2, top + h / 2 + 14);
    p.tile(first + 1, rx - rightW / 2 + 40 + kBundleW + 40 + 40, top + h / 2 + 14);
}

// ---- the frame ---------------------------------------------------------------------------

// The frame's controls as the row wires them, the title and the narrations.
void frameOf(Page& p, const shell::FrameWiring& wiring, const std::string& instruction) {
    k::lessonFrame(p.s, p.g, {.lesson = p.row.lesson, .page = p.row.page, .accent = p.accent, .wiring = wiring,
                              .instruction = instruction});
}

// The source tiles in a tray along the bottom: one row, or two when there are many.
void tray(Page& p) {
    int n = int(p.row.labels.size());
    int rows = n > 11 ? 2 : 1, perRow = (n + rows - 1) / rows;
    const double step = perRow > 10 ? 128 : 136;  // eleven a row keep clear of the check button
    double panelH = rows * 136.0 + 16, panelW = perRow * step + 40;
    double top = kTrayBottom - panelH;
    p.deco(k::board(p.s, "tray", panelW, panelH, "#ffffff", k::lighter(p.accent, 0.5)), 960, top + panelH / 2);
    p.noteBoard(centred(960, top + panelH / 2, panelW, panelH));
    for (int i = 0; i < n; ++i) {
        int r = i / perRow, col = i % perRow;
        int inRow = std::min(perRow, n - r * perRow);
        p.tile(i, 960 + (col - (inRow - 1) / 2.0) * step, top + 8 + 68 + r * 136.0);
    }
    p.bottom = top - 16;
}

// `mc1` of the page with the narration-end clip: it answers the title button's narration, so it
// stands under that button, well clear of the picture the page asks about, and draws nothing on its
// rest frame 1. From frame 2 a little chick pops up there, hops and says "该你啦！" (your turn), then
// rests on its last frame.
void narrationEndClip(Page& p) {
    const int frames = 40;
    Shape bubble = k::panel(230, 84, "#ffffff", 40, k::lighter(p.accent, 0.3));
    std::string bubbleSym = p.s.shape("mc1_bubble", bubble);
    std::string words = k::text(p.s, "mc1_words", "该你啦！", 40, c::navy, true, 220);
    Timeline t(frames);
    t.stopAt(1).stopAt(frames);
    Layer& bird = t.add(k::emoji(p.s, "🐥", 96)).span(2, frames);
    bird.key(Key(2).at(0, 0).scale(0.3).alpha(0).tween());
    bird.key(Key(7).scale(1).alpha(1));
    for (int hop = 0; hop < 3; ++hop) {
        int f0 = 8 + hop * 8;
        bird.key(Key(f0).at(0, 0).tween());
        bird.key(Key(f0 + 4).at(0, -30).tween());
    }
    bird.key(Key(32).at(0, 0));
    const double bubbleY = -135;  // between the chick and the title button above it
    t.add(bubbleSym).span(14, frames).key(Key(14).at(0, bubbleY).scale(0.4).alpha(0).tween()).key(Key(20).at(0, bubbleY).scale(1).alpha(1));
    t.add(words).span(20, frames).key(Key(20).at(0, bubbleY));
    p.m.add(p.s.clip("mc1_bird", t)).name("mc1").noMouse().at(f::titleBtnX - 40, f::titleBtnY + 286);
}

void tilePage(Generator& g, const TileRow& row) {
    Page p(g, row);
    p.s.behaviour("TilePage");
    k::pageBackground(p.s);
    k::tileSymbols(p.s);
    if (!row.tools.empty()) toolSymbols(p.s);
    if (std::any_of(row.symbols.begin(), row.symbols.end(), [](const auto& e) { return e.second == "kjk"; })) cardSymbol(p.s);
    p.deco(k::instruction(p.s, "ins", row.instruction, 1760), 960, kInstructionY);
    // The tray is placed after the task, so that it lies above the picture; the task area ends
    // above the tray.
    p.bottom = kTrayBottom - ((row.labels.size() > 11 ? 2 : 1) * 136 + 16) - 16;
    switch (row.task) {
    case Task::Count: countTask(p); break;
    case Task::Order: orderTask(p); break;
    case Task::Add: addTask(p); break;
    case Task::CountAdd: countSentenceTask(p, false); break;
    case Task::CountSub: countSentenceTask(p, true); break;
    case Task::Split: splitTask(p); break;
    case Task::Add3: add3Task(p); break;
    case Task::Mixed: mixedTask(p); break;
    case Task::Signs: signsTask(p); break;
    case Task::SumToTen: sumToTenTask(p); break;
    case Task::Ops: opsTask(p); break;
    case Task::Left: countTask(p); break;
    case Task::TensOnes: tensOnesTask(p); break;
    case Task::Compare: compareTask(p); break;
    case Task::BoxStick: boxStickTask(p); break;
    }
    tray(p);
    if (row.lesson == 12 && row.page == "lian1")
        p.m.add(k::text(p.s, "page_txt", "从小到大", 40, c::ink, true, 240)).name("txt").noMouse().at(960, p.captionY);
    if (row.titleExtra == tiles::TitleExtra::ClipAtNarrationEnd) narrationEndClip(p);
    frameOf(p, tiles::wiringOf(row), row.instruction);
    p.verify();
    g.write(p.s);
}

// ---- the sort-and-count page -------------------------------------------------------------

const std::vector<std::string> kSortKinds = {"🍎", "🐟", "🚗", "🎈", "🌸", "⭐"};
constexpr double kItemR = 48;  // a sort item: a plate of 96 px
// Where a basket's places lie about its registration point.
constexpr double kPlaceDx = 58, kPlaceY0 = -92, kPlaceDy = 108;

// The kind field `txt` of a sort item or box: the code writes the kind number into it; it draws nothing.
std::string kindField(Screen& s, const std::string& owner, int kind) {
    TextSpec t;
    t.text = std::to_string(kind);
    t.x = -1, t.y = -1, t.w = 2, t.h = 2;
    t.size = 2;
    t.blank = {"0", "1", "2", "3", "4", "5"};
    return s.text(owner + "_txt", t);
}

// A sort item: a round plate with its kind's picture; a kind field `txt` that draws nothing.
std::string sortItem(Screen& s, int kind, const std::string& fill) {
    std::string name = "mc" + std::to_string(kind);
    Shape plate;
    plate.circle(0, 4, kItemR).fill("#1d3a6b22");
    plate.circle(0, 0, kItemR).fill(fill).stroke("#ffffff", 5);
    Timeline tl(1);
    tl.add(s.shape(name + "_plate", plate));
    // the picture in a box of its own size, so that the item's box is its plate
    TextSpec pic;
    pic.text = kSortKinds[size_t(kind)];
    pic.size = 62;
    pic.font = "Noto Color Emoji";
    pic.w = pic.h = 2 * kItemR - 10;
    pic.x = pic.y = -pic.w / 2;
    tl.add(s.text(name + "_pic", pic)).at(0, 2);
    tl.add(kindField(s, name, kind)).name("txt");
    return s.clip(name, tl);
}

// A sort box: a tall basket (an oval rim over a body that narrows a little, not a rectangle) with a
// kind field `txt`, and one faint place for each item of its target count, so that its full count
// lies in it side by side, each item seen and counted.
constexpr double kBoxW = 250, kBoxH = 340;
std::string sortBox(Screen& s, int kind, const std::string& colour, int places) {
    std::string name = "box_sym" + std::to_string(kind);
    Shape b;
    const double w = kBoxW, top = -kBoxH / 2, rimY = top + 30, bottom = kBoxH / 2;
    b.path("M " + fmt(-w / 2) + " " + fmt(rimY) + " L " + fmt(-w / 2 + 14) + " " + fmt(bottom - 40) + " C " + fmt(-w / 2 + 18) + " " +
           fmt(bottom) + " " + fmt(-w / 3) + " " + fmt(bottom) + " 0 " + fmt(bottom) + " C " + fmt(w / 3) + " " + fmt(bottom) + " " +
           fmt(w / 2 - 18) + " " + fmt(bottom) + " " + fmt(w / 2 - 14) + " " + fmt(bottom - 40) + " L " + fmt(w / 2) + " " + fmt(rimY) + " Z")
        .fill(Paint::linear(0, rimY, 0, bottom, {{0, k::lighter(colour, 0.35)}, {1, colour}}))
        .stroke(k::darker(colour, 0.2), 5);
    b.ellipse(0, rimY, w / 2, 30).fill(k::lighter(colour, 0.6)).stroke(k::darker(colour, 0.2), 5);
    b.ellipse(0, rimY + 3, w / 2 - 18, 19).fill(k::darker(colour, 0.1));
    // the places: two across, three down
    for (int i = 0; i < places; ++i) {
        double x = (i % 2 ? 1 : -1) * kPlaceDx, y = kPlaceY0 + kPlaceDy * (i / 2);
        b.circle(x, y, kItemR - 2).fill(k::withAlpha("#ffffff", 0.35)).stroke(k::withAlpha("#ffffff", 0.9), 3, {10, 8});
    }
    Timeline tl(1);
    tl.add(s.shape(name + "_art", b));
    tl.add(kindField(s, name, kind)).name("txt");
    return s.clip(name, tl);
}

void sortPage(Generator& g) {
    const tiles::SortRow& row = tiles::sortPage();
    if (row.targets.size() != kSortKinds.size())
        throw std::runtime_error("lesson 15 tiandi1: the sort page needs " + std::to_string(kSortKinds.size()) + " targets");
    TileRow frameRow;
    frameRow.lesson = row.lesson;
    frameRow.page = row.page;
    frameRow.instruction = row.instruction;
    Page p(g, frameRow);
    p.s.behaviour("SortCountPage");
    k::pageBackground(p.s);
    p.deco(k::instruction(p.s, "ins", row.instruction, 1760), 960, kInstructionY);

    // The items to sort, in a tray along the top.
    p.board(960, 322, 1500, 132, 4);
    for (int kind = 0; kind < 6; ++kind)
        p.m.add(sortItem(p.s, kind, c::pastels[size_t(kind)])).name("a" + std::to_string(kind)).at(960 + (kind - 2.5) * 230, 322);

    // The baskets, in another order than the items; each with a tag: its kind and how many.
    const int order[6] = {0, 3, 5, 1, 4, 2};
    for (int j = 0; j < 6; ++j) {
        int kind = order[j];
        double x = 960 + (j - 2.5) * 290, y = 590;
        int target = row.targets[size_t(kind)];
        if (target < 1 || target > 6) throw std::runtime_error("lesson 15 tiandi1: a basket has room for 1 to 6 items, not " + std::to_string(target));
        p.m.add(sortBox(p.s, kind, c::accents[size_t(kind)], target)).name("box" + std::to_string(kind)).at(x, y);
        Shape tag = k::panel(180, 64, "#ffffff", 32, k::lighter(c::accents[size_t(kind)], 0.3));
        p.deco(p.s.shape("tag_" + std::to_string(kind), tag), x, 804);
        p.deco(k::emoji(p.s, kSortKinds[size_t(kind)], 46), x - 38, 804);
        p.deco(k::text(p.s, "target_" + std::to_string(kind), std::to_string(target), 52, c::navy, true, 80), x + 42, 804);
    }
    frameOf(p, tiles::wiringOf(row), row.instruction);
    g.write(p.s);
}

// A page whose row cannot be drawn is left out and named; the other pages are still written.
void addScreens(Generator& g) {
    k::PageBatch batch;
    for (const TileRow& row : tiles::tilePages()) batch.attempt([&] { tilePage(g, row); });
    batch.attempt([&] { sortPage(g); });
    batch.finish();
}

}  // namespace

CONTENT_FAMILY(tile_pages, addScreens);
