/*
 * Records altitude and ground elevation in a fixed ring for a small graph. Update runs once per
 * tick, samples every c_uiSampleEvery-th tick, rescales ceiling and factor, and clears everything
 * as soon as isFlying is false. The getters read the ring oldest first from m_iStart.
 */
#include "Common/Application/AltitudeGraph.h"

#include <cmath>
#include <cstring>

namespace {

// Whole metres as a sample; negative and NaN give 0, the top is held.
uint16_t ToSample(float f) {
    // NaN fails every comparison, so it also gives 0.
    if (!(f > 0.0f)) {
        return 0;
    }
    return f >= 65535.0f ? uint16_t(65535) : static_cast<uint16_t>(f);
}

}  // namespace

AltitudeGraph::AltitudeGraph() : m_uiAltUnits(0) { Initialize(); }

void AltitudeGraph::Initialize() {
    m_fMaxAlt = 0.0f;
    m_fCeil = 0.0f;
    m_fFactor = 0.0f;
    m_iStart = 0;
    m_iEnd = 0;
    std::memset(m_fGraph, 0, sizeof m_fGraph);
    std::memset(m_fElevationGraph, 0, sizeof m_fElevationGraph);
    m_bGraphFull = false;
    m_fAbsoluteMaximalAltitude = 0.0f;
    m_uiSecCounter = 0;
}

void AltitudeGraph::Update(float fAlt, float fElevation, bool isFlying) {
    if (!isFlying) {
        Initialize();
        return;
    }
    // The counter starts at 0, so the first sample comes on the second flying update, then on
    // updates 31, 61 and so on.
    if (m_uiSecCounter % c_uiSampleEvery == 1) {
        const uint16_t uiAlt = ToSample(fAlt);
        m_fGraph[m_iEnd] = uiAlt;
        uint16_t uiMax = 0;
        // Maximum over the whole ring, so a peak drops out once it is overwritten.
        for (uint16_t ui : m_fGraph) {
            if (ui > uiMax) {
                uiMax = ui;
            }
        }
        m_fMaxAlt = float(uiMax);
        const uint16_t uiElevation = ToSample(fElevation);
        // Elevation is capped at altitude, which keeps GetAgl non-negative.
        m_fElevationGraph[m_iEnd] = uiElevation < uiAlt ? uiElevation : uiAlt;
        m_iEnd = uint16_t((m_iEnd + 1) % c_uiSize);
        if (m_iEnd == 0) {
            m_bGraphFull = true;
        }
        // Once wrapped, the oldest sample is the slot written next.
        if (m_bGraphFull) {
            m_iStart = m_iEnd;
        }
    }
    const float fStep = m_uiAltUnits == 1 ? 1000.0f : 500.0f;
    // Next step strictly above the maximum, never 0: 1500 in 500 steps gives 2000, 1499 gives
    // 1500.
    m_fCeil = (std::floor(m_fMaxAlt / fStep) + 1.0f) * fStep;
    m_fFactor = c_fHeight / m_fCeil;
    if (fAlt > m_fAbsoluteMaximalAltitude) {
        m_fAbsoluteMaximalAltitude = fAlt;
    }
    ++m_uiSecCounter;
}

int32_t AltitudeGraph::GetCount() const { return m_bGraphFull ? c_uiSize : int32_t(m_iEnd) - int32_t(m_iStart); }

uint8_t AltitudeGraph::GetPixelY(uint16_t iX) const {
    return static_cast<uint8_t>(float(m_fGraph[(m_iStart + iX) % c_uiSize]) * m_fFactor);
}

uint8_t AltitudeGraph::GetPixelYElevation(uint16_t iX) const {
    return static_cast<uint8_t>(float(m_fElevationGraph[(m_iStart + iX) % c_uiSize]) * m_fFactor);
}

// Adding c_uiSize keeps the index from going negative when m_iEnd is 0.
uint16_t AltitudeGraph::Newest() const { return uint16_t((m_iEnd + c_uiSize - 1) % c_uiSize); }

int32_t AltitudeGraph::GetAgl() const {
    if (GetCount() == 0) {
        return 0;
    }
    return int32_t(m_fGraph[Newest()]) - int32_t(m_fElevationGraph[Newest()]);
}

int32_t AltitudeGraph::GetLastElevation() const { return GetCount() == 0 ? 0 : m_fElevationGraph[Newest()]; }
