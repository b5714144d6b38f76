/*
 * Computes final-glide figures for a glider toward one point or along a chain of task points,
 * keeping all of them in one Result, m_R. Result::Calc first sets bearing, distance and the tail
 * and cross wind parts, which CalcMacCready and CalcInvEfficiency then read, so CalcDirection must
 * run before them. CalcMacCready fills a MacCready block twice, at the set MacCready value and at
 * zero. CalcInvEfficiency derives the efficiency needed and a matching speed and MacCready value.
 * CalcLegs adds up the height the later legs cost and uses it as the arrival altitude of the leg
 * being flown.
 */
#include "Common/Application/FinalGlideBase.h"

#include <cassert>
#include <cmath>

#include "Common/Application/AbstractGlider.h"
#include "Common/Application/TaskSimple.h"
#include "Common/Map/FlatEarth.h"
#include "Common/MathEx.h"

namespace model {

namespace {

bool IsFinite(float f) { return std::isfinite(f); }

// 1 - (fCross / fV)^2 / 2: the share of the airspeed that a cross wind leaves
// along the course.
float CrossWindFactor(float fCross, float fV)
{
    // fCross 10 with fV 30 gives fR 1/3 and a factor of 1 - 1/18, about 0.944; fV 0 yields a
    // non-finite factor.
    const float fR = fCross / fV;
    return 1.0f - fR * fR / 2.0f;
}

}  // namespace

// --- MacCready ----------------------------------------------------------------

void FinalGlideBase::MacCready::Reset()
{
    m_fVOptSTF = 0.0f;
    m_fVOptFG = 0.0f;
    m_fTimeGld = 0.0f;
    m_fTimeClimb = 0.0f;
    m_fAltReq = 0.0f;
    m_fAltAboveSlope = 0.0f;
    m_fWOptSTF = 0.0f;
}

// --- Result -------------------------------------------------------------------

FinalGlideBase::Result::Result() { Reset(); }

void FinalGlideBase::Result::Reset()
{
    m_fBearing = 0.0f;
    m_fDistance = 0.0f;
    m_fWindTail = 0.0f;
    m_fWindCross = 0.0f;
    m_fTaskDistance = 0.0f;
    m_fDTK = 0.0f;
    m_fOffcourse = 0.0f;
    m_fOffCourseAngle = 0.0f;
    m_mc.Reset();
    m_mc0.Reset();
    m_fEffReq = 0.0f;
    m_fAutoV = 0.0f;
    m_fAutoTimeGld = 0.0f;
    m_fAutoMC = 0.0f;
    m_fTimeEst = 0.0f;
    m_fTaskTimeEst = 0.0f;
}

void FinalGlideBase::Result::CalcDirection(float fLonStart, float fLatStart, float fLon,
                                           float fLat, float fWindDir, float fWindSpeed)
{
    const common::FlatEarth fe(fLonStart, fLatStart);
    fe.GetBearingDistanceFromWGS(fLon, fLat, m_fBearing, m_fDistance, false);

    // Wind directions name where the wind comes from.
    const float fDownwind = common::AngleTo2Pi(fWindDir + common::c_fPi);
    // fD is the angle between course and downwind: wind from 0 on a course of pi gives fD 0, so
    // the whole wind speed is tail wind and the cross part is 0.
    const float fD = common::AngleDifferencePiPi(m_fBearing, fDownwind);
    m_fWindTail = std::cos(fD) * fWindSpeed;
    m_fWindCross = std::sin(fD) * fWindSpeed;

    // -1 asks for the present bearing as desired track, which makes the off-course angle and
    // distance 0.
    if (m_fDTK == -1.0f) {
        m_fDTK = m_fBearing;
    }
    m_fOffCourseAngle = common::AngleDifferencePiPi(m_fBearing, common::AngleTo2Pi(m_fDTK));
    // Cross-track distance: 10000 away at 0.1 rad off the desired track is about 998 aside, signed
    // like the angle.
    m_fOffcourse = m_fDistance * std::sin(m_fOffCourseAngle);
}

void FinalGlideBase::Result::CalcMacCready(MacCready& mc, const glider::AbstractGlider* pGlider,
                                           float fStartAlt, float fDestAlt, float fMC,
                                           float fBugs) const
{
    assert(pGlider != nullptr);
    mc.m_fVOptSTF = pGlider->GetSpeedToFly(fMC, 0.0f, fBugs);
    mc.m_fWOptSTF = pGlider->GetSink(mc.m_fVOptSTF, fBugs);

    // The factor is taken at the speed to fly and reused for the final-glide speed, so only the
    // along-course share of airspeed counts toward ground speed.
    const float fK = CrossWindFactor(m_fWindCross, mc.m_fVOptSTF);
    mc.m_fVOptFG = pGlider->GetFinalGlideSpeed(fMC, 0.0f, fBugs, m_fWindTail, fK);

    const float fGround = m_fWindTail + mc.m_fVOptFG * fK;
    // Time is distance over ground speed, and the height needed is that time times the sink at
    // final-glide speed, added to the destination altitude.
    mc.m_fTimeGld = m_fDistance / fGround;
    mc.m_fAltReq = mc.m_fTimeGld * pGlider->GetSink(mc.m_fVOptFG, fBugs) + fDestAlt;
    mc.m_fAltAboveSlope = fStartAlt - mc.m_fAltReq;

    if (fGround == 0.0f || !IsFinite(mc.m_fTimeGld) || !IsFinite(mc.m_fAltReq) ||
        !IsFinite(mc.m_fAltAboveSlope)) {
        // No progress over ground (or no usable number): unreachable, but finite.
        // A negative ground speed (head wind stronger than the glide) stays as it is.
        mc.m_fTimeGld = 0.0f;
        // Adding c_fUnreachable to the start altitude keeps the required height well above it; if
        // that sum is not finite, the constant alone is used.
        mc.m_fAltReq = fStartAlt + c_fUnreachable;
        if (!IsFinite(mc.m_fAltReq)) {
            mc.m_fAltReq = c_fUnreachable;
        }
        mc.m_fAltAboveSlope = -c_fUnreachable;
    }

    mc.m_fTimeClimb = 0.0f;
    if (mc.m_fAltAboveSlope < 0.0f) {
        // Time to climb the shortfall at the MacCready rate, floored at 0.1: being 200 short with
        // MC 0 gives 200 / 0.1 = 2000.
        mc.m_fTimeClimb = -mc.m_fAltAboveSlope / common::GetMax(fMC, 0.1f);
    }
}

void FinalGlideBase::Result::CalcEfficiency(const glider::AbstractGlider* pGlider,
                                            float fStartAlt, float fDestAlt, float fBugs)
{
    float fInvEff = 0.0f;
    // 1000 of height over 40000 gives 0.025, a required efficiency of 40; zero distance or no
    // height to spare leaves 0, so CalcInvEfficiency keeps c_fMaxEfficiency.
    if (m_fDistance > 0.0f) {
        fInvEff = (fStartAlt - fDestAlt) / m_fDistance;
    }
    CalcInvEfficiency(pGlider, fInvEff, fBugs);
}

void FinalGlideBase::Result::CalcInvEfficiency(const glider::AbstractGlider* pGlider,
                                               float fInvEff, float fBugs)
{
    assert(pGlider != nullptr);
    m_fEffReq = c_fMaxEfficiency;
    m_fAutoV = 0.0f;
    m_fAutoMC = 0.0f;
    m_fAutoTimeGld = 0.0f;

    if (fInvEff > 0.0f) {
        m_fEffReq = common::GetMin(1.0f / fInvEff, c_fMaxEfficiency);
    }

    // The cross-wind factor depends on the speed it helps find, so a first pass guesses 30, then
    // the factor is taken again at the found speed and the speed is solved once more.
    float fK = CrossWindFactor(m_fWindCross, 30.0f);
    m_fAutoV = pGlider->GetSpeedForEfficiency(m_fEffReq, fBugs, m_fWindTail, fK);
    const float fMinSink = pGlider->GetMinSinkSpeed();
    // The negated test also stops on NaN; an early return leaves the time and MacCready value at
    // 0.
    if (!(m_fAutoV > fMinSink)) {
        return;
    }
    fK = CrossWindFactor(m_fWindCross, m_fAutoV);
    m_fAutoV = pGlider->GetSpeedForEfficiency(m_fEffReq, fBugs, m_fWindTail, fK);
    if (!(m_fAutoV > fMinSink)) {
        return;
    }
    const float fGround = m_fWindTail + m_fAutoV * fK;
    m_fAutoTimeGld = m_fDistance / fGround;
    // MacCready value implied by the polar's slope at m_fAutoV: ground speed times the sink
    // derivative, minus fK times sink, divided by (1 - fBugs) times fK.
    m_fAutoMC = (fGround * pGlider->GetSinkDerivative(m_fAutoV, fBugs) -
                 fK * pGlider->GetSink(m_fAutoV, fBugs)) /
                ((1.0f - fBugs) * fK);
    if (!IsFinite(m_fAutoTimeGld)) {
        m_fAutoTimeGld = 0.0f;
    }
    if (!IsFinite(m_fAutoMC) || m_fAutoMC < 0.0f) {
        m_fAutoMC = 0.0f;
    }
}

void FinalGlideBase::Result::Calc(const glider::AbstractGlider* pGlider, float fLonStart,
                                  float fLatStart, float fAltStart, float fLon, float fLat,
                                  float fAlt, float fMC, float fBugs, float fWindDir,
                                  float fWindSpeed)
{
    // CalcDirection must come first, because the three calls after it read the distance and wind
    // parts it sets.
    CalcDirection(fLonStart, fLatStart, fLon, fLat, fWindDir, fWindSpeed);
    CalcMacCready(m_mc, pGlider, fAltStart, fAlt, fMC, fBugs);
    CalcMacCready(m_mc0, pGlider, fAltStart, fAlt, 0.0f, fBugs);
    CalcEfficiency(pGlider, fAltStart, fAlt, fBugs);

    // The climb time is added only when below the glide slope; the estimate then takes the shorter
    // of that and the auto-speed glide time when one was found.
    m_fTimeEst = m_mc.m_fTimeGld;
    if (m_mc.m_fAltAboveSlope < 0.0f) {
        m_fTimeEst += m_mc.m_fTimeClimb;
    }
    if (m_fAutoTimeGld > 0.0f) {
        m_fTimeEst = common::GetMin(m_fTimeEst, m_fAutoTimeGld);
    }
}

// --- FinalGlideBase -------------------------------------------------------------

FinalGlideBase::FinalGlideBase() : m_R() {}

void FinalGlideBase::CalcPoint(const glider::AbstractGlider* pGlider, float fLonStart,
                               float fLatStart, float fAltStart, float fLonDest, float fLatDest,
                               float fAltDest, float fMC, float fBugs, float fWindDir,
                               float fWindSpeed)
{
    m_R.Calc(pGlider, fLonStart, fLatStart, fAltStart, fLonDest, fLatDest, fAltDest, fMC, fBugs,
             fWindDir, fWindSpeed);
}

template <typename PointAt>
void FinalGlideBase::CalcLegs(const glider::AbstractGlider* pGlider, float fLonStart,
                              float fLatStart, float fAltStart, int iTarget, int iEnd,
                              const PointAt& point, float fAltFinish, float fMC, float fBugs,
                              float fWindDir, float fWindSpeed)
{
    // Both sums start at the finish altitude. Each later leg is computed from 0 to 0, so its
    // m_fAltReq is only the height that leg costs, and the sums become the arrival altitude of the
    // leg to iTarget.
    float fAltSum = fAltFinish;
    float fAltSum0 = fAltFinish;
    float fTimeSum = 0.0f;
    m_R.m_fTaskDistance = 0.0f;

    float fLon0 = 0.0f;
    float fLat0 = 0.0f;
    float fLon1 = 0.0f;
    float fLat1 = 0.0f;
    // With iTarget 2 and iEnd 5 the loop covers legs 2 to 3 and 3 to 4; the leg from the start
    // position to point 2 follows it.
    for (int i = iTarget + 1; i < iEnd; ++i) {
        point(i - 1, fLon0, fLat0);
        point(i, fLon1, fLat1);
        m_R.CalcDirection(fLon0, fLat0, fLon1, fLat1, fWindDir, fWindSpeed);
        m_R.CalcMacCready(m_R.m_mc, pGlider, 0.0f, 0.0f, fMC, fBugs);
        m_R.CalcMacCready(m_R.m_mc0, pGlider, 0.0f, 0.0f, 0.0f, fBugs);
        fAltSum += m_R.m_mc.m_fAltReq;
        fAltSum0 += m_R.m_mc0.m_fAltReq;
        fTimeSum += m_R.m_mc.m_fTimeGld;
        m_R.m_fTaskDistance += m_R.m_fDistance;
    }

    point(iTarget, fLon1, fLat1);
    // This runs last so that m_R's bearing, distance and wind parts describe the leg being flown,
    // not the last task leg.
    m_R.CalcDirection(fLonStart, fLatStart, fLon1, fLat1, fWindDir, fWindSpeed);
    m_R.m_fTaskDistance += m_R.m_fDistance;
    m_R.CalcMacCready(m_R.m_mc, pGlider, fAltStart, fAltSum, fMC, fBugs);
    m_R.CalcMacCready(m_R.m_mc0, pGlider, fAltStart, fAltSum0, 0.0f, fBugs);

    float fInvEff = 0.0f;
    if (m_R.m_fTaskDistance > 0.0f) {
        // Required efficiency uses the whole remaining task distance but only the wind of the
        // current leg.
        fInvEff = (fAltStart - fAltFinish) / m_R.m_fTaskDistance;
    }
    m_R.CalcInvEfficiency(pGlider, fInvEff, fBugs);

    m_R.m_fTimeEst = m_R.m_mc.m_fTimeGld;
    // m_fTimeEst covers the current leg only; m_fTaskTimeEst adds the glide times of all later
    // legs and any climb time of the current leg.
    m_R.m_fTaskTimeEst = fTimeSum + m_R.m_mc.m_fTimeGld;
    if (m_R.m_mc.m_fTimeClimb > 0.0f) {
        m_R.m_fTaskTimeEst += m_R.m_mc.m_fTimeClimb;
    }
}

void FinalGlideBase::CalcTask(const glider::AbstractGlider* pGlider, float fLonStart,
                              float fLatStart, float fAltStart, const data::TaskSimple* pTsk,
                              float fAltFinish, float fMC, float fBugs, float fWindDir,
                              float fWindSpeed)
{
    assert(pTsk != nullptr);
    const int iUsed = pTsk->GetNrOfTpUsed();
    const int iNav = pTsk->GetNavigateTp();
    // Slot 0 is the take-off, 1 the start, then the turnpoints, used + 2 the finish.
    if (iUsed > data::TaskSimple::c_iMaxTurnpoints || iNav < 1 || iNav > iUsed + 2) {
        m_R.Reset();
        return;
    }
    const auto point = [pTsk](int i, float& fLon, float& fLat) {
        const data::TurnpointSimple& tp = pTsk->GetTp(static_cast<uint8_t>(i));
        fLon = tp.GetLongitude();
        fLat = tp.GetLatitude();
    };
    CalcLegs(pGlider, fLonStart, fLatStart, fAltStart, iNav, iUsed + 3, point, fAltFinish, fMC,
             fBugs, fWindDir, fWindSpeed);
}

void FinalGlideBase::CalcTask(const glider::AbstractGlider* pGlider, float fLonStart,
                              float fLatStart, float fAltStart,
                              const std::vector<std::pair<float, float> >& conCoor,
                              float fAltFinish, float fMC, float fBugs, float fWindDir,
                              float fWindSpeed)
{
    // An empty list has no target; a single point gives only the direct leg, since iTarget is 0.
    if (conCoor.empty()) {
        m_R.Reset();
        return;
    }
    const auto point = [&conCoor](int i, float& fLon, float& fLat) {
        fLon = conCoor[static_cast<size_t>(i)].first;
        fLat = conCoor[static_cast<size_t>(i)].second;
    };
    CalcLegs(pGlider, fLonStart, fLatStart, fAltStart, 0, static_cast<int>(conCoor.size()), point,
             fAltFinish, fMC, fBugs, fWindDir, fWindSpeed);
}

}  // namespace model
