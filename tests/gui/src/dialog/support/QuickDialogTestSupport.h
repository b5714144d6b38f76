// Support for the tests of the quick dialogs and the start-up and setup pages without a
// front end: a hub whose settings keep a user list in memory and count what is saved and
// loaded, a recorder that can be switched on, the application objects built with them (and
// the real dialog frame), the generated resources, and a headless display to draw on.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Common/Application/AbstractModel.h"
#include "gui/src/dialog/Dialog.h"
#include "gui/src/widget/WidgetFlarmWarning.h"
#include "support/BareLogger.h"
#include "support/HeadlessDisplay.h"
#include "support/MemorySettings.h"
#include "support/TestHub.h"
#include "support/TestObjects.h"

namespace quicktest {

class TestSettings : public testsupport::MemorySettings {
public:
    TestSettings();

    uint8_t GetUsersCount() override { return static_cast<uint8_t>(m_users.size()); }
    set::MorlaUserName* GetMorlaUser(uint8_t uiUser) override;
    bool WriteSystem(bool bForce, bool) override;
    bool ReadUser(uint8_t byUser, bool, const char*, bool) override;

    // (name, surname) per entry of the user list.
    std::vector<std::pair<std::string, std::string>> m_users;
    int m_iSaves = 0;         // SaveSettings(false, ...) calls (one system write each)
    int m_iForcedSaves = 0;   // SaveSettings(true, ...) calls, as the setup menus make
    int m_iLastReadUser = -1;  // the profile loaded last
    float m_fLoadedRange = 5.0f;  // vario range of a profile when it is loaded
};

using TestLogger = testsupport::BareLogger;

class TestHub : public testsupport::TestHub {
public:
    using testsupport::TestHub::TestHub;

    bool IsSecondary() const override { return m_bSecondary; }
    void SyncMCBalBugs() override { ++m_iSyncs; }
    void StartLoadingNewUserDatabase() override { ++m_iUserDbLoads; }

    void SetLogger(igclogger::AbstractLogger* p) { m_pLogger = p; }
    float GetVarioScale() const { return m_fVarioMaxScale; }
    bool IsIntroFinished() const { return m_bIsIntroFinished; }

    bool m_bSecondary = false;
    int m_iSyncs = 0;
    int m_iUserDbLoads = 0;
};

// The settings, hub and recorder of the test program; the first call installs them (with the
// dialog frame and the FLARM warning overlay) as the application objects. Reset() puts back
// metric units, three pilots, a 1013.25 hPa QNH, 244 m on the ground, no recorder, vario
// mode, English, and clears the counters.
using Objects = testsupport::TestObjects<TestSettings, TestHub, dialog::Dialog, widget::WidgetFlarmWarning>;
inline TestSettings& Settings() { return Objects::Settings(); }
inline TestHub& Hub() { return Objects::Hub(); }
TestLogger& Logger();
inline dialog::AbstractDialog& SharedDialog() { return Objects::Frame(); }
void Reset();

// Registers the generated bitmaps, fonts and texts (English) with the kit, once.
inline void RegisterResources() { testsupport::RegisterKitResources(); }

using testsupport::Narrow;
using testsupport::Rgb;
using testsupport::Rgb8;
using testsupport::Split;

// A headless 320 x 320 display showing one plain screen (no front end).
using Display = testsupport::HeadlessDisplay;

// Light pixels (text and symbols), green title pixels.
using testsupport::IsGreen;
using testsupport::IsLight;

}  // namespace quicktest
