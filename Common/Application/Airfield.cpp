/*
 * Airfield record: a waypoint with frequency, a code of up to four characters, runway direction in
 * tens of degrees, surface type and a traffic-pattern byte. It is stored three ways: as binary
 * records through Write and Read after the waypoint part, as a settings image through the Fields
 * template, and as comma-separated text lines read by Parse. In the text form a static column
 * table gives the meaning of each field. Clear resets only the airfield part, so Reset chains it
 * after Waypoint::Reset.
 */
#include "Common/Application/Airfield.h"

#include <cmath>
#include <cstring>

#include "Common/Application/SettingsImage.h"
#include "Common/File/AbstractFile.h"
#include "Common/Format.h"
#include "Common/MathEx.h"

namespace data {

namespace {

// Fields a line is split into at most.
const int c_iQKAMaxFields = 20;
// Line buffer of one airfield line.
const int c_iQKALineSize = 100;

}  // namespace

// Shared by every airfield: Parse reads columns through it, so a change applies to every later
// parse.
Airfield::QKAField Airfield::s_aeQKAField[Airfield::c_iQKAColumns] = {
    cfName,      cfCode,    cfCountry, cfLatitude,  cfLongitude,
    cfElevation, cfStyle,   cfRunwayDir, cfFrequency, cfFlightPattern};

Airfield::Airfield() : Waypoint() {
    // The object type is set after the waypoint part is built, so an airfield always starts as
    // otAirfield.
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
    // Zeroing the whole code keeps it terminated for any shorter code.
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
    // Version 1 and this field order must match what Read checks and reads.
    f << static_cast<uint16_t>(1) << m_fFrequency << m_byRunwayDir << m_bySurfaceType
      << m_byTrafficPatternData;
    // All five code bytes are written, terminator included, as a fixed-size block.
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
    // Forces a terminator even when the stored bytes have none.
    m_acCode[sizeof m_acCode - 1] = '\0';
    return iRead == static_cast<int32_t>(sizeof m_acCode);
}

void Airfield::EncodeImage(uint8_t* p) const {
    settings::WriteFields(*this, p, c_uiImageSize);
}

void Airfield::DecodeImage(const uint8_t* p) {
    settings::ReadFields(*this, p, c_uiImageSize);
    BoundImageHead();
    // Any stored surface beyond paved reads as grass, so GetSurfaceType yields only a known value.
    if (m_bySurfaceType > stPaved) {
        m_bySurfaceType = stGrass;
    }
}

void Airfield::SetCode(const char* pcCode) {
    common::CopyString(m_acCode, pcCode != nullptr ? pcCode : "", sizeof m_acCode);
}

bool Airfield::IsICAO() const {
    // A code shorter than four characters reaches its terminator and fails. "EDDF" passes; "ED1"
    // does not.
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
    // Bits 3 to 7 count hundreds: data 0x50 (80) gives 10 × 100, so 1000 is added to the
    // elevation. Bits 0 to 2 are not used here.
    return m_fElevation + static_cast<float>(m_byTrafficPatternData >> 3) * 100.0f;
}

bool Airfield::operator==(const Airfield& o) const {
    return IsSamePoint(o);
}

void Airfield::SetDefaultQKAFormat() {
    static const QKAField c_aeDefault[c_iQKAColumns] = {
        cfName,      cfCode,  cfCountry,   cfLatitude,  cfLongitude,
        cfElevation, cfStyle, cfRunwayDir, cfFrequency, cfFlightPattern};
    memcpy(s_aeQKAField, c_aeDefault, sizeof s_aeQKAField);
}

bool Airfield::Parse(file::AbstractFile& file) {
    char acLine[c_iQKALineSize];
    // The end of the text closes the file, which lets the caller tell the end apart from a bad
    // line.
    if (file.ReadLine(acLine, c_iQKALineSize) == nullptr) {
        file.Close();
        return false;
    }
    char* apcField[c_iQKAMaxFields];
    const int iCount = common::SplitString(acLine, ',', apcField, c_iQKAMaxFields, false);
    // A short line returns false with the file still open.
    if (iCount < c_iQKAColumns) {
        return false;
    }
    bool bPositionOk = true;
    // A column marked cfInvalid ends the mapping early.
    for (int i = 0; i < c_iQKAColumns && s_aeQKAField[i] != cfInvalid; ++i) {
        // Blanks and the line end around a field are not part of it.
        char* pcField = TrimField(apcField[i]);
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
                // The call comes before the &&, so the second coordinate is still parsed after the
                // first has failed.
                bPositionOk = ParseCoordinate(pcField, 'S', 90.0f, m_fLatitude) && bPositionOk;
                break;
            case cfLongitude:
                bPositionOk = ParseCoordinate(pcField, 'W', 180.0f, m_fLongitude) && bPositionOk;
                break;
            case cfElevation: {
                char chLast;
                // Without a trailing 'm' the value is taken as feet, so 1000 becomes about 304.8.
                float f = GetFloatEx(pcField, chLast);
                if (chLast != 'm') {
                    f = common::ft_To_m(f);
                }
                m_fElevation = std::isfinite(f) ? f : 0.0f;
                break;
            }
            case cfStyle:
                // Clamped to 0 or 1, the two surface types.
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
                // Only the low byte is kept: 300 becomes 44.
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
