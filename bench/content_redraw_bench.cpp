// Full redraw of the busiest screens of the generated content as a child
// sees them, each loaded alone: the lesson list, a lesson menu at rest, and the tile pages with the
// most controls, the busiest props board with its panel open, and the busiest line-matching page.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <memory>
#include <string>

#include "app/behaviours.h"
#include "runtime/render/renderer.h"
#include "runtime/stage.h"

namespace {

// `prepare` works the screen before the redraws are timed (opens a panel, say).
void redraw(benchmark::State& state, const std::string& screen, void (*prepare)(rt::Stage&) = nullptr) {
    app::registerAllBehaviours();
    rt::Stage stage(COURSEWARE_CONTENT_DIR);
    stage.setTraceSink([](const std::string&) {});
    if (!stage.startScreen(screen)) {
        state.SkipWithError(("no screen " + screen + " in " COURSEWARE_CONTENT_DIR).c_str());
        return;
    }
    for (int i = 0; i < 240; ++i) {  // ten seconds: entry animations rest, clips settle
        stage.setNow(stage.now() + 1000.0 / stage.fps());
        stage.tick();
    }
    if (prepare) prepare(stage);
    const int w = int(state.range(0)), h = int(state.range(1));
    cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(surf);
    rt::renderStage(cr, stage, w, h);  // warm the text caches, as a running window has them
    for (auto _ : state) {
        rt::renderStage(cr, stage, w, h);
        cairo_surface_flush(surf);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surf);
}

// A click at the centre of a control of the screen; false when the screen has no such control.
bool clickControl(rt::Stage& stage, const std::string& name) {
    auto main = stage.mainScreen();
    auto n = main ? main->root()->find(name) : nullptr;
    if (!n) return false;
    rt::Point p = n->bounds().centre();
    stage.pointerPress(p.x, p.y);
    stage.pointerRelease(p.x, p.y);
    return true;
}

#define SCREEN_BENCH(name, path)                                                     \
    void name(benchmark::State& s) { redraw(s, path); }                              \
    BENCHMARK(name)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond)

SCREEN_BENCH(LessonList, "menu");
SCREEN_BENCH(LessonMenu, "menu/lession16/caidan");
SCREEN_BENCH(SixteenSlotPage, "menu/lession17/tiandi2");
SCREEN_BENCH(TwelveSlotPractice, "menu/lession14/lian1");
SCREEN_BENCH(ThirteenTilePage, "menu/lession18/tiandi3");
SCREEN_BENCH(SixAreaDragPractice, "menu/lession9/lian1");
SCREEN_BENCH(ThirtySixMarkPage, "menu/lession12/tiandi5");

// The busiest props board, its panel of 53 props open and scrolled half way.
void openPanel(rt::Stage& stage) {
    if (!clickControl(stage, "btnMenu")) return;
    if (auto panel = stage.mainScreen()->root()->find("panelWin/panelHost")) panel->setY(-500);
    stage.tick();
}
void PropsBoardOpen(benchmark::State& s) { redraw(s, "menu/lession18/ketang2", openPanel); }
BENCHMARK(PropsBoardOpen)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

// The busiest line-matching page: nine groups linked to the four middle numbers, nine lines drawn,
// and the last right item clicked still glowing.
void linkNine(rt::Stage& stage) {
    for (int k = 1; k <= 9; ++k) {
        clickControl(stage, "mc" + std::to_string(k));
        clickControl(stage, "nc" + std::to_string(k % 4 + 1));
    }
    stage.tick();
}
void LinePageNineLines(benchmark::State& s) { redraw(s, "menu/lession11/tiandi2", linkNine); }
BENCHMARK(LinePageNineLines)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

// The busiest classroom page: 26 shapes, the first turned three times, the picture on its frame 2.
void turnShapes(rt::Stage& stage) {
    for (const char* name : {"btnRotate", "btnRotate", "btnRotate", "a1"}) clickControl(stage, name);
    stage.tick();
}
void ShapesClassroomPage(benchmark::State& s) { redraw(s, "menu/lession9/ketang1", turnShapes); }
BENCHMARK(ShapesClassroomPage)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

// The busiest grid page: four rows of five slots, every slot filled with a clone dragged there.
void fillGrid(rt::Stage& stage) {
    auto main = stage.mainScreen();
    if (!main) return;
    const int rows[4][5] = {{8, 1, 7, 7, 1}, {8, 2, 6, 6, 2}, {8, 3, 5, 5, 3}, {8, 4, 4, 4, 4}};
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 5; ++k) {
            auto tile = main->root()->child("a" + std::to_string(rows[r][k] - 1));
            auto slot = main->root()->child(std::string("s") + char('a' + r) + std::to_string(k));
            if (!tile || !slot) return;
            rt::Point from = tile->bounds().centre(), to = slot->bounds().centre();
            stage.pointerPress(from.x, from.y);
            stage.pointerMove(to.x, to.y);
            stage.setNow(stage.now() + 1000.0 / stage.fps());
            stage.tick();  // the copy follows the pointer onto the slot
            stage.pointerRelease(to.x, to.y);
        }
    stage.tick();
}
void GridPageTwentySlots(benchmark::State& s) { redraw(s, "menu/lession14/tiandi2", fillGrid); }
BENCHMARK(GridPageTwentySlots)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

// The busiest tap page: the pen in hand and all 39 dots of the fish joined by the red line.
void joinDots(rt::Stage& stage) {
    clickControl(stage, "pen");
    for (int k = 0; k < 39; ++k) clickControl(stage, "a" + std::to_string(k));
    stage.tick();
}
void DotJoiningPage(benchmark::State& s) { redraw(s, "menu/lession21/tiandi2", joinDots); }
BENCHMARK(DotJoiningPage)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

// The bead page: every bead laid on a rod (six to a rod, the last in the middle of a drag), the
// number strip filled.
void layBeads(rt::Stage& stage) {
    auto main = stage.mainScreen();
    if (!main) return;
    auto move = [&](const std::string& from, const std::string& to, double dy, bool release) {
        auto a = main->root()->child(from), b = main->root()->child(to);
        if (!a || !b) return;
        rt::Point p = a->localToGlobal({0, 0}), q = b->localToGlobal({0, 0});
        q.y = b->bounds().y + 26 + dy;
        stage.pointerPress(p.x, p.y);
        stage.pointerMove(q.x, q.y);
        stage.setNow(stage.now() + 1000.0 / stage.fps());
        stage.tick();
        if (release) stage.pointerRelease(q.x, q.y);
    };
    for (int k = 1; k <= 3; ++k) move("c" + std::to_string(k), "c_box" + std::to_string(k), 0, true);
    for (int n = 1; n <= 18; ++n) move("d" + std::to_string(n), "d_box" + std::to_string((n - 1) / 6 + 1), 44.0 * ((n - 1) % 6), n < 18);
    const char* digits[8] = {"0", "1", "0", "3", "0", "5", "0", "7"};  // the tiles of 1 2 1 4 1 6 1 8
    for (int i = 0; i < 8; ++i) move(std::string("a") + digits[i], "sa" + std::to_string(i), 34, true);
    stage.tick();
}
void BeadPageAllBeadsLaid(benchmark::State& s) { redraw(s, "menu/lession20/tiandi5", layBeads); }
BENCHMARK(BeadPageAllBeadsLaid)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
