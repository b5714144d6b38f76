// Support for the tests of the turnpoint, GPS, logbook and statistics pages: one page on its
// real screen (vario dial, wind widget, shared dialog frame, FLARM overlay and display mask)
// on a headless display, with the device model of the front-end test support as the model.
// The model's own update does not run unless a test drives it, so a set state stays set.
#pragma once

#include <cstdint>

#include "Common/Application/AbstractModel.h"
#include "gui/support/FrontEndHarness.h"
#include "support/PageScreen.h"

namespace navinfotest {

// The shared device model (built on first use in the test program's working folder).
frontendtest::TestDeviceModel& Device();

// Puts the model back to the state every test starts from: on the ground, at rest at the
// start position, track 0, 3D fix with 8 satellites, metric units, no active turnpoint, the
// factory turnpoint range, menu mode off.
void ResetModel();

// Distance unit (0 km, 1 nm, 2 mi) and altitude unit (0 m, 1 ft).
void SetUnits(uint8_t byDistance, uint8_t byAltitude);

// Makes the point fEast, fNorth metres from the glider the active turnpoint and evaluates the
// navigation targets.
void PlaceTurnpoint(const char* pcName, float fEast, float fNorth, float fElevation);

using testsupport::Narrow;
using testsupport::Rgb;
using testsupport::Rgb8;
using testsupport::SavePng;
using testsupport::Split;

// One page of type PageT on its screen, set up as the front end sets up a screen.
using testsupport::PageScreen;

// Colour tests for Count.
inline bool IsYellow(const Rgb8& c) {
    return c.r > 220 && c.g > 210 && c.b < 80;
}
inline bool IsRed(const Rgb8& c) {
    return c.r > 220 && c.g < 60 && c.b < 60;
}
inline bool IsWhitish(const Rgb8& c) {
    return c.r > 180 && c.g > 180 && c.b > 180;
}
inline bool IsGreen(const Rgb8& c) {
    return c.r < 90 && c.g > 180 && c.b < 120;
}

}  // namespace navinfotest
