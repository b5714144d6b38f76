/*
 * Converts turnpoints between memory and three outside forms: a versioned binary record after the
 * Waypoint part, a settings image, and lines of CUP text. SetCUPFormat maps header columns to
 * fields in the static s_aeCUPField that every later Parse call reads, so one header governs all
 * turnpoints and must be set before their lines are parsed; SetDefaultCUPFormat puts back the
 * default order. Parse fills only the mapped fields, turning units and coordinates into metres and
 * radians. Write(char*) always writes the same fixed column order, positions as degrees and
 * decimal minutes.
 */
#include "Common/Application/Turnpoint.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "Common/Application/Airfield.h"
#include "Common/Application/SettingsImage.h"
#include "Common/File/AbstractFile.h"
#include "Common/Format.h"
#include "Common/MathEx.h"

namespace data {

namespace {

const char* const c_apcTypeText[] = {
    "Unknown",  "Turnpoint", "Grass af.", "Outland", "Glider af.", "Paved af.", "Pass",
    "Peak",     "Tower",     "VOR",       "NDB",     "Tower",      "Dam",       "Tunnel",
    "Bridge",   "Pwr plant", "Castle",    "Crossing", "Unknown",   "Unknown"};

struct CUPKeyword {
    const char* pcVal1;
    const char* pcVal2;
    Turnpoint::CUPField eField;
};

// Header keywords in the order they are tried.
const CUPKeyword c_aKeyword[] = {
    {"name", "title", Turnpoint::cfName},
    {"code", nullptr, Turnpoint::cfCode},
    {"country", nullptr, Turnpoint::cfCountry},
    {"lon", "longitude", Turnpoint::cfLongitude},
    {"lat", "latitude", Turnpoint::cfLatitude},
    {"elev", "elevation", Turnpoint::cfElevation},
    {"style", nullptr, Turnpoint::cfStyle},
    {"rwdir", "direction", Turnpoint::cfRunwayDir},
    {"rwlen", "length", Turnpoint::cfRunwayLen},
    {"rwwidth", "width", Turnpoint::cfRunwayWidth},
    {"freq", "frequency", Turnpoint::cfFrequency},
    {"desc", "description", Turnpoint::cfDescription},
    {"userdata", nullptr, Turnpoint::cfUserData},
    {"pics", nullptr, Turnpoint::cfPhotos},
};

// Parse looks for this text anywhere in a line, not only at its start.
const char c_acEndMarker[] = "-Related Tasks-";

// Fields a CUP line is split into at most.
const int c_iMaxFields = 20;

// Only a..z change, so bytes outside ASCII pass through unchanged.
char UpperAscii(char ch) {
    return (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch;
}

// The text ends with the suffix, ASCII letters in any case.
bool EndsWithNoCase(const char* pS, const char* pcSuffix) {
    // Example: "1500FT" with suffix "ft" compares the last two characters case-free and matches.
    const size_t n = strlen(pS);
    const size_t m = strlen(pcSuffix);
    if (n < m) {
        return false;
    }
    for (size_t i = 0; i < m; ++i) {
        if (UpperAscii(pS[n - m + i]) != UpperAscii(pcSuffix[i])) {
            return false;
        }
    }
    return true;
}

// The text begins with the keyword, ASCII letters in any case; a shorter text
// never matches.
bool BeginsWithNoCase(const char* pS, const char* pcKey) {
    // The loop ends at the end of the keyword, so any text may follow: "#bart area" begins with
    // "#BART".
    for (; *pcKey != '\0'; ++pS, ++pcKey) {
        if (*pS == '\0' || UpperAscii(*pS) != UpperAscii(*pcKey)) {
            return false;
        }
    }
    return true;
}

// A length in metres: "ft" means feet; for runways also "nm" nautical and "ml"
// statute miles; anything else (m, M or no unit) metres.
float GetMetres(const char* pcField, bool bMiles) {
    // The value is the number GetFloatEx reads from the field. Example: a runway length of "2nm"
    // gives 2 × 1852 = 3704 m, while "2nm" as an elevation is taken as metres because miles are
    // tried only with bMiles.
    char chLast;
    const float f = Turnpoint::GetFloatEx(pcField, chLast);
    if (EndsWithNoCase(pcField, "ft")) {
        return common::ft_To_m(f);
    }
    if (bMiles && EndsWithNoCase(pcField, "nm")) {
        return f * 1852.0f;
    }
    if (bMiles && EndsWithNoCase(pcField, "ml")) {
        return f * 1609.344f;
    }
    return f;
}

// Copies a text field for writing: at most iN - 1 characters, '"' written as '\''.
void CopyQuoted(char* pDst, const char* pSrc, size_t uiN) {
    size_t i = 0;
    for (; i + 1 < uiN && pSrc[i] != '\0'; ++i) {
        // Turning '"' into '\'' keeps the text from closing its quoted CUP field early.
        pDst[i] = (pSrc[i] == '"') ? '\'' : pSrc[i];
    }
    pDst[i] = '\0';
}

// Whole degrees, whole minutes and thousandths of a minute of an angle, the
// rounding carried into minutes and degrees. Computed in double so that the
// float angle is not rounded a second time.
void SplitDegMin(float fRad, int& iDeg, int& iMin, int& iThousandths) {
    double dDeg = std::fabs(static_cast<double>(fRad) * 180.0 / 3.14159265358979323846);
    // The negated comparison also catches NaN, which fails every comparison; the sign is dropped
    // by fabs and Write adds the hemisphere letter.
    if (!(dDeg <= 360.0)) {
        dDeg = 0.0;  // damaged position: no number beyond the field widths
    }
    iDeg = static_cast<int>(dDeg);
    const double dMin = (dDeg - iDeg) * 60.0;
    iMin = static_cast<int>(dMin);
    // Example: 47.9999999° gives 47° and 59.999994', whose rounded 1000 thousandths carry into 60'
    // and then into 48°, written as 48°00.000'.
    iThousandths = static_cast<int>(std::floor((dMin - iMin) * 1000.0 + 0.5));
    if (iThousandths >= 1000) {
        iThousandths -= 1000;
        ++iMin;
    }
    if (iMin >= 60) {
        iMin -= 60;
        ++iDeg;
    }
}

}  // namespace

// The column order used by Parse until a header is accepted; SetDefaultCUPFormat copies the same
// order back.
Turnpoint::CUPField Turnpoint::s_aeCUPField[Turnpoint::c_iCUPColumns] = {
    cfName,      cfCode,        cfCountry,   cfLatitude, cfLongitude, cfElevation, cfStyle,
    cfRunwayDir, cfRunwayLen,   cfFrequency, cfDescription, cfUserData, cfPhotos, cfInvalid};

Turnpoint::Turnpoint()
    : Waypoint(),
      m_fFrequency(0.0f),
      m_acCode(),
      m_iStyle(tUnknown),
      m_iRWDir(-1),
      m_iRWLen(0),
      m_acDesc(),
      m_acPicName() {
    m_byObjectType = otTurnpoint;
}

// Delegating first gives code, picture name and the other fields not taken from the airfield their
// default values. The runway direction is stored times ten, so an airfield direction of 27 is kept
// as 270 and GetRunwayDirection gives 27 again; the ICAO code goes into the description only for
// ICAO airfields.
Turnpoint::Turnpoint(const Airfield& apt) : Turnpoint() {
    m_fLatitude = apt.GetLatitude();
    m_fLongitude = apt.GetLongitude();
    m_fElevation = apt.GetElevation();
    SetName(apt.GetName());
    m_uiCountry = static_cast<uint16_t>(apt.GetCountry());
    m_bUserDef = apt.IsUserDefined();
    m_byObjectType = otTurnpoint;
    m_iStyle = apt.IsPavedRunway() ? tAirfieldPaved : tAirfieldGrass;
    m_iRWDir = static_cast<int16_t>(apt.GetRunwayDirection() * 10);
    m_iRWLen = 0;
    m_fFrequency = apt.GetFrequency();
    if (apt.IsICAO()) {
        SetDescription(apt.GetCode());
    }
}

bool Turnpoint::Write(file::AbstractFile& f) const {
    const bool bWaypoint = Waypoint::Write(f);
    f << static_cast<uint16_t>(3);
    f.Write(m_acCode, sizeof m_acCode);
    f << m_iStyle << m_iRWDir << m_iRWLen << m_fFrequency;
    f.Write(m_acDesc, sizeof m_acDesc);
    const int32_t iPic = f.Write(m_acPicName, sizeof m_acPicName);
    // The result depends on the Waypoint part and on the byte count of the last write, the picture
    // name.
    return bWaypoint && iPic == static_cast<int32_t>(sizeof m_acPicName);
}

bool Turnpoint::Read(file::AbstractFile& f) {
    if (!Waypoint::Read(f)) {
        return false;
    }
    // A zero from CheckVersion rejects the record. Version 1 holds a 16-bit value where the code
    // stands, which is read and dropped with the code set to "N/A"; only version 3 and later carry
    // a picture name.
    const uint16_t uiVersion = f.CheckVersion("Turnpoint", 3);
    if (uiVersion == 0) {
        return false;
    }
    if (uiVersion == 1) {
        uint16_t uiDropped = 0;
        f >> uiDropped;
        SetCode("N/A");
    } else {
        f.Read(m_acCode, sizeof m_acCode);
        // Forcing the last byte to zero keeps a damaged record from leaving an unterminated
        // string.
        m_acCode[sizeof m_acCode - 1] = '\0';
    }
    f >> m_iStyle >> m_iRWDir >> m_iRWLen >> m_fFrequency;
    const int32_t iDesc = f.Read(m_acDesc, sizeof m_acDesc);
    m_acDesc[sizeof m_acDesc - 1] = '\0';
    bool bOk = iDesc == static_cast<int32_t>(sizeof m_acDesc);
    if (uiVersion >= 3) {
        const int32_t iPic = f.Read(m_acPicName, sizeof m_acPicName);
        m_acPicName[sizeof m_acPicName - 1] = '\0';
        bOk = bOk && iPic == static_cast<int32_t>(sizeof m_acPicName);
    }
    return bOk;
}

void Turnpoint::EncodeImage(uint8_t* p) const {
    settings::WriteFields(*this, p, c_uiImageSize);
}

void Turnpoint::DecodeImage(const uint8_t* p) {
    settings::ReadFields(*this, p, c_uiImageSize);
    BoundImageHead();
    // A style outside tUnknown..tEnd from a damaged image becomes tUnknown, so later lookups by
    // style stay in range.
    if (m_iStyle < tUnknown || m_iStyle > tEnd) {
        m_iStyle = tUnknown;
    }
}

void Turnpoint::SetCode(const char* pcName) {
    common::CopyString(m_acCode, pcName != nullptr ? pcName : "", sizeof m_acCode);
}

void Turnpoint::SetDescription(const char* pchDesc) {
    common::CopyString(m_acDesc, pchDesc != nullptr ? pchDesc : "", sizeof m_acDesc);
}

void Turnpoint::SetPictureName(const char* pcName) {
    common::CopyString(m_acPicName, pcName != nullptr ? pcName : "", sizeof m_acPicName);
}

uint8_t Turnpoint::GetRunwayDirection() const {
    // Integer division: 270 gives 27, and the default -1 gives 0.
    return static_cast<uint8_t>(m_iRWDir / 10);
}

bool Turnpoint::operator==(const Turnpoint& o) const {
    // Only the position test counts; code, style, runway and description are not compared.
    return IsSamePoint(o);
}

const char* Turnpoint::GetTypeText(Type eType) {
    const int i = static_cast<int>(eType);
    // Values cast from stored data may be outside the enum, so they are checked before indexing
    // the text table.
    if (i < 0 || i > tEnd) {
        return c_apcTypeText[tUnknown];
    }
    return c_apcTypeText[i];
}

void Turnpoint::SetDefaultCUPFormat() {
    static const CUPField c_aeDefault[c_iCUPColumns] = {
        cfName,      cfCode,      cfCountry,   cfLatitude,    cfLongitude, cfElevation, cfStyle,
        cfRunwayDir, cfRunwayLen, cfFrequency, cfDescription, cfUserData,  cfPhotos,    cfInvalid};
    memcpy(s_aeCUPField, c_aeDefault, sizeof s_aeCUPField);
}

bool Turnpoint::Compare(char* pchPar, const char* pchVal1, const char* pchVal2) {
    // Matches either of two spellings ignoring case; the second may be null.
    if (common::StrCaseCmp(pchPar, pchVal1) == 0) {
        return true;
    }
    return pchVal2 != nullptr && common::StrCaseCmp(pchPar, pchVal2) == 0;
}

bool Turnpoint::SetCUPFormat(char* pacFormat) {
    char* apcColumn[c_iMaxFields];
    const int iCount = common::SplitString(pacFormat, ',', apcColumn, c_iMaxFields, false);
    // A header with fewer than 11 columns is refused and s_aeCUPField keeps its previous mapping.
    if (iCount < 11) {
        return false;
    }

    // The mapping is committed only for an accepted header; columns after the
    // 14th are not mapped.
    CUPField aeField[c_iCUPColumns];
    const int iMapped = iCount < c_iCUPColumns ? iCount : c_iCUPColumns;
    for (int i = 0; i < iMapped; ++i) {
        char* pcColumn = TrimField(apcColumn[i]);
        if (*pcColumn == '\0') {
            // Parse has no case for cfUserData, so a column mapped to it is read past and not
            // stored.
            aeField[i] = cfUserData;  // an empty column is ignored
            continue;
        }
        bool bFound = false;
        for (const CUPKeyword& k : c_aKeyword) {
            if (Compare(pcColumn, k.pcVal1, k.pcVal2)) {
                aeField[i] = k.eField;
                bFound = true;
                break;
            }
        }
        if (!bFound) {
            // One unknown header word refuses the whole header, leaving the earlier mapping in
            // force.
            return false;
        }
    }
    for (int i = iMapped; i < c_iCUPColumns; ++i) {
        // Columns past the end of the header are marked cfInvalid; Parse stops walking at the
        // first one.
        aeField[i] = cfInvalid;
    }
    memcpy(s_aeCUPField, aeField, sizeof s_aeCUPField);
    return true;
}

const char* Turnpoint::GetCUPHeader() {
    // The header names rwwidth, which Write(char*) always fills with 0.
    return "name,code,country,lat,lon,elev,style,rwdir,rwlen,rwwidth,freq,desc,userdata,pics\n";
}

const char* Turnpoint::GetCUPEndMarker() {
    return c_acEndMarker;
}

bool Turnpoint::Parse(char* pcLine) {
    // The marker is searched on the whole line before it is split into fields.
    const bool bMarker = strstr(pcLine, c_acEndMarker) != nullptr;
    char* apcField[c_iMaxFields];
    const int iCount = common::SplitString(pcLine, ',', apcField, c_iMaxFields, false);
    if (iCount <= 10) {
        // A line of 10 fields or fewer sets nothing; the result is false only when such a line
        // holds the end marker.
        return !bMarker;
    }

    // The country is reset first so a line without a country column does not keep the previous
    // one; the other fields keep earlier values when no column maps to them.
    m_uiCountry = route::cUnknown;
    bool bPositionOk = true;
    // Bounded by both the fields on the line and the 14 mapped columns.
    const int iWalk = iCount < c_iCUPColumns ? iCount : c_iCUPColumns;
    for (int i = 0; i < iWalk && s_aeCUPField[i] != cfInvalid; ++i) {
        char* pcField = common::TrimSpacesBack(apcField[i]);
        switch (s_aeCUPField[i]) {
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
                m_uiCountry = static_cast<uint16_t>(route::ParseCountry(pcField));
                break;
            case cfLatitude:
                // The parse call comes before && bPositionOk so both coordinates are always
                // parsed, even after one has failed.
                bPositionOk = ParseCoordinate(pcField, 'S', 90.0f, m_fLatitude) && bPositionOk;
                break;
            case cfLongitude:
                bPositionOk = ParseCoordinate(pcField, 'W', 180.0f, m_fLongitude) && bPositionOk;
                break;
            case cfElevation: {
                const float f = GetMetres(pcField, false);
                // A non-finite elevation, for example from a bad number, is stored as 0.
                m_fElevation = std::isfinite(f) ? f : 0.0f;
                break;
            }
            case cfStyle:
                // Styles outside 0..18 are clamped to the nearest end.
                m_iStyle = static_cast<int16_t>(common::GetMinMax(common::StrToInt(pcField, 0), 0, 18));
                break;
            case cfRunwayDir:
                m_iRWDir = static_cast<int16_t>(common::StrToInt(pcField, 0));
                break;
            case cfRunwayLen: {
                const float f = GetMetres(pcField, true);
                // Clamped to what the 16-bit field holds: "20nm" gives 37040 m and is stored as
                // 32767.
                m_iRWLen = std::isfinite(f) ? static_cast<int16_t>(common::GetMinMax(f, 0.0f, 32767.0f))
                                            : static_cast<int16_t>(0);
                break;
            }
            case cfFrequency:
                m_fFrequency = common::StrToFloat(pcField);
                break;
            case cfDescription:
                SetDescription(pcField);
                break;
            case cfPhotos:
                SetPictureName(pcField);  // empty when the field is only white space
                break;
            default:
                break;
        }
    }
    if (!bPositionOk) {
        // The caller drops a point at (0, 0).
        m_fLatitude = 0.0f;
        m_fLongitude = 0.0f;
    }
    // A description beginning "#BART" or "#THERMALS" in any case overrides whatever style column
    // the line had.
    if (BeginsWithNoCase(m_acDesc, "#BART") || BeginsWithNoCase(m_acDesc, "#THERMALS")) {
        m_iStyle = tThermal;
    }
    return true;
}

void Turnpoint::Write(char* pch) const {
    // Local buffers as large as the fields so each quoted copy can hold the whole text.
    char acName[sizeof m_acName];
    char acCode[sizeof m_acCode];
    char acDesc[sizeof m_acDesc];
    char acPic[sizeof m_acPicName];
    CopyQuoted(acName, m_acName, sizeof acName);
    CopyQuoted(acCode, GetCode(), sizeof acCode);
    CopyQuoted(acDesc, m_acDesc, sizeof acDesc);
    CopyQuoted(acPic, m_acPicName, sizeof acPic);

    // A stored country number beyond the known range is written as unknown.
    const route::Country eCountry =
        m_uiCountry < route::cEnd ? static_cast<route::Country>(m_uiCountry) : route::cUnknown;

    int iLatDeg, iLatMin, iLatTh, iLonDeg, iLonMin, iLonTh;
    SplitDegMin(m_fLatitude, iLatDeg, iLatMin, iLatTh);
    SplitDegMin(m_fLongitude, iLonDeg, iLonMin, iLonTh);

    // Latitude is written as two-digit degrees and longitude as three, each with minutes and
    // thousandths, elevation as whole metres, runway width 0 and user data empty. Example: a
    // latitude of -33.5° is written as 3330.000S. Text longer than c_iCUPLineSize is cut off by
    // snprintf.
    snprintf(pch, c_iCUPLineSize,
             "\"%s\",\"%s\",\"%s\",%02d%02d.%03d%c,%03d%02d.%03d%c,%dm,%d,%d,%dm,0,%.3f,\"%s\",\"\",\"%s\"\n",
             acName, acCode, route::GetCountryShortName(eCountry), iLatDeg, iLatMin, iLatTh,
             m_fLatitude >= 0.0f ? 'N' : 'S', iLonDeg, iLonMin, iLonTh,
             m_fLongitude >= 0.0f ? 'E' : 'W', common::Round(m_fElevation), m_iStyle, m_iRWDir,
             m_iRWLen, static_cast<double>(m_fFrequency), acDesc, acPic);
}

}  // namespace data
