// Support for the radar and thermal-assistant page tests: one page hosted in its real screen
// (dial, wind widget, dialog frame, mask) on a headless display, with the test program's
// application objects (the device model of the front-end harness), and helpers that set the
// hub to a known state.
#pragma once

#include <cstdint>
#include <vector>

#include "Common/Application/AbstractModel.h"
#include "gui/support/FrontEndHarness.h"
#include "support/PageScreen.h"

namespace pagetest {

typedef model::AbstractModel::PFLAA Target;

// The device model's three demo targets as it built them.
const std::vector<Target>& DemoTargets();
// A target at (north, east) metres with its relative altitude, track and aircraft type.
Target MakeTarget(uint32_t uiId, int iNorth, int iEast, int iVertical, int iTrack, int8_t iType);
// Replaces the hub's traffic table with these targets, in this order.
void SetTraffic(const std::vector<Target>& targets);

// Metric units, 3D fix, track 0, no wind, altitude 244 m, the demo traffic with no selection,
// the stored ranges at their factory values, a cleared thermal assistant, no menu.
void ResetHub();
// The user's distance unit: 0 km, 1 nautical miles, 2 statute miles.
void SetDistanceUnit(uint8_t byUnit);
// The user's altitude unit: 0 m, 1 ft.
void SetAltitudeUnit(uint8_t byUnit);
// The user's wind-speed unit: 0 km/h, 1 mph, 2 knots, 3 m/s.
void SetWindUnit(uint8_t byUnit);

using testsupport::Rgb8;
using testsupport::Split;
// True when the pixel is within iTol of (r, g, b) in each channel.
bool Near(uint16_t uiPixel, int r, int g, int b, int iTol = 12);

// One screen of the page type PageT, set up as the current screen of a headless display.
template <class PageT>
using PageHost = testsupport::PageScreen<PageT>;

}  // namespace pagetest
