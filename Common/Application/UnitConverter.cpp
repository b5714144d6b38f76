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

// A unit the user can choose: its text, its glyph row (0 for none) and, when
// it differs from its category's, its layout width.
struct Choice {
    const char* pcText;
    uint8_t byRow;
    uint16_t uiLen;
};

// One category: where the user's index is stored, the units it selects (for
// conversion) and their texts and rows in the same order; the SI unit; the
// text and row of a category without a choice; the layout width.
struct Category {
    UnitCategory eUC;
    uint8_t (settings::Units::*pfnIndex)() const;
    const data::Units* pUnits;
    int iUnits;
    const Choice* pChoices;
    int iChoices;
    data::Units eSI;
    const char* pcSI;
    const char* pcText;
    uint8_t byRow;
    uint16_t uiLen;
};

const Choice c_aAltitude[] = {{"m", 4, 0}, {"ft", 6, 0}};
// Feet per minute converts but has no text or row of its own.
const Choice c_aVario[] = {{"m/s", 2, 0}, {"kts", 3, 0}, {" ", 0, 0}};
const Choice c_aDistance[] = {{"km", 5, 0}, {"nm", 7, 0}, {"mi", 12, 0}};
const Choice c_aSpeed[] = {{"km/h", 1, 0}, {"mph", 16, 0}, {"kts", 3, 0}};
const Choice c_aWind[] = {{"km/h", 1, 0}, {"mph", 16, 0}, {"kts", 3, 0}, {"m/s", 2, 0}};
const Choice c_aPressure[] = {{"hPa", 17, 0}, {"inHg", 18, 0}};
const Choice c_aTemperature[] = {{c_pcDegC, 14, 0}, {c_pcDegF, 15, 0}};
const Choice c_aMass[] = {{"kg", 8, 0}, {"lb", 9, 0}};
const Choice c_aArea[] = {{"m2", 19, 2}, {"ft2", 20, 3}};

template <int N, int M>
constexpr Category Chosen(UnitCategory eUC, uint8_t (settings::Units::*pfnIndex)() const,
                          const data::Units (&aeUnits)[N], const Choice (&aChoices)[M], data::Units eSI,
                          const char* pcSI, uint16_t uiLen)
{
    return {eUC, pfnIndex, aeUnits, N, aChoices, M, eSI, pcSI, nullptr, 0, uiLen};
}

constexpr Category Fixed(UnitCategory eUC, const char* pcSI, const char* pcText, uint8_t byRow,
                         uint16_t uiLen)
{
    return {eUC, nullptr, nullptr, 0, nullptr, 0, data::uNone, pcSI, pcText, byRow, uiLen};
}

using U = settings::Units;

const Category c_aCategory[] = {
    Chosen(ucAltitude, &U::GetAltitude, data::uAlt, c_aAltitude, data::uM, "m", 1),
    Chosen(ucVario, &U::GetVario, data::uVspeed, c_aVario, data::uMps, "m/s", 3),
    Chosen(ucDistance, &U::GetDistance, data::uDist, c_aDistance, data::uM, "m", 2),
    Chosen(ucSpeed, &U::GetSpeed, data::uSpeed, c_aSpeed, data::uMps, "m/s", 1),
    Chosen(ucWindSpeed, &U::GetWindSpeed, data::uWind, c_aWind, data::uMps, "m/s", 1),
    Chosen(ucPressure, &U::GetPressure, data::uPress, c_aPressure, data::uMbar, "hPa", 1),
    Chosen(ucTemperature, &U::GetTemperature, data::uTemp, c_aTemperature, data::uDegC, c_pcDegC, 1),
    Chosen(ucMass, &U::GetWeight, data::uWeight, c_aMass, data::uKg, "kg", 1),
    Chosen(ucArea, &U::GetArea, data::uArea, c_aArea, data::uM2, "m2", 1),
    Fixed(ucTime, "s", "s", 23, 1),
    Fixed(ucFrequency, "MHz", "MHz", 24, 3),
    Fixed(ucFrequencyHz, "Hz", "Hz", 25, 2),
    Fixed(ucPercent, "%", "%", 22, 1),
    Fixed(ucAngle, c_pcDeg, c_pcDeg, 21, 1),
    Fixed(ucBallastDumpRate, c_pcNone, " l/min", 26, 4),
    Fixed(ucTimeMin, c_pcNone, "min", 0, 1),
};

// A category missing from the table: no conversion, text " ", row 0.
const Category c_none = Fixed(ucNoUnit, c_pcNone, c_pcNone, 0, 1);

const Category& Find(UnitCategory eUC)
{
    for (const Category& c : c_aCategory) {
        if (c.eUC == eUC) {
            return c;
        }
    }
    return c_none;
}

// The user's choice in a category, or nullptr for a category without one or
// a stored index outside the list.
const Choice* UserChoice(const Category& c, const settings::Units& units)
{
    if (c.pfnIndex == nullptr) {
        return nullptr;
    }
    const int i = (units.*c.pfnIndex)();
    return i < c.iChoices ? &c.pChoices[i] : nullptr;
}

// The user's unit for conversion, or uNone.
data::Units UserUnit(const Category& c, const settings::Units& units)
{
    if (c.pfnIndex == nullptr) {
        return data::uNone;
    }
    const int i = (units.*c.pfnIndex)();
    return i < c.iUnits ? c.pUnits[i] : data::uNone;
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
    const Category& c = Find(eUC);
    const data::Units eUser = UserUnit(c, units);
    if (eUser == data::uNone) {
        // No table for the category, or an index outside it: unchanged.
        return fVal;
    }
    if (bDefToUser) {
        data::ConvertUnits(c.eSI, eUser, &fVal);
    } else {
        data::ConvertUnits(eUser, c.eSI, &fVal);
    }
    return fVal;
}

const char* UnitConverter::GetUnitString(UnitCategory eUC, const settings::Units& units) const
{
    const Category& c = Find(eUC);
    if (c.pfnIndex == nullptr) {
        return c.pcText;
    }
    const Choice* p = UserChoice(c, units);
    return p != nullptr ? p->pcText : c_pcNone;
}

const uint16_t* UnitConverter::GetUnit(UnitCategory eUC, const settings::Units& units) const
{
    const Category& c = Find(eUC);
    if (c.pfnIndex == nullptr) {
        return m_achUnit[c.byRow];
    }
    const Choice* p = UserChoice(c, units);
    return m_achUnit[p != nullptr ? p->byRow : 0];
}

const uint16_t* UnitConverter::GetUnit(uint8_t byInd) const
{
    return m_achUnit[byInd < c_iRows ? byInd : 0];
}

const char* UnitConverter::GetUnitDefault(UnitCategory eUC) const
{
    return Find(eUC).pcSI;
}

uint16_t UnitConverter::GetUnitLen(UnitCategory eUC, const settings::Units& units) const
{
    const Category& c = Find(eUC);
    const Choice* p = UserChoice(c, units);
    return p != nullptr && p->uiLen != 0 ? p->uiLen : c.uiLen;
}

}  // namespace model
