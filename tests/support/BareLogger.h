// A flight recorder that records nothing: every file operation fails or answers empty, the
// end-of-flight countdown is the base class's own, and a test can switch it on.
#pragma once

#include <cstdint>

#include "Common/Application/AbstractLogger.h"

namespace testsupport {

class BareLogger : public igclogger::AbstractLogger {
public:
    float GetLastFixLongitude() override { return 0.0f; }
    float GetLastFixLatitude() override { return 0.0f; }
    void SetLastFixLongitude(float) override {}
    void SetLastFixLatitude(float) override {}
    void EndProcedure() override {}
    const char* GetIGCSerial() override { return "000"; }
    uint16_t GetNumberOfFlights() override { return 0; }
    igclogger::FlightInfo* GetFlightInfo(uint16_t, bool) override { return nullptr; }
    bool OpenInfoFile() override { return false; }
    void CloseInfoFile() override {}
    uint32_t GetFlightDuration() override { return 0; }
    int16_t GetEndTimeout() override { return m_iEndTimeout; }
    const char* GetIGCFileName(uint32_t) override { return ""; }

    void SetRunning(bool b) { m_bIsStarted = b; }
    void Start() { SetRunning(true); }
    const igclogger::FlightInfo& Current() const { return m_sFlightInfo; }
    const igclogger::LoggerInfo& State() const { return m_sLoggerInfo; }
};

}  // namespace testsupport
