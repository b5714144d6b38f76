// A recorder that records nothing and shows a fixed logbook of twelve
// flights, so that the logbook screens can be shown without flights. It
// reads and writes no files.
#pragma once

#include <cstdint>

#include "Common/Application/AbstractLogger.h"

namespace igclogger {

class DemoLogger : public AbstractLogger {
public:
    static constexpr uint16_t c_uiFlights = 12;

    // Serial number 34232, end timeout 60.
    DemoLogger();
    ~DemoLogger() override;

    float GetLastFixLongitude() override;
    float GetLastFixLatitude() override;
    void SetLastFixLongitude(float fLon) override;
    void SetLastFixLatitude(float fLat) override;
    void EndProcedure() override;
    // The serial number as three base-36 characters; static buffer.
    const char* GetIGCSerial() override;
    uint16_t GetNumberOfFlights() override;
    uint16_t GetNumberOfFlights(bool bOpenCloseFile);
    // Demo entry uiID (0..11) in the one entry buffer, overwritten by every
    // call; null for other numbers and while a flight is recorded.
    FlightInfo* GetFlightInfo(uint16_t uiID, bool bOpenCloseFile) override;
    bool OpenInfoFile() override;
    void CloseInfoFile() override;
    uint32_t GetFlightDuration() override;
    int16_t GetEndTimeout() override;
    // The name for the fixed date 2017-01-01 whatever uiDt says; static buffer.
    const char* GetIGCFileName(uint32_t uiDt) override;
};

}  // namespace igclogger
