// What the pilot waits for, measured through the headless display: a knob turn to each page
// (the screen change and its whole first draw), the FLARM warning and a notice laid over the
// main page and taken away, a menu opened and closed, the average frame while flying on every page,
// and the whole display drawn afresh on every page, menu and overlay. Where one frame of an
// iteration is what the pilot waits for, the benchmark reports that frame's CPU time alone
// (manual time); the other frames of the iteration only set it up. Every figure is drawn
// anew: nothing measured is put back from an earlier frame. Every run of a benchmark starts on
// fresh application objects (device model, dialog frame, FLARM warning).
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "Common/Application/AbstractFlarmNet.h"
#include "Common/Gui/dialog/AbstractDialog.h"
#include "gui/src/dialog/QuickDialogVolume.h"
#include "gui/src/page/MiniPageMain.h"
#include "gui/src/page/MiniPageViews.h"
#include "gui/src/widget/WidgetFlarmWarning.h"
#include "gui/support/FrontEndHarness.h"
#include "support/FlarmNetLines.h"
#include "support/Keys.h"

namespace {

using frontendtest::Device;
using frontendtest::FrontEndHarness;

using testsupport::KEY_CCW;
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

// Seconds of this thread's CPU time that f takes: a frame is work on the one loop thread, and
// its CPU time is what a busy machine disturbs least.
double ThreadSeconds() {
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

template <typename F>
double Seconds(F f) {
    const double fStart = ThreadSeconds();
    f();
    return ThreadSeconds() - fStart;
}

// Frames until done() holds, at most iMaxFrames: the time of the frame that made it so (the one
// that drew the change), or a negative value when none did.
template <typename Done>
double FrameThat(FrontEndHarness& h, Done done, int iMaxFrames) {
    for (int i = 0; i < iMaxFrames; ++i) {
        const double fSeconds = Seconds([&] { h.Step(1); });
        if (done()) {
            return fSeconds;
        }
    }
    return -1.0;
}

// The same after a key.
template <typename Done>
double FrameThatDoes(FrontEndHarness& h, uint8_t uiKey, Done done, int iMaxFrames = 40) {
    h.Queue(uiKey);
    return FrameThat(h, done, iMaxFrames);
}

// The whole display drawn afresh, as a screen change or an exposed window needs it.
void FullRedraw(benchmark::State& state, FrontEndHarness& h) {
    for (auto _ : state) {
        h.Hal().redraw();
        benchmark::DoNotOptimize(h.Hal().getFrameBuffer()[160 * 320 + 160]);
        benchmark::ClobberMemory();
    }
}

// Frames while flying: ticks, model updates and the redraws they cause, on average.
void FlightFrames(benchmark::State& state, FrontEndHarness& h) {
    for (auto _ : state) {
        h.Step(1);
    }
}

void BM_MainScreenFullRedraw(benchmark::State& state) {
    FrontEndHarness h;
    Fly(h);
    for (auto _ : state) {
        touchgfx::HAL::getInstance()->invalidateAll();
        h.Step(1);
    }
}
BENCHMARK(BM_MainScreenFullRedraw)->Unit(benchmark::kMicrosecond);

void BM_MainScreenIdleFrame(benchmark::State& state) {
    FrontEndHarness h;
    Fly(h);
    for (auto _ : state) {
        h.Step(1);
    }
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

// One knob turn onto the page from the one before it: the key's frame and the next, which
// builds the new screen and draws all of it. The way back is not measured.
void KnobTurnTo(benchmark::State& state, int iSteps) {
    FrontEndHarness h;
    Fly(h);
    ToPage(h, iSteps);
    const int iView = h.App().GetViewIndex();
    for (auto _ : state) {
        h.Press(KEY_CCW);
        h.Step(10);
        state.SetIterationTime(Seconds([&] { h.Press(KEY_CW); }));
        if (h.App().GetViewIndex() != iView) {
            state.SkipWithError("the knob did not come back to the page");
            break;
        }
        h.Step(10);
    }
}

// FLARM files in the working folder of the application objects: a user list at its limit of
// 4,096 records and a database of 131,072 lines, neither with an id of the demo traffic.
void WriteLargeFlarmFiles() {
    std::filesystem::create_directories("internal/FLARM");
    std::ofstream user("internal/FLARM/USER.net", std::ios::binary | std::ios::trunc);
    for (uint32_t i = 0; i < 4096; ++i) {
        sFlarmNet r;
        r.Clear();
        r.m_uiId = 0x100000 + 2 * i;
        std::snprintf(r.m_acPilot, sizeof r.m_acPilot, "Pilot %u", unsigned(i));
        uint8_t aby[sFlarmNet::c_uiSize];
        r.Encode(aby);
        user.write(reinterpret_cast<const char*>(aby), sizeof aby);
    }
    std::ofstream db("internal/FLARM/FLARM.FLN", std::ios::binary | std::ios::trunc);
    db << "000001\n";
    for (uint32_t i = 0; i < 131072; ++i) {
        db << testsupport::FlarmNetLine(testsupport::FlarmNetId(0x100000 + 2 * i), "Pilot", "Type", "D-1", "AB",
                                        "123.500");
    }
}

// The first turn to the FLARM radar page after the start, with no FLARM files (0) or the large
// ones above (1): the longest frame from the key to a second after it, each iteration on fresh
// application objects and with large blocks of memory fresh from the system, as in a process
// just started (the first touch of each page costs what the machine's paging costs). That way
// of the heap stays for the rest of the program: the benchmark is registered last.
void BM_FirstTurn_FlarmRadar(benchmark::State& state) {
    mallopt(M_MMAP_MAX, 65536);
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024);
    for (auto _ : state) {
        FrontEndHarness h;
        if (state.range(0) != 0) {
            WriteLargeFlarmFiles();  // in the working folder of these objects
        }
        Fly(h);
        ToPage(h, 1);
        // The program's first turn comes seconds after its start made the volume folders.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        double fLongest = Seconds([&] { h.Press(KEY_CW); });
        for (int i = 0; i < 60; ++i) {
            fLongest = std::max(fLongest, Seconds([&] { h.Step(1); }));
        }
        if (h.App().GetViewIndex() != 2) {
            state.SkipWithError("the knob did not reach the radar page");
            break;
        }
        state.SetIterationTime(fLongest);
    }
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
}
BENCHMARK(BM_FullRedraw_FlarmWarning)->Unit(benchmark::kMicrosecond);

void BM_FlightFrame_FlarmWarning(benchmark::State& state) {
    FrontEndHarness h;
    Fly(h);
    h.Press(KEY_TRAFFIC_ALARM);
    h.Step(30);
    FlightFrames(state, h);
}
BENCHMARK(BM_FlightFrame_FlarmWarning)->Unit(benchmark::kMicrosecond);

// The frame that lays the FLARM warning over the main page (on) or takes it away (off):
// the alarm key raises or clears the demo alarm, a later model update shows or hides it.
void FlarmWarningFrame(benchmark::State& state, bool bOn) {
    FrontEndHarness h;
    Fly(h);
    const widget::WidgetFlarmWarning& warning = frontendtest::SharedFlarmWarning();
    for (auto _ : state) {
        const double fOn = FrameThatDoes(h, KEY_TRAFFIC_ALARM, [&] { return warning.isVisible(); });
        h.Step(10);
        const double fOff = FrameThatDoes(h, KEY_TRAFFIC_ALARM, [&] { return !warning.isVisible(); });
        h.Step(10);
        if (fOn < 0 || fOff < 0) {
            state.SkipWithError("the warning did not come or go");
            break;
        }
        state.SetIterationTime(bOn ? fOn : fOff);
    }
}
void BM_FlarmWarningOn(benchmark::State& state) { FlarmWarningFrame(state, true); }
void BM_FlarmWarningOff(benchmark::State& state) { FlarmWarningFrame(state, false); }
BENCHMARK(BM_FlarmWarningOn)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FlarmWarningOff)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The frame that lays a notice ("Not saved") over the main page (on) and the frame that takes
// it away when its time is up (off).
void NoticeFrame(benchmark::State& state, bool bOn) {
    FrontEndHarness h;
    Fly(h);
    for (auto _ : state) {
        Device().Tell(model::AbstractModel::nNotSaved);
        const double fOn = FrameThat(h, [&] { return h.View().IsWarningVisible(); }, 10);
        const double fOff = FrameThat(h, [&] { return !h.View().IsWarningVisible(); }, 400);
        h.Step(10);
        if (fOn < 0 || fOff < 0) {
            state.SkipWithError("the notice did not come or go");
            break;
        }
        state.SetIterationTime(bOn ? fOn : fOff);
    }
}
void BM_NoticeOn(benchmark::State& state) { NoticeFrame(state, true); }
void BM_NoticeOff(benchmark::State& state) { NoticeFrame(state, false); }
BENCHMARK(BM_NoticeOn)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NoticeOff)->UseManualTime()->Unit(benchmark::kMicrosecond);

