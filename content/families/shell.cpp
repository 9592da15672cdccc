// The shell's screens: start (the window with its logo, badge, loader and window buttons), face
// (the cover) and menu (the list of 24 lessons).
#include <cmath>
#include <string>

#include "content/families/lessons.h"
#include "content/gen/generator.h"
#include "content/gen/kit.h"

namespace {

using namespace gen;
namespace c = gen::kit::colour;

// A ball with a number on it, centred on its registration point.
std::string numberBall(Screen& s, const std::string& name, const std::string& digit, double r, const std::string& fill) {
    Shape ball;
    ball.circle(0, r * 0.08, r).fill("#1d3a6b22");
    ball.circle(0, 0, r).fill(Paint::radial(-r * 0.3, -r * 0.3, 0, r * 1.3, {{0, kit::lighter(fill, 0.45)}, {1, fill}}));
    ball.stroke("#ffffff", 5);
    std::string art = s.shape(name + "_art", ball);
    std::string txt = kit::text(s, name + "_txt", digit, r * 1.1, "#ffffff", true, r * 2);
    Timeline t(1);
    t.add(art);
    t.add(txt);
    return s.clip(name, t);
}

// The logo: a cream panel with the title, number balls bouncing in turn and twinkling stars.
std::string logo(Screen& s) {
    constexpr int kFrames = 48;
    Timeline t(kFrames);
    Shape board = kit::panel(1120, 330, c::cream, 60, "#ffd27a");
    t.add(s.shape("logo_board", board));
    t.add(kit::text(s, "logo_title", "一年级数学", 120, c::navy, true, 900)).at(60, -10);

    const char* digits[] = {"1", "2", "3"};
    const std::string fills[] = {c::coral, c::green, c::blue};
    for (int i = 0; i < 3; ++i) {
        std::string ball = numberBall(s, std::string("logo_ball") + digits[i], digits[i], 44, fills[i]);
        double x = -470 + i * 70.0, y = i == 1 ? -60.0 : 40.0;
        if (i == 2) x = -430, y = 80;
        if (i == 0) x = -450, y = -70;
        if (i == 1) x = -360, y = 10;
        int start = 1 + i * 10;
        Layer& l = t.add(ball);
        l.key(Key(1).at(x, y).tween());
        if (start > 1) l.key(Key(start).tween());
        l.key(Key(start + 6).y(y - 26).tween());
        l.key(Key(start + 12).y(y));
    }
    const double starPos[][2] = {{470, -120}, {520, 90}, {-520, -140}};
    for (int i = 0; i < 3; ++i) {
        std::string st = s.shape("logo_star" + std::to_string(i), kit::star(0, 0, 26 - i * 4));
        int a = 1 + i * 14;
        Layer& l = t.add(st);
        l.key(Key(1).at(starPos[i][0], starPos[i][1]).scale(0.8).tween());
        if (a > 1) l.key(Key(a).tween());
        l.key(Key(a + 10).scale(1.25).rotation(36).tween());
        l.key(Key(std::min(kFrames, a + 22)).scale(0.8).rotation(72));
    }
    return s.clip("logo", t);
}

// The corner badge: a flat ribbon hanging from the top edge of the screen, a star and the
// subject's name on it. No disc, no bevel, no shadow of a button: it is a label, and it lets the
// pointer through. Its registration point is on the top edge, in the ribbon's middle.
constexpr double kBadgeW = 84, kBadgeH = 128;
std::string badge(Screen& s) {
    Shape b;
    const double w = kBadgeW, h = kBadgeH, notch = 22;
    b.poly({-w / 2, 0, w / 2, 0, w / 2, h, 0, h - notch, -w / 2, h}).fill(c::coral);
    b.poly({-w / 2 + 8, 0, -w / 2 + 8, h - 14, -w / 2 + 14, h - 12, -w / 2 + 14, 0}).fill("#ffffff55");
    b.append(kit::star(0, 34, 20, c::yellow, c::yellow));
    Timeline t(1);
    t.add(s.shape("badge_ribbon", b));
    t.add(kit::text(s, "badge_txt", "数学", 32, "#ffffff", true, w)).at(0, 78);
    return s.clip("badge", t);
}

// The loader: a wheel of dots turning, one turn in 24 frames, on a round cream plate in the middle
// of a light veil over the whole stage, so that it stands for the screen to come rather than sits
// on whatever lies beneath. The veil fades in over its first frames and then stays, so that a quick
// load hardly shows; the wheel turns on in its own clip.
std::string loader(Screen& s) {
    constexpr int kTurn = 24, kFade = 12;
    Shape wheel;
    for (int i = 0; i < 8; ++i) {
        double a = i * M_PI / 4;
        double alpha = 0.25 + 0.75 * i / 7.0;
        wheel.circle(52 * std::cos(a), 52 * std::sin(a), 9 + i * 0.8).fill(kit::withAlpha(c::blue, alpha));
    }
    Timeline turning(kTurn);
    turning.add(s.shape("loader_wheel", wheel)).key(Key(1).rotation(0).tween()).key(Key(kTurn).rotation(360.0 * (kTurn - 1) / kTurn));
    std::string spinner = s.clip("loader_spinner", turning);

    Shape veil;
    veil.rect(-kStageW / 2, -kStageH / 2, kStageW, kStageH).fill("#fff8e673");
    Shape plate;
    plate.circle(0, 8, 104).fill("#1d3a6b26");
    plate.circle(0, 0, 104).fill(c::cream);
    plate.stroke("#ffffff", 8);
    Timeline look(1);
    look.add(s.shape("loader_veil", veil));
    look.add(s.shape("loader_plate", plate));
    look.add(spinner);
    std::string shown = s.clip("loader_look", look);

    Timeline t(kFade);
    t.stopAt(kFade);
    t.add(shown).key(Key(1).alpha(0).tween()).key(Key(kFade).alpha(1));
    return s.clip("loader", t);
}

void start(Generator& g) {
    Screen s("start");
    s.behaviour("Shell");
    Timeline& m = s.main();
    m.add(kit::skyBackground(s)).name("bg").noMouse();
    m.add(logo(s)).name("logo").at(960, 300);
    // The indicator lets the pointer through: the screen beneath stays live while a load runs.
    m.add(loader(s)).name("loaderMc").at(960, 540).noMouse();
    const double r = 32, y = kit::kMargin + r;
    // The badge lies above every screen, left of the window buttons and well apart from them.
    m.add(badge(s)).name("jiaobiao").at(1920 - kit::kMargin - r - 2 * 80 - r - 60 - kBadgeW / 2, 0).noMouse();
    m.add(kit::roundButton(s, "btn_normal", r, "#6f8fc4", kit::iconWindow)).name("_normal").at(1920 - kit::kMargin - r - 2 * 80, y);
    m.add(kit::roundButton(s, "btn_full", r, "#6f8fc4", kit::iconFullScreen)).name("_full").at(1920 - kit::kMargin - r - 80, y);
    m.add(kit::roundButton(s, "btn_exit", r, c::coral, kit::iconCross)).name("_exit").at(1920 - kit::kMargin - r, y);
    kit::clickSound(s, g);
    g.write(s);
}

// The start button of the cover: a green pill that breathes gently.
std::string startButton(Screen& s) {
    constexpr int kFrames = 36;
    Shape pill;
    pill.rect(-230, -78, 460, 170, 85).fill("#1d3a6b22");
    pill.rect(-230, -88, 460, 170, 85).fill(Paint::linear(0, -88, 0, 82, {{0, "#7fd98b"}, {1, c::green}}));
    pill.stroke("#ffffff", 8);
    pill.poly({-150, -40, -150, 36, -88, -2}).fill("#ffffff").stroke("#ffffff", 8);
    Timeline inner(1);
    inner.add(s.shape("start_pill", pill));
    inner.add(kit::text(s, "start_txt", "开始", 80, "#ffffff", true, 260)).at(40, -4);
    std::string face = s.clip("start_face", inner);
    Timeline t(kFrames);
    t.add(face).key(Key(1).scale(1).tween()).key(Key(18).scale(1.05).tween()).key(Key(kFrames).scale(1.0));
    return s.clip("start_button", t);
}

void face(Generator& g) {
    Screen s("face");
    s.behaviour("Face");
    Timeline& m = s.main();
    m.frames(24).stopAt(24);
    m.add(kit::skyBackground(s)).name("bg").noMouse();

    // A sun and a rainbow behind the picture.
    // The sun stands below the window buttons and the badge, clear of both.
    Shape sky;
    sky.circle(1660, 380, 96).fill(Paint::radial(1660, 380, 20, 130, {{0, "#fff3a0"}, {1, "#ffd34d"}}));
    const std::string bands[] = {"#ff9e9e", "#ffc980", "#fff08a", "#a8e6a1", "#9fd3ff"};
    Shape rainbow;
    for (int i = 0; i < 5; ++i) rainbow.path(arcPath(960, 860, 560 - i * 34, 180, 360)).stroke(bands[i], 34);
    m.add(s.shape("face_sky", sky.role("scenery"))).noMouse();
    m.add(s.shape("face_rainbow", rainbow.role("scenery"))).noMouse().key(Key(1).alpha(0).tween()).key(Key(16).alpha(1));

    // The title drops in.
    m.add(kit::text(s, "face_title", "一年级数学", 132, c::navy, true, 1000))
        .name("title")
        .noMouse()
        .key(Key(1).at(960, -120).tween())
        .key(Key(14).at(960, 200).tween())
        .key(Key(18).y(180).tween())
        .key(Key(22).y(190));
    m.add(kit::text(s, "face_sub", "快乐学数学，一起数一数！", 48, c::ink, false, 900)).noMouse().at(960, 330);

    // A row of friends to count, in groups.
    const char* friends[] = {"🍎", "🐟", "⭐", "🎈", "🐥", "🌸"};
    for (int i = 0; i < 6; ++i) {
        double x = 960 + (i - 2.5) * 170;
        double y = 560 + (i % 2 ? 30 : -10);
        Shape plate;
        plate.circle(0, 0, 74).fill(kit::colour::pastels[size_t(i)]).stroke("#ffffff", 6);
        std::string p = s.shape("face_plate" + std::to_string(i), plate);
        m.add(p).noMouse().key(Key(1).at(x, y).scale(0).tween()).key(Key(6 + i * 2).scale(0).tween()).key(Key(14 + i * 2).scale(1));
        m.add(kit::emoji(s, friends[i], 96))
            .noMouse()
            .key(Key(1).at(x, y).scale(0).tween())
            .key(Key(6 + i * 2).scale(0).tween())
            .key(Key(std::min(24, 14 + i * 2)).scale(1));
    }
    m.add(startButton(s)).name("_menu").at(960, 850);
    kit::clickSound(s, g);
    g.write(s);
}

// One lesson's button in the list: a pastel card with its number and title.
std::string lessonButton(Screen& s, const lessons::Lesson& l, double w, double h, const std::string& fill,
                         const std::string& accent) {
    std::string n = std::to_string(l.number);
    std::string num = kit::text(s, "lesson_num" + n, n, 64, kit::darker(accent, 0.25), true, w - 20);
    std::string ttl = kit::text(s, "lesson_title" + n, l.title, 36, c::navy, true, w - 16);
    auto state = [&](const std::string& suffix, const std::string& f, double grow, double dy) {
        Shape card;
        card.rect(-w / 2 * grow, -h / 2 * grow + 8, w * grow, h * grow, 30).fill("#1d3a6b22");
        card.rect(-w / 2 * grow, -h / 2 * grow + dy, w * grow, h * grow, 30).fill(f).stroke("#ffffff", 6);
        card.circle(0, -26 + dy, 46).fill("#ffffffb0");
        Timeline t(1);
        t.add(s.shape("lesson_card" + n + "_" + suffix, card));
        t.add(num).at(0, -28 + dy);
        t.add(ttl).at(0, 46 + dy);
        return s.clip("lesson" + n + "_" + suffix, t);
    };
    std::string up = state("up", fill, 1, 0);
    std::string over = state("over", kit::lighter(fill, 0.4), 1.04, 0);
    std::string down = state("down", kit::darker(fill, 0.06), 0.98, 4);
    return s.button("lesson" + n, up, over, down);
}

// The lesson list's exit: a coral pill with an open door and "退出", so that it reads as leaving
// the courseware, not as going back.
std::string exitDoorButton(Screen& s) {
    constexpr double w = 236, h = 100;
    std::string label = kit::text(s, "exit_label", "退出", 44, "#ffffff", true, 110);
    auto state = [&](const std::string& suffix, const std::string& fill, double grow, double dy) {
        Shape p;
        double pw = w * grow, ph = h * grow;
        p.rect(-pw / 2, -ph / 2 + 8, pw, ph, ph / 2).fill("#1d3a6b22");
        p.rect(-pw / 2, -ph / 2 + dy, pw, ph, ph / 2).fill(fill).stroke("#ffffff", 6);
        // the door: its frame, the door swung open into the room, the knob
        const double dx = -58, top = -34 + dy, dw = 44, dh = 68;
        p.rect(dx - dw / 2, top, dw, dh, 4).fill(kit::darker(fill, 0.35));
        p.poly({dx - dw / 2, top, dx + dw / 2 - 8, top + 8, dx + dw / 2 - 8, top + dh + 6, dx - dw / 2, top + dh})
            .fill("#ffffff");
        p.circle(dx + dw / 2 - 16, top + dh / 2 + 4, 4.5).fill(fill);
        Timeline t(1);
        t.add(s.shape("exit_door_" + suffix, p));
        t.add(label).at(38, dy - 2);
        return s.clip("exit_" + suffix, t);
    };
    std::string up = state("up", c::coral, 1, 0);
    std::string over = state("over", kit::lighter(c::coral, 0.15), 1.04, 0);
    std::string down = state("down", kit::darker(c::coral, 0.1), 0.98, 3);
    return s.button("exit_door", up, over, down);
}

void menu(Generator& g) {
    Screen s("menu");
    s.behaviour("LessonList");
    Timeline& m = s.main();
    // No cloud behind the cards, where pieces of it would show between them; one beside the title.
    m.add(kit::cloudlessSkyBackground(s)).name("bg").noMouse();
    m.add(s.shape("menu_cloud", kit::cloud(230, 110, 200, "#ffffffa0"))).noMouse();
    m.add(kit::text(s, "menu_title", "一年级数学 · 选一课", 64, c::navy, true, 1000)).noMouse().at(960, 112);

    constexpr int kCols = 6;
    constexpr double w = 276, h = 160, gapX = 28, gapY = 20, top = 200;
    const double left = (1920 - (kCols * w + (kCols - 1) * gapX)) / 2;
    for (const auto& l : lessons::kLessons) {
        int i = l.number - 1, col = i % kCols, row = i / kCols;
        std::string fill = c::pastels[size_t(row)];
        std::string accent = c::accents[size_t(row)];
        std::string b = lessonButton(s, l, w, h, fill, accent);
        m.add(b).name("a" + std::to_string(l.number)).at(left + w / 2 + col * (w + gapX), top + h / 2 + row * (h + gapY));
    }
    // The exit stands alone in the bottom right corner, below the grid and away from the window
    // buttons at the top.
    m.add(exitDoorButton(s)).name("_exit").at(1920 - kit::kMargin - 118, 1080 - kit::kMargin - 52);
    kit::clickSound(s, g);
    g.write(s);
}

void addScreens(Generator& g) {
    start(g);
    face(g);
    menu(g);
}

}  // namespace

CONTENT_FAMILY(shell, addScreens);
