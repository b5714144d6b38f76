#include "Common/Application/Airfield.h"

#include <cstring>

#include "Common/Application/NavImage.h"
#include "Common/File/AbstractFile.h"
#include "Common/Format.h"
#include "Common/MathEx.h"

namespace data {

Airfield::Airfield() : Waypoint() {
    Clear();
    m_byObjectType = otAirfield;
}

Airfield::Airfield(const char* pcName, const char* pcCode, float fLat, float fLon, float fElev,
                   route::Country c, float fFreq, uint8_t byRunwayDir, SurfaceType eSurType,
                   uint8_t byTPData)
    : Airfield() {
    SetName(pcName);
    SetCode(pcCode);
    m_fLatitude = fLat;
    m_fLongitude = fLon;
    m_fElevation = fElev;
    SetCountry(c);
    m_fFrequency = fFreq;
    m_byRunwayDir = byRunwayDir;
    m_bySurfaceType = static_cast<uint8_t>(eSurType);
    m_byTrafficPatternData = byTPData;
}

void Airfield::Clear() {
    m_fFrequency = 0.0f;
    memset(m_acCode, 0, sizeof m_acCode);
    m_byRunwayDir = 0;
    m_bySurfaceType = 0;
    m_byTrafficPatternData = 0;
}

void Airfield::Reset() {
    Waypoint::Reset();
    m_byObjectType = otAirfield;
    Clear();
}

void Airfield::Copy(const void* pData) {
    *this = *static_cast<const Airfield*>(pData);
}

bool Airfield::Write(file::AbstractFile& f) const {
    if (!Waypoint::Write(f)) {
        return false;
    }
    f << static_cast<uint16_t>(1) << m_fFrequency << m_byRunwayDir << m_bySurfaceType
      << m_byTrafficPatternData;
    return f.Write(m_acCode, sizeof m_acCode) == static_cast<int32_t>(sizeof m_acCode);
}

bool Airfield::Read(file::AbstractFile& f) {
    if (!Waypoint::Read(f)) {
        return false;
    }
    if (f.CheckVersion("Airfield", 1) == 0) {
        return false;
    }
    f >> m_fFrequency >> m_byRunwayDir >> m_bySurfaceType >> m_byTrafficPatternData;
    const int32_t iRead = f.Read(m_acCode, sizeof m_acCode);
    m_acCode[sizeof m_acCode - 1] = '\0';
    return iRead == static_cast<int32_t>(sizeof m_acCode);
}

void Airfield::EncodeImage(uint8_t* p) const {
    EncodeImageHead(p);
    image::PutF32(p, 40, m_fFrequency);
    image::PutText(p, 44, m_acCode, sizeof m_acCode);
    image::PutU8(p, 49, m_byRunwayDir);
    image::PutU8(p, 50, m_bySurfaceType);
    image::PutU8(p, 51, m_byTrafficPatternData);
}

void Airfield::DecodeImage(const uint8_t* p) {
    DecodeImageHead(p);
    m_fFrequency = image::GetF32(p, 40);
    image::GetText(p, 44, m_acCode, sizeof m_acCode);
    m_byRunwayDir = image::GetU8(p, 49);
    m_bySurfaceType = image::GetU8(p, 50);
    m_byTrafficPatternData = image::GetU8(p, 51);
}

void Airfield::SetCode(const char* pcCode) {
    common::CopyString(m_acCode, pcCode != nullptr ? pcCode : "", sizeof m_acCode);
}

bool Airfield::IsICAO() const {
    for (int i = 0; i < 4; ++i) {
        const char ch = m_acCode[i];
        const bool bLetter = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
        if (!bLetter) {
            return false;
        }
    }
    return true;
}

float Airfield::GetTrafficPatternAltitude() const {
    return m_fElevation + static_cast<float>(m_byTrafficPatternData >> 3) * 100.0f;
}

bool Airfield::operator==(const Airfield& o) const {
    return common::Equal(m_fLongitude, o.m_fLongitude, 1e-5f) &&
           common::Equal(m_fLatitude, o.m_fLatitude, 1e-5f) && strcmp(m_acName, o.m_acName) == 0;
}

}  // namespace data
