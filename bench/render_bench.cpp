// Full redraw of a busy screen: gradient background, 40 rounded tiles with big bold numbers, 20 emoji
// texts and a few strokes, drawn at window sizes into an image surface.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>
#include <memory>
#include <string>

#include "runtime/render/renderer.h"
#include "runtime/stage.h"

namespace {

using namespace rt;

// Traces the outline clockwise from the left end of the top edge, with one line per side and one
// cubic curve per corner. r must not exceed half the shorter side, or the straight edges would run
// backwards.
std::shared_ptr<ShapeDef> roundedTile(double w, double h, double r, Color fill, Color edge) {
    auto d = std::make_shared<ShapeDef>();
    ShapeItem it;
    // The usual factor for a cubic curve that approximates a quarter circle: with r 24, k is about
    // 13.25, so on a 180 wide tile the top right corner runs from (156, 0) to (180, 24) with
    // control points (169.25, 0) and (180, 10.75).
    const double k = 0.5522847498 * r;
    it.path = {PathOp{PathOp::Move, {r, 0}},
               PathOp{PathOp::Line, {w - r, 0}},
               PathOp{PathOp::Curve, {w - r + k, 0, w, r - k, w, r}},
               PathOp{PathOp::Line, {w, h - r}},
               PathOp{PathOp::Curve, {w, h - r + k, w - r + k, h, w - r, h}},
               PathOp{PathOp::Line, {r, h}},
               PathOp{PathOp::Curve, {r - k, h, 0, h - r + k, 0, h - r}},
               PathOp{PathOp::Line, {0, r}},
               PathOp{PathOp::Curve, {0, r - k, r - k, 0, r, 0}},
               PathOp{PathOp::Close, {}}};
    it.fill.kind = Paint::Solid;
    it.fill.color = fill;
    it.strokeColor = edge;
    it.strokeWidth = 4;
    d->items.push_back(it);
    return d;
}

std::shared_ptr<ShapeDef> background(double w, double h) {
    auto d = std::make_shared<ShapeDef>();
    ShapeItem it;
    it.path = {PathOp{PathOp::Move, {0, 0}}, PathOp{PathOp::Line, {w, 0}}, PathOp{PathOp::Line, {w, h}},
               PathOp{PathOp::Line, {0, h}}, PathOp{PathOp::Close, {}}};
    it.fill.kind = Paint::Linear;
    it.fill.x0 = 0, it.fill.y0 = 0, it.fill.x1 = 0, it.fill.y1 = h;
    it.fill.stops = {{0, Color{0.55, 0.8, 1, 1}}, {1, Color{0.95, 0.98, 0.85, 1}}};
    d->items.push_back(it);
    return d;
}

void buildBusyScreen(Stage& stage) {
    auto screen = std::make_shared<Container>();
    screen->addChild(std::make_shared<ShapeNode>(background(1920, 1080)));
    // One definition serves all 40 tile nodes; the number fields are built per tile.
    auto tile = roundedTile(180, 150, 24, Color{1, 0.93, 0.6, 1}, Color{0.8, 0.5, 0.1, 1});
    for (int i = 0; i < 40; ++i) {
        auto t = std::make_shared<Container>();
        t->addChild(std::make_shared<ShapeNode>(tile));
        TextDef d;
        d.box = Rect::of(0, 0, 180, 150);
        d.size = 72;
        d.bold = true;
        auto num = std::make_shared<TextField>(d);
        num->setText(std::to_string(i + 1));
        t->addChild(num);
        // Eight columns by five rows: the last tile, i = 39, lands in column 7, row 4 at (1650,
        // 740) and ends at (1830, 890), inside the 1920 by 1080 stage.
        t->setPos(40 + (i % 8) * 230, 60 + (i / 8) * 170);
        screen->addChild(t);
    }
    const char* emoji[] = {"\xF0\x9F\x8D\x8E", "\xF0\x9F\x90\x9F", "\xF0\x9F\x9A\x97", "\xF0\x9F\x90\xB6",
                           "\xE2\xAD\x90"};
    for (int i = 0; i < 20; ++i) {
        TextDef d;
        d.box = Rect::of(0, 0, 90, 90);
        d.size = 64;
        auto e = std::make_shared<TextField>(d);
        e->setText(emoji[i % 5]);
        e->setPos(20 + i * 94, 940);
        screen->addChild(e);
    }
    auto pen = std::make_shared<Surface>();
    for (int s = 0; s < 4; ++s) {
        pen->lineStyle(12, Color{0.2, 0.3 + 0.15 * s, 0.9, 1});
        pen->moveTo(100, 880 + s * 12);
        // s shifts both the baseline and the phase, so the four waves differ; stroke 0 goes first
        // to about (140, 892.9).
        for (int k = 1; k <= 40; ++k) pen->lineTo(100 + k * 40, 880 + s * 12 + 20 * std::sin(k * 0.7 + s));
    }
    screen->addChild(pen);
    stage.root().addChild(screen);
}

void fullRedraw(benchmark::State& state) {
    const int w = int(state.range(0)), h = int(state.range(1));
    Stage stage(".");
    // The stage keeps this size whatever the output, so 1280 by 720 draws the same scene at two
    // thirds scale.
    stage.setStageSize(1920, 1080, 24);
    buildBusyScreen(stage);
    cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(surf);
    renderStage(cr, stage, w, h);  // warm the glyph and layout caches, as a running window has
    for (auto _ : state) {
        renderStage(cr, stage, w, h);
        // Flushed inside the loop so that any pending drawing counts towards the timing.
        cairo_surface_flush(surf);
        benchmark::ClobberMemory();
    }
    // A cairo context keeps its first error, so one check after the loop covers every redraw; it
    // has to come before the context is destroyed.
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) state.SkipWithError(cairo_status_to_string(cairo_status(cr)));
    cairo_destroy(cr);
    cairo_surface_destroy(surf);
}

}  // namespace

BENCHMARK(fullRedraw)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
