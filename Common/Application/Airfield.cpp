#include "Common/Application/Airfield.h"

#include <cmath>
#include <cstring>

#include "Common/Application/NavImage.h"
#include "Common/File/AbstractFile.h"
#include "Common/Format.h"
#include "Common/MathEx.h"

namespace data {

namespace {

// Fields a line is split into at most.
const int c_iQKAMaxFields = 20;
// Line buffer of one airfield line.
const int c_iQKALineSize = 100;

bool IsBlank(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == '\v' || ch == '\f';
}

// White space (the line end included) cut at both ends.
char* Trim(char* pS) {
    while (IsBlank(*pS)) {
        ++pS;
    }
    size_t n = strlen(pS);
    while (n > 0 && IsBlank(pS[n - 1])) {
        pS[--n] = '\0';
    }
    return pS;
}

// Upper case of the ASCII letters only; other bytes (UTF-8 included) stay.
void ToUpperAscii(char* pS) {
    for (; *pS != '\0'; ++pS) {
        if (*pS >= 'a' && *pS <= 'z') {
            *pS = static_cast<char>(*pS - 'a' + 'A');
        }
    }
}

// DDMM.mmm or DDDMM.mmm followed by the hemisphere letter; false for a value
// that is not finite or beyond fMax degrees.
bool GetCoordinate(const char* pcField, char chNegative, float fMax, float& fRad) {
    char chLast;
    const float fV = Airfield::GetFloatEx(pcField, chLast);
    if (!std::isfinite(fV)) {
        return false;
    }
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

}  // namespace

Airfield::QKAField Airfield::s_aeQKAField[Airfield::c_iQKAColumns] = {
    cfName,      cfCode,    cfCountry, cfLatitude,  cfLongitude,
    cfElevation, cfStyle,   cfRunwayDir, cfFrequency, cfFlightPattern};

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

void Airfield::SetDefaultQKAFormat() {
    static const QKAField c_aeDefault[c_iQKAColumns] = {
        cfName,      cfCode,  cfCountry,   cfLatitude,  cfLongitude,
        cfElevation, cfStyle, cfRunwayDir, cfFrequency, cfFlightPattern};
    memcpy(s_aeQKAField, c_aeDefault, sizeof s_aeQKAField);
}

float Airfield::GetFloatEx(const char* pS, char& chLast) {
    const size_t n = strlen(pS);
    chLast = (n > 0) ? pS[n - 1] : '\0';
    return common::StrToFloat(pS);
}

bool Airfield::Parse(file::AbstractFile& file) {
    char acLine[c_iQKALineSize];
    if (file.ReadLine(acLine, c_iQKALineSize) == nullptr) {
        file.Close();
        return false;
    }
    char* apcField[c_iQKAMaxFields];
    const int iCount = common::SplitString(acLine, ',', apcField, c_iQKAMaxFields, false);
    if (iCount < c_iQKAColumns) {
        return false;
    }
    bool bPositionOk = true;
    for (int i = 0; i < c_iQKAColumns && s_aeQKAField[i] != cfInvalid; ++i) {
        // Blanks and the line end around a field are not part of it.
        char* pcField = Trim(apcField[i]);
        switch (s_aeQKAField[i]) {
            case cfName:
                ToUpperAscii(pcField);
                SetName(pcField);
                break;
            case cfCode:
                ToUpperAscii(pcField);
                SetCode(pcField);
                break;
            case cfCountry:
                ToUpperAscii(pcField);
                SetCountry(route::ParseCountry(pcField));
                break;
            case cfLatitude:
                bPositionOk = GetCoordinate(pcField, 'S', 90.0f, m_fLatitude) && bPositionOk;
                break;
            case cfLongitude:
                bPositionOk = GetCoordinate(pcField, 'W', 180.0f, m_fLongitude) && bPositionOk;
                break;
            case cfElevation: {
                char chLast;
                float f = GetFloatEx(pcField, chLast);
                if (chLast != 'm') {
                    f = common::ft_To_m(f);
                }
                m_fElevation = std::isfinite(f) ? f : 0.0f;
                break;
            }
            case cfStyle:
                m_bySurfaceType = static_cast<uint8_t>(common::GetMinMax(common::StrToInt(pcField, 0), 0, 1));
                break;
            case cfRunwayDir:
                // Degrees 0 to 360, kept in one byte as tens.
                m_byRunwayDir =
                    static_cast<uint8_t>(common::GetMinMax(common::StrToInt(pcField, 0), 0, 360) / 10);
                break;
            case cfFrequency: {
                const float f = common::StrToFloat(pcField);
                m_fFrequency = std::isfinite(f) ? f : 0.0f;
                break;
            }
            case cfFlightPattern:
                m_byTrafficPatternData = static_cast<uint8_t>(common::StrToInt(pcField, 0) & 0xFF);
                break;
            default:
                break;
        }
    }
    if (!bPositionOk) {
        // The caller leaves a point at (0, 0) out of its lists.
        m_fLatitude = 0.0f;
        m_fLongitude = 0.0f;
    }
    return true;
}

}  // namespace data
