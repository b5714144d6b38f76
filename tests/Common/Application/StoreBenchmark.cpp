// Saves the pilot triggers or the flight makes, on the disk of the working
// folder (not in memory): the settings save on leaving the setup menu, the
// simulator logbook's entry at a landing and the recorder logbook's entry at
// a take-off.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "Common/Application/Logbook.h"
#include "Common/Application/Settings.h"
#include "simulator/SimpleLogger.h"
#include "support/BenchWorkFolder.h"

namespace {

namespace fs = std::filesystem;

// Below the current folder: a disk, where the temporary folder may be memory.
void EnsureWorkFolder() {
    static testsupport::BenchWorkFolder s_folder(fs::current_path(), "store-bench", {"internal", "external"});
}

void BM_SettingsSave(benchmark::State& state) {
    EnsureWorkFolder();
    set::Settings settings;
    if (!settings.ReadSystem(true) || !settings.ReadUser(0, false, nullptr, true)) {
        state.SkipWithError("settings cannot be read");
        return;
    }
    float fQnh = 1000.0f;
    for (auto _ : state) {
        settings.GetSystem().SetQnh(fQnh);
        fQnh = fQnh < 1040.0f ? fQnh + 1.0f : 1000.0f;
        if (!settings.SaveSettings(false, false)) {
            state.SkipWithError("save failed");
            return;
        }
    }
}
BENCHMARK(BM_SettingsSave)->Unit(benchmark::kMillisecond);

void BM_SimulatorLogbookEntry(benchmark::State& state) {
    EnsureWorkFolder();
    model::SimpleLogger logger;
    logger.ReadData();
    uint32_t uiTakeoff = 36000;
    for (auto _ : state) {
        logger.AddNewFlightToLogbook(2460385, uiTakeoff, 1800);
        uiTakeoff = (uiTakeoff + 60) % 86400;
    }
}
BENCHMARK(BM_SimulatorLogbookEntry)->Unit(benchmark::kMillisecond);

void BM_RecorderLogbookEntry(benchmark::State& state) {
    EnsureWorkFolder();
    igclogger::Logbook book;
    igclogger::FlightInfo info;
    info.Clear();
    std::memcpy(info.acIGCFileName, "51HXABC1", 9);
    info.uiDate = 2460385;
    uint32_t uiAdded = 0;
    for (auto _ : state) {
        if (++uiAdded % 1000 == 0) {
            state.PauseTiming();
            std::remove("internal/LOGGER/logbookList.qkb");  // stays far below the entry limit
            state.ResumeTiming();
        }
        info.uiTakeOff = uiAdded % 86400;
        if (!book.AddFlight(info)) {
            state.SkipWithError("entry failed");
            return;
        }
    }
}
BENCHMARK(BM_RecorderLogbookEntry)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
