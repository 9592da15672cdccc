// The circling practice page (menu/lession23/lian1): four pictures of oranges, some crossed out, of
// which the child circles the one the question asks for after a click on the crayon; below them
// eight subtractions whose differences are dropped as number tiles into their slots. The page is
// drawn from its table row, so the pictures and sums shown are the ones its judge asks for.
#include <algorithm>
#include <stdexcept>
#include <string>

#include "content/gen/generator.h"
#include "content/gen/kit.h"
#include "content/gen/kit_lesson_page.h"
#include "content/gen/kit_pens.h"
#include "content/gen/kit_tile_stock.h"
#include "pages/combined/tables/circling_table.h"
#include "pages/combined/tables/combined_frames.h"

namespace {

using namespace gen;
namespace k = gen::kit;
namespace c = gen::kit::colour;
namespace f = gen::kit::frame;
namespace kp = gen::kit::pens;
using combined::CirclingRow;
using combined::TakeAway;

constexpr double kPicW = 330, kPicH = 270, kPicY = 390, kPicStep = 370, kPicX0 = 480;
constexpr double kCrayonX = 180;
constexpr int kPerRow = 5;
const std::string kThing = "🍊";

// The row's data must be what the page shows: one circled picture, the one with `asked` left; one
// sum per slot whose difference is the slot's answer; answers within the tiles' stocks.
void checkRow(const CirclingRow& row) {
    auto fail = [](const std::string& what) { throw std::runtime_error("lesson 23 lian1: " + what); };
    if (row.pictures.size() != 4 || row.picCurrentFrame.size() != 4) fail("the page shows four pictures");
    for (size_t i = 0; i < 4; ++i) {
        const TakeAway& p = row.pictures[i];
        if (p.all < 1 || p.all > 20 || p.away < 1 || p.away >= p.all) fail("a picture crosses out some of at most 20 things");
        if (row.picCurrentFrame[i] != (p.left() == row.asked ? 2 : 1)) fail("the circled picture is the one with the asked number left");
    }
    if (std::count(row.picCurrentFrame.begin(), row.picCurrentFrame.end(), 2) != 1) fail("exactly one picture is circled");
    if (row.sums.size() != row.duiArr.size() || row.duiArr.size() != 8) fail("eight sums, one per slot");
    if (row.stocks.size() != row.labels.size()) fail("one stock per tile");
    for (size_t i = 0; i < row.sums.size(); ++i)
        if (std::to_string(row.sums[i].left()) != row.duiArr[i]) fail("sum " + std::to_string(i) + " does not give its answer");
    if (auto t = k::shortTile(row))
        fail("answer " + t->label + (t->tile < 0 ? " is no tile" : " needs more tiles than its stock"));
}

// The crayon button: a plate (`bg`: frame 1 plain, frame 2 pressed) with a red crayon and its name.
std::string crayonButton(Screen& s) {
    const double w = 200, h = 250;
    Timeline bg(2);
    bg.stopAt(1).stopAt(2);
    Shape plain = k::panel(w, h, "#fff1d6", 36, "#e2b86b");
    Shape pressed = k::panel(w, h, "#ffd98a", 36, "#c98f2a");
    bg.add(s.shape("crayon_plate", plain)).span(1, 1);
    bg.add(s.shape("crayon_plate_down", pressed)).span(2, 2).at(0, 4);
    std::string plate = s.clip("crayon_bg", bg);
    // The symbol's second frame keeps the same look: the crayon's own code stops it on frame 1.
    Timeline t(2);
    t.add(plate).name("bg");
    t.add(kp::crayon(s, "crayon_red", {"#f03e3e"})).noMouse().at(-62, 10, 1.1);
    t.add(k::text(s, "crayon_name", "蜡笔", 40, "#9a6a1c", true, 160)).noMouse().at(0, 84);
    return s.clip("btn_Color0_2", t, "btn_Color0_2");
}

// A picture: `all` oranges in rows of five on a card, the last `away` crossed out; frame 2 adds the
// red ring of a circled picture.
std::string picture(Screen& s, int k, const TakeAway& p) {
    std::string name = "pic" + std::to_string(k);
    int rows = (p.all + kPerRow - 1) / kPerRow;
    double step = std::min((kPicW - 30) / kPerRow, (kPicH - 30) / std::max(rows, 1)), size = step * 0.86;
    Timeline t(2);
    t.stopAt(1).stopAt(2);
    t.add(s.shape("pic_card", k::panel(kPicW, kPicH, "#ffffff", 30, "#c9d6ea")));
    std::string thing = k::emoji(s, kThing, size);
    for (int i = 0; i < p.all; ++i) {
        int row = i / kPerRow, col = i % kPerRow, inRow = std::min(kPerRow, p.all - row * kPerRow);
        double x = (col - (inRow - 1) / 2.0) * step, y = (row - (rows - 1) / 2.0) * step;
        k::addThing(s, t, thing, size, x, y, i >= p.left(), false);
    }
    Shape ring;
    ring.ellipse(0, 0, kPicW / 2 + 14, kPicH / 2 + 12).stroke("#f03e3e", 9);
    t.add(s.shape("pic_ring", ring)).span(2, 2).noMouse();
    return s.clip(name, t);
}

// One subtraction "a − b = □" centred on (cx, y), written out as every sentence is, its signs
// spaced; sa<slot> is its slot.
void sumRow(Screen& s, Timeline& m, const TakeAway& sum, int slot, double cx, double y) {
    const double textW = 260, gap = 12, w = textW + gap + k::kTile;
    std::string words = std::to_string(sum.all) + "-" + std::to_string(sum.away) + "=";
    m.add(k::text(s, "sum_" + words, k::spacedSentence(words), 64, c::navy, true, textW, "right")).noMouse().at(cx - w / 2 + textW, y);
    m.add("shu").name("sa" + std::to_string(slot)).at(cx + w / 2 - k::kTile / 2, y).frame(2);
}

void circlingPage(Generator& g) {
    const CirclingRow& row = combined::circlingPage();
    checkRow(row);
    Screen s("menu/lession" + std::to_string(row.lesson) + "/" + row.page);
    s.behaviour("CirclingPage");
    std::string accent = c::accents[size_t(row.lesson % 6)];
    k::pageBackground(s);
    k::tileSymbols(s);
    Timeline& m = s.main();
    m.add(k::instruction(s, "ins", row.instruction, 1760)).noMouse().at(960, 204);

    m.add(crayonButton(s)).name("color0").at(kCrayonX, kPicY);
    for (int i = 0; i < 4; ++i) m.add(picture(s, i, row.pictures[size_t(i)])).name("btnP" + std::to_string(i)).at(kPicX0 + i * kPicStep, kPicY);

    // The sums in two rows of four on a board.
    const double boardTop = 560, boardH = 276, colStep = 440;
    m.add(k::board(s, "sum_board", 4 * colStep + 40, boardH, c::pastels[size_t(row.lesson) % c::pastels.size()])).noMouse().at(960, boardTop + boardH / 2);
    for (int i = 0; i < int(row.sums.size()); ++i)
        sumRow(s, m, row.sums[size_t(i)], i, 960 + (i % 4 - 1.5) * colStep, boardTop + 70 + (i / 4) * 138);

    // The tiles in their tray along the foot, between the restart and the answer button.
    int n = int(row.labels.size());
    const double step = 128, trayW = n * step + 40, trayH = 152, trayY = 940;
    m.add(k::board(s, "tray", trayW, trayH, "#ffffff", k::lighter(accent, 0.5))).noMouse().at(960, trayY);
    for (int i = 0; i < n; ++i) k::placeTile(m, "a" + std::to_string(i), 960 + (i - (n - 1) / 2.0) * step, trayY);

    k::lessonFrame(s, g, {.lesson = row.lesson, .page = row.page, .accent = accent, .wiring = combined::wiringOf(row), .instruction = row.instruction});
    g.write(s);
}

}  // namespace

CONTENT_FAMILY(combined_circling, circlingPage);
