// One built-in glider type: polar in normalised form (speed in 100 km/h,
// sink m/s, coefficients x 100), masses, wing area and handicap.
#pragma once

#include <cstdint>

#include "Common/Application/GliderSimple.h"

namespace glider {

struct GliderSimpleData {
    const char* m_pcName;  // at most 14 characters
    int m_iA;
    int m_iB;
    int m_iC;
    int16_t m_iEmptyMass;  // kg; 0 = not given
    int16_t m_iRefMass;    // kg; 0 = not given
    int16_t m_iMaxMass;    // kg; 0 = not given
    float m_fWingArea;     // m2; 0 = not given
    int m_iIndex;          // handicap

    // The name in a shared buffer without trailing blanks; valid until the next call.
    const char* GetName() const;
    // Coefficients for m/s.
    float GetA() const;
    float GetB() const;
    float GetC() const;
    // Stored mass, or 300, 385 and 550 kg when not given.
    float GetEmptyMass() const;
    float GetReferenceMass() const;
    float GetMaxMass() const;
    // Stored area, or 11 m2 when not given.
    float GetWingArea() const;
    int GetIndex() const { return m_iIndex; }
    // The row as a polar in one shared object, refilled on every call.
    const GliderSimple& GetAsGliderSimple() const;
    // Empty name, everything else 0.
    void Init();
};

}  // namespace glider
