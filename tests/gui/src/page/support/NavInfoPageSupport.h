// Support for the tests of the turnpoint, GPS, logbook and statistics pages: one page on its
// real screen (vario dial, wind widget, shared dialog frame, FLARM overlay and display mask)
// on a headless display, with the device model of the front-end test support as the model.
// The model's own update does not run unless a test drives it, so a set state stays set.
#pragma once

#include <cstdint>
#include <string>

#include <touchgfx/Application.hpp>
#include <touchgfx/Screen.hpp>
#include <touchgfx/hal/HALHeadless.hpp>

#include "Common/Application/AbstractModel.h"
#include "gui/src/page/MiniPageViews.h"
#include "gui/support/FrontEndHarness.h"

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

// RGB565 of a 24-bit colour, and the 8-bit channels of a display pixel.
uint16_t Rgb(uint8_t r, uint8_t g, uint8_t b);
struct Rgb8 {
    int r;
    int g;
    int b;
};
Rgb8 Split(uint16_t p);

// Text of a UTF-16 buffer as Latin-1 bytes (units above 0xFF become '?').
std::string Narrow(const uint16_t* pText);

// Writes a framebuffer as PNG into the test output folder; returns the path.
std::string SavePng(const touchgfx::HALHeadless& rHal, const std::string& name);

// The kit's application while a page screen is shown without the front end.
class ScreenApp : public touchgfx::Application {
public:
    void Show(touchgfx::Screen* pScreen) { currentScreen = pScreen; }
};

// One page of type PageT on its screen, set up as the front end sets up a screen.
template <class PageT>
class PageScreen {
public:
    PageScreen() : m_bPrepared(Prepare()), m_hal(320, 320), m_app(), m_screen(), m_uiTime(1000) {
        m_hal.setListener(&m_app);
        m_app.Show(&m_screen);
        m_screen.setupScreen();
    }
    ~PageScreen() {
        m_screen.tearDownScreen();
        m_app.Show(nullptr);
        m_hal.setListener(nullptr);
    }
    PageScreen(const PageScreen&) = delete;
    PageScreen& operator=(const PageScreen&) = delete;

    PageT& Page() { return m_screen.GetHostedPage(); }
    MiniPageView& View() { return m_screen; }

    // One screen update at a clock uiMs later than the last one, then a redraw.
    void Tick(uint32_t uiMs = 1000) {
        m_uiTime += uiMs;
        m_screen.Update(m_uiTime);
        m_hal.redraw();
    }
    // A key byte as the front end hands it to the screen; true when the screen consumed it.
    bool Key(uint8_t uiKey) {
        const bool b = m_screen.ManageKey(uiKey);
        m_hal.redraw();
        return b;
    }
    void Redraw() { m_hal.redraw(); }

    uint16_t Pixel(int x, int y) const { return m_hal.pixel(x, y); }
    Rgb8 At(int x, int y) const { return Split(m_hal.pixel(x, y)); }
    // Pixels inside (x, y, w, h) for which pred(colour) holds.
    template <typename Pred>
    int Count(int x, int y, int w, int h, Pred pred) const {
        int n = 0;
        for (int yy = y < 0 ? 0 : y; yy < y + h && yy < 320; ++yy) {
            for (int xx = x < 0 ? 0 : x; xx < x + w && xx < 320; ++xx) {
                n += pred(At(xx, yy)) ? 1 : 0;
            }
        }
        return n;
    }
    std::string Save(const std::string& name) const { return SavePng(m_hal, name); }

private:
    static bool Prepare() {
        Device();
        return true;
    }

    bool m_bPrepared;
    touchgfx::HALHeadless m_hal;
    ScreenApp m_app;
    MiniPageScreen<PageT> m_screen;
    uint32_t m_uiTime;
};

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
