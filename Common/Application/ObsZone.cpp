/*
 * Implements an observation zone with per-type defaults, a moved target held in polar form around
 * the zone centre (radial as a bearing in radians, radius in metres), and two stored forms: a
 * versioned file record and a fixed image inside the settings. Geometry setters send the target
 * back to the centre, while SetA21 tries to keep it. Read and DecodeImage fill a temporary zone
 * and copy it over only after IsConsistent passes, so a failed read leaves this zone as it was.
 */
#include "Common/Application/ObsZone.h"

#include <cmath>

#include "Common/Application/SettingsImage.h"
#include "Common/File/AbstractFile.h"
#include "Common/Map/FlatEarth.h"
#include "Common/MathEx.h"

namespace data {

namespace {

// Tolerance for every float comparison, both in operator== and in the version-1 line check.
const float c_fEqual = 1e-5f;

}  // namespace

ObsZone::ObsZone() : AbstractObsZone(), m_fMoveRadial(common::c_fPi), m_fMoveRadius(0.0f) {}

ObsZone::ObsZone(Type eType) : ObsZone() {
    Initialize(eType);
}

ObsZone::ObsZone(const ObsZone& o) : AbstractObsZone(o) {
    // IsLine is reduced to 0 or 1, so any non-zero flag is copied as 1.
    m_sObsZone.m_bLine = o.IsLine() ? 1 : 0;
    m_fMoveRadial = o.m_fMoveRadial;
    m_fMoveRadius = o.m_fMoveRadius;
}

ObsZone& ObsZone::operator=(const ObsZone& o) {
    if (this != &o) {
        m_sObsZone = o.m_sObsZone;
        m_sObsZone.m_bLine = o.IsLine() ? 1 : 0;
        m_fMoveRadial = o.m_fMoveRadial;
        m_fMoveRadius = o.m_fMoveRadius;
    }
    return *this;
}

void ObsZone::Initialize(Type eType) {
    m_sObsZone.m_eType = static_cast<uint8_t>(eType);
    m_sObsZone.m_fA21 = 0.0f;
    m_sObsZone.m_fR2 = 0.0f;
    m_sObsZone.m_fA2 = 0.0f;
    m_sObsZone.m_bAutoNext = 1;
    // For tPoint m_bLine is not set here, and for other values m_eDir, m_fR1, m_fA1 and m_bLine
    // keep what they held.
    switch (eType) {
        case tStart:
            m_sObsZone.m_eDir = dNext;
            m_sObsZone.m_fR1 = 3000.0f;
            m_sObsZone.m_fA1 = common::c_fPi / 2.0f;
            m_sObsZone.m_bLine = 1;
            break;
        case tPoint:
            m_sObsZone.m_eDir = dSymmetric;
            m_sObsZone.m_fR1 = 3000.0f;
            m_sObsZone.m_fA1 = common::c_fPi / 4.0f;
            break;
        case tFinish:
            m_sObsZone.m_eDir = dPrevious;
            m_sObsZone.m_fR1 = 1000.0f;
            m_sObsZone.m_fA1 = common::c_fPi / 2.0f;
            m_sObsZone.m_bLine = 1;
            break;
        default:
            break;
    }
    // With A21 just set to 0, this puts the target at radius 0 with radial pi.
    ResetMove();
}

void ObsZone::SetA21(float fA21, bool bFirst) {
    m_sObsZone.m_fA21 = fA21;
    if (bFirst) {
        return;
    }
    // If the target now lies outside, it is first mirrored to the bearing opposite fA21 at the
    // same radius (fA21 0.5 gives about 3.64 rad), and only if that is also outside does it go
    // back to the centre.
    if (!IsInside(GetMoveEast(), GetMoveNorth(), nullptr, nullptr)) {
        m_fMoveRadial = common::AngleTo2Pi(fA21 + common::c_fPi);
        if (!IsInside(GetMoveEast(), GetMoveNorth(), nullptr, nullptr)) {
            ResetMove();
        }
    }
}

// An old target could lie outside the changed zone, so each geometry setter resets it.
void ObsZone::SetR1(float fR1) {
    AbstractObsZone::SetR1(fR1);
    ResetMove();
}

void ObsZone::SetA1(float fA1) {
    AbstractObsZone::SetA1(fA1);
    ResetMove();
}

void ObsZone::SetR2(float fR2) {
    AbstractObsZone::SetR2(fR2);
    ResetMove();
}

void ObsZone::SetA2(float fA2) {
    AbstractObsZone::SetA2(fA2);
    ResetMove();
}

bool ObsZone::operator==(const ObsZone& o) const {
    const sObsZone& a = m_sObsZone;
    const sObsZone& b = o.m_sObsZone;
    return a.m_eDir == b.m_eDir && common::Equal(a.m_fR1, b.m_fR1, c_fEqual) &&
           common::Equal(a.m_fA1, b.m_fA1, c_fEqual) && common::Equal(a.m_fR2, b.m_fR2, c_fEqual) &&
           common::Equal(a.m_fA2, b.m_fA2, c_fEqual) &&
           common::Equal(a.m_fA21, b.m_fA21, c_fEqual) &&
           (a.m_bAutoNext != 0) == (b.m_bAutoNext != 0) && a.m_eType == b.m_eType &&
           common::Equal(m_fMoveRadial, o.m_fMoveRadial, c_fEqual) &&
           common::Equal(m_fMoveRadius, o.m_fMoveRadius, c_fEqual) && IsLine() == o.IsLine();
}

void ObsZone::ResetMove() {
    m_fMoveRadius = 0.0f;
    // Radius 0 puts the target at the centre; the radial points opposite A21, so a later
    // SetMoveRadius alone moves the target along that bearing.
    m_fMoveRadial = common::AngleTo2Pi(m_sObsZone.m_fA21 + common::c_fPi);
}

// Radial 0 points north and pi/2 east: radial pi/2 with radius 100 gives north about 0 and east
// 100.
float ObsZone::GetMoveNorth() const {
    return std::cos(m_fMoveRadial) * m_fMoveRadius;
}

float ObsZone::GetMoveEast() const {
    return std::sin(m_fMoveRadial) * m_fMoveRadius;
}

void ObsZone::SetMoveDistanceRadial(float fR, float fPhi, bool bForce) {
    // IsInside takes east before north, matching GetMoveEast and GetMoveNorth.
    if (bForce || IsInside(std::sin(fPhi) * fR, std::cos(fPhi) * fR, nullptr, nullptr)) {
        m_fMoveRadius = fR;
        m_fMoveRadial = fPhi;
    }
}

void ObsZone::MoveInside() {
    const float fX = GetMoveEast();
    const float fY = GetMoveNorth();
    if (IsInside(fX, fY, nullptr, nullptr)) {
        return;
    }
    float fNearX, fNearY;
    GetNearestPoint(fX, fY, fNearX, fNearY, false);
    // The nearest point comes back as east and north offsets and is stored again in polar form.
    m_fMoveRadius = std::sqrt(fNearX * fNearX + fNearY * fNearY);
    m_fMoveRadial = common::AngleTo2Pi(common::ATan2Safe(fNearX, fNearY));
}

void ObsZone::GetMovedPoint(float fObsZoneLon, float fObsZoneLat, float& fLon, float& fLat) const {
    const common::FlatEarth fe(fObsZoneLon, fObsZoneLat);
    fe.GetWGSFromPhiR(m_fMoveRadial, m_fMoveRadius, fLon, fLat);
}

bool ObsZone::Write(file::AbstractFile& f) const {
    const sObsZone& z = m_sObsZone;
    // The order must match Read. After the 2-byte version, Read expects 34 more bytes, or 33 for
    // version 1, which has no line flag.
    f << static_cast<uint16_t>(2) << static_cast<int16_t>(z.m_eDir)
      << static_cast<int16_t>(z.m_eType) << z.m_fA21 << z.m_fR1 << z.m_fA1 << z.m_fR2 << z.m_fA2
      << (z.m_bAutoNext != 0) << m_fMoveRadial << m_fMoveRadius << z.m_bLine;
    return true;
}

bool ObsZone::Read(file::AbstractFile& f) {
    // A version of 0 means CheckVersion rejected the record.
    const uint16_t uiVersion = f.CheckVersion("ObsZone", 2);
    if (uiVersion == 0) {
        return false;
    }
    const uint32_t uiStart = f.GetPos();
    int16_t iDir = -1;
    int16_t iType = -1;
    // Filled instead of this zone so a failure leaves this zone unchanged.
    ObsZone z;
    sObsZone& r = z.m_sObsZone;
    f >> iDir >> iType >> r.m_fA21 >> r.m_fR1 >> r.m_fA1 >> r.m_fR2 >> r.m_fA2 >> r.m_bAutoNext >>
        z.m_fMoveRadial >> z.m_fMoveRadius;
    // Bytes behind the version: version 2 ends with the line flag.
    uint32_t uiSize = c_uiRecordSize - 2 - 1;
    if (uiVersion >= 2) {
        f >> r.m_bLine;
        uiSize = c_uiRecordSize - 2;
    }
    if (f.GetPos() - uiStart != uiSize) {
        return false;  // cut short
    }
    // The range checks rely on dSymmetric to dStart and tStart to tFinish being consecutive
    // values.
    if (iDir < dSymmetric || iDir > dStart || iType < tStart || iType > tFinish) {
        return false;
    }
    r.m_eDir = static_cast<uint8_t>(iDir);
    r.m_eType = static_cast<uint8_t>(iType);
    if (uiVersion == 1) {
        // Version 1 has no flag, so it is derived: a start or finish with A1 of pi/2 and A2 of 0
        // is a line. A finish with A2 of 0.1 is not.
        const bool bLine = r.m_eType != tPoint &&
                           common::Equal(r.m_fA1, common::c_fPi / 2.0f, c_fEqual) &&
                           common::Equal(r.m_fA2, 0.0f, c_fEqual);
        r.m_bLine = bLine ? 1 : 0;
    }
    if (!z.IsConsistent()) {
        return false;
    }
    m_sObsZone = r;
    m_fMoveRadial = z.m_fMoveRadial;
    m_fMoveRadius = z.m_fMoveRadius;
    return true;
}

void ObsZone::EncodeImage(uint8_t* p) const {
    // The Fields layout is a 4-byte pad, five floats, four bytes and two floats: 36 bytes, equal
    // to c_uiImageSize.
    settings::WriteFields(*this, p, c_uiImageSize);
}

bool ObsZone::DecodeImage(const uint8_t* p) {
    ObsZone z;
    settings::ReadFields(z, p, c_uiImageSize);
    if (!z.IsConsistent()) {
        return false;
    }
    m_sObsZone = z.m_sObsZone;
    m_fMoveRadial = z.m_fMoveRadial;
    m_fMoveRadius = z.m_fMoveRadius;
    return true;
}

bool ObsZone::IsConsistent() const {
    // Besides the record check, a NaN or infinite move value makes the zone inconsistent.
    return IsValidRecord(m_sObsZone) && std::isfinite(m_fMoveRadial) && std::isfinite(m_fMoveRadius);
}

}  // namespace data
