// Climb rate per 10-degree heading sector while circling, the height gained
// in the thermal and the beep before the best sector.
#pragma once

#include <cstdint>

class AbstractThermalAssistant {
public:
    enum ClimbType {
        ctNegative = 0,
        ctMax = 1,
        ctPositive = 2,
        ctMC = 3
    };

    static constexpr int c_iSectorCount = 36;

    AbstractThermalAssistant();

    // All values back to their start values; the sectors are cleared only here.
    void Initialize();

    // One sample per second: track (rad), altitude (m), climb (m/s), time (s),
    // circling direction of the wind estimator (1 right, -1 left, 0 none).
    void Update(float fCourse, float fAlt, float fVario, int32_t iTime, int8_t iCircling);

    // Dots (negative for sink) and class of sector iA, taken modulo 36.
    int GetTAValue(int iA, ClimbType& eType) const;
    // The same for the sector of a heading in radians.
    int GetTAValue(float fAngle, ClimbType& eType) const;

    // True once each time the heading predicted uiOffset seconds ahead enters
    // the best sector.
    bool ShouldBeep(float fCourse, uint8_t uiOffset);

    float GetThermalVario() const;
    int32_t GetThermalGain() const;
    float GetMaxVarioInCircle() const;
    int8_t GetCircling() const { return m_iCircling; }
    // Sector of a heading in degrees, 0..35.
    int GetIndex(float fDeg) const;
    int GetCount() const { return c_iSectorCount; }

    void SetMC(float fMC) { m_fMC = fMC; }
    float GetMC() const { return m_fMC; }
    void EnableMcColor(bool bEnable) { m_bEnableMcColor = bEnable; }
    void SetMaxDot(uint8_t uiMaxDot) { m_uiMaxDot = uiMaxDot; }
    uint8_t GetMaxDot() const { return m_uiMaxDot; }

private:
    int GetValue(int iSector, ClimbType& eType, bool bKeepTypeOfZero) const;

    float m_vfTABuff[c_iSectorCount];  // m/s; sector i covers 10*i..10*i+10 degrees
    float m_fVarioMaxAbs;
    float m_fVarioMax;
    int32_t m_iStartTermalTime;
    float m_fStartTermalAlt;
    int32_t m_iCurrTime;
    float m_fCurrAlt;
    int32_t m_iLastTime;
    int8_t m_iCircling;
    bool m_bPrevBeep;
    float m_fMC;
    float m_fTrkPrev;
    float m_fTurnRate;
    uint8_t m_uiMaxDot;
    bool m_bEnableMcColor;
};
