// The application object of the instrument: receives the kit's tick and key events, keeps the
// position of the current page in the page order, switches pages, paces the device model's
// update against its own millisecond clock, lays the FLARM collision warning over the page
// and turns the keys no screen consumed into page navigation and simulator commands.
#pragma once

#include <cstdint>

#include <touchgfx/Callback.hpp>
#include <touchgfx/hal/Types.hpp>
#include <touchgfx/mvp/MVPApplication.hpp>

#include "Common/Gui/editor/KeyboardHost.h"
#include "gui/src/common/KeyManagerInterface.h"
#include "gui/src/page/MiniPageView.h"

class FrontendHeap;
class MiniPagePresenter;
class Model;

namespace model {
class DeviceModel;
}

class FrontendApplication : public touchgfx::MVPApplication,
                            public core::KeyManagerInterface,
                            public edit::KeyboardHost {
public:
    // Model pacing: the clock advances this much per frame, and the device model updates
    // once the clock has moved on by more than c_iModelInterval.
    static constexpr int32_t c_iMsPerTick = 18;
    static constexpr int32_t c_iModelInterval = 99;
    // How long a notice (a failed save) stays in view; the time a FLARM warning covers it
    // does not count.
    static constexpr int32_t c_iNoticeMs = 3000;

    FrontendApplication(Model& m, FrontendHeap& heap);
    // Releases a screen that is still alive (and stores nothing).
    ~FrontendApplication() override;

    void handleClickEvent(const touchgfx::ClickEvent& rEvent) override;
    // The screen gets the key first; what it does not consume is handled here.
    void handleKeyEvent(uint8_t uiKey) override;
    void handleTickEvent() override;
    // The exit status when the settings could not be saved at the end of the run.
    static constexpr int c_iSettingsLost = 2;

    // The loop has ended (the instrument is switched off): the live screen is released and
    // the settings are saved as when the setup menu is left; a failed save, or settings that
    // could not be read, are said in one line on stderr.
    void endOfRun() override;
    // c_iSettingsLost when what the pilot set since the last save is lost, else 0.
    int endStatus() const override { return m_bEndSaveFailed ? c_iSettingsLost : 0; }

    // Unconsumed knob: the previous or next page.
    bool HandleKnob1(bool bCW) override;
    bool HandleSimulatorPitch(bool bUD) override;
    bool HandleSimulatorRoll(bool bLR) override;
    bool ResetSimulatorPosition() override;
    bool ToggleFlarmWarning() override;
    bool ToggleFlarmObstacle() override;
    bool ToggleFlarmZone() override;
    bool HandleSimulatorSpeed(bool bInc) override;

    // Schedules the screen of the page at the current position; the kit builds it at the
    // start of the next frame.
    void showPage();
    // Moves iDiff positions in the page order, wrapping around.
    void Navigate(int iDiff);

    // The current screen; only while one exists (HasView), from its set-up on.
    MiniPageView& GetView() const;
    bool HasView() const { return currentPresenter != nullptr; }
    Model& GetTimeModel() const { return m_model; }
    // The front end's millisecond clock (18 ms per frame), also the FLARM warning's time.
    int32_t GetTimeMS() const { return m_iMS; }
    // Position of the current page in the page order; -1 = start-up page.
    int32_t GetViewIndex() const { return m_iView; }
    bool IsSetupPage() const { return m_bSetup; }

    // The character wheel of the current screen; ignored while no screen exists.
    void ActivateKeyboard(edit::AbstractLineEditor* pEditor) override;
    void DeactivateKeyboard() override;

    // Shows the text for c_iNoticeMs over whatever screen is up, from the next tick on. A text
    // told while others show joins their box, and the box's time starts again.
    void ShowWarning(touchgfx::TypedTextId id);
    // Takes the device model's notices (a failed save) into the box and keeps it on the
    // screen, counting the time it is in view; true while one shows. Notices told during the
    // start-up wait for the first page: the start-up screen and its dialog are not covered,
    // and by then the pilot's language is set.
    bool UpdatePopUps();
    // A notice is up (in view, or beneath a FLARM warning).
    bool IsWarningVisible() const { return m_uiNotices > 0; }

    // Pop-ups this instrument never shows.
    void HideQuestion();
    void UpdateProgressBar() {}
    void DeactivateColorPicker() {}

    // Keeps the FLARM warning overlay in step with the hub's alarm; true while it shows.
    bool CheckFlarmWarnings();
    // Clock position (1..12) of a relative bearing in degrees.
    static uint8_t GetClockPosition(int16_t iBearing);

    FrontendApplication(const FrontendApplication&) = delete;
    FrontendApplication& operator=(const FrontendApplication&) = delete;

protected:
    template <class ViewT>
    void showPageImpl();
    template <class ViewT>
    void ScheduleScreen();
    // True when the start-up page reports that it is done.
    bool IsStartupFinished() const;
    void ReleaseScreen();
    void SwitchOff();
    model::DeviceModel& Device() const;
    // Every notice the device model was told since the last look joins the box.
    void TakeNotices();
    // The notices go, the page shows again.
    void EndNotices();
    // What settings read late bring takes effect as if read at start: once the start-up page
    // has chosen the language, the texts follow the settings' language; a page shown when
    // records were read is built anew with them once no menu or alarm is up.
    void FollowSettings();

    MiniPagePresenter* m_pVPP;  // presenter of the current screen; null until the first exists
    FrontendHeap& frontendHeap;
    Model& m_model;
    touchgfx::Callback<FrontendApplication, void, void> m_transitionCallback;
    int32_t m_iCounter;  // clock value at the last device-model update
    int32_t m_iView;
    int32_t m_iPreviousView;
    bool m_bSetup;
    int32_t m_iMS;  // the front end's millisecond clock
    touchgfx::TypedTextId m_auiNotice[MiniPageView::c_uiNoticeLines];  // the notices up, top line first
    uint8_t m_uiNotices;
    int32_t m_iNoticeLeft;  // ms they stay in view
    bool m_bEndSaveFailed;
    bool m_bRebuildPage;  // records were read while a page showed
};
