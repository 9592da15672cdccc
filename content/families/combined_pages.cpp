// The grid pages (menu/lession<N>/tiandi<M>): number tiles dropped onto hidden rows of slots, each
// row drawn as its sum with a dashed box under every slot, beside the row's second tool: the red
// pick-up pen on a sheet of paper, free counters on a mat, balloons to colour, or things to sort
// into baskets. Every page is drawn from its row of the grid table, so the sums it shows are the
// sums its judge asks for.
#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/gen/generator.h"
#include "content/gen/kit.h"
#include "content/gen/kit_lesson_page.h"
#include "content/gen/kit_page_batch.h"
#include "content/gen/kit_pens.h"
#include "pages/combined/tables/grid_table.h"
#include "pages/combined/tables/combined_frames.h"

namespace {

using namespace gen;
namespace k = gen::kit;
namespace c = gen::kit::colour;
namespace f = gen::kit::frame;
namespace kp = gen::kit::pens;
using combined::GridRow;
using combined::Rule;
using combined::Tool;

// A label as a whole decimal number; nullopt for anything else.
std::optional<int> wholeNumber(const std::string& t) {
    if (t.empty() || t.size() > 3 || t.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return std::stoi(t);
}

std::string where(const GridRow& row) { return "lesson " + std::to_string(row.lesson) + " " + row.page; }

constexpr double kTop = 250;          // below the instruction line
constexpr double kBottom = 876;       // the tile tray's lower edge
constexpr double kSignW = 56, kGap = 10, kNumW = 84;
constexpr double kRowStep = 140;
// The R2chu row's tag after its sum: "一个是" and the given number in orange.
constexpr double kGivenWordW = 132, kGivenNumW = 44;
const std::string kGivenColour = "#e8590c";

// One term of a row's sum: a slot (its index), a sign or a printed number.
struct Term {
    enum Kind { Slot, Sign, Number } kind;
    int value = 0;
    std::string sign;
};
double widthOf(const Term& t) { return t.kind == Term::Slot ? k::kTile : t.kind == Term::Sign ? kSignW : kNumW; }

// How a row reads: the slots in index order inside the sum the rule tests.
std::vector<Term> termsOf(const GridRow& row, int r) {
    int target = row.daArr.at(size_t(r));
    auto slot = [](int i) { return Term{Term::Slot, i, ""}; };
    auto sign = [](const char* s) { return Term{Term::Sign, 0, s}; };
    Term total{Term::Number, target, ""};
    switch (row.rule) {
    case Rule::R2: return {slot(0), sign("+"), slot(1), sign("="), total};
    case Rule::R2chu: return {total, sign("="), slot(0), sign("+"), slot(1)};
    case Rule::R3: return {slot(0), sign("="), slot(1), sign("+"), slot(2)};
    case Rule::R5: return {slot(0), sign("="), slot(1), sign("+"), slot(2), sign("="), slot(3), sign("+"), slot(4)};
    }
    return {};
}
double rowWidth(const std::vector<Term>& terms) {
    double w = 0;
    for (const auto& t : terms) w += widthOf(t);
    return w + kGap * double(terms.size() - 1);
}

class Page {
public:
    Page(Generator& gen, const GridRow& r)
        : g(gen), row(r), s("menu/lession" + std::to_string(r.lesson) + "/" + r.page), m(s.main()),
          accent(c::accents[size_t(r.lesson % 6)]) {}
    Generator& g;
    const GridRow& row;
    Screen s;
    Timeline& m;
    std::string accent;
    double toolRight = 0;   // the tool area: x kMargin..toolRight, y toolTop..toolBottom
    double toolBottom = 0;
    double toolTop = kTop;

    Layer& deco(const std::string& sym, double x, double y) { return m.add(sym).noMouse().at(x, y); }
    Layer& put(const std::string& sym, const std::string& name, double x, double y) { return m.add(sym).name(name).at(x, y); }
    double toolLeft() const { return f::contentLeft + 8; }
    double toolCX() const { return (toolLeft() + toolRight) / 2; }
    double toolW() const { return toolRight - toolLeft(); }
    double toolH() const { return toolBottom - toolTop; }
};

// The grid panel on the right: each row as its sum, the rows in one column or, when they do not
// fit its height, in two. Returns the panel's left edge.
double gridPanel(Page& p) {
    const GridRow& row = p.row;
    if (int(row.daArr.size()) != row.rows) throw std::runtime_error(where(row) + ": the grid needs one target per row");
    if (row.rule == Rule::R2chu && int(row.chuArr.size()) != row.rows)
        throw std::runtime_error(where(row) + ": the grid needs one given number per row");
    double w = rowWidth(termsOf(row, 0)) + (row.rule == Rule::R2chu ? 6 + kGivenWordW + kGivenNumW : 0);
    const double panelTop = kTop, panelBottom = 836;
    int perCol = std::min(row.rows, int((panelBottom - panelTop - 20) / kRowStep));
    int cols = (row.rows + perCol - 1) / perCol;
    perCol = (row.rows + cols - 1) / cols;  // the columns as even as the rows allow
    double panelW = cols * w + (cols + 1) * 36;
    double right = f::contentRight - 8, left = right - panelW;
    double h = panelBottom - panelTop;
    p.deco(k::board(p.s, "grid_board", panelW, h, c::pastels[size_t(row.lesson) % c::pastels.size()]), (left + right) / 2,
           panelTop + h / 2);
    for (int r = 0; r < row.rows; ++r) {
        int col = r / perCol, inCol = std::min(perCol, row.rows - col * perCol);
        double y = panelTop + h / 2 + (r % perCol - (inCol - 1) / 2.0) * kRowStep;
        double x = left + 36 + col * (w + 36);
        std::string prefix = combined::rowPrefixes(row.rows)[size_t(r)];
        for (const Term& t : termsOf(row, r)) {
            double cx = x + widthOf(t) / 2;
            switch (t.kind) {
            case Term::Slot:
                p.deco("slot_face", cx, y);
                p.m.add("shu").name(prefix + std::to_string(t.value)).at(cx, y).frame(2);
                break;
            case Term::Sign: p.deco(k::sign(p.s, t.sign), cx, y); break;
            case Term::Number:
                p.deco(k::text(p.s, "num_" + std::to_string(t.value), std::to_string(t.value), 72, c::navy, true, 130), cx, y);
                break;
            }
            x += widthOf(t) + kGap;
        }
        if (row.rule == Rule::R2chu) {
            // What the row asks of its two numbers: "one of them is C", C in the orange the
            // instruction names.
            std::string given = std::to_string(row.chuArr[size_t(r)]);
            p.deco(k::text(p.s, "given_word", "一个是", 40, c::navy, true, kGivenWordW, "left"), x + 6, y);
            p.deco(k::text(p.s, "given_" + given, given, 56, kGivenColour, true, kGivenNumW), x + 6 + kGivenWordW + kGivenNumW / 2, y);
        }
    }
    return left;
}

// The source tiles in a tray at the bottom left: one row, or two when there are many.
void tileTray(Page& p, double right, int maxPerRow = 6) {
    int n = int(p.row.labels.size());
    int rows = n > maxPerRow ? 2 : 1, perRow = (n + rows - 1) / rows;
    const double step = 128;
    double panelH = rows * 136.0 + 16, panelW = perRow * step + 40;
    double top = kBottom - panelH, cx = (f::contentLeft + right) / 2;
    if (panelW > right - f::contentLeft) throw std::runtime_error(where(p.row) + ": the tiles do not fit their tray");
    p.deco(k::board(p.s, "tray", panelW, panelH, "#ffffff", k::lighter(p.accent, 0.5)), cx, top + panelH / 2);
    for (int i = 0; i < n; ++i) {
        int r = i / perRow, col = i % perRow;
        int inRow = std::min(perRow, n - r * perRow);
        k::placeTile(p.m, "a" + std::to_string(i), cx + (col - (inRow - 1) / 2.0) * step, top + 8 + 68 + r * 136.0);
    }
    p.toolBottom = top - 16;
}

// ---- the second tools ----------------------------------------------------------------------

const std::vector<std::string> kThings = {"🍎", "🍓", "🐥", "🌸", "🍐", "🐟", "⭐", "🍊", "🐞"};

// Paper with the number's things to split, the drawing area over it, the red pen in its tray and
// undo and clear-all beside the tray, outside the drawing area.
void penTool(Page& p) {
    bool flat = p.toolH() < 320;  // a low strip: tray and buttons side by side right of the paper
    double trayW = 190, paperW = p.toolW() - trayW - 24 - (flat ? 230 : 0), paperH = p.toolH();
    double paperX = p.toolLeft() + paperW / 2, paperY = p.toolTop + paperH / 2;
    p.deco(kp::paper(p.s, paperW, paperH), paperX, paperY);
    if (p.row.task == combined::Task::Grid) {
        int whole = p.row.daArr.front();
        const std::string& thing = kThings[size_t(p.row.lesson + p.row.rows) % kThings.size()];
        double size = std::min(80.0, (paperH - 60) / 2 / 1.15);
        p.deco(k::pictureGroup(p.s, thing, whole, size, (whole + 1) / 2), paperX, paperY);
    }
    p.put(kp::drawArea(p.s, "draw_area", paperW, paperH, false), "huabu_mask", paperX, paperY);
    double trayX = p.toolLeft() + paperW + 24 + trayW / 2, trayH = flat ? paperH : std::min(240.0, paperH - 120);
    p.put(kp::tray(p.s, "tray_pen", trayW, trayH, "笔盒"), "kuang", trayX, p.toolTop + trayH / 2);
    p.put(kp::pencil(p.s, "pencil_red", "#f03e3e"), "penmc", trayX - 50, p.toolTop + trayH / 2 + 40);
    double bx = flat ? trayX + trayW / 2 + 24 + 100 : trayX, by = flat ? paperY : p.toolBottom - 50;
    p.put(k::labelButton(p.s, "btn_undo", 48, c::orange, "撤销", 32), "clear_btn", bx - 50, by);
    p.put(k::labelButton(p.s, "btn_clear", 48, c::coral, "全清", 32), "allClear_btn", bx + 50, by);
}

// A round counter the child drags anywhere.
std::string counter(Screen& s) {
    if (s.has("counter")) return "counter";
    Shape d;
    d.circle(0, 5, 48).fill("#1d3a6b22");
    d.circle(0, 0, 48).fill(Paint::linear(0, -48, 0, 48, {{0, "#ffd43b"}, {1, "#f59f00"}})).stroke("#e67700", 5);
    Timeline t(1);
    t.add(s.shape("counter_art", d));
    return s.clip("counter", t);
}

void counterTool(Page& p) {
    int n = p.row.counters;
    p.deco(k::board(p.s, "mat", p.toolW(), p.toolH(), "#fff9db", "#f59f00"), p.toolCX(), p.toolTop + p.toolH() / 2);
    p.deco(k::text(p.s, "mat_cap", "摆一摆", 36, c::ink, true, 200), p.toolCX(), p.toolTop + 40);
    double step = std::min(110.0, (p.toolW() - 40) / n);
    for (int i = 0; i < n; ++i)
        p.put(counter(p.s), "b" + std::to_string(i), p.toolCX() + (i - (n - 1) / 2.0) * step, p.toolTop + 120);
}

// The four colour pens side by side in their tray centred on (x, y). The pens fill it: it bears no
// label.
constexpr double kPenTrayW = 560, kPenTrayH = 130;
void colourPens(Page& p, double x, double y) {
    p.put(kp::tray(p.s, "tray_pens", kPenTrayW, kPenTrayH, ""), "kuang", x, y);
    for (int k = 0; k < 4; ++k) p.put(kp::colourPen(p.s), "pen" + std::to_string(k), x - 236 + k * 120, y + 50).frame(k + 2);
}

// The four colour pens in their tray along the tool area's foot.
void colourPenTray(Page& p) { colourPens(p, p.toolCX(), p.toolBottom - kPenTrayH / 2); }

void colourTool(Page& p) {
    int n = p.row.huaNum, perRow = (n + 1) / 2;
    double areaH = p.toolH() - kPenTrayH - 16;
    double step = std::min(118.0, p.toolW() / perRow);
    double size = std::min(step / 0.8 - 8, (areaH / 2 - 10) / 1.25);
    std::string balloon = kp::colourItem(p.s, "balloon", kp::Outline::Balloon, size, kp::penColours(), {});
    for (int i = 0; i < n; ++i) {
        int r = i / perRow, col = i % perRow, inRow = std::min(perRow, n - r * perRow);
        p.put(balloon, "hua" + std::to_string(i), p.toolCX() + (col - (inRow - 1) / 2.0) * step,
              p.toolTop + areaH / 4 + r * areaH / 2);
    }
    colourPenTray(p);
}

const std::vector<std::string> kSortKinds = {"🍎", "🐟", "🚗", "🌸"};

std::string sortThing(Screen& s, int kind) {
    std::string name = "thing" + std::to_string(kind);
    if (s.has(name)) return name;
    Shape plate;
    plate.circle(0, 0, 46).fill(c::pastels[size_t(kind) % c::pastels.size()]).stroke("#ffffff", 4);
    Timeline t(1);
    t.add(s.shape(name + "_plate", plate));
    t.add(k::emoji(s, kSortKinds[size_t(kind)], 60));
    return s.clip(name, t);
}

std::string basket(Screen& s, int kind, double w, double h) {
    std::string name = "basket" + std::to_string(kind);
    if (s.has(name)) return name;
    const std::string& col = c::accents[size_t(kind + 1) % c::accents.size()];
    Shape b = k::panel(w, h, k::lighter(col, 0.7), 30, k::darker(col, 0.1));
    Timeline t(1);
    t.add(s.shape(name + "_art", b));
    return s.clip(name, t);
}

void sortTool(Page& p) {
    const auto& want = p.row.boxDaArr;
    if (int(want.size()) != combined::kSortBoxes) throw std::runtime_error(where(p.row) + ": the sorting page needs four box counts");
    // The things, mixed, in two rows along the top; none touches a basket.
    const int order[combined::kSortObjects] = {1, 6, 11, 16, 2, 12, 7, 17, 3, 8, 13, 18, 4, 14, 9, 19, 5, 10, 15, 20};
    double step = std::min(100.0, p.toolW() / 10);
    for (int i = 0; i < combined::kSortObjects; ++i) {
        int obj = order[i], kind = combined::boxOfObject(obj) - 1;
        p.put(sortThing(p.s, kind), "b" + std::to_string(obj), p.toolCX() + (i % 10 - 4.5) * step, p.toolTop + 48 + (i / 10) * 100);
    }
    double boxTop = p.toolTop + 48 + 100 + 46 + 24, boxH = p.toolBottom - boxTop, boxW = std::min(260.0, p.toolW() / 4 - 20);
    for (int b = 0; b < combined::kSortBoxes; ++b) {
        if (want[size_t(b)] < 1 || want[size_t(b)] > 5) throw std::runtime_error(where(p.row) + ": a basket can ask for 1 to 5 things");
        double x = p.toolCX() + (b - 1.5) * (p.toolW() / 4);
        p.put(basket(p.s, b, boxW, boxH), "box" + std::to_string(b + 1), x, boxTop + boxH / 2);
        p.deco(k::emoji(p.s, kSortKinds[size_t(b)], 52), x - 36, boxTop + boxH - 44);
        p.deco(k::text(p.s, "want_" + std::to_string(want[size_t(b)]), std::to_string(want[size_t(b)]) + "个", 44, c::navy, true, 120),
               x + 34, boxTop + boxH - 44);
    }
}

// ---- the one-row pages --------------------------------------------------------------------

// A visible slot of row A, its dashed face showing.
void rowSlot(Page& p, int i, double x, double y) {
    if (i < 0 || i >= int(p.row.answer.size())) throw std::runtime_error(where(p.row) + ": the picture places slot " + std::to_string(i));
    p.m.add("shu").name("sa" + std::to_string(i)).at(x, y).frame(2);
}

// Nine shapes to colour in the tool area (circles, rectangles and stars, by the colour answer), and
// on the right one slot per kind of shape for how many there are.
void countShapesTask(Page& p) {
    const auto& se = p.row.seArr;
    if (int(se.size()) != p.row.huaNum || p.row.answer.size() != 3)
        throw std::runtime_error(where(p.row) + ": the shapes page needs a colour per picture and three slots");
    int counts[3] = {0, 0, 0};
    for (int f : se) {
        if (f < 2 || f > 4) throw std::runtime_error(where(p.row) + ": each shape kind has the colour of frame 2, 3 or 4");
        ++counts[f - 2];
    }
    for (int k = 0; k < 3; ++k)
        if (std::to_string(counts[k]) != p.row.answer[size_t(k)])
            throw std::runtime_error(where(p.row) + ": the answer row does not count the shapes");
    double right = f::contentRight - 8, panelW = 560, left = right - panelW, h = 836 - kTop;
    p.deco(k::board(p.s, "count_board", panelW, h, c::pastels[1]), left + panelW / 2, kTop + h / 2);
    p.toolRight = left - 24;
}

void countShapesPictures(Page& p) {
    const auto& se = p.row.seArr;
    const kp::Outline kinds[3] = {kp::Outline::Plate, kp::Outline::Card, kp::Outline::Star};
    const char* names[3] = {"plate", "card", "star"};
    double areaH = p.toolH() - kPenTrayH - 16;
    int perRow = 5;
    double step = p.toolW() / perRow;
    for (int i = 0; i < int(se.size()); ++i) {
        int kind = se[size_t(i)] - 2;
        double size = kinds[kind] == kp::Outline::Card ? 100 : 120;
        std::string pic = kp::colourItem(p.s, std::string("shape_") + names[kind], kinds[kind], size, kp::penColours(), {});
        int r = i / perRow, col = i % perRow, inRow = std::min(perRow, int(se.size()) - r * perRow);
        p.put(pic, "hua" + std::to_string(i), p.toolCX() + (col - (inRow - 1) / 2.0) * step, p.toolTop + areaH / 4 + r * areaH / 2);
    }
    colourPenTray(p);
    // the count slots, each beside its shape in its colour
    double right = f::contentRight - 8, left = right - 560, h = 836 - p.toolTop;
    for (int k = 0; k < 3; ++k) {
        double y = p.toolTop + h / 2 + (k - 1) * 170;
        double size = kinds[k] == kp::Outline::Card ? 80 : 100;
        std::string key = kp::colourItem(p.s, std::string("key_") + names[k], kinds[k], size, kp::penColours(), {});
        p.m.add(key).noMouse().at(left + 130, y).frame(k + 2);
        p.deco(k::text(p.s, std::string("has_") + names[k], "有", 56, c::navy, true, 90), left + 270, y);
        rowSlot(p, k, left + 390, y);
        p.deco(k::text(p.s, std::string("ge_") + names[k], "个", 56, c::navy, true, 90), left + 500, y);
    }
}

// A number line from 1 to 10 across the tool area's top half: printed numbers where the row gives
// them, slots for the others in order.
void numberLineTask(Page& p) {
    const auto& given = p.row.given;
    std::vector<int> missing;
    for (int n = 1; n <= 10; ++n)
        if (std::find(given.begin(), given.end(), n) == given.end()) missing.push_back(n);
    if (missing.size() != p.row.answer.size())
        throw std::runtime_error(where(p.row) + ": the number line needs one slot per missing number");
    for (size_t i = 0; i < missing.size(); ++i)
        if (std::to_string(missing[i]) != p.row.answer[i])
            throw std::runtime_error(where(p.row) + ": the answer row is not the missing numbers in order");
    double left = f::contentLeft + 20, right = f::contentRight - 20, y = kTop + 110;
    double step = (right - left) / 10;
    p.deco(k::board(p.s, "line_board", right - left + 16, 236, c::pastels[2]), (left + right) / 2, y + 10);
    Shape line;
    line.poly({left + step / 2 - 40, 80, right - step / 2 + 40, 80}, false).stroke(c::ink, 6);
    for (int n = 0; n < 10; ++n) line.poly({left + step * (n + 0.5), 70, left + step * (n + 0.5), 90}, false).stroke(c::ink, 6);
    p.deco(p.s.shape("number_line", line), 0, y - 10);
    int slot = 0;
    for (int n = 1; n <= 10; ++n) {
        double x = left + step * (n - 0.5);
        if (std::find(given.begin(), given.end(), n) != given.end())
            p.deco(k::text(p.s, "num_" + std::to_string(n), std::to_string(n), 72, c::navy, true, 130), x, y);
        else rowSlot(p, slot++, x, y);
    }
}

// ---- the clock page ------------------------------------------------------------------------

// The page's own tiles: plain numbers on `shu3`, clock times on wide faces (`shu`, `shu1`, `shu2`),
// defined before the kit's tiles so that these take their names. A time's label "3 00" shows as
// "3:00" on every face, the slots' too, whichever tile's clone they take.
void clockTileSymbols(Screen& s, const GridRow& row) {
    auto tile = [&](const std::string& name, double w, double size, const std::string& top, const std::string& bottom,
                    const std::string& edge) {
        TextSpec t;
        t.text = "99";
        t.x = -w / 2, t.y = -k::kTile / 2, t.w = w, t.h = k::kTile;
        t.size = size;
        t.bold = true;
        t.color = c::navy;
        t.blank = {"99"};
        t.shown = k::shownOf(row.labels);
        Shape face;
        face.rect(-w / 2, -k::kTile / 2 + 6, w, k::kTile, 22).fill("#1d3a6b22");
        face.rect(-w / 2, -k::kTile / 2, w, k::kTile, 22).fill(Paint::linear(0, -60, 0, 60, {{0, top}, {1, bottom}})).stroke(edge, 4);
        Shape slot;
        slot.rect(-w / 2, -k::kTile / 2, w, k::kTile, 22).fill("#ffffff").stroke("#7d96bd", 4, {14, 10});
        Timeline tl(2);
        tl.stopAt(1).stopAt(2);
        tl.add(s.shape(name + "_face", face)).span(1, 1);
        tl.add(s.shape(name + "_slot", slot)).span(2, 2);
        tl.add(s.text(name + "_txt", t)).name("txt");
        s.clip(name, tl);
    };
    tile("shu3", k::kTile, 72, "#fffaf0", "#ffeec4", "#e3b35e");
    tile("shu", 220, 60, "#f3f0ff", "#dcd3ff", "#9b87e8");
    tile("shu1", 220, 60, "#fff0f5", "#ffd3e2", "#e88aae");
    tile("shu2", 220, 60, "#ebfbee", "#c9f0d2", "#5fbf77");
}

std::pair<int, int> clockTime(const GridRow& row, const std::string& label) {
    auto sp = label.find(' ');
    auto h = wholeNumber(label.substr(0, sp)), m = sp == std::string::npos ? std::optional<int>(0) : wholeNumber(label.substr(sp + 1));
    if (!h || !m || *h < 1 || *h > 12 || (*m != 0 && *m != 30)) throw std::runtime_error(where(row) + ": \"" + label + "\" is no clock time");
    return {*h, *m};
}

// The clock page in three bands under the instruction line: the six cards to colour with the pens'
// tray right of them (its pencils rise above it: the instruction line keeps to the width left of
// it); the seven clocks to read, each over its slot; the tiles' tray, clear of the page buttons.
// A card's clock is large enough to tell a half hour from a whole one, by its hands and its
// numbers 12, 3, 6 and 9 in 32 px; a clock to read prints all twelve.
constexpr double kCardTop = kTop - 8, kCardClockR = 70, kCardS = 2 * (kCardClockR + 6) + 14, kCardStep = kCardS + 24;
constexpr double kReadClockR = 106, kReadClockY = kCardTop + kCardS + 5 + 6 + kReadClockR + 6;
constexpr double kReadSlotY = kReadClockY + kReadClockR + 6 + 6 + 60;
constexpr double kClockTrayTop = kReadSlotY + 60 + 6, kClockTrayH = k::kTile + 16;
double clockInstructionW() { return f::contentRight - 8 - kPenTrayW - 24 - f::contentLeft; }

// Six clocks to colour (whole hours and half hours as the colour answer says) with the pens' tray
// beside them; below, seven clocks to read: the hour hand's number, then the time.
void clockPage(Page& p) {
    const GridRow& row = p.row;
    if (row.answer.size() != 7 || int(row.seArr.size()) != row.huaNum) throw std::runtime_error(where(row) + ": the clock page needs 7 slots and a colour per picture");
    const int whole[] = {1, 5, 6, 10}, half[] = {2, 7};
    int wi = 0, hi = 0;
    const double penTrayX = f::contentRight - 8 - kPenTrayW / 2;
    if (f::contentLeft + 8 + row.huaNum * kCardStep > penTrayX - kPenTrayW / 2)
        throw std::runtime_error(where(row) + ": the clocks to colour do not fit left of the pens");
    for (int i = 0; i < row.huaNum; ++i) {
        int f = row.seArr[size_t(i)];
        if (f != 2 && f != 3) throw std::runtime_error(where(row) + ": a clock picture is red (a whole hour) or blue (a half hour)");
        if ((f == 2 && wi >= 4) || (f == 3 && hi >= 2)) throw std::runtime_error(where(row) + ": too many clocks of one kind");
        int h = f == 2 ? whole[wi++] : half[hi++], m = f == 2 ? 0 : 30;
        std::string clock = kp::readingClock(p.s, h, m, kCardClockR, kp::Numerals::Quarters);
        std::string pic = kp::colourItem(p.s, "card_" + std::to_string(h) + "_" + std::to_string(m), kp::Outline::Square, kCardS, kp::penColours(), {{clock, {0, 0}}});
        p.put(pic, "hua" + std::to_string(i), f::contentLeft + 8 + kCardS / 2 + i * kCardStep, kCardTop + kCardS / 2);
    }
    p.toolBottom = kCardTop + kCardS;
    p.toolRight = f::contentRight - 8;
    colourPens(p, penTrayX, kCardTop + kCardS / 2);
    const double colW = kReadClockR * 2 + 12 + 16, y = kReadClockY;
    double x = (kStageW - 7 * colW) / 2;
    for (int k = 0; k < 7; ++k) {
        double cx = x + colW / 2;
        auto [h, m] = k < 4 ? std::pair<int, int>{wholeNumber(row.answer[size_t(k)]).value_or(0), 0} : clockTime(row, row.answer[size_t(k)]);
        if (h < 1 || h > 12) throw std::runtime_error(where(row) + ": an hour hand points at 1 to 12");
        p.deco(kp::readingClock(p.s, h, m, kReadClockR, kp::Numerals::Twelve), cx, y);
        p.m.add(combined::slotSymbolOf(row, k)).name("sa" + std::to_string(k)).at(cx, kReadSlotY).frame(2);
        x += colW;
    }
}

void clockTray(Page& p) {
    const GridRow& row = p.row;
    if (kClockTrayTop + kClockTrayH > f::pageY - f::pageR - 16) throw std::runtime_error(where(row) + ": the tiles' tray reaches the page buttons");
    double x = 0, total = 0;
    std::vector<double> ws;
    for (int i = 0; i < int(row.labels.size()); ++i) ws.push_back(combined::symbolOf(row, i) == "shu3" ? k::kTile : 220), total += ws.back() + 8;
    double panelW = total + 32, cx = 760;
    p.deco(k::board(p.s, "tray", panelW, kClockTrayH, "#ffffff", k::lighter(p.accent, 0.5)), cx, kClockTrayTop + kClockTrayH / 2);
    x = cx - total / 2;
    for (int i = 0; i < int(row.labels.size()); ++i) {
        k::placeTile(p.m, "a" + std::to_string(i), x + ws[size_t(i)] / 2 + 4, kClockTrayTop + kClockTrayH / 2, combined::symbolOf(row, i));
        x += ws[size_t(i)] + 8;
    }
}

void gridPage(Generator& g, const GridRow& row) {
    Page p(g, row);
    p.s.behaviour("GridPage");
    k::pageBackground(p.s);
    if (row.task == combined::Task::ClockTimes) clockTileSymbols(p.s, row);
    k::tileSymbols(p.s);
    if (row.task == combined::Task::ClockTimes)
        p.deco(k::instruction(p.s, "ins", row.instruction, clockInstructionW()), f::contentLeft + clockInstructionW() / 2, 204);
    else p.deco(k::instruction(p.s, "ins", row.instruction, 1760), 960, 204);
    if (row.task == combined::Task::ClockTimes) {
        clockPage(p);
        clockTray(p);
        k::lessonFrame(p.s, g, {.lesson = row.lesson, .page = row.page, .accent = p.accent,
                                .wiring = combined::wiringOf(row), .instruction = row.instruction});
        g.write(p.s);
        return;
    }
    double top = kTop;  // where the tool area starts
    switch (row.task) {
    case combined::Task::Grid: p.toolRight = gridPanel(p) - 24; break;
    case combined::Task::CountShapes: countShapesTask(p); break;
    case combined::Task::ClockTimes: break;  // drawn above
    case combined::Task::NumberLine:
        numberLineTask(p);
        p.toolRight = f::contentRight - 8;
        top = kTop + 260;  // the tool lies below the number line
        break;
    }
    if (row.task == combined::Task::NumberLine) tileTray(p, f::contentRight - 300, 10);
    else tileTray(p, p.toolRight);
    p.toolTop = top;
    switch (row.tool) {
    case Tool::Pen: penTool(p); break;
    case Tool::Counters: counterTool(p); break;
    case Tool::ColourPens: row.task == combined::Task::CountShapes ? countShapesPictures(p) : colourTool(p); break;
    case Tool::SortBoxes: sortTool(p); break;
    }
    k::lessonFrame(p.s, g, {.lesson = row.lesson, .page = row.page, .accent = p.accent,
                            .wiring = combined::wiringOf(row), .instruction = row.instruction});
    g.write(p.s);
}

void addScreens(Generator& g) {
    k::PageBatch batch;
    for (const GridRow& row : combined::gridPages()) batch.attempt([&] { gridPage(g, row); });
    batch.finish();
}

}  // namespace

CONTENT_FAMILY(combined_pages, addScreens);
