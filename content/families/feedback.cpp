// The feedback movies a page plays over itself: four cheerful right-answer movies (menu/dui1..4)
// and two gentle wrong-answer movies (menu/cuo1, cuo2). Each covers a panel in the middle of the
// stage and starts its sound on frame 1.
#include <cmath>
#include <string>

#include "content/gen/generator.h"
#include "content/gen/kit.h"

namespace {

using namespace gen;
namespace c = gen::kit::colour;

constexpr double kCx = 960, kCy = 540;
constexpr double kPanelW = 1000, kPanelH = 620;

// A round face centred on the origin. `mood`: 0 smiling, 1 thinking.
Shape face(double r, int mood, const std::string& fill) {
    Shape f;
    f.circle(0, r * 0.06, r).fill("#1d3a6b22");
    f.circle(0, 0, r).fill(Paint::radial(-r * 0.3, -r * 0.35, r * 0.1, r * 1.2, {{0, "#fff6b0"}, {1, fill}}));
    f.stroke(kit::darker(fill, 0.15), r * 0.05);
    f.ellipse(-r * 0.34, -r * 0.18, r * 0.1, r * 0.15).fill(c::navy);
    f.ellipse(r * 0.34, -r * 0.18, r * 0.1, r * 0.15).fill(c::navy);
    f.ellipse(-r * 0.55, r * 0.15, r * 0.14, r * 0.09).fill("#ff9aa880");
    f.ellipse(r * 0.55, r * 0.15, r * 0.14, r * 0.09).fill("#ff9aa880");
    if (mood == 0) {
        f.path("M " + fmt(-r * 0.42) + " " + fmt(r * 0.2) + " Q 0 " + fmt(r * 0.72) + " " + fmt(r * 0.42) + " " + fmt(r * 0.2))
            .stroke(c::navy, r * 0.09);
    } else {
        // a small, lopsided "hmm" smile
        f.path("M " + fmt(-r * 0.26) + " " + fmt(r * 0.36) + " Q " + fmt(r * 0.02) + " " + fmt(r * 0.46) + " " + fmt(r * 0.3) + " " +
               fmt(r * 0.28))
            .stroke(c::navy, r * 0.08);
    }
    return f;
}

struct Cheer {
    const char* text;
    const char* picture;  // an emoji that joins the stars
    std::string colour;   // the panel's edge and the text
    const char* sound;    // the effect under the movie
    int frames;
};

const Cheer kCheers[4] = {
    {"真棒！", "🌟", c::orange, "fanfare", 60},
    {"太好了！", "🎈", c::coral, "fanfare", 64},
    {"你真行！", "🎉", c::green, "chime", 56},
    {"答对了！", "👍", c::blue, "fanfare", 60},
};

// The panel pops in: small to a little too big to its size.
void popIn(Layer& l, double x, double y, int start, int frames) {
    l.key(Key(1).at(x, y).scale(0.2).alpha(0).tween());
    if (start > 1) l.key(Key(start).tween());
    l.key(Key(start + frames * 2 / 3).scale(1.08).alpha(1).tween());
    l.key(Key(start + frames).scale(1));
}

void rightAnswer(Generator& g, int n) {
    const Cheer& ch = kCheers[n - 1];
    Screen s("menu/dui" + std::to_string(n));
    Timeline& m = s.main();
    const int F = ch.frames;
    m.frames(F);
    std::string snd = g.effect(s, ch.sound, ch.sound);
    m.soundAt(1, snd);

    Shape glow;
    glow.circle(0, 0, 420).fill(Paint::radial(0, 0, 0, 420, {{0, "#fff3b0cc"}, {1, "#fff3b000"}}));
    // It fades in behind the panel at its full size and then holds still: a soft glow this large
    // costs several milliseconds to work out at each new size, and one picture of it serves every
    // frame (what moves over it is then redrawn without it changing too).
    m.add(s.shape("burst", glow)).noMouse().key(Key(1).at(kCx, kCy).scale(1.3).alpha(0).tween()).key(Key(10).alpha(0.85));

    Shape panel = kit::panel(kPanelW, kPanelH, c::cream, 60, ch.colour);
    Layer& p = m.add(s.shape("panel", panel)).noMouse();
    popIn(p, kCx, kCy, 1, 9);

    Layer& f = m.add(s.shape("smile", face(120, 0, c::yellow))).noMouse();
    f.key(Key(1).at(kCx, kCy - 100).scale(0).tween());
    f.key(Key(5).tween());
    f.key(Key(13).scale(1.12).tween());
    f.key(Key(17).scale(1).tween());
    // a happy nod
    f.key(Key(29).y(kCy - 112).tween());
    f.key(Key(37).y(kCy - 100).tween());
    f.key(Key(45).y(kCy - 112).tween());
    f.key(Key(53).y(kCy - 100));


    // Stars burst out from the face and twinkle at the panel's edge.
    const int kStars = 10;
    for (int i = 0; i < kStars; ++i) {
        double a = (i * 36.0 + (n * 11) % 36) * M_PI / 180;
        // round the panel's edge, clear of the face and the cheer
        double rx = 470 + (i % 3) * 20, ry = 285 + (i % 2) * 20;
        double ex = kCx + rx * std::cos(a), ey = kCy + ry * std::sin(a);
        int start = 4 + (i % 4) * 2;
        std::string sym = s.shape(i % 2 ? "star_small" : "star_big", kit::star(0, 0, i % 2 ? 26 : 38, i % 3 ? c::yellow : "#ffb84d", "#f0a818"));
        Layer& l = m.add(sym).noMouse();
        l.key(Key(1).at(kCx, kCy - 100).scale(0.2).alpha(0).tween());
        l.key(Key(start).alpha(1).tween());
        l.key(Key(start + 14).at(ex, ey).scale(1).rotation(144).tween());
        l.key(Key(start + 24).scale(0.75).rotation(200).tween());
        l.key(Key(start + 34).scale(1.05).rotation(250).tween());
        l.key(Key(F).scale(0.9).rotation(300).alpha(0.8));
    }
    // The picture rises at both sides.
    std::string pic = kit::emoji(s, ch.picture, 100);
    for (int side : {-1, 1}) {
        Layer& l = m.add(pic).noMouse();
        double x = kCx + side * 330;
        l.key(Key(1).at(x, kCy + 220).alpha(0).tween());
        l.key(Key(8).tween());
        l.key(Key(18).y(kCy - 60).alpha(1).tween());
        l.key(Key(F).y(kCy - 140));
    }
    // The cheer on top, always readable.
    Layer& t = m.add(kit::text(s, "cheer", ch.text, 110, kit::darker(ch.colour, 0.3), true, 800)).noMouse();
    popIn(t, kCx, kCy + 150, 10, 9);
    g.write(s);
}

void wrongAnswer(Generator& g, int n) {
    Screen s("menu/cuo" + std::to_string(n));
    Timeline& m = s.main();
    m.frames(84);
    std::string snd = g.effect(s, "soft_tone", "soft_tone");
    m.soundAt(1, snd);

    // Everything lives in the `wrong` clip: 82 frames, after which it takes itself away.
    constexpr int W = 82;
    Timeline w(W);
    const std::string edge = n == 1 ? c::violet : c::blue;
    Shape panel = kit::panel(900, 560, "#f4f1ff", 60, edge);
    Layer& p = w.add(s.shape("panel", panel));
    p.key(Key(1).scale(0.3).alpha(0).tween()).key(Key(8).scale(1.04).alpha(1).tween()).key(Key(12).scale(1).tween());
    p.key(Key(70).tween()).key(Key(W).scale(0.9).alpha(0));

    if (n == 1) {
        Layer& f = w.add(s.shape("think", face(110, 1, "#ffe27a")));
        // a slow, gentle head tilt
        f.key(Key(1).at(-40, -90).scale(0).tween()).key(Key(10).scale(1).tween()).key(Key(26).rotation(-8).tween());
        f.key(Key(42).rotation(8).tween()).key(Key(58).rotation(0).tween()).key(Key(70).tween()).key(Key(W).alpha(0));
        std::string q = kit::text(s, "question", "?", 120, edge, true, 120);
        Layer& ql = w.add(q);
        ql.key(Key(1).at(130, -150).alpha(0).tween()).key(Key(14).alpha(0).tween()).key(Key(22).y(-170).alpha(1).tween());
        ql.key(Key(40).y(-150).tween()).key(Key(58).y(-170).tween()).key(Key(70).tween()).key(Key(W).alpha(0));
    } else {
        Layer& f = w.add(kit::emoji(s, "🤔", 100));
        f.key(Key(1).at(0, -110).scale(0).tween()).key(Key(10).scale(1.4).tween()).key(Key(30).scale(1.5).tween());
        f.key(Key(50).scale(1.4).tween()).key(Key(70).tween()).key(Key(W).alpha(0));
        Layer& heart = w.add(kit::emoji(s, "💪", 72));
        heart.key(Key(1).at(300, -140).alpha(0).tween()).key(Key(20).alpha(0).tween()).key(Key(30).alpha(1).tween());
        heart.key(Key(70).tween()).key(Key(W).alpha(0));
    }
    Layer& t = w.add(kit::text(s, "think_again", "再想一想", 96, kit::darker(edge, 0.2), true, 700));
    t.key(Key(1).at(0, n == 2 ? 95 : 130).alpha(0).tween()).key(Key(10).alpha(0).tween()).key(Key(18).alpha(1).tween()).key(Key(70).tween()).key(Key(W).alpha(0));
    if (n == 2) {
        Layer& t2 = w.add(kit::text(s, "cheer_up", "加油！", 56, kit::colour::ink, true, 400));
        t2.key(Key(1).at(0, 205).alpha(0).tween()).key(Key(24).alpha(0).tween()).key(Key(32).alpha(1).tween()).key(Key(70).tween()).key(Key(W).alpha(0));
    }
    m.add(s.clip("wrong_clip", w, "wrong")).name("wrong").noMouse().at(kCx, kCy);
    g.write(s);
}

void addScreens(Generator& g) {
    for (int n = 1; n <= 4; ++n) rightAnswer(g, n);
    for (int n = 1; n <= 2; ++n) wrongAnswer(g, n);
}

}  // namespace

CONTENT_FAMILY(feedback, addScreens);
