/*
 * Implements the compact task point: its default state, its validity test, its conversion to and
 * from the settings image, and the bearing and distance to it from a position.
 */
#include "Common/Application/TurnpointSimple.h"

#include <cstring>

#include "Common/Application/SettingsImage.h"
#include "Common/Map/FlatEarth.h"

namespace data {

TurnpointSimple::TurnpointSimple() {
    Initialize();
}

void TurnpointSimple::Initialize() {
    m_tp.fLatitude = 0.0f;
    m_tp.fLongitude = 0.0f;
    m_tp.fElevation = 0.0f;
    // Zeroes the whole name buffer first, so the bytes after the terminator are defined too.
    memset(m_tp.acName, 0, sizeof m_tp.acName);
    strcpy(m_tp.acName, c_pcNoName);
}

bool TurnpointSimple::IsTpValid() const {
    if (strncmp(m_tp.acName, c_pcNoName, sizeof m_tp.acName) == 0) {
        return false;
    }
    // A named point lying exactly at 0,0 still counts as unset.
    return m_tp.fLatitude != 0.0f || m_tp.fLongitude != 0.0f;
}

void TurnpointSimple::EncodeImage(uint8_t* p) const {
    settings::WriteFields(*this, p, c_uiImageSize);
}

void TurnpointSimple::DecodeImage(const uint8_t* p) {
    settings::ReadFields(*this, p, c_uiImageSize);
}

void TurnpointSimple::GetBearingDistance(float fLon, float fLat, float& fBear, float& fDist) const {
    const common::FlatEarth fe(fLon, fLat);
    fe.GetBearingDistanceFromWGS(m_tp.fLongitude, m_tp.fLatitude, fBear, fDist, false);
}

}  // namespace data
