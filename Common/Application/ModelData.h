// The plain record of the current flight values. Everything is SI: metres,
// m/s, hPa, degrees Celsius, seconds; angles are radians.
#pragma once

#include <cstdint>

namespace model {

// Every setter only assigns its argument to the matching public field, with no range check,
// wrapping or conversion. A caller must therefore pass values already in the units stated above,
// and a NaN or a negative speed is stored as given. The fields are public, so readers may also
// bypass the setters. The in-class initialisers give each field zero, false or all-NUL text.
class ModelData {
public:
    // Length of the flap position texts; they are not terminated when full.
    static constexpr int c_iFlapPosLen = 6;

    ModelData();

    void SetTimeUTC(float f) { m_fTimeUTC = f; }
    void SetGpsDate(uint32_t ui) { m_uiGpsDate = ui; }
    // Longitude comes first, then latitude, both in radians; swapped arguments are stored swapped.
    void SetGpsLongitudeLatitude(float fLon, float fLat)
    {
        m_fGpsLongitude = fLon;
        m_fGpsLatitude = fLat;
    }
    void SetGpsAltitude(float f) { m_fGpsAltitude = f; }
    void SetGpsGroundSpeed(float f) { m_fGpsGroundSpeed = f; }
    // The track is kept as passed; nothing here wraps it into 0..2pi.
    void SetGpsTrack(float f) { m_fGpsTrack = f; }
    void SetGpsSatellites(uint8_t by) { m_byGpsSatellites = by; }
    void SetGnssSatellites(uint8_t by) { m_byGnssSatellites = by; }
    void SetGpsFix(uint16_t ui) { m_uiGpsFix = ui; }
    void SetDiffPressure(float f) { m_fDiffPressure = f; }
    void SetDiffPressureInterpolated(float f) { m_fDiffPressureInterpolated = f; }
    void SetDiffTemp(float f) { m_fDiffTemp = f; }
    void SetTAS(float f) { m_fTAS = f; }
    void SetIAS(float f) { m_fIAS = f; }
    void SetVario(float f) { m_fVario = f; }
    void SetSpeedCommand(float f) { m_fSpeedCommand = f; }
    void SetVarioAverage(float f) { m_fVarioAverage = f; }
    void SetVarioNet(float f) { m_fVarioNet = f; }
    void SetVarioRelative(float f) { m_fVarioRelative = f; }
    void SetAltitudeIGC(float f) { m_fAltitudeIGC = f; }
    void SetAltitudeStaticStandard(float f) { m_fAltitudeStaticStandard = f; }
    void SetAltitude(float f) { m_fAltitude = f; }
    void SetElevation(float f) { m_fElevation = f; }
    // The only float field with a getter here; every other float is read through its public field.
    float GetElevation() const { return m_fElevation; }
    void SetStandardAltitude(float f) { m_fStandardAltitude = f; }
    void SetDensityAltitude(float f) { m_fDensityAltitude = f; }
    void SetSpeedToFly(float f) { m_fSpeedToFly = f; }
    void SetEfficiencyAverage(float f) { m_fEfficiencyAverage = f; }
    void SetYaw(float f) { m_fYaw = f; }
    void SetRoll(float f) { m_fRoll = f; }
    void SetPitch(float f) { m_fPitch = f; }
    void SetBalance(float f) { m_fBalance = f; }
    void SetGForceX(float f) { m_fGForceX = f; }
    void SetGForceY(float f) { m_fGForceY = f; }
    void SetGForceZ(float f) { m_fGForceZ = f; }
    void SetWindDirection(float f) { m_fWindDirection = f; }
    void SetWindSpeed(float f) { m_fWindSpeed = f; }
    void SetVoltage(float f) { m_fVoltage = f; }
    void SetBackupBatteryVoltage(float f) { m_fBackupBatteryVoltage = f; }
    void SetOAT(float f) { m_fOAT = f; }
    // Stores into f_gForce, a field separate from the three axis values set by SetGForceX,
    // SetGForceY and SetGForceZ.
    void SetGForce(float f) { f_gForce = f; }
    // Flight time is signed, unlike the unsigned take-off and leg times set next.
    void SetFlightTime(int32_t i) { m_iFlightTime = i; }
    void SetTakeOff(uint32_t ui) { m_uiTakeOffTime = ui; }
    void SetLegTime(uint32_t ui) { m_uiLegTime = ui; }
    void SetDistance(float f) { m_fDistance = f; }
    void SetDistanceRteTotal(float f) { m_fDistanceRteTotal = f; }
    void SetDistanceRteRemaining(float f) { m_fDistanceRteRemaining = f; }
    void SetAverageGS(float f) { m_fAverageGS = f; }
    void SetFG(float f) { m_fFG = f; }
    // At most six characters; a text of six or more fills the field without
    // a terminator.
    void SetFlapPos(const char* pcText);
    // Same six-character rule as SetFlapPos, for the second flap text.
    void SetFlapPosRec(const char* pcText);
    // The flap texts, terminated, in a buffer of seven.
    void GetFlapPos(char (&acOut)[c_iFlapPosLen + 1]) const;
    // Same seven-byte, terminated contract as GetFlapPos, for the second flap text.
    void GetFlapPosRec(char (&acOut)[c_iFlapPosLen + 1]) const;
    bool IsSC() const { return m_bSC; }
    void SetSCMode(bool b) { m_bSC = b; }
    // Stores b as given and does not flip m_bToggleSCMode, so a caller that wants a toggle must
    // pass the inverse of IsToggleSCMode().
    void ToggleSCMode(bool b) { m_bToggleSCMode = b; }
    bool IsToggleSCMode() const { return m_bToggleSCMode; }
    void SetEnl(float f) { m_fEnl = f; }
    void SetMop(float f) { m_fMop = f; }
    void SetAmbilight(uint16_t ui) { m_uiAmbilight = ui; }
    void SetHeadingBug(int16_t i) { m_iHeadingBug = i; }

