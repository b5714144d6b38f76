/*
 * Estimates wind from one sample per GPS second, using one of two methods depending on whether the
 * aircraft is turning. Update drops non-finite and repeated samples and normalises the track. It
 * then lets DetectCircling classify the turn state before routing the sample to UpdateWindCircle
 * or UpdateWindStraight. While circling, the extremes of ground speed within each completed circle
 * give a wind through Calculate. When flying straight, a wind vector is nudged every fourth second
 * so that the air vector matches airspeed plus a learned correction, held in a static table shared
 * by all instances. Both paths write the same m_fWindSpeed and m_fWindDir.
 */
#include "Common/Application/SimpleWind.h"

#include <cmath>

#include "Common/MathEx.h"

namespace {

// A track change of at least 0.2 rad per sample counts as turning, so a full circle must take at
// most about 31 samples (2π / 0.2 ≈ 31.4) to be detected.
constexpr float c_fCirclingRate = 0.2f;  // rad per sample
// Four consecutive turning samples in one direction switch circling on, and the counter saturates
// at ±4.
constexpr int16_t c_iHistLimit = 4;
constexpr float c_fMinAirspeed = 5.0f;
constexpr float c_fIteGain = 0.4f;
constexpr float c_fLearnGain = 0.08f;
constexpr float c_fMinIteDistance = 0.1f;

// Only used to format log output: m/s converted to whole km/h.
unsigned KmhForDebug(float fSpeed) {
    return static_cast<unsigned>(common::Round(common::m_s_To_km_h(fSpeed)));
}

int DegForDebug(float fDir) {
    return common::Round(common::Deg(fDir));
}

}  // namespace

// The single shared table; every constructor zeroes it, so creating an instance also clears
// entries learned through any other instance.
float SimpleWind::m_WindIteCalcTable[SimpleWind::c_iTableSize];

// m_fMinGS starts high so the first recorded speed replaces it, and m_iTimeToGo of 60 holds back
// table learning for the first 60 accepted straight updates.
SimpleWind::SimpleWind()
    : m_fMaxGS(0.0f),
      m_fMaxTrack(0.0f),
      m_fMinGS(1000.0f),
      m_fMinTrack(0.0f),
      m_iStartCircle(-1),
      m_iPrevCircle(-1),
      m_iWindCircleCount(0),
      m_fWindIteX(0.0f),
      m_fWindIteY(0.0f),
      m_iTimeToGo(60),
      m_fCirclingOldGroundCourse(0.0f),
      m_iCirclingHist(0),
      m_iCircling(0),
      m_fDeltaSum(0.0f),
      m_iFullCircleCount(0),
      m_fWindSpeed(0.0f),
      m_fWindDir(0.0f),
      m_tmsLast(0),
      m_uiOldGpsTime(0) {
    for (float& f : m_WindIteCalcTable) {
        f = 0.0f;
    }
}

const char* SimpleWind::GetDebugModuleName() const {
    return "SimpleWind";
}

float SimpleWind::GetTableEntry(int i) {
    assert(i >= 0 && i < c_iTableSize);
    return m_WindIteCalcTable[i];
}

void SimpleWind::Update(float fGS, float fGT, float fIAS, float fTAS, uint32_t gpsTime) {
    if (!std::isfinite(fGS) || !std::isfinite(fGT) || !std::isfinite(fIAS) || !std::isfinite(fTAS)) {
        return;
    }
    // A sample whose GPS time equals the previous one is ignored, so a very first sample carrying
    // time 0 is dropped too.
    if (gpsTime == m_uiOldGpsTime) {
        return;
    }
    m_uiOldGpsTime = gpsTime;
    fGT = common::NormaliseTo2Pi(fGT);

    // The state is captured before DetectCircling so that a switch from straight to circling can
    // be seen and the circle bookkeeping started exactly once.
    const bool bWasCircling = IsCircling();
    DetectCircling(fGT);
    if (IsCircling()) {
        if (!bWasCircling) {
            StartCircling(m_iFullCircleCount);
        }
        UpdateWindCircle(fGS, fGT, fIAS);
    } else {
        UpdateWindStraight(fGS, fGT, fTAS, gpsTime);
    }
}

