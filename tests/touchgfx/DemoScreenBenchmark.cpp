#include <benchmark/benchmark.h>

#include "touchgfx/support/DemoScreen.h"

namespace
{
// One full 320 x 320 redraw of the demo screen.
void BM_DemoScreenFullRedraw(benchmark::State& state)
{
    testsupport::DemoHarness demo;
    for (auto _ : state)
    {
        demo.hal.redraw();
        benchmark::DoNotOptimize(demo.hal.framebuffer()[160 * 320 + 160]);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DemoScreenFullRedraw)->Unit(benchmark::kMicrosecond);
} // namespace
