// A frame of a screen at rest: the tick plus the check whether anything changed. Nothing should be
// drawn; the counter frames_drawn says how many frames would have been.
#include <benchmark/benchmark.h>

#include "bench/desktop_fixture.h"
#include "runtime/stage.h"

namespace {

void BM_FrameAtRest(benchmark::State& state) {
    testing_support::TempContent dir;
    bench_support::writeFixture(dir, int(state.range(0)));
    rt::Stage stage(dir.root());
    stage.setTraceSink([](const std::string&) {});
    if (!stage.startScreen("start")) {
        state.SkipWithError("the fixture screen did not load");
        return;
    }
    double now = 0, period = 1000.0 / stage.fps();
    for (int i = 0; i < 3; ++i) {  // let the first frames settle
        stage.setNow(now += period);
        stage.tick();
    }
    std::uint64_t lastDrawn = rt::changeCount();
    std::int64_t drawn = 0;
    for (auto _ : state) {
        stage.setNow(now += period);
        stage.tick();
        if (rt::changeCount() != lastDrawn) {
            ++drawn;
            lastDrawn = rt::changeCount();
        }
    }
    state.counters["frames_drawn"] = double(drawn);
    state.counters["tiles"] = double(state.range(0));
}
BENCHMARK(BM_FrameAtRest)->Arg(10)->Arg(40)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
