// The pen pages (menu/lession<N>/<page>): drawing with the pick-up pen and the canvas pen, tapping
// marks, colouring with pens, crayons and stamps. Each screen is drawn from its own table row, so the
// picture asks exactly what the row's flags and colour answer judge.
#include <stdexcept>
#include <string>
#include <vector>

#include "content/gen/generator.h"
#include "content/gen/kit.h"
#include "content/gen/kit_lesson_page.h"
#include "content/gen/kit_pens.h"
#include "pages/tools/tables/pens_table.h"

namespace {

using namespace gen;
namespace k = gen::kit;
namespace c = gen::kit::colour;
namespace kp = gen::kit::pens;
using Parts = std::vector<std::pair<std::string, std::pair<double, double>>>;

// The task area left of the tool column, and the tool column on the right.
constexpr double kAreaX = 790, kAreaY = 566, kAreaW = 1420, kAreaH = 560;
constexpr double kToolX = 1720;

std::string where(int lesson, const std::string& page) { return "lesson " + std::to_string(lesson) + " " + page; }

class PenScreen {
public:
    PenScreen(Generator& gen, int lesson, const std::string& page, const std::string& behaviour)
        : g(gen), lesson_(lesson), page_(page), s("menu/lession" + std::to_string(lesson) + "/" + page), m(s.main()) {
        s.behaviour(behaviour);
        k::pageBackground(s);
    }
    Generator& g;
    Layer& deco(const std::string& sym, double x, double y) { return m.add(sym).noMouse().at(x, y); }
    Layer& put(const std::string& sym, const std::string& name, double x, double y) { return m.add(sym).name(name).at(x, y); }
    void instruction(const std::string& text) { deco(k::instruction(s, "ins", text, 1760), 960, 214); }
    // The tray on the right with `tools` (symbol, name, frame) resting in a column.
    void toolTray(const std::string& trayName, const std::vector<std::tuple<std::string, std::string, int>>& tools,
                  const std::string& label = "笔盒") {
        double step = tools.size() > 3 ? 104 : 130;
        double h = step * double(tools.size()) + 170;
        double cy = tools.size() > 3 ? 540 : 480;
        put(kp::tray(s, "tray_" + std::to_string(tools.size()), 300, h, label), trayName, kToolX, cy);
        double y = cy - h / 2 + 150;
        for (const auto& [sym, name, frame] : tools) {
            Layer& l = put(sym, name, kToolX - 100, y);
            if (frame > 0) l.frame(frame);
            y += step;
        }
    }
    // Undo and clear-all beside the tray, outside the drawing area.
    void clearButtons() {
        put(k::labelButton(s, "btn_undo", 56, c::orange, "撤销", 34), "clear_btn", kToolX - 72, 780);
        put(k::labelButton(s, "btn_clear", 56, c::coral, "全清", 34), "allClear_btn", kToolX + 72, 780);
    }
    void finish(const std::vector<int>& wired, const std::vector<int>& unwired, const std::string& instruction) {
        k::LessonPage lp{.lesson = lesson_, .page = page_, .accent = c::coral, .named = {}, .instruction = instruction};
        lp.named.insert(wired.begin(), wired.end());
        lp.named.insert(unwired.begin(), unwired.end());
        k::lessonFrame(s, g, lp);
        g.write(s);
    }
    Screen& screen() { return s; }

private:
    int lesson_;
    std::string page_;
    Screen s;
    Timeline& m;
};

// ---- pictures to draw on -------------------------------------------------------------------

void clocks(PenScreen& p, const std::vector<int>& hours) {
    Screen& s = p.screen();
    std::string face = kp::clockFace(s, 170);
    double step = kAreaW / double(hours.size());
    for (size_t i = 0; i < hours.size(); ++i) {
        double x = kAreaX - kAreaW / 2 + step * (double(i) + 0.5);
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
        p.deco(k::pictureGroup(p.screen(), thing, sizes[i], size, sizes[i] > 4 ? 3 : 2), x, kAreaY);
    }
}

void drawingTask(PenScreen& p, tools::DrawTask task, const std::vector<int>& given) {
    Screen& s = p.screen();
    switch (task) {
        case tools::DrawTask::ClockHands: clocks(p, given); break;
        case tools::DrawTask::CircleGroups: groups(p, "🐟", given); break;
        case tools::DrawTask::CircleMore: groups(p, "🐥", given); break;
        case tools::DrawTask::DrawCircles: {
            int n = given.empty() ? 10 : given[0];
            p.deco(k::pictureGroup(s, "🍎", n, 80, 5), kAreaX - kAreaW / 4, kAreaY);
            Shape box;
            box.rect(-kAreaW / 4 + 30, -kAreaH / 2 + 40, kAreaW / 2 - 60, kAreaH - 80, 24).stroke("#9fb8d8", 4, {18, 12});
            p.deco(s.shape("circle_box", box), kAreaX + kAreaW / 4, kAreaY);
            break;
        }
        case tools::DrawTask::SplitGroup: {
            int n = given.empty() ? 10 : given[0];
            p.deco(k::pictureGroup(s, "🍓", n, 96, n), kAreaX, kAreaY);
            break;
        }
    }
}

// ---- drawing with the pick-up pen ----------------------------------------------------------

void penPage(Generator& g, const tools::PenRow& row) {
    PenScreen p(g, row.lesson, row.page, "PenPage");
    Screen& s = p.screen();
    p.instruction(row.instruction);
    p.deco(kp::paper(s, kAreaW, kAreaH), kAreaX, kAreaY);
    drawingTask(p, row.task, row.given);
    p.put(kp::drawArea(s, "draw_area", kAreaW, kAreaH), "huabu_mask", kAreaX, kAreaY);
    if (row.form == tools::PenForm::TwoPens) {
        std::vector<std::tuple<std::string, std::string, int>> pens;
        for (size_t k = 0; k < row.colours.size(); ++k)
            pens.emplace_back(kp::pencil(s, "pencil_" + std::to_string(k), kp::hexOf(row.colours[k])), "pen" + std::to_string(k), 0);
        p.toolTray("kuang", pens);
    } else {
        p.put(kp::markerPen(s), "penmc", kToolX - 100, 480);
    }
    p.clearButtons();
    p.finish(row.wired, {}, row.instruction);
}

void addScreens(Generator& g) {
    std::string problems;
    auto attempt = [&](const std::string& what, auto&& make) {
        try {
            make();
        } catch (const std::exception& e) {
            problems += (problems.empty() ? "" : "; ") + what + ": " + e.what();
        }
    };
    for (const auto& row : tools::penPages()) attempt(where(row.lesson, row.page), [&] { penPage(g, row); });
    if (!problems.empty()) throw std::runtime_error(problems);
}

}  // namespace

CONTENT_FAMILY(pen_pages, addScreens);
