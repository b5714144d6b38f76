/*
 * Implements the geometry of an observation zone held in one sObsZone record. The setters write
 * straight into the record, and IsInside, HasCrossed and the nearest-point functions read it in a
 * flat east/north frame centred on the zone. The overloads that take longitude and latitude build
 * a FlatEarth projection at the zone centre and convert the position into it. They answer in the
 * flat frame and, for the nearest point, convert the result back. A nearest-point query returns
 * the position itself when it is already inside, otherwise the closest point on the line segment
 * or on the zone outline.
 */
#include "Common/Application/AbstractObsZone.h"

#include <cmath>

#include "Common/Map/FlatEarth.h"
#include "Common/MathEx.h"

namespace data {

namespace {

// Tolerance of the angle range check of a stored zone.
const float c_fAngleTolerance = 1e-5f;

}  // namespace

void sObsZone::Clear() {
    m_fA21 = 0.0f;
    m_fR1 = 0.0f;
    m_fA1 = 0.0f;
    m_fR2 = 0.0f;
    m_fA2 = 0.0f;
    m_eDir = 0;
    m_eType = 0;
    m_bAutoNext = 0;
    m_bLine = 0;
}

AbstractObsZone::AbstractObsZone() {
    m_sObsZone.Clear();
}

// bFirst is ignored here; only the direction is stored.
void AbstractObsZone::SetA21(float fA21, bool /*bFirst*/) {
    m_sObsZone.m_fA21 = fA21;
}

void AbstractObsZone::SetR1(float fR1) {
    m_sObsZone.m_fR1 = fR1;
}

void AbstractObsZone::SetA1(float fA1) {
    m_sObsZone.m_fA1 = fA1;
}

void AbstractObsZone::SetR2(float fR2) {
    m_sObsZone.m_fR2 = fR2;
}

void AbstractObsZone::SetA2(float fA2) {
    m_sObsZone.m_fA2 = fA2;
}

bool AbstractObsZone::IsLine() const {
    // A point zone is never a line, even when the line flag is set.
    return m_sObsZone.m_eType != tPoint && m_sObsZone.m_bLine == 1;
}

float AbstractObsZone::GetSectorAngle() const {
    return common::AngleTo2Pi(m_sObsZone.m_fA21 + common::c_fPi);
}

void AbstractObsZone::GetSectorAngles(float fDelta, float& fACCW, float& fACW) const {
    // Example: A21 = 0 puts the sector axis at pi; fDelta = pi/4 then gives 3pi/4
    // counter-clockwise and 5pi/4 clockwise, each wrapped by AngleTo2Pi.
    const float fSector = GetSectorAngle();
    fACCW = common::AngleTo2Pi(fSector - fDelta);
    fACW = common::AngleTo2Pi(fSector + fDelta);
}

bool AbstractObsZone::IsInside(float fX, float fY, float* pfCross, float* pfDot) const {
    const sObsZone& z = m_sObsZone;
    const float fD = std::sqrt(fX * fX + fY * fY);

    const bool bFinishLine = z.m_eType == tFinish && IsLine();
    // The axis points away from A21, except for a dPrevious zone that is not a finish line, whose
    // axis points along A21 itself.
    const float fA = (z.m_eDir == dPrevious && !bFinishLine) ? z.m_fA21 : z.m_fA21 + common::c_fPi;
    const float fSin = std::sin(fA);
    const float fCos = std::cos(fA);

    // fDot is the component of the position along the axis direction (sin fA, cos fA); fCross is
    // the unsigned distance from the axis.
    float fDot = fCos * fY + fSin * fX;
    // Rounding can make the projection slightly longer than the distance, so it is clamped to ±fD,
    // which keeps the cosine comparisons below consistent.
    if (std::fabs(fDot) > fD) {
        fDot = (fDot < 0.0f) ? -fD : fD;
    }
    const float fCross = std::fabs(fCos * fX - fSin * fY);
    if (pfCross != nullptr) {
        *pfCross = fCross;
    }
    if (pfDot != nullptr) {
        *pfDot = fDot;
    }

    if (IsLine()) {
        // A line counts as inside in a 2·R1 by 2·R1 square behind it: 0 < dot < 2·R1 along the
        // axis and less than R1 to either side.
        return fDot > 0.0f && fDot < 2.0f * z.m_fR1 && fCross < z.m_fR1;
    }
    // Within R2, only the inner part decides; a point there that misses the inner angle is outside
    // even if the outer sector covers it.
    if (z.m_fR2 > 0.0f && fD < z.m_fR2) {
        // The centre itself belongs to the inner part.
        return fD == 0.0f || fDot > std::cos(z.m_fA2) * fD;
    }
    // An angle within A1 of the axis gives dot ≥ cos(A1)·d; A1 = pi makes cos = -1, so the whole
    // disc of radius R1 is inside.
    return fD < z.m_fR1 && fDot >= std::cos(z.m_fA1) * fD;
}

bool AbstractObsZone::IsInside(float fX, float fY, float fObsZoneX, float fObsZoneY) const {
    const common::FlatEarth fe(fObsZoneX, fObsZoneY);
    float fEast, fNorth;
    fe.GetFlatFromWGS(fX, fY, fEast, fNorth);
    return IsInside(fEast, fNorth, nullptr, nullptr);
}

bool AbstractObsZone::HasCrossed(bool bWasInside, bool bIsInside, float fCross, float fDot) const {
    if (!bWasInside || bIsInside) {
        return false;
    }
    if (!IsLine()) {
        return true;
    }
    // For a line the exit counts only through the line itself; leaving across a side (cross ≥ R1)
    // or the far edge (dot ≥ 2·R1) does not.
    return fCross < m_sObsZone.m_fR1 && fDot < 2.0f * m_sObsZone.m_fR1;
}

void AbstractObsZone::GetNearestPoint(float fLon, float fLat, float fObsZoneLon, float fObsZoneLat,
                                      float& fNearLon, float& fNearLat) const {
    const common::FlatEarth fe(fObsZoneLon, fObsZoneLat);
    float fX, fY;
    fe.GetFlatFromWGS(fLon, fLat, fX, fY);
    float fNearX, fNearY;
    GetNearestPoint(fX, fY, fNearX, fNearY, IsLine());
    fe.GetWGSFromFlat(fNearX, fNearY, fNearLon, fNearLat);
}

void AbstractObsZone::GetNearestPoint(float fX, float fY, float& fNearX, float& fNearY,
                                      bool bLine) const {
    if (IsInside(fX, fY, nullptr, nullptr)) {
        fNearX = fX;
        fNearY = fY;
    } else if (bLine) {
        GetNearestPointLine(fX, fY, fNearX, fNearY);
    } else {
        GetNearestPointZone(fX, fY, fNearX, fNearY);
    }
}

void AbstractObsZone::GetNearestPointLine(float fX, float fY, float& fNearX, float& fNearY) const {
    // A21 - pi/2 runs along the line, so the projection clamped to ±R1 lands on the segment of
    // length 2·R1 through the centre.
    const float fB = m_sObsZone.m_fA21 - common::c_fPi / 2.0f;
    const float fSin = std::sin(fB);
    const float fCos = std::cos(fB);
    const float fR1 = m_sObsZone.m_fR1;
    const float fT = common::GetMinMax(fCos * fY + fSin * fX, -fR1, fR1);
    fNearX = fSin * fT;
    fNearY = fCos * fT;
}

void AbstractObsZone::GetNearestPointOnLine(float fX1, float fY1, float fX2, float fY2, float fX,
                                            float fY, float& fNearX, float& fNearY) {
    const float fDX = fX2 - fX1;
    const float fDY = fY2 - fY1;
    const float fLen = std::sqrt(fDX * fDX + fDY * fDY);
    // A zero-length segment has no direction; its only point is the answer.
    if (fLen == 0.0f) {
        fNearX = fX1;
        fNearY = fY1;
        return;
    }
    const float fUX = fDX / fLen;
    const float fUY = fDY / fLen;
    // The projection onto the segment is clamped to 0..fLen, so points beyond either end map onto
    // that end.
    const float fT = common::GetMinMax((fX - fX1) * fUX + (fY - fY1) * fUY, 0.0f, fLen);
    fNearX = fX1 + fUX * fT;
    fNearY = fY1 + fUY * fT;
}

float AbstractObsZone::GetMinMaxAngle(float fAng, float fStart, float fEnd) {
    const float fSpan = common::AngleDifference2Pi(fEnd, fStart);
    const float fOffset = common::AngleDifference2Pi(fAng, fStart);
    if (fOffset <= fSpan) {
        return fAng;
    }
    // Outside the arc, the angle opposite its middle (fSpan/2 + pi from fStart) splits the gap.
    // Example: start 350°, end 10°: span 20°; 100° has offset 110° < 190° and gives fEnd, while
    // 300° has offset 310° and gives fStart.
    return (fOffset < fSpan / 2.0f + common::c_fPi) ? fEnd : fStart;
}

void AbstractObsZone::GetNearestPointOnArc(float fR, float fDelta, float fX, float fY,
                                           float& fNearX, float& fNearY) const {
    // ATan2Safe(fX, fY) takes east first, so the result is a bearing clockwise from north.
    float fBrg = common::AngleTo2Pi(common::ATan2Safe(fX, fY));
    // An opening of pi or more is a full circle and any bearing stays.
    if (fDelta < common::c_fPi) {
        float fStart, fEnd;
        GetSectorAngles(fDelta, fStart, fEnd);
        fBrg = GetMinMaxAngle(fBrg, fStart, fEnd);
    }
    fNearX = std::sin(fBrg) * fR;
    fNearY = std::cos(fBrg) * fR;
}

void AbstractObsZone::GetNearestPointZone(float fX, float fY, float& fNearX, float& fNearY) const {
    const sObsZone& z = m_sObsZone;
    GetNearestPointOnArc(z.m_fR1, z.m_fA1, fX, fY, fNearX, fNearY);
    // For a full circle the outer arc is the whole outline, so nothing else can be closer.
    if (z.m_fA1 >= common::c_fPi) {
        return;
    }
    // Squared distances are compared; the ordering is the same as with distances.
    float fBest = common::Distance2(fX, fY, fNearX, fNearY);
    auto Offer = [&](float fCX, float fCY) {
        const float fD2 = common::Distance2(fX, fY, fCX, fCY);
        if (fD2 < fBest) {
            fBest = fD2;
            fNearX = fCX;
            fNearY = fCY;
        }
    };
    auto OfferEdge = [&](float fBrg, float fFrom, float fTo) {
        const float fSin = std::sin(fBrg);
        const float fCos = std::cos(fBrg);
        float fCX, fCY;
        GetNearestPointOnLine(fSin * fFrom, fCos * fFrom, fSin * fTo, fCos * fTo, fX, fY, fCX, fCY);
        Offer(fCX, fCY);
    };

    float fACCW, fACW;
    GetSectorAngles(z.m_fA1, fACCW, fACW);
    // Each sector edge runs along its radial from R2 out to R1.
    OfferEdge(fACCW, z.m_fR2, z.m_fR1);
    OfferEdge(fACW, z.m_fR2, z.m_fR1);
    if (z.m_fR2 > 0.0f) {
        float fCX, fCY;
        GetNearestPointOnArc(z.m_fR2, z.m_fA2, fX, fY, fCX, fCY);
        Offer(fCX, fCY);
        // The inner part has radial edges from the centre only when it has an opening angle.
        if (z.m_fA2 > 0.0f) {
            GetSectorAngles(z.m_fA2, fACCW, fACW);
            OfferEdge(fACCW, 0.0f, z.m_fR2);
            OfferEdge(fACW, 0.0f, z.m_fR2);
        }
    }
}

bool AbstractObsZone::IsValidRecord(const sObsZone& z) {
    const float afValue[] = {z.m_fA21, z.m_fR1, z.m_fA1, z.m_fR2, z.m_fA2};
    for (float f : afValue) {
        if (!std::isfinite(f)) {
            return false;
        }
    }
    if (z.m_fR1 < 0.0f || z.m_fR2 < 0.0f) {
        return false;
    }
    // The tolerance lets angles stored as exactly 0 or pi pass after float rounding.
    const float fMax = common::c_fPi + c_fAngleTolerance;
    if (z.m_fA1 < -c_fAngleTolerance || z.m_fA1 > fMax || z.m_fA2 < -c_fAngleTolerance ||
        z.m_fA2 > fMax) {
        return false;
    }
    // The fields are unsigned bytes, so only the upper bounds need a check.
    return z.m_eDir <= dStart && z.m_eType <= tFinish;
}

}  // namespace data