    float m_fTimeUTC = 0.0f;         // s since 00:00 UTC
    uint32_t m_uiGpsDate = 0;
    float m_fGpsLongitude = 0.0f;
    float m_fGpsLatitude = 0.0f;
    float m_fGpsAltitude = 0.0f;
    float m_fGpsGroundSpeed = 0.0f;
    float m_fGpsTrack = 0.0f;        // 0..2pi
    uint8_t m_byGpsSatellites = 0;   // used
    uint8_t m_byGnssSatellites = 0;  // in view
    uint16_t m_uiGpsFix = 0;
    float m_fDiffPressure = 0.0f;
    float m_fDiffPressureInterpolated = 0.0f;
    float m_fDiffTemp = 0.0f;
    float m_fTAS = 0.0f;
    float m_fIAS = 0.0f;
    float m_fVario = 0.0f;           // positive up
    float m_fSpeedCommand = 0.0f;
    float m_fVarioAverage = 0.0f;
    float m_fVarioNet = 0.0f;
    float m_fVarioRelative = 0.0f;
    float m_fAltitudeIGC = 0.0f;
    float m_fAltitudeStaticStandard = 0.0f;
    float m_fAltitude = 0.0f;        // barometric, against QNH
    float m_fElevation = 0.0f;       // ground below the glider
    float m_fStandardAltitude = 0.0f;
    float m_fDensityAltitude = 0.0f;
    float m_fSpeedToFly = 0.0f;
    float m_fEfficiencyAverage = 0.0f;
    // Yaw, roll and pitch are angles and so, by the unit rule above, in radians.
    float m_fYaw = 0.0f;
    float m_fRoll = 0.0f;
    float m_fPitch = 0.0f;
    float m_fBalance = 0.0f;
    float m_fGForceX = 0.0f;
    float m_fGForceY = 0.0f;
    float m_fGForceZ = 0.0f;
    float m_fWindDirection = 0.0f;   // where the wind comes from
    float m_fWindSpeed = 0.0f;
    float m_fVoltage = 0.0f;
    float m_fBackupBatteryVoltage = 0.0f;
    float m_fOAT = 0.0f;
    float f_gForce = 0.0f;
    int32_t m_iFlightTime = 0;
    uint32_t m_uiTakeOffTime = 0;
    uint32_t m_uiLegTime = 0;
    float m_fDistance = 0.0f;
    float m_fDistanceRteTotal = 0.0f;
    float m_fDistanceRteRemaining = 0.0f;
    float m_fAverageGS = 0.0f;
    float m_fFG = 0.0f;
    // Six bytes with no room kept for a terminator, so a full text has no NUL. Read it through
    // GetFlapPos or with a bound of c_iFlapPosLen, never with strlen.
    char m_acFlapPos[c_iFlapPosLen] = {};
    // Same layout and reading rule as m_acFlapPos.
    char m_acFlapPosRec[c_iFlapPosLen] = {};
    bool m_bSC = false;
    bool m_bToggleSCMode = false;
    float m_fEnl = 0.0f;
    float m_fMop = 0.0f;
    uint16_t m_uiAmbilight = 0;
    int16_t m_iHeadingBug = 0;
    char m_acHeadingBugTxt[6] = {};
};

}  // namespace model
