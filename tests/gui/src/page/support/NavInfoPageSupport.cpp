/*
 * Helpers for the navinfotest page tests over the shared front-end device model. ResetModel
 * returns the model and its settings to one fixed start state, SetUnits changes only the distance
 * and altitude units, and PlaceTurnpoint turns flat offsets into the active turnpoint. ResetModel
 * and PlaceTurnpoint both end with CalculateTPNavigation, so the navigation values match the
 * turnpoint just cleared or set.
 */
#include "gui/src/page/support/NavInfoPageSupport.h"

#include "Common/Application/AbstractSettings.h"
#include "Common/Application/Turnpoint.h"
#include "Common/Map/FlatEarth.h"
#include "gui/src/page/MiniPageTpNavigation.h"

namespace navinfotest {

frontendtest::TestDeviceModel& Device() {
    return frontendtest::Device();
}

void ResetModel() {
    frontendtest::TestDeviceModel& m = Device();
    m.ResetFlight();
    m.SetFlightTime(0);
    m.SetTakeOff(0);
    m.SetMenuMode(false);
    m.SetGpsLongitudeLatitude(model::DeviceModel::c_fStartLongitude, model::DeviceModel::c_fStartLatitude);
    m.SetGpsTrack(0.0f);
    m.SetGPSStatus(model::sg3D);
    m.SetGpsSatellites(8);
    set::AbstractSettings& s = *m.GetSettings();
    s.GetSystem().GetUnits() = settings::Units();
    s.GetUser().SetTPZoom(page::MiniPageTpNavigation::c_uiZoomFactory);
    s.GetNavigation().GetActiveTp().Reset();
    m.CalculateTPNavigation();
}

void SetUnits(uint8_t byDistance, uint8_t byAltitude) {
    settings::Units& rUnits = Device().GetSettings()->GetSystem().GetUnits();
    rUnits.SetDistance(byDistance);
    rUnits.SetAltitude(byAltitude);
}

void PlaceTurnpoint(const char* pcName, float fEast, float fNorth, float fElevation) {
    frontendtest::TestDeviceModel& m = Device();
    float fLon = 0.0f;
    float fLat = 0.0f;
    // FlatEarth is centred on the model's current GPS position. The east and north metres are
    // therefore relative to wherever the glider is now, which after ResetModel is the start
    // position.
    common::FlatEarth(m.GetGpsLongitude(), m.GetGpsLatitude()).GetWGSFromFlat(fEast, fNorth, fLon, fLat);
    data::Turnpoint& rTp = m.GetSettings()->GetNavigation().GetActiveTp();
    rTp.Reset();
    rTp.Set(pcName, fLon, fLat, fElevation);
    m.CalculateTPNavigation();
}

}  // namespace navinfotest
