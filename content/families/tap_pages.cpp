// The tap pages (menu/lession<N>/<page>): tap paths, free linking, dot joining, two-way choice,
// instant taps on the page's own clips, order taps, answer reveal and frame-only pages, and the
// dice. Each screen is drawn from its own table row, so the picture asks exactly what the row judges.
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/gen/generator.h"
#include "content/gen/kit.h"
#include "content/gen/kit_lesson_screen.h"
#include "content/gen/kit_page_batch.h"
#include "content/gen/kit_pens.h"
#include "pages/tools/tables/taps_table.h"
#include "pages/tools/tables/tool_frames.h"

namespace {

using namespace gen;
namespace k = gen::kit;
namespace c = gen::kit::colour;
namespace kp = gen::kit::pens;

constexpr double kHitR = 48;  // every tap target is at least 96 px across
constexpr double kHourClockR = 72;  // the dice board's clocks
constexpr double kSpotR = 44;       // the spot a token stands on: as wide as the token's hit disc
// The last two hex digits are alpha: 2 out of 255, too faint to see, yet the disc is still
// painted.
const std::string kHitFill = "#ffffff02";  // a nearly clear disc that takes the pointer

// One of these lives for the length of a single page function: it takes the instruction first,
// then the scenery and named parts in drawing order, and finish() last.
class TapScreen : public k::LessonScreen {
public:
    TapScreen(Generator& gen, int lesson, const std::string& page, const std::string& behaviour)
        : LessonScreen(gen, lesson, page, behaviour, c::teal) {}
    // Only builds the message, led by the page's own position; the caller has to throw it.
    std::string fail(const std::string& what) const { return where() + ": " + what; }
};

// A clip of one frame holding `parts`, with a nearly clear disc of radius r under them that takes
// the pointer: a tap target whose origin is its centre.
std::string target(Screen& s, const std::string& name, double r,
                   const std::vector<std::pair<std::string, std::pair<double, double>>>& parts) {
    // An existing clip is returned whatever r and parts say, so the name must carry everything
    // that changes the look, as "fish_" plus the size does in orderPage.
    if (s.has(name)) return name;
    Shape hit;
    hit.circle(0, 0, r).fill(kHitFill);
    Timeline t(1);
    // The disc is named by its radius alone, so targets of equal radius refer to the same drawing.
    // It goes in before the parts and so lies beneath them.
    t.add(s.shape("hit_" + fmt(r), hit));
    for (const auto& [sym, at] : parts) t.add(sym).at(at.first, at.second);
    return s.clip(name, t);
}

// A button whose every state shows `art` (lighter when pressed) and takes the pointer on a disc of r.
std::string tapButton(Screen& s, const std::string& name, const std::string& art, double r) {
    // As in target(), the name alone decides reuse: a second call with other art or another radius
    // gets the first button back.
    if (s.has(name)) return name;
    Shape hit;
    hit.circle(0, 0, r).fill("#ffffff");
    // The pressed look is the same art moved 3 px down. The pointer disc is passed separately
    // below, so it does not move with the art.
    Timeline down(1);
    down.add(art).at(0, 3);
    return s.button(name, art, art, s.clip(name + "_down", down), s.shape("hitarea_" + fmt(r), hit));
}

// A die face of side w with v pips (0: a question mark).
Shape dieFace(double w, int v) {
    // The v pips sit on a three by three grid with a pitch of 0.28 of the side. v must lie in
    // 0..6, because it indexes the layout table directly. For 0 only the blank body is drawn here,
    // and die() adds the question mark as text.
    Shape f;
    f.rect(-w / 2, -w / 2 + 6, w, w, w * 0.18).fill("#1d3a6b33");
    f.rect(-w / 2, -w / 2, w, w, w * 0.18).fill("#ffffff").stroke("#2b3a55", 5);
    // Each entry lists the nine grid cells row by row from the top left. A 2 fills cells 0 and 8,
    // the top left and bottom right corners; a 6 fills the whole left and right columns.
    static const int layout[7][9] = {{0}, {0, 0, 0, 0, 1, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0, 1},
                                     {1, 0, 0, 0, 1, 0, 0, 0, 1}, {1, 0, 1, 0, 0, 0, 1, 0, 1},
                                     {1, 0, 1, 0, 1, 0, 1, 0, 1}, {1, 0, 1, 1, 0, 1, 1, 0, 1}};
    // Cell i has column i % 3 and row i / 3, both shifted by one so that cell 4 is the centre.
    // With w = 180, cell 0 lands at (-50.4, -50.4).
    for (int i = 0; v > 0 && i < 9; ++i)
        if (layout[v][i]) f.circle((i % 3 - 1) * w * 0.28, (i / 3 - 1) * w * 0.28, w * 0.095).fill(v == 1 ? "#e03131" : "#1d3a6b");
    return f;
}

// The die: frame 1 at rest (a question mark), frames 2..81 the roll (a tumbling face that loops by
// itself), then the faces labelled f1..f6. A roll's timer stops it on a face long before frame 81.
std::string die(Screen& s, double w) {
    // The width is part of the name, and of the names of the parts below, so dice of different
    // sizes can share a screen.
    const std::string name = "die_" + fmt(w);
    if (s.has(name)) return name;
    // Twelve one-frame faces run through 1 to 6 twice. The height goes from -12 at the first frame
    // down to 12 at the seventh and back up to -8 at the last, while the tilt cycles through -18,
    // -6, 6 and 18.
    Timeline tumble(12);
    for (int i = 0; i < 12; ++i)
        tumble.add(s.shape("die_face_" + fmt(w) + "_" + std::to_string(i % 6 + 1), dieFace(w, i % 6 + 1)))
            .span(i + 1, i + 1)
            .at(0, -std::abs(6 - i) * 4.0 + 12, 1, (i % 4 - 1.5) * 12);
    std::string tumbling = s.clip(name + "_tumble", tumble);
    // The last roll frame. The result faces follow directly after it, so value v sits on frame 81
    // + v: 82 for a 1, 87 for a 6.
    constexpr int kRollEnd = 81;
    Timeline t(kRollEnd + 6);
    t.stopAt(1);
    // Without this stop a roll that is left to run would pass into the result frames and show a 1
    // that nobody threw.
    t.stopAt(kRollEnd);
    Timeline rest(1);
    rest.add(s.shape(name + "_rest", dieFace(w, 0)));
    rest.add(k::text(s, name + "_q", "?", w * 0.55, "#e03131", true, w)).at(0, 0);
    t.add(s.clip(name + "_rest_clip", rest)).span(1, 1);
    // One nested clip spans all roll frames, so the tumbling goes on inside it while the outer
    // playhead moves from 2 to 81.
    t.add(tumbling).span(2, kRollEnd);
    for (int v = 1; v <= 6; ++v) {
        int f = kRollEnd + v;
        t.label("f" + std::to_string(v), f);
        // Each face stops on its own frame; otherwise a jump to f3 would play on through 4, 5 and
        // 6.
        t.stopAt(f);
        // The shape names match those used in the tumble, so a result is the same drawing that was
        // seen while rolling.
        t.add(s.shape("die_face_" + fmt(w) + "_" + std::to_string(v), dieFace(w, v))).span(f, f);
    }
    // A square's corner is about 0.707 of its side from the centre, so a radius of 0.72 of the
    // side just covers the whole die. The disc has no span of its own, unlike the faces, so that
    // it serves the resting, rolling and stopped die alike.
    Shape hit;
    hit.circle(0, 0, w * 0.72).fill(kHitFill);
    t.add(s.shape("die_hit_" + fmt(w), hit));
    return s.clip(name, t);
}

// Dots in rows of three, centred on the origin.
std::string dots(Screen& s, int n, double r = 14) {
    // Both count and radius shape the picture, so both go into the name.
    std::string name = "dots_" + std::to_string(n) + "_" + fmt(r);
    if (s.has(name)) return name;
    Shape d;
    // Rounds up, so 4 dots take two rows and 0 dots take none, which leaves an empty shape.
    int rows = (n + 2) / 3;
    for (int i = 0; i < n; ++i) {
        // inRow is 3 except in a short last row, which is centred by its own count. With n = 5 and
        // r = 16 the pitch is 41.6: the first row stands at x = -41.6, 0, 41.6 and the second at
        // -20.8 and 20.8.
        int row = i / 3, inRow = std::min(3, n - row * 3), col = i % 3;
        d.circle((col - (inRow - 1) / 2.0) * r * 2.6, (row - (rows - 1) / 2.0) * r * 2.6, r).fill("#e8590c");
    }
    return s.shape(name, d);
}

// An on-page feedback clip: frame 1 shows nothing and stops; from frame 2 a badge pops up with its
// sound and its words, and fades back to nothing, where it stops again.
std::string feedbackClip(Screen& s, const std::string& name, bool right) {
    Shape badge = k::panel(300, 150, right ? "#e6f8e8" : "#fff1e0", 40, right ? c::green : c::orange);
    Timeline t(40);
    // The clip waits here until it is told to play. The sound sits on frame 2, so it comes with
    // the badge and not when the page opens.
    t.stopAt(1);
    t.stopAt(40);
    t.soundAt(2, right ? "Rsond" : "Wsond");
    Timeline art(1);
    art.add(s.shape(name + "_badge", badge));
    // Only the right answer has a star on the left; its words are narrower and moved 40 px right
    // to make room for it.
    if (right) art.add(s.shape(name + "_star", k::star(-92, 0, 46))).at(0, 0);
    art.add(k::text(s, name + "_words", right ? "对了！" : "再想一想", right ? 52 : 44, right ? "#2b8a3e" : "#d9480f", true,
                    right ? 170 : 260))
        .at(right ? 40 : 0, 0);
    std::string a = s.clip(name + "_art", art);
    // The badge grows from 0.4 to 1.1 by frame 8, settles at 1 by frame 11, holds, and fades from
    // 30 to 39. The span leaves frames 1 and 40 empty, so both stopping places look the same.
    t.add(a).span(2, 39).key(Key(2).scale(0.4).alpha(0).tween()).key(Key(8).scale(1.1).alpha(1).tween()).key(Key(11).scale(1))
        .key(Key(30).alpha(1).tween()).key(Key(39).alpha(0));
    return s.clip(name, t);
}

// ---- tap paths -------------------------------------------------------------------------------

void inOrderPath(TapScreen& p, const tools::TapPathRow& row) {
    // Places the points a1, a2 and so on in tapping order. row.shows must hold a number for each
    // of them, since it is read by the same index.
    Screen& s = p.screen();
    // The points lie on the corners of a star: tapped in number order the path draws it.
    const double cx = 960, cy = 585, rx = 430, ry = 250, r = 92;
    Shape card;
    card.circle(0, 5, r).fill("#1d3a6b22");
    card.circle(0, 0, r).fill("#fff6df").stroke("#f0a818", 5);
    std::string cardSym = s.shape("point_card", card);
    for (int kk = 1; kk <= row.points; ++kk) {
        // A step of 144 degrees is two fifths of a turn, starting at the top, so neighbours in
        // order are never neighbours on the ring. Point 1 is at (960, 335) and point 2 near (1213,
        // 787). After five steps the angles repeat, so a sixth point would cover the first.
        double a = (-90 + (kk - 1) * 144.0) * M_PI / 180;
        double x = cx + rx * std::cos(a), y = cy + ry * std::sin(a);
        // This is the number of apples on the card, which need not equal the point's place kk.
        int n = row.shows[size_t(kk - 1)];
        Timeline art(1);
        art.add(cardSym);
        art.add(k::pictureGroup(s, "🍎", n, 46, n > 4 ? 3 : 2));
        // The clip and the button are named by the number shown, not by kk: points showing the
        // same number share a symbol, and only the instance names tell them apart.
        std::string artClip = s.clip("point_art_" + std::to_string(n), art);
        p.put(tapButton(s, "point_" + std::to_string(n), artClip, r), "a" + std::to_string(kk), x, y);
    }
}

void fromStartPath(TapScreen& p, const tools::TapPathRow& row) {
    Screen& s = p.screen();
    if (int(row.shows.size()) != row.points) throw std::runtime_error(p.fail("a picture for every point is needed"));
    auto stone = [&](const std::string& name, const std::string& thing, double r, const std::string& fill) {
        Shape st;
        st.ellipse(0, 8, r, r * 0.82).fill("#1d3a6b22");
        st.ellipse(0, 0, r, r * 0.82).fill(fill).stroke(k::darker(fill, 0.25), 5);
        Timeline art(1);
        art.add(s.shape(name + "_stone", st));
        if (!thing.empty()) art.add(k::emoji(s, thing, r * 1.15));
        return tapButton(s, name, s.clip(name + "_art", art), std::max(r, kHitR));
    };
    // The meadow keeps above the answer button in the corner below it.
    Shape grass = k::panel(1800, 590, "#d7f0d2", 40, "#ffffff");
    p.deco(s.shape("meadow", grass), 960, 545);
    p.put(stone("start", "🐒", 80, "#ffd8a8"), "a0", 160, 545);
    const int cols = 5;
    const int last = row.endPoint();
    for (int kk = 1; kk <= row.points; ++kk) {
        if (kk == last) continue;
        int i = kk - 1;
        double x = 420 + (i % cols) * 250.0, y = 345 + (i / cols) * 200.0;
        bool peach = row.shows[size_t(i)] == 1;
        p.put(stone(peach ? "stone_peach" : "stone", peach ? "🍑" : "", 70, "#ced4da"), "a" + std::to_string(kk), x, y);
    }
    p.put(stone("home", "🏠", 84, "#ffe066"), "a" + std::to_string(last), 1720, 545);
}

void tapPathPage(Generator& g, const tools::TapPathRow& row) {
    TapScreen p(g, row.lesson, row.page, "TapPathPage");
    p.instruction(row.instruction);
    if (row.form == tools::PathForm::InOrder) inOrderPath(p, row);
    else fromStartPath(p, row);
    p.finish(tools::wiringOf(row), row.instruction);
}

// ---- free linking ----------------------------------------------------------------------------

void freeLinkPage(Generator& g, const tools::FreeLinkRow& row) {
    TapScreen p(g, row.lesson, row.page, "FreeLinkPage");
    Screen& s = p.screen();
    p.instruction(row.instruction);
    if (int(row.counts.size()) != row.aNum) throw std::runtime_error(p.fail("a count for every item is needed"));
    const int half = row.aNum / 2;
    const double w = 220, h = 190;
    // Top cards hang above their origin, bottom cards below it: lines meet the facing edges.
    for (int i = 0; i < row.aNum; ++i) {
        bool top = i < half;
        int n = row.counts[size_t(i)];
        std::string name = std::string(top ? "card_top_" : "card_bottom_") + std::to_string(n);
        if (!s.has(name)) {
            double dy = top ? -h / 2 : h / 2;
            Shape card = k::panel(w, h, "#ffffff", 26, c::teal);
            Shape hit;
            hit.rect(-w / 2, -h / 2, w, h, 26).fill(kHitFill);
            Shape dot;
            dot.circle(0, 0, 12).fill(c::teal).stroke("#ffffff", 4);
            Timeline t(1);
            t.add(s.shape("card_face", card)).at(0, dy);
            t.add(dots(s, n, 16)).at(0, dy);
            t.add(s.shape("link_dot", dot.role("edge")));
            s.clip(name, t);
        }
        double x = 360 + (i % half) * 300.0, y = top ? 470 : 640;
        p.put(name, "a" + std::to_string(i), x, y);
    }
    p.finish(tools::wiringOf(row), row.instruction);
}

// ---- dot joining -----------------------------------------------------------------------------

// The outline of a fish facing left, starting at its nose and running over its back: `n` points
// spaced evenly along each stretch between its corners (nose, tail roots, the corners of the tail), with a
// point on every corner, so that the line keeps the tail's shape.
std::vector<std::pair<double, double>> fishDots(int n) {
    using Pt = std::pair<double, double>;
    // Centre and half axes of the body ellipse. dotJoinPage repeats the centre to place its
    // numbers, so the two must change together.
    const double cx = 740, cy = 565, a = 590, b = 292;
    // Degree 180 is the nose at (150, 565), and small angles lie towards the tail. Side 1 is the
    // back and -1 the belly, because y grows downwards.
    auto onBody = [&](int deg, int side) {
        return Pt{cx + a * std::cos(deg * M_PI / 180), cy - side * b * std::sin(deg * M_PI / 180)};
    };
    // Stretches between corners, each a polyline.
    const Pt tail[] = {{1500, 300}, {1560, 420}, {1490, cy}, {1560, 2 * cy - 420}, {1500, 2 * cy - 300}};
    // There will be eight stretches: the back, five up to the tail's corners, one back to the
    // body, and the belly. Each starts where the one before ends, so the outline has no gaps.
    std::vector<std::vector<Pt>> stretches(1);
    // Steps of 4 from 180 end exactly on 20, the same place as `from` below. Another step has to
    // divide 160 evenly or the back would stop short of the tail.
    for (int d = 180; d >= 20; d -= 4) stretches[0].push_back(onBody(d, 1));
    Pt from = onBody(20, 1);
    for (const Pt& corner : tail) {
        stretches.push_back({from, corner});
        from = corner;
    }
    stretches.push_back({from, onBody(20, -1)});
    stretches.emplace_back();
    // The belly runs back to the nose, which closes the outline.
    for (int d = 20; d <= 180; d += 4) stretches.back().push_back(onBody(d, -1));
    auto length = [](const std::vector<Pt>& l) {
        double sum = 0;
        for (size_t i = 1; i < l.size(); ++i) sum += std::hypot(l[i].first - l[i - 1].first, l[i].second - l[i - 1].second);
        return sum;
    };
    // Walks along the polyline, using up d segment by segment, and interpolates in the one where
    // it runs out.
    auto at = [](const std::vector<Pt>& l, double d) {
        for (size_t i = 1; i < l.size(); ++i) {
            double seg = std::hypot(l[i].first - l[i - 1].first, l[i].second - l[i - 1].second);
            // The last segment takes whatever is left, so a d that rounding has pushed just beyond
            // the end is held at the final point by the min below.
            if (d <= seg || i + 1 == l.size()) {
                double t = seg > 0 ? std::min(1.0, d / seg) : 0;
                return Pt{l[i - 1].first + (l[i].first - l[i - 1].first) * t, l[i - 1].second + (l[i].second - l[i - 1].second) * t};
            }
            d -= seg;
        }
        return l.back();
    };
    double total = 0;
    for (const auto& l : stretches) total += length(l);
    // How many points each stretch starts with: by its length, the rounding leftovers to the longest.
    std::vector<int> counts;
    int given = 0;
    for (const auto& l : stretches) {
        // The minimum of one keeps a dot on every corner, however short its stretch. It also means
        // that the result never has fewer than eight points, even when n is smaller.
        counts.push_back(std::max(1, int(std::floor(length(l) / total * n))));
        given += counts.back();
    }
    // Each leftover goes to the stretch whose spacing would still be widest after gaining a point.
    // With n = 30 the first pass gives 10, 2, 1, 1, 1, 1, 2, 10, which is 28; the back and the
    // belly then get one more each.
    while (given < n) {
        size_t best = 0;
        for (size_t i = 1; i < stretches.size(); ++i)
            if (length(stretches[i]) / (counts[i] + 1) > length(stretches[best]) / (counts[best] + 1)) best = i;
        ++counts[best];
        ++given;
    }
    // Each stretch yields its start but not its end, which is the start of the next. So no corner
    // comes twice, and the belly stops one step before the nose, where point 0 already is.
    std::vector<Pt> out;
    for (size_t i = 0; i < stretches.size(); ++i)
        for (int j = 0; j < counts[i]; ++j) out.push_back(at(stretches[i], length(stretches[i]) * j / counts[i]));
    return out;
}

void dotJoinPage(Generator& g, const tools::DotJoinRow& row) {
    TapScreen p(g, row.lesson, row.page, "DotJoinPage");
    Screen& s = p.screen();
    p.instruction(row.instruction);
    auto pts = fishDots(row.aNum);
    // Each dot's centre lies clear of every other dot's target, and the next dot is a target apart.
    for (int i = 0; i < row.aNum; ++i)
        for (int j = i + 1; j < row.aNum; ++j) {
            double d = std::hypot(pts[size_t(j)].first - pts[size_t(i)].first, pts[size_t(j)].second - pts[size_t(i)].second);
            if (d < kHitR + 24 || (j == i + 1 && d < 2 * kHitR - 10))
                throw std::runtime_error(p.fail("dots " + std::to_string(i) + " and " + std::to_string(j) + " too close to tap (" + fmt(d) + " px)"));
        }
    p.deco(k::emoji(s, "👁️", 60), 380, 500);
    Shape dot;
    dot.circle(0, 0, 13).fill(c::navy).stroke("#ffffff", 4);
    std::string dotSym = s.shape("dot", dot);
    const double cx = 740, cy = 565;
    for (int kk = 0; kk < row.aNum; ++kk) {
        auto [x, y] = pts[size_t(kk)];
        // The number stands inside the outline, towards the fish's middle, its ink clear of the dot:
        // the dot's radius and a gap, then the half of the number's ink that faces the dot.
        double dx = cx - x, dy = cy - y, len = std::hypot(dx, dy);
        double ux = dx / len, uy = dy / len, halfW = (kk < 10 ? 10 : 19), halfH = 13;
        double d = 17 + 4 + std::abs(ux) * halfW + std::abs(uy) * halfH;
        double lx = ux * d, ly = uy * d;
        std::string label = k::text(s, "dot_num_" + std::to_string(kk), std::to_string(kk), 34, c::ink, true, 60);
        std::string art = target(s, "dot_" + std::to_string(kk), kHitR - 1, {{dotSym, {0, 0}}, {label, {lx, ly}}});
        p.put(tapButton(s, "dot_btn_" + std::to_string(kk), art, kHitR - 1), "a" + std::to_string(kk), x, y);
    }
    p.put(kp::tray(s, "pen_tray", 260, 280, "笔盒"), "kuang", 1740, 680);
    p.put(kp::pencil(s, "pencil_red", "#f03e3e"), "pen", 1650, 680);
    p.finish(tools::wiringOf(row), row.instruction);
}

// ---- two-way choice --------------------------------------------------------------------------

void choicePage(Generator& g, const tools::ChoiceRow& row) {
    TapScreen p(g, row.lesson, row.page, "ChoicePage");
    Screen& s = p.screen();
    p.instruction(row.instruction);
    const double w = 680, h = 540;
    for (int i = 0; i < 2; ++i) {
        const auto& things = row.pictures[i];
        Timeline t(2);
        t.stopAt(1);
        t.add(s.shape("choice_card", k::panel(w, h, "#fff6df", 40, "#ffffff"))).span(1, 1);
        Shape picked = k::panel(w, h, "#fff6df", 40, c::orange);
        picked.rect(-w / 2 - 8, -h / 2 - 8, w + 16, h + 16, 46).stroke(c::orange, 12);
        picked.circle(w / 2 - 40, -h / 2 + 40, 40).fill(c::green).stroke("#ffffff", 6);
        picked.poly({w / 2 - 62, -h / 2 + 40, w / 2 - 46, -h / 2 + 58, w / 2 - 18, -h / 2 + 24}, false).stroke("#ffffff", 9);
        t.add(s.shape("choice_picked", picked)).span(2, 2);
        const int perRow = things.size() > 4 ? 3 : 2;
        const int rows = (int(things.size()) + perRow - 1) / perRow;
        for (size_t j = 0; j < things.size(); ++j) {
            int r = int(j) / perRow, col = int(j) % perRow;
            int inRow = std::min(perRow, int(things.size()) - r * perRow);
            t.add(k::emoji(s, things[j], 100)).at((col - (inRow - 1) / 2.0) * 170, (r - (rows - 1) / 2.0) * 150);
        }
        p.put(s.clip("choice_" + std::to_string(i + 1), t), "a" + std::to_string(i + 1), 540 + i * 840.0, 560);
    }
    p.finish(tools::wiringOf(row), row.instruction);
}

// ---- instant taps ----------------------------------------------------------------------------

// The mark a right tap shows over its place: a red ring with a tick, w x h.
std::string foundMark(Screen& s, double w, double h) {
    std::string name = "found_" + fmt(w) + "x" + fmt(h);
    if (s.has(name)) return name;
    Shape m;
    // The nearly clear fill makes the inside of the ring part of the mark, so it covers its whole
    // place and not just the line around it.
    m.rect(-w / 2, -h / 2, w, h, 40).fill(kHitFill).stroke("#e03131", 8);
    m.circle(w / 2 - 10, -h / 2 + 10, 30).fill("#e03131").stroke("#ffffff", 5);
    m.poly({w / 2 - 24, -h / 2 + 10, w / 2 - 13, -h / 2 + 22, w / 2 + 5, -h / 2 - 2}, false).stroke("#ffffff", 7);
    Timeline t(1);
    t.add(s.shape(name + "_art", m));
    return s.clip(name, t);
}

// Draws the picture as a vector shape instead of an emoji. Any string other than the square and
// the circle gives the triangle.
Shape shapePicture(const std::string& which, double r) {
    Shape sh;
    if (which == "🟦") sh.rect(-r * 0.85, -r * 0.85, r * 1.7, r * 1.7, 8).fill("#4dabf7").stroke("#1c7ed6", 6);
    else if (which == "🟠") sh.circle(0, 0, r).fill("#ffa94d").stroke("#e8590c", 6);
    else sh.poly({0, -r, r * 1.0, r * 0.75, -r * 1.0, r * 0.75}).fill("#69db7c").stroke("#2f9e44", 6);
    return sh;
}

void instantPage(Generator& g, const tools::InstantRow& row) {
    TapScreen p(g, row.lesson, row.page, "InstantTapPage");
    Screen& s = p.screen();
    p.instruction(row.instruction);
    k::judgeSounds(s, g);
    const bool shapes = row.counts == std::vector<int>(row.counts.size(), 1);
    const int cols = row.items > 3 ? 2 : 3;
    const double w = cols == 2 ? 560 : 400, h = cols == 2 ? 290 : 400;
    for (int i = 0; i < row.items; ++i) {
        double x = cols == 2 ? 470 + (i % 2) * 640.0 : 330 + i * 470.0;
        double y = cols == 2 ? 400 + (i / 2) * 330.0 : 560;
        const std::string& tone = c::pastels[size_t(i) % c::pastels.size()];
        p.deco(k::board(s, "place_" + fmt(w) + "_" + tone.substr(1), w, h, tone), x, y);
        const std::string& pic = row.pictures[size_t(i)];
        if (shapes) p.deco(s.shape("shape_" + std::to_string(i), shapePicture(pic, 130)), x, y);
        else p.deco(k::pictureGroup(s, pic, row.counts[size_t(i)], 84, 5), x, y);
        p.put(foundMark(s, w - 24, h - 24), "a" + std::to_string(i + 1), x, y);
    }
    p.put(feedbackClip(s, "right_badge", true), "duimc", 1660, 420);
    p.put(feedbackClip(s, "wrong_badge", false), "cuomc", 1660, 660);
    p.finish(tools::wiringOf(row), row.instruction);
}

// ---- order taps ------------------------------------------------------------------------------

void orderPage(Generator& g, const tools::OrderRow& row) {
    TapScreen p(g, row.lesson, row.page, "OrderTapPage");
    Screen& s = p.screen();
    p.instruction(row.instruction);
    k::judgeSounds(s, g);
    Shape pond;
    pond.rect(-860, -200, 1720, 400, 120).fill(Paint::linear(0, -200, 0, 200, {{0, "#a5d8ff"}, {1, "#74c0fc"}})).stroke("#ffffff", 6);
    p.deco(s.shape("pond", pond), 960, 470);
    const double home[6][2] = {{1280, 560}, {1560, 390}, {420, 400}, {820, 530}, {600, 590}, {1090, 380}};
    for (int i = 0; i < 4; ++i) {
        double size = row.sizes[size_t(i)];
        std::string fish = target(s, "fish_" + fmt(size), std::max(kHitR + 6, size * 0.6), {{k::emoji(s, row.thing, size), {0, 0}}});
        p.put(fish, "a" + std::to_string(i), home[i][0], home[i][1]);
    }
    for (int i = 0; i < 2; ++i)
        p.put(target(s, "decoy_" + std::to_string(i), kHitR + 6, {{k::emoji(s, row.decoys[size_t(i)], 84), {0, 0}}}),
              "a" + std::to_string(4 + i), home[4 + i][0], home[4 + i][1]);
    // The row where the fish line up, smallest first: line k shows fish k in slot k, joined to the one before.
    p.deco(k::text(s, "row_label", "从小到大", 40, c::navy, true, 200), 300, 790);
    Shape slot;
    slot.rect(-100, -80, 200, 160, 28).fill("#ffffffcc").stroke("#7d96bd", 4, {14, 10});
    std::string slotSym = s.shape("fish_slot", slot);
    for (int i = 0; i < 4; ++i) {
        double x = 560 + i * 300.0;
        p.deco(slotSym, x, 790);
        Timeline t(1);
        if (i > 0) {
            Shape arrow;
            arrow.poly({-290 + 100, 0, -100 - 22, 0}, false).stroke("#e03131", 6);
            arrow.poly({-100 - 8, 0, -100 - 30, -14, -100 - 30, 14}).fill("#e03131");
            t.add(s.shape("order_arrow", arrow));
        }
        t.add(k::emoji(s, row.thing, row.sizes[size_t(i)]));
        p.put(s.clip("lined_fish_" + std::to_string(i), t), "line" + std::to_string(i), x, 790);
    }
    p.finish(tools::wiringOf(row), row.instruction);
}

// ---- answer reveal and frame-only pages ------------------------------------------------------

void revealPage(Generator& g, const tools::RevealRow& row) {
    TapScreen p(g, row.lesson, row.page, "RevealPage");
    Screen& s = p.screen();
    p.instruction(row.instruction);
    const int n = int(row.pictures.size());
    const double w = n == 2 ? 700 : 470, h = 420;
    for (int i = 0; i < n; ++i) {
        double x = 960 + (i - (n - 1) / 2.0) * (w + 60);
        p.deco(k::board(s, "group_board_" + fmt(w), w, h, c::pastels[1]), x, 500);
        if (row.lesson == 8) {
            Shape plate;
            plate.ellipse(0, 30, 190, 120).fill("#ffffff").stroke("#adb5bd", 6);
            plate.ellipse(0, 30, 150, 90).stroke("#dee2e6", 3);
            p.deco(s.shape("plate", plate), x, 500);
        }
        int count = row.counts[size_t(i)];
        if (count > 0) p.deco(k::pictureGroup(s, row.pictures[size_t(i)], count, 84, count > 4 ? 3 : 2), x, 500);
        std::string caption = row.form == tools::RevealForm::Reveal ? (i == 0 ? "树上" : i == 1 ? "飞来" : "又飞来") : "";
        if (!caption.empty()) p.deco(k::text(s, "caption_" + std::to_string(i), caption, 40, c::ink, true, 300), x, 500 + h / 2 - 40);
    }
    if (row.form == tools::RevealForm::Reveal) {
        Timeline t(1);
        t.add(s.shape("answer_card", k::panel(560, 150, "#ffffff", 36, c::green)));
        t.add(k::text(s, "answer_txt", k::asRead(row.answer), 80, c::navy, true, 540));
        p.put(s.clip("answer", t), "mc", 960, 810);
    }
    p.finish(tools::wiringOf(row), row.instruction);
}

// ---- dice ------------------------------------------------------------------------------------

// The spot a token stands on: a pale disc in a dashed ring, centred on its registration point.
std::string tokenSpot(Screen& s) {
    if (s.has("token_spot")) return "token_spot";
    Shape d;
    d.circle(0, 0, kSpotR - 3).fill("#eef3fb").stroke("#9fb8d8", 4, {10, 8});
    return s.shape("token_spot", d);
}

void oneDiePage(TapScreen& p, const tools::DiceRow& row) {
    Screen& s = p.screen();
    p.put(die(s, 180), "shaizi", 250, 560);
    p.deco(k::text(s, "die_hint", "点我掷", 36, c::ink, true, 200), 250, 720);
    // The start box with the tokens, each on its spot, then twelve squares round the board: a square
    // shows its clock at the top and, below it, the spot where a token stands beside the square's
    // number, so that a token moved on stands clear of the clock the child then reads.
    p.deco(k::board(s, "start_box", 220, 300, "#ffe3b3"), 520, 560);
    p.deco(k::text(s, "start_txt", "起点", 36, c::navy, true, 200), 520, 450);
    const std::string spot = tokenSpot(s);
    const int hours[12] = {3, 7, 12, 5, 9, 1, 6, 10, 2, 8, 4, 11};
    const double squareW = 180, squareH = 12 + 2 * (kHourClockR + 6) + 8 + 2 * kSpotR + 12;
    std::string squareSym = s.shape("board_square", k::panel(squareW, squareH, "#ffffff", 24, "#c9d6ea"));
    for (int i = 0; i < 12; ++i) {
        int col = i < 6 ? i : 11 - i;
        double x = 760 + col * 200.0, top = i < 6 ? 252 : 272 + squareH;
        p.deco(squareSym, x, top + squareH / 2);
        p.deco(kp::readingClock(s, hours[i], 0, kHourClockR, kp::Numerals::Quarters), x, top + 12 + kHourClockR + 6);
        double spotY = top + squareH - 12 - kSpotR;
        p.deco(spot, x - squareW / 2 + 14 + kSpotR, spotY);
        p.deco(k::text(s, "square_num_" + std::to_string(i + 1), std::to_string(i + 1), 40, "#868e96", true, 60),
               x + squareW / 2 - 44, spotY);
    }
    // The tokens last, so that they pass over the squares; each starts on a spot in the start box.
    auto home = [](int i) { return std::pair<double, double>{470 + (i % 2) * 100.0, 530 + (i / 2) * 110.0}; };
    for (int i = 0; i < row.tokens; ++i) p.deco(spot, home(i).first, home(i).second);
    const std::vector<std::string> tokenColours = {"#f03e3e", "#1c8ef0", "#37b24d", "#ffc21a"};
    for (int i = 0; i < row.tokens; ++i) {
        Shape pawn;
        pawn.circle(0, 0, kHitR - 4).fill(kHitFill);
        pawn.ellipse(0, 22, 30, 12).fill("#1d3a6b33");
        pawn.path("M -24 22 C -24 0 -10 -4 -10 -14 L 10 -14 C 10 -4 24 0 24 22 Z")
            .fill(tokenColours[size_t(i) % 4])
            .stroke(k::darker(tokenColours[size_t(i) % 4], 0.3), 3);
        pawn.circle(0, -24, 15).fill(tokenColours[size_t(i) % 4]).stroke(k::darker(tokenColours[size_t(i) % 4], 0.3), 3);
        Timeline t(1);
        t.add(s.shape("token_art_" + std::to_string(i), pawn));
        p.put(s.clip("token_" + std::to_string(i), t), "a" + std::to_string(i + 1), home(i).first, home(i).second);
    }
}

void swatchPage(TapScreen& p, const tools::DiceRow& row) {
    Screen& s = p.screen();
    const auto& colours = tools::swatchColours();
    if (int(colours.size()) < row.swatches) throw std::runtime_error(p.fail("a colour for every swatch is needed"));
    std::string dieSym = die(s, 150);
    p.put(dieSym, "c1", 230, 400);
    p.put(dieSym, "c2", 230, 690);
    // The cells: frame k shows colour k, frame 1 the blank look.
    const double cell = 104;
    Timeline ct(row.swatches);
    ct.stopAt(1);
    for (int f = 1; f <= row.swatches; ++f) {
        Shape sq;
        sq.rect(-cell / 2, -cell / 2, cell, cell, 14).fill(kp::hexOf(colours[size_t(f - 1)])).stroke("#7d96bd", 4);
        ct.add(s.shape("cell_" + std::to_string(f), sq)).span(f, f);
    }
    std::string cellSym = s.clip("cell", ct);
    const int cols = row.cellColumns, rows = row.cells / cols;
    for (int i = 0; i < row.cells; ++i) {
        int r = i / cols, col = i % cols;
        p.put(cellSym, "b" + std::to_string(i + 1), 560 + col * 114.0, 330 + r * 114.0);
    }
    for (int r = 0; r < rows; ++r)
        p.deco(k::text(s, "row_" + std::to_string(r + 1), "第" + std::to_string(r + 1) + "次", 34, c::ink, true, 100), 430,
               330 + r * 114.0);
    // The swatches, two columns of paint pots; the first one is the eraser (the blank look).
    for (int kk = 1; kk <= row.swatches; ++kk) {
        Shape pot;
        pot.circle(0, 0, kHitR).fill(kp::hexOf(colours[size_t(kk - 1)])).stroke("#2b3a55", 4);
        if (kk == 1) pot.poly({-20, 20, 20, -20}, false).stroke("#adb5bd", 6);
        Timeline t(1);
        t.add(s.shape("swatch_" + std::to_string(kk), pot));
        p.put(s.clip("swatch_clip_" + std::to_string(kk), t), "a" + std::to_string(kk), 1310 + ((kk - 1) % 2) * 120.0,
              330 + ((kk - 1) / 2) * 114.0);
    }
    // The brush: frame k shows colour k on its bristles, the tip on its origin.
    Timeline bt(row.swatches);
    bt.stopAt(1);
    for (int f = 1; f <= row.swatches; ++f) {
        std::string col = kp::hexOf(colours[size_t(f - 1)]);
        Shape b;
        b.circle(90, 0, 58).fill(kHitFill);
        b.path("M 0 0 C 10 -18 30 -20 44 -16 L 44 16 C 30 20 10 18 0 0 Z").fill(col).stroke("#2b3a55", 3);
        b.rect(44, -12, 22, 24, 4).fill("#c3c9d2").stroke("#8a93a0", 2);
        b.rect(66, -9, 120, 18, 9).fill("#b9824f").stroke("#7d5530", 2);
        bt.add(s.shape("brush_" + std::to_string(f), b)).span(f, f).at(0, 0, 1, -40);
    }
    p.put(kp::tray(s, "brush_tray", 260, 360, "刷子"), "kuang", 1740, 560);
    p.put(s.clip("brush", bt), "pen", 1650, 560);
}

void dicePage(Generator& g, const tools::DiceRow& row) {
    TapScreen p(g, row.lesson, row.page, "DicePage");
    p.instruction(row.instruction);
    if (row.form == tools::DiceForm::OneDie) oneDiePage(p, row);
    else swatchPage(p, row);
    p.finish(tools::wiringOf(row), row.instruction);
}

void addScreens(Generator& g) {
    // Every page is an attempt of its own, and finish() closes the batch once after the last one.
    k::PageBatch batch;
    for (const auto& row : tools::tapPathPages()) batch.attempt([&] { tapPathPage(g, row); });
    // The tools:: call fetches the table row; the unqualified function of the same name, which
    // also takes the generator, draws it.
    batch.attempt([&] { freeLinkPage(g, tools::freeLinkPage()); });
    batch.attempt([&] { dotJoinPage(g, tools::dotJoinPage()); });
    for (const auto& row : tools::choicePages()) batch.attempt([&] { choicePage(g, row); });
    for (const auto& row : tools::instantPages()) batch.attempt([&] { instantPage(g, row); });
    batch.attempt([&] { orderPage(g, tools::orderPage()); });
    for (const auto& row : tools::revealPages()) batch.attempt([&] { revealPage(g, row); });
    for (const auto& row : tools::dicePages()) batch.attempt([&] { dicePage(g, row); });
    batch.finish();
}

}  // namespace

// Everything above is in an unnamed namespace, so this line is what makes the pages reachable from
// outside.
CONTENT_FAMILY(tap_pages, addScreens);
