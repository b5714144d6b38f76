// Support for the instrument widget tests: a model hub with settings and no files, the
// application objects built with it and the one FLARM warning overlay, the generated
// resources registered with the kit, and a headless display to draw widgets on.
#pragma once

#include <cassert>
#include <cstdint>
#include <string>

#include <touchgfx/Application.hpp>
#include <touchgfx/Screen.hpp>
#include <touchgfx/containers/Container.hpp>
#include <touchgfx/hal/HALHeadless.hpp>

#include "Common/Application/AbstractModel.h"
#include "support/MemorySettings.h"

namespace instrumenttest {

using TestSettings = testsupport::MemorySettings;

class TestHub : public model::AbstractModel {
public:
    explicit TestHub(set::AbstractSettings* pSettings) { m_pSettings = pSettings; }

    using model::AbstractModel::m_aPFLAA;
    using model::AbstractModel::m_bBtWiFiAlive;
    using model::AbstractModel::m_bFlarm;
    using model::AbstractModel::m_iFlarmCount;
};

// The settings and hub of the test program; the first call installs them (and the FLARM
// warning overlay) as the application objects. Reset() restores metric units, a 5 m/s
// full scale, no wind, no traffic and no alarm.
TestSettings& Settings();
TestHub& Hub();
void Reset();
void SetUnits(uint8_t byAltitude, uint8_t byVario, uint8_t byWind);

// Registers the generated bitmaps, fonts and texts (English) with the kit, once.
void RegisterResources();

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

// Text of a UTF-16 buffer as 8-bit characters (characters above 0xFF become '?').
std::string Narrow(const uint16_t* pText);

// A 24-bit colour as the display stores it, and back as (r, g, b) in 8 bits.
uint16_t Rgb(uint8_t r, uint8_t g, uint8_t b);
struct Rgb8 {
    int r;
    int g;
    int b;
};
Rgb8 Split(uint16_t p);

// A headless 320 x 320 display showing one screen.
class Display {
public:
    Display();
    ~Display();

    void Add(touchgfx::Drawable& rD) { m_screen.add(rD); }
    void Remove(touchgfx::Drawable& rD) { m_screen.remove(rD); }
    void Redraw();
    uint16_t Pixel(int x, int y) const { return m_hal.pixel(x, y); }
    Rgb8 At(int x, int y) const { return Split(Pixel(x, y)); }
    // Writes the framebuffer into the test output folder; returns the path.
    std::string Save(const std::string& name) const;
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

private:
    class App : public touchgfx::Application {
    public:
        void Show(touchgfx::Screen* pScreen) { currentScreen = pScreen; }
    };

    touchgfx::HALHeadless m_hal;
    App m_app;
    touchgfx::Screen m_screen;
};

}  // namespace instrumenttest
