/*
 * Sets the default masses and adds the four of them into the total in kilograms.
 */
#include "Common/Application/VariableMass.h"

namespace glider {

VariableMass::VariableMass() { Initialize(); }

void VariableMass::Initialize()
{
    m_fEquipment = 0.0f;
    m_fPilot = 85.0f;
    m_fPilot2 = 0.0f;
    m_fBalast = 0.0f;
}

float VariableMass::GetTotal() const { return m_fEquipment + m_fPilot + m_fPilot2 + m_fBalast; }

}  // namespace glider
