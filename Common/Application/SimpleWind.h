// Wind estimator and circling detector, fed once per GPS second with ground
// speed, ground track and airspeed. Speeds in m/s, angles in radians.
#pragma once

#include <cstdint>

#include "Common/Application/DebugModule.h"

class SimpleWind : public DebugModule {
public:
    // Number of 20 m/s airspeed bands of the learned correction table.
    static constexpr int c_iTableSize = 26;

    SimpleWind();

    const char* GetDebugModuleName() const override;

    // One sample: ground speed, ground track, indicated and true airspeed,
    // GPS time in seconds. A repeated GPS time or a non-finite value is ignored.
    void Update(float fGS, float fGT, float fIAS, float fTAS, uint32_t gpsTime);

    bool IsCircling() const { return m_iCircling != 0; }
    // 1 circling to the right, -1 to the left, 0 straight.
    int8_t GetFlyingDir() const { return m_iCircling; }

    float GetWindSpeed() const { return m_fWindSpeed; }
    // Direction the wind comes from, 0..2pi.
    float GetWindDirection() const { return m_fWindDir; }

    void SetTimeToGo(int iTimeToGo) { m_iTimeToGo = iTimeToGo; }

    // Learned airspeed correction of band i (m/s); shared by all instances.
    static float GetTableEntry(int i);

protected:
    void DetectCircling(float fCourse);
    void StartCircling(int iCircle);
    void UpdateWindCircle(float fGS, float fTrack, float fIAS);
    void UpdateWindStraight(float fGS, float fGT, float fAS, uint32_t gpsTime);
    void ResetGS();
    void UpdateGS(float fGS, float fTrack);
    void Calculate(float& fWindSpeed, float& fWindDir) const;

private:
    float m_fMaxGS;
    float m_fMaxTrack;
    float m_fMinGS;
    float m_fMinTrack;
    int32_t m_iStartCircle;
    int32_t m_iPrevCircle;
    int32_t m_iWindCircleCount;
    float m_fWindIteX;  // north component, toward where the wind comes from
    float m_fWindIteY;  // east component
    int32_t m_iTimeToGo;
    float m_fCirclingOldGroundCourse;
    int16_t m_iCirclingHist;
    int8_t m_iCircling;
    float m_fDeltaSum;
    int32_t m_iFullCircleCount;
    float m_fWindSpeed;
    float m_fWindDir;
    uint32_t m_tmsLast;
    uint32_t m_uiOldGpsTime;

    static float m_WindIteCalcTable[c_iTableSize];
};
