#include "gui/src/widget/support/InstrumentTestSupport.h"

#include <touchgfx/lcd/DisplayBuffer.hpp>

#include "gui/src/common/ApplicationObjects.h"
#include "gui/src/widget/WidgetFlarmWarning.h"
#include "support/KitResources.h"

namespace instrumenttest {

namespace {

widget::WidgetFlarmWarning& FlarmWarning() {
    static widget::WidgetFlarmWarning s_warning;
    return s_warning;
}

core::ApplicationObjects::Objects BuildObjects() {
    RegisterResources();
    return core::ApplicationObjects::Objects{&Hub(), nullptr, &FlarmWarning()};
}

uint32_t s_uiNow = 1000;

}  // namespace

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

void SetUnits(uint8_t byAltitude, uint8_t byVario, uint8_t byWind) {
    settings::Units& rUnits = Settings().GetSystem().GetUnits();
    rUnits.SetAltitude(byAltitude);
    rUnits.SetVario(byVario);
    rUnits.SetWindSpeed(byWind);
}

void Reset() {
    Settings().GetSystem().GetUnits() = settings::Units();
    TestHub& h = Hub();
    h.SetGpsTrack(0.0f);
    h.SetWindDirection(0.0f);
    h.SetWindSpeed(0.0f);
    h.SetGPSStatus(model::sgNotValid);
    h.m_bBtWiFiAlive = false;
    h.m_bFlarm = false;
    h.SetSpeedCommand(0.0f);
    h.SetVarioScale(5.0f);
    for (int i = 0; i < model::AbstractModel::c_iFlarmSlots; ++i) {
        h.m_aPFLAA[i] = model::AbstractModel::PFLAA();
    }
    h.m_iFlarmCount = 0;
    const model::AbstractModel::PFLAU noAlarm;
    h.SetFlarmWarning(&noAlarm);
}

void RegisterResources() {
    testsupport::RegisterKitResources();
}

uint32_t Now() {
    return s_uiNow;
}

uint32_t Advance(uint32_t uiMs) {
    s_uiNow += uiMs;
    return s_uiNow;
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
}

void Display::Redraw() {
    m_hal.redraw();
}

std::string Display::Save(const std::string& name) const {
    const std::string path = std::string(FS_TEST_OUTPUT_DIR) + "/" + name + ".png";
    m_hal.savePng(path.c_str());
    return path;
}

}  // namespace instrumenttest
