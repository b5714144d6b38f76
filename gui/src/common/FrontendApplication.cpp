#include "gui/src/common/FrontendApplication.h"

#include <algorithm>
#include <cassert>
#include <cstdio>

#include <texts/TextKeysAndLanguages.hpp>
#include <touchgfx/Texts.hpp>

#include "Common/Application/AbstractSettings.h"
#include "gui/src/common/ApplicationObjects.h"
#include "gui/src/common/FrontendHeap.h"
#include "simulator/DemoModel.h"

FrontendApplication::FrontendApplication(Model& m, FrontendHeap& heap)
    : touchgfx::MVPApplication(),
      core::KeyManagerInterface(),
      edit::KeyboardHost(),
      m_pVPP(nullptr),
      frontendHeap(heap),
      m_model(m),
      m_transitionCallback(),
      m_iCounter(0),
      m_iView(-1),
      m_iPreviousView(-1),
      m_bSetup(false),
      m_iMS(0),
      m_auiNotice(),
      m_uiNotices(0),
      m_iNoticeLeft(0),
      m_bEndSaveFailed(false),
      m_bRebuildPage(false) {}

FrontendApplication::~FrontendApplication() {
    ReleaseScreen();
}

void FrontendApplication::handleClickEvent(const touchgfx::ClickEvent& rEvent) {
    touchgfx::Application::handleClickEvent(rEvent);
}

void FrontendApplication::handleKeyEvent(uint8_t uiKey) {
    if (m_pVPP == nullptr) {
        return;
    }
    // A notice in view gives way when the pilot turns the knob or presses OK: the page it
    // hides shows again before the key acts on it. The simulator's keys leave it.
    if (m_uiNotices > 0 && IsControl(uiKey) && !GetView().IsFlarmWarningVisable()) {
        EndNotices();
    }
    if (!GetView().ManageKey(uiKey)) {
        ManageKey(uiKey);
    }
    // A key sets one step: a value changed and changed back is still set.
    model::AbstractModel* pModel = core::ApplicationObjects::GetInstance().GetModel();
    if (pModel != nullptr && pModel->GetSettings() != nullptr) {
        pModel->GetSettings()->NoteChanges();
    }
}

void FrontendApplication::handleTickEvent() {
    m_model.tick();
    touchgfx::Application::handleTickEvent();

    // Start-up hand-over: the main page follows on the tick after the start-up page is done.
    if (m_iView < 0 && m_pVPP != nullptr && IsStartupFinished()) {
        m_iView = 0;
        m_iPreviousView = m_iView;
        showPage();
        return;
    }

    m_iMS += c_iMsPerTick;
    if (m_iMS - m_iCounter > c_iModelInterval || m_iCounter > m_iMS) {
        Device().Update();
        m_iCounter = m_iMS;
        FollowSettings();
    }

    if (m_pVPP != nullptr) {
        GetView().Update(static_cast<uint32_t>(m_iMS));
        if (!CheckFlarmWarnings()) {
            if (!UpdatePopUps()) {
                UpdateProgressBar();
            }
        }
    }
}

bool FrontendApplication::HandleKnob1(bool bCW) {
    Navigate(bCW ? 1 : -1);
    return true;
}

bool FrontendApplication::HandleSimulatorPitch(bool bUD) {
    Device().HandleSimulatorPitch(bUD);
    return true;
}

bool FrontendApplication::HandleSimulatorRoll(bool bLR) {
    Device().HandleSimulatorRoll(bLR);
    return true;
}

bool FrontendApplication::ResetSimulatorPosition() {
    Device().ResetSimulatorPosition();
    return true;
}

bool FrontendApplication::ToggleFlarmWarning() {
    Device().ToggleFlarmWarning();
    return true;
}

bool FrontendApplication::ToggleFlarmObstacle() {
    Device().ToggleFlarmObstacle();
    return true;
}

bool FrontendApplication::ToggleFlarmZone() {
    Device().ToggleFlarmZone();
    return true;
}

bool FrontendApplication::HandleSimulatorSpeed(bool bInc) {
    Device().HandleSimulatorSpeed(bInc);
    return true;
}

