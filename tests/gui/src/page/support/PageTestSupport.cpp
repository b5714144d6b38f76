/*
 * Helpers for the pagetest tests of the turnpoint and traffic pages. ResetModel puts the model
 * into a fixed navigation start state, and ResetHub builds on it with radar zoom, calm wind, 244 m
 * altitude, a cleared thermal assistant and the demo traffic. DemoTargets keeps a one-time copy of
 * the model's targets that SetTraffic writes back. PlaceTurnpoint converts metres from the glider
 * into the active turnpoint and recalculates navigation.
 */
#include "gui/src/page/support/PageTestSupport.h"

#include "Common/Application/AbstractSettings.h"
#include "Common/Application/Turnpoint.h"
#include "Common/Gui/dialog/AbstractDialog.h"
#include "Common/Map/FlatEarth.h"
#include "gui/src/page/MiniPageTpNavigation.h"

namespace pagetest {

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
    // Recalculated after the turnpoint reset, so the navigation values no longer refer to a
    // turnpoint from an earlier test.
    m.CalculateTPNavigation();
}

void ResetHub() {
    // Taken before any reset changes the table.
    DemoTargets();
    // ResetModel comes first, so the hub state below is laid over the navigation start state.
    ResetModel();
    frontendtest::TestDeviceModel& rHub = Device();
    rHub.GetSettings()->GetUser().SetFlarmZoom(3);
    rHub.SetWindDirection(0.0f);
    rHub.SetWindSpeed(0.0f);
    rHub.SetAltitude(244.0f);
    rHub.GetTA()->Initialize();
    SetTraffic(DemoTargets());
    rHub.SetSelectedFlarmId(0);
    frontendtest::SharedDialog().setVisible(false);
}

const std::vector<Target>& DemoTargets() {
    // Taken before any test changes the table.
    static const std::vector<Target> s_targets = [] {
        std::vector<Target> v;
        const model::AbstractModel& rHub = Device();
        for (int i = 0; i < rHub.GetFlarmObjectsCount(); ++i) {
            v.push_back(rHub.GetFlarmObject(i));
        }
        return v;
    }();
    return s_targets;
}

Target MakeTarget(uint32_t uiId, int iNorth, int iEast, int iVertical, int iTrack, int8_t iType) {
    Target t;
    // The identifier type is always 2. The arguments are narrowed to int16_t, so offsets must stay
    // within the 16-bit range.
    t.m_iIdType = 2;
    t.m_iAircraftType = iType;
    t.m_iNorthRel = static_cast<int16_t>(iNorth);
    t.m_iEastRel = static_cast<int16_t>(iEast);
    t.m_iVerticalRel = static_cast<int16_t>(iVertical);
    t.m_iTrack = static_cast<int16_t>(iTrack);
    t.m_uiId = uiId;
    return t;
}

void SetTraffic(const std::vector<Target>& targets) {
    model::AbstractModel& rHub = Device();
    // Every entry leaves the table once its life has run out.
    while (rHub.GetFlarmObjectsCount() > 0) {
        rHub.UpdateFlarmItemAge();
    }
    for (const Target& t : targets) {
        rHub.SetFlarmObject(&t);
    }
}

// Changes the distance and altitude units only. Wind speed and the other units stay as they were.
void SetUnits(uint8_t byDistance, uint8_t byAltitude) {
    SetDistanceUnit(byDistance);
    SetAltitudeUnit(byAltitude);
}

void SetDistanceUnit(uint8_t byUnit) {
    Device().GetSettings()->GetSystem().GetUnits().SetDistance(byUnit);
}

void SetAltitudeUnit(uint8_t byUnit) {
    Device().GetSettings()->GetSystem().GetUnits().SetAltitude(byUnit);
}

void SetWindUnit(uint8_t byUnit) {
    Device().GetSettings()->GetSystem().GetUnits().SetWindSpeed(byUnit);
}

void PlaceTurnpoint(const char* pcName, float fEast, float fNorth, float fElevation) {
    frontendtest::TestDeviceModel& m = Device();
    float fLon = 0.0f;
    float fLat = 0.0f;
    // Offsets are taken from the glider's current GPS position, so PlaceTurnpoint after ResetModel
    // places the turnpoint relative to the start position.
    common::FlatEarth(m.GetGpsLongitude(), m.GetGpsLatitude()).GetWGSFromFlat(fEast, fNorth, fLon, fLat);
    data::Turnpoint& rTp = m.GetSettings()->GetNavigation().GetActiveTp();
    rTp.Reset();
    rTp.Set(pcName, fLon, fLat, fElevation);
    m.CalculateTPNavigation();
}

}  // namespace pagetest
