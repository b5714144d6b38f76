// Support for the radar and thermal-assistant page tests: one page hosted in its real screen
// (dial, wind widget, dialog frame, mask) on a headless display, with the test program's
// application objects (the device model of the front-end harness), and helpers that set the
// hub to a known state.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <touchgfx/Application.hpp>
#include <touchgfx/hal/HALHeadless.hpp>
#include <touchgfx/lcd/DisplayBuffer.hpp>

#include "Common/Application/AbstractModel.h"
#include "gui/src/page/MiniPageViews.h"
#include "gui/support/FrontEndHarness.h"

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

struct Rgb8 {
    int r;
    int g;
    int b;
};
Rgb8 Split(uint16_t uiPixel);
// True when the pixel is within iTol of (r, g, b) in each channel.
bool Near(uint16_t uiPixel, int r, int g, int b, int iTol = 12);

// The test program's Application: shows the one screen given to it.
class HostApp : public touchgfx::Application {
public:
    void Show(touchgfx::Screen* pScreen) { currentScreen = pScreen; }
};

// One screen of the page type PageT, set up as the current screen of a headless display.
template <class PageT>
class PageHost {
public:
    PageHost() : m_hal(320, 320), m_app(), m_screen(), m_uiNow(1000) {
        frontendtest::Device();
        m_hal.setListener(&m_app);
        m_app.Show(&m_screen);
        m_screen.setupScreen();
    }
    ~PageHost() {
        m_screen.tearDownScreen();
        m_app.Show(nullptr);
        m_hal.setListener(nullptr);
    }
    PageHost(const PageHost&) = delete;
    PageHost& operator=(const PageHost&) = delete;

    PageT& Page() { return m_screen.GetHostedPage(); }
    MiniPageView& View() { return m_screen; }

    // One update of the screen uiMs after the last, then a redraw of the display.
    void Run(uint32_t uiMs = 1000) {
        m_uiNow += uiMs;
        m_screen.Update(m_uiNow);
        m_hal.redraw();
    }
    // The page redrawn at once, then the display.
    void Refresh() {
        Page().Update(0);
        m_hal.redraw();
    }
    // A key byte through the screen's key manager; true when the screen consumed it.
    bool Key(char chKey) { return m_screen.ManageKey(static_cast<uint8_t>(chKey)); }

    uint16_t Pixel(int x, int y) const { return m_hal.pixel(x, y); }
    Rgb8 At(int x, int y) const { return Split(Pixel(x, y)); }
    // Pixels inside (x, y, w, h) for which pred(colour) holds.
    template <typename Pred>
    int Count(int x, int y, int w, int h, Pred pred) const {
        int n = 0;
        for (int yy = y < 0 ? 0 : y; yy < y + h && yy < 320; ++yy) {
            for (int xx = x < 0 ? 0 : x; xx < x + w && xx < 320; ++xx) {
                n += pred(m_hal.pixel(xx, yy)) ? 1 : 0;
            }
        }
        return n;
    }
    // Writes the display into the test output folder; returns the path.
    std::string Save(const std::string& name) const {
        const std::string path = std::string(FS_TEST_OUTPUT_DIR) + "/" + name + ".png";
        m_hal.savePng(path.c_str());
        return path;
    }

private:
    touchgfx::HALHeadless m_hal;
    HostApp m_app;
    MiniPageScreen<PageT> m_screen;
    uint32_t m_uiNow;
};

}  // namespace pagetest
