#include "Common/Application/TurnpointSimple.h"

#include <cstring>

#include "Common/Application/NavImage.h"
#include "Common/Map/FlatEarth.h"

namespace data {

TurnpointSimple::TurnpointSimple() {
    Initialize();
}

void TurnpointSimple::Initialize() {
    m_tp.fLatitude = 0.0f;
    m_tp.fLongitude = 0.0f;
    m_tp.fElevation = 0.0f;
    memset(m_tp.acName, 0, sizeof m_tp.acName);
    strcpy(m_tp.acName, c_pcNoName);
}

bool TurnpointSimple::IsTpValid() const {
    if (strncmp(m_tp.acName, c_pcNoName, sizeof m_tp.acName) == 0) {
        return false;
    }
    return m_tp.fLatitude != 0.0f || m_tp.fLongitude != 0.0f;
}

void TurnpointSimple::EncodeImage(uint8_t* p) const {
    image::PutF32(p, 0, m_tp.fLatitude);
    image::PutF32(p, 4, m_tp.fLongitude);
    image::PutF32(p, 8, m_tp.fElevation);
    image::PutText(p, 12, m_tp.acName, sizeof m_tp.acName);
}

void TurnpointSimple::DecodeImage(const uint8_t* p) {
    m_tp.fLatitude = image::GetF32(p, 0);
    m_tp.fLongitude = image::GetF32(p, 4);
    m_tp.fElevation = image::GetF32(p, 8);
    image::GetText(p, 12, m_tp.acName, sizeof m_tp.acName);
}

void TurnpointSimple::GetBearingDistance(float fLon, float fLat, float& fBear, float& fDist) const {
    const common::FlatEarth fe(fLon, fLat);
    fe.GetBearingDistanceFromWGS(m_tp.fLongitude, m_tp.fLatitude, fBear, fDist, false);
}

}  // namespace data
