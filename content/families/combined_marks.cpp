// The marks page (menu/lession22/tiandi3): five sum cards along the top, each under a hidden mark the
// child shows with the pen (the cards whose sum makes the row's target), the pen lying beside them;
// below, sixteen sums with one term left as a slot each, and the source tiles in a tray on the right.
// The page is drawn from its row of the marks table, and the generator checks that the marks' states
// and the answer row answer exactly what it draws.
#include <stdexcept>
#include <string>
#include <vector>

#include "content/gen/generator.h"
#include "content/gen/kit.h"
#include "content/gen/kit_lesson_screen.h"
#include "content/gen/kit_page_batch.h"
#include "content/gen/kit_pens.h"
#include "content/gen/kit_tile_stock.h"
#include "pages/combined/tables/marks_table.h"
#include "pages/combined/tables/combined_frames.h"

namespace {

using namespace gen;
namespace k = gen::kit;
namespace c = gen::kit::colour;
namespace kp = gen::kit::pens;
using combined::MarksRow;
using combined::MissingSum;

constexpr double kLeft = k::frame::contentLeft, kTaskRight = 1560;  // cards and sums
constexpr double kTrayX = 1730;                                       // the pen and the tiles
constexpr double kCardY = 330, kCardW = 240, kCardH = 116, kCardStep = 290;
constexpr double kSumsTop = 414, kSumsBottom = 846, kSumRowStep = 106;
constexpr double kSlotScale = 0.8;  // a 96 px slot: room for a clone at 0.6, a target a child hits
constexpr double kDigitW = 32, kSignW = 36, kTermGap = 8;

// "a+b" as its two numbers; throws for anything else.
std::pair<int, int> cardSum(const std::string& where, const std::string& card) {
    auto plus = card.find('+');
    if (plus == std::string::npos || plus == 0 || plus + 1 >= card.size() ||
        card.find_first_not_of("0123456789+") != std::string::npos)
        throw std::runtime_error(where + ": card \"" + card + "\" is no sum a+b");
    return {std::stoi(card.substr(0, plus)), std::stoi(card.substr(plus + 1))};
}

// The marks' states must be the cards that make the target; the answer row the sums' missing terms,
// each a tile's label used no more often than its stock.
void checkRow(const std::string& where, const MarksRow& row) {
    if (row.cards.size() != 5 || row.BduiArr.size() != 5) throw std::runtime_error(where + ": five cards and five mark states");
    for (size_t i = 0; i < row.cards.size(); ++i) {
        auto [a, b] = cardSum(where, row.cards[i]);
        if (row.BduiArr[i] != (a + b == row.cardTarget ? 1 : 0))
            throw std::runtime_error(where + ": mark b" + std::to_string(i) + " does not say whether " + row.cards[i] +
                                     " makes " + std::to_string(row.cardTarget));
    }
    if (row.sums.size() != row.duiArr.size() || row.sums.size() != 16) throw std::runtime_error(where + ": one sum per slot of sixteen");
    for (size_t i = 0; i < row.sums.size(); ++i) {
        const MissingSum& s = row.sums[i];
        if (s.a + s.b != s.c || s.missing < 0 || s.missing > 2) throw std::runtime_error(where + ": sum " + std::to_string(i) + " is wrong");
        if (row.duiArr[i] != std::to_string(s.value()))
            throw std::runtime_error(where + ": slot sa" + std::to_string(i) + " does not answer its sum");
    }
    if (auto t = k::shortTile(row))
        throw std::runtime_error(where + ": the tiles cannot give " + t->label + " " + std::to_string(t->uses) + " times");
    if (row.labels.size() > 8) throw std::runtime_error(where + ": at most eight tiles fit the tray");
}

void cards(k::LessonScreen& p, const MarksRow& row) {
    Screen& s = p.screen();
    double cx = (kLeft + kTaskRight) / 2;
    p.deco(k::board(s, "card_board", kTaskRight - kLeft, kCardH + 44, c::pastels[3]), cx, kCardY);
    std::string mark = kp::cardMark(s, kCardW, kCardH);
    for (size_t i = 0; i < row.cards.size(); ++i) {
        double x = cx + (double(i) - 2) * kCardStep;
        p.deco(kp::sumCard(s, row.cards[i], kCardW, kCardH, 56), x, kCardY);
        p.put(mark, "b" + std::to_string(i), x, kCardY);
    }
    // The pen lies on the page right of the cards, under a word that says what it is for: the page
    // has no tray, so nothing there looks like a place to put it back.
    p.deco(k::text(s, "pen_use", "拿笔打记号", 36, c::ink, true, 200), kTrayX + 40, kCardY - 84);
    p.put(kp::pencil(s, "pencil_red", "#f03e3e"), "pen", kTrayX - 30, kCardY + 64);
}

double termWidth(const std::string& t) {
    return t == "slot" ? k::kTile * kSlotScale : t == "+" || t == "=" ? kSignW : kDigitW * double(t.size());
}

void sums(k::LessonScreen& p, const MarksRow& row) {
    Screen& s = p.screen();
    double h = kSumsBottom - kSumsTop, colW = (kTaskRight - kLeft) / 4;
    p.deco(k::board(s, "sum_board", kTaskRight - kLeft, h, c::pastels[2]), (kLeft + kTaskRight) / 2, kSumsTop + h / 2);
    for (size_t i = 0; i < row.sums.size(); ++i) {
        const MissingSum& sum = row.sums[i];
        int r = int(i) / 4, col = int(i) % 4;
        double y = kSumsTop + h / 2 + (r - 1.5) * kSumRowStep;
        std::vector<std::string> terms = {std::to_string(sum.a), "+", std::to_string(sum.b), "=", std::to_string(sum.c)};
        terms[size_t(sum.missing) * 2] = "slot";
        double w = -kTermGap;
        for (const auto& t : terms) w += termWidth(t) + kTermGap;
        double x = kLeft + colW * (col + 0.5) - w / 2;
        p.deco(k::board(s, "sum_card", colW - 20, kSumRowStep - 8, "#ffffff", "#c9d6ea"), kLeft + colW * (col + 0.5), y);
        for (const auto& t : terms) {
            double cx = x + termWidth(t) / 2;
            if (t == "slot") p.put("shu", "sa" + std::to_string(i), cx, y, kSlotScale).frame(2);
            else if (t == "+" || t == "=") p.deco(k::text(s, t == "+" ? "sign_plus" : "sign_eq", t, 52, c::navy, true, kSignW), cx, y);
            else p.deco(k::text(s, "num_" + t, t, 52, c::navy, true, termWidth(t) + 8), cx, y);
            x += termWidth(t) + kTermGap;
        }
    }
}

// The source tiles in two columns on the right, at the slots' size.
void tileTray(k::LessonScreen& p, const MarksRow& row) {
    Screen& s = p.screen();
    double h = kSumsBottom - kSumsTop, cy = kSumsTop + h / 2, step = 108;
    p.deco(k::board(s, "tray", 260, h, "#ffffff", k::lighter(c::violet, 0.5)), kTrayX, cy);
    int rows = (int(row.labels.size()) + 1) / 2;
    for (int i = 0; i < int(row.labels.size()); ++i) {
        int r = i / 2, col = i % 2;
        p.put("shu", "a" + std::to_string(i), kTrayX + (col - 0.5) * step, cy + (r - (rows - 1) / 2.0) * step, kSlotScale);
    }
}

void marksPage(Generator& g, const MarksRow& row) {
    k::LessonScreen p(g, row.lesson, row.page, "MarksPage", c::violet);
    checkRow(p.where(), row);
    k::tileSymbols(p.screen());
    p.instruction(row.instruction);
    cards(p, row);
    sums(p, row);
    tileTray(p, row);
    p.finish(combined::wiringOf(row), row.instruction);
}

void addScreens(Generator& g) {
    k::PageBatch batch;
    for (const MarksRow& row : combined::marksPages()) batch.attempt([&] { marksPage(g, row); });
    batch.finish();
}

}  // namespace

CONTENT_FAMILY(combined_marks, addScreens);
