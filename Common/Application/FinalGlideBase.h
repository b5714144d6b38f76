// Final glide to one destination (a point or the rest of a task): bearing and
// distance, wind along and across the course, MacCready speeds, the height
// needed and the height above the glide slope, the required glide ratio with
// the speed and MacCready value that achieve it, and time estimates.
// Radians, metres, m/s, seconds; 32-bit float arithmetic throughout.
#pragma once

#include <utility>
#include <vector>

namespace glider {
class AbstractGlider;
}
namespace data {
class TaskSimple;
}

namespace model {

class FinalGlideBase {
public:
    // Height above the slope given for a destination that cannot be reached
    // (zero ground speed or a non-finite result).
    static constexpr float c_fUnreachable = 99999.0f;
    // A required glide ratio is never shown above this.
    static constexpr float c_fMaxEfficiency = 99.0f;

    // One MacCready evaluation.
    struct MacCready {
        float m_fVOptSTF;        // speed to fly in still air
        float m_fVOptFG;         // final-glide speed with the wind
        float m_fTimeGld;        // gliding time to the destination
        float m_fTimeClimb;      // climbing time for a missing height
        float m_fAltReq;         // altitude required at the start
        float m_fAltAboveSlope;  // start altitude minus required altitude
        float m_fWOptSTF;        // sink at m_fVOptSTF

        void Reset();
    };

    class Result {
    public:
        Result();
        void Reset();

        void Calc(const glider::AbstractGlider* pGlider, float fLonStart, float fLatStart,
                  float fAltStart, float fLon, float fLat, float fAlt, float fMC, float fBugs,
                  float fWindDir, float fWindSpeed);
        // Bearing, distance and wind components of the course to the point.
        void CalcDirection(float fLonStart, float fLatStart, float fLon, float fLat,
                           float fWindDir, float fWindSpeed);
        // MacCready speeds and heights over the current course.
        void CalcMacCready(MacCready& mc, const glider::AbstractGlider* pGlider, float fStartAlt,
                           float fDestAlt, float fMC, float fBugs) const;
        void CalcEfficiency(const glider::AbstractGlider* pGlider, float fStartAlt,
                            float fDestAlt, float fBugs);
        // Required glide ratio, and the speed, gliding time and MacCready value
        // that achieve it.
        void CalcInvEfficiency(const glider::AbstractGlider* pGlider, float fInvEff, float fBugs);

        float GetBearing() const { return m_fBearing; }
        float GetDistance() const { return m_fDistance; }
        float GetRequiredEfficiency() const { return m_fEffReq; }
        const MacCready& GetMC() const { return m_mc; }
        const MacCready& GetMC0() const { return m_mc0; }
        float GetAutoSpeed() const { return m_fAutoV; }
        float GetAutoGlideTime() const { return m_fAutoTimeGld; }
        float GetAutoMC() const { return m_fAutoMC; }
        float GetNeededTime() const { return m_fTimeEst; }
        float GetNeededTaskTime() const { return m_fTaskTimeEst; }
        float GetRemainingTaskDistance() const { return m_fTaskDistance; }
        float GetDTK() const { return m_fDTK; }
        void SetDTK(float f) { m_fDTK = f; }
        float GetOffCourse() const { return m_fOffcourse; }
        float GetOffCourseAngle() const { return m_fOffCourseAngle; }

        float m_fBearing;
        float m_fDistance;
        float m_fWindTail;  // positive = tail wind
        float m_fWindCross;
        float m_fTaskDistance;
        float m_fDTK;
        float m_fOffcourse;
        float m_fOffCourseAngle;
        MacCready m_mc;   // at the set MacCready value
        MacCready m_mc0;  // at MacCready 0
        float m_fEffReq;
        float m_fAutoV;
        float m_fAutoTimeGld;
        float m_fAutoMC;
        float m_fTimeEst;
        float m_fTaskTimeEst;
    };

    FinalGlideBase();

    void CalcPoint(const glider::AbstractGlider* pGlider, float fLonStart, float fLatStart,
                   float fAltStart, float fLonDest, float fLatDest, float fAltDest, float fMC,
                   float fBugs, float fWindDir, float fWindSpeed);
    // The rest of a task from its navigated slot to the finish. A task with more
    // than 12 turnpoints or a navigated slot outside 1..turnpoints + 2 resets
    // the result.
    void CalcTask(const glider::AbstractGlider* pGlider, float fLonStart, float fLatStart,
                  float fAltStart, const data::TaskSimple* pTsk, float fAltFinish, float fMC,
                  float fBugs, float fWindDir, float fWindSpeed);
    // The same over a list of (longitude, latitude) points, first to last; an
    // empty list resets the result.
    void CalcTask(const glider::AbstractGlider* pGlider, float fLonStart, float fLatStart,
                  float fAltStart, const std::vector<std::pair<float, float> >& conCoor,
                  float fAltFinish, float fMC, float fBugs, float fWindDir, float fWindSpeed);

    void Reset() { m_R.Reset(); }
    const Result& GetResult() const { return m_R; }
    void SetDTK(float f) { m_R.SetDTK(f); }

private:
    // Legs from point i - 1 to point i for i in iTarget + 1..iEnd - 1, then the
    // leg from the glider to point iTarget; point(i, lon, lat) gives point i.
    template <typename PointAt>
    void CalcLegs(const glider::AbstractGlider* pGlider, float fLonStart, float fLatStart,
                  float fAltStart, int iTarget, int iEnd, const PointAt& point, float fAltFinish,
                  float fMC, float fBugs, float fWindDir, float fWindSpeed);

    Result m_R;
};

}  // namespace model
