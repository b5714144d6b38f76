// Support for the tests of the quick dialogs and the start-up and setup pages without a
// front end: a hub whose settings keep a user list in memory and count what is saved and
// loaded, a recorder that can be switched on, the application objects built with them (and
// the real dialog frame), the generated resources, and a headless display to draw on.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <touchgfx/Application.hpp>
#include <touchgfx/Screen.hpp>
#include <touchgfx/hal/HALHeadless.hpp>

#include "Common/Application/AbstractLogger.h"
#include "Common/Application/AbstractModel.h"
#include "support/MemorySettings.h"

namespace dialog {
class AbstractDialog;
}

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

class TestLogger : public igclogger::AbstractLogger {
public:
    float GetLastFixLongitude() override { return 0.0f; }
    float GetLastFixLatitude() override { return 0.0f; }
    void SetLastFixLongitude(float) override {}
    void SetLastFixLatitude(float) override {}
    void EndProcedure() override {}
    const char* GetIGCSerial() override { return "AAA"; }
    uint16_t GetNumberOfFlights() override { return 0; }
    igclogger::FlightInfo* GetFlightInfo(uint16_t, bool) override { return nullptr; }
    bool OpenInfoFile() override { return false; }
    void CloseInfoFile() override {}
    uint32_t GetFlightDuration() override { return 0; }
    int16_t GetEndTimeout() override { return 0; }
    const char* GetIGCFileName(uint32_t) override { return ""; }

    void SetRunning(bool b) { m_bIsStarted = b; }
};

class TestHub : public model::AbstractModel {
public:
    explicit TestHub(set::AbstractSettings* pSettings) { m_pSettings = pSettings; }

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
TestSettings& Settings();
TestHub& Hub();
TestLogger& Logger();
dialog::AbstractDialog& SharedDialog();
void Reset();

// Registers the generated bitmaps, fonts and texts (English) with the kit, once.
void RegisterResources();

// Text of a UTF-16 buffer as 8-bit characters (characters above 0xFF become '?').
std::string Narrow(const uint16_t* pText);

// A 24-bit colour as the display stores it, and its parts in 8 bits.
uint16_t Rgb(uint8_t r, uint8_t g, uint8_t b);
struct Rgb8 {
    int r;
    int g;
    int b;
};
Rgb8 Split(uint16_t p);

// A headless 320 x 320 display showing one plain screen (no front end).
class Display {
public:
    Display();
    ~Display();

    void Add(touchgfx::Drawable& rD) { m_screen.add(rD); }
    void Remove(touchgfx::Drawable& rD) { m_screen.remove(rD); }
    void Redraw();
    Rgb8 At(int x, int y) const { return Split(m_hal.pixel(x, y)); }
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

// Light pixels (text and symbols), green title pixels.
inline bool IsLight(const Rgb8& c) {
    return c.r > 200 && c.g > 200 && c.b > 200;
}
inline bool IsGreen(const Rgb8& c) {
    return c.g > 180 && c.r < 80 && c.b < 120;
}

}  // namespace quicktest
