// Interface of a GPS receiver: position (radians), altitude (m), speed (m/s),
// time and fix quality.
#pragma once

#include <cstdint>

class AbstractGPS {
public:
    AbstractGPS() : m_bDebug(false) {}
    virtual ~AbstractGPS();

    virtual void Process() = 0;
    virtual float GetLongitude() const = 0;
    virtual float GetLatitude() const = 0;
    virtual float GetAltitude() const = 0;
    virtual float GetVelocity() const = 0;
    virtual float GetTracking() const = 0;
    virtual int GetSatelliteCount() const = 0;
    virtual int GetFix() const = 0;
    virtual float GetVario() const = 0;
    // Seconds of the UTC day.
    virtual float GetDaySeconds() const = 0;
    // Julian day number of the UTC date.
    virtual uint32_t GetJulianDay() const = 0;
    virtual float GetHDOP() const = 0;
    virtual const uint8_t* GetActiveSatIds() const = 0;
    virtual bool IsValid() const = 0;
    virtual uint32_t GetPositionTime() const = 0;
    virtual uint32_t GetVelocityTime() const = 0;
    virtual bool IsPositionAvailable() const = 0;
    virtual void ClearPositionAvailable() = 0;

protected:
    bool m_bDebug;
};