// d is the signed track change wrapped to -π..π, so a jump from 6.2 to 0.1 rad counts as about
// +0.18. Positive changes push the counter up toward right circling, and negative ones push it
// down toward left circling, but only while not already circling the other way. Any other sample
// decays the counter toward 0, and reaching 0 ends circling. Example: four samples of +0.3 give
// counter values 1, 2, 3, 4 and set circling to 1. Four later non-turning samples bring it back to
// 0.
void SimpleWind::DetectCircling(float fCourse) {
    const float d = common::AngleDifferencePiPi(fCourse, m_fCirclingOldGroundCourse);

    if (d >= c_fCirclingRate && m_iCircling >= 0) {
        ++m_iCirclingHist;
        if (m_iCirclingHist >= c_iHistLimit) {
            m_iCirclingHist = c_iHistLimit;
            m_iCircling = 1;
        }
    } else if (d <= -c_fCirclingRate && m_iCircling <= 0) {
        --m_iCirclingHist;
        if (m_iCirclingHist < -(c_iHistLimit - 1)) {
            m_iCirclingHist = -c_iHistLimit;
            m_iCircling = -1;
        }
    } else {
        if (m_iCirclingHist > 0) {
            --m_iCirclingHist;
        } else if (m_iCirclingHist < 0) {
            ++m_iCirclingHist;
        }
        if (m_iCirclingHist == 0) {
            m_iCircling = 0;
            m_iFullCircleCount = 0;
        }
    }

    // The absolute turn accumulated while circling gives completed circles: at 0.3 rad per sample,
    // the count reaches 1 on the 21st sample (2π / 0.3 ≈ 20.9).
    if (m_iCircling != 0) {
        m_fDeltaSum += std::fabs(d);
        m_iFullCircleCount = static_cast<int32_t>(m_fDeltaSum / common::c_f2Pi);
    } else {
        m_fDeltaSum = 0.0f;
        m_iFullCircleCount = 0;
    }
    // The first call compares against the initial course of 0.
    m_fCirclingOldGroundCourse = fCourse;
}

void SimpleWind::StartCircling(int iCircle) {
    m_iStartCircle = iCircle;
    m_iPrevCircle = iCircle;
    ResetGS();
}

void SimpleWind::ResetGS() {
    m_fMaxGS = 0.0f;
    m_fMaxTrack = 0.0f;
    m_fMinGS = 1000.0f;
    m_fMinTrack = 0.0f;
}

void SimpleWind::UpdateGS(float fGS, float fTrack) {
    if (fGS > m_fMaxGS) {
        m_fMaxGS = fGS;
        m_fMaxTrack = fTrack;
    }
    if (fGS < m_fMinGS) {
        m_fMinGS = fGS;
        m_fMinTrack = fTrack;
    }
}

// The circle method needs at least one circle of settling, then takes the ground-speed extremes of
// each following full circle. The optional airspeed subtraction shifts every recorded speed by the
// same sample's IAS.
void SimpleWind::UpdateWindCircle(float fGS, float fTrack, float fIAS) {
    if (fIAS > c_fMinAirspeed) {
        fGS -= fIAS;  // the wind component along the track
    }
    const int32_t c = m_iFullCircleCount;
    m_iWindCircleCount = c - m_iStartCircle;
    // During the circle in which circling began, nothing is recorded and m_iPrevCircle stays
    // unchanged.
    if (m_iWindCircleCount == 0) {
        return;  // the first circle is not used
    }

    // This runs once per newly completed circle. When the count first becomes 1, the extremes are
    // still at their reset values, so no wind is computed; they are only cleared to start the
    // first measured circle.
    if (m_iPrevCircle < c) {
        // The first estimate (circle 2, no wind yet) is taken as is. Later estimates are averaged
        // half and half with the previous one, e.g. 10 m/s and 6 m/s give 8 m/s.
        if (m_iWindCircleCount == 2 && m_fWindSpeed == 0.0f) {
            float fSpeed = 0.0f;
            float fDir = 0.0f;
            Calculate(fSpeed, fDir);
            if (std::isfinite(fSpeed) && std::isfinite(fDir)) {
                m_fWindSpeed = fSpeed;
                m_fWindDir = fDir;
                m_tmsLast = common::GetTime();
            }
        } else if (m_iWindCircleCount > 1) {
            float fSpeed = 0.0f;
            float fDir = 0.0f;
            Calculate(fSpeed, fDir);
            if (std::isfinite(fSpeed) && std::isfinite(fDir)) {
                m_tmsLast = common::GetTime();
                m_fWindSpeed = (m_fWindSpeed + fSpeed) * 0.5f;
                m_fWindDir = common::AngleFilter2Pi(m_fWindDir, fDir, 0.5f);
                Printf(dtInfo, "Circle wind: %u km/h from %i", KmhForDebug(m_fWindSpeed), DegForDebug(m_fWindDir));
            }
        }
        ResetGS();
    }
    UpdateGS(fGS, fTrack);
    m_iPrevCircle = c;
}

