// Conversion of values between SI and the units the user chose per category,
// with the unit texts and the unit glyph rows shown beside values. The user's
// choice is read from the units record passed in; an index outside a table
// leaves values in SI with the text " " and the empty glyph row.
#pragma once

#include <cstdint>

#include "Common/Application/UnitCategory.h"

namespace settings {
class Units;
}

namespace model {

class UnitConverter {
public:
    static constexpr int c_iRows = 28;
    static constexpr int c_iRowSize = 6;

    UnitConverter();

    // bDefToUser true converts SI to the user's unit, false back to SI.
    float Convert(float fVal, UnitCategory eUC, bool bDefToUser, const settings::Units& units) const;
    // 8-bit text of the user's unit (the degree sign is the Latin-1 byte 0xB0).
    const char* GetUnitString(UnitCategory eUC, const settings::Units& units) const;
    // UTF-16 glyph row of the user's unit; row 0 (empty) when unknown.
    const uint16_t* GetUnit(UnitCategory eUC, const settings::Units& units) const;
    // Glyph row byInd; row 0 above the last row.
    const uint16_t* GetUnit(uint8_t byInd) const;
    // Text of the SI unit of a category.
    const char* GetUnitDefault(UnitCategory eUC) const;
    // Layout width of the user's unit in characters.
    uint16_t GetUnitLen(UnitCategory eUC, const settings::Units& units) const;

private:
    uint16_t m_achUnit[c_iRows][c_iRowSize];
};

}  // namespace model
