/*
 * Tests a unit converter that maps SI values to the unit a user picked in `settings::Units` for
 * each category, and back. For every choice it also checks the text, the glyph row and the length
 * the converter reports. A settings object is built per case, with only the category under test
 * changed from its initialized state. The tests then cover indices past each category's choices,
 * categories that have no choice table, rows fetched by number, and the fixed default texts.
 */
#include "Common/Application/UnitConverter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "Common/Application/CommonSettings.h"

namespace {

using namespace model;

void SetIndex(settings::Units& u, UnitCategory e, uint8_t by)
{
    // `FAIL()` only works in a function returning void, so it records the failure and leaves
    // `SetIndex` early, and the caller then gets a `Units` left at its initialized values.
    switch (e) {
    case ucAltitude:
        u.SetAltitude(by);
        break;
    case ucVario:
        u.SetVario(by);
        break;
    case ucDistance:
        u.SetDistance(by);
        break;
    case ucSpeed:
        u.SetSpeed(by);
        break;
    case ucWindSpeed:
        u.SetWindSpeed(by);
        break;
    case ucPressure:
        u.SetPressure(by);
        break;
    case ucTemperature:
        u.SetTemperature(by);
        break;
    case ucMass:
        u.SetWeight(by);
        break;
    case ucArea:
        u.SetArea(by);
        break;
    default:
        FAIL() << "no index for category " << e;
    }
}

settings::Units UnitsWith(UnitCategory e, uint8_t by)
{
    settings::Units u;
    // `Initialize` runs first so every category except the one set below keeps its initialized
    // choice, and each test depends on one category only.
    u.Initialize();
    SetIndex(u, e, by);
    return u;
}

// One user choice: the factor from SI (offset for temperature), its text and glyph.
struct Choice {
    UnitCategory eUC;
    uint8_t byIndex;
    double dFactor;
    double dOffset;
    const char* pcText;
    uint16_t uiGlyph;  // 0: empty row
    uint16_t uiLen;
};

// Each category lists its indices from 0 without gaps. A user value is SI times the factor plus
// the offset; for example, 100 m at altitude index 1 gives 100 / 0.3048 = 328.08 ft. Vario index 2
// still converts but has the text " " and glyph 0.
const Choice c_aChoice[] = {
    {ucAltitude, 0, 1.0, 0.0, "m", 0x2613, 1},
    {ucAltitude, 1, 1.0 / 0.3048, 0.0, "ft", 0x2614, 1},
    {ucVario, 0, 1.0, 0.0, "m/s", 0x2604, 3},
    {ucVario, 1, 3.6 / 1.852, 0.0, "kts", 0x2611, 3},
    {ucVario, 2, 196.8504, 0.0, " ", 0, 3},
    {ucDistance, 0, 0.001, 0.0, "km", 0x260E, 2},
    {ucDistance, 1, 1.0 / 1852.0, 0.0, "nm", 0x260F, 2},
    {ucDistance, 2, 1.0 / 1609.34, 0.0, "mi", 0x2610, 2},
    {ucSpeed, 0, 3.6, 0.0, "km/h", 0x2601, 1},
    {ucSpeed, 1, 2.236936, 0.0, "mph", 0x261C, 1},
    {ucSpeed, 2, 3.6 / 1.852, 0.0, "kts", 0x2611, 1},
    {ucWindSpeed, 0, 3.6, 0.0, "km/h", 0x2601, 1},
    {ucWindSpeed, 1, 2.236936, 0.0, "mph", 0x261C, 1},
    {ucWindSpeed, 2, 3.6 / 1.852, 0.0, "kts", 0x2611, 1},
    {ucWindSpeed, 3, 1.0, 0.0, "m/s", 0x2604, 1},
    {ucPressure, 0, 1.0, 0.0, "hPa", 0x2622, 1},
    {ucPressure, 1, 1.0 / 33.86389, 0.0, "inHg", 0x2621, 1},
    {ucTemperature, 0, 1.0, 0.0, "\xB0" "C", 0x261A, 1},
    {ucTemperature, 1, 1.8, 32.0, "\xB0" "F", 0x261B, 1},
    {ucMass, 0, 1.0, 0.0, "kg", 0x2616, 1},
    {ucMass, 1, 1.0 / 0.454, 0.0, "lb", 0x2617, 1},
    {ucArea, 0, 1.0, 0.0, "m2", 0x261D, 2},
    {ucArea, 1, 1.0 / 0.0929, 0.0, "ft2", 0x261E, 3},
};

TEST(UnitConverterTest, EveryChoiceConvertsBothWaysWithItsTexts)
{
    const UnitConverter conv;
    // The inputs include zero, a negative value and a large value, so both the absolute and the
    // relative part of the tolerance get used.
    const float afSI[] = {0.0f, 1.0f, -3.7f, 20.0f, 123.456f, 1013.25f, 5432.1f, 250000.0f};
    for (const Choice& c : c_aChoice) {
        SCOPED_TRACE(std::to_string(c.eUC) + "/" + std::to_string(c.byIndex));
        const settings::Units u = UnitsWith(c.eUC, c.byIndex);
        for (float fSI : afSI) {
            const float fUser = conv.Convert(fSI, c.eUC, true, u);
            const double dExpected = fSI * c.dFactor + c.dOffset;
            // The tolerance is relative (1e-6) plus an absolute 1e-5 for values near zero. At
            // 250000 m/s and 3.6, the expected value is 900000 and the allowed error is about 0.9.
            EXPECT_NEAR(fUser, dExpected, std::fabs(dExpected) * 1e-6 + 1e-5) << fSI;
            // Passing false runs the inverse conversion, from the user unit back to SI, and it
            // must land on the input within the same tolerance.
            const float fBack = conv.Convert(fUser, c.eUC, false, u);
            EXPECT_NEAR(fBack, fSI, std::fabs(fSI) * 1e-6 + 1e-5) << fSI;
        }
        EXPECT_STREQ(conv.GetUnitString(c.eUC, u), c.pcText);
        const uint16_t* pRow = conv.GetUnit(c.eUC, u);
        EXPECT_EQ(pRow[0], c.uiGlyph);
        // A non-empty row must hold exactly one glyph followed by a 0 terminator; an empty row is
        // only checked for its leading 0.
        if (c.uiGlyph != 0) {
            EXPECT_EQ(pRow[1], 0);
        }
        // `uiLen` is not the text length: "ft" expects 1, and every vario choice, "m/s" included,
        // expects 3.
        EXPECT_EQ(conv.GetUnitLen(c.eUC, u), c.uiLen);
    }
}

TEST(UnitConverterTest, EdgeValues)
{
    const UnitConverter conv;
    const settings::Units uF = UnitsWith(ucTemperature, 1);
    // 20 °C × 1.8 + 32 = 68 °F, and the inverse gives 20 again.
    EXPECT_FLOAT_EQ(conv.Convert(20.0f, ucTemperature, true, uF), 68.0f);
    EXPECT_FLOAT_EQ(conv.Convert(68.0f, ucTemperature, false, uF), 20.0f);
    // 3.6 / 1.852 = 1.943845 kts per m/s. The next line checks that 100 at vario index 2 divides
    // by 196.8504 to give 0.508 m/s.
    EXPECT_NEAR(conv.Convert(1.0f, ucVario, true, UnitsWith(ucVario, 1)), 1.943845f, 1e-6f);
    EXPECT_NEAR(conv.Convert(100.0f, ucVario, false, UnitsWith(ucVario, 2)), 0.508f, 1e-6f);
    const float fInHg = conv.Convert(1013.25f, ucPressure, true, UnitsWith(ucPressure, 1));
    // 1013.25 / 33.86389 = 29.9212 inHg, which rounds to 2992 hundredths.
    EXPECT_EQ(std::lround(fInHg * 100.0f), 2992);

    // The degree sign is one Latin-1 byte, not UTF-8.
    const char* pc = conv.GetUnitString(ucTemperature, UnitsWith(ucTemperature, 0));
    ASSERT_EQ(std::strlen(pc), 2u);
    EXPECT_EQ(static_cast<unsigned char>(pc[0]), 0xB0);
    EXPECT_EQ(pc[1], 'C');
}

// The largest valid index is 3 (wind speed), so 4, 7 and 255 are past every category's table. Each
// leaves the value unchanged, gives the text " " and gives an empty glyph row.
TEST(UnitConverterTest, IndexOutOfRangeStaysSI)
{
    const UnitConverter conv;
    const UnitCategory aeUC[] = {ucAltitude, ucVario,       ucDistance, ucSpeed, ucWindSpeed,
                                 ucPressure, ucTemperature, ucMass,     ucArea};
    for (UnitCategory e : aeUC) {
        for (uint8_t by : {uint8_t(4), uint8_t(7), uint8_t(255)}) {
            SCOPED_TRACE(std::to_string(e) + "/" + std::to_string(by));
            const settings::Units u = UnitsWith(e, by);
            EXPECT_EQ(conv.Convert(42.5f, e, true, u), 42.5f);
            EXPECT_EQ(conv.Convert(42.5f, e, false, u), 42.5f);
            EXPECT_STREQ(conv.GetUnitString(e, u), " ");
            EXPECT_EQ(conv.GetUnit(e, u)[0], 0);
        }
    }
    // An out-of-range area index reports length 1, while area index 1 reports 3.
    EXPECT_EQ(conv.GetUnitLen(ucArea, UnitsWith(ucArea, 2)), 1);
}

// Categories without a choice table pass values through unchanged in both directions. `ucAngle` is
// the exception: it converts radians to degrees, so π gives 180 and 90 gives π/2.
TEST(UnitConverterTest, CategoriesWithoutATable)
{
    const UnitConverter conv;
    settings::Units u;
    u.Initialize();
    const UnitCategory aeSame[] = {ucNoUnit,   ucLast,    ucTime,           ucFrequency,
                                   ucFrequencyHz, ucPercent, ucBallastDumpRate, ucTimeMin,
                                   static_cast<UnitCategory>(99)};
    for (UnitCategory e : aeSame) {
        EXPECT_EQ(conv.Convert(-17.25f, e, true, u), -17.25f) << e;
        EXPECT_EQ(conv.Convert(-17.25f, e, false, u), -17.25f) << e;
    }
    EXPECT_NEAR(conv.Convert(3.14159265f, ucAngle, true, u), 180.0f, 1e-4f);
    EXPECT_NEAR(conv.Convert(90.0f, ucAngle, false, u), 1.5707963f, 1e-6f);

    struct Text {
        UnitCategory e;
        const char* pcText;
        const char16_t* pGlyphs;
        uint16_t uiLen;
    };
    // Out-of-range values (18 and -1) fall back to the text " ", an empty row and length 1, the
    // same as `ucNoUnit`.
    const Text aText[] = {
        {ucNoUnit, " ", u"", 1},
        {ucLast, " ", u"", 1},
        {ucTime, "s", u"s", 1},
        {ucFrequency, "MHz", u"MHz", 3},
        {ucFrequencyHz, "Hz", u"Hz", 2},
        {ucPercent, "%", u"%", 1},
        {ucAngle, "\xB0", u"\u00B0", 1},
        {ucBallastDumpRate, " l/min", u"kg/m", 4},
        {ucTimeMin, "min", u"", 1},
        {static_cast<UnitCategory>(18), " ", u"", 1},
        {static_cast<UnitCategory>(-1), " ", u"", 1},
    };
    for (const Text& t : aText) {
        SCOPED_TRACE(t.e);
        EXPECT_STREQ(conv.GetUnitString(t.e, u), t.pcText);
        const uint16_t* pRow = conv.GetUnit(t.e, u);
        size_t i = 0;
        // The glyphs are compared up to the expected terminator, and then the row must end at that
        // same point, so extra glyphs fail.
        for (; t.pGlyphs[i] != 0; ++i) {
            EXPECT_EQ(pRow[i], t.pGlyphs[i]);
        }
        EXPECT_EQ(pRow[i], 0);
        EXPECT_EQ(conv.GetUnitLen(t.e, u), t.uiLen);
    }
}

TEST(UnitConverterTest, RowsByNumberAndDefaults)
{
    const UnitConverter conv;
    // Rows can also be fetched by number: row 0 is empty, rows 28 and 255 are empty, and row 27
    // spells "min".
    EXPECT_EQ(conv.GetUnit(uint8_t(0))[0], 0);
    EXPECT_EQ(conv.GetUnit(uint8_t(1))[0], 0x2601);
    EXPECT_EQ(conv.GetUnit(uint8_t(10))[0], 0x2609);
    EXPECT_EQ(conv.GetUnit(uint8_t(20))[0], 0x261E);
    const uint16_t* p27 = conv.GetUnit(uint8_t(27));
    // The `uint16_t` row is reinterpreted as `char16_t` so it can be compared as a whole string.
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(p27)), u"min");
    EXPECT_EQ(conv.GetUnit(uint8_t(28))[0], 0);
    EXPECT_EQ(conv.GetUnit(uint8_t(255))[0], 0);

    struct Default {
        UnitCategory e;
        const char* pc;
    };
    // The defaults are fixed SI texts that do not depend on settings: distance defaults to "m" and
    // speed to "m/s", even though user index 0 for them is "km" and "km/h". `ucBallastDumpRate`
    // and `ucTimeMin` default to " ".
    const Default aDefault[] = {
        {ucAltitude, "m"},     {ucDistance, "m"},   {ucVario, "m/s"},         {ucSpeed, "m/s"},
        {ucWindSpeed, "m/s"},  {ucPressure, "hPa"}, {ucTemperature, "\xB0" "C"}, {ucMass, "kg"},
        {ucArea, "m2"},        {ucTime, "s"},       {ucFrequency, "MHz"},     {ucFrequencyHz, "Hz"},
        {ucPercent, "%"},      {ucAngle, "\xB0"},   {ucNoUnit, " "},          {ucBallastDumpRate, " "},
        {ucTimeMin, " "},      {ucLast, " "},
    };
    for (const Default& d : aDefault) {
        EXPECT_STREQ(conv.GetUnitDefault(d.e), d.pc) << d.e;
    }
}

}  // namespace
