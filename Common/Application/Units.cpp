/*
 * Holds the unit tables per category and the converters between units. ConvertUnits works in two
 * steps: ToSI brings the input to the SI unit of its kind. The output is then reached directly for
 * SI targets and the temperature units. Other targets are reached by dividing by what one output
 * unit is in SI. An input without a converter passes through unchanged.
 */
#include "Common/Application/Units.h"

namespace data {

const Units uAlt[2] = {uM, uFt};
const Units uVspeed[3] = {uMps, uKts, uFpm};
const Units uSpeed[3] = {uKmh, uMph, uKts};
const Units uWind[4] = {uKmh, uMph, uKts, uMps};
const Units uDist[3] = {uKm, uNm, uMi};
const Units uPress[2] = {uMbar, uInHg};
const Units uTemp[2] = {uDegC, uDegF};
const Units uWeight[2] = {uKg, uLbs};
const Units uArea[2] = {uM2, uSqFt};

namespace {

// The constants are single-precision values; the arithmetic is double.
double D(float f) { return static_cast<double>(f); }
// Rounds back to float only once, after the double arithmetic.
float F(double d) { return static_cast<float>(d); }

typedef float (*Converter)(const float);

// The converter that brings a unit to SI, or null for an SI or unknown unit.
Converter ToSI(Units u)
{
    // Non-metric units map to their SI kind: pressures to hPa, volumes to litres, Fahrenheit and
    // Kelvin to Celsius; SI units fall through to null.
    switch (u) {
    case uKts:
        return knot_To_m_s;
    case uFpm:
        return feetPerMinute_To_m_s;
    case uFt:
        return ft_To_m;
    case uKm:
        return km_To_m;
    case uNm:
        return nm_To_m;
    case uMi:
        return mi_To_m;
    case uMph:
        return mp_h_To_m_s;
    case uInHg:
        return inHg_To_hPa;
    case uDegF:
        return degF_To_degC;
    case uLbs:
        return lbs_To_kg;
    case uBar:
        return bar_To_hPa;
    case uPsi:
        return psi_To_hPa;
    case uSqFt:
        return sqft_To_m2;
    case uKmh:
        return km_h_To_m_s;
    case uGal:
        return gal_To_l;
    case uDegK:
        return degK_To_degC;
    case uGph:
        return gph_To_lph;
    default:
        return nullptr;
    }
}

}  // namespace

float knot_To_m_s(const float x) { return F(D(x) * D(1.852f) / D(3.6f)); }
float feetPerMinute_To_m_s(const float x) { return F(D(x) / D(196.8504f)); }
float ft_To_m(const float x) { return F(D(x) * D(0.3048f)); }
float km_To_m(const float x) { return F(D(x) * D(1000.0f)); }
float nm_To_m(const float x) { return F(D(x) * D(1852.0f)); }
float mi_To_m(const float x) { return F(D(x) * D(1609.34f)); }
float mp_h_To_m_s(const float x) { return F(D(x) / D(2.236936f)); }
float km_h_To_m_s(const float x) { return F(D(x) / D(3.6f)); }
float inHg_To_hPa(const float x) { return F(D(x) * D(33.86389f)); }
float bar_To_hPa(const float x) { return F(D(x) * D(1000.0f)); }
float psi_To_hPa(const float x) { return F(D(x) * D(68.9475f)); }
float degF_To_degC(const float x) { return F((D(x) - D(32.0f)) / D(1.8f)); }
float degC_To_degF(const float x) { return F(D(x) * D(1.8f) + D(32.0f)); }
// The offset is 273.16, so 300 K gives 26.84.
float degK_To_degC(const float x) { return F(D(x) - D(273.16f)); }
float degC_To_degK(const float x) { return F(D(x) + D(273.16f)); }
float lbs_To_kg(const float x) { return F(D(x) * D(0.454f)); }
float sqft_To_m2(const float x) { return F(D(x) * D(0.0929f)); }
float gal_To_l(const float x) { return F(D(x) * D(3.785f)); }
float gph_To_lph(const float x) { return F(D(x) * D(3.785f)); }

uint8_t ConvertUnits(Units in, Units out, float* pfValue)
{
    // A null target does nothing and returns 0, as an unknown output unit does.
    if (pfValue == nullptr) {
        return 0;
    }
    // An input without a converter is taken as already in SI.
    const Converter pIn = ToSI(in);
    if (pIn != nullptr) {
        *pfValue = pIn(*pfValue);
    }

    switch (out) {
    // Targets that are themselves SI need no second step.
    case uPercent:
    case uA:
    case uV:
    case uM:
    case uMbar:
    case uDegC:
    case uMps:
    case uKg:
    case uM2:
    case uLpHa:
    case uL:
    case uLph:
        return out;
    // Temperatures have an offset, so they cannot use the reciprocal below and get their own
    // inverse.
    case uDegF:
        *pfValue = degC_To_degF(*pfValue);
        return out;
    case uDegK:
        *pfValue = degC_To_degK(*pfValue);
        return out;
    default:
        break;
    }

    const Converter pOut = ToSI(out);
    if (pOut == nullptr) {
        // uNone, uDeg, uRpm or no unit at all: the value stays in SI.
        return 0;
    }
    *pfValue = F(D(*pfValue) * (1.0 / D(pOut(1.0f))));
    return out;
}

}  // namespace data
