#include "Common/ISA/Altitude.h"

#include <cmath>

namespace isa {

float Altitude::GetPressure(float fAlt) const {
    float fBase = 1.0f - fAlt * 2.255768e-5f;
    // Above the top of the formula (about 44 330 m) the pressure is zero.
    if (!(fBase > 0.0f)) {
        fBase = 0.0f;
    }
    return m_fpQNH + 1013.25f * (std::pow(fBase, 5.255882740020752f) - 1.0f);
}

}  // namespace isa
