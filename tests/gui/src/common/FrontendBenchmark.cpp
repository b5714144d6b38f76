// One frame of the front end on the main screen in flight: a frame that redraws the whole
// display, and an idle frame that redraws only what the widgets invalidated.
#include <benchmark/benchmark.h>

#include "gui/support/FrontEndHarness.h"

namespace {

using frontendtest::Device;
using frontendtest::FrontEndHarness;

// Main screen, the glider climbing in a right turn.
void Fly(FrontEndHarness& h) {
    h.RunUntilMain();
    for (int i = 0; i < 20; ++i) {
        h.Press('+');
    }
    for (int i = 0; i < 8; ++i) {
        h.Press('8');
    }
    for (int i = 0; i < 15; ++i) {
        h.Press('6');
    }
    h.Step(200);
}

void BM_MainScreenFullRedraw(benchmark::State& state) {
    FrontEndHarness h;
    Fly(h);
    for (auto _ : state) {
        touchgfx::HAL::getInstance()->invalidateAll();
        h.Step(1);
    }
    Device().ResetFlight();
}
BENCHMARK(BM_MainScreenFullRedraw)->Unit(benchmark::kMicrosecond);

void BM_MainScreenIdleFrame(benchmark::State& state) {
    FrontEndHarness h;
    Fly(h);
    for (auto _ : state) {
        h.Step(1);
    }
    Device().ResetFlight();
}
BENCHMARK(BM_MainScreenIdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
