/*
 * Turns one row of the built-in table into values for m/s. The integer coefficients are scaled,
 * zero masses and a zero area are replaced by defaults, and the whole row is copied into a shared
 * GliderSimple.
 */
#include "Common/Application/GliderSimpleData.h"

#include <cstring>

namespace glider {

namespace {
const size_t kNameLength = 14;
}  // namespace

const char* GliderSimpleData::GetName() const
{
    // One static buffer serves every row, so the pointer returned is overwritten by the next call;
    // a longer name is cut to 14 characters.
    static char s_acName[kNameLength + 1];
    std::memset(s_acName, 0, sizeof(s_acName));
    if (m_pcName != nullptr) {
        std::strncpy(s_acName, m_pcName, kNameLength);
    }
    size_t n = std::strlen(s_acName);
    while (n > 0 && s_acName[n - 1] == ' ') {
        s_acName[--n] = '\0';
    }
    return s_acName;
}

// Rows store normalised coefficients times 100, so each factor is the m/s factor divided by 100;
// m_iA 171 gives 0.002216.
float GliderSimpleData::GetA() const { return static_cast<float>(m_iA) * 1.296e-5f; }
float GliderSimpleData::GetB() const { return static_cast<float>(m_iB) * 0.00036f; }
float GliderSimpleData::GetC() const { return static_cast<float>(m_iC) * 0.01f; }

float GliderSimpleData::GetEmptyMass() const
{
    return m_iEmptyMass != 0 ? static_cast<float>(m_iEmptyMass) : 300.0f;
}

float GliderSimpleData::GetReferenceMass() const
{
    return m_iRefMass != 0 ? static_cast<float>(m_iRefMass) : 385.0f;
}

float GliderSimpleData::GetMaxMass() const
{
    return m_iMaxMass != 0 ? static_cast<float>(m_iMaxMass) : 550.0f;
}

float GliderSimpleData::GetWingArea() const { return m_fWingArea != 0.0f ? m_fWingArea : 11.0f; }

const GliderSimple& GliderSimpleData::GetAsGliderSimple() const
{
    // A static object refilled on every call, so a reference kept from one row changes when any
    // row is asked for next.
    static GliderSimple s_glider;
    s_glider.Copy(GliderSimple(GetName(), GetA(), GetB(), GetC(), GetEmptyMass(), GetReferenceMass(),
                               GetMaxMass(), GetWingArea(), m_iIndex));
    return s_glider;
}

void GliderSimpleData::Init()
{
    m_pcName = "";
    m_iA = 0;
    m_iB = 0;
    m_iC = 0;
    m_iEmptyMass = 0;
    m_iRefMass = 0;
    m_iMaxMass = 0;
    m_fWingArea = 0.0f;
    m_iIndex = 0;
}

}  // namespace glider
