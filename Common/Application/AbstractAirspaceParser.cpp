/*
 * Implements the zone state and the text-scanning helpers of the airspace parser base. The
 * constructor and Init reset the zone, a concrete parser fills the latitude and longitude lists,
 * and CalculateRect then derives the bounds from them. Scanning works on integer offsets into the
 * NUL-terminated text set by SetSource: helpers take the offset by reference and advance it, and
 * most return a neutral value (NUL, false, -1 or 0) when no text is set or the offset is negative.
 */
#include "Common/Application/AbstractAirspaceParser.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <limits>

namespace parse {

namespace {

// Capacity reserved in each vertex list, so a zone of up to 30 vertices is read without
// reallocating.
const size_t c_uiReservedPoints = 30;

bool IsSpace(char ch) {
    // The cast keeps bytes above 0x7F, which are negative chars, out of isspace, because isspace
    // accepts only unsigned char values and EOF.
    return std::isspace(static_cast<unsigned char>(ch)) != 0;
}

bool IsDigit(char ch) {
    // Only ASCII digits, whatever the locale; ReadNumber relies on ch - '0' giving 0..9.
    return ch >= '0' && ch <= '9';
}

char Upper(char ch) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
}

}  // namespace

AbstractAirspaceParser::AbstractAirspaceParser()
    : m_pchText(nullptr),
      m_bZoneStart(false),
      m_achTitle{},
      m_eType(cub::atUnknown),
      m_eClass(cub::acUnknown),
      m_eFloorAttr(cub::aaUnknown),
      m_eCeilingAttr(cub::aaUnknown),
      m_fFloor(0.0f),
      m_fCeiling(0.0f),
      m_fLeft(0.0f),
      m_fRight(0.0f),
      m_fTop(0.0f),
      m_fBottom(0.0f) {
    m_vfLat.reserve(c_uiReservedPoints);
    m_vfLon.reserve(c_uiReservedPoints);
}

AbstractAirspaceParser::~AbstractAirspaceParser() = default;

// Leaves m_pchText and m_bZoneStart untouched, so it can be called between zones of the same text.
void AbstractAirspaceParser::Init() {
    m_achTitle[0] = '\0';
    m_eType = cub::atUnknown;
    m_eClass = cub::acUnknown;
    m_eFloorAttr = cub::aaUnknown;
    m_eCeilingAttr = cub::aaUnknown;
    m_fFloor = 0.0f;
    m_fCeiling = 0.0f;
    m_vfLat.clear();
    m_vfLon.clear();
    m_vfLat.reserve(c_uiReservedPoints);
    m_vfLon.reserve(c_uiReservedPoints);
    m_fLeft = 0.0f;
    m_fRight = 0.0f;
    m_fTop = 0.0f;
    m_fBottom = 0.0f;
}

void AbstractAirspaceParser::SetSource(char* pchText) {
    m_pchText = pchText;
}

int AbstractAirspaceParser::GetPointCount() const {
    // The shorter list decides, so a vertex with only one coordinate added is never reported.
    return static_cast<int>(std::min(m_vfLat.size(), m_vfLon.size()));
}

float AbstractAirspaceParser::GetLongitude(int i) const {
    return (i >= 0 && i < GetPointCount()) ? m_vfLon[static_cast<size_t>(i)] : 0.0f;
}

float AbstractAirspaceParser::GetLatitude(int i) const {
    return (i >= 0 && i < GetPointCount()) ? m_vfLat[static_cast<size_t>(i)] : 0.0f;
}

void AbstractAirspaceParser::CalculateRect() {
    const int n = GetPointCount();
    // Without vertices the previous bounds stay; after Init they are all zero.
    if (n == 0) {
        return;
    }
    // Seeding from the first vertex rather than from 0 keeps the bounds right when every
    // coordinate is negative: longitudes -0.2 and -0.1 give left -0.2 and right -0.1.
    m_fLeft = m_fRight = m_vfLon[0];
    m_fBottom = m_fTop = m_vfLat[0];
    for (int i = 1; i < n; ++i) {
        m_fLeft = std::min(m_fLeft, m_vfLon[static_cast<size_t>(i)]);
        m_fRight = std::max(m_fRight, m_vfLon[static_cast<size_t>(i)]);
        m_fBottom = std::min(m_fBottom, m_vfLat[static_cast<size_t>(i)]);
        m_fTop = std::max(m_fTop, m_vfLat[static_cast<size_t>(i)]);
    }
}

// There is no upper check, so i must not pass the text's terminating NUL.
char AbstractAirspaceParser::At(int i) const {
    if (m_pchText == nullptr || i < 0) {
        return '\0';
    }
    return m_pchText[i];
}

void AbstractAirspaceParser::MoveOverSpaces(int& iOff, const char* pch) const {
    if (pch == nullptr) {
        pch = m_pchText;
    }
    if (pch == nullptr || iOff < 0) {
        return;
    }
    while (pch[iOff] != '\0' && IsSpace(pch[iOff])) {
        ++iOff;
    }
}

void AbstractAirspaceParser::MoveToNextLine(int& iOff) const {
    if (m_pchText == nullptr || iOff < 0) {
        return;
    }
    // Stops on the line feed. MoveOverSpaces then skips that line feed along with any blank lines
    // and leading blanks, since '\n' and '\r' count as white space.
    while (m_pchText[iOff] != '\0' && m_pchText[iOff] != '\n') {
        ++iOff;
    }
    MoveOverSpaces(iOff);
}

