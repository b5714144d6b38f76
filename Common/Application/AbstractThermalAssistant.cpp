/*
 * Turns one-per-second samples of track, altitude and climb into a 36-sector climb map of the
 * current circle. Update is the only writer: while circling it stores the capped climb in the
 * sector of the current heading and rescans the map for its largest and largest absolute value;
 * while not circling it moves the thermal start to the latest sample. GetTAValue scales a sector
 * against those maxima into dots and a colour class. ShouldBeep and the thermal gain and average
 * use the same state, so they read whatever the latest accepted Update left.
 */
#include "Common/Application/AbstractThermalAssistant.h"

#include <climits>
#include <cmath>

#include "Common/MathEx.h"

namespace {

// Only an upper cap: strong sink is stored as measured.
constexpr float c_fMaxClimb = 15.0f;
constexpr float c_fMinBeepClimb = 0.05f;
constexpr float c_fMinMC = 0.5f;

// C++ remainder keeps the sign, so adding the count once makes negatives wrap, e.g. -1 gives (-1 +
// 36) % 36 = 35.
int SectorModulo(int i) {
    return ((i % AbstractThermalAssistant::c_iSectorCount) + AbstractThermalAssistant::c_iSectorCount) %
           AbstractThermalAssistant::c_iSectorCount;
}

}  // namespace

AbstractThermalAssistant::AbstractThermalAssistant() {
    Initialize();
}

void AbstractThermalAssistant::Initialize() {
    for (float& f : m_vfTABuff) {
        f = 0.0f;
    }
    m_fVarioMaxAbs = 0.0f;
    m_fVarioMax = 0.0f;
    m_iStartTermalTime = 0;
    m_fStartTermalAlt = 0.0f;
    m_iCurrTime = 0;
    m_fCurrAlt = 0.0f;
    m_iLastTime = 0;
    m_iCircling = 0;
    m_bPrevBeep = false;
    m_fMC = 0.0f;
    m_fTrkPrev = 0.0f;
    m_fTurnRate = 0.0f;
    m_uiMaxDot = 7;
    m_bEnableMcColor = false;
}

void AbstractThermalAssistant::Update(float fCourse, float fAlt, float fVario, int32_t iTime, int8_t iCircling) {
    // A non-finite sample is dropped whole, before even the circling state changes.
    if (!std::isfinite(fCourse) || !std::isfinite(fAlt) || !std::isfinite(fVario)) {
        return;
    }
    fCourse = common::NormaliseTo2Pi(fCourse);

    // Stored before the time check, so a repeated time still updates the circling state but adds
    // no sample.
    m_iCircling = iCircling;
    if (iTime == m_iLastTime) {
        return;
    }
    m_iLastTime = iTime;

    // At the first circling sample the start still holds the last straight sample.
    if (m_iCircling == 0) {
        m_iStartTermalTime = iTime;
        m_fStartTermalAlt = fAlt;
    } else {
        const int iSector = GetIndex(common::Deg(fCourse));
        m_vfTABuff[iSector] = common::GetMin(fVario, c_fMaxClimb);
        // Both maxima restart at zero, so m_fVarioMax is never negative.
        m_fVarioMaxAbs = 0.0f;
        m_fVarioMax = 0.0f;
        for (const float f : m_vfTABuff) {
            m_fVarioMaxAbs = common::GetMax(m_fVarioMaxAbs, std::fabs(f));
            m_fVarioMax = common::GetMax(m_fVarioMax, f);
        }
    }

    m_fCurrAlt = fAlt;
    m_iCurrTime = iTime;
    // Track change since the last accepted sample, which ShouldBeep multiplies by seconds.
    m_fTurnRate = common::AngleDifferencePiPi(fCourse, m_fTrkPrev);
    m_fTrkPrev = fCourse;
}

