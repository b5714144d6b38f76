// The recorder state: the first byte, when odd, gives the 12 bytes that follow
// a valid check sum; they become the state file and the rest the logbook. The
// recorder starts on it as after a restart, a few seconds after its last fix,
// then ends the flight it finds interrupted.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Common/Application/GpsNMEA.h"
#include "Common/Application/Logbook.h"
#include "Common/Application/MorlaLoggerIGC.h"
#include "Common/Application/TaskSimple.h"
#include "Common/JulianDay.h"
#include "Common/MathEx.h"
#include "tests/fuzz/FuzzVolumes.h"
#include "tests/support/TestClock.h"

namespace {

const uint32_t c_uiSecond = 36000;

// Resumes within the recorder's window: its last fix was ten seconds ago.
class RestartedLogger : public igclogger::LoggerIGC {
public:
    explicit RestartedLogger(uint32_t uiJulianDay) : m_uiJulianDay(uiJulianDay) {}
    uint32_t GetLastRecTime() override { return GetCompressedDateTime(m_uiJulianDay, c_uiSecond) - 10; }
    void SetLastRecTime(uint32_t) override {}

private:
    uint32_t m_uiJulianDay;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t uiSize) {
    // The take-off's climb filter reads the program's clock: an input replays alike.
    const testsupport::TestClock clock;
    fuzzsupport::FreshVolumes();
    fuzzsupport::InputCursor cursor(pData, uiSize);
    const bool bFixCrc = (cursor.Byte() & 1) != 0;
    uint8_t abyState[igclogger::LoggerInfo::c_uiSize];
    for (uint8_t& by : abyState) {
        by = cursor.Byte();
    }
    igclogger::LoggerInfo info;
    info.Decode(abyState);
    if (bFixCrc) {
        info.uiCrc = info.ComputeCrc();
        info.Encode(abyState);
    }
    fuzzsupport::PutFile("internal/LOGGER/logger.qkb", abyState, sizeof abyState);
    fuzzsupport::PutFile("internal/LOGGER/logbookList.qkb", cursor.Rest(), cursor.RestSize());

    const uint32_t uiDay = info.jdLastLogFileDate != 0 ? info.jdLastLogFileDate : common::JulianDay::Create(2015, 12, 25);
    GpsNMEA gps;
    gps.SetJulianDay(uiDay);
    gps.SetLatitude(common::Rad(46.0f));
    gps.SetLongitude(common::Rad(14.0f));
    data::TaskSimple task;
    RestartedLogger logger(uiDay);
    logger.Setup("Anna", "Berg", nullptr, nullptr, "LS 8", "D-1234", "XY", "Club", &task, &gps, 23, 10, 34232);
    for (uint32_t ui = 0; ui < 3; ++ui) {
        gps.SetDaySeconds(float(c_uiSecond + ui));
        gps.SetVelocity(0.0f);
        gps.SetAltitude(540.0f);
        logger.Update(500.0f, 0.0f, 0.0f, false, true, 1.0f, 0.0f);
        if (logger.IsReadyToEndFlight()) {
            logger.EndProcedure();
        }
    }
    fuzzsupport::CheckNothingOutsideVolumes();
    return 0;
}
