/*
 * Turns the simulated day seconds into whole seconds, clamped to the range of uint32_t.
 */
#include "Common/Application/GpsNMEA.h"

#include <cmath>

GpsNMEA::GpsNMEA()
    : m_fLatitude(0.0f), m_fLongitude(0.0f), m_jd(0), m_fDaySec(0), m_fAltitude(0.0f), m_fGS(0.0f) {}

void GpsNMEA::SetDaySeconds(float fSec) {
    if (!std::isfinite(fSec) || fSec < 0.0f) {
        m_fDaySec = 0;
    } else if (fSec >= 4294967296.0f) {
        m_fDaySec = UINT32_MAX;
    } else {
        m_fDaySec = static_cast<uint32_t>(fSec);
    }
}
