// Concrete units (glyph codes of the unit font), the converters between them
// and the tables of units the user can choose per category.
#pragma once

#include <cstdint>

namespace data {

enum Units : uint8_t {
    uNone = 0,
    uPercent = 37,
    uA = 65,
    uV = 86,
    uKts = 123,
    uFpm = 124,
    uM = 128,
    uFt = 130,
    uKm = 132,
    uNm = 133,
    uMi = 134,
    uMph = 135,
    uMbar = 137,
    uInHg = 138,
    uDegC = 139,
    uDegF = 140,
    uLbs = 141,
    uBar = 142,
    uPsi = 143,
    uSqFt = 145,
    uMps = 146,
    uDeg = 147,
    uKmh = 148,
    uKg = 149,
    uM2 = 150,
    uLpHa = 151,
    uGal = 250,
    uL = 251,
    uDegK = 252,
    uGph = 253,
    uLph = 254,
    uRpm = 255
};

// The choices per category, indexed by the stored user index.
extern const Units uAlt[2];
extern const Units uVspeed[3];
extern const Units uSpeed[3];
extern const Units uWind[4];
extern const Units uDist[3];
extern const Units uPress[2];
extern const Units uTemp[2];
extern const Units uWeight[2];
extern const Units uArea[2];

// Converters to the SI unit of their kind.
float knot_To_m_s(const float x);
float feetPerMinute_To_m_s(const float x);
float ft_To_m(const float x);
float km_To_m(const float x);
float nm_To_m(const float x);
float mi_To_m(const float x);
float mp_h_To_m_s(const float x);
float km_h_To_m_s(const float x);
float inHg_To_hPa(const float x);
float bar_To_hPa(const float x);
float psi_To_hPa(const float x);
float degF_To_degC(const float x);
float degC_To_degF(const float x);
float degK_To_degC(const float x);
float degC_To_degK(const float x);
float lbs_To_kg(const float x);
float sqft_To_m2(const float x);
float gal_To_l(const float x);
float gph_To_lph(const float x);

// Converts *pfValue in place from unit in to unit out, through the SI unit of
// its kind. Returns out, or 0 when out is not a known unit (the value is then
// left in SI).
uint8_t ConvertUnits(Units in, Units out, float* pfValue);

}  // namespace data
