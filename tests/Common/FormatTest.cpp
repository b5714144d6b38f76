/*
 * Tests the text helpers: numbers rounded to a count of decimals, where negative counts round to
 * tens or hundreds; azimuths and latitude or longitude in degree forms; NMEA coordinates, times
 * and dates; byte sizes; parsing of floats, ints and hex; and C-string helpers. Most format calls
 * return text that the tests compare at once, because Format(float, int) reuses one buffer that
 * the degrees-only angle form also overwrites. Values that are infinite, not a number, or whole
 * numbers no int can hold come back as three dashes.
 */
#include "Common/Format.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "Common/MathEx.h"

using namespace common;

namespace {

// The angle functions take radians, so this turns degrees into the float they expect.
float RadF(double dDeg) {
    return static_cast<float>(Rad(dDeg));
}

}  // namespace

// ---------------------------------------------------------------------------
// Numbers.

TEST(FormatNumber, FixedPointTable) {
    // At zero decimals, halves round up, so 2.5 gives 3, -2.5 gives -2 and -0.5 gives 0. With
    // decimals, a minus sign stays on a value that rounds to zero: -0.04 at one decimal shows
    // -0.0. A negative count rounds to tens or hundreds, so -1250 at -2 gives -1300. A count of 12
    // shows nine decimals.
    struct Case {
        float f;
        int nDec;
        const char* pcText;
    } cases[] = {
        {2.0f, 0, "2"},          {-2.5f, 0, "-2"},        {2.5f, 0, "3"},          {-0.5f, 0, "0"},
        {0.5f, 0, "1"},          {-2.6f, 0, "-3"},        {0.25f, 1, "0.3"},       {-0.04f, 1, "-0.0"},
        {1.995f, 2, "2.00"},     {-0.5f, 1, "-0.5"},      {0.0012f, 4, "0.0012"},  {0.0f, 2, "0.00"},
        {-0.004f, 2, "-0.00"},   {9.996f, 2, "10.00"},    {-9.996f, 2, "-10.00"},  {99.96f, 1, "100.0"},
        {7.0f, 1, "7.0"},        {0.05f, 1, "0.1"},       {3.14159f, 3, "3.142"},  {-3.14159f, 4, "-3.1416"},
        {12.5f, 1, "12.5"},      {-12.34f, 3, "-12.340"}, {1234.0f, -2, "1200"},   {-1234.0f, -2, "-1200"},
        {1250.0f, -2, "1300"},   {-1250.0f, -2, "-1300"}, {-40.0f, -2, "0"},       {12345.678f, -1, "12350"},
        {-5.0f, -1, "-10"},      {4.9f, -1, "0"},         {1.5f, 12, "1.500000000"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(Format(c.f, c.nDec), c.pcText) << c.f << " " << c.nDec;
    }
}

TEST(FormatNumber, ExtremeValuesStayWithinTheBuffer) {
    const float af[] = {1e30f, -1e30f, FLT_MAX, std::numeric_limits<float>::infinity(),
                        std::numeric_limits<float>::quiet_NaN()};
    for (float f : af) {
        for (int n = -12; n <= 12; ++n) {
            const char* pc = Format(f, n);
            ASSERT_NE(pc, nullptr);
            EXPECT_LT(std::strlen(pc), 25u);
        }
    }
    // At zero decimals 3e9 shows dashes, but at -3 it shows all its digits.
    EXPECT_STREQ(Format(3e9f, -3), "3000000000");
}

// A value that is infinite or no number is no number to show: dashes, whatever the form.
TEST(FormatNumber, InfiniteOrNoNumberShowsDashes) {
    const float c_fInf = std::numeric_limits<float>::infinity();
    const float af[] = {c_fInf, -c_fInf, std::numeric_limits<float>::quiet_NaN(),
                        -std::numeric_limits<float>::quiet_NaN()};
    // chDeg is passed as the degree character of the angle forms.
    const char chDeg = static_cast<char>(0xB0);
    for (float f : af) {
        for (int n : {-2, 0, 1, 3}) {
            EXPECT_STREQ(Format(f, n), "---") << f << " " << n;
        }
        EXPECT_STREQ(FormatAzimuth(f), "---") << f;
        for (AngleFormat e : {afD, afDM, afDMS}) {
            EXPECT_STREQ(Format(f, 'N', 'S', chDeg, e), "---") << f << " " << e;
        }
    }
}

// A whole number shown that no int holds is no number to show either: dashes, never the
// int's limit; the largest that fits are still numbers.
TEST(FormatNumber, WholeNumbersBeyondAnIntShowDashes) {
    struct Case {
        float f;
        int nDec;
        const char* pcText;
    };
    // 2147483648 is 2^31, one past the largest int, so it shows dashes. 2147483520, the largest
    // float below 2^31, still shows as a number.
    const Case cases[] = {
        {1e30f, 0, "---"},          {-1e30f, 0, "---"},        {3e9f, 0, "---"},
        {-3e9f, 0, "---"},          {2147483648.0f, 0, "---"}, {-2147483648.0f, 0, "---"},
        {1e30f, 2, "---"},          {-1e30f, 1, "---"},        {FLT_MAX, 1, "---"},
        {1e30f, -2, "---"},         {-1e30f, -9, "---"},       {2147483520.0f, 0, "2147483520"},
        {-2147483520.0f, 0, "-2147483520"}, {3e9f, -3, "3000000000"},   {2147483520.0f, 1, "2147483520.0"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(Format(c.f, c.nDec), c.pcText) << c.f << " " << c.nDec;
    }
    const char chDeg = static_cast<char>(0xB0);
    // In degrees, 4e7 radians is about 2.29e9, past the int limit. The 3e7 checked below is about
    // 1.72e9 degrees, which fits.
    for (float f : {1e30f, -1e30f, 4e7f}) {
        EXPECT_STREQ(FormatAzimuth(f), "---") << f;
        for (AngleFormat e : {afD, afDM, afDMS}) {
            EXPECT_STREQ(Format(f, 'N', 'S', chDeg, e), "---") << f << " " << e;
        }
        EXPECT_STREQ(FormatNmeaLatitude(f), "---") << f;
        EXPECT_STREQ(FormatNmeaLatitudeQKA(f), "---") << f;
        EXPECT_STREQ(FormatNmeaLongitude(f), "---") << f;
        EXPECT_STREQ(FormatNmeaLongitudeQKA(f), "---") << f;
    }
    // An angle of many turns whose degrees an int holds is still shown.
    EXPECT_STRNE(FormatAzimuth(3e7f), "---");
}

TEST(FormatNumber, Azimuth) {
    // Azimuths round to whole degrees shown with three digits, and north shows as 360: 0.4 degrees
    // rounds to 360, 0.6 to 001, and 359.6 up to 360.
    EXPECT_STREQ(FormatAzimuth(0.0f), "360");
    EXPECT_STREQ(FormatAzimuth(RadF(359.6)), "360");
    EXPECT_STREQ(FormatAzimuth(RadF(45.0)), "045");
    EXPECT_STREQ(FormatAzimuth(RadF(0.4)), "360");
    EXPECT_STREQ(FormatAzimuth(RadF(0.6)), "001");
    EXPECT_STREQ(FormatAzimuth(RadF(359.4)), "359");
    EXPECT_STREQ(FormatAzimuth(RadF(180.0)), "180");
    EXPECT_LT(std::strlen(FormatAzimuth(1e30f)), 8u);
}

TEST(FormatNumber, Angles) {
    const char chDeg = static_cast<char>(0xB0);
    const float fA = RadF(46.0512);
    // 46.0512 degrees splits into 46 degrees and 3.072 minutes, and 0.072 minutes is 4.32 seconds,
    // shown as 04.
    EXPECT_STREQ(Format(fA, 'N', 'S', chDeg, afDMS), "N 046\xB0" "03'04\"");
    EXPECT_STREQ(Format(fA, 'N', 'S', chDeg, afDM), "N 046\xB0" "03.07'");
    EXPECT_STREQ(Format(fA, 'N', 'S', chDeg, afD), "N 46.0512");
    // The degrees-only form reuses Format(float, int) and overwrites its buffer.
    EXPECT_STREQ(Format(0.0f, 2), "0.00");

    const float fW = RadF(-10.2583);
    // After the float round trip, 10.2583 degrees holds about 15.498 minutes, shown as 15.49, and
    // the seconds show as 29, so minutes and seconds are cut, not rounded. A negative value takes
    // the second letter.
    EXPECT_STREQ(Format(fW, 'E', 'W', chDeg, afDMS), "W 010\xB0" "15'29\"");
    EXPECT_STREQ(Format(fW, 'E', 'W', chDeg, afDM), "W 010\xB0" "15.49'");
    EXPECT_STREQ(Format(fW, 'E', 'W', chDeg, afD), "W 10.2583");
    EXPECT_STREQ(Format(0.0f, 'E', 'W', '*', afDMS), "E 000*00'00\"");

    const float af[] = {1e30f, -1e30f, std::numeric_limits<float>::quiet_NaN()};
    for (float f : af) {
        EXPECT_LT(std::strlen(Format(f, 'N', 'S', chDeg, afDMS)), 64u);
        EXPECT_LT(std::strlen(Format(f, 'N', 'S', chDeg, afD)), 64u);
    }
}

// ---------------------------------------------------------------------------
// Times, dates and sizes.

TEST(FormatTime, SecondsAndMinutes) {
    // The first flag adds seconds and the second pads hours to two digits. 3725 s is 1 h 2 min 5
    // s, so without seconds it shows 01:02 or 1:02. Hours do not wrap: 0xFFFFFFFF seconds gives
    // 1193046 hours.
    EXPECT_STREQ(FormatSecs(3725, true, true), "01:02:05");
    EXPECT_STREQ(FormatSecs(3725, true, false), "1:02:05");
    EXPECT_STREQ(FormatSecs(3725, false, true), "01:02");
    EXPECT_STREQ(FormatSecs(3725, false, false), "1:02");
    EXPECT_STREQ(FormatSecs(3599, false, true), "00:59");
    EXPECT_STREQ(FormatSecs(360000, true, true), "100:00:00");
    EXPECT_STREQ(FormatSecs(0xFFFFFFFFu, true, true), "1193046:28:15");
    // Only the minutes within the hour appear: 3725 s is 62 min 5 s and shows as 02:05.
    EXPECT_STREQ(FormatMinSecs(3725), "02:05");
    EXPECT_STREQ(FormatMinSecs(7199), "59:59");
    EXPECT_STREQ(FormatMinSecs(0), "00:00");
}

TEST(FormatTime, Dates) {
    const JulianDay jd(2024, 3, 5);
    EXPECT_STREQ(FormatDate(jd, dfDDMMYY), "05.03.24");
    EXPECT_STREQ(FormatDate(jd, dfDDMMYYYY), "05.03.2024");
    EXPECT_STREQ(FormatDate(JulianDay(2000, 12, 31), dfDDMMYY), "31.12.00");
    // Values that match no date format give the fixed text Inv. fmt.
    EXPECT_STREQ(FormatDate(jd, static_cast<DateFormat>(7)), "Inv. fmt");
    EXPECT_STREQ(FormatDate(jd, static_cast<DateFormat>(-1)), "Inv. fmt");
    EXPECT_STREQ(FormatNmeaDate(jd), "050324");
    // 45296 is 12*3600 + 34*60 + 56, shown as hhmmss.
    EXPECT_STREQ(FormatNmeaTime(45296), "123456");
    EXPECT_STREQ(FormatNmeaTime(0), "000000");
    // Very many hours are cut to the buffer.
    EXPECT_STREQ(FormatNmeaTime(0xFFFFFFFFu), "1193046");
}

TEST(FormatTime, DigitalSize) {
    // Sizes step by 1000 and keep three significant digits: 1500 is 1.50 kB and 25000 is 25.0 kB.
    // 999500 rounds to 1000 kB and does not move up to MB.
    struct Case {
        uint32_t ui;
        const char* pcText;
    } cases[] = {
        {0, "0 B"},          {999, "999 B"},          {1000, "1.00 kB"},         {1500, "1.50 kB"},
        {10000, "10.0 kB"},  {25000, "25.0 kB"},      {999500, "1000 kB"},       {1000000, "1.00 MB"},
        {123456789, "123 MB"}, {1000000000, "1.00 GB"}, {0xFFFFFFFFu, "4.29 GB"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(FormatDigitalSize(c.ui), c.pcText) << c.ui;
    }
}

// ---------------------------------------------------------------------------
// NMEA coordinates and conversions.

TEST(FormatNmea, Coordinates) {
    // 0.5 rad is 28.6479 degrees, which is 28 degrees and 38.873 minutes. Latitude has two degree
    // digits and longitude three, and the QKA forms drop the comma before the letter.
    EXPECT_STREQ(FormatNmeaLatitude(-0.5f), "2838.873,S");
    EXPECT_STREQ(FormatNmeaLatitude(0.5f), "2838.873,N");
    EXPECT_STREQ(FormatNmeaLatitudeQKA(0.5f), "2838.873N");
    EXPECT_STREQ(FormatNmeaLongitudeQKA(0.5f), "02838.873E");
    EXPECT_STREQ(FormatNmeaLongitude(-0.5f), "02838.873,W");
    EXPECT_STREQ(FormatNmeaLongitude(0.0f), "00000.000,E");
    // Truncated, never rounded up into the next minute.
    EXPECT_STREQ(FormatNmeaLatitude(RadF(10.0 + 59.9996 / 60.0)), "1059.999,N");

    const float af[] = {1e30f, -1e30f, std::numeric_limits<float>::quiet_NaN(),
                        std::numeric_limits<float>::infinity()};
    for (float f : af) {
        EXPECT_LT(std::strlen(FormatNmeaLatitude(f)), 16u);
        EXPECT_LT(std::strlen(FormatNmeaLongitudeQKA(f)), 16u);
    }
}

TEST(FormatNmea, DegreesMinutesConversions) {
    // 4603.072 means 46 degrees and 3.072 minutes, which is 46.0512 degrees. The sign covers the
    // whole value, so -1230 is -12.5 degrees and -30 is -0.5.
    EXPECT_NEAR(ConvertDDMMmmmToRad(4603.072f), RadF(46.0512), 1e-6f);
    EXPECT_NEAR(ConvertDDMMmmmToRad(-4603.072f), -RadF(46.0512), 1e-6f);
    EXPECT_NEAR(ConvertDDMMmmmToRad(-1230.0f), -RadF(12.5), 1e-6f);
    EXPECT_NEAR(ConvertDDMMmmmToRad(-30.0f), -RadF(0.5), 1e-6f);
    EXPECT_NEAR(ConvertRadToDDMMmmm(RadF(46.0512)), 4603.072f, 1e-3f);
    EXPECT_NEAR(ConvertRadToDDMMmmm(-RadF(12.5)), -1230.0f, 1e-3f);
    EXPECT_NEAR(ConvertRadToDDMMmmm(RadF(-0.5)), -30.0f, 1e-3f);
    EXPECT_TRUE(std::isfinite(ConvertDDMMmmmToRad(1e30f)));
    EXPECT_TRUE(std::isfinite(ConvertRadToDDMMmmm(1e30f)));
}

TEST(FormatNmea, DateTimeKey) {
    // The key is (day*1300 + month*100 + two-digit year) * 86400 + seconds. Since month*100 + year
    // is at most 1299, the day term never overlaps it. Day 31, month 12, year 99 at 86399 s gives
    // 41599 * 86400 + 86399 = 3594239999, inside 32 bits.
    EXPECT_EQ(ConvertToDateTime(JulianDay(2024, 3, 5), 3600), (5u * 1300u + 3u * 100u + 24u) * 86400u + 3600u);
    EXPECT_EQ(ConvertToDateTime(JulianDay(2099, 12, 31), 86399), 3594239999u);
    // Day, month and two-digit year pack without overlap: every day of a century has its own key.
    std::set<uint32_t> keys;
    // Each day of the century is visited once, so any repeated key would leave the set smaller
    // than the day count.
    for (uint32_t ui = JulianDay::Create(2000, 1, 1); ui <= JulianDay::Create(2099, 12, 31); ++ui) {
        keys.insert(ConvertToDateTime(JulianDay(ui), 0));
    }
    EXPECT_EQ(keys.size(), JulianDay::Create(2099, 12, 31) - JulianDay::Create(2000, 1, 1) + 1);
}

// ---------------------------------------------------------------------------
// Parsing.

TEST(FormatParse, StrToFloat) {
    // A comma works as the decimal point, leading blanks and tabs are skipped, and parsing stops
    // at the first byte that fits no number. A blank may follow the E, and an E without digits is
    // ignored, so 1.5Ex gives 1.5.
    struct Case {
        const char* pc;
        float f;
    } cases[] = {
        {"  -12,75", -12.75f}, {"1.5E2", 150.0f}, {"12.5 m", 12.5f},   {"abc", 0.0f},      {"", 0.0f},
        {"   ", 0.0f},         {"+3", 3.0f},      {".5", 0.5f},        {"1.5e-2", 0.015f}, {"1.5E 2", 150.0f},
        {"1E", 1.0f},          {"1.5Ex", 1.5f},   {"-", 0.0f},         {"\t7", 7.0f},      {"12\xB0", 12.0f},
        {"\xB0" "12", 0.0f},   {"0e99999999999", 0.0f},
        {"0.1234567890123456789012345678901234567890", 0.12345679f},
        {"12345678901234", 12345678901234.0f},
        {"-99999999999999999999.5", -1e20f},
        {"1e-999", 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(StrToFloat(c.pc), c.f) << c.pc;
    }
    // Out of range is bounded to the largest float.
    EXPECT_EQ(StrToFloat("1e999"), FLT_MAX);
    EXPECT_EQ(StrToFloat("-1e999"), -FLT_MAX);
    EXPECT_EQ(StrToFloat(std::string(400, '9').c_str()), FLT_MAX);
    // Underflow gives 0, even after 400 digits.
    EXPECT_EQ(StrToFloat((std::string(400, '9') + "e-999").c_str()), 0.0f);
    EXPECT_EQ(StrToFloat(nullptr), 0.0f);
}

// Text without a digit gives the default. Values past the int range stick at INT_MAX or INT_MIN.
// Byte 0xA0 is not skipped as a blank, so that case returns the default.
TEST(FormatParse, StrToInt) {
    struct Case {
        const char* pc;
        int iDefault;
        int i;
    } cases[] = {
        {"x", 7, 7},
        {"-", 7, 7},
        {"", 3, 3},
        {"  ", 3, 3},
        {"  42abc", 0, 42},
        {"-17", 0, -17},
        {"+5", 0, 5},
        {"\t\n 8", 0, 8},
        {"2147483647", 0, INT_MAX},
        {"2147483648", 0, INT_MAX},
        {"-2147483648", 0, INT_MIN},
        {"-2147483649", 0, INT_MIN},
        {"99999999999", 0, INT_MAX},
        {"-99999999999999999999999999999999", 0, INT_MIN},
        {"0000000000000000000000000000012", 0, 12},
        {"\xA0" "5", 9, 9},
        {"5\xE4", 9, 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StrToInt(c.pc, c.iDefault), c.i) << c.pc;
    }
    EXPECT_EQ(StrToInt(nullptr, 4), 4);
}

TEST(FormatParse, Hex) {
    // The second argument demands a 0x or 0X prefix, so with it set, 1A gives 0. With it clear,
    // 0x1A stops at the x and gives 0.
    EXPECT_EQ(HexToUInt32("1A2b", false), 0x1A2Bu);
    EXPECT_EQ(HexToUInt32("1A", true), 0u);
    EXPECT_EQ(HexToUInt32("0x1A", true), 0x1Au);
    EXPECT_EQ(HexToUInt32("0X1a", true), 0x1Au);
    EXPECT_EQ(HexToUInt32("  ff", false), 0xFFu);
    // Nine digits are more than 32 bits hold, so the first digit is shifted out, leaving
    // 0x23456789.
    EXPECT_EQ(HexToUInt32("123456789", false), 0x23456789u);
    EXPECT_EQ(HexToUInt32("", false), 0u);
    EXPECT_EQ(HexToUInt32("xyz", false), 0u);
    EXPECT_EQ(HexToUInt32("0x", true), 0u);
    EXPECT_EQ(HexToUInt32("0x1A", false), 0u);
    EXPECT_EQ(HexToUInt32("DDA85A\xB0", false), 0xDDA85Au);

    // Each hex digit of either case maps to its value, and any other byte maps to 255.
    EXPECT_EQ(GetByteFromAscii('0'), 0);
    EXPECT_EQ(GetByteFromAscii('9'), 9);
    EXPECT_EQ(GetByteFromAscii('A'), 10);
    EXPECT_EQ(GetByteFromAscii('F'), 15);
    EXPECT_EQ(GetByteFromAscii('a'), 10);
    EXPECT_EQ(GetByteFromAscii('f'), 15);
    EXPECT_EQ(GetByteFromAscii('g'), 255);
    EXPECT_EQ(GetByteFromAscii('G'), 255);
    EXPECT_EQ(GetByteFromAscii(static_cast<char>(0xB0)), 255);
}

// ---------------------------------------------------------------------------
// Strings.

TEST(FormatString, CopyString) {
    char ac[8];
    std::memset(ac, 'X', sizeof(ac));
    // At most iN - 1 characters are copied, followed by a terminator, so 4 gives hel and leaves
    // ac[4] untouched.
    EXPECT_EQ(CopyString(ac, "hello world", 4), ac);
    EXPECT_STREQ(ac, "hel");
    EXPECT_EQ(ac[4], 'X');  // nothing written past iN
    EXPECT_STREQ(CopyString(ac, "hi", 8), "hi");

    std::memset(ac, 'X', sizeof(ac));
    // A count of zero or below writes nothing at all.
    EXPECT_EQ(CopyString(ac, "hi", 0), ac);
    EXPECT_EQ(CopyString(ac, "hi", -5), ac);
    for (char c : ac) {
        EXPECT_EQ(c, 'X');
    }
    EXPECT_STREQ(CopyString(ac, nullptr, 8), "");
    EXPECT_EQ(CopyString(nullptr, "hi", 8), nullptr);
    EXPECT_STREQ(CopyString(ac, "abc", 1), "");
}

TEST(FormatString, DuplicateString) {
    const char* pcSrc = "Alps 2024";
    // The copy is a new block that the caller frees with std::free. An empty string still gets a
    // block, and a null gives null.
    char* pc = DuplicateString(pcSrc);
    ASSERT_NE(pc, nullptr);
    EXPECT_NE(pc, pcSrc);
    EXPECT_STREQ(pc, pcSrc);
    std::free(pc);
    pc = DuplicateString("");
    ASSERT_NE(pc, nullptr);
    EXPECT_STREQ(pc, "");
    std::free(pc);
    EXPECT_EQ(DuplicateString(nullptr), nullptr);
}

namespace {

// One row holds the line, its delimiter, the most fields allowed, whether blanks are dropped, and
// the fields expected.
struct SplitCase {
    const char* pcLine;
    char chDel;
    int iMax;
    bool bRemoveSpace;
    std::vector<std::string> fields;
};

}  // namespace

TEST(FormatString, SplitString) {
    // Quotes keep delimiters inside a field and are removed. Text between a closing quote and the
    // next delimiter is dropped, as b"c gives b. Once iMax is reached, the last field keeps the
    // rest of the line, and a trailing delimiter gives an empty last field.
    const SplitCase cases[] = {
        {"a,\"b,c\",d", ',', 20, false, {"a", "b,c", "d"}},
        {"a,,b", ',', 20, false, {"a", "", "b"}},
        {"a,b,c", ',', 3, false, {"a", "b", "c"}},
        {"a,b,c", ',', 2, false, {"a", "b,c"}},
        {"a,b,", ',', 20, false, {"a", "b", ""}},
        {"", ',', 20, false, {""}},
        // Unbalanced quote: the rest of the line is one field without its quote.
        {"a,\"b,c", ',', 20, false, {"a", "b,c"}},
        {"\"", ',', 20, false, {""}},
        // A blank inside quotes ends the field when blanks are removed.
        {"\"a b\",c", ',', 20, true, {"a", "c"}},
        {"\"a b\",c", ',', 20, false, {"a b", "c"}},
        {"name,code,country\r\n", ',', 20, true, {"name", "code", "country"}},
        {"a b,c", ',', 20, false, {"a b", "c"}},
        {"file.cup", '.', 2, false, {"file", "cup"}},
        {"a.b.c", '.', 2, false, {"a", "b.c"}},
        {"\"x\"", ',', 20, false, {"x"}},
        {"a,\"b\"c,d", ',', 20, false, {"a", "b", "d"}},
        {"\"Name\xE4\",\"DE\"", ',', 20, true, {"Name\xE4", "DE"}},
    };
    for (const SplitCase& c : cases) {
        std::string line(c.pcLine);
        // SplitString cuts the line in place, so it gets a writable, terminated copy.
        std::vector<char> buf(line.begin(), line.end());
        buf.push_back('\0');
        char* ap[20] = {};
        const int n = SplitString(buf.data(), c.chDel, ap, c.iMax, c.bRemoveSpace);
        ASSERT_EQ(n, static_cast<int>(c.fields.size())) << c.pcLine;
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(std::string(ap[i]), c.fields[i]) << c.pcLine << " field " << i;
        }
    }
}

TEST(FormatString, SplitStringRefusesWithoutRoom) {
    char acLine[] = "a,b";
    char* ap[2] = {};
    EXPECT_EQ(SplitString(acLine, ',', nullptr, 5, false), 0);
    // Fewer than two slots, no slot array, or no line gives 0 and leaves the line unchanged.
    EXPECT_EQ(SplitString(acLine, ',', ap, 1, false), 0);
    EXPECT_EQ(SplitString(acLine, ',', ap, 0, false), 0);
    EXPECT_STREQ(acLine, "a,b");
    EXPECT_EQ(SplitString(nullptr, ',', ap, 2, false), 0);
}

// The comparison stops at the end of the shorter string, so a prefix or an empty string matches
// anything. Bytes above 127 compare as unsigned values and are not case-folded, so 0xE4 sorts
// after 0xC4 and after a.
TEST(FormatString, StrCaseCmp) {
    struct Case {
        const char* pc1;
        const char* pc2;
        int i;
    } cases[] = {
        {"abc", "ABCD", 0}, {"abd", "ABC", 1},     {"", "anything", 0}, {"anything", "", 0},
        {"IGC", "igcfile", 0}, {"abc", "abd", -1}, {"cup", "CUP", 0},   {"\xE4", "\xC4", 1},
        {"a", "\xE4", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StrCaseCmp(c.pc1, c.pc2), c.i) << c.pc1 << " / " << c.pc2;
    }
}

TEST(FormatString, TrimAndUpper) {
    // Trailing blanks, tabs, CR and LF are cut in place, and the same pointer comes back. Byte
    // 0xA0 stays.
    char ac1[] = "abc  \t\r\n";
    EXPECT_STREQ(TrimSpacesBack(ac1), "abc");
    char ac2[] = "    ";
    EXPECT_EQ(TrimSpacesBack(ac2), ac2);
    EXPECT_STREQ(ac2, "");
    char ac3[] = "";
    EXPECT_STREQ(TrimSpacesBack(ac3), "");
    char ac4[] = "a b";
    EXPECT_STREQ(TrimSpacesBack(ac4), "a b");
    char ac5[] = "ab\xA0";
    EXPECT_STREQ(TrimSpacesBack(ac5), "ab\xA0");
    EXPECT_EQ(TrimSpacesBack(nullptr), nullptr);

    // strupr raises ASCII letters only and leaves all other bytes as they are.
    char ac6[] = "abc\xE4x-1";
    EXPECT_EQ(strupr(ac6), ac6);
    EXPECT_STREQ(ac6, "ABC\xE4X-1");
}
