// Support for the page tests: a page runs on its real screen (testsupport::PageScreen) with
// the device model of the front-end test support as the model; the model's own update does
// not run unless a test drives it, so a set state stays set. Helpers here put the model in a
// known state: units, traffic, an active turnpoint.
#pragma once

#include <cstdint>
#include <vector>

#include "Common/Application/AbstractModel.h"
#include "gui/support/FrontEndHarness.h"
#include "support/PageScreen.h"
#include "support/Pixels.h"

namespace pagetest {

using frontendtest::Device;
using testsupport::IsGreen;
using testsupport::IsRed;
using testsupport::IsWhitish;
using testsupport::IsYellow;
using testsupport::Narrow;
using testsupport::Near;
using testsupport::PageScreen;
using testsupport::Rgb;
using testsupport::Rgb8;
using testsupport::SavePng;
using testsupport::Split;

typedef model::AbstractModel::PFLAA Target;

// Puts the model back to the state every test starts from: on the ground, at rest at the
// start position, track 0, 3D fix with 8 satellites, metric units, no active turnpoint, the
// factory turnpoint range, menu mode off.
void ResetModel();
// ResetModel, then for the radar and thermal-assistant pages: no wind, altitude 244 m, the
// demo traffic with no selection, the factory FLARM range, a cleared thermal assistant and
// the dialog frame hidden.
void ResetHub();

// The device model's three demo targets as it built them.
const std::vector<Target>& DemoTargets();
// A target at (north, east) metres with its relative altitude, track and aircraft type.
Target MakeTarget(uint32_t uiId, int iNorth, int iEast, int iVertical, int iTrack, int8_t iType);
// Replaces the hub's traffic table with these targets, in this order.
void SetTraffic(const std::vector<Target>& targets);

// Distance unit (0 km, 1 nm, 2 mi) and altitude unit (0 m, 1 ft).
void SetUnits(uint8_t byDistance, uint8_t byAltitude);
// The user's distance unit: 0 km, 1 nautical miles, 2 statute miles.
void SetDistanceUnit(uint8_t byUnit);
// The user's altitude unit: 0 m, 1 ft.
void SetAltitudeUnit(uint8_t byUnit);
// The user's wind-speed unit: 0 km/h, 1 mph, 2 knots, 3 m/s.
void SetWindUnit(uint8_t byUnit);

// Makes the point fEast, fNorth metres from the glider the active turnpoint and evaluates the
// navigation targets.
void PlaceTurnpoint(const char* pcName, float fEast, float fNorth, float fElevation);

}  // namespace pagetest