bool AbstractAirspaceParser::IsEndOfLine(int i) const {
    const char ch = At(i);
    // '\r' counts as an end, so a CRLF line ends before its carriage return.
    return ch == '\n' || ch == '\r' || ch == '\0';
}

bool AbstractAirspaceParser::IsEndOfWord(int i) const {
    const char ch = At(i);
    return ch == '\0' || IsSpace(ch);
}

int AbstractAirspaceParser::GetEndOfLine(int i) const {
    if (m_pchText == nullptr || i < 0) {
        return i;
    }
    while (!IsEndOfLine(i)) {
        ++i;
    }
    return i;
}

bool AbstractAirspaceParser::FindValue(int& iOff, const char* pch, int& iEnd) const {
    // The prefix test is case-sensitive and does not require a word end. For "AN Zone\n" with key
    // "AN" at 0, the separator at 2 is skipped, iOff becomes 3 and iEnd becomes 7.
    if (pch == nullptr || !IsEqual(iOff, pch, false)) {
        return false;
    }
    int i = iOff + static_cast<int>(std::strlen(pch));
    // The separator; a key at the very end of the text has none.
    if (At(i) != '\0') {
        // Exactly one character is skipped, whatever it is.
        ++i;
    }
    iOff = i;
    iEnd = GetEndOfLine(i);
    return true;
}

int AbstractAirspaceParser::FindParameter(const char* pchPar, int iBeg, int iEnd) const {
    if (m_pchText == nullptr || pchPar == nullptr || iBeg < 0) {
        return -1;
    }
    const int iLen = static_cast<int>(std::strlen(pchPar));
    // A match may start no later than iEnd - iLen. Searching "fl" in "SFC FL95" from 0 with iEnd 8
    // matches at 4 and returns 6.
    for (int i = iBeg; i <= iEnd - iLen && m_pchText[i] != '\0'; ++i) {
        int k = 0;
        while (k < iLen && m_pchText[i + k] != '\0' && Upper(m_pchText[i + k]) == Upper(pchPar[k])) {
            ++k;
        }
        if (k == iLen) {
            return i + iLen;
        }
    }
    return -1;
}

bool AbstractAirspaceParser::MoveToNumber(int& iOff) const {
    if (m_pchText == nullptr || iOff < 0) {
        return false;
    }
    // Signs and points are skipped too, so on "-5" the offset lands on '5' and the minus is left
    // behind.
    while (!IsEndOfLine(iOff) && !IsDigit(m_pchText[iOff])) {
        ++iOff;
    }
    return IsDigit(At(iOff));
}

bool AbstractAirspaceParser::IsEqual(int iBeg, const char* pch, bool bFWS) const {
    if (m_pchText == nullptr || pch == nullptr || iBeg < 0) {
        return false;
    }
    int k = 0;
    for (; pch[k] != '\0'; ++k) {
        // A mismatch with the text's NUL also ends the comparison here, so text shorter than pch
        // never matches.
        if (m_pchText[iBeg + k] != pch[k]) {
            return false;  // also stops at the text's NUL
        }
    }
    // With bFWS set, "AN" does not match "ANX".
    return !bFWS || IsEndOfWord(iBeg + k);
}

// Accumulates in double. Integer digits shift the value left, and fraction digits add at weights
// 0.1, 0.01 and so on. One '.' and one '-' are accepted anywhere in the run, so "5-" reads as -5.
// "12.5 " gives 12.5 with iOff behind the blank. A lone "-" leaves bOK false but still advances
// iOff.
float AbstractAirspaceParser::ReadNumber(int& iOff, bool& bOK, int iLen, const char* pch) const {
    if (pch == nullptr) {
        pch = m_pchText;
    }
    bOK = false;
    if (pch == nullptr || iOff < 0) {
        return 0.0f;
    }
    double dValue = 0.0;
    double dWeight = 0.1;
    bool bPoint = false;
    bool bMinus = false;
    int iCount = 0;
    while (true) {
        const char ch = pch[iOff];
        if (IsDigit(ch)) {
            const int iDigit = ch - '0';
            if (bPoint) {
                dValue += iDigit * dWeight;
                dWeight /= 10.0;
            } else {
                dValue = dValue * 10.0 + iDigit;
            }
            bOK = true;
        } else if (ch == '.' && !bPoint) {
            bPoint = true;
        } else if (ch == '-' && !bMinus) {
            bMinus = true;
        } else {
            // Blanks are skipped only when a non-number character ends the run. When the iLen
            // limit ends it, iOff stays put: iLen 2 on "4512" reads 45 and leaves iOff on '1'.
            MoveOverSpaces(iOff, pch);
            break;
        }
        ++iOff;
        ++iCount;
        if (iLen >= 1 && iCount >= iLen) {
            break;
        }
    }
    // Beyond the float range the value is infinite (the cast would be undefined).
    const float f = dValue <= std::numeric_limits<float>::max() ? static_cast<float>(dValue)
                                                                 : std::numeric_limits<float>::infinity();
    return bMinus ? -f : f;
}

}  // namespace parse
