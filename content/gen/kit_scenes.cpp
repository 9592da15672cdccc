/*
 * Builds the symbols of scene pages in a Screen and returns their names, which other pieces then
 * place on timelines. The five animated clips share one course: ends sets the stops, keys animate
 * the things from frame 2 on, and sentenceAt brings in the motion's sentence late in the clip.
 * ends runs before any picture is added, so that the click pad lies behind them. Finished clips
 * are registered under a name from fresh, while clock faces and hands are named by their radius
 * and reused.
 */
#include "content/gen/kit_scenes.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "content/gen/kit.h"

namespace gen::kit::scenes {

namespace c = gen::kit::colour;

// The name is found, not reserved: two calls with one base return the same name unless a symbol
// was added under it in between. With base1 and base3 taken the result is base2.
std::string fresh(Screen& s, const std::string& base) {
    for (int i = 1;; ++i)
        if (!s.has(base + std::to_string(i))) return base + std::to_string(i);
}

// Rows are centred one by one, so a short last row sits in the middle. Seven things of size 100 in
// rows of five have a step of 115: the first row runs from x -230 to 230 at y -57.5, the second
// holds x -57.5 and 57.5 at y 57.5. A count of 0 gives an empty list.
std::vector<std::pair<double, double>> grid(int count, double size, int perRow) {
    perRow = std::max(1, perRow);
    // The step stops growing at size 100, so larger pictures stand closer for their size. joinClip
    // repeats this formula for its gap; the two have to change together.
    double step = std::min(size, 100.0) * 1.15;
    int rows = (count + perRow - 1) / perRow;
    double h = rows * step;
    std::vector<std::pair<double, double>> out;
    for (int i = 0; i < count; ++i) {
        int r = i / perRow, col = i % perRow;
        int inRow = std::min(perRow, count - r * perRow);
        out.push_back({-inRow * step / 2 + step * (col + 0.5), -h / 2 + step * (r + 0.5)});
    }
    return out;
}

std::string pillButton(Screen& s, const std::string& label, const std::string& fill, double w, double h,
                       const std::string& picture) {
    std::string name = fresh(s, "pill");
    std::string txt = text(s, name + "_label", label, std::min(44.0, h * 0.42), c::white, true, w - 20);
    std::string pic = picture.empty() ? "" : emoji(s, picture, h * 0.55);
    // Draws one state's clip. `grow` scales the pill but not the label or picture, and `dy` shifts
    // pill, label and picture together.
    auto state = [&](const std::string& suffix, double grow, const std::string& f, double dy) {
        Shape p;
        // The shadow ignores `dy`, so the pressed pill sinks 3 px towards a shadow that stays put.
        p.rect(-w * grow / 2, -h * grow / 2 + 8, w * grow, h * grow, h * grow / 2).fill("#1d3a6b22");
        p.rect(-w * grow / 2, -h * grow / 2 + dy, w * grow, h * grow, h * grow / 2)
            .fill(Paint::linear(0, -h / 2, 0, h / 2, {{0, lighter(f, 0.2)}, {1, f}}))
            .stroke("#ffffff", 5);
        Timeline t(1);
        t.add(s.shape(name + "_" + suffix + "_art", p));
        if (pic.empty()) {
            t.add(txt).at(0, dy);
        } else {
            // the label in the room right of the picture, short of the rounded end
            double picX = -w / 2 + h * 0.5, from = picX + h * 0.3 + 6, to = w / 2 - h * 0.3;
            // For a 260 x 104 button the picture's centre is at -78, the label's room runs from
            // -40.8 to 98.8, and the label is centred at 29.
            t.add(pic).at(picX, dy);
            t.add(txt).at((from + to) / 2, dy);
        }
        return s.clip(name + "_" + suffix, t);
    };
    return s.button(name, state("up", 1, fill, 0), state("over", 1.04, lighter(fill, 0.12), 0),
                    state("down", 0.98, darker(fill, 0.1), 3));
}

// The width is estimated from the bytes of `str` before asRead changes it: "3+2=5" at size 80 gets
// 0.7 * 80 * 5 + 40 = 320. Characters of several bytes only make the box wider.
std::string sentence(Screen& s, const std::string& str, double size, const std::string& colour) {
    return text(s, fresh(s, "sentence"), asRead(str), size, colour.empty() ? c::navy : colour, true,
                std::max(200.0, size * 0.7 * double(str.size()) + 40));
}

std::string caption(Screen& s, const std::string& str, double size, double width) {
    return text(s, fresh(s, "caption"), str, size, c::ink, true, width > 0 ? width : std::max(200.0, size * double(str.size()) / 2.4));
}

std::string board(Screen& s, double w, double h, const std::string& fill) { return s.shape(fresh(s, "board"), panel(w, h, fill, 36, "#ffffff")); }

std::string arrow(Screen& s, const std::string& name, std::pair<double, double> from, std::pair<double, double> to, double bend,
                  const std::string& colour) {
    const double head = 40, halfW = 24;
    auto [x0, y0] = from;
    auto [x1, y1] = to;
    // `bend` moves the control point, not the curve itself: a bend of 60 bows the line by roughly
    // 30 at its middle.
    double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2 + bend;
    // the head points along the curve's last direction, from its control point to its end
    double dx = x1 - cx, dy = y1 - cy, len = std::hypot(dx, dy);
    // The end has to lie apart from the control point, as their distance is the divisor here.
    dx /= len, dy /= len;
    double bx = x1 - dx * head, by = y1 - dy * head;
    Shape a;
    // The line runs 6 px into the head, past its base, so that no gap shows between them. For a
    // straight arrow from (0, 0) to (200, 0) the base is at x 160 and the line ends at 166.
    a.path("M " + fmt(x0) + " " + fmt(y0) + " Q " + fmt(cx) + " " + fmt(cy) + " " + fmt(bx + dx * 6) + " " + fmt(by + dy * 6))
        .stroke(colour, 12);
    a.poly({x1, y1, bx - dy * halfW, by + dx * halfW, bx + dy * halfW, by - dx * halfW}).fill(colour).stroke(colour, 4);
    return s.shape(name, a);
}

namespace {

// The sentence of a motion, popping in at frame `at` and staying to the end.
void sentenceAt(Screen& s, Timeline& t, const Motion& m, int at, int end) {
    if (m.sentence.empty()) return;
    t.add(sentence(s, m.sentence, 72))
        .span(at, end)
        .key(Key(at).at(0, m.sentenceY).scale(0.3).alpha(0).tween())
        .key(Key(std::min(end, at + 5)).scale(1.1).alpha(1).tween())
        .key(Key(std::min(end, at + 8)).scale(1));
}

// The clip's stop frames and, for a clip clicked as a whole, the pad that takes the clicks.
void ends(Screen& s, Timeline& t, const Motion& m, int end) {
    if (m.stopOnOne) t.stopAt(1);
    t.stopAt(end);
    if (m.padW > 0 && m.padH > 0)
        t.add(s.shape("pad_" + fmt(m.padW) + "x" + fmt(m.padH), Shape().rect(-m.padW / 2, -m.padH / 2, m.padW, m.padH, 30).fill("#ffffff08")));
}

}  // namespace

// Things follow each other every 7 frames, and 10 more leave room for the sentence. For n = 3 the
// clip has 33 frames, the things start at 2, 9 and 16, and the sentence at 27.
std::string countUpClip(Screen& s, const std::string& thing, int n, double size, int perRow, const Motion& m) {
    const int every = 7, start = 2;
    const int end = start + every * n + 10;
    Timeline t(end);
    ends(s, t, m, end);
    auto at = grid(n, size, perRow);
    std::string pic = emoji(s, thing, size);
    double right = 0;
    // The count stands to the right of the widest row, at one fixed place however many things have
    // appeared.
    for (auto& p : at) right = std::max(right, p.first);
    for (int i = 0; i < n; ++i)  // the faint outlines
        t.add(pic).key(Key(1).at(at[size_t(i)].first, at[size_t(i)].second).alpha(0.22));
    for (int i = 0; i < n; ++i) {
        int f = start + every * i;
        auto [x, y] = at[size_t(i)];
        t.add(pic).span(f, end).key(Key(f).at(x, y - 30).scale(0.4).tween()).key(Key(f + 4).at(x, y).scale(1.1).tween()).key(Key(f + 6).scale(1));
        // A number ends on the frame before the next one starts, so two never overlap; the last
        // one stays to the end.
        int to = i + 1 < n ? f + every - 1 : end;
        t.add(text(s, "count_" + std::to_string(i + 1), std::to_string(i + 1), 110, c::coral, true, 160))
            .span(f, to)
            .key(Key(f).at(right + size * 1.4, 0).scale(0.6).tween())
            .key(Key(std::min(to, f + 3)).scale(1));
    }
    sentenceAt(s, t, m, end - 6, end);
    return s.clip(fresh(s, "count_up"), t);
}

std::string joinClip(Screen& s, const std::string& a, int na, const std::string& b, int nb, double size, int perRow,
                     const Motion& m) {
    const int move = 2, moved = 26, end = 44;
    Timeline t(end);
    ends(s, t, m, end);
    // The grid is that of the joined group, so its places are where the things end up. Group `a`
    // takes the first `na` of them and starts to the left, group `b` takes the rest and starts to
    // the right.
    auto at = grid(na + nb, size, perRow);
    double step = std::min(size, 100.0) * 1.15;
    double apart = step * 1.6;
    std::string pa = emoji(s, a, size), pb = emoji(s, b, size);
    for (int i = 0; i < na + nb; ++i) {
        auto [x, y] = at[size_t(i)];
        double from = i < na ? x - apart : x + apart;
        // Frames 1 and 2 hold the same place, so the clip rests on frame 1 and the movement begins
        // at frame 2.
        t.add(i < na ? pa : pb).key(Key(1).at(from, y)).key(Key(move).at(from, y).tween()).key(Key(moved).at(x, y));
    }
    // the plus between the groups while they stand apart, where the groups lie in one row
    if (na > 0 && nb > 0 && na + nb <= perRow) {
        // Both groups are shifted by equal amounts, so the middle of the final places is also the
        // middle of the starting gap. With 3 and 2 things of size 100 the neighbours end at 0 and
        // 115, start at -184 and 299, and the plus stands at 57.5.
        double mid = (at[size_t(na - 1)].first + at[size_t(na)].first) / 2;
        t.add(sign(s, "+")).span(1, move + 10).key(Key(1).at(mid, 0)).key(Key(move).tween()).key(Key(move + 10).alpha(0));
    }
    sentenceAt(s, t, m, moved + 4, end);
    return s.clip(fresh(s, "join"), t);
}

std::string makeTenClip(Screen& s, const std::string& thing, int have, int add, double size, const Motion& m) {
    const int need = 10 - have;
    // Checked before anything is drawn. `add` may not pass 10 because the waiting things are
    // counted back from the tenth place.
    if (have < 0 || need < 1 || add < need || add > 10) throw std::invalid_argument("a ten-frame takes fewer than ten and enough to fill it");
    const int move = 2, moved = 26, end = 44;
    Timeline t(end);
    ends(s, t, m, end);
    const double step = std::min(size, 100.0) * 1.15;
    auto x = [&](int place) { return (place - 4.5) * step; };
    Shape cells;
    for (int i = 0; i < 10; ++i) cells.rect(x(i) - step / 2, -step, step, step).stroke("#7d96bd", 4);
    t.add(s.shape("ten_frame_" + fmt(step), cells));
    std::string pic = emoji(s, thing, size);
    for (int i = 0; i < have; ++i) t.add(pic).at(x(i), -step / 2);
    for (int j = 0; j < add; ++j) {
        int place = 10 - add + j;  // waiting under the row's right end
        // The last `need` things wait exactly under the empty places, so they rise straight up.
        // With 8 in the frame and 5 to add, j = 3 and 4 wait at places 8 and 9 and rise there,
        // while j = 0 to 2 slide from places 5 to 7 to places 0 to 2 of the lower row.
        double toX = j >= add - need ? x(place) : x(j), toY = j >= add - need ? -step / 2 : step / 2;
        t.add(pic).key(Key(1).at(x(place), step / 2)).key(Key(move).tween()).key(Key(moved).at(toX, toY));
    }
    sentenceAt(s, t, m, moved + 4, end);
    return s.clip(fresh(s, "make_ten"), t);
}

std::string leaveClip(Screen& s, const std::string& thing, int total, int gone, double size, int perRow, double dx, double dy,
                      const Motion& m) {
    const int move = 2, moved = 30, end = 46;
    Timeline t(end);
    ends(s, t, m, end);
    auto at = grid(total, size, perRow);
    std::string pic = emoji(s, thing, size);
    for (int i = 0; i < total; ++i) {
        auto [x, y] = at[size_t(i)];
        Layer& l = t.add(pic).key(Key(1).at(x, y));
        if (i >= total - gone) {
            // Most of the fading falls in the last 8 frames: at frame 22 a thing has gone 70 % of
            // the way and still shows at 0.8.
            l.key(Key(move).tween()).key(Key(moved - 8).at(x + dx * 0.7, y + dy * 0.7).alpha(0.8).tween()).key(Key(moved).at(x + dx, y + dy).alpha(0));
            // The crossed-out copy starts at frame 8, once the thing has begun to move off its
            // place.
            crossOutFrom(s, t, pic, size, x, y, move + 6, moved);
        }
    }
    sentenceAt(s, t, m, moved + 2, end);
    return s.clip(fresh(s, "leave"), t);
}

void crossOutFrom(Screen& s, Timeline& t, const std::string& pic, double size, double x, double y, int from, int to) {
    const int end = t.frames();
    t.add(pic).span(from, end).key(Key(from).at(x, y).alpha(0).tween()).key(Key(to).alpha(kCrossedAlpha));
    t.add(crossMark(s, size)).span(from, end).key(Key(from).at(x, y).scale(0.3).alpha(0).tween()).key(Key(to).scale(1).alpha(1));
}

std::string picturesClip(Screen& s, const std::vector<std::string>& pictures) {
    int n = int(pictures.size());
    Timeline t(n);
    for (int k = 1; k <= n; ++k) {
        t.stopAt(k);
        t.add(pictures[size_t(k - 1)]).span(k, k);
    }
    return s.clip(fresh(s, "pictures"), t);
}

std::string still(Screen& s, const std::vector<std::pair<std::string, std::pair<double, double>>>& parts) {
    return s.group(fresh(s, "still"), parts);
}

namespace {

// One face is kept per radius, so the drawing may depend on nothing but `r`.
std::string clockFace(Screen& s, double r) {
    std::string name = "clock_face_" + fmt(r);
    if (s.has(name)) return name;
    Shape f;
    f.circle(0, r * 0.06, r).fill("#1d3a6b22");
    f.circle(0, 0, r).fill("#ffffff").stroke(c::blue, r * 0.08);
    for (int i = 0; i < 60; ++i) {
        // Angles run clockwise from the top, hence sine for x and minus cosine for y: 3 o'clock is
        // 90 degrees and lies at (r, 0). Every fifth mark is an hour mark, longer and thicker.
        double a = i * 6 * M_PI / 180, r0 = i % 5 ? r * 0.86 : r * 0.8;
        f.poly({r0 * std::sin(a), -r0 * std::cos(a), r * 0.9 * std::sin(a), -r * 0.9 * std::cos(a)}, false)
            .stroke(c::navy, i % 5 ? r * 0.015 : r * 0.03);
    }
    Timeline t(1);
    t.add(s.shape(name + "_art", f));
    for (int h = 1; h <= 12; ++h) {
        double a = h * 30 * M_PI / 180;
        t.add(text(s, "clock_num_" + fmt(r) + "_" + std::to_string(h), std::to_string(h), r * 0.2, c::navy, true, r * 0.4))
            .at(r * 0.66 * std::sin(a), -r * 0.66 * std::cos(a));
    }
    return s.clip(name, t);
}

// Drawn pointing up at 12 with the pivot on the origin, so a clockwise rotation alone sets the
// time. The bar reaches one width `w` past the pivot.
std::string hand(Screen& s, double r, bool hour) {
    std::string name = std::string(hour ? "hour_hand_" : "minute_hand_") + fmt(r);
    if (s.has(name)) return name;
    // Both hands end short of the numbers round the face (at 0.66 r), which stay readable under them.
    double len = hour ? r * 0.38 : r * 0.54, w = hour ? r * 0.09 : r * 0.055;
    Shape h;
    h.rect(-w / 2, -len, w, len + w, w / 2).fill(hour ? c::navy : c::coral);
    h.circle(0, 0, w * 0.9).fill(c::navy);
    return s.shape(name, h);
}

}  // namespace

// For 3:30 the hour hand turns 3 * 30 + 15 = 105 degrees and the minute hand 180. An hour of 12
// counts as 0.
std::string clock(Screen& s, double r, int h, int m) {
    Timeline t(1);
    t.add(clockFace(s, r));
    t.add(hand(s, r, true)).at(0, 0, 1, (h % 12) * 30 + m * 0.5);
    t.add(hand(s, r, false)).at(0, 0, 1, m * 6);
    return s.clip(fresh(s, "clock"), t);
}

std::string clockClip(Screen& s, double r, int h, int m, const Motion& mo) {
    const int move = 2, moved = 40, end = 52;
    Timeline t(end);
    ends(s, t, mo, end);
    t.add(clockFace(s, r));
    // The minute hand's angle includes a full turn for each hour, keeping it at twelve times the
    // hour hand's: for 3:30 it turns 1260 degrees, three and a half rounds, against 105. For 12:00
    // both are 0 and the hands stand still.
    double hourTo = (h % 12) * 30 + m * 0.5, minuteTo = (h % 12) * 360 + m * 6;
    t.add(hand(s, r, true)).key(Key(1).at(0, 0)).key(Key(move).tween()).key(Key(moved).rotation(hourTo));
    t.add(hand(s, r, false)).key(Key(1).at(0, 0)).key(Key(move).tween()).key(Key(moved).rotation(minuteTo));
    sentenceAt(s, t, mo, moved + 2, end);
    return s.clip(fresh(s, "clock_turn"), t);
}

}  // namespace gen::kit::scenes
