// The art of the scene pages: the picture that opens each lesson, with the controls its row names.
#include <stdexcept>
#include <string>
#include <vector>

#include "content/families/presentation_art.h"

namespace presentation_art {

namespace {


// A cover that a click takes away: a gift-wrapped lid over what lies beneath.
std::string cover(Page& p, double w, double h, const std::string& fill) {
    // Each symbol of the cover takes its name from this one, so several covers of different size
    // and colour can share a page; scene3 and scene23 place five each.
    std::string name = sc::fresh(p.s, "cover");
    // Builds one button state. The three states differ only in the fill, lighter when hovered and
    // darker when pressed, so the lid keeps its size and place under the pointer.
    auto state = [&](const std::string& suffix, const std::string& f) {
        Shape s;
        // The shadow goes in first and sits 8 px lower, so the lid hides all but a strip along its
        // bottom edge.
        s.rect(-w / 2, -h / 2 + 8, w, h, 28).fill("#1d3a6b22");
        s.rect(-w / 2, -h / 2, w, h, 28).fill(f).stroke("#ffffff", 6);
        s.rect(-16, -h / 2, 32, h).fill(c::yellow);
        s.rect(-w / 2, -16, w, 32).fill(c::yellow);
        Timeline t(1);
        t.add(p.s.shape(name + "_" + suffix + "_art", s));
        // The question mark sits above the middle to clear the horizontal ribbon: for a cover 420
        // high it stands at -420 / 4 - 10 = -115, while the ribbon reaches only up to -16.
        t.add(k::text(p.s, "cover_q", "?", 110, c::white, true, 140)).at(0, -h / 4 - 10);
        return p.s.clip(name + "_" + suffix, t);
    };
    return p.s.button(name, state("up", fill), state("over", k::lighter(fill, 0.15)), state("down", k::darker(fill, 0.1)));
}

// A meadow strip along the lower part of the scene.
void meadow(Page& p) {
    // Drawn in page coordinates and placed at 0, 0, so the gradient's 700 to 880 matches the strip
    // itself. Scenes call this first so that their pictures and boards lie over the grass.
    Shape g;
    g.rect(48, 700, 1824, 180, 40).fill(gen::Paint::linear(0, 700, 0, 880, {{0, "#c8ecb0"}, {1, "#a6dc8c"}}));
    p.deco(p.s.shape("meadow", g.role("scenery")), 0, 0);
}

void scene1(Page& p) {
    meadow(p);
    p.pic("🐔", 380, 560, 100, 1.6);
    p.board(1100, 480, 1100, 320, 0);
    // The instance name is part of the contract with the row: checkControls throws if a name the
    // row wires is not placed on the page. Rename a control here only together with the table.
    p.put(sc::countUpClip(p.s, "🐥", 5, 100, 5, {true, "", 0, 1000, 280}), "bang", 1040, 480);
    p.caption("点一点小鸡", 1100, 700);
}

void scene2(Page& p) {
    meadow(p);
    p.button("a1", "看一看", 300, 400, 280, 110, "👀");
    p.button("a2", "一个对一个", 300, 600, 380, 110, "🔗");
    // The scattered picture holds the same five rabbits and four carrots as the lined-up one
    // below; change the counts in both.
    Parts scattered{{k::emoji(p.s, "🐰", 90), {-320, -140}}, {k::emoji(p.s, "🐰", 90), {-60, -170}}, {k::emoji(p.s, "🐰", 90), {180, -120}},
                    {k::emoji(p.s, "🐰", 90), {380, -180}}, {k::emoji(p.s, "🐰", 90), {-200, -40}},
                    {k::emoji(p.s, "🥕", 90), {-300, 150}}, {k::emoji(p.s, "🥕", 90), {0, 120}}, {k::emoji(p.s, "🥕", 90), {250, 170}},
                    {k::emoji(p.s, "🥕", 90), {420, 110}}};
    Parts lined;
    // Rabbits stand at -240, -120, 0, 120 and 240, but the carrots and lines below stop at 120.
    // The rabbit at 240 is therefore left without a partner, which is what the caption says.
    for (int i = 0; i < 5; ++i) lined.push_back({k::emoji(p.s, "🐰", 90), {-240 + 120.0 * i, -120}});
    Shape lines;
    for (int i = 0; i < 4; ++i) {
        lined.push_back({k::emoji(p.s, "🥕", 90), {-240 + 120.0 * i, 120}});
        lines.poly({-240 + 120.0 * i, -60, -240 + 120.0 * i, 60}, false).stroke(c::coral, 7);
    }
    lined.push_back({p.s.shape("pair_lines", lines), {0, 0}});
    lined.push_back({sc::caption(p.s, "兔子多，萝卜少", 44), {0, 240}});
    // The pictures are listed in the order of the buttons a1 and a2: scattered for looking, then
    // lined up for pairing.
    p.m.add(sc::picturesClip(p.s, {sc::still(p.s, scattered), sc::still(p.s, lined)})).name("mc").noMouse().at(1150, 430);
}

void scene3(Page& p) {
    const char* things[] = {"🍎", "🐟", "🌸", "⭐", "🎈"};
    for (int i = 0; i < 5; ++i) {
        // Column centres run from 300 to 1620. Boards 290 wide at a pitch of 330 leave a gap of 40
        // between neighbours.
        double x = 300 + 330.0 * i;
        p.board(x, 520, 290, 420, i);
        p.group(things[i], i + 1, x, 470, 64, 2);
        p.deco(k::text(p.s, "scene_num_" + n(i + 1), n(i + 1), 96, c::navy, true, 140), x, 660);
        // The cover has the board's size and is placed after the pictures and the numeral, so it
        // hides both until it is taken away. Names count from 0 but amounts from 1: btn0 hides one
        // apple, btn4 five balloons.
        p.put(cover(p, 290, 420, k::colour::accents[size_t(i) % 6]), "btn" + n(i), x, 520);
    }
}

void scene4(Page& p) {
    meadow(p);
    // The length comes from the row, while the keys below are fixed. The last one is at 52, so a
    // row with an earlier rest frame would stop the scene before the second word has grown to full
    // size.
    p.m.frames(p.row.scene.restFrame).stopAt(p.row.scene.restFrame);
    // The elephant comes in from beyond the left edge and the monkey from beyond the right, both
    // arriving at frame 30. The scales 2.2 and 0.9 exaggerate the difference the words then name.
    p.m.add(k::emoji(p.s, "🐘", 100)).noMouse().key(Key(1).at(-200, 560).scale(2.2).tween()).key(Key(30).at(620, 560));
    p.m.add(k::emoji(p.s, "🐒", 100)).noMouse().key(Key(1).at(2100, 620).scale(0.9).tween()).key(Key(30).at(1320, 620));
    // The words follow one another: this one starts six frames after the animals stop and is full
    // size at 44, the frame on which the other begins.
    p.m.add(sc::caption(p.s, "大", 96)).noMouse().span(36, p.row.scene.restFrame).key(Key(36).at(620, 300).scale(0.3).tween()).key(Key(44).scale(1));
    p.m.add(sc::caption(p.s, "小", 72)).noMouse().span(44, p.row.scene.restFrame).key(Key(44).at(1320, 460).scale(0.3).tween()).key(Key(52).scale(1));
}

void scene5(Page& p) {
    // This k hides the namespace alias only as a plain name. In k::emoji the compiler looks for a
    // namespace or type before the ::, so the calls below still reach the kit.
    for (int k = 1; k <= 4; ++k) {
        double y = 260 + 160.0 * (k - 1);
        Shape lane;
        lane.rect(-760, -62, 1520, 124, 30).fill("#8a94a6");
        lane.poly({-720, 0, 720, 0}, false).stroke("#ffffff", 6, {40, 30});
        p.deco(p.s.shape("lane", lane), 1140, y);
        p.button("a" + n(k), "第" + n(k) + "道", 220, y, 240, 110);
        // Both cars are placed at the same point; the 60 px to the left or right is drawn inside
        // their clips. Equal positions for b and c thus mean side by side, 120 px apart.
        p.put(sc::still(p.s, {{k::emoji(p.s, "🚗", 96), {-60, 0}}}), "b" + n(k), 1350, y);
        p.put(sc::still(p.s, {{k::emoji(p.s, "🚙", 96), {60, 0}}}), "c" + n(k), 1350, y);
    }
}

void scene6(Page& p) {
    meadow(p);
    p.pic("🧺", 360, 620, 100, 1.5);
    p.board(1100, 460, 1100, 400, 0);
    // The counts and the sentence are given separately, so 3, 2 and "3+2=5" must be changed
    // together. The same holds for the other joining and leaving scenes.
    p.put(sc::joinClip(p.s, "🍎", 3, "🍏", 2, 100, 5, {true, "3+2=5", 150, 1000, 380}), "bang", 1100, 400);
    p.caption("点一点苹果", 1100, 730);
}

void scene7(Page& p) {
    meadow(p);
    p.pic("👧", 1100, 720, 100, 1.2);
    p.put(sc::leaveClip(p.s, "🎈", 5, 2, 100, 5, 40, -220, {true, "5-2=3", 140, 700, 360}), "bang", 1100, 470);
    p.caption("点一点气球", 1500, 760);
}

void scene8(Page& p) {
    p.button("a1", "2条", 300, 330, 240, 110, "🐟");
    p.button("a2", "1条", 300, 500, 240, 110, "🐟");
    p.button("a3", "0条", 300, 670, 240, 110, "⭕");
    Shape bowl;
    bowl.ellipse(0, 0, 330, 230).fill("#d6f0ffcc").stroke("#7fb8e0", 8);
    bowl.ellipse(0, 150, 240, 40).fill("#f2d49b");
    std::string b = p.s.shape("bowl", bowl);
    std::vector<std::string> frames;
    // Counts down so that the frames come in the order of the buttons: a1 has two fish, a2 one, a3
    // none.
    for (int f = 2; f >= 0; --f) {
        Parts parts{{b, {0, 0}}};
        // For zero the group is left out, which leaves an empty bowl beside the numeral 0.
        if (f) parts.push_back({k::pictureGroup(p.s, "🐟", f, 100, 2), {0, -10}});
        parts.push_back({k::text(p.s, "fish_" + n(f), n(f), 150, c::coral, true, 200), {480, 0}});
        frames.push_back(sc::still(p.s, parts));
    }
    p.m.add(sc::picturesClip(p.s, frames)).name("mc").noMouse().at(1050, 520);
}

void scene9(Page& p) {
    p.board(960, 380, 1100, 300, 4);
    Shape house;
    // Dashed strokes without a fill, so the house and sun read as outlines to build on. They span
    // -130 to 130 in height and fit the board, which is 300 high.
    house.poly({-160, -20, 0, -130, 160, -20}).stroke("#7d96bd", 5, {14, 10});
    house.rect(-130, -20, 260, 150).stroke("#7d96bd", 5, {14, 10});
    house.circle(260, -80, 50).stroke("#7d96bd", 5, {14, 10});
    p.deco(p.s.shape("house_outline", house), 720, 380);
    p.caption("拼一拼小房子和太阳", 1270, 380, 40);
    p.button("btnRotate", "转一转", 1680, 380, 260, 110, "🔄", c::violet);
    shapeRows(p, 26, 640);
}

void scene10(Page& p) {
    meadow(p);
    p.board(620, 480, 700, 380, 0);
    p.board(1360, 480, 700, 380, 1);
    p.group("🐞", 6, 620, 450, 96, 3);
    p.group("🌼", 7, 1360, 450, 90, 4);
    p.caption("6只瓢虫", 620, 620);
    p.caption("7朵花", 1360, 620);
}

void scene11(Page& p) {
    p.m.frames(p.row.scene.restFrame).stopAt(p.row.scene.restFrame);
    Shape sea;
    sea.rect(48, 200, 1824, 660, 40).fill(gen::Paint::linear(0, 200, 0, 860, {{0, "#bfe9ff"}, {1, "#7fc6ef"}}));
    p.deco(p.s.shape("sea", sea.role("scenery")), 0, 0);
    // The counting clip scene1 uses as a control; here it has no name and takes no presses.
    p.m.add(sc::countUpClip(p.s, "🐙", 9, 96, 5, {false, "", 0})).noMouse().at(900, 520);
}

void scene12(Page& p) {
    p.board(620, 500, 520, 460, 0);
    p.board(1300, 500, 520, 460, 1);
    p.pic("🖐️", 620, 460, 100, 2.0);
    p.pic("🖐️", 1300, 460, 100, 2.0);
    p.deco(k::text(p.s, "hand_5", "5", 96, c::navy, true, 140), 620, 660);
    p.deco(k::text(p.s, "hand_5", "5", 96, c::navy, true, 140), 1300, 660);
    p.put(cover(p, 520, 460, c::orange), "btn0", 620, 500);
    p.put(cover(p, 520, 460, c::green), "btn1", 1300, 500);
    // The covers end at 500 + 460 / 2 = 730, so the sentence at 810 lies below them and is not
    // hidden.
    p.sentence("5+5=10", 960, 810, 80);
}

void scene13(Page& p) {
    meadow(p);
    p.pic("🌳", 300, 560, 100, 2.2);
    // The groups stand 1.6 places apart on either side at rest: twelve places wide in all.
    p.board(1160, 460, 1380, 420, 3);
    p.put(sc::joinClip(p.s, "🍐", 6, "🍋", 3, 90, 9, {true, "6+3=9", 200, 1320, 400}), "bang", 1160, 400);
}

void scene14(Page& p) {
    Shape pond;
    pond.ellipse(960, 520, 760, 300).fill(gen::Paint::radial(960, 520, 60, 760, {{0, "#bfe9ff"}, {1, "#6fb9e6"}}));
    p.deco(p.s.shape("pond", pond.role("scenery")), 0, 0);
    p.group("🐟", 4, 700, 520, 96, 2);
    p.group("🐠", 3, 1220, 520, 96, 2);
    p.caption("左边4条，右边3条", 960, 790);
}

void scene15(Page& p) {
    p.board(560, 690, 640, 300, 0);
    p.board(1360, 690, 640, 300, 2);
    p.caption("水果", 560, 580, 48);
    p.caption("动物", 1360, 580, 48);
    // Fruit and animals alternate, so even button numbers are fruit and odd ones animals: btn0 is
    // the apple, btn1 the dog. Reordering this list changes what each button number stands for.
    const char* things[] = {"🍎", "🐶", "🍌", "🐱", "🍇", "🐰"};
    for (int i = 0; i < 6; ++i) p.put(sc::still(p.s, {{k::emoji(p.s, things[i], 100), {0, 0}}}), "btn" + n(i), 460 + 200.0 * i, 340);
}

void scene16(Page& p) {
    p.button("a1", "加", 300, 420, 220, 110, "➕");
    p.button("a2", "减", 300, 620, 220, 110, "➖");
    // The two swim over to the three along an arc above them; of the five, the two that go are
    // crossed out, an arrow off to the right after them. Arrows with heads: a bare bar between two
    // groups reads as a minus sign.
    Parts add{{k::pictureGroup(p.s, "🦆", 3, 100, 3), {-300, 0}}, {k::pictureGroup(p.s, "🦆", 2, 100, 2), {300, 0}},
              {sc::arrow(p.s, "come_arrow", {300, -80}, {-230, -80}, -120, c::green), {0, 0}},
              {sc::sentence(p.s, "3+2=5", 96), {0, 200}}};
    Parts sub{{k::pictureGroup(p.s, "🦆", 5, 100, 5, 2), {-60, 0}},
              {sc::arrow(p.s, "go_arrow", {270, -20}, {450, -20}, 0, c::coral), {0, 0}},
              {sc::sentence(p.s, "5-2=3", 96), {0, 200}}};
    p.m.add(sc::picturesClip(p.s, {sc::still(p.s, add), sc::still(p.s, sub)})).name("mc").noMouse().at(1150, 440);
}

// The two-step animation of the row's scene: things already there, a first group that comes, a
// second that comes or goes; the sentence of each step shows on its rest frame.
void twoStep(Page& p, const std::string& here, int nh, const std::string& first, int n1, const std::string& second, int n2,
             bool secondGoes, const std::string& s1, const std::string& s2) {
    const int half = presentation::kStepHalfway, end = presentation::kStepEnd;
    Timeline t(end);
    // Three rests: frame 1 shows only the things already there, half the result of the first step,
    // end that of the second.
    t.stopAt(1).stopAt(half).stopAt(end);
    const double size = 90, step = size * 1.15;
    // Counts the places in the row. Those who go take none of their own, as they are among those
    // already standing: 2+3+1 needs 6 places, but 5+2 followed by -3 needs 7.
    int total = nh + n1 + (secondGoes ? 0 : n2);
    // Centres the row on the clip's origin. With 6 places and a step of 103.5 it runs from -258.75
    // to 258.75.
    double x0 = -step * (total - 1) / 2;
    // Those that go move off to the right and fade; where they stood they stay crossed out.
    auto goes = [&](Layer& l, const std::string& pic, double x) {
        // Holds the thing still through the halfway rest, then sends it off. Keys are added in
        // rising frame order, so call this only after the layer has its arrival keys.
        l.key(Key(half + 1).tween()).key(Key(end - 4).at(x + 700, 0).alpha(0));
        sc::crossOutFrom(p.s, t, pic, size, x, 0, half + 5, end - 4);
    };
    for (int i = 0; i < nh; ++i) {
        Layer& l = t.add(k::emoji(p.s, here, size)).key(Key(1).at(x0 + step * i, 0));
        // The last n2 places leave, whichever group they belong to. In scene18, 5 + 2 - 3 = 4, so
        // the place with index 4 goes from the first group and both newcomers, 5 and 6, go with
        // it.
        if (secondGoes && i >= nh + n1 - n2) goes(l, k::emoji(p.s, here, size), x0 + step * i);
    }
    for (int i = 0; i < n1; ++i) {
        double x = x0 + step * (nh + i);
        // Newcomers start on frame 2, so the first rest does not show them, and land four frames
        // before the halfway stop, so the row stands still when the sum appears.
        Layer& l = t.add(k::emoji(p.s, first, size)).span(2, end).key(Key(2).at(x + 500, -300).alpha(0).tween()).key(Key(half - 4).at(x, 0).alpha(1));
        if (secondGoes && nh + i >= nh + n1 - n2) goes(l, k::emoji(p.s, first, size), x);
    }
    if (!secondGoes)
        for (int i = 0; i < n2; ++i) {
            double x = x0 + step * (nh + n1 + i);
            t.add(k::emoji(p.s, second, size)).span(half + 1, end).key(Key(half + 1).at(x + 500, -300).alpha(0).tween()).key(Key(end - 4).at(x, 0).alpha(1));
        }
    // Each sentence lives on a single frame, so the first sum disappears as soon as the second
    // step starts to play.
    t.add(sc::sentence(p.s, s1, 80)).span(half, half).at(0, 170);
    t.add(sc::sentence(p.s, s2, 80)).span(end, end).at(0, 170);
    p.m.add(p.s.clip("mc_13", t, "mc_13")).name("mc").noMouse().at(1100, 450);
}

void scene17(Page& p) {
    meadow(p);
    p.pic("🌳", 260, 520, 100, 2.4);
    p.button("btnT0", "飞来了", 1300, 780, 260, 110, "🐦");
    p.button("btnT1", "又飞来", 1600, 780, 260, 110, "🐦");
    twoStep(p, "🐦", 2, "🐤", 3, "🐧", 1, false, "2+3=5", "2+3+1=6");
}

void scene18(Page& p) {
    p.pic("🚌", 300, 460, 100, 2.2);
    p.caption("车站", 300, 640, 48);
    p.button("btnT0", "上车", 1300, 780, 240, 110, "⬆️");
    p.button("btnT1", "下车", 1600, 780, 240, 110, "⬇️");
    // When the second group goes, twoStep never reads a picture for it: the three who get off are
    // taken from the seven already standing.
    twoStep(p, "🧑", 5, "🧒", 2, "", 3, true, "5+2=7", "7-3=4");
}

void scene19(Page& p) {
    p.button("a1", "散开", 300, 420, 240, 110);
    p.button("a2", "捆一捆", 300, 620, 240, 110);
    Shape one;
    one.rect(-9, -80, 18, 160, 9).fill("#f4b860").stroke("#c98a2b", 3);
    std::string st = p.s.shape("stick", one);
    Parts loose, tied;
    for (int i = 0; i < 13; ++i) loose.push_back({st, {-480 + 74.0 * i, (i % 2) * 20.0}});
    // Ten sticks 18 wide at a pitch of 10 overlap into a bundle. Their centres run from -380 to
    // -290, so the middle is -335, where the band is placed; it is added after them to lie on top.
    for (int i = 0; i < 10; ++i) tied.push_back({st, {-380 + 10.0 * i, 0}});
    tied.push_back({p.s.shape("band", Shape().rect(-62, -14, 124, 28, 10).fill(c::coral).stroke("#ffffff", 3)), {-335, 0}});
    for (int i = 0; i < 3; ++i) tied.push_back({st, {-80 + 80.0 * i, 0}});
    tied.push_back({k::text(p.s, "teen_13", "13", 130, c::coral, true, 220), {360, 0}});
    loose.push_back({sc::caption(p.s, "数一数，有几根？", 44), {0, 200}});
    tied.push_back({sc::caption(p.s, "1捆是10根，10和3是13", 44), {0, 200}});
    p.board(1150, 480, 1300, 520, 2);
    p.m.add(sc::picturesClip(p.s, {sc::still(p.s, loose), sc::still(p.s, tied)})).name("mc").noMouse().at(1150, 440);
}

void scene20(Page& p) {
    meadow(p);
    p.board(1050, 460, 1300, 440, 5);
    p.put(sc::joinClip(p.s, "🌸", 10, "🌼", 3, 84, 5, {true, "10+3=13", 210, 1000, 420}), "bang", 1050, 400);
    p.caption("点一点花", 1500, 760);
}

void scene21(Page& p) {
    p.button("a1", "数一数", 300, 420, 260, 110);
    p.button("a2", "比一比", 300, 620, 260, 110, "⚖️");
    Parts counts{{k::pictureGroup(p.s, "🍎", 14, 64, 5), {-300, -40}}, {k::pictureGroup(p.s, "🍊", 17, 64, 5), {300, -40}},
                 {k::text(p.s, "left_14", "14", 96, c::navy, true, 160), {-300, 200}}, {k::text(p.s, "right_17", "17", 96, c::navy, true, 160), {300, 200}}};
    // Starts from a copy, so the second picture keeps everything where it was and only adds the
    // sign between the two numbers and the caption.
    Parts compared = counts;
    compared.push_back({k::sign(p.s, "<"), {0, 200}});
    compared.push_back({sc::caption(p.s, "14比17小", 44), {0, 300}});
    p.board(1150, 520, 1200, 600, 0);
    p.m.add(sc::picturesClip(p.s, {sc::still(p.s, counts), sc::still(p.s, compared)})).name("mc").noMouse().at(1150, 480);
}

void scene22(Page& p) {
    p.board(960, 480, 1200, 440, 3);
    p.put(sc::makeTenClip(p.s, "🍓", 9, 4, 80, {true, "9+4=13", 150, 1100, 360}), "bang", 960, 430);
    p.caption("点一点草莓：先凑成十", 960, 780);
}

void scene23(Page& p) {
    const int sums[5][2] = {{8, 3}, {7, 4}, {6, 5}, {8, 5}, {7, 6}};
    for (int i = 0; i < 5; ++i) {
        double x = 300 + 330.0 * i;
        p.board(x, 520, 290, 440, i);
        p.group("🍊", sums[i][0], x, 420, 48, 4);
        p.group("🍊", sums[i][1], x, 560, 48, 4);
        // The sentence is worked out from the same table as the pictures, so the two cannot
        // disagree; a new pair needs a change in sums only.
        p.deco(sc::sentence(p.s, n(sums[i][0]) + "+" + n(sums[i][1]) + "=" + n(sums[i][0] + sums[i][1]), 48), x, 680);
        p.put(cover(p, 290, 440, k::colour::accents[size_t(i) % 6]), "btn" + n(i), x, 520);
    }
}

void scene24(Page& p) {
    p.button("a1", "起床", 300, 360, 240, 110, "🌅");
    p.button("a2", "午饭", 300, 540, 240, 110, "🍚");
    p.button("a3", "放学", 300, 720, 240, 110, "🎒");
    // Hour and minute for each clock. Entry i belongs with words[i] and with button a(i + 1), so
    // the three lists must keep one order: {3, 30} goes with half past three and a3.
    const int times[3][2] = {{7, 0}, {12, 0}, {3, 30}};
    const char* words[] = {"7时起床", "12时吃午饭", "3时半放学"};
    std::vector<std::string> frames;
    for (int i = 0; i < 3; ++i)
        frames.push_back(sc::still(p.s, {{sc::clock(p.s, 220, times[i][0], times[i][1]), {-150, 0}}, {sc::caption(p.s, words[i], 56), {350, 0}}}));
    p.board(1150, 520, 1200, 600, 1);
    p.m.add(sc::picturesClip(p.s, frames)).name("mc").noMouse().at(1150, 520);
}

}  // namespace

// The only function here that other sources can call; the scenes themselves are private to this
// one.
void sceneArt(Page& p) {
    switch (p.row.lesson) {
        case 1: return scene1(p);
        case 2: return scene2(p);
        case 3: return scene3(p);
        case 4: return scene4(p);
        case 5: return scene5(p);
        case 6: return scene6(p);
        case 7: return scene7(p);
        case 8: return scene8(p);
        case 9: return scene9(p);
        case 10: return scene10(p);
        case 11: return scene11(p);
        case 12: return scene12(p);
        case 13: return scene13(p);
        case 14: return scene14(p);
        case 15: return scene15(p);
        case 16: return scene16(p);
        case 17: return scene17(p);
        case 18: return scene18(p);
        case 19: return scene19(p);
        case 20: return scene20(p);
        case 21: return scene21(p);
        case 22: return scene22(p);
        case 23: return scene23(p);
        case 24: return scene24(p);
        // A lesson without a scene stops here with an error, before presentationPage can write a
        // page that has no picture.
        default: throw std::runtime_error("lesson " + std::to_string(p.row.lesson) + " mofa: no scene picture");
    }
}

}  // namespace presentation_art
