// The bead page (menu/lession20/tiandi5): three bead counters in wooden frames, each with a tens rod
// (十) and a ones rod (个) under a card with the number to lay on it; red tens beads and blue ones
// beads in a tray on the left; the source tiles in a tray on the right; and below, a number strip
// whose missing numbers the child writes with two tiles each, tens digit and ones digit. The page is
// drawn from its row of the bead table, and the generator checks that the expected bead counts and
// the answer row answer exactly what it draws.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/gen/generator.h"
#include "content/gen/kit.h"
#include "content/gen/kit_lesson_screen.h"
#include "content/gen/kit_page_batch.h"
#include "content/gen/kit_tile_stock.h"
#include "pages/combined/tables/beads_table.h"
#include "pages/combined/tables/combined_frames.h"

namespace {

using namespace gen;
namespace k = gen::kit;
namespace c = gen::kit::colour;
using combined::BeadsRow;

// Band 1: the bead tray, the counters and the tile tray; band 2: the number strip.
constexpr double kBandTop = 250, kBandBottom = 664;
constexpr double kTrayLeft = 56, kTrayW = 340;
constexpr double kCountersLeft = 412, kCounterW = 292, kCounterGap = 14;
constexpr double kTilesX = 1624, kTileStep = 136;
constexpr double kStripTop = 680, kStripBottom = 874, kStripSlotY = 804;
// A bead lies across its rod: wide and flat, wide enough to be taken easily.
constexpr double kBeadW = 100, kBeadH = 40, kBeadStepY = 44;
constexpr double kRodW = 14, kRodTop = 338, kRodBottom = 604, kRodDx = 70;  // rods at the counter's centre ± kRodDx
constexpr double kNumW = 84, kPairGap = 8, kStripGap = 16;

const std::string kTensColour = "#f03e3e", kOnesColour = "#339af0";

double counterX(int k) { return kCountersLeft + kCounterW / 2 + k * (kCounterW + kCounterGap); }

// A bead: a flat lens with a shine, the rod's hole marked across its middle.
std::string bead(Screen& s, const std::string& name, const std::string& colour) {
    if (s.has(name)) return name;
    Shape b;
    b.ellipse(0, 4, kBeadW / 2, kBeadH / 2).fill("#1d3a6b30");
    b.ellipse(0, 0, kBeadW / 2, kBeadH / 2)
        .fill(Paint::linear(0, -kBeadH / 2, 0, kBeadH / 2, {{0, k::lighter(colour, 0.35)}, {0.55, colour}, {1, k::darker(colour, 0.25)}}))
        .stroke(k::darker(colour, 0.35), 3);
    b.ellipse(-14, -8, 22, 6).fill("#ffffff99");
    Timeline t(1);
    t.add(s.shape(name + "_art", b));
    return s.clip(name, t);
}

// A rod: a thin wooden bar; its box is what a bead must overlap to rest on it.
std::string rod(Screen& s) {
    if (s.has("rod")) return "rod";
    double h = kRodBottom - kRodTop;
    Shape r;
    r.rect(-kRodW / 2, -h / 2, kRodW, h, 7).fill(Paint::linear(-kRodW / 2, 0, kRodW / 2, 0, {{0, "#d9a066"}, {1, "#9c6530"}}));
    Timeline t(1);
    t.add(s.shape("rod_art", r));
    return s.clip("rod", t);
}

// The wooden frame of a counter: a top bar and a base joined by two posts, the rods between.
std::string counterFrame(Screen& s) {
    if (s.has("counter_frame")) return "counter_frame";
    double w = 2 * kRodDx + 130, top = kRodTop - 14, base = kRodBottom;
    Shape f;
    const std::string wood = "#b5733b", edge = "#7a4a1f";
    f.rect(-w / 2, top - 4, w, 18, 8).fill(wood).stroke(edge, 3);
    f.rect(-w / 2, base, w, 36, 10).fill(wood).stroke(edge, 3);
    f.rect(-w / 2, top, 14, base - top, 4).fill(wood).stroke(edge, 2);
    f.rect(w / 2 - 14, top, 14, base - top, 4).fill(wood).stroke(edge, 2);
    return s.shape("counter_frame", f);
}

// The expected counts must make numbers the counters can show and the beads can lay; the answer
// row must be the strip's missing numbers digit by digit, each a tile's label within its stock.
void checkRow(const std::string& where, const BeadsRow& row) {
    auto fail = [&](const std::string& what) { throw std::runtime_error(where + ": " + what); };
    if (int(row.shi_duiArr.size()) != combined::kBeadCounters || int(row.ge_duiArr.size()) != combined::kBeadCounters)
        fail("one tens count and one ones count per counter");
    int tens = 0, ones = 0;
    const int rodBeads = int((kRodBottom - kRodTop) / kBeadH);
    for (int kk = 0; kk < combined::kBeadCounters; ++kk) {
        int n = combined::counterNumber(row, kk);
        if (row.shi_duiArr[size_t(kk)] != 1 || n < 11 || n > 19) fail("a counter shows a number from 11 to 19");
        if (row.ge_duiArr[size_t(kk)] > rodBeads) fail("a ones rod holds at most " + std::to_string(rodBeads) + " beads");
        tens += row.shi_duiArr[size_t(kk)], ones += row.ge_duiArr[size_t(kk)];
    }
    if (tens > combined::kTensBeads || ones > combined::kOnesBeads) fail("the counters need more beads than the tray holds");
    std::vector<std::string> digits;
    for (int n = row.stripFrom; n <= row.stripTo; ++n)
        if (std::find(row.printed.begin(), row.printed.end(), n) == row.printed.end()) {
            if (n < 10 || n > 99) fail("a missing number of the strip has two digits");
            digits.push_back(std::to_string(n / 10));
            digits.push_back(std::to_string(n % 10));
        }
    if (digits != row.duiArr) fail("the answer row is not the strip's missing numbers, digit by digit");
    if (auto t = k::shortTile(row)) fail("the tiles cannot give " + t->label + " " + std::to_string(t->uses) + " times");
    if (row.labels.size() > 9) fail("at most nine tiles fit the tray");
}

// The tray of beads: the tens beads in a row, the ones beads in three columns below, the lowest
// row clear of the tray's border.
void beadTray(k::LessonScreen& p) {
    Screen& s = p.screen();
    double cx = kTrayLeft + kTrayW / 2, h = kBandBottom - kBandTop;
    p.deco(k::board(s, "bead_tray", kTrayW, h, "#fff9db", "#f59f00"), cx, kBandTop + h / 2);
    p.deco(k::text(s, "tray_tens", "十位珠", 32, k::darker(kTensColour, 0.2), true, 200), cx, kBandTop + 26);
    std::string tensBead = bead(s, "bead_tens", kTensColour), onesBead = bead(s, "bead_ones", kOnesColour);
    for (int n = 1; n <= combined::kTensBeads; ++n) p.put(tensBead, "c" + std::to_string(n), cx + (n - 2) * 106, kBandTop + 70);
    p.deco(k::text(s, "tray_ones", "个位珠", 32, k::darker(kOnesColour, 0.2), true, 200), cx, kBandTop + 116);
    for (int n = 1; n <= combined::kOnesBeads; ++n) {
        int r = (n - 1) / 3, col = (n - 1) % 3;
        p.put(onesBead, "d" + std::to_string(n), cx + (col - 1) * 106, kBandTop + 160 + r * kBeadStepY);
    }
}

// The three counters: the number card, the frame, the rods and their labels.
void counters(k::LessonScreen& p, const BeadsRow& row) {
    Screen& s = p.screen();
    double h = kBandBottom - kBandTop;
    std::string frame = counterFrame(s), bar = rod(s);
    for (int kk = 0; kk < combined::kBeadCounters; ++kk) {
        double x = counterX(kk);
        p.deco(k::board(s, "counter_board" + std::to_string(kk + 1), kCounterW, h, c::pastels[size_t(kk + 1) % c::pastels.size()]), x, kBandTop + h / 2);
        std::string number = std::to_string(combined::counterNumber(row, kk));
        p.deco(k::board(s, "number_card", 132, 58, "#ffffff", "#c9d6ea"), x, kBandTop + 40);
        p.deco(k::text(s, "card_" + number, number, 50, c::navy, true, 120), x, kBandTop + 40);
        p.deco(frame, x, 0);
        std::string id = std::to_string(kk + 1);
        double rodY = (kRodTop + kRodBottom) / 2;
        p.put(bar, "c_box" + id, x - kRodDx, rodY);
        p.put(bar, "d_box" + id, x + kRodDx, rodY);
        // the rods' names on the base
        double labelY = kRodBottom + 18;
        p.deco(k::text(s, "label_tens", "十", 32, "#ffffff", true, 40), x - kRodDx, labelY);
        p.deco(k::text(s, "label_ones", "个", 32, "#ffffff", true, 40), x + kRodDx, labelY);
    }
}

// The source tiles, three by three, in a tray on the right.
void tileTray(k::LessonScreen& p, const BeadsRow& row) {
    Screen& s = p.screen();
    int n = int(row.labels.size()), rows = (n + 2) / 3;
    double w = 3 * kTileStep + 40, h = rows * kTileStep + 16, top = kBandTop;
    p.deco(k::board(s, "tile_tray", w, h, "#ffffff", k::lighter(c::accents[1], 0.5)), kTilesX, top + h / 2);
    for (int i = 0; i < n; ++i)
        k::placeTile(p.screen().main(), "a" + std::to_string(i), kTilesX + (i % 3 - 1) * kTileStep, top + 8 + kTileStep / 2 + (i / 3) * kTileStep);
}

// The number strip: printed numbers, and each missing number as a card of two slots under
// "十位" and "个位".
void strip(k::LessonScreen& p, const BeadsRow& row) {
    Screen& s = p.screen();
    const double pairW = 2 * k::kTile + kPairGap;
    std::vector<int> cells;  // the number, or -1 for a missing one
    double w = -kStripGap;
    for (int n = row.stripFrom; n <= row.stripTo; ++n) {
        bool printed = std::find(row.printed.begin(), row.printed.end(), n) != row.printed.end();
        cells.push_back(printed ? n : -1);
        w += (printed ? kNumW : pairW) + kStripGap;
    }
    double h = kStripBottom - kStripTop, cx = 880;
    p.deco(k::board(s, "strip_board", w + 56, h, c::pastels[0]), cx, kStripTop + h / 2);
    double x = cx - w / 2;
    int slot = 0;
    for (int cell : cells) {
        if (cell >= 0) {
            p.deco(k::text(s, "num_" + std::to_string(cell), std::to_string(cell), 60, c::navy, true, kNumW + 10), x + kNumW / 2, kStripSlotY);
            x += kNumW + kStripGap;
            continue;
        }
        p.deco(k::board(s, "pair_card", pairW + 20, h - 10, "#ffffff", "#c9d6ea"), x + pairW / 2, kStripTop + h / 2);
        for (int d = 0; d < 2; ++d) {
            double sx = x + k::kTile / 2 + d * (k::kTile + kPairGap);
            p.deco(k::text(s, d == 0 ? "cap_tens" : "cap_ones", d == 0 ? "十位" : "个位", 32, c::ink, true, 90), sx, kStripTop + 36);
            k::placeSlot(s.main(), "sa" + std::to_string(slot++), sx, kStripSlotY);
        }
        x += pairW + kStripGap;
    }
    if (slot != int(row.duiArr.size())) throw std::runtime_error(p.where() + ": the strip places " + std::to_string(slot) + " slots");
}

void beadsPage(Generator& g, const BeadsRow& row) {
    k::LessonScreen p(g, row.lesson, row.page, "BeadsPage", c::accents[size_t((row.lesson - 1) % 6)]);
    checkRow(p.where(), row);
    k::tileSymbols(p.screen());
    p.instruction(row.instruction);
    // Stacking: the rods under the beads, the slots and tiles under the beads too, so that a bead
    // released anywhere takes its own release; the clones' layer comes above all of them.
    counters(p, row);
    strip(p, row);
    tileTray(p, row);
    beadTray(p);
    p.finish(combined::wiringOf(row), row.instruction);
}

void addScreens(Generator& g) {
    k::PageBatch batch;
    for (const BeadsRow& row : combined::beadsPages()) batch.attempt([&] { beadsPage(g, row); });
    batch.finish();
}

}  // namespace

CONTENT_FAMILY(combined_beads, addScreens);
