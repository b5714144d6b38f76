// A headless 320 x 320 display showing one plain screen (no front end): drawables added to
// the screen are drawn by Redraw(), and the drawables invalidated are recorded.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <touchgfx/Application.hpp>
#include <touchgfx/Screen.hpp>
#include <touchgfx/hal/HALHeadless.hpp>

#include "support/KitResources.h"
#include "support/Pixels.h"

namespace testsupport {

class HeadlessDisplay {
public:
    HeadlessDisplay() : m_hal(320, 320), m_app(), m_screen(), m_invalidated() {
        RegisterKitResources();
        m_hal.setListener(&m_app);
        m_app.Show(&m_screen);
        m_hal.setInvalidationHook(&HeadlessDisplay::OnInvalidate, this);
    }
    ~HeadlessDisplay() {
        m_hal.setInvalidationHook(nullptr, nullptr);
        m_app.Show(nullptr);
        m_hal.setListener(nullptr);
    }
    HeadlessDisplay(const HeadlessDisplay&) = delete;
    HeadlessDisplay& operator=(const HeadlessDisplay&) = delete;

    void Add(touchgfx::Drawable& rD) { m_screen.add(rD); }
    void Remove(touchgfx::Drawable& rD) { m_screen.remove(rD); }
    void Redraw() { m_hal.redraw(); }
    // One frame: redraws only what was invalidated since the last.
    void Frame() { m_hal.step(1); }
    // The region invalidated since the last frame.
    const touchgfx::Rect& Dirty() const { return m_hal.getDirtyRegion(); }

    uint16_t Pixel(int x, int y) const { return m_hal.pixel(x, y); }
    Rgb8 At(int x, int y) const { return Split(Pixel(x, y)); }
    // Pixels of colour c inside (x, y, w, h).
    int Count(uint16_t c, int x, int y, int w, int h) const { return testsupport::Count(m_hal, c, x, y, w, h); }
    // Pixels inside (x, y, w, h) for which pred (of the RGB565 value or its channels) holds.
    template <typename Pred, typename = std::enable_if_t<c_bPixelTest<Pred>>>
    int Count(int x, int y, int w, int h, Pred pred) const {
        return CountIf(m_hal, x, y, w, h, pred);
    }
    // Writes the framebuffer into the test output folder; returns the path.
    std::string Save(const std::string& name) const { return SavePng(m_hal, name); }

    // Drawables invalidated since the last ClearInvalidated().
    const std::vector<const touchgfx::Drawable*>& Invalidated() const { return m_invalidated; }
    bool WasInvalidated(const touchgfx::Drawable& rD) const {
        return std::find(m_invalidated.begin(), m_invalidated.end(), &rD) != m_invalidated.end();
    }
    void ClearInvalidated() { m_invalidated.clear(); }

private:
    class App : public touchgfx::Application {
    public:
        void Show(touchgfx::Screen* pScreen) { currentScreen = pScreen; }
    };

    static void OnInvalidate(const touchgfx::Drawable* pSource, const touchgfx::Rect&, void* pContext) {
        static_cast<HeadlessDisplay*>(pContext)->m_invalidated.push_back(pSource);
    }

    touchgfx::HALHeadless m_hal;
    App m_app;
    touchgfx::Screen m_screen;
    std::vector<const touchgfx::Drawable*> m_invalidated;
};

}  // namespace testsupport
