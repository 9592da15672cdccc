// The 24 lesson menus (menu/lession<N>/caidan): the lesson's title and four section cards (scene,
// classroom, exercises, practice) that fly in and grow within the first second; the rest of the
// entry animation, up to the stop frame, only pops the stars along the bottom.
#include <algorithm>
#include <string>

#include "content/families/lessons.h"
#include "content/gen/generator.h"
#include "content/gen/kit.h"

namespace {

using namespace gen;
namespace c = gen::kit::colour;

struct Section {
    const char* label;
    const char* picture;  // empty: the lesson's own picture
    const char* extra;    // a smaller picture beside it
    std::string colour;
};

const Section kSections[4] = {
    {"情境", "", "🌳", c::orange},
    {"课堂", "🏫", "📖", c::green},
    {"练习", "✏️", "📝", c::blue},
    {"巩固", "🏆", "⭐", c::pink},
};

constexpr double kCardW = 380, kCardH = 520, kCardY = 580, kCardStep = 428;

std::string sectionCard(Screen& s, int index, const lessons::Lesson& l) {
    const Section& sec = kSections[index];
    std::string id = std::to_string(index + 1);
    Shape card = kit::panel(kCardW, kCardH, "#ffffff", 44);
    card.rect(-kCardW / 2, -kCardH / 2, kCardW, 150, 44).fill(kit::lighter(sec.colour, 0.55));
    card.rect(-kCardW / 2, -kCardH / 2 + 100, kCardW, 50).fill(kit::lighter(sec.colour, 0.55));
    card.rect(-kCardW / 2, -kCardH / 2, kCardW, kCardH, 44).stroke(sec.colour, 8);
    card.circle(0, -40, 130).fill(Paint::radial(0, -60, 10, 140, {{0, "#ffffff"}, {1, kit::lighter(sec.colour, 0.7)}}));
    card.stroke(kit::lighter(sec.colour, 0.3), 5);
    // the label's band
    card.rect(-140, 140, 280, 96, 48).fill(sec.colour);
    Timeline t(1);
    t.add(s.shape("card_art" + id, card));
    std::string pic = kit::emoji(s, std::string(*sec.picture ? sec.picture : l.picture), 100);
    t.add(pic).at(-12, -52);
    t.add(kit::emoji(s, sec.extra, 64)).at(80, 20);
    t.add(kit::text(s, "card_label" + id, sec.label, 56, "#ffffff", true, 260)).at(0, 186);
    return s.clip("card" + id, t);
}

// The stars along the bottom of a lesson menu, popping in one after another after the cards.
constexpr int kStars = 6;
double starX(int i) { return 140 + i * 330.0; }
double starY(int i) { return 990 - (i % 2) * 30; }

std::string background(Screen& s, const lessons::Lesson& l) {
    std::string accent = c::accents[size_t((l.number - 1) % 6)];
    Shape deco;
    deco.rect(0, 0, kStageW, 210).fill(Paint::linear(0, 0, 0, 210, {{0, kit::lighter(accent, 0.55)}, {1, kit::lighter(accent, 0.8)}}));
    deco.path("M 0 210 Q 240 250 480 210 Q 720 170 960 210 Q 1200 250 1440 210 Q 1680 170 1920 210 L 1920 200 L 0 200 Z")
        .fill(kit::lighter(accent, 0.8));
    Timeline t(1);
    t.add(kit::cloudlessSkyBackground(s));
    t.add(s.shape("bg_deco", deco));
    return s.clip("bg_art", t);
}

void lessonMenu(Generator& g, const lessons::Lesson& l) {
    std::string n = std::to_string(l.number);
    Screen s("menu/lession" + n + "/caidan");
    s.behaviour("LessonMenu");
    const int stop = l.stopFrame;
    Timeline& m = s.main();
    m.frames(stop).stopAt(stop).label("rest", stop);

    m.add(background(s, l)).name("bg").noMouse();

    // The header: the lesson's number on a badge and its title, sliding down.
    std::string accent = c::accents[size_t((l.number - 1) % 6)];
    Shape badge;
    badge.circle(0, 6, 58).fill("#1d3a6b22");
    badge.circle(0, 0, 58).fill(accent).stroke("#ffffff", 6);
    Timeline head(1);
    head.add(s.shape("badge_art", badge));
    head.add(kit::text(s, "badge_num", n, 56, "#ffffff", true, 110));
    head.add(kit::title(s, "lesson_title", std::string("第") + n + "课  " + l.title, 1100)).at(90, 0);
    m.add(s.clip("header", head))
        .name("header")
        .noMouse()
        .key(Key(1).at(250, -80).tween())
        .key(Key(12).y(112).tween())
        .key(Key(15).y(104));

    // The cards: each flies up from below the stage and grows, one after another; the last one
    // rests by frame 20, so that every entry is in place and can be hit within the first second.
    const int fly = 10, stagger = 3;
    const double x0 = (1920 - 3 * kCardStep) / 2;
    for (int i = 0; i < 4; ++i) {
        int a = 1 + stagger * i;
        double x = x0 + i * kCardStep;
        Layer& card = m.add(sectionCard(s, i, l)).name("a" + std::to_string(i + 1));
        card.key(Key(1).at(x, 1400).scale(0.3).alpha(0).tween());
        if (a > 1) card.key(Key(a).tween());
        card.key(Key(a + fly - 3).at(x, kCardY - 20).scale(1.06).alpha(1).tween()).key(Key(a + fly).at(x, kCardY).scale(1));
    }

    // Decoration for the rest of the entry animation: the stars pop in, the last a few frames
    // before the stop frame.
    const int firstStar = 24, lastStar = stop - 10;
    std::string star = s.shape("menu_star", kit::star(0, 0, 16, "#ffe89a", "#ffd34d"));
    for (int i = 0; i < kStars; ++i) {
        int f = firstStar + (lastStar - firstStar) * i / (kStars - 1);
        m.add(star)
            .noMouse()
            .key(Key(1).at(starX(i), starY(i)).scale(0).tween())
            .key(Key(f).tween())
            .key(Key(f + 4).scale(1.5).rotation(36).tween())
            .key(Key(f + 8).scale(1).rotation(72));
    }

    m.add(kit::roundButton(s, "btn_back", kit::frame::backR, c::blue, kit::iconHouse)).name("_back").at(kit::frame::backX, kit::frame::backY);
    kit::narration(s, g, "title_sond", std::string("第") + n + "课，" + l.title);
    kit::clickSound(s, g);
    g.write(s);
}

void addScreens(Generator& g) {
    for (const auto& l : lessons::kLessons) lessonMenu(g, l);
}

}  // namespace

CONTENT_FAMILY(lesson_menus, addScreens);
