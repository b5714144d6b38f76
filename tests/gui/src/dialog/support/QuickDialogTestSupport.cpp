#include "gui/src/dialog/support/QuickDialogTestSupport.h"

#include <filesystem>
#include <system_error>

#include <texts/TextKeysAndLanguages.hpp>
#include <touchgfx/Texts.hpp>
#include <touchgfx/lcd/DisplayBuffer.hpp>

#include "Common/Application/VoiceAnnouncement.h"
#include "gui/src/common/ApplicationObjects.h"
#include "gui/src/dialog/Dialog.h"
#include "gui/src/widget/WidgetFlarmWarning.h"
#include "support/KitResources.h"

#ifndef FS_TEST_OUTPUT_DIR
#define FS_TEST_OUTPUT_DIR "."
#endif

namespace quicktest {

namespace {

dialog::Dialog& Frame() {
    static dialog::Dialog s_dialog;
    return s_dialog;
}

widget::WidgetFlarmWarning& FlarmWarning() {
    static widget::WidgetFlarmWarning s_warning;
    return s_warning;
}

core::ApplicationObjects::Objects BuildObjects() {
    RegisterResources();
    FlarmWarning().setVisible(false);
    return core::ApplicationObjects::Objects{&Hub(), &Frame(), &FlarmWarning()};
}

}  // namespace

TestSettings::TestSettings() {
    // As if the files had been read: saving writes them.
    m_bUserSettingsOK = true;
    m_bGliderSettingsOK = true;
}

set::MorlaUserName* TestSettings::GetMorlaUser(uint8_t uiUser) {
    if (uiUser < m_users.size()) {
        m_morlaUser.SetName(m_users[uiUser].first.c_str());
        m_morlaUser.SetSurname(m_users[uiUser].second.c_str());
    } else {
        m_morlaUser.SetName("");
        m_morlaUser.SetSurname("");
    }
    return &m_morlaUser;
}

bool TestSettings::WriteSystem(bool bForce, bool) {
    ++(bForce ? m_iForcedSaves : m_iSaves);
    return true;
}

bool TestSettings::ReadUser(uint8_t byUser, bool, const char*, bool) {
    m_iLastReadUser = byUser;
    m_user.GetVarioSc().SetRange(m_fLoadedRange);
    return true;
}

TestSettings& Settings() {
    static TestSettings s_settings;
    return s_settings;
}

TestHub& Hub() {
    static TestHub s_hub(&Settings());
    static const bool s_bInstalled = [] {
        core::ApplicationObjects::SetBuilder(&BuildObjects);
        return true;
    }();
    (void)s_bInstalled;
    return s_hub;
}

TestLogger& Logger() {
    static TestLogger s_logger;
    return s_logger;
}

dialog::AbstractDialog& SharedDialog() {
    Hub();
    return *core::ApplicationObjects::GetInstance().GetDialog();
}

void Reset() {
    TestSettings& s = Settings();
    s.GetSystem().GetUnits() = settings::Units();
    s.GetSystem().GetLocale().SetLanguage(settings::Locale::English);
    s.GetSystem().SetActiveUserIndex(0);
    s.GetSystem().SetQnh(1013.25f);
    s.GetSystem().SetMc(0.0f);
    s.GetSystem().SetBugs(0.0f);
    s.GetSystem().SetElevationOffset(0.0f);
    s.GetGlider().SetPolarIndex(0);
    s.GetUser().SetReserve(300.0f);
    s.GetUser().GetVarioSc().SetRange(5.0f);
    s.SetVarioVolume(50);
    s.SetScVolume(50);
    s.SetBallast(0.0f);
    s.GetSystem().SetBrightness(50);
    s.m_users = {{"Anna", "Berger"}, {"Carl", "Dorn"}, {"Eva", "Fink"}};
    s.m_iSaves = 0;
    s.m_iForcedSaves = 0;
    s.m_iLastReadUser = -1;
    s.m_fLoadedRange = 5.0f;

    TestHub& h = Hub();
    h.SetLogger(nullptr);
    Logger().SetRunning(false);
    h.m_bSecondary = false;
    h.m_iSyncs = 0;
    h.m_iUserDbLoads = 0;
    h.SetSCMode(false);
    h.SetFlying(false);
    h.SetAltitude(244.0f);
    h.SetElevation(0.0f);
    h.SetMenuMode(false);
    h.SetInitialSetupFinished(false);
    h.SetIntroFinished(false);
    h.SetVarioScale(5.0f);
    if (h.GetVoice() != nullptr) {
        h.GetVoice()->ClearPlayList();
    }
    touchgfx::Texts::setLanguage(ENG);
}

void RegisterResources() {
    testsupport::RegisterKitResources();
}

std::string Narrow(const uint16_t* pText) {
    std::string s;
    for (; pText != nullptr && *pText != 0; ++pText) {
        s += *pText <= 0xFF ? static_cast<char>(*pText) : '?';
    }
    return s;
}

uint16_t Rgb(uint8_t r, uint8_t g, uint8_t b) {
    return touchgfx::DisplayBuffer::toRGB565(r, g, b);
}

Rgb8 Split(uint16_t p) {
    return Rgb8{touchgfx::DisplayBuffer::red8(p), touchgfx::DisplayBuffer::green8(p), touchgfx::DisplayBuffer::blue8(p)};
}

Display::Display() : m_hal(320, 320), m_app(), m_screen() {
    RegisterResources();
    m_hal.setListener(&m_app);
    m_app.Show(&m_screen);
}

Display::~Display() {
    m_app.Show(nullptr);
    m_hal.setListener(nullptr);
}

void Display::Redraw() {
    m_hal.redraw();
}

std::string Display::Save(const std::string& name) const {
    std::error_code ec;
    std::filesystem::create_directories(FS_TEST_OUTPUT_DIR, ec);
    const std::string path = std::string(FS_TEST_OUTPUT_DIR) + "/" + name + ".png";
    m_hal.savePng(path.c_str());
    return path;
}

}  // namespace quicktest