int AbstractThermalAssistant::GetValue(int iSector, ClimbType& eType, bool bKeepTypeOfZero) const {
    if (m_iCircling == 0) {
        eType = ctMax;
        return 0;
    }
    const float v = m_vfTABuff[SectorModulo(iSector)];

    // With every visited sector sinking, the maximum stays 0 and each empty sector counts as
    // ctMax.
    if (v >= m_fVarioMax) {
        eType = ctMax;
    } else if (bKeepTypeOfZero && v == 0.0f) {
        // the caller's class stays
    } else if (m_bEnableMcColor && m_fMC > c_fMinMC) {
        // With MC 2 and climb 1.8, r = 0.9 gives ctMC.
        const float r = v / m_fMC;
        if (r < 0.85f) {
            eType = ctNegative;
        } else if (r <= 1.15f) {
            eType = ctMC;
        } else {
            eType = ctPositive;
        }
    } else {
        eType = (v < 0.0f) ? ctNegative : ctPositive;
    }

    // An all-zero map would otherwise divide by zero.
    if (m_fVarioMaxAbs == 0.0f) {
        return 0;
    }
    // Climb 2 with largest magnitude 5 and 7 dots gives 2.8, rounded to 3.
    return common::Round(v / m_fVarioMaxAbs * static_cast<float>(m_uiMaxDot));
}

int AbstractThermalAssistant::GetTAValue(int iA, ClimbType& eType) const {
    return GetValue(iA, eType, false);
}

int AbstractThermalAssistant::GetTAValue(float fAngle, ClimbType& eType) const {
    const float fCourse = std::isfinite(fAngle) ? common::NormaliseTo2Pi(fAngle) : 0.0f;
    return GetValue(GetIndex(common::Deg(fCourse)), eType, true);
}

bool AbstractThermalAssistant::ShouldBeep(float fCourse, uint8_t uiOffset) {
    if (m_iCircling == 0 || !std::isfinite(fCourse)) {
        return false;
    }
    // A turn rate of 0.3 rad and an offset of 2 looks 0.6 rad ahead of the course.
    const float fPredicted = common::AngleTo2Pi(fCourse + m_fTurnRate * static_cast<float>(uiOffset));
    const int iSector = GetIndex(common::Deg(fPredicted));
    const bool bBest = (m_vfTABuff[iSector] == m_fVarioMax) && (m_fVarioMax > c_fMinBeepClimb);
    if (!bBest) {
        m_bPrevBeep = false;
        return false;
    }
    // Sounds only on entering the best sector; staying in it stays silent until it leaves.
    if (m_bPrevBeep) {
        return false;
    }
    m_bPrevBeep = true;
    return true;
}

int32_t AbstractThermalAssistant::GetThermalGain() const {
    if (m_iCircling == 0) {
        return 0;
    }
    return common::TruncSat<int32_t>(m_fCurrAlt - m_fStartTermalAlt);
}

float AbstractThermalAssistant::GetThermalVario() const {
    if (m_iCircling == 0) {
        return 0.0f;
    }
    // Subtracting in 64 bits keeps widely apart 32-bit times from overflowing.
    const int64_t iSeconds = static_cast<int64_t>(m_iCurrTime) - static_cast<int64_t>(m_iStartTermalTime);
    if (iSeconds == 0) {
        return 0.0f;
    }
    // A gain of 120 m over 60 s gives 2.0 m/s.
    return static_cast<float>(GetThermalGain()) / static_cast<float>(iSeconds);
}

float AbstractThermalAssistant::GetMaxVarioInCircle() const {
    return (m_iCircling != 0) ? m_fVarioMax : 0.0f;
}

int AbstractThermalAssistant::GetIndex(float fDeg) const {
    if (!std::isfinite(fDeg)) {
        return 0;
    }
    // Heading -5 degrees floors to sector -1, and the fmod wraps it to 35.
    const double dSector = std::floor(static_cast<double>(fDeg) / 10.0);
    double dMod = std::fmod(dSector, static_cast<double>(c_iSectorCount));
    if (dMod < 0.0) {
        dMod += static_cast<double>(c_iSectorCount);
    }
    const int i = static_cast<int>(dMod);
    return (i >= 0 && i < c_iSectorCount) ? i : 0;
}
