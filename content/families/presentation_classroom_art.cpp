// The art of the first classroom pages: each lesson's teaching picture with the buttons and clips
// its row names.
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/families/presentation_art.h"

namespace presentation_art {

namespace {


// A row of `count` things with, from frame 2, lines drawn one by one down to the row below.
std::string matchClip(Page& p, const std::string& top, int nt, const std::string& bottom, int nb, double dy) {
    // Neighbours stand 1.15 sizes apart, so with size 90 the pitch is 103.5 px. Both rows use this
    // pitch, which keeps thing i of one row straight above thing i of the other.
    const double size = 90, step = size * 1.15;
    // Each pair takes six frames from frame 2, and twelve more leave time for the ring and a rest.
    // With 5 against 4, end = 2 + 6 * 4 + 12 = 38. This is the timeline's one stop, so the caller
    // places the clip with frame(1).
    const int end = 2 + 6 * std::min(nt, nb) + 12;
    Timeline t(end);
    t.stopAt(end);
    // The longer row is centred and the shorter one starts at the same x0, so the surplus always
    // shows at the right end. Five things give x0 = -207. The product is a double before it is
    // halved, so an even count keeps its half step.
    double x0 = -step * (std::max(nt, nb) - 1) / 2;
    for (int i = 0; i < nt; ++i) t.add(k::emoji(p.s, top, size)).at(x0 + step * i, -dy / 2);
    for (int i = 0; i < nb; ++i) t.add(k::emoji(p.s, bottom, size)).at(x0 + step * i, dy / 2);
    Shape line;
    // The line stops 0.55 of a size short of each row's centre, so it doesn't run into the
    // pictures. With dy 190 it goes from -45.5 to 45.5; dy has to be more than 99 for a gap to be
    // left to bridge.
    line.poly({0, -dy / 2 + size * 0.55, 0, dy / 2 - size * 0.55}, false).stroke(c::coral, 8);
    // The line's length depends on dy, so dy is part of the shape's name and two distances don't
    // claim the same symbol.
    std::string ls = p.s.shape("match_line_" + gen::fmt(dy), line);
    for (int i = 0; i < std::min(nt, nb); ++i) {
        // Lines start at frames 2, 8, 14 and 20 for four pairs. Each grows for four frames and is
        // full two frames before the next begins. The shape is centred on 0, so it stretches from
        // the middle towards both rows at once.
        int f = 2 + 6 * i;
        t.add(ls).span(f, end).key(Key(f).at(x0 + step * i, 0).scale(1, 0.1).tween()).key(Key(f + 4).scale(1, 1));
    }
    // the one left over, ringed
    if (nt != nb) {
        Shape ring;
        ring.circle(0, 0, size * 0.62).stroke(c::orange, 7);
        // The last index of the longer row has no partner when the counts differ by one. For 5
        // against 4 that is index 4, at x 207 in the upper row. The ring appears at frame 28,
        // after the last line is complete at frame 24.
        int i = std::max(nt, nb) - 1;
        t.add(p.s.shape("ring_" + gen::fmt(size), ring)).span(end - 10, end).at(x0 + step * i, nt > nb ? -dy / 2 : dy / 2);
    }
    return p.s.clip(sc::fresh(p.s, "match"), t);
}

// A plate with `count` things that go one by one, until the plate is empty and shows 0.
std::string emptyPlate(Page& p, const std::string& thing, int count) {
    // With three things the timeline has 2 + 8 * 3 + 12 = 38 frames. The last thing has faded at
    // frame 24 and the 0 appears at frame 28, so the plate is seen empty for a moment first.
    const int every = 8, end = 2 + every * count + 12;
    Timeline t(end);
    // The stop at frame 1 keeps the plate full until something plays it, which is why lesson8 can
    // place it without frame(1).
    t.stopAt(1).stopAt(end);
    Shape plate;
    plate.ellipse(0, 16, 150, 60).fill("#1d3a6b22");
    plate.ellipse(0, 8, 150, 60).fill("#ffffff").stroke("#b9c7de", 6);
    plate.ellipse(0, 8, 105, 38).fill("#eef3fb");
    t.add(p.s.shape("plate", plate));
    auto at = sc::grid(count, 64, 3);
    for (int i = 0; i < count; ++i) {
        // The last thing in the grid goes first. With count 3, index 2 leaves at frame 2, index 1
        // at frame 10 and index 0 at frame 18. The result is never below 2, so it stays after the
        // key at frame 1.
        int gone = 2 + every * (count - 1 - i);
        Layer& l = t.add(k::emoji(p.s, thing, 64)).key(Key(1).at(at[size_t(i)].first, at[size_t(i)].second - 10));
        // The key at `gone` sets no place of its own. It marks where the movement starts, so that
        // the thing rests until then and doesn't drift from frame 1 on. Over six frames it then
        // moves 40 px right and up to y -120 while it fades out.
        l.key(Key(gone).tween()).key(Key(gone + 6).at(at[size_t(i)].first + 40, -120).alpha(0));
    }
    t.add(k::text(p.s, "zero", "0", 110, c::coral, true, 140)).span(end - 10, end).key(Key(end - 10).at(0, 0).scale(0.3).tween()).key(Key(end - 5).scale(1));
    return p.s.clip(sc::fresh(p.s, "plate"), t);
}

// A number against a number, the sign growing between them from frame 2.
std::string compareClip(Page& p, int a, int b) {
    const int end = 30;
    Timeline t(end);
    t.stopAt(end);
    // Equal numbers need their own case here and in `words` below, as lesson21 also compares 16
    // with 16.
    std::string sg = a > b ? ">" : a < b ? "<" : "=";
    // The symbol name comes from the number alone, so equal numbers share one text symbol. That is
    // fine because both sides are drawn with the same size and colour.
    t.add(k::text(p.s, "cmp_" + n(a), n(a), 96, c::navy, true, 160)).at(-170, 0);
    t.add(k::text(p.s, "cmp_" + n(b), n(b), 96, c::navy, true, 160)).at(170, 0);
    Shape circle;
    // The dashed circle has no span, so it marks the place of the sign from the start, before the
    // sign grows into it.
    circle.circle(0, 0, 62).fill("#ffffff").stroke(c::coral, 6, {14, 10});
    t.add(p.s.shape("cmp_circle", circle));
    // The sign turns upright while it grows past its size to 1.3 at frame 12, then settles to 1 at
    // frame 18. The caption starts on that same frame, so the words come once the sign is at rest.
    t.add(k::sign(p.s, sg)).span(2, end).key(Key(2).at(0, 0).scale(0.2).rotation(-90).tween()).key(Key(12).scale(1.3).rotation(0).tween()).key(Key(18).scale(1));
    std::string words = n(a) + (a > b ? "比" + n(b) + "大" : a < b ? "比" + n(b) + "小" : "和" + n(b) + "同样大");
    t.add(sc::caption(p.s, words, 34)).span(18, end).at(410, 0);
    return p.s.clip(sc::fresh(p.s, "compare"), t);
}

// Sticks: a bundle of ten tied with a band, or a single stick.
std::string stick(Page& p) {
    Shape s;
    // The stick is centred on its origin, 18 wide and 160 high. bundle relies on this for its
    // spacing and lesson19 for the pad it lays under a single stick.
    s.rect(-9, -80, 18, 160, 9).fill("#f4b860").stroke("#c98a2b", 3);
    return p.s.shape("stick", s);
}
std::string bundle(Page& p) {
    // The clip has a fixed name, so a second call on the same screen hands back the existing one.
    // The literal here must stay the same as the name given to p.s.clip below.
    if (p.s.has("bundle")) return "bundle";
    Timeline t(1);
    std::string one = stick(p);
    // The sticks stand at -45 to 45 in steps of 10. Being 18 wide they overlap and cover -54 to
    // 54, and the band of 124 px reaches 8 px past them on each side.
    for (int i = 0; i < 10; ++i) t.add(one).at(-45 + i * 10, 0);
    Shape band;
    band.rect(-62, -14, 124, 28, 10).fill(c::coral).stroke("#ffffff", 3);
    t.add(p.s.shape("band", band));
    return p.s.clip("bundle", t);
}

// Curtains that close over a reveal picture: the left half lies left of its origin, the right
// half right of it.
std::string curtain(Page& p, bool left, double w, double h) {
    // The name holds the side and the width but not the height, so a screen keeps to one height
    // for each width. lesson5 uses 200 by 140 throughout and so shares two shapes between its four
    // rows.
    std::string name = std::string(left ? "curtain_l_" : "curtain_r_") + gen::fmt(w);
    if (p.s.has(name)) return name;
    Shape s;
    // Both halves have the seam as their origin, so a page puts them at the same x and they meet
    // there. With w 200 the left one covers -200 to 0 and the right one 0 to 200.
    double x0 = left ? -w : 0;
    s.rect(x0, -h / 2, w, h, 18).fill(gen::Paint::linear(x0, 0, x0 + w, 0, {{0, "#e5484d"}, {0.5, "#ff7f6e"}, {1, "#e5484d"}})).stroke("#ffffff", 5);
    // Three fold lines at the quarter points, for the left half of width 200 at -150, -100 and
    // -50. They end 10 px inside the top and bottom edges.
    for (int i = 1; i < 4; ++i) s.poly({x0 + w * i / 4, -h / 2 + 10, x0 + w * i / 4, h / 2 - 10}, false).stroke("#c9363b", 4);
    return p.s.shape(name, s);
}

void lesson1(Page& p) {
    p.board(1120, 400, 1300, 260, 0);
    p.board(1120, 700, 1300, 260, 1);
    p.button("btn0", "数小鸡", 300, 400, 300, 110, "🐥");
    p.button("btn1", "数花朵", 300, 700, 300, 110, "🌸");
    p.put(sc::countUpClip(p.s, "🐥", 5, 96, 5), "bang0", 1040, 400).frame(1);
    p.put(sc::countUpClip(p.s, "🌸", 4, 96, 4), "bang1", 1040, 700).frame(1);
}

void lesson2(Page& p) {
    p.board(1120, 470, 1300, 460, 2);
    p.button("btn0", "小兔子", 300, 340, 300, 110, "🐰");
    p.button("btn1", "萝卜", 300, 520, 300, 110, "🥕");
    p.button("btn2", "比一比", 300, 700, 300, 110, "⚖️");
    // The distance between the two rows is shared by all three clips: mc0 lies dy / 2 above y 470,
    // mc1 dy / 2 below it, and matchClip builds its rows at the same offsets. Changing it in one
    // place only would move the pictures apart.
    const double dy = 190;
    p.put(sc::countUpClip(p.s, "🐰", 5, 90, 5), "mc0", 1060, 470 - dy / 2).frame(1);
    // A centred row of four would stand between the rabbits. Half a picture's width to the left
    // puts each carrot under one of the first four rabbits, as in matchClip, where both rows start
    // at the same x0.
    p.put(sc::still(p.s, {{k::pictureGroup(p.s, "🥕", 4, 90, 4), {-k::pictureGroupSize(1, 90, 1).first / 2, 0}}}), "mc1", 1060, 470 + dy / 2);
    p.put(matchClip(p, "🐰", 5, "🥕", 4, dy), "mc2", 1060, 470).frame(1);
    p.caption("兔子比萝卜多，萝卜比兔子少", 1120, 800);
    p.sound(1, "有5只小兔子。");
    p.sound(2, "有4个萝卜。");
    p.sound(3, "一只兔子对一个萝卜，兔子多，萝卜少。");
}

void lesson3(Page& p) {
    const char* things[] = {"🍎", "🐟", "⭐"};
    const char* words[] = {"3个苹果，是3。", "4条小鱼，是4。", "5颗星星，是5。"};
    for (int i = 0; i < 3; ++i) {
        double y = 330 + 200.0 * i;
        p.board(1120, y, 1300, 180, i);
        // Here the button is btnT<i> and the clip it belongs with is btn<i>, unlike the pages
        // where btn<i> is the button. The count is i + 3, so i = 0 stands for 3, and the sounds
        // are numbered from 1.
        p.button("btnT" + n(i), n(i + 3), 300, y, 200, 110, "🔊");
        p.put(sc::countUpClip(p.s, things[i], i + 3, 80, 5), "btn" + n(i), 1040, y).frame(1);
        p.sound(i + 1, words[i]);
    }
}

void lesson4(Page& p) {
    p.pic("🐘", 560, 300, 100, 1.4);
    p.pic("🐭", 1360, 330, 70);
    p.caption("点一点，听一听", 960, 300);
    const char* cards[] = {"5 > 3", "2 < 4", "3 = 3", "4 > 1", "1 < 5"};
    const char* words[] = {"5大于3", "2小于4", "3等于3", "4大于1", "1小于5"};
    for (int i = 0; i < 5; ++i) {
        // Three cards go in the upper row at x 480, 960 and 1440, and two in the lower at 720 and
        // 1200, each centred between two cards above. Card i is spoken by sond<i + 1>, so `cards`
        // and `words` must keep the same order.
        double x = i < 3 ? 480 + 480.0 * i : 720 + 480.0 * (i - 3), y = i < 3 ? 500 : 700;
        p.button("btn" + n(i), cards[i], x, y, 400, 130, "", k::colour::accents[size_t(i) % 6]);
        p.sound(i + 1, words[i]);
    }
}

void lesson5(Page& p) {
    // The curtains meet at x 1440 and open to the stop line: 240 px each way, the queue between them.
    const char* animals[] = {"🐶", "🐱", "🐰", "🐼", "🐵"};
    const double seam = 1440;
    // The loop variable hides the namespace alias k, yet k::emoji still resolves, because a name
    // before :: is looked up only among namespaces, types and templates. It starts at 1 since it
    // is also the ordinal on the button and the suffix of the a, b, c and mc names.
    for (int k = 1; k <= 4; ++k) {
        double y = 260 + 160.0 * (k - 1);
        p.button("a" + n(k), "第" + n(k) + "个", 220, y, 240, 110);
        Parts parts;
        for (int i = 0; i < 5; ++i) parts.push_back({k::emoji(p.s, animals[i], 72), {-176 + 88.0 * i, 0}});
        Shape ring;
        ring.circle(0, 0, 46).stroke(c::coral, 7);
        // The ring moves with the row while the queue stays the same: k = 1 puts it at -176 on the
        // first animal and k = 3 at 0 on the middle one.
        parts.push_back({p.s.shape("queue_ring", ring), {-176 + 88.0 * (k - 1), 0}});
        // The queue is added before the two curtains so that they lie over it.
        p.m.add(sc::still(p.s, parts)).name("mc" + n(k)).noMouse().at(seam, y);
        p.put(curtain(p, true, 200, 140), "b" + n(k), seam, y);
        p.put(curtain(p, false, 200, 140), "c" + n(k), seam, y);
    }
    p.caption("从左往右数，第几个是谁？", 760, 420, 40);
    // The open queue has the same animals in the same order as the hidden ones but no ring, so the
    // answer can be counted out here before a curtain opens.
    Parts queue;
    for (int i = 0; i < 5; ++i) queue.push_back({k::emoji(p.s, animals[i], 80), {-200 + 100.0 * i, 0}});
    p.deco(sc::still(p.s, queue), 760, 560);
}

void lesson6(Page& p) {
    p.board(800, 480, 760, 440, 0);
    p.board(1480, 480, 560, 440, 1);
    p.button("a1", "来了1个", 250, 400, 300, 110, "🍏");
    p.button("a2", "来了2个", 250, 600, 300, 110, "🍏");
    p.put(sc::still(p.s, {{k::pictureGroup(p.s, "🍎", 3, 96, 3), {0, 0}}}), "mc2", 800, 430).noMouse();
    p.put(sc::caption(p.s, "原来有3个", 40), "mc3", 800, 620).noMouse();
    // mc4, mc5 and the question mark mc1 stand on the same spot, so they can be read only while
    // one of them is visible. The three red apples on the left belong to both sums and have a
    // place of their own.
    p.put(sc::still(p.s, {{k::pictureGroup(p.s, "🍏", 1, 96, 1), {0, -40}}, {sc::sentence(p.s, "3+1=4", 72), {0, 130}}}), "mc4", 1480, 430).noMouse();
    p.put(sc::still(p.s, {{k::pictureGroup(p.s, "🍏", 2, 96, 2), {0, -40}}, {sc::sentence(p.s, "3+2=5", 72), {0, 130}}}), "mc5", 1480, 430).noMouse();
    p.put(sc::caption(p.s, "？", 96), "mc1", 1480, 430).noMouse();
}

void lesson7(Page& p) {
    // The numbers passed to leaveClip have to agree with the label and the sentence: 5 balloons
    // with 2 leaving go with "5-2=3". Lessons 16 and 18 follow the same pattern.
    twoRows(p, {"a1", "飞走2个", "🎈", sc::leaveClip(p.s, "🎈", 5, 2, 96, 5, 60, -260, {false, "5-2=3", 110}), "b1", 1040, -40},
            {"a2", "飞走1只", "🐦", sc::leaveClip(p.s, "🐦", 4, 1, 90, 4, 420, -120, {false, "4-1=3", 100}), "b2", 1040, -40});
}

void lesson8(Page& p) {
    const char* things[] = {"🍪", "🥚", "🍓", "🍬", "🐟", "🍎"};
    const int counts[] = {3, 2, 1, 3, 2, 1};
    for (int i = 0; i < 6; ++i) {
        double x = 480 + 480.0 * (i % 3), y = 420 + 300.0 * (i / 3);
        // The plate itself carries the name a<i + 1> and there is no separate button, so it is
        // placed with put and not with deco, which would switch off its pointer input.
        p.put(emptyPlate(p, things[i], counts[i]), "a" + n(i + 1), x, y);
    }
    p.caption("点一点盘子：一个也没有，用0表示", 960, 230);
    p.g.effect(p.s, "sond", "music_box");  // the background tune, looped by the page
}

void lesson9(Page& p) {
    p.board(1000, 370, 1000, 280, 4);
    std::string rest = sc::caption(p.s, "认一认：这些图形叫什么？", 44);
    std::string f2 = sc::still(p.s, {{sc::caption(p.s, "长方形", 44), {-220, 80}}, {sc::caption(p.s, "正方形", 44), {220, 80}},
                                     {p.s.shape("demo_rect", Shape().rect(-110, -60, 220, 110, 6).fill(c::blue)), {-220, -40}},
                                     {p.s.shape("demo_square", Shape().rect(-60, -60, 120, 120, 6).fill(c::orange)), {220, -40}}});
    Shape tri;
    tri.poly({0, -70, 75, 55, -75, 55}).fill(c::green);
    std::string f3 = sc::still(p.s, {{sc::caption(p.s, "三角形", 44), {-220, 80}}, {sc::caption(p.s, "圆", 44), {220, 80}},
                                     {p.s.shape("demo_tri", tri), {-220, -40}},
                                     {p.s.shape("demo_circle", Shape().circle(0, 0, 62).fill(c::pink)), {220, -40}}});
    // The pictures are in the order question, four-sided shapes, then triangle and circle. The two
    // buttons below describe the second and the third in that order.
    p.m.add(sc::picturesClip(p.s, {rest, f2, f3})).name("mc").noMouse().at(1000, 370);
    p.button("a1", "方方的", 300, 300, 280, 110);
    p.button("a2", "尖尖的和圆圆的", 300, 450, 360, 110);
    p.button("btnRotate", "转一转", 1700, 370, 260, 110, "🔄", c::violet);
    // 26 shapes fill exactly two rows of 13, at y 610 and 760, below the board, which ends at y
    // 510.
    shapeRows(p, 26, 610);
}

void lesson10(Page& p) {
    for (int i = 0; i < 2; ++i) {
        double y = 400 + 300.0 * i;
        // The first row counts 6 and the second 7. With seven to a line both groups stay in a
        // single row.
        int count = 6 + i;
        const char* thing = i ? "🌸" : "🐞";
        p.board(1120, y, 1300, 260, i + 2);
        p.button("btn" + n(i), "数一数", 300, y, 280, 110, thing);
        std::string a = sc::still(p.s, {{k::pictureGroup(p.s, thing, count, 90, 7), {0, 0}}});
        // The second picture moves the group 110 px left to make room for the large numeral; the
        // first keeps it centred.
        std::string b = sc::still(p.s, {{k::pictureGroup(p.s, thing, count, 90, 7), {-110, 0}},
                                        {k::text(p.s, "big_" + n(count), n(count), 150, c::coral, true, 200), {430, 0}}});
        p.m.add(sc::picturesClip(p.s, {a, b})).name("mc" + n(i)).noMouse().at(1080, y);
    }
}

void lesson11(Page& p) {
    p.board(1020, 380, 1620, 280, 1);
    p.caption("把图和数放在一起", 1020, 270);
    // Each card is one clip with its own white or coloured backing, so picture and backing move as
    // a unit. The cards 8, 9, < and > allow both "8 < 9" and "9 > 8", with the groups of eight and
    // nine pictures matching the numerals.
    p.put(sc::still(p.s, {{sc::board(p.s, 330, 190, "#ffffff"), {0, 0}}, {k::pictureGroup(p.s, "🐙", 8, 56, 4), {0, 0}}}), "btn0", 420, 420);
    p.put(sc::still(p.s, {{sc::board(p.s, 330, 190, "#ffffff"), {0, 0}}, {k::pictureGroup(p.s, "🐠", 9, 56, 5), {0, 0}}}), "btn1", 820, 420);
    p.put(sc::still(p.s, {{sc::board(p.s, 150, 150, c::cream), {0, 0}}, {k::text(p.s, "card_8", "8", 96, c::navy, true, 140), {0, 0}}}), "btn2", 1180, 420);
    p.put(sc::still(p.s, {{sc::board(p.s, 150, 150, c::cream), {0, 0}}, {k::text(p.s, "card_9", "9", 96, c::navy, true, 140), {0, 0}}}), "btn3", 1380, 420);
    p.put(sc::still(p.s, {{sc::board(p.s, 130, 130, "#ffe3ec"), {0, 0}}, {k::sign(p.s, "<"), {0, 0}}}), "btn4", 1580, 420);
    p.put(sc::still(p.s, {{sc::board(p.s, 130, 130, "#ffe3ec"), {0, 0}}, {k::sign(p.s, ">"), {0, 0}}}), "btn5", 1740, 420);
    // The target area and its caption are decoration without pointer input, so they don't take the
    // pointer from a card held over them.
    p.board(960, 720, 1300, 220, 4);
    p.caption("拖到这里：□ ○ □", 960, 720);
}

void lesson12(Page& p) {
    p.pic("🙌", 960, 330, 100, 1.3);
    p.caption("几和几合起来是10？", 960, 450);
    const char* labels[] = {"1和9", "2和8", "3和7", "4和6", "5和5"};
    for (int i = 0; i < 5; ++i) {
        double x = 290 + 335.0 * i;
        p.button("btn" + n(i), labels[i], x, 640, 300, 120, "", k::colour::accents[size_t(i) % 6]);
        // ten dots, the first ones in red
        Shape dots;
        // Dots 0 to 4 form the upper row and 5 to 9 the lower. The first i + 1 are coral, so that
        // the split fits the label: i = 2 gives 3 coral and 7 blue for "3和7", and i = 4 colours
        // exactly the upper row.
        for (int d = 0; d < 10; ++d)
            dots.circle(-96 + 48.0 * (d % 5), d < 5 ? -24 : 24, 18).fill(d < i + 1 ? c::coral : c::blue);
        p.deco(p.s.shape("dots_" + n(i), dots), x, 780);
        p.sound(i + 1, std::string(labels[i]) + "合起来是10。");
    }
}

void lesson13(Page& p) {
    p.board(1120, 520, 1340, 560, 0);  // clear of the buttons on the left
    p.button("a1", "第一幅图", 260, 420, 300, 110);
    p.button("a2", "第二幅图", 260, 620, 300, 110);
    auto picture = [&](const std::string& a, int na, const std::string& b, int nb) {
        return sc::still(p.s, {{k::pictureGroup(p.s, a, na, 84, 5), {-300, 0}}, {k::sign(p.s, "+"), {0, 0}}, {k::pictureGroup(p.s, b, nb, 84, 5), {300, 0}}});
    };
    // b1 and b2 share one place and so do c1 and c2, so only one picture and its sum should be
    // visible at a time. The sums are separate clips here, whereas lesson14 builds the sentence
    // into the picture.
    p.put(picture("🍐", 6, "🍐", 3), "b1", 1120, 430).noMouse();
    p.put(sc::sentence(p.s, "6+3=9", 96), "c1", 1120, 680).noMouse();
    p.put(picture("🍊", 4, "🍊", 5), "b2", 1120, 430).noMouse();
    p.put(sc::sentence(p.s, "4+5=9", 96), "c2", 1120, 680).noMouse();
}

void lesson14(Page& p) {
    p.board(1120, 520, 1340, 560, 2);  // clear of the buttons on the left
    p.button("a1", "小鱼", 260, 420, 280, 110, "🐟");
    p.button("a2", "小鸭", 260, 620, 280, 110, "🦆");
    auto picture = [&](const std::string& a, int na, const std::string& b, int nb, const std::string& sent) {
        return sc::still(p.s, {{k::pictureGroup(p.s, a, na, 90, 5), {-260, -80}}, {k::pictureGroup(p.s, b, nb, 90, 5), {260, -80}},
                               {sc::sentence(p.s, sent, 96), {0, 170}}});
    };
    p.put(picture("🐟", 3, "🐠", 4, "3+4=7"), "b1", 1120, 500).noMouse();
    p.put(picture("🦆", 2, "🦆", 5, "2+5=7"), "b2", 1120, 500).noMouse();
}

void lesson15(Page& p) {
    const char* kinds[] = {"🍎", "🍌", "🍇", "🐶", "🐱", "🐰", "🚗", "🚲", "✈️"};
    const int counts[] = {3, 2, 4, 5, 1, 3, 2, 4, 1};
    for (int i = 0; i < 9; ++i) {
        // Nine buttons of 180 px at a pitch of 196 leave gaps of 16 px and run from x 176 to 1744.
        // A wider button would touch its neighbour.
        double x = 176 + 196.0 * i;
        p.button("a" + n(i + 1), n(i + 1), x, 310, 180, 120, kinds[i], k::colour::accents[size_t(i) % 6]);
        // All nine panels lie at the same place with an opaque board behind each, so the one on
        // top hides the others. `kinds` and `counts` are read with the same index and must stay in
        // step.
        p.put(sc::still(p.s, {{sc::board(p.s, 1200, 360, "#ffffff"), {0, 0}},
                              {k::pictureGroup(p.s, kinds[i], counts[i], 96, 5), {-200, 0}},
                              {k::text(p.s, "kind_count_" + n(i), "有" + n(counts[i]) + "个", 96, c::coral, true, 360), {330, 0}}}),
              "b" + n(i + 1), 960, 640)
            .noMouse();
    }
    p.caption("点一点上面的东西，看一看有几个", 960, 640);
}

void lesson16(Page& p) {
    twoRows(p, {"a1", "来了", "➕", sc::joinClip(p.s, "🦆", 3, "🦆", 2, 90, 5, {false, "3+2=5", 110}), "b1", 1080, -40},
            {"a2", "走了", "➖", sc::leaveClip(p.s, "🦆", 5, 2, 90, 5, 480, 0, {false, "5-2=3", 110}), "b2", 1040, -40});
}

void lesson17(Page& p) {
    p.board(1120, 520, 1300, 600, 1);
    const char* labels[] = {"飞来2只", "又来3只", "又来1只", "一共几只"};
    const char* words[] = {"树上飞来了2只小鸟。", "又飞来了3只。", "又飞来了1只。", "2加3加1等于6，一共6只。"};
    for (int i = 1; i <= 4; ++i) {
        p.button("btn" + n(i), labels[i - 1], 280, 280 + 165.0 * (i - 1), 300, 110);
        p.sound(i, words[i - 1]);
    }
    // Builds one state of the tree. A count of 0 or an empty sentence adds no part, so the same
    // code serves the bare tree and the full sum, and birds that are already there keep their
    // place from one picture to the next.
    auto birds = [&](int a, int b, int c2, const std::string& sent) {
        std::vector<std::pair<std::string, std::pair<double, double>>> parts{{k::emoji(p.s, "🌳", 100), {-420, -80}}};
        if (a) parts.push_back({k::pictureGroup(p.s, "🐦", a, 84, 5), {-180, -120}});
        if (b) parts.push_back({k::pictureGroup(p.s, "🐤", b, 84, 5), {120, -120}});
        if (c2) parts.push_back({k::pictureGroup(p.s, "🐧", c2, 84, 5), {360, -120}});
        if (!sent.empty()) parts.push_back({sc::sentence(p.s, sent, 96), {0, 140}});
        return sc::still(p.s, parts);
    };
    // One picture more than there are buttons: the bare tree comes first, and then one for each
    // button. The fifth nests the fourth and adds the answer below it, so the birds don't shift
    // when it appears.
    p.m.add(sc::picturesClip(p.s, {birds(0, 0, 0, ""), birds(2, 0, 0, "2"), birds(2, 3, 0, "2+3=5"), birds(2, 3, 1, "2+3+1=6"),
                                   sc::still(p.s, {{birds(2, 3, 1, "2+3+1=6"), {0, 0}}, {sc::caption(p.s, "一共6只", 56), {0, 250}}})}))
        .name("mc")
        .noMouse()
        .at(1120, 500);
}

void lesson18(Page& p) {
    p.pic("🚌", 300, 255, 100, 1.2);  // above the buttons, clear of the boards
    // The joining row shows 3 + 2 and the leaving row 6 - 3, the same figures that the two sounds
    // below speak.
    twoRows(p, {"btnT0", "上车", "⬆️", sc::joinClip(p.s, "🧑", 3, "🧒", 2, 80, 5, {false, "3+2=5", 95}), "mc0", 1080, -30},
            {"btnT1", "下车", "⬇️", sc::leaveClip(p.s, "🧑", 6, 3, 80, 6, 420, 0, {false, "6-3=3", 95}), "mc1", 1040, -30});
    p.sound(1, "车上有3人，上来了2人，3加2等于5。");
    p.sound(2, "车上有6人，下去了3人，6减3等于3。");
}

void lesson19(Page& p) {
    // The trays, the number and the labels take no pointer input. Only btn0 to btn3, the bundle
    // and the three single sticks, are left to be picked up.
    p.put(sc::still(p.s, {{sc::board(p.s, 380, 420, "#d6e9ff"), {0, 0}}}), "btn4", 760, 520).noMouse();
    p.put(sc::still(p.s, {{sc::board(p.s, 380, 420, "#ffe3b3"), {0, 0}}}), "btn5", 1160, 520).noMouse();
    p.put(sc::still(p.s, {{sc::board(p.s, 260, 160, "#ffffff"), {0, 0}}, {k::text(p.s, "num13", "13", 110, c::navy, true, 240), {0, 0}}}), "btn6", 1620, 520).noMouse();
    p.put(sc::caption(p.s, "十位", 48), "btnT0", 760, 260).noMouse();
    p.put(sc::caption(p.s, "个位", 48), "btnT1", 1160, 260).noMouse();
    p.put(sc::caption(p.s, "1个十和3个一是13", 44, 700), "btnT2", 1160, 810).noMouse();
    p.put(bundle(p), "btn0", 240, 420);
    // A clip (pointer events go to clips), with a hardly visible pad so that a thin stick is easy to take.
    std::string pad = p.s.shape("stick_pad", Shape().rect(-34, -86, 68, 172, 20).fill("#ffffff08"));
    std::string single = sc::still(p.s, {{pad, {0, 0}}, {stick(p), {0, 0}}});
    // One clip is placed three times, at x 240, 300 and 360. At a pitch of 60 the 68 px pads
    // overlap by 8 px. With the one bundle of ten the three sticks make 13.
    for (int i = 1; i <= 3; ++i) p.put(single, "btn" + n(i), 180 + 60.0 * i, 680);
}

void lesson20(Page& p) {
    p.board(1120, 520, 1300, 560, 5);
    p.button("a1", "合起来", 300, 520, 280, 110, "🌼");
    p.put(sc::joinClip(p.s, "🌸", 12, "🌼", 3, 84, 5, {false, "12+3=15", 210}), "b1", 1080, 450).frame(1);
}

void lesson21(Page& p) {
    // The pairs cover the three outcomes of compareClip: 15 > 12, 9 < 13 and 16 = 16.
    const int pairs[3][2] = {{15, 12}, {9, 13}, {16, 16}};
    for (int i = 0; i < 3; ++i) {
        double y = 330 + 220.0 * i;
        p.board(1120, y, 1100, 200, i);
        p.button("btn" + n(i), "比一比", 360, y, 280, 110, "⚖️");
        p.put(compareClip(p, pairs[i][0], pairs[i][1]), "mc" + n(i), 1120, y - 14).frame(1);
    }
}

void lesson22(Page& p) {
    p.button("btn0", "9和4", 480, 300, 280, 110);
    p.button("btn1", "凑成十", 960, 300, 280, 110);
    p.button("btn2", "十加几", 1440, 300, 280, 110);
    for (int i = 0; i < 3; ++i) p.board(480 + 480.0 * i, 600, 440, 420, i);
    p.put(sc::still(p.s, {{k::pictureGroup(p.s, "🍓", 9, 64, 5), {0, -80}}, {k::pictureGroup(p.s, "🍒", 4, 64, 4), {0, 110}}}), "mc0", 480, 600).noMouse();
    // Nine strawberries in rows of five leave one gap at the end of the second row. The single
    // cherry is placed there to fill up the ten, and the three that remain appear in the next
    // panel as 10 + 3.
    p.put(sc::still(p.s, {{k::pictureGroup(p.s, "🍓", 9, 64, 5), {0, -80}}, {k::pictureGroup(p.s, "🍒", 1, 64, 1), {150, -40}},
                          {sc::caption(p.s, "拿1个凑成10", 36), {0, 110}}}),
          "mc1", 960, 600)
        .noMouse();
    p.put(sc::still(p.s, {{sc::sentence(p.s, "10+3=13", 80), {0, -40}}, {sc::sentence(p.s, "9+4=13", 80, c::coral), {0, 80}}}), "mc2", 1440, 600).noMouse();
}

void lesson24(Page& p) {
    // Hour and minute for each clock. The half hour is 8 and 30, to match "8时半" and the spoken
    // line with the hour hand between 8 and 9.
    const int times[3][2] = {{3, 0}, {6, 0}, {8, 30}};
    const char* labels[] = {"3时", "6时", "8时半"};
    const char* words[] = {"分针指着12，时针指着3，是3时。", "分针指着12，时针指着6，是6时。", "分针指着6，时针在8和9中间，是8时半。"};
    for (int i = 0; i < 3; ++i) {
        double x = 480 + 480.0 * i;
        p.button("btn" + n(i), labels[i], x, 300, 260, 110, "⏰");
        p.put(sc::clockClip(p.s, 170, times[i][0], times[i][1], {false, labels[i], 240}), "mc" + n(i), x, 560).frame(1);
        p.sound(i + 1, words[i]);
    }
}

}  // namespace

void twoRows(Page& p, const Row& top, const Row& bottom) {
    // The lower board takes the tone after the upper one, so the two differ. Lesson 7 gives tones
    // 1 and 2, lesson 18 gives 0 and 1.
    int tone = p.row.lesson % 3;
    for (const Row* r : {&top, &bottom}) {
        // The row is told by its address, so `top` and `bottom` must be two separate objects.
        // Boards 280 high at y 420 and 730 leave 30 px between them, and clipY is an offset from
        // the row: -40 puts the clips at 380 and 690.
        double y = r == &top ? 420 : 730;
        p.board(1120, y, 1300, 280, tone++);
        p.button(r->button, r->label, 300, y, 300, 110, r->picture);
        p.put(r->clip, r->clipName, r->clipX, y + r->clipY).frame(1);
    }
}

void shapeRows(Page& p, int count, double top) {
    const std::string fills[] = {c::blue, c::orange, c::green, c::pink, c::violet, c::teal, c::coral};
    const int perRow = 13;
    const double step = 136;
    for (int i = 0; i < count; ++i) {
        int row = i / perRow, col = i % perRow;
        // The last row may be shorter and is centred by its own number of shapes. With 15 shapes
        // the second row has two, at x 892 and 1028; a full row runs from 144 to 1776. Dividing by
        // 2.0 keeps the half step an even number needs.
        int inRow = std::min(perRow, count - row * perRow);
        double x = 960 + (col - (inRow - 1) / 2.0) * step, y = top + row * 150.0;
        // Seven colours and four kinds of shape have no common factor, so a pairing of kind and
        // colour comes back only after 28 shapes. The 26 of lesson9 are all different.
        const std::string& fill = fills[size_t(i) % 7];
        Shape sh;
        switch (i % 4) {
            case 0: sh.rect(-56, -34, 112, 68, 6); break;                 // rectangle
            case 1: sh.rect(-46, -46, 92, 92, 6); break;                  // square
            case 2: sh.poly({0, -52, 56, 44, -56, 44}); break;            // triangle
            default: sh.circle(0, 0, 48); break;                          // circle
        }
        sh.fill(fill).stroke(gen::kit::darker(fill, 0.2), 4);
        // The drawing is wrapped in a clip of one frame because pointer events go to clips, and
        // these shapes are to be dragged. Drawing and clip need different names on the screen,
        // hence shape_art<i> and shape<i>.
        Timeline t(1);
        t.add(p.s.shape("shape_art" + n(i), sh));
        p.put(p.s.clip("shape" + n(i), t), "btn" + n(i), x, y);
    }
}

void classroomArt(Page& p) {
    // Each case returns, so none can fall through into the next. A lesson number without a case,
    // such as 23, throws with the number in the message, so a row can't silently produce a page
    // without its art.
    switch (p.row.lesson) {
        case 1: return lesson1(p);
        case 2: return lesson2(p);
        case 3: return lesson3(p);
        case 4: return lesson4(p);
        case 5: return lesson5(p);
        case 6: return lesson6(p);
        case 7: return lesson7(p);
        case 8: return lesson8(p);
        case 9: return lesson9(p);
        case 10: return lesson10(p);
        case 11: return lesson11(p);
        case 12: return lesson12(p);
        case 13: return lesson13(p);
        case 14: return lesson14(p);
        case 15: return lesson15(p);
        case 16: return lesson16(p);
        case 17: return lesson17(p);
        case 18: return lesson18(p);
        case 19: return lesson19(p);
        case 20: return lesson20(p);
        case 21: return lesson21(p);
        case 22: return lesson22(p);
        case 24: return lesson24(p);
        default: throw std::runtime_error("lesson " + std::to_string(p.row.lesson) + " ketang1: no classroom picture");
    }
}

}  // namespace presentation_art
