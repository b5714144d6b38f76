// Frames of the front end through the headless display: a frame that redraws the whole
// display, an idle frame that redraws only what the widgets invalidated, the whole display
// drawn afresh on every page, menu and dialog, and the average frame while flying the demo.
#include <benchmark/benchmark.h>

#include <string>

#include "gui/support/FrontEndHarness.h"
#include "support/Keys.h"

namespace {

using frontendtest::Device;
using frontendtest::FrontEndHarness;

using testsupport::KEY_CW;
using testsupport::KEY_LONG_OK;
using testsupport::KEY_OK;
using testsupport::KEY_TRAFFIC_ALARM;

// Main screen, the glider climbing in a right turn.
void Fly(FrontEndHarness& h) {
    h.RunUntilMain();
    Device().SetPages(true, true, true, true);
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

// Turns the knob clockwise n times from the main page, then lets the page settle.
void ToPage(FrontEndHarness& h, int n) {
    for (int i = 0; i < n; ++i) {
        h.Press(KEY_CW);
    }
    h.Step(60);
}

// The whole display drawn afresh, as a screen change or an exposed window needs it.
void FullRedraw(benchmark::State& state, FrontEndHarness& h) {
    for (auto _ : state) {
        h.Hal().redraw();
        benchmark::DoNotOptimize(h.Hal().getFrameBuffer()[160 * 320 + 160]);
        benchmark::ClobberMemory();
    }
    Device().ResetFlight();
}

// Frames while flying: ticks, model updates and the redraws they cause, on average.
void FlightFrames(benchmark::State& state, FrontEndHarness& h) {
    for (auto _ : state) {
        h.Step(1);
    }
    Device().ResetFlight();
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

// One knob turn to the next page, the screen change and its whole first draw included, round
// all seven pages in turn: what a pilot leafing through the pages costs.
void BM_PageTurn(benchmark::State& state) {
    FrontEndHarness h;
    Fly(h);
    for (auto _ : state) {
        h.Press(KEY_CW);
    }
    Device().ResetFlight();
}
BENCHMARK(BM_PageTurn)->Unit(benchmark::kMicrosecond);

void BM_MainScreenIdleFrame(benchmark::State& state) {
    FrontEndHarness h;
    Fly(h);
    for (auto _ : state) {
        h.Step(1);
    }
    Device().ResetFlight();
}
BENCHMARK(BM_MainScreenIdleFrame)->Unit(benchmark::kMicrosecond);

// Pages in knob order from the main page with every page on.
struct PageCase {
    const char* pcName;
    int iSteps;
};
const PageCase c_aPages[] = {{"Main", 0},    {"ThermalAssistant", 1}, {"FlarmRadar", 2}, {"Turnpoint", 3},
                             {"GPSInfo", 4}, {"Logbook", 5},          {"Setup", 6}};

void PageFullRedraw(benchmark::State& state, int iSteps) {
    FrontEndHarness h;
    Fly(h);
    ToPage(h, iSteps);
    FullRedraw(state, h);
}

void PageFlightFrame(benchmark::State& state, int iSteps) {
    FrontEndHarness h;
    Fly(h);
    ToPage(h, iSteps);
    FlightFrames(state, h);
}

void BM_FullRedraw_StartUp(benchmark::State& state) {
    FrontEndHarness h;
    h.Step(30);
    FullRedraw(state, h);
}
BENCHMARK(BM_FullRedraw_StartUp)->Unit(benchmark::kMicrosecond);

// The main page's options menu (long OK).
void BM_FullRedraw_MainMenu(benchmark::State& state) {
    FrontEndHarness h;
    Fly(h);
    h.Press(KEY_LONG_OK);
    h.Step(10);
    FullRedraw(state, h);
}
BENCHMARK(BM_FullRedraw_MainMenu)->Unit(benchmark::kMicrosecond);

// The setup page's menu dialog (OK on the setup page).
void BM_FullRedraw_SetupMenu(benchmark::State& state) {
    FrontEndHarness h;
    Fly(h);
    ToPage(h, 6);
    h.Press(KEY_OK);
    h.Step(10);
    FullRedraw(state, h);
}
BENCHMARK(BM_FullRedraw_SetupMenu)->Unit(benchmark::kMicrosecond);

// The FLARM warning overlay over the main page (the demo traffic alarm).
void BM_FullRedraw_FlarmWarning(benchmark::State& state) {
    FrontEndHarness h;
    Fly(h);
    h.Press(KEY_TRAFFIC_ALARM);
    h.Step(30);
    FullRedraw(state, h);
    h.Press(KEY_TRAFFIC_ALARM);
}
BENCHMARK(BM_FullRedraw_FlarmWarning)->Unit(benchmark::kMicrosecond);

void BM_FlightFrame_FlarmWarning(benchmark::State& state) {
    FrontEndHarness h;
    Fly(h);
    h.Press(KEY_TRAFFIC_ALARM);
    h.Step(30);
    FlightFrames(state, h);
    h.Press(KEY_TRAFFIC_ALARM);
}
BENCHMARK(BM_FlightFrame_FlarmWarning)->Unit(benchmark::kMicrosecond);

void RegisterPages() {
    for (const PageCase& c : c_aPages) {
        const int iSteps = c.iSteps;
        benchmark::RegisterBenchmark((std::string("BM_FullRedraw_") + c.pcName).c_str(),
                                     [iSteps](benchmark::State& s) { PageFullRedraw(s, iSteps); })
            ->Unit(benchmark::kMicrosecond);
    }
    for (const PageCase& c : c_aPages) {
        if (c.iSteps > 1) {
            continue;  // the flight rows: main and thermal assistant pages
        }
        const int iSteps = c.iSteps;
        benchmark::RegisterBenchmark((std::string("BM_FlightFrame_") + c.pcName).c_str(),
                                     [iSteps](benchmark::State& s) { PageFlightFrame(s, iSteps); })
            ->Unit(benchmark::kMicrosecond);
    }
}
[[maybe_unused]] const int c_iRegistered = (RegisterPages(), 0);

}  // namespace
