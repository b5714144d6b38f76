// Shape of an observation zone and its geometric questions: inside test, line
// crossing and nearest point. Flat frame: x east, y north in metres from the
// zone centre; bearings clockwise from north, direction a along (sin a, cos a).
#pragma once

#include <cstdint>

namespace data {

// The plain zone record.
struct sObsZone {
    float m_fA21;        // reference direction (rad); the sector opens around A21 + pi
    float m_fR1;         // outer radius (m); for a line half its length
    float m_fA1;         // half opening angle of the outer sector (rad)
    float m_fR2;         // inner radius (m), 0 without inner part
    float m_fA2;         // half opening angle of the inner part (rad)
    uint8_t m_eDir;      // AbstractObsZone::Direction
    uint8_t m_eType;     // AbstractObsZone::Type
    uint8_t m_bAutoNext; // navigation moves on when the zone is reached
    uint8_t m_bLine;     // the zone is a line (start and finish only)

    void Clear();
};

class AbstractObsZone {
public:
    enum Direction {
        dSymmetric = 0,
        dFixed = 1,
        dNext = 2,
        dPrevious = 3,
        dStart = 4
    };

    enum Type {
        tStart = 0,
        tPoint = 1,
        tFinish = 2
    };

    AbstractObsZone();
    AbstractObsZone(const AbstractObsZone&) = default;
    AbstractObsZone& operator=(const AbstractObsZone&) = default;
    virtual ~AbstractObsZone() = default;

    virtual void Initialize(Type eType) = 0;
    virtual void SetA21(float fA21, bool bFirst);
    virtual void SetR1(float fR1);
    virtual void SetA1(float fA1);
    virtual void SetR2(float fR2);
    virtual void SetA2(float fA2);

    float GetA21() const { return m_sObsZone.m_fA21; }
    float GetR1() const { return m_sObsZone.m_fR1; }
    float GetA1() const { return m_sObsZone.m_fA1; }
    float GetR2() const { return m_sObsZone.m_fR2; }
    float GetA2() const { return m_sObsZone.m_fA2; }
    Direction GetDirection() const { return static_cast<Direction>(m_sObsZone.m_eDir); }
    void SetDirection(Direction e) { m_sObsZone.m_eDir = static_cast<uint8_t>(e); }
    Type GetType() const { return static_cast<Type>(m_sObsZone.m_eType); }
    void SetType(Type e) { m_sObsZone.m_eType = static_cast<uint8_t>(e); }
    void SetLine(bool b) { m_sObsZone.m_bLine = b ? 1 : 0; }
    bool IsAutoNext() const { return m_sObsZone.m_bAutoNext != 0; }
    void Copy(const sObsZone* pZone) { m_sObsZone = *pZone; }
    const sObsZone& GetRecord() const { return m_sObsZone; }

    // Type is not a point and the line flag is set.
    bool IsLine() const;
    // AngleTo2Pi(A21 + pi).
    float GetSectorAngle() const;
    void GetSectorAngles(float fDelta, float& fACCW, float& fACW) const;

    // Flat inside test; the distances along and across the axis go through the
    // pointers that are given.
    bool IsInside(float fX, float fY, float* pfCross, float* pfDot) const;
    // Position and zone centre as longitude and latitude (rad).
    bool IsInside(float fX, float fY, float fObsZoneX, float fObsZoneY) const;
    // The glider was inside and is no longer; a line must be left through itself.
    bool HasCrossed(bool bWasInside, bool bIsInside, float fCross, float fDot) const;

    void GetNearestPoint(float fLon, float fLat, float fObsZoneLon, float fObsZoneLat,
                         float& fNearLon, float& fNearLat) const;
    void GetNearestPoint(float fX, float fY, float& fNearX, float& fNearY, bool bLine) const;
    void GetNearestPointZone(float fX, float fY, float& fNearX, float& fNearY) const;
    void GetNearestPointLine(float fX, float fY, float& fNearX, float& fNearY) const;
    void GetNearestPointOnArc(float fR, float fDelta, float fX, float fY, float& fNearX,
                              float& fNearY) const;
    static void GetNearestPointOnLine(float fX1, float fY1, float fX2, float fY2, float fX,
                                      float fY, float& fNearX, float& fNearY);
    // fAng limited to the arc from fStart clockwise to fEnd; outside it the
    // nearer end.
    static float GetMinMaxAngle(float fAng, float fStart, float fEnd);

    // The record holds finite values, radii not negative, angles within 0..pi
    // and a known direction and type.
    static bool IsValidRecord(const sObsZone& z);

protected:
    sObsZone m_sObsZone;
};

}  // namespace data
