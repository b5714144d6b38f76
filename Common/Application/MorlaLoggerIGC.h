// The device's IGC recorder: names the recorder and its sensors in the
// header, sets the take-off and landing ground speeds and takes the last fix
// from the GPS. It keeps no last record time, so a flight interrupted by a
// restart is ended, not resumed.
#pragma once

#include <cstdint>

#include "Common/Application/AbstractLoggerIGC.h"

namespace igclogger {

class LoggerIGC : public AbstractLoggerIGC {
public:
    enum DeviceType { dtMorla = 0 };
    enum DeviceSize { ds57 = 0, ds80 = 1 };

    LoggerIGC();
    ~LoggerIGC() override;

    // The GPS's current position (0 without a GPS).
    float GetLastFixLongitude() override;
    float GetLastFixLatitude() override;
    void SetLastFixLongitude(float fLon) override;
    void SetLastFixLatitude(float fLat) override;

    void SetLastRecTime(uint32_t uiTime) override;
    uint32_t GetLastRecTime() override;
    // Ends the file with an empty line and closes it.
    void SignFlight() override;
    const char* GetFrType() override;
    const char* GetGpsType() override;
    const char* GetAltSensor() override;
    float GetLoggerStartGroundSpeed() override;
    float GetLoggerStopGroundSpeed() override;
    float GetLoggerStopAltitude() override;
    virtual int16_t GetStartSpeed();

protected:
    DeviceType m_dt;
    DeviceSize m_ds;
};

}  // namespace igclogger
