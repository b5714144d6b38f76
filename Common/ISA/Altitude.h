// Standard atmosphere pressure shifted to a sea-level pressure (QNH).
#pragma once

namespace isa {

class Altitude {
public:
    explicit Altitude(float fpQNH) : m_fpQNH(fpQNH) {}

    void SetQNH(float fpQNH) { m_fpQNH = fpQNH; }

    // Pressure in hPa at fAlt metres.
    float GetPressure(float fAlt) const;

private:
    float m_fpQNH;
};

}  // namespace isa