void FrontendApplication::showPage() {
    m_bSetup = false;
    model::DeviceModel& rDevice = Device();
    switch (rDevice.GetPageIndex(static_cast<short>(m_iView))) {
    case model::piInit:
        ScheduleScreen<MiniPageInitView>();
        break;
    case model::piMain:
        ScheduleScreen<MiniPageMainView>();
        break;
    case model::piTA:
        ScheduleScreen<MiniPageThermalAssistantView>();
        break;
    case model::piFlarm:
        ScheduleScreen<MiniPageFlarmView>();
        break;
    case model::piTP:
        ScheduleScreen<MiniPageTpNavigationView>();
        break;
    case model::piGPSInfo:
        ScheduleScreen<MiniPageGPSInfoView>();
        break;
    case model::piLogbook:
        // While flying the logbook position shows the flight statistics.
        if (rDevice.IsFlying()) {
            ScheduleScreen<MiniPageStatisticsView>();
        } else {
            ScheduleScreen<MiniPageLogbookView>();
        }
        break;
    case model::piSetup:
        m_bSetup = true;
        ScheduleScreen<MiniPageSetupView>();
        break;
    default:
        // The device model never yields the other kinds.
        assert(1 == 0);
        break;
    }
}

void FrontendApplication::Navigate(int iDiff) {
    const int iCount = Device().GetPageCount();
    assert(iCount > 0);
    // The setup page is the last position, even when the count changed inside it.
    if (m_bSetup) {
        m_iView = iCount - 1;
    }
    m_iView = ((iCount + m_iView + iDiff) % iCount + iCount) % iCount;
    m_iPreviousView = m_iView;
    showPage();
}

MiniPageView& FrontendApplication::GetView() const {
    // The kit's presenter pointer is set before the new screen is set up, so pages may reach
    // their screen from setupScreen on.
    assert(currentPresenter != nullptr);
    return static_cast<MiniPagePresenter*>(currentPresenter)->GetView();
}

void FrontendApplication::endOfRun() {
    ReleaseScreen();
    SwitchOff();
}

void FrontendApplication::ReleaseScreen() {
    touchgfx::MVPApplication::endOfRun();
    m_pVPP = nullptr;
}

void FrontendApplication::SwitchOff() {
    // What the pilot set is kept as when the setup menu is left; no screen is left to tell a
    // failure on. Before a read was tried the records hold no setting of the pilot's: nothing
    // to save. Records that could not be read cannot be saved: the save fails.
    model::DeviceModel& rDevice = Device();
    const set::AbstractSettings* pSettings = rDevice.GetSettings();
    if (pSettings != nullptr && (pSettings->IsRead() || pSettings->IsReadTried()) &&
        !rDevice.SaveSettings(false)) {
        m_bEndSaveFailed = true;
        std::fputs("The settings could not be saved\n", stderr);
    }
}

void FrontendApplication::FollowSettings() {
    model::DeviceModel& rDevice = Device();
    if (rDevice.TakeSettingsRead() && m_iView >= 0) {
        m_bRebuildPage = true;
    }
    if (m_pVPP == nullptr) {
        return;
    }
    if (rDevice.IsIntroFinished() || rDevice.IsInitialSetupFinished()) {
        const set::AbstractSettings* pSettings = rDevice.GetSettings();
        const settings::Locale::TranslationLanguage eLanguage = pSettings->GetSystem().GetLocale().GetLanguage();
        touchgfx::LanguageId uiLanguage = touchgfx::Texts::getLanguage();
        if (eLanguage == settings::Locale::English) {
            uiLanguage = ENG;
        } else if (eLanguage == settings::Locale::German) {
            uiLanguage = DE;
        }
        if (uiLanguage != touchgfx::Texts::getLanguage()) {
            touchgfx::Texts::setLanguage(uiLanguage);
            GetView().getRootContainer().invalidate();
        }
    }
    if (m_bRebuildPage && !rDevice.IsMenuMode() && !GetView().IsFlarmWarningVisable()) {
        m_bRebuildPage = false;
        showPage();
    }
}

void FrontendApplication::ActivateKeyboard(edit::AbstractLineEditor* pEditor) {
    if (HasView()) {
        GetView().ActivateKeyboard(pEditor);
    }
}

void FrontendApplication::DeactivateKeyboard() {
    if (HasView()) {
        GetView().DeactivateKeyboard();
    }
}

void FrontendApplication::ShowWarning(touchgfx::TypedTextId id) {
    m_iNoticeLeft = c_iNoticeMs;
    if (std::find(m_auiNotice, m_auiNotice + m_uiNotices, id) != m_auiNotice + m_uiNotices) {
        return;
    }
    assert(m_uiNotices < MiniPageView::c_uiNoticeLines);
    m_auiNotice[m_uiNotices++] = id;
}

