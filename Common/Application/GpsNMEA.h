// GPS receiver of the simulator: holds what the device model sets once per
// simulated second and reports a steady 3D fix.
#pragma once

#include <cstdint>

#include "Common/Application/AbstractGPS.h"

class GpsNMEA : public AbstractGPS {
public:
    GpsNMEA();

    void Process() override {}
    float GetLongitude() const override { return m_fLongitude; }
    float GetLatitude() const override { return m_fLatitude; }
    float GetAltitude() const override { return m_fAltitude; }
    float GetVelocity() const override { return m_fGS; }
    float GetTracking() const override { return 0.0f; }
    int GetSatelliteCount() const override { return 10; }
    int GetFix() const override { return 3; }
    float GetVario() const override { return 0.0f; }
    float GetDaySeconds() const override { return static_cast<float>(m_fDaySec); }
    uint32_t GetJulianDay() const override { return m_jd; }
    float GetHDOP() const override { return 1.0f; }
    const uint8_t* GetActiveSatIds() const override { return nullptr; }
    bool IsValid() const override { return true; }
    uint32_t GetPositionTime() const override { return 0; }
    uint32_t GetVelocityTime() const override { return 0; }
    bool IsPositionAvailable() const override { return true; }
    void ClearPositionAvailable() override {}

    virtual float GetEllipsoidAltitude() const { return GetAltitude(); }
    float GetCorrectedAltitude() const { return GetAltitude(); }

    void SetLatitude(float fLat) { m_fLatitude = fLat; }
    void SetLongitude(float fLon) { m_fLongitude = fLon; }
    void SetJulianDay(uint32_t uiJD) { m_jd = uiJD; }
    // Whole seconds; a negative or non-finite value gives 0.
    void SetDaySeconds(float fSec);
    void SetAltitude(float fAlt) { m_fAltitude = fAlt; }
    void SetVelocity(float fGS) { m_fGS = fGS; }

private:
    float m_fLatitude;   // rad
    float m_fLongitude;  // rad
    uint32_t m_jd;       // Julian day number
    uint32_t m_fDaySec;  // whole seconds of the day
    float m_fAltitude;   // m
    float m_fGS;         // m/s
};
