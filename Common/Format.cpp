/*
 * Turns numbers, angles, times, dates and sizes into display text and NMEA text, parses numbers
 * out of text, and offers small C-string helpers. Each formatter writes into its own static buffer
 * and returns it, so the next call of the same function overwrites the earlier text. Values that
 * are infinite, not a number, or too large for an int show as "---" rather than as a clamped
 * number. The decimal parsers skip leading white space, accept a sign, and clamp their results
 * instead of wrapping.
 */
#include "Common/Format.h"

#include <cctype>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Common/MathEx.h"

namespace common {

namespace {

// ctype functions are only defined for unsigned char values (and EOF).
inline bool IsSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// Only the ASCII digits 0-9 count, whatever the locale.
inline bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

inline int ToUpper(char c) {
    return std::toupper(static_cast<unsigned char>(c));
}

// An n of 0 or below gives 1.
int Pow10(int n) {
    int i = 1;
    while (n-- > 0) {
        i *= 10;
    }
    return i;
}

// Degrees, whole minutes and thousandths of a minute of an NMEA coordinate.
struct NmeaParts {
    unsigned uiDeg;
    int iMin;
    unsigned uiThousandths;
};

// For 47.5 degrees: iDeg 47, fMin 30.0, iMin 30, and thousandths 30000 % 1000 = 0. The sign is
// dropped; callers add N/S or E/W themselves.
NmeaParts SplitNmea(float fRad) {
    const float fAbs = std::fabs(Deg(fRad));
    const int iDeg = TruncSat<int>(fAbs);
    const float fMin = (fAbs - static_cast<float>(iDeg)) * 60.0f;
    NmeaParts p;
    p.uiDeg = static_cast<unsigned>(iDeg);
    p.iMin = TruncSat<int16_t>(fMin);
    p.uiThousandths = static_cast<unsigned>(TruncSat<int>(fMin * 1000.0f)) % 1000u;
    return p;
}

// The text of a value that is infinite or no number, or whose whole part no int holds:
// no value to show (never a saturated number).
const char c_acNoValue[] = "---";

bool IsShowable(float f) {
    // 2^31 is the first magnitude whose whole part no int holds.
    return std::fabs(f) < 2147483648.0f;  // false for no number
}

template <size_t N>
char* NoValue(char (&acBuf)[N]) {
    static_assert(N >= sizeof c_acNoValue, "the buffer holds the text");
    std::memcpy(acBuf, c_acNoValue, sizeof c_acNoValue);
    return acBuf;
}

}  // namespace

// ---------------------------------------------------------------------------
// Formatting.

char* Format(float f, int nDec) {
    // A sign, 10 whole digits, the point, 9 decimals and the NUL all fit in the 25 bytes.
    static char acBuff[25];
    // Beyond 9 decimals or 10^9 the integer arithmetic below would overflow.
    if (nDec > 9) {
        nDec = 9;
    } else if (nDec < -9) {
        nDec = -9;
    }
    const int s = Sgn(f);
    const float a = std::fabs(f);
    // The whole number shown: the value, or its count of steps.
    if (!IsShowable(nDec < 0 ? a / static_cast<float>(Pow10(-nDec)) : a)) {
        return NoValue(acBuff);
    }

    if (nDec < 0) {
        // A negative nDec counts in steps of 10^-nDec (nDec -2 counts in hundreds) and prints the
        // number of steps times the step.
        const int iStep = Pow10(-nDec);
        const long long iV = static_cast<long long>(Round(a / static_cast<float>(iStep))) * iStep * s;
        std::snprintf(acBuff, sizeof(acBuff), "%lld", iV);
        return acBuff;
    }
    if (nDec == 0) {
        std::snprintf(acBuff, sizeof(acBuff), "%d", Round(static_cast<float>(s) * a));
        return acBuff;
    }

    // Half a last step is added and the fraction is cut. For example, -1.234 with nDec 2 gives fV
    // 1.239, fInt 1, iDigits 23 and the text -1.23; a positive value drops the '+' by returning
    // one byte in.
    const float fScale = static_cast<float>(Pow10(nDec));
    const float fV = a + 0.5f / fScale;
    float fInt = 0.0f;
    float fFrac = std::modf(fV, &fInt);
    if (!std::isfinite(fV)) {
        fFrac = 0.0f;
    }
    const int iDigits = TruncSat<int>(fFrac * fScale);
    const char chSign = (s == -1) ? '-' : '+';
    // %0*d pads the decimals with zeros to nDec digits, so 0.05 with 2 decimals shows as 0.05, not
    // 0.5.
    std::snprintf(acBuff, sizeof(acBuff), "%c%.0f.%0*d", chSign, static_cast<double>(fInt), nDec, iDigits);
    return (s == -1) ? acBuff : acBuff + 1;
}

const char* FormatAzimuth(float fRad) {
    static char acBuff[8];
    if (!IsShowable(Deg(fRad))) {
        return NoValue(acBuff);
    }
    int iDeg = Round(Deg(fRad));
    // A value that rounds to 0 shows as 360, never as 000.
    if (iDeg == 0) {
        iDeg = 360;
    }
    std::snprintf(acBuff, sizeof(acBuff), "%03d", iDeg);
    return acBuff;
}

const char* Format(float fA, char chPlus, char chMinus, char chDeg, AngleFormat eAF) {
    static char acBuf[64];
    if (!IsShowable(Deg(fA))) {
        return NoValue(acBuf);
    }
    // The layout is the sign character, a space, then the number: 12.5 degrees in afDM, with
    // chPlus '+' and chDeg '*', gives "+ 012*30.00'".
    const float d = Deg(fA);
    const float fAbs = std::fabs(d);
    acBuf[0] = (d < 0.0f) ? chMinus : chPlus;
    acBuf[1] = ' ';
    char* pNum = acBuf + 2;
    const size_t uiRest = sizeof(acBuf) - 2;

    const int iDeg = TruncSat<int>(fAbs);
    const float fMin = (fAbs - static_cast<float>(iDeg)) * 60.0f;
    const int iMin = TruncSat<int>(fMin);
    const unsigned char ucDeg = static_cast<unsigned char>(chDeg);

    switch (eAF) {
    case afDM:
        std::snprintf(pNum, uiRest, "%03d%c%02d.%02d'", iDeg, ucDeg, iMin,
                      TruncSat<int>((fMin - static_cast<float>(iMin)) * 100.0f));
        break;
    case afDMS:
        std::snprintf(pNum, uiRest, "%03d%c%02d'%02d\"", iDeg, ucDeg, iMin,
                      TruncSat<int>((fMin - static_cast<float>(iMin)) * 60.0f));
        break;
    case afD:
    default:
        // Format writes its own static buffer, so the text is copied out here.
        std::snprintf(pNum, uiRest, "%s", Format(fAbs, 4));
        break;
    }
    return acBuf;
}

const char* FormatSecs(uint32_t uiSecs, bool bSec, bool bLeadZero) {
    static char acBuf[64];
    // 3725 seconds give 1:02:05, or 01:02:05 with bLeadZero; hours are not wrapped at 24.
    const unsigned uiH = uiSecs / 3600u;
    const unsigned uiM = (uiSecs / 60u) % 60u;
    const unsigned uiS = uiSecs % 60u;
    if (bSec) {
        std::snprintf(acBuf, sizeof(acBuf), bLeadZero ? "%02u:%02u:%02u" : "%u:%02u:%02u", uiH, uiM, uiS);
    } else {
        std::snprintf(acBuf, sizeof(acBuf), bLeadZero ? "%02u:%02u" : "%u:%02u", uiH, uiM);
    }
    return acBuf;
}

const char* FormatMinSecs(uint32_t uiSec) {
    static char acBuf[64];
    // Hours are dropped: 3725 seconds give 02:05.
    std::snprintf(acBuf, sizeof(acBuf), "%02u:%02u", (uiSec % 3600u) / 60u, uiSec % 60u);
    return acBuf;
}

const char* FormatDate(JulianDay jd, DateFormat eDF) {
    static char acBuf[128];
    int32_t iY = 0;
    int32_t iM = 0;
    int32_t iD = 0;
    jd.GetGregorian(iY, iM, iD);
    switch (eDF) {
    case dfDDMMYY:
        std::snprintf(acBuf, sizeof(acBuf), "%02d.%02d.%02d", static_cast<int>(iD), static_cast<int>(iM),
                      static_cast<int>(iY % 100));
        break;
    case dfDDMMYYYY:
        std::snprintf(acBuf, sizeof(acBuf), "%02d.%02d.%d", static_cast<int>(iD), static_cast<int>(iM),
                      static_cast<int>(iY));
        break;
    default:
        std::snprintf(acBuf, sizeof(acBuf), "%s", "Inv. fmt");
        break;
    }
    return acBuf;
}

const char* FormatDigitalSize(uint32_t iSize) {
    static char acBuf[16];
    // Units are decimal steps of 1000: 1500 gives 1.50 kB and 45600 gives 45.6 kB.
    if (iSize <= 999u) {
        std::snprintf(acBuf, sizeof(acBuf), "%u B", static_cast<unsigned>(iSize));
        return acBuf;
    }
    float fQ = 0.0f;
    const char* pcUnit = nullptr;
    if (iSize < 1000000u) {
        fQ = static_cast<float>(iSize) / 1000.0f;
        pcUnit = "kB";
    } else if (iSize < 1000000000u) {
        fQ = static_cast<float>(iSize) / 1e6f;
        pcUnit = "MB";
    } else {
        fQ = static_cast<float>(iSize) / 1e9f;
        pcUnit = "GB";
    }
    const int n = (fQ < 10.0f) ? 2 : ((fQ < 100.0f) ? 1 : 0);
    char acText[64];
    std::snprintf(acText, sizeof(acText), "%s %s", Format(fQ, n), pcUnit);
    // CopyString cuts the text to 15 characters.
    CopyString(acBuf, acText, static_cast<int>(sizeof(acBuf)));
    return acBuf;
}

const char* FormatNmeaLatitude(float fLat) {
    static char acBuf[16];
    if (!IsShowable(Deg(fLat))) {
        return NoValue(acBuf);
    }
    const NmeaParts p = SplitNmea(fLat);
    // 47.5 degrees north gives 4730.000,N; the QKA forms leave out the comma.
    char acText[64];
    std::snprintf(acText, sizeof(acText), "%02u%02i.%03u,%c", p.uiDeg, p.iMin, p.uiThousandths,
                  (fLat < 0.0f) ? 'S' : 'N');
    CopyString(acBuf, acText, static_cast<int>(sizeof(acBuf)));
    return acBuf;
}

const char* FormatNmeaLatitudeQKA(float fLat) {
    static char acBuf[16];
    if (!IsShowable(Deg(fLat))) {
        return NoValue(acBuf);
    }
    const NmeaParts p = SplitNmea(fLat);
    char acText[64];
    std::snprintf(acText, sizeof(acText), "%02u%02i.%03u%c", p.uiDeg, p.iMin, p.uiThousandths,
                  (fLat < 0.0f) ? 'S' : 'N');
    CopyString(acBuf, acText, static_cast<int>(sizeof(acBuf)));
    return acBuf;
}

const char* FormatNmeaLongitude(float fLon) {
    static char acBuf[16];
    if (!IsShowable(Deg(fLon))) {
        return NoValue(acBuf);
    }
    const NmeaParts p = SplitNmea(fLon);
    char acText[64];
    // Longitude degrees take three digits: 8.25 degrees west gives 00815.000,W.
    std::snprintf(acText, sizeof(acText), "%03u%02i.%03u,%c", p.uiDeg, p.iMin, p.uiThousandths,
                  (fLon < 0.0f) ? 'W' : 'E');
    CopyString(acBuf, acText, static_cast<int>(sizeof(acBuf)));
    return acBuf;
}

const char* FormatNmeaLongitudeQKA(float fLon) {
    static char acBuf[16];
    if (!IsShowable(Deg(fLon))) {
        return NoValue(acBuf);
    }
    const NmeaParts p = SplitNmea(fLon);
    char acText[64];
    std::snprintf(acText, sizeof(acText), "%03u%02i.%03u%c", p.uiDeg, p.iMin, p.uiThousandths,
                  (fLon < 0.0f) ? 'W' : 'E');
    CopyString(acBuf, acText, static_cast<int>(sizeof(acBuf)));
    return acBuf;
}

const char* FormatNmeaDate(JulianDay uiDate) {
    static char acBuf[8];
    int32_t iY = 0;
    int32_t iM = 0;
    int32_t iD = 0;
    uiDate.GetGregorian(iY, iM, iD);
    // Day, month and two-digit year make six digits in all.
    std::snprintf(acBuf, sizeof(acBuf), "%02i%02i%02i", static_cast<int>(iD), static_cast<int>(iM),
                  static_cast<int>(iY % 100));
    return acBuf;
}

const char* FormatNmeaTime(uint32_t uiSecs) {
    static char acBuf[8];
    // More than 99 hours do not fit; the text is cut to the buffer.
    char acText[32];
    std::snprintf(acText, sizeof(acText), "%02u%02u%02u", uiSecs / 3600u, (uiSecs % 3600u) / 60u, uiSecs % 60u);
    CopyString(acBuf, acText, static_cast<int>(sizeof(acBuf)));
    return acBuf;
}

// ---------------------------------------------------------------------------
// Coordinate and date conversions.

float ConvertDDMMmmmToRad(float fLatLon) {
    // 4730.5 reads as 47 degrees and 30.5 minutes: q is 47.305, iDeg is 47, and 0.305 * 100 / 60 =
    // 0.5083, so the angle is 47.5083 degrees before Rad.
    const float q = fLatLon / 100.0f;
    const int16_t iDeg = TruncSat<int16_t>(q);
    return Rad(static_cast<float>(iDeg) + (q - static_cast<float>(iDeg)) * 100.0f / 60.0f);
}

float ConvertRadToDDMMmmm(float fRad) {
    const float d = Deg(fRad);
    const float fAbs = std::fabs(d);
    const int16_t w = TruncSat<int16_t>(fAbs);
    // This is the inverse for the magnitude: 47.5 degrees gives 47 * 100 + 0.5 * 60 = 4730; the
    // sign is put back afterwards.
    const float r = static_cast<float>(w) * 100.0f + (fAbs - static_cast<float>(w)) * 60.0f;
    return (d < 0.0f) ? -r : r;
}

uint32_t ConvertToDateTime(JulianDay uiDate, uint32_t uiSecondsAftterMidnight) {
    int32_t iY = 0;
    int32_t iM = 0;
    int32_t iD = 0;
    uiDate.GetGregorian(iY, iM, iD);
    int32_t iYY = iY % 100;
    // C++ % keeps the sign of iY, so negative years are moved into 0..99.
    if (iYY < 0) {
        iYY += 100;
    }
    // Month times 100 plus year stays below 1300 for months 1 to 12, so each day, month and year
    // gives its own key. The largest key, 31 * 1300 + 1299 = 41599, times 86400 plus less than a
    // day of seconds still fits in 32 bits.
    const uint32_t uiKey = static_cast<uint32_t>(iD) * 1300u + static_cast<uint32_t>(iM) * 100u +
                           static_cast<uint32_t>(iYY);
    return uiKey * 86400u + uiSecondsAftterMidnight;
}

// ---------------------------------------------------------------------------
// Parsing.

float StrToFloat(const char* pB) {
    if (pB == nullptr) {
        return 0.0f;
    }
    while (*pB != '\0' && IsSpace(*pB)) {
        ++pB;
    }
    // Null, empty or blank text gives 0.
    if (*pB == '\0') {
        return 0.0f;
    }
    bool bNeg = false;
    if (*pB == '-' || *pB == '+') {
        bNeg = (*pB == '-');
        ++pB;
    }
    // The integer part in floating point, so that long digit strings never wrap.
    double dV = 0.0;
    while (IsDigit(*pB)) {
        dV = dV * 10.0 + (*pB - '0');
        ++pB;
    }
    // Both a point and a comma end the integer part.
    if (*pB == '.' || *pB == ',') {
        ++pB;
        // Digits after the 18th are read and ignored: 10^18 still fits 64 bits.
        uint64_t uiNum = 0;
        uint64_t uiDen = 1;
        int iCount = 0;
        while (IsDigit(*pB)) {
            if (iCount < 18) {
                uiNum = uiNum * 10u + static_cast<uint64_t>(*pB - '0');
                uiDen *= 10u;
                ++iCount;
            }
            ++pB;
        }
        dV += static_cast<double>(uiNum) / static_cast<double>(uiDen);
    }
    if (*pB == 'E' || *pB == 'e') {
        // The exponent is parsed by StrToInt, so "2,5e1" gives 25. A zero mantissa skips pow,
        // whose infinite result times 0 would be no number.
        const int iExp = StrToInt(pB + 1, 0);
        if (dV != 0.0) {
            dV *= std::pow(10.0, static_cast<double>(iExp));
        }
    }
    if (bNeg) {
        dV = -dV;
    }
    // Keep the result a finite float.
    if (std::isnan(dV)) {
        return 0.0f;
    }
    // This also catches infinity from a large exponent.
    if (dV > FLT_MAX) {
        return FLT_MAX;
    }
    if (dV < -FLT_MAX) {
        return -FLT_MAX;
    }
    return static_cast<float>(dV);
}

int StrToInt(const char* pB, int iDefault) {
    if (pB == nullptr) {
        return iDefault;
    }
    while (*pB != '\0' && IsSpace(*pB)) {
        ++pB;
    }
    if (*pB == '\0') {
        return iDefault;
    }
    bool bNeg = false;
    if (*pB == '-' || *pB == '+') {
        bNeg = (*pB == '-');
        ++pB;
    }
    // A sign with no digit after it also gives iDefault.
    if (!IsDigit(*pB)) {
        return iDefault;
    }
    // 64-bit accumulation that stops growing past the int range; every digit is consumed.
    const int64_t iLimit = static_cast<int64_t>(INT_MAX) + 1;
    int64_t iV = 0;
    while (IsDigit(*pB)) {
        // Once iV passes INT_MAX + 1 it stops growing, which keeps it far inside 64 bits. INT_MAX
        // + 1 itself is kept so that "-2147483648" still gives INT_MIN.
        if (iV <= iLimit) {
            iV = iV * 10 + (*pB - '0');
        }
        ++pB;
    }
    if (bNeg) {
        iV = -iV;
    }
    if (iV > INT_MAX) {
        return INT_MAX;
    }
    if (iV < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(iV);
}

uint32_t HexToUInt32(const char* pB, bool bBeginsWith0x) {
    if (pB == nullptr) {
        return 0;
    }
    while (*pB != '\0' && IsSpace(*pB)) {
        ++pB;
    }
    if (*pB == '\0') {
        return 0;
    }
    if (bBeginsWith0x) {
        // With bBeginsWith0x, text without the 0x or 0X prefix gives 0.
        if (pB[0] != '0' || (pB[1] != 'x' && pB[1] != 'X')) {
            return 0;
        }
        pB += 2;
    }
    // There is no limit on digits: beyond eight, the high digits fall off the 32 bits.
    uint32_t uiV = 0;
    for (;;) {
        const uint8_t by = GetByteFromAscii(*pB);
        // GetByteFromAscii gives 255 for any non-hex character, NUL included, and that ends the
        // number.
        if (by > 15) {
            break;
        }
        uiV = uiV * 16u + by;
        ++pB;
    }
    return uiV;
}

uint8_t GetByteFromAscii(char byAscii) {
    if (byAscii >= '0' && byAscii <= '9') {
        return static_cast<uint8_t>(byAscii - '0');
    }
    if (byAscii >= 'A' && byAscii <= 'F') {
        return static_cast<uint8_t>(byAscii - 'A' + 10);
    }
    if (byAscii >= 'a' && byAscii <= 'f') {
        return static_cast<uint8_t>(byAscii - 'a' + 10);
    }
    return 255;
}

// ---------------------------------------------------------------------------
// Strings.

char* CopyString(char* pcDest, const char* pcSrc, int iN) {
    if (pcDest == nullptr || iN < 1) {
        return pcDest;
    }
    if (pcSrc == nullptr) {
        pcDest[0] = '\0';
        return pcDest;
    }
    // The rest of the buffer is cleared, the text cut to iN - 1 characters.
    const size_t uiLen = strnlen(pcSrc, static_cast<size_t>(iN - 1));
    std::memcpy(pcDest, pcSrc, uiLen);
    std::memset(pcDest + uiLen, 0, static_cast<size_t>(iN) - uiLen);
    return pcDest;
}

char* DuplicateString(const char* pcSrc) {
    if (pcSrc == nullptr) {
        return nullptr;
    }
    const size_t uiLen = std::strlen(pcSrc);
    // The copy comes from malloc, so the caller releases it with free.
    char* pc = static_cast<char*>(std::malloc(uiLen + 1));
    if (pc != nullptr) {
        std::memcpy(pc, pcSrc, uiLen + 1);
    }
    return pc;
}

int SplitString(char* pcLine, char chDel, char** ppString, int iMaxStrings, bool bRemoveSpace) {
    // An iMaxStrings below 2 gives 0 fields and leaves the line untouched.
    if (pcLine == nullptr || ppString == nullptr || iMaxStrings < 2) {
        return 0;
    }
    ppString[0] = pcLine;
    int iCount = 1;
    bool bQuote = false;
    // The line is cut in place. Scanning stops once iMaxStrings fields exist, so the last field
    // keeps the rest of the line, delimiters included. A delimiter inside quotes does not split:
    // a,"b,c",d with ',' gives a, b,c and d. With bRemoveSpace every white-space character becomes
    // a NUL, so a field ends at its first space.
    for (char* p = pcLine; *p != '\0' && iCount < iMaxStrings; ++p) {
        if (bRemoveSpace && IsSpace(*p)) {
            *p = '\0';
        } else if (*p == '"') {
            bQuote = !bQuote;
        } else if (*p == chDel && !bQuote) {
            *p = '\0';
            ppString[iCount++] = p + 1;
        }
    }
    // Remove the quotes of quoted fields. Every field ends at its own NUL, so the
    // closing quote is searched only within the field; without one the field
    // keeps its text after the opening quote.
    for (int i = 0; i < iCount; ++i) {
        if (ppString[i][0] == '"') {
            ++ppString[i];
            char* pEnd = std::strchr(ppString[i], '"');
            if (pEnd != nullptr) {
                *pEnd = '\0';
            }
        }
    }
    return iCount;
}

bool EndsWith(const char* pcStr, const char* pcEnd) {
    const size_t uiStr = std::strlen(pcStr);
    const size_t uiEnd = std::strlen(pcEnd);
    // Only the last strlen(pcEnd) characters are compared; an empty pcEnd always matches.
    return uiStr >= uiEnd && std::strcmp(pcStr + uiStr - uiEnd, pcEnd) == 0;
}

int StrCaseCmp(const char* pStr1, const char* pStr2) {
    if (pStr1 == nullptr || pStr2 == nullptr) {
        return 0;
    }
    while (*pStr1 != '\0' && *pStr2 != '\0') {
        // Letters compare as upper case: "abc" and "ABD" give -1 at the third character.
        const int c1 = ToUpper(*pStr1);
        const int c2 = ToUpper(*pStr2);
        if (c1 < c2) {
            return -1;
        }
        if (c1 > c2) {
            return 1;
        }
        ++pStr1;
        ++pStr2;
    }
    return 0;
}

char* TrimSpacesBack(char* pS) {
    if (pS == nullptr || pS[0] == '\0') {
        return pS;
    }
    size_t i = std::strlen(pS);
    // Works back from the end, writing NULs in place; a string of only spaces becomes empty.
    while (i > 0 && IsSpace(pS[i - 1])) {
        pS[i - 1] = '\0';
        --i;
    }
    return pS;
}

}  // namespace common

// Upper-cases in place through unsigned char, outside the common namespace.
char* strupr(char* str) {
    if (str == nullptr) {
        return str;
    }
    for (char* p = str; *p != '\0'; ++p) {
        *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
    }
    return str;
}