bool FrontendApplication::UpdatePopUps() {
    if (m_iView >= 0) {
        TakeNotices();
    }
    if (m_uiNotices > 0 && m_iNoticeLeft <= 0) {
        m_uiNotices = 0;
    }
    // A new screen starts without them: shown again on each.
    if (m_uiNotices == 0) {
        GetView().HidePopUp();
        return false;
    }
    GetView().ShowNotices(m_auiNotice, m_uiNotices);
    m_iNoticeLeft -= c_iMsPerTick;
    return true;
}

void FrontendApplication::TakeNotices() {
    static_assert(model::AbstractModel::nLast <= MiniPageView::c_uiNoticeLines, "a line for each notice");
    for (model::AbstractModel::Notice eNotice = Device().TakeNotice(); eNotice != model::AbstractModel::nNone;
         eNotice = Device().TakeNotice()) {
        switch (eNotice) {
        case model::AbstractModel::nNotSaved:
            ShowWarning(T_W_NOT_SAVED);
            break;
        case model::AbstractModel::nLogbookNotSaved:
            ShowWarning(T_W_LOGBOOK_NOT_SAVED);
            break;
        case model::AbstractModel::nPolarCannotFly:
            ShowWarning(T_W_POLAR_CANNOT_FLY);
            break;
        case model::AbstractModel::nNone:
        case model::AbstractModel::nLast:
            assert(1 == 0);
            break;
        }
    }
}

void FrontendApplication::EndNotices() {
    m_uiNotices = 0;
    GetView().HidePopUp();
}

void FrontendApplication::HideQuestion() {
    if (HasView()) {
        GetView().HideQuestion();
    }
}

uint8_t FrontendApplication::GetClockPosition(int16_t iBearing) {
    const int iBrg = iBearing;
    uint8_t uiClock = static_cast<uint8_t>(iBrg < 0 ? (iBrg + 375) / 30 : (iBrg + 15) / 30);
    if (uiClock == 0) {
        uiClock = 12;
    }
    return uiClock;
}

bool FrontendApplication::CheckFlarmWarnings() {
    MiniPageView& rView = GetView();
    model::DeviceModel& rDevice = Device();
    const model::AbstractModel::PFLAU& rAlarm = rDevice.GetFlarmWarning();
    if (rView.IsFlarmWarningVisable()) {
        if (rAlarm.m_iAlarmLevel != 0) {
            rView.UpdateFlarmWarning(GetTimeMS());
            return true;
        }
        rView.HideFlarmWarning();
        return false;
    }
    if (rAlarm.m_iAlarmLevel == 0) {
        return false;
    }
    // A new warning: announced once (alert zones and other kinds are only shown). An alarm
    // without a direction gets no clock position (0, which a direction never gives).
    if (rAlarm.m_iAlarmType <= 3) {
        const uint8_t uiClock = rAlarm.IsNonDirectional() ? 0 : GetClockPosition(rAlarm.m_iBearingRel);
        rDevice.SayFlarm(static_cast<uint8_t>(rAlarm.m_iAlarmType), uiClock,
                         static_cast<uint32_t>(static_cast<int32_t>(rAlarm.m_iDistanceRel)), rAlarm.m_iVerticalRel);
    }
    rView.ShowFlarmWarning();
    return true;
}

template <class ViewT>
void FrontendApplication::showPageImpl() {
    m_pVPP = nullptr;
    m_pVPP = touchgfx::makeTransition<ViewT, MiniPagePresenter, touchgfx::NoTransition, Model>(
        &currentScreen, &currentPresenter, frontendHeap, &currentTransition, &m_model);
}

template <class ViewT>
void FrontendApplication::ScheduleScreen() {
    // A second request before the next frame replaces the first.
    m_transitionCallback =
        touchgfx::Callback<FrontendApplication, void, void>(this, &FrontendApplication::showPageImpl<ViewT>);
    pendingScreenTransitionCallback = &m_transitionCallback;
}

bool FrontendApplication::IsStartupFinished() const {
    // Only the start-up screen is shown at the start-up position.
    const MiniPageInitView& rView = static_cast<const MiniPageInitView&>(GetView());
    return rView.GetHostedPage().IsFinished();
}

model::DeviceModel& FrontendApplication::Device() const {
    model::AbstractModel* pModel = core::ApplicationObjects::GetInstance().GetModel();
    assert(pModel != nullptr);
    assert(dynamic_cast<model::DeviceModel*>(pModel) != nullptr);
    return *static_cast<model::DeviceModel*>(pModel);
}
