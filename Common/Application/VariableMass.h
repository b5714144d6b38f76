// Masses of a glider that change from flight to flight (kg).
#pragma once

namespace glider {

class VariableMass {
public:
    VariableMass();

    // Equipment 0, pilot 85, second pilot 0, water ballast 0.
    void Initialize();

    // Equipment + pilot + second pilot + ballast.
    float GetTotal() const;

    float GetEquipment() const { return m_fEquipment; }
    void SetEquipment(float fEquipment) { m_fEquipment = fEquipment; }
    float GetPilot() const { return m_fPilot; }
    void SetPilot(float fPilot) { m_fPilot = fPilot; }
    float GetSecondPilot() const { return m_fPilot2; }
    void SetSecondPilot(float fPilot2) { m_fPilot2 = fPilot2; }
    float GetBallast() const { return m_fBalast; }
    void SetBallast(float fB) { m_fBalast = fB; }

private:
    float m_fEquipment;
    float m_fPilot;
    float m_fPilot2;
    float m_fBalast;  // water ballast
};

static_assert(sizeof(VariableMass) == 16, "four floats, no padding");

}  // namespace glider
