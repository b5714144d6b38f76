// Test support for the whole front end without a window: the program's front end on the
// kit's headless display, driven frame by frame with injected key bytes, and the application
// objects of the test program (a device model that counts its updates, the dialog frame and
// the FLARM warning overlay), fresh for every run of the front end and each in a working
// folder of its own.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <touchgfx/hal/HALHeadless.hpp>

#include "gui/src/common/FrontendApplication.h"
#include "gui/src/common/FrontendHeap.h"
#include "simulator/DemoModel.h"
#include "support/Pixels.h"

namespace dialog {
class AbstractDialog;
}
namespace widget {
class WidgetFlarmWarning;
}

namespace frontendtest {

// The device model of the tests: the real one, with its updates counted and the front-end
// clock noted at each. The settings are read at construction (unless LeaveSettingsUnread
// asked otherwise), so the records a test changes are not replaced by a late first read.
class TestDeviceModel : public model::DeviceModel {
public:
    TestDeviceModel();

    void Update() override;

    int GetUpdateCount() const { return static_cast<int>(m_aiUpdateTimes.size()); }
    // The front end's clock at each update since the last ClearUpdates.
    const std::vector<int32_t>& GetUpdateTimes() const { return m_aiUpdateTimes; }
    void ClearUpdates() { m_aiUpdateTimes.clear(); }

    settings::Pages& Pages() { return m_settings.GetUser().GetPages(); }
    SimpleLogger& Logbook() { return m_simpleLogger; }
    // Thermal assistant, FLARM, turnpoint and GPS information pages on or off.
    void SetPages(bool bTA, bool bFlarm, bool bTP, bool bGPS);
    PFLAU& Alarm() { return m_aPFLAU; }
    // Ground, level, at rest, without alarm and without notices.
    void ResetFlight();
    // While held, the updates are counted but the model does not run them: its clock, the
    // glider, the traffic and every value stand still.
    void Hold(bool bHeld) { m_bHeld = bHeld; }
    // A second-seat unit: its setup menus show the pilots list.
    bool IsSecondary() const override { return m_bSecondary; }
    void SetSecondary(bool bSecondary) { m_bSecondary = bSecondary; }

private:
    std::vector<int32_t> m_aiUpdateTimes;
    bool m_bHeld = false;
    bool m_bSecondary = false;
};

// The voice clips the device model handed to the player (one list per call) since the last
// ClearAnnouncements; the tests play nothing.
const std::vector<std::vector<uint8_t>>& Announcements();
void ClearAnnouncements();

// The application objects: those of the run of the front end going on, else those a test
// prepares for the next run (built on first use). A run that has ended leaves its objects
// for a look until the next call or the next run, which build a fresh set.
TestDeviceModel& Device();
// The next set of application objects leaves the settings files unread, as the program's
// device model does until its first updates read them; a set prepared and not run yet is
// dropped for it. Not during a run.
void LeaveSettingsUnread();
dialog::AbstractDialog& SharedDialog();
widget::WidgetFlarmWarning& SharedFlarmWarning();

using testsupport::Rgb;

// One run of the front end on the application objects, from construction to destruction:
// it takes over the objects a test prepared, or builds a fresh set when the objects are
// those of an earlier run. Runs nest: a run inside another (several screens one after the
// other in one test) keeps the objects of the outer one.
class ObjectsRun {
public:
    ObjectsRun();
    ~ObjectsRun();
    ObjectsRun(const ObjectsRun&) = delete;
    ObjectsRun& operator=(const ObjectsRun&) = delete;
};

// One run of the front end: a headless 320 x 320 display and a fresh front-end heap whose
// start-up screen the first frame builds. One harness at a time.
class FrontEndHarness {
public:
    FrontEndHarness();
    // Releases the live screen, then the heap and the display.
    ~FrontEndHarness();

    FrontEndHarness(const FrontEndHarness&) = delete;
    FrontEndHarness& operator=(const FrontEndHarness&) = delete;

    // Runs n frames (transition, at most one key, tick, redraw).
    void Step(uint32_t n = 1);
    // Queues a key byte for the coming frames (one per frame).
    void Queue(uint8_t uiKey) { m_hal.pressKey(uiKey); }
    // Delivers the key in the next frame, then runs one more frame so that a screen change it
    // asked for is built.
    void Press(uint8_t uiKey);
    // Runs frames until the device model has updated once more; false after iMaxFrames.
    bool StepUntilModelUpdate(uint32_t uiMaxFrames = 12);
    // Runs frames until the start-up page has handed over and the main screen is built,
    // confirming each step of the start-up dialog with OK on the way (one OK every
    // c_uiStartUpKeyFrames frames); false when that did not happen within uiMaxFrames.
    bool RunUntilMain(uint32_t uiMaxFrames = 1200);
    static constexpr uint32_t c_uiStartUpKeyFrames = 16;
    static constexpr uint8_t c_uiStartUpKey = 'C';

    FrontendApplication& App() { return m_pHeap->app; }
    FrontendHeap& Heap() { return *m_pHeap; }
    MiniPageView& View() { return m_pHeap->app.GetView(); }
    bool HasView() const { return m_pHeap->app.HasView(); }
    page::AbstractMiniPage* Page() { return HasView() ? View().GetPage() : nullptr; }
    // True when the current screen is of type ViewT (one of the heap's screen types).
    template <class ViewT>
    bool Shows() {
        return HasView() && dynamic_cast<ViewT*>(&View()) != nullptr;
    }
    touchgfx::HALHeadless& Hal() { return m_hal; }

    uint16_t Pixel(int x, int y) const { return m_hal.pixel(x, y); }
    // Pixels of colour c inside (x, y, w, h).
    int Count(uint16_t c, int x, int y, int w, int h) const { return testsupport::Count(m_hal, c, x, y, w, h); }
    // Pixels inside (x, y, w, h) for which pred (of the RGB565 value or its channels) holds.
    template <typename Pred, typename = std::enable_if_t<testsupport::c_bPixelTest<Pred>>>
    int CountIf(int x, int y, int w, int h, Pred pred) const {
        return testsupport::CountIf(m_hal, x, y, w, h, pred);
    }
    // Writes the display as PNG into the test output folder; returns the path.
    std::string Save(const std::string& name) const { return testsupport::SavePng(m_hal, name); }

private:
    ObjectsRun m_run;
    touchgfx::HALHeadless m_hal;
    std::unique_ptr<FrontendHeap> m_pHeap;
};

}  // namespace frontendtest
