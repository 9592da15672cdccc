// Start-up to the first frame: a new stage, the screen "start" loaded from a small content folder,
// and its first full render at 1920 x 1080. The window itself is left out (it depends on the
// display server, not on this program).
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <memory>

#include "bench/desktop_fixture.h"
#include "runtime/render/renderer.h"
#include "runtime/stage.h"

namespace {

void startToFirstFrame(benchmark::State& state) {
    testing_support::TempContent dir;
    bench_support::writeFixture(dir, 40);
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1920, 1080);
    for (auto _ : state) {
        rt::clearTextCache();
        rt::Stage stage(dir.root());
        stage.setTraceSink([](const std::string&) {});
        auto s = stage.startScreen("start");
        if (!s) {
            state.SkipWithError("the fixture screen did not load");
            break;
        }
        cairo_t* cr = cairo_create(out);
        rt::renderStage(cr, stage, 1920, 1080);
        cairo_destroy(cr);
        cairo_surface_flush(out);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(out));
    }
    cairo_surface_destroy(out);
}

// The very first start in the process: fonts are found and loaded, nothing is cached.
void BM_StartupFirstInProcess(benchmark::State& state) { startToFirstFrame(state); }
BENCHMARK(BM_StartupFirstInProcess)->Iterations(1)->Unit(benchmark::kMillisecond);

// Later starts with the text cache emptied each time (fonts stay loaded, as in a running system).
void BM_StartupToFirstFrame(benchmark::State& state) { startToFirstFrame(state); }
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