// One knob step in the main page's quick dialog at its MacCready step: the key's frame, which
// writes the value to the model and redraws the value and its bar, and the frame after it.
// The knob turns 20 steps one way and 20 back (1.0 to 3.0 m/s), so every step changes the
// value and the dial's MacCready mark beneath the pop-up moves as it does for the pilot.
void BM_QuickDialogKnobStep(benchmark::State& state) {
    FrontEndHarness h;
    Fly(h);
    Device().GetSettings()->GetSystem().SetMc(1.0f);
    const dialog::QuickDialogVolume& dlg =
        static_cast<MiniPageMainView&>(h.View()).GetHostedPage().GetQuickDialog();
    h.Press(KEY_OK);
    h.Press(KEY_OK);
    h.Step(10);
    int iStep = 0;
    for (auto _ : state) {
        const float fBefore = Device().GetMacCready(false);
        const uint8_t uiKey = iStep++ % 40 < 20 ? KEY_CW : KEY_CCW;
        state.SetIterationTime(Seconds([&] { h.Press(uiKey); }));
        if (dlg.GetMode() != dialog::QuickDialogVolume::qmMC || Device().GetMacCready(false) == fBefore) {
            state.SkipWithError("the knob did not change the MacCready value");
            break;
        }
    }
}
BENCHMARK(BM_QuickDialogKnobStep)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The main page's options menu opened (long OK) or closed (OK on its exit row, two knob steps
// down from where it opens), each with the frame after the key.
void MenuFrames(benchmark::State& state, bool bOpen) {
    FrontEndHarness h;
    Fly(h);
    const dialog::AbstractDialog& menu = frontendtest::SharedDialog();
    for (auto _ : state) {
        const double fOpen = Seconds([&] { h.Press(KEY_LONG_OK); });
        const bool bOpened = menu.isVisible();
        h.Step(10);
        h.Press(KEY_CW);
        h.Press(KEY_CW);
        h.Step(10);
        const double fClose = Seconds([&] { h.Press(KEY_OK); });
        h.Step(10);
        if (!bOpened || menu.isVisible()) {
            state.SkipWithError("the menu did not open and close");
            break;
        }
        state.SetIterationTime(bOpen ? fOpen : fClose);
    }
}
void BM_MenuOpen(benchmark::State& state) { MenuFrames(state, true); }
void BM_MenuClose(benchmark::State& state) { MenuFrames(state, false); }
BENCHMARK(BM_MenuOpen)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MenuClose)->UseManualTime()->Unit(benchmark::kMicrosecond);

