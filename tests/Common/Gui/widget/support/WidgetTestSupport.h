// Support for the widget tests: a model hub with settings and no files, installed as the
// model of the application objects; the generated bitmaps, texts and fonts registered with
// the kit; and a headless display showing one screen to draw widgets on.
#pragma once

#include "Common/Application/AbstractModel.h"
#include "support/HeadlessDisplay.h"
#include "support/MemorySettings.h"
#include "support/TestHub.h"
#include "support/TestObjects.h"

namespace widgettest {

using TestSettings = testsupport::MemorySettings;

// The hub of the tests; the thermal average (always 0 in the hub) is settable.
class TestHub : public testsupport::TestHub {
public:
    using testsupport::TestHub::TestHub;

    float GetThermalAvg(bool bPure) const override { return bPure ? m_fThermalAvg : Convert(m_fThermalAvg, model::ucVario, true); }

    float m_fThermalAvg = 0.0f;
};

// The one settings object and hub of the test program, installed in the application
// objects on first use. Reset() puts back the state every test starts from: metric units,
// vario range 5 m/s, vario needle in both modes, level flight at 1000 m on the main supply.
using Objects = testsupport::TestObjects<TestSettings, TestHub>;
inline TestSettings& Settings() { return Objects::Settings(); }
inline TestHub& Hub() { return Objects::Hub(); }
void Reset();

inline void RegisterResources() { testsupport::RegisterKitResources(); }
using testsupport::Rgb;

// A headless 320 x 320 display showing one screen; invalidations are recorded.
using Display = testsupport::HeadlessDisplay;

}  // namespace widgettest
