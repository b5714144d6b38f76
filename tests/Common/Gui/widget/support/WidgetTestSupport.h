// Support for the widget tests: a model hub with settings and no files, installed as the
// model of the application objects; the generated bitmaps, texts and fonts registered with
// the kit; and a headless display showing one screen to draw widgets on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <touchgfx/Application.hpp>
#include <touchgfx/Screen.hpp>
#include <touchgfx/hal/HALHeadless.hpp>

#include "Common/Application/AbstractModel.h"
#include "support/MemorySettings.h"

namespace widgettest {

using TestSettings = testsupport::MemorySettings;

// The hub of the tests; the thermal average (always 0 in the hub) is settable.
class TestHub : public model::AbstractModel {
public:
    explicit TestHub(set::AbstractSettings* pSettings) { m_pSettings = pSettings; }

    float GetThermalAvg(bool bPure) const override { return bPure ? m_fThermalAvg : Convert(m_fThermalAvg, model::ucVario, true); }

    float m_fThermalAvg = 0.0f;
};

// The one settings object and hub of the test program, installed in the application
// objects on first use. Reset() puts back the state every test starts from: metric units,
// vario range 5 m/s, vario needle in both modes, level flight at 1000 m on the main supply.
TestSettings& Settings();
TestHub& Hub();
void Reset();

// Registers the generated bitmaps, fonts and texts (English) with the kit, once.
void RegisterResources();

// RGB565 of a 24-bit colour, as the display stores it.
uint16_t Rgb(uint8_t r, uint8_t g, uint8_t b);

// A headless 320 x 320 display showing one screen; drawables added to the screen are drawn
// by Redraw(). Invalidations of drawables on the screen are recorded.
class Display {
public:
    Display();
    ~Display();

    void Add(touchgfx::Drawable& rD) { m_screen.add(rD); }
    void Redraw();
    uint16_t Pixel(int x, int y) const { return m_hal.pixel(x, y); }
    // Writes the framebuffer into the test output folder; returns the path.
    std::string Save(const std::string& name) const;
    // Pixels of colour c inside the rectangle (x, y, w, h).
    int Count(uint16_t c, int x, int y, int w, int h) const;

    // Drawables invalidated since the last ClearInvalidated().
    const std::vector<const touchgfx::Drawable*>& Invalidated() const { return m_invalidated; }
    bool WasInvalidated(const touchgfx::Drawable& rD) const;
    void ClearInvalidated() { m_invalidated.clear(); }

private:
    class App : public touchgfx::Application {
    public:
        void Show(touchgfx::Screen* pScreen) { currentScreen = pScreen; }
    };
    static void OnInvalidate(const touchgfx::Drawable* pSource, const touchgfx::Rect& area, void* pContext);

    touchgfx::HALHeadless m_hal;
    App m_app;
    touchgfx::Screen m_screen;
    std::vector<const touchgfx::Drawable*> m_invalidated;
};

}  // namespace widgettest
