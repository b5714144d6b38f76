/*
 * Helpers for the pagetest radar and thermal-assistant tests. They keep a snapshot of the model's
 * demo FLARM targets, build targets, replace the traffic table, reset the hub, set units and
 * compare pixels. ResetHub takes the snapshot before SetTraffic empties the table, so the demo
 * targets survive any later reset.
 */
#include "gui/src/page/support/PageHost.h"

#include <cstdlib>

#include "Common/Application/AbstractSettings.h"
#include "Common/Gui/dialog/AbstractDialog.h"

namespace pagetest {

const std::vector<Target>& DemoTargets() {
    // Taken before any test changes the table.
    static const std::vector<Target> s_targets = [] {
        std::vector<Target> v;
        const model::AbstractModel& rHub = frontendtest::Device();
        for (int i = 0; i < rHub.GetFlarmObjectsCount(); ++i) {
            v.push_back(rHub.GetFlarmObject(i));
        }
        return v;
    }();
    return s_targets;
}

Target MakeTarget(uint32_t uiId, int iNorth, int iEast, int iVertical, int iTrack, int8_t iType) {
    Target t;
    // The identifier type is always 2. The int arguments are narrowed to int16_t, so offsets must
    // stay within -32768 to 32767 metres.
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
    model::AbstractModel& rHub = frontendtest::Device();
    // Every entry leaves the table once its life has run out.
    while (rHub.GetFlarmObjectsCount() > 0) {
        rHub.UpdateFlarmItemAge();
    }
    for (const Target& t : targets) {
        rHub.SetFlarmObject(&t);
    }
}

void ResetHub() {
    // Called first so the snapshot is the table as the model built it. SetTraffic below would
    // otherwise empty the table before any snapshot was taken.
    DemoTargets();
    frontendtest::TestDeviceModel& rHub = frontendtest::Device();
    rHub.ResetFlight();
    set::AbstractSettings* pSettings = rHub.GetSettings();
    pSettings->GetSystem().GetUnits() = settings::Units();
    pSettings->GetUser().SetFlarmZoom(3);
    rHub.SetGPSStatus(model::sg3D);
    rHub.SetGpsTrack(0.0f);
    rHub.SetWindDirection(0.0f);
    rHub.SetWindSpeed(0.0f);
    rHub.SetAltitude(244.0f);
    rHub.SetMenuMode(false);
    rHub.GetTA()->Initialize();
    SetTraffic(DemoTargets());
    rHub.SetSelectedFlarmId(0);
    frontendtest::SharedDialog().setVisible(false);
}

void SetDistanceUnit(uint8_t byUnit) {
    frontendtest::Device().GetSettings()->GetSystem().GetUnits().SetDistance(byUnit);
}

void SetAltitudeUnit(uint8_t byUnit) {
    frontendtest::Device().GetSettings()->GetSystem().GetUnits().SetAltitude(byUnit);
}

void SetWindUnit(uint8_t byUnit) {
    frontendtest::Device().GetSettings()->GetSystem().GetUnits().SetWindSpeed(byUnit);
}

// Split gives 8-bit channels, and each must lie within iTol of its target. With the default of 12,
// a red channel of 200 matches r values from 188 to 212.
bool Near(uint16_t uiPixel, int r, int g, int b, int iTol) {
    const Rgb8 c = Split(uiPixel);
    return std::abs(c.r - r) <= iTol && std::abs(c.g - g) <= iTol && std::abs(c.b - b) <= iTol;
}

}  // namespace pagetest
