#include "Common/Application/Waypoint.h"

#include <cstring>

#include "Common/File/AbstractFile.h"
#include "Common/Application/NavImage.h"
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
    const uint32_t uiStart = f.GetPos();
    const int32_t iName = f.Read(m_acName, sizeof m_acName);
    m_acName[sizeof m_acName - 1] = '\0';
    f >> m_byObjectType >> m_uiCountry >> m_fLatitude >> m_fLongitude >> m_fElevation;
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
    const common::FlatEarth fe(fLon, fLat);
    fe.GetBearingDistanceFromWGS(m_fLongitude, m_fLatitude, fBear, fDist, false);
}

void Waypoint::EncodeImageHead(uint8_t* p) const {
    memset(p, 0, c_uiImageHeadSize);
    image::PutF32(p, 4, m_fLatitude);
    image::PutF32(p, 8, m_fLongitude);
    image::PutF32(p, 12, m_fElevation);
    image::PutText(p, 16, m_acName, sizeof m_acName);
    image::PutU8(p, 33, m_byObjectType);
    image::PutU16(p, 34, m_uiCountry);
    image::PutU8(p, 36, m_bUserDef ? 1 : 0);
}

void Waypoint::DecodeImageHead(const uint8_t* p) {
    m_fLatitude = image::GetF32(p, 4);
    m_fLongitude = image::GetF32(p, 8);
    m_fElevation = image::GetF32(p, 12);
    image::GetText(p, 16, m_acName, sizeof m_acName);
    m_byObjectType = image::GetU8(p, 33);
    m_uiCountry = image::GetU16(p, 34);
    if (m_uiCountry >= route::cEnd) {
        m_uiCountry = route::cUnknown;
    }
    m_bUserDef = image::GetU8(p, 36) != 0;
}

}  // namespace data
