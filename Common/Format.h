// Text formatting of numbers, angles, times, dates, sizes and NMEA coordinates,
// number parsing and string helpers.
//
// Each formatter writes into its own static buffer and returns a pointer to it;
// the text stays valid until the next call of the same formatter. Not reentrant.
// The number, azimuth, angle and NMEA coordinate formatters give "---" for a value
// that is infinite or no number or whose whole part (in degrees for angles) no int
// holds: never a saturated number.
#pragma once

#include <cstdint>

#include "Common/JulianDay.h"

namespace common {

enum AngleFormat {
    afD = 0,
    afDM = 1,
    afDMS = 2
};

enum DateFormat {
    dfDDMMYY = 0,
    dfDDMMYYYY = 1
};

// ---------------------------------------------------------------------------
// Formatting.

// Fixed point with nDec decimals; nDec < 0 rounds to a power of ten.
char* Format(float f, int nDec);
// Direction in whole degrees "001".."360" (0 prints as 360).
const char* FormatAzimuth(float fRad);
// Angle with sign character, e.g. "N 046\xB003'04\"".
const char* Format(float fA, char chPlus, char chMinus, char chDeg, AngleFormat eAF);
const char* FormatSecs(uint32_t uiSecs, bool bSec, bool bLeadZero);
const char* FormatMinSecs(uint32_t uiSec);
const char* FormatDate(JulianDay jd, DateFormat eDF);
const char* FormatDigitalSize(uint32_t iSize);
const char* FormatNmeaLatitude(float fLat);
const char* FormatNmeaLatitudeQKA(float fLat);
const char* FormatNmeaLongitude(float fLon);
const char* FormatNmeaLongitudeQKA(float fLon);
const char* FormatNmeaDate(JulianDay uiDate);
const char* FormatNmeaTime(uint32_t uiSecs);

// ---------------------------------------------------------------------------
// Coordinate and date conversions.

float ConvertDDMMmmmToRad(float fLatLon);
float ConvertRadToDDMMmmm(float fRad);
uint32_t ConvertToDateTime(JulianDay uiDate, uint32_t uiSecondsAftterMidnight);

// ---------------------------------------------------------------------------
// Parsing.

float StrToFloat(const char* pB);
int StrToInt(const char* pB, int iDefault);
uint32_t HexToUInt32(const char* pB, bool bBeginsWith0x);
uint8_t GetByteFromAscii(char byAscii);

// ---------------------------------------------------------------------------
// Strings.

// Bounded copy, always terminated at pcDest[iN - 1].
char* CopyString(char* pcDest, const char* pcSrc, int iN);
// Heap copy (malloc); release with free.
char* DuplicateString(const char* pcSrc);
// Splits pcLine in place at chDel (outside double quotes); returns the field count.
int SplitString(char* pcLine, char chDel, char** ppString, int iMaxStrings, bool bRemoveSpace);
// Case-insensitive compare up to the end of the shorter string (a prefix is equal).
int StrCaseCmp(const char* pStr1, const char* pStr2);
// pcStr ends with pcEnd (case counts).
bool EndsWith(const char* pcStr, const char* pcEnd);
char* TrimSpacesBack(char* pS);

}  // namespace common

// In-place conversion to upper case.
char* strupr(char* str);