void RegisterPages() {
    for (const PageCase& c : c_aPages) {
        const int iSteps = c.iSteps;
        benchmark::RegisterBenchmark((std::string("BM_KnobTurn_") + c.pcName).c_str(),
                                     [iSteps](benchmark::State& s) { KnobTurnTo(s, iSteps); })
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    }
    for (const PageCase& c : c_aPages) {
        const int iSteps = c.iSteps;
        benchmark::RegisterBenchmark((std::string("BM_FullRedraw_") + c.pcName).c_str(),
                                     [iSteps](benchmark::State& s) { PageFullRedraw(s, iSteps); })
            ->Unit(benchmark::kMicrosecond);
    }
    for (const PageCase& c : c_aPages) {
        const int iSteps = c.iSteps;
        benchmark::RegisterBenchmark((std::string("BM_FlightFrame_") + c.pcName).c_str(),
                                     [iSteps](benchmark::State& s) { PageFlightFrame(s, iSteps); })
            ->Unit(benchmark::kMicrosecond);
    }
}
[[maybe_unused]] const int c_iRegistered = (RegisterPages(), 0);
[[maybe_unused]] const int c_iRegisteredLast =
    (benchmark::RegisterBenchmark("BM_FirstTurn_FlarmRadar", BM_FirstTurn_FlarmRadar)
         ->Arg(0)
         ->Arg(1)
         ->Iterations(15)
         ->UseManualTime()
         ->Unit(benchmark::kMicrosecond),
     0);

}  // namespace
