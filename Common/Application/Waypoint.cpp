/*
 * Keeps one navigation point and the conversions around it: a fixed binary record of version 1
 * written to and read from the file stream, comparisons, and flat-earth distance and bearing to
 * another position. Static helpers cut, upper-case and parse the fields of text waypoint lines,
 * and ParseCoordinate turns degree-and-minute text into the radians used for every position. The
 * settings image head is walked by HeadFields in the header, and BoundImageHead is meant to run
 * after each read of it.
 */
#include "Common/Application/Waypoint.h"

#include <cmath>
#include <cstring>

#include "Common/File/AbstractFile.h"
#include "Common/Format.h"
#include "Common/Map/FlatEarth.h"
#include "Common/MathEx.h"

namespace data {

Waypoint::Waypoint()
    : m_fLatitude(0.0f),
      m_fLongitude(0.0f),
      m_fElevation(0.0f),
      m_acName(),
      m_byObjectType(otUnknown),
      m_uiCountry(route::cAL),
      m_bUserDef(false) {}

void Waypoint::Reset() {
    m_fLatitude = 0.0f;
    m_fLongitude = 0.0f;
    m_fElevation = 0.0f;
    memset(m_acName, 0, sizeof m_acName);
    m_byObjectType = otUnknown;
    m_uiCountry = route::cUnknown;
    m_bUserDef = false;
}

// The copy forces a NUL into the last of the 17 name bytes, so the stored field is always
// terminated. The record is the version word, 17 name bytes, type, country and three floats: 2 +
// 17 + 1 + 2 + 12 = 34 bytes, which is c_uiRecordSize.
bool Waypoint::Write(file::AbstractFile& f) const {
    char acName[sizeof m_acName];
    memcpy(acName, m_acName, sizeof acName - 1);
    acName[sizeof acName - 1] = '\0';

    f << static_cast<uint16_t>(1);
    f.Write(acName, sizeof acName);
    f << m_byObjectType << m_uiCountry << m_fLatitude << m_fLongitude << m_fElevation;
    return true;
}

bool Waypoint::Read(file::AbstractFile& f) {
    if (f.CheckVersion("Waypoint", 1) == 0) {
        return false;
    }
    // After the version word exactly 32 bytes must have been consumed; a short name read or a
    // stream ending midway gives false, although the members already hold what was read.
    const uint32_t uiStart = f.GetPos();
    const int32_t iName = f.Read(m_acName, sizeof m_acName);
    m_acName[sizeof m_acName - 1] = '\0';
    f >> m_byObjectType >> m_uiCountry >> m_fLatitude >> m_fLongitude >> m_fElevation;
    // A stored country number outside the list becomes unknown, so GetCountry never yields a value
    // at or beyond cEnd.
    if (m_uiCountry >= route::cEnd) {
        m_uiCountry = route::cUnknown;
    }
    // A record cut short is not a record.
    return iName == static_cast<int32_t>(sizeof m_acName) &&
           f.GetPos() - uiStart == c_uiRecordSize - 2;
}

bool Waypoint::IsValid() const {
    if (m_acName[0] == '\0') {
        return false;
    }
    // A name with the position at 0,0 (both coordinates within 1e-5 rad) counts as unset.
    return !(common::Equal(m_fLatitude, 0.0f, 1e-5f) && common::Equal(m_fLongitude, 0.0f, 1e-5f));
}

const char* Waypoint::GetCode() const {
    return "";
}

void Waypoint::SetName(const char* pcName) {
    common::CopyString(m_acName, pcName != nullptr ? pcName : "", sizeof m_acName);
}

void Waypoint::Set(const char* pchName, float fLon, float fLat, float fElev) {
    SetName(pchName);
    SetPosition(fLon, fLat);
    // A negative elevation keeps the previous one, so callers can pass -1 when no elevation is
    // known.
    if (fElev >= 0.0f) {
        m_fElevation = fElev;
    }
}

bool Waypoint::operator!=(const Waypoint& o) const {
    return !common::Equal(m_fLongitude, o.m_fLongitude, 1e-5f) ||
           !common::Equal(m_fLatitude, o.m_fLatitude, 1e-5f);
}

float Waypoint::GetDistance(float fLon, float fLat) const {
    const common::FlatEarth fe(m_fLongitude, m_fLatitude);
    return fe.GetDistanceFromWGS(fLon, fLat);
}

void Waypoint::GetBearingDistance(float fLon, float fLat, float& fBear, float& fDist) const {
    // The origin is the given position, so the bearing points from there to the waypoint;
    // GetDistance puts the origin at the waypoint instead.
    const common::FlatEarth fe(fLon, fLat);
    fe.GetBearingDistanceFromWGS(m_fLongitude, m_fLatitude, fBear, fDist, false);
}

bool Waypoint::IsSamePoint(const Waypoint& o) const {
    return common::Equal(m_fLongitude, o.m_fLongitude, 1e-5f) &&
           common::Equal(m_fLatitude, o.m_fLatitude, 1e-5f) && strcmp(m_acName, o.m_acName) == 0;
}

float Waypoint::GetFloatEx(const char* pS, char& chLast) {
    const size_t n = strlen(pS);
    // The last character carries the hemisphere letter that ParseCoordinate compares with
    // chNegative.
    chLast = (n > 0) ? pS[n - 1] : '\0';
    return common::StrToFloat(pS);
}

char* Waypoint::TrimField(char* pS) {
    while (*pS == ' ' || *pS == '\t' || *pS == '\r' || *pS == '\n' || *pS == '\v' || *pS == '\f') {
        ++pS;
    }
    return common::TrimSpacesBack(pS);
}

void Waypoint::ToUpperAscii(char* pS) {
    for (; *pS != '\0'; ++pS) {
        if (*pS >= 'a' && *pS <= 'z') {
            *pS = static_cast<char>(*pS - 'a' + 'A');
        }
    }
}

bool Waypoint::ParseCoordinate(const char* pcField, char chNegative, float fMax, float& fRad) {
    char chLast;
    const float fV = GetFloatEx(pcField, chLast);
    if (!std::isfinite(fV)) {
        return false;
    }
    // Worked: "4807.038N" gives 4807.038, fQ 48.07038, 48 degrees and 7.038 minutes, so 48.1173
    // degrees; with chNegative 'S' it stays positive, then fMax bounds its magnitude.
    const float fQ = fV / 100.0f;
    const float fDeg = std::trunc(fQ);
    const float fMin = (fQ - fDeg) * 100.0f;
    float fAngle = fDeg + fMin / 60.0f;
    if (chLast == chNegative) {
        fAngle = -fAngle;
    }
    if (!std::isfinite(fAngle) || std::fabs(fAngle) > fMax) {
        return false;
    }
    fRad = common::Rad(fAngle);
    return true;
}

void Waypoint::BoundImageHead() {
    if (m_uiCountry >= route::cEnd) {
        m_uiCountry = route::cUnknown;
    }
    // Object types above otTurnpoint (2) become unknown.
    if (m_byObjectType > otTurnpoint) {
        m_byObjectType = otUnknown;
    }
}

}  // namespace data
