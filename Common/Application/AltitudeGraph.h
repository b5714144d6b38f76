// The last 120 altitude and ground-elevation samples in a ring (one sample
// every 30 updates while flying), scaled for a graph 100 pixels high.
#pragma once

#include <cstdint>

class AltitudeGraph {
public:
    static constexpr uint16_t c_uiSize = 120;
    static constexpr uint32_t c_uiSampleEvery = 30;
    static constexpr float c_fHeight = 100.0f;

    AltitudeGraph();

    void Update(float fAlt, float fElevation, bool isFlying);
    // Ring, maxima, counter and factor cleared; the unit stays.
    void Initialize();
    int32_t GetCount() const;
    uint16_t GetSize() const { return c_uiSize; }
    // Pixels above the graph's base of sample iX (0 = oldest).
    uint8_t GetPixelY(uint16_t iX) const;
    uint8_t GetPixelYElevation(uint16_t iX) const;

    float GetMaxAltitudeInGraph() const { return m_fMaxAlt; }
    float GetAbsoluteMaxAltitude() const { return m_fAbsoluteMaximalAltitude; }
    // Top of the scale.
    float GetMaxGraph() const { return m_fCeil; }
    // 1 = feet scale steps, otherwise metre steps.
    void SetUnit(uint8_t uiUnit) { m_uiAltUnits = uiUnit; }
    // Newest altitude sample above the newest elevation sample (m); 0 when
    // there is none.
    int32_t GetAgl() const;
    // Newest elevation sample (m); 0 when there is none.
    int32_t GetLastElevation() const;

private:
    uint16_t Newest() const;

    float m_fMaxAlt;
    float m_fCeil;
    float m_fFactor;
    uint16_t m_iStart;
    uint16_t m_iEnd;
    uint16_t m_fGraph[c_uiSize];
    uint16_t m_fElevationGraph[c_uiSize];
    bool m_bGraphFull;
    float m_fAbsoluteMaximalAltitude;
    uint32_t m_uiSecCounter;
    uint8_t m_uiAltUnits;
};
