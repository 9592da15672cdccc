// The pen pages (menu/lession<N>/<page>): drawing with the pick-up pen and the canvas pen, tapping
// marks, colouring with pens, crayons and stamps. Each screen is drawn from its own table row, so the
// picture asks exactly what the row's flags and colour answer judge.
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <tuple>
#include <string>
#include <vector>

#include "content/gen/generator.h"
#include "content/gen/kit.h"
#include "content/gen/kit_lesson_page.h"
#include "content/gen/kit_lesson_screen.h"
#include "content/gen/kit_pens.h"
#include "pages/tools/tables/pens_table.h"
#include "pages/tools/tables/tool_frames.h"

namespace {

using namespace gen;
namespace k = gen::kit;
namespace c = gen::kit::colour;
namespace kp = gen::kit::pens;
using Parts = std::vector<std::pair<std::string, std::pair<double, double>>>;

// The task area left of the tool column, and the tool column on the right.
constexpr double kAreaX = 790, kAreaY = 566, kAreaW = 1420, kAreaH = 560;
// The paper spans x 80 to 1500 and y 286 to 846, and a tray 300 wide centred here spans x 1570 to
// 1870, which leaves 70 px between them. A wider kAreaW or tray uses up that gap.
constexpr double kToolX = 1720;

std::string where(int lesson, const std::string& page) { return "lesson " + std::to_string(lesson) + " " + page; }

// The lesson screen with a tool column added. The page builders below place what the wiring or a
// tool needs through put, which takes an instance name, and plain pictures through deco, which
// takes none; each builder ends with finish.
class PenScreen : public k::LessonScreen {
public:
    PenScreen(Generator& gen, int lesson, const std::string& page, const std::string& behaviour)
        : LessonScreen(gen, lesson, page, behaviour, c::coral) {}
    // The tray on the right with `tools` (symbol, name, frame) resting in a column, below the
    // instruction line and clear of the check button. Tools are placed `dx` from the tray's centre
    // (pencils and crayons lie to the right of their tip), at `scale`.
    void toolTray(const std::string& trayName, const std::vector<std::tuple<std::string, std::string, int>>& tools,
                  const std::string& label = "笔盒", double dx = -100, double dy = 0, double scale = 1) {
        // More than three tools stand closer together, so that the column stays short: three tools
        // make a tray 560 high, four at 104 px make one of 586.
        double step = tools.size() > 3 ? 104 : 130;
        double h = step * double(tools.size()) + 170;
        // The top edge stays at y 262 whatever the number of tools, and the tray grows downwards.
        // Three tools give h 560 and cy 542, so the tray ends at 822 and the tools stand at y 412,
        // 542 and 672 when dy is 0.
        double cy = 262 + h / 2;
        put(kp::tray(s, "tray_" + std::to_string(tools.size()), 300, h, label), trayName, kToolX, cy);
        double y = cy - h / 2 + 150 + dy;
        for (const auto& [sym, name, frame] : tools) {
            Layer& l = m.add(sym).name(name).at(kToolX + dx, y, scale);
            // Frame 0 in a tool's tuple means that no frame is set; frames count from 1.
            if (frame > 0) l.frame(frame);
            y += step;
        }
    }
    // Undo and clear-all beside the tray, outside the drawing area.
    void clearButtons() {
        // The instance clear_btn is the undo button and allClear_btn clears everything. A tray of
        // two tools ends at y 692, above these centres at 780; a tray of three would reach 822 and
        // lie behind them.
        put(k::labelButton(s, "btn_undo", 56, c::orange, "撤销", 34), "clear_btn", kToolX - 72, 780);
        put(k::labelButton(s, "btn_clear", 56, c::coral, "全清", 34), "allClear_btn", kToolX + 72, 780);
    }
};

// ---- pictures to draw on -------------------------------------------------------------------

void clocks(PenScreen& p, const std::vector<int>& hours) {
    Screen& s = p.screen();
    std::string face = kp::clockFace(s, 170);
    // The width is shared out equally with a clock in the middle of each share: three hours give
    // centres at about x 317, 790 and 1263. An empty list draws nothing, as the loop doesn't run.
    double step = kAreaW / double(hours.size());
    for (size_t i = 0; i < hours.size(); ++i) {
        double x = kAreaX - kAreaW / 2 + step * (double(i) + 0.5);
        // One face symbol serves every clock, since it takes no hour. Only the caption below tells
        // the hours apart.
        p.deco(face, x, kAreaY - 40);
        p.deco(k::text(s, "hour_" + std::to_string(hours[i]), std::to_string(hours[i]) + "时", 48, c::navy, true, 200), x,
               kAreaY + 205);
    }
}

// Groups of things side by side on the paper, as far apart as the paper allows.
void groups(PenScreen& p, const std::string& thing, const std::vector<int>& sizes, double size = 88) {
    double step = kAreaW / double(sizes.size());
    for (size_t i = 0; i < sizes.size(); ++i) {
        double x = kAreaX - kAreaW / 2 + step * (double(i) + 0.5);
        // Up to four things stand in rows of two, larger groups in rows of three, so the groups
        // keep a compact shape. Sizes {3, 5} stand centred at x 435 and 1145.
        p.deco(k::pictureGroup(p.screen(), thing, sizes[i], size, sizes[i] > 4 ? 3 : 2), x, kAreaY);
    }
}

// What `given` holds depends on the task: the hours of the clocks, the sizes of the groups, or a
// single count of which just the first entry is read.
void drawingTask(PenScreen& p, tools::DrawTask task, const std::vector<int>& given) {
    Screen& s = p.screen();
    switch (task) {
        case tools::DrawTask::ClockHands: clocks(p, given); break;
        case tools::DrawTask::CircleGroups: groups(p, "🐟", given); break;
        case tools::DrawTask::CircleMore: groups(p, "🐥", given); break;
        case tools::DrawTask::DrawCircles: {
            // With no count given, ten apples are drawn, in two rows of five centred in the left
            // half at x 435. The dashed box, 650 x 480, takes the right half around x 1145.
            int n = given.empty() ? 10 : given[0];
            p.deco(k::pictureGroup(s, "🍎", n, 80, 5), kAreaX - kAreaW / 4, kAreaY);
            Shape box;
            box.rect(-kAreaW / 4 + 30, -kAreaH / 2 + 40, kAreaW / 2 - 60, kAreaH - 80, 24).stroke("#9fb8d8", 4, {18, 12});
            p.deco(s.shape("circle_box", box), kAreaX + kAreaW / 4, kAreaY);
            break;
        }
        case tools::DrawTask::SplitGroup: {
            int n = given.empty() ? 10 : given[0];
            // The row length equals the count, so the strawberries form one unbroken line that can
            // be split at any point.
            p.deco(k::pictureGroup(s, "🍓", n, 96, n), kAreaX, kAreaY);
            break;
        }
    }
}

// The instruction, the paper with the task's picture, and the drawing area `area` over it: a button
// (the pick-up pen's area) or a clip (the canvas pen's).
void drawingPaper(PenScreen& p, const std::string& instruction, tools::DrawTask task, const std::vector<int>& given,
                  const std::string& area, bool asClip) {
    Screen& s = p.screen();
    p.instruction(instruction);
    // Paper, picture and area go on in this order, all centred on the same point, so that the
    // picture lies on the paper and the area covers both. The area has the paper's full size.
    p.deco(kp::paper(s, kAreaW, kAreaH), kAreaX, kAreaY);
    drawingTask(p, task, given);
    p.put(kp::drawArea(s, "draw_" + area, kAreaW, kAreaH, asClip), area, kAreaX, kAreaY);
}

// ---- drawing with the pick-up pen ----------------------------------------------------------

void penPage(Generator& g, const tools::PenRow& row) {
    PenScreen p(g, row.lesson, row.page, "PenPage");
    Screen& s = p.screen();
    drawingPaper(p, row.instruction, row.task, row.given, "huabu_mask", false);
    // Two forms of tool: a tray with one pencil per colour, named pen0, pen1 and so on in the
    // order of row.colours, or a single marker named penmc that stands without a tray.
    if (row.form == tools::PenForm::TwoPens) {
        std::vector<std::tuple<std::string, std::string, int>> pens;
        for (size_t k = 0; k < row.colours.size(); ++k)
            pens.emplace_back(kp::pencil(s, "pencil_" + std::to_string(k), kp::hexOf(row.colours[k])), "pen" + std::to_string(k), 0);
        p.toolTray("kuang", pens);
    } else {
        p.put(kp::markerPen(s), "penmc", kToolX - 100, 480);
    }
    p.clearButtons();
    p.finish(tools::wiringOf(row), row.instruction);
}

// ---- drawing with the canvas pen ------------------------------------------------------------

void canvasPage(Generator& g, const tools::CanvasRow& row) {
    PenScreen p(g, row.lesson, row.page, "CanvasPenPage");
    Screen& s = p.screen();
    // Here the area is a clip named ss, where penPage asks for a button. This page also has one
    // pencil and no undo or clear-all buttons.
    drawingPaper(p, row.instruction, row.task, row.given, "ss", true);
    p.toolTray("kuang", {{kp::pencil(s, "pencil_red", "#f03e3e"), "pen", 0}});
    p.finish(tools::wiringOf(row), row.instruction);
}

// ---- tap-to-mark ---------------------------------------------------------------------------

void markPage(Generator& g, const tools::MarkRow& row) {
    PenScreen p(g, row.lesson, row.page, "MarkPage");
    Screen& s = p.screen();
    p.instruction(row.instruction);
    // Only the card grid below uses this limit. The stars have fixed places, the rightmost column
    // centred at x 1460.
    const double right = row.pen ? 1480 : 1660;  // clear of the tool column and the check button
    if (row.task == tools::MarkTask::LightStars) {
        Shape dim;
        dim.path(starPath(0, 0, 78, 78 * 0.48)).fill("#ffffff").stroke("#b8c4d6", 5, {10, 8});
        std::string dimStar = s.shape("star_dim", dim);
        std::string lit = s.shape("star_lit", k::star(0, 0, 80));
        Timeline t(1);
        t.add(lit);
        std::string litClip = s.clip("star_mark", t);
        for (int i = 0; i < row.count; ++i) {
            // Five stars to a row, 250 px apart, by whole-number division: star 7 (counted from 0)
            // has column 2 and row 1, so it stands at x 960, y 650.
            double x = 960 + (i % 5 - 2) * 250.0, y = 400 + (i / 5) * 250.0;
            p.deco(dimStar, x, y);
            // The lit star lies exactly on its dim outline. Names run on from row.first, so with
            // first 3 the first three marks are a3, a4 and a5.
            p.put(litClip, "a" + std::to_string(row.first + i), x, y);
        }
    } else {
        // The loop below reads one card per mark, so a shorter list would be read past its end.
        // The exception drops this page and addScreens reports it.
        if (int(row.cards.size()) != row.count) throw std::runtime_error("a card for every mark is needed");
        // Up to 6 marks use three columns, 7 to 20 use five, and more use six. The row count is
        // rounded up, so 12 marks take 3 rows of five.
        int cols = row.count > 20 ? 6 : row.count > 6 ? 5 : 3;
        int rows = (row.count + cols - 1) / cols;
        double left = 60, width = right - left;
        // Twelve cards beside a pen: stepX is 1420 / 5 = 284, stepY is capped at 150, and the top
        // is 270 + (590 - 450) / 2 = 340, so the grid is centred in its height. Each card is then
        // 244 x 124.
        double stepX = width / cols, stepY = std::min(150.0, 580.0 / rows);
        double top = 270 + (590 - stepY * rows) / 2;
        double cw = stepX - 40, ch = stepY - 26;
        // Many rows make low cards, which need smaller text: five rows give a step of 116 and a
        // height of 90, so the size falls to 40.
        double textSize = ch > 100 ? 56 : 40;
        std::string mark = kp::cardMark(s, cw, ch);
        for (int i = 0; i < row.count; ++i) {
            double x = left + stepX * (i % cols + 0.5), y = top + stepY * (i / cols + 0.5);
            p.deco(kp::sumCard(s, row.cards[size_t(i)], cw, ch, textSize), x, y);
            p.put(mark, "a" + std::to_string(row.first + i), x, y);
        }
    }
    if (row.pen) p.toolTray("kuang", {{kp::pencil(s, "pencil_red", "#f03e3e"), "pen", 0}});
    p.finish(tools::wiringOf(row), row.instruction);
}

// ---- colouring -----------------------------------------------------------------------------

// Dots in rows of three, centred on the origin: a count a child reads at a glance.
std::string dots(Screen& s, int n) {
    std::string name = "dots_" + std::to_string(n);
    if (s.has(name)) return name;
    Shape d;
    int rows = (n + 2) / 3;
    for (int i = 0; i < n; ++i) {
        // The last row may be short and is centred on its own length. Five dots give three at x
        // -34, 0 and 34, then two at -17 and 17, with the rows at y -17 and 17.
        int r = i / 3, inRow = std::min(3, n - r * 3), col = i % 3;
        d.circle((col - (inRow - 1) / 2.0) * 34, (r - (rows - 1) / 2.0) * 34, 12).fill(c::navy);
    }
    return s.shape(name, d);
}

std::vector<std::tuple<std::string, std::string, int>> colourPens(Screen& s, int n) {
    std::vector<std::tuple<std::string, std::string, int>> pens;
    // Pen k rests on frame k + 2, so four pens take frames 2 to 5 of the one pen symbol and frame
    // 1 is left out.
    for (int k = 0; k < n; ++k) pens.emplace_back(kp::colourPen(s), "pen" + std::to_string(k), k + 2);
    return pens;
}

void colourPage(Generator& g, const tools::ColourRow& row) {
    PenScreen p(g, row.lesson, row.page, "ColourPenPage");
    Screen& s = p.screen();
    p.instruction(row.instruction);
    const auto& fills = kp::penColours();
    // Each form lays out its own items and tray, and the instance names differ between forms (hua,
    // b, apple). The shared finish below then wires whichever was drawn. The lists in the row must
    // hold at least huaNum entries where a loop indexes them by it.
    switch (row.form) {
        case tools::ColourForm::Plain: {
            for (int i = 0; i < row.huaNum; ++i) {
                // The symbol is named by its count, the one thing that varies between balloons,
                // while the instance name hua<i> is counted separately, so two balloons may show
                // the same count.
                std::string item = kp::colourItem(s, "balloon_" + std::to_string(row.given[size_t(i)]), kp::Outline::Balloon, 210,
                                                  fills, {{dots(s, row.given[size_t(i)]), {0, -26}}});
                p.put(item, "hua" + std::to_string(i), 230 + (i % 4) * 340.0, 400 + (i / 4) * 330.0);
            }
            p.toolTray("kuang", colourPens(s, 4));
            break;
        }
        case tools::ColourForm::Card: {
            for (int i = 0; i < row.huaNum; ++i) {
                const std::string& sum = row.cards[size_t(i)];
                std::string txt = k::text(s, "sum_" + std::to_string(i), sum, 48, c::navy, true, 200);
                std::string item = kp::colourItem(s, "sumcard_" + std::to_string(i), kp::Outline::Card, 125, fills, {{txt, {0, 0}}});
                // Five cards to a row: card 7 stands in column 2 of the second row, at x 650, y
                // 455.
                p.put(item, "hua" + std::to_string(i), 170 + (i % 5) * 240.0, 320 + (i / 5) * 135.0);
            }
            // Two groups of apples, each with a slot under it; the card "10" goes under ten.
            Shape slot;
            slot.rect(-80, -56, 160, 112, 20).fill("#ffffff").stroke("#9fb8d8", 4, {14, 10});
            std::string slotSym = s.shape("card_slot", slot);
            Timeline st(1);
            st.add(slotSym);
            std::string slotClip = s.clip("card_slot_clip", st);
            const int counts[2] = {9, 10};
            for (int t = 0; t < 2; ++t) {
                // The board is centred 90 px right of the apples, so that it holds both them and
                // the slot at x + 250. The nine apples get slot b1 at x 550, the ten get b2 at x
                // 1110.
                double x = 300 + t * 560.0;
                p.deco(k::board(s, "apple_board", 500, 200, c::pastels[size_t(t)]), x + 90, 760);
                p.deco(k::pictureGroup(s, "🍎", counts[t], 44, 5), x, 760);
                p.put(slotClip, "b" + std::to_string(t + 1), x + 250, 760);
            }
            Shape card = k::panel(150, 100, "#fff6df", 20, c::orange);
            Timeline ct(1);
            ct.add(s.shape("ten_card_art", card));
            ct.add(k::text(s, "ten_card_txt", "10", 64, c::navy, true, 140));
            p.put(s.clip("ten_card", ct), "a1", 1290, 590);
            p.toolTray("kuang", colourPens(s, 4));
            break;
        }
        case tools::ColourForm::Record: {
            const std::vector<std::string> looks = {"#f03e3e", "#ffc21a"};
            for (int i = 0; i < row.huaNum; ++i) {
                int n = row.given[size_t(i)];
                std::string pic = k::pictureGroup(s, "🐟", n, 52, 3);
                std::string item = kp::colourItem(s, "plate_" + std::to_string(n), kp::Outline::Plate, 250, looks, {{pic, {0, 0}}});
                p.put(item, "b" + std::to_string(i + 1), 210 + i * 290.0, 540);
            }
            // Two brushes whose own frames are their looks: a1 red (frame 1), a2 yellow (frame 2).
            Timeline bt(2);
            bt.stopAt(1);
            bt.add(kp::crayon(s, "brush_red", {looks[0]})).span(1, 1);
            bt.add(kp::crayon(s, "brush_yellow", {looks[1]})).span(2, 2);
            std::string brush = s.clip("brush", bt);
            // Both brushes are the same symbol, told apart only by the frame that toolTray sets on
            // each instance.
            p.toolTray("kuang", {{brush, "a1", 1}, {brush, "a2", 2}});
            break;
        }
        case tools::ColourForm::Apples: {
            // This form has exactly two apples, whatever huaNum says, so cardValues needs at least
            // two entries.
            for (int i = 0; i < 2; ++i) {
                int v = row.cardValues[size_t(i)];
                std::string num = k::text(s, "apple_num_" + std::to_string(v), std::to_string(v), 96, c::navy, true, 160);
                std::string item = kp::colourItem(s, "apple_" + std::to_string(v), kp::Outline::Apple, 250, {"#f03e3e"}, {{num, {0, 10}}});
                double x = 380 + i * 620.0;
                p.put(item, "apple" + std::to_string(i), x, 410);
                Shape zone;
                zone.rect(-150, -62, 300, 124, 22).fill("#ffffff").stroke("#9fb8d8", 4, {14, 10});
                p.deco(s.shape("drop_zone", zone), x, 630);
                Shape target;
                // The target repeats the zone's rectangle and position, so a change to one must be
                // made to the other. Only the target has an instance name, b0 or b1.
                target.rect(-150, -62, 300, 124, 22).fill("#ffffff");
                Timeline tt(1);
                tt.add(s.shape("drop_target_art", target));
                p.put(s.clip("drop_target", tt), "b" + std::to_string(i), x, 630);
            }
            for (int k2 = 0; k2 < int(row.cards.size()); ++k2)
                p.put(kp::sumCard(s, row.cards[size_t(k2)], 170, 96), "a" + std::to_string(k2), 180 + k2 * 210.0, 800);
            p.toolTray("kuang", {{kp::pencil(s, "pencil_red", "#f03e3e"), "pen", 0}});
            break;
        }
    }
    p.finish(tools::wiringOf(row), row.instruction);
}

// ---- crayon and stamp colouring --------------------------------------------------------------

void crayonPage(Generator& g) {
    const tools::CrayonRow& row = tools::crayonPage();
    PenScreen p(g, row.lesson, row.page, "CrayonPage");
    Screen& s = p.screen();
    p.instruction(row.instruction);
    const std::vector<std::string> colours = {"#f03e3e", "#1c8ef0", "#37b24d"};
    for (int i = 0; i < int(row.cards.size()); ++i) {
        std::string txt = k::text(s, "crayon_sum_" + std::to_string(i), k::asRead(row.cards[size_t(i)]), 52, c::navy, true, 260);
        std::string item = kp::colourItem(s, "crayon_card_" + std::to_string(i), kp::Outline::Card, 160, colours, {{txt, {0, 0}}});
        // The first four cards start at x 230 and the rest at 400, half a step further in, so a
        // second row of three is centred under the first: both rows have their middle at x 740.
        double x = i < 4 ? 230 + i * 340.0 : 400 + (i - 4) * 340.0, y = i < 4 ? 380 : 640;
        p.put(item, "b" + std::to_string(i), x, y);
    }
    std::vector<std::tuple<std::string, std::string, int>> crayons;
    // The crayons take frames 1 to 3, with no frame skipped as in colourPens. The 3 here must
    // follow the length of `colours`.
    for (int k2 = 0; k2 < 3; ++k2) crayons.emplace_back(kp::crayon(s, "crayon", colours), "color" + std::to_string(k2), k2 + 1);
    p.toolTray("penBoard", crayons, "蜡笔盒");
    p.finish(tools::wiringOf(row), row.instruction);
}

// A stamp item: a plate of `count` things; frame 2 carries a red flower print, frame 3 a blue star;
// the frame `dui` is labelled "dui", the others carry labels of their own.
std::string stampItem(Screen& s, int count, int dui) {
    // Count and right frame both change the clip, so both are in the name; items that agree in
    // both share one symbol.
    std::string name = "stamp_item_" + std::to_string(count) + "_" + std::to_string(dui);
    if (s.has(name)) return name;
    Timeline t(3);
    t.stopAt(1);
    // With dui 2 the labels are kong, dui and cuo3. The two wrong labels differ so that no label
    // occurs twice in a clip, and a dui outside 1 to 3 would leave no frame labelled "dui".
    t.label(dui == 1 ? "dui" : "kong", 1);
    t.label(dui == 2 ? "dui" : "cuo", 2);
    t.label(dui == 3 ? "dui" : "cuo3", 3);
    t.add(s.shape("stamp_plate", k::panel(290, 250, "#ffffff", 30, "#c9d6ea")));
    t.add(k::pictureGroup(s, "🐞", count, 52, 3)).at(0, -6);
    // Each print spans a single frame, so frame 1 shows the bare plate and a new stamp replaces
    // the old one instead of adding to it.
    t.add(kp::flowerPrint(s)).span(2, 2).at(105, -85);
    t.add(kp::starPrint(s)).span(3, 3).at(105, -85);
    return s.clip(name, t);
}

void stampPage(Generator& g) {
    const tools::StampRow& row = tools::stampPage();
    PenScreen p(g, row.lesson, row.page, "StampPage");
    Screen& s = p.screen();
    p.instruction(row.instruction);
    // duiFrames sets the number of items, and counts is read by the same index, so it must be at
    // least as long.
    for (int i = 0; i < int(row.duiFrames.size()); ++i)
        p.put(stampItem(s, row.counts[size_t(i)], row.duiFrames[size_t(i)]), "b" + std::to_string(i + 1), 230 + (i % 4) * 340.0,
              420 + (i / 4) * 290.0);
    // Each stamp shows what it prints beside its name: the eraser, the red flower, the blue star.
    p.toolTray("kuang", {{kp::stamp(s, "stamp_eraser", "#e8739a", "擦", kp::eraserPicture(s)), "a0", 0},
                         {kp::stamp(s, "stamp_flower", "#f03e3e", "花", kp::flowerPrint(s)), "a1", 0},
                         {kp::stamp(s, "stamp_star", "#1c8ef0", "星", kp::starPrint(s)), "a2", 0}},
                "印章盒", 0, -10);
    p.finish(tools::wiringOf(row), row.instruction);
}

void addScreens(Generator& g) {
    std::string problems;
    // Runs one page and keeps its error under the page's name, so that a bad row doesn't stop the
    // pages after it. Only exceptions derived from std::exception are caught.
    auto attempt = [&](const std::string& what, auto&& make) {
        try {
            make();
        } catch (const std::exception& e) {
            problems += (problems.empty() ? "" : "; ") + what + ": " + e.what();
        }
    };
    for (const auto& row : tools::penPages()) attempt(where(row.lesson, row.page), [&] { penPage(g, row); });
    for (const auto& row : tools::canvasPages()) attempt(where(row.lesson, row.page), [&] { canvasPage(g, row); });
    for (const auto& row : tools::markPages()) attempt(where(row.lesson, row.page), [&] { markPage(g, row); });
    for (const auto& row : tools::colourPages()) attempt(where(row.lesson, row.page), [&] { colourPage(g, row); });
    // These two pages fetch their row inside the call, so their names are written out here and
    // must be changed by hand if the row moves to another lesson.
    attempt("lesson 18 lian1", [&] { crayonPage(g); });
    attempt("lesson 11 lian1", [&] { stampPage(g); });
    // Thrown only after every page has been tried, with all the errors joined by "; ", so one run
    // shows each failing page.
    if (!problems.empty()) throw std::runtime_error(problems);
}

}  // namespace

CONTENT_FAMILY(pen_pages, addScreens);
