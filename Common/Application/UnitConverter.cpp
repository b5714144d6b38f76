#include "Common/Application/UnitConverter.h"

#include "Common/Application/CommonSettings.h"
#include "Common/Application/Units.h"
#include "Common/MathEx.h"

namespace model {

namespace {

const char* const c_pcNone = " ";
const char* const c_pcDegC = "\xB0" "C";
const char* const c_pcDegF = "\xB0" "F";
const char* const c_pcDeg = "\xB0";

template <typename T, int N>
constexpr int Count(const T (&)[N])
{
    return N;
}

// The user's index for a category, or -1 for a category without a table.
int UserIndex(UnitCategory eUC, const settings::Units& units)
{
    switch (eUC) {
    case ucAltitude:
        return units.GetAltitude();
    case ucVario:
        return units.GetVario();
    case ucDistance:
        return units.GetDistance();
    case ucSpeed:
        return units.GetSpeed();
    case ucWindSpeed:
        return units.GetWindSpeed();
    case ucPressure:
        return units.GetPressure();
    case ucTemperature:
        return units.GetTemperature();
    case ucMass:
        return units.GetWeight();
    case ucArea:
        return units.GetArea();
    default:
        return -1;
    }
}

// The user's unit of a category, or uNone when the category has no table or
// the stored index lies outside it.
data::Units UserUnit(UnitCategory eUC, const settings::Units& units)
{
    const int i = UserIndex(eUC, units);
    const data::Units* pTable = nullptr;
    int iCount = 0;
    switch (eUC) {
    case ucAltitude:
        pTable = data::uAlt;
        iCount = Count(data::uAlt);
        break;
    case ucVario:
        pTable = data::uVspeed;
        iCount = Count(data::uVspeed);
        break;
    case ucDistance:
        pTable = data::uDist;
        iCount = Count(data::uDist);
        break;
    case ucSpeed:
        pTable = data::uSpeed;
        iCount = Count(data::uSpeed);
        break;
    case ucWindSpeed:
        pTable = data::uWind;
        iCount = Count(data::uWind);
        break;
    case ucPressure:
        pTable = data::uPress;
        iCount = Count(data::uPress);
        break;
    case ucTemperature:
        pTable = data::uTemp;
        iCount = Count(data::uTemp);
        break;
    case ucMass:
        pTable = data::uWeight;
        iCount = Count(data::uWeight);
        break;
    case ucArea:
        pTable = data::uArea;
        iCount = Count(data::uArea);
        break;
    default:
        return data::uNone;
    }
    if (i < 0 || i >= iCount) {
        return data::uNone;
    }
    return pTable[i];
}

// The SI unit of a category with a table.
data::Units DefaultUnit(UnitCategory eUC)
{
    switch (eUC) {
    case ucAltitude:
    case ucDistance:
        return data::uM;
    case ucVario:
    case ucSpeed:
    case ucWindSpeed:
        return data::uMps;
    case ucPressure:
        return data::uMbar;
    case ucTemperature:
        return data::uDegC;
    case ucMass:
        return data::uKg;
    case ucArea:
        return data::uM2;
    default:
        return data::uNone;
    }
}

// Entry i of a list of texts, or " " outside it.
template <int N>
const char* Pick(const char* const (&apc)[N], int i)
{
    return (i >= 0 && i < N) ? apc[i] : c_pcNone;
}

// Entry i of a list of glyph rows, or row 0 outside it.
template <int N>
uint8_t PickRow(const uint8_t (&aby)[N], int i)
{
    return (i >= 0 && i < N) ? aby[i] : 0;
}

}  // namespace

UnitConverter::UnitConverter() : m_achUnit()
{
    // Rows 1 to 20: one glyph of the unit font each.
    static const uint16_t c_auiGlyph[20] = {
        u'\u2601', u'\u2604', u'\u2611', u'\u2613', u'\u260E', u'\u2614', u'\u260F',
        u'\u2616', u'\u2617', u'\u2609', u'\u2615', u'\u2610', u'\u2619', u'\u261A',
        u'\u261B', u'\u261C', u'\u2622', u'\u2621', u'\u261D', u'\u261E'};
    for (int i = 0; i < 20; ++i) {
        m_achUnit[i + 1][0] = c_auiGlyph[i];
    }
    // Rows 21 to 27: plain text.
    static const char16_t* const c_apText[7] = {u"\u00B0", u"%", u"s", u"MHz", u"Hz", u"kg/m", u"min"};
    for (int i = 0; i < 7; ++i) {
        const char16_t* p = c_apText[i];
        for (int j = 0; j < c_iRowSize - 1 && p[j] != 0; ++j) {
            m_achUnit[21 + i][j] = static_cast<uint16_t>(p[j]);
        }
    }
}

float UnitConverter::Convert(float fVal, UnitCategory eUC, bool bDefToUser,
                             const settings::Units& units) const
{
    if (eUC == ucAngle) {
        return bDefToUser ? common::Deg(fVal) : common::Rad(fVal);
    }
    const data::Units eUser = UserUnit(eUC, units);
    if (eUser == data::uNone) {
        // No table for the category, or an index outside it: unchanged.
        return fVal;
    }
    const data::Units eSI = DefaultUnit(eUC);
    if (bDefToUser) {
        data::ConvertUnits(eSI, eUser, &fVal);
    } else {
        data::ConvertUnits(eUser, eSI, &fVal);
    }
    return fVal;
}

const char* UnitConverter::GetUnitString(UnitCategory eUC, const settings::Units& units) const
{
    const int i = UserIndex(eUC, units);
    switch (eUC) {
    case ucAltitude: {
        static const char* const apc[] = {"m", "ft"};
        return Pick(apc, i);
    }
    case ucVario: {
        // Feet per minute converts but has no text of its own.
        static const char* const apc[] = {"m/s", "kts", " "};
        return Pick(apc, i);
    }
    case ucDistance: {
        static const char* const apc[] = {"km", "nm", "mi"};
        return Pick(apc, i);
    }
    case ucSpeed: {
        static const char* const apc[] = {"km/h", "mph", "kts"};
        return Pick(apc, i);
    }
    case ucWindSpeed: {
        static const char* const apc[] = {"km/h", "mph", "kts", "m/s"};
        return Pick(apc, i);
    }
    case ucPressure: {
        static const char* const apc[] = {"hPa", "inHg"};
        return Pick(apc, i);
    }
    case ucTemperature: {
        static const char* const apc[] = {c_pcDegC, c_pcDegF};
        return Pick(apc, i);
    }
    case ucMass: {
        static const char* const apc[] = {"kg", "lb"};
        return Pick(apc, i);
    }
    case ucArea: {
        static const char* const apc[] = {"m2", "ft2"};
        return Pick(apc, i);
    }
    case ucTime:
        return "s";
    case ucFrequency:
        return "MHz";
    case ucFrequencyHz:
        return "Hz";
    case ucPercent:
        return "%";
    case ucAngle:
        return c_pcDeg;
    case ucBallastDumpRate:
        return " l/min";
    case ucTimeMin:
        return "min";
    default:
        return c_pcNone;
    }
}

const uint16_t* UnitConverter::GetUnit(UnitCategory eUC, const settings::Units& units) const
{
    const int i = UserIndex(eUC, units);
    uint8_t byRow = 0;
    switch (eUC) {
    case ucAltitude: {
        static const uint8_t aby[] = {4, 6};
        byRow = PickRow(aby, i);
        break;
    }
    case ucVario: {
        static const uint8_t aby[] = {2, 3};
        byRow = PickRow(aby, i);
        break;
    }
    case ucDistance: {
        static const uint8_t aby[] = {5, 7, 12};
        byRow = PickRow(aby, i);
        break;
    }
    case ucSpeed: {
        static const uint8_t aby[] = {1, 16, 3};
        byRow = PickRow(aby, i);
        break;
    }
    case ucWindSpeed: {
        static const uint8_t aby[] = {1, 16, 3, 2};
        byRow = PickRow(aby, i);
        break;
    }
    case ucPressure: {
        static const uint8_t aby[] = {17, 18};
        byRow = PickRow(aby, i);
        break;
    }
    case ucTemperature: {
        static const uint8_t aby[] = {14, 15};
        byRow = PickRow(aby, i);
        break;
    }
    case ucMass: {
        static const uint8_t aby[] = {8, 9};
        byRow = PickRow(aby, i);
        break;
    }
    case ucArea: {
        static const uint8_t aby[] = {19, 20};
        byRow = PickRow(aby, i);
        break;
    }
    case ucTime:
        byRow = 23;
        break;
    case ucFrequency:
        byRow = 24;
        break;
    case ucFrequencyHz:
        byRow = 25;
        break;
    case ucPercent:
        byRow = 22;
        break;
    case ucAngle:
        byRow = 21;
        break;
    case ucBallastDumpRate:
        byRow = 26;
        break;
    default:
        byRow = 0;
        break;
    }
    return m_achUnit[byRow];
}

const uint16_t* UnitConverter::GetUnit(uint8_t byInd) const
{
    return m_achUnit[byInd < c_iRows ? byInd : 0];
}

const char* UnitConverter::GetUnitDefault(UnitCategory eUC) const
{
    switch (eUC) {
    case ucAltitude:
    case ucDistance:
        return "m";
    case ucVario:
    case ucSpeed:
    case ucWindSpeed:
        return "m/s";
    case ucPressure:
        return "hPa";
    case ucTemperature:
        return c_pcDegC;
    case ucMass:
        return "kg";
    case ucArea:
        return "m2";
    case ucTime:
        return "s";
    case ucFrequency:
        return "MHz";
    case ucFrequencyHz:
        return "Hz";
    case ucPercent:
        return "%";
    case ucAngle:
        return c_pcDeg;
    default:
        return c_pcNone;
    }
}

uint16_t UnitConverter::GetUnitLen(UnitCategory eUC, const settings::Units& units) const
{
    switch (eUC) {
    case ucVario:
    case ucFrequency:
        return 3;
    case ucDistance:
    case ucFrequencyHz:
        return 2;
    case ucArea: {
        const data::Units e = UserUnit(eUC, units);
        if (e == data::uM2) {
            return 2;
        }
        return e == data::uSqFt ? 3 : 1;
    }
    case ucBallastDumpRate:
        return 4;
    default:
        return 1;
    }
}

}  // namespace model
