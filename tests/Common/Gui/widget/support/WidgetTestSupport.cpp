#include "Common/Gui/widget/support/WidgetTestSupport.h"

#include <algorithm>

#include <touchgfx/lcd/DisplayBuffer.hpp>

#include "gui/src/common/ApplicationObjects.h"
#include "support/KitResources.h"

namespace widgettest {

namespace {

core::ApplicationObjects::Objects BuildObjects() {
    return core::ApplicationObjects::Objects{&Hub(), nullptr, nullptr};
}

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

void Reset() {
    TestSettings& s = Settings();
    s.GetSystem().GetUnits() = settings::Units();
    s.GetUser().GetVarioSc().SetRange(5.0f);
    s.GetUser().GetIndicators(0).SetNeedle(0, false);
    s.GetUser().GetIndicators(0).SetNeedle(0, true);
    s.GetSystem().SetMc(0.0f);

    TestHub& h = Hub();
    h.SetVario(0.0f);
    h.SetSpeedCommand(0.0f);
    h.SetVarioAverage(0.0f);
    h.SetVarioNet(0.0f);
    h.SetVarioRelative(0.0f);
    h.SetSCMode(false);
    h.SetVarioScale(5.0f);
    h.m_fThermalAvg = 0.0f;
    h.SetVoltage(12.5f);
    h.SetBackupBatteryVoltage(4.0f);
    h.SetAltitude(1000.0f);
    h.SetOAT(15.0f);
}

void RegisterResources() {
    testsupport::RegisterKitResources();
}

uint16_t Rgb(uint8_t r, uint8_t g, uint8_t b) {
    return touchgfx::DisplayBuffer::toRGB565(r, g, b);
}

Display::Display() : m_hal(320, 320), m_app(), m_screen(), m_invalidated() {
    RegisterResources();
    m_hal.setListener(&m_app);
    m_app.Show(&m_screen);
    m_hal.setInvalidationHook(&Display::OnInvalidate, this);
}

Display::~Display() {
    m_hal.setInvalidationHook(nullptr, nullptr);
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

int Display::Count(uint16_t c, int x, int y, int w, int h) const {
    int n = 0;
    for (int yy = std::max(0, y); yy < std::min(320, y + h); ++yy) {
        for (int xx = std::max(0, x); xx < std::min(320, x + w); ++xx) {
            n += Pixel(xx, yy) == c ? 1 : 0;
        }
    }
    return n;
}

bool Display::WasInvalidated(const touchgfx::Drawable& rD) const {
    return std::find(m_invalidated.begin(), m_invalidated.end(), &rD) != m_invalidated.end();
}

void Display::OnInvalidate(const touchgfx::Drawable* pSource, const touchgfx::Rect&, void* pContext) {
    static_cast<Display*>(pContext)->m_invalidated.push_back(pSource);
}

}  // namespace widgettest
