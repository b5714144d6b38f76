// Support for the instrument widget tests: a model hub with settings and no files, the
// application objects built with it and the one FLARM warning overlay, the generated
// resources registered with the kit, and a headless display to draw widgets on.
#pragma once

#include <cassert>
#include <cstdint>

#include <touchgfx/containers/Container.hpp>

#include "Common/Application/AbstractModel.h"
#include "gui/src/widget/WidgetFlarmWarning.h"
#include "support/HeadlessDisplay.h"
#include "support/MemorySettings.h"
#include "support/TestHub.h"
#include "support/TestObjects.h"

namespace instrumenttest {

using TestSettings = testsupport::MemorySettings;

using testsupport::TestHub;

// The settings and hub of the test program; the first call installs them (and the FLARM
// warning overlay) as the application objects. Reset() restores metric units, a 5 m/s
// full scale, no wind, no traffic and no alarm.
using Objects = testsupport::TestObjects<TestSettings, TestHub, void, widget::WidgetFlarmWarning>;
inline TestSettings& Settings() { return Objects::Settings(); }
inline TestHub& Hub() { return Objects::Hub(); }
void Reset();
void SetUnits(uint8_t byAltitude, uint8_t byVario, uint8_t byWind);

// Registers the generated bitmaps, fonts and texts (English) with the kit, once.
inline void RegisterResources() { testsupport::RegisterKitResources(); }

// A running millisecond clock shared by the tests (widgets remember when they are due).
uint32_t Now();
uint32_t Advance(uint32_t uiMs);

// The i-th child (in drawing order) of a container, as its type.
template <typename T>
T& Child(const touchgfx::Container& rC, int i) {
    touchgfx::Drawable* p = rC.getFirstChild();
    for (int k = 0; k < i && p != nullptr; ++k) {
        p = p->getNextSibling();
    }
    T* pT = dynamic_cast<T*>(p);
    assert(pT != nullptr);
    return *pT;
}

using testsupport::Narrow;
using testsupport::Rgb;
using testsupport::Rgb8;
using testsupport::Split;

// A headless 320 x 320 display showing one screen.
using Display = testsupport::HeadlessDisplay;

}  // namespace instrumenttest