// Half the spread of ground speed is the wind speed: a max of 30 and a min of 20 give 5 m/s. The
// wind comes from the track of slowest ground speed, which is also opposite the fastest track, so
// both headings are combined.
void SimpleWind::Calculate(float& fWindSpeed, float& fWindDir) const {
    fWindSpeed = (m_fMaxGS - m_fMinGS) / 2.0f;
    fWindDir = common::AngleFilter2Pi(common::AngleTo2Pi(m_fMaxTrack + common::c_fPi), m_fMinTrack, 0.5f);
}

void SimpleWind::UpdateWindStraight(float fGS, float fGT, float fAS, uint32_t gpsTime) {
    // Straight-flight updates run only on GPS seconds divisible by 4. A NaN airspeed also fails
    // the airspeed test.
    if (gpsTime % 4u != 0u) {
        return;
    }
    if (fGS == 0.0f) {
        return;
    }
    if (!(fAS > c_fMinAirspeed)) {
        return;
    }

    // Negated ground vector, x north, y east.
    const float gx = -fGS * std::cos(fGT);
    const float gy = -fGS * std::sin(fGT);
    // r is the airspeed implied by the current wind estimate, since the air vector equals the
    // ground vector plus the wind-from vector.
    const float dx = gx - m_fWindIteX;
    const float dy = gy - m_fWindIteY;
    const float r = std::sqrt(dx * dx + dy * dy);
    // At r = 0 the step has no direction; a non-finite r has no meaning.
    if (!(r >= c_fMinIteDistance) || !std::isfinite(r)) {
        return;
    }

    // The band is the airspeed divided by 20 m/s: 45 m/s gives band 2, and 500 m/s or more lands
    // in the last band.
    const float fBand = fAS / 20.0f;
    const int i = (fBand >= static_cast<float>(c_iTableSize - 1)) ? c_iTableSize - 1 : static_cast<int>(fBand);
    // e is the relative excess of r over the expected airspeed. Example: r = 25, fAS = 20 and an
    // entry of 0 give e = 0.2, and the wind moves 8% of the way toward the negated ground vector,
    // making r about 23.
    const float e = (r - (m_WindIteCalcTable[i] + fAS)) / r;

    const float fNewX = m_fWindIteX + c_fIteGain * e * dx;
    const float fNewY = m_fWindIteY + c_fIteGain * e * dy;
    // Learning starts only once m_iTimeToGo reaches 0. Each step is clamped to ±1 m/s, e.g. r = 25
    // and e = 0.2 give +0.4.
    float s = (m_iTimeToGo != 0) ? 0.0f : r * c_fLearnGain * e;
    s = common::GetMinMax(s, -1.0f, 1.0f);
    const float fNewEntry = m_WindIteCalcTable[i] + s;
    const float fNewSpeed = std::sqrt(fNewX * fNewX + fNewY * fNewY);
    // Nothing is committed unless all four results are finite.
    if (!std::isfinite(fNewX) || !std::isfinite(fNewY) || !std::isfinite(fNewEntry) || !std::isfinite(fNewSpeed)) {
        return;  // an overflow must not spoil the estimate
    }
    m_fWindIteX = fNewX;
    m_fWindIteY = fNewY;
    m_WindIteCalcTable[i] = fNewEntry;

    m_fWindSpeed = fNewSpeed;
    if (m_fWindIteX == 0.0f && m_fWindIteY == 0.0f) {
        m_fWindDir = 0.0f;
    } else {
        // atan2 with the east component first and the north component second gives a bearing
        // measured clockwise from north.
        m_fWindDir = common::AngleTo2Pi(std::atan2(m_fWindIteY, m_fWindIteX));
    }
    Printf(dtInfo, "Iterative wind: %u km/h from %i", KmhForDebug(m_fWindSpeed), DegForDebug(m_fWindDir));

    // The countdown runs once per accepted straight update, and only afterwards does m_tmsLast
    // track learning updates.
    if (m_iTimeToGo == 0) {
        m_tmsLast = common::GetTime();
    } else {
        --m_iTimeToGo;
    }
}
