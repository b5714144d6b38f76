// One page of type PageT on its real screen (vario dial, wind widget, shared dialog frame,
// FLARM overlay and display mask), set up as the front end sets up a screen, on a headless
// display, on application objects of its own (those of the front-end test support). The model's
// own update does not run unless a test drives it, so a state a test sets stays set.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include <touchgfx/Application.hpp>
#include <touchgfx/hal/HALHeadless.hpp>

#include "gui/src/page/MiniPageViews.h"
#include "gui/support/FrontEndHarness.h"
#include "support/Pixels.h"

namespace testsupport {

template <class PageT>
class PageScreen {
public:
    PageScreen() : m_run(), m_hal(320, 320), m_app(), m_screen(), m_uiNow(1000) {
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

    // One update of the screen uiMs after the last, then a redraw of the display.
    void Run(uint32_t uiMs = 1000) {
        m_uiNow += uiMs;
        m_screen.Update(m_uiNow);
        m_hal.redraw();
    }
    // The page updated at once, then the display redrawn.
    void Refresh() {
        Page().Update(0);
        m_hal.redraw();
    }
    void Redraw() { m_hal.redraw(); }
    // A key byte as the front end hands it to the screen, then a redraw; true when the
    // screen consumed it.
    bool Key(uint8_t uiKey) {
        const bool b = m_screen.ManageKey(uiKey);
        m_hal.redraw();
        return b;
    }

    uint16_t Pixel(int x, int y) const { return m_hal.pixel(x, y); }
    Rgb8 At(int x, int y) const { return Split(Pixel(x, y)); }
    // Pixels inside (x, y, w, h) for which pred (of the RGB565 value or its channels) holds.
    template <typename Pred, typename = std::enable_if_t<c_bPixelTest<Pred>>>
    int Count(int x, int y, int w, int h, Pred pred) const {
        return CountIf(m_hal, x, y, w, h, pred);
    }
    // Writes the display into the test output folder; returns the path.
    std::string Save(const std::string& name) const { return SavePng(m_hal, name); }

private:
    class App : public touchgfx::Application {
    public:
        void Show(touchgfx::Screen* pScreen) { currentScreen = pScreen; }
    };

    frontendtest::ObjectsRun m_run;
    touchgfx::HALHeadless m_hal;
    App m_app;
    MiniPageScreen<PageT> m_screen;
    uint32_t m_uiNow;
};

}  // namespace testsupport
