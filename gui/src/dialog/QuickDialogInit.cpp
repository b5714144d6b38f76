/*
 * A start-up wizard shown in the value pop-up. The pilot is chosen from the settings' user list,
 * then elevation and QNH are set, then glider and reserve are shown, and Save commits the choice.
 * m_eMode drives the steps: SetMode relabels the pop-up and fills its lines, HandleOk moves to the
 * next mode, and the knobs change either the pilot index or the current value. Elevation and QNH
 * are written to the model on every detent, and QNH is corrected by the pressure difference
 * between the entered elevation and the altitude measured in InitValues. UpdateUI keeps the pop-up
 * open and follows changes of the user list and of the setup-finished flag.
 */
#include "gui/src/dialog/QuickDialogInit.h"

#include <cmath>
#include <cstdio>

#include <images/BitmapDatabase.hpp>
#include <texts/TextKeysAndLanguages.hpp>
#include <touchgfx/TypedText.hpp>

#include "Common/Application/AbstractLogger.h"
#include "Common/Application/AbstractModel.h"
#include "Common/Application/AbstractSettings.h"
#include "Common/Application/GliderSimpleDataCon.h"
#include "Common/Application/UnitCategory.h"
#include "Common/Application/VoiceAnnouncement.h"
#include "Common/Format.h"
#include "Common/ISA/Altitude.h"
#include "gui/src/common/ApplicationObjects.h"

namespace dialog {

namespace {

// Copies a unit text of the model into a small buffer (cut to the buffer).
void CopyUnit(touchgfx::Unicode::UnicodeChar* pach, uint16_t uiLen, const char* pcUnit) {
    // A null unit text gives an empty unit.
    touchgfx::Unicode::strncpy(pach, pcUnit != nullptr ? pcUnit : "", uiLen);
}

}  // namespace

QuickDialogInit::QuickDialogInit()
    : AbstractQuickDialog(),
      m_iPilotId(0),
      m_achUnit(),
      m_txtName(),
      m_achName(),
      m_conInfo(),
      m_txtInfo(),
      m_achInfo(),
      m_iScrollTick(0),
      m_bListUnreadable(false),
      m_uiListCount(0),
      m_bPilotChosen(false),
      m_eMode(omInit),
      m_uiUnit(0),
      m_fMin(0.0f),
      m_fMax(0.0f),
      m_fElevationOld(0.0f) {
    SetTexts(T_D_INIT_SELECT_PILOT, 0);
    SetIcon(BITMAP_D_ICON_PILOT_32_ID);
    SetUnit(m_achUnit);
    SetRefreshInterval(1000);
    // UpdateUI sets this back to 4 on every refresh, so the base close count never runs out.
    m_byAutoCloseTimeout = 4;

    m_pModel = core::ApplicationObjects::GetInstance().GetModel();
    if (m_pModel != nullptr) {
        // Until Save marks it finished, the model sees the initial setup as still open.
        m_pModel->SetInitialSetupFinished(false);
    }

    m_txtName.setTypedText(touchgfx::TypedText(T_D_INIT_SET_NAME));
    m_txtName.setColor(GetColor(255, 255, 255));
    m_txtName.setWildcard(m_achName);
    // Below the icon, centred on the dark disc, where the longest name the wheel allows fits.
    m_txtName.setPosition(c_iNameX, c_iNameLineY, c_iNameWidth, 80);
    m_txtName.setVisible(false);
    add(m_txtName);
    for (int i = 0; i < 2; ++i) {
        // Two clipping windows sit at y = 130 and 162. Scroll moves the text areas sideways inside
        // them while the windows stay put.
        m_conInfo[i].setPosition(c_iInfoX, static_cast<int16_t>(130 + 32 * i), c_iInfoWidth, 32);
        m_txtInfo[i].setTypedText(touchgfx::TypedText(T_D_INIT_INFO_VALUE));
        m_txtInfo[i].setColor(GetColor(255, 255, 255));
        m_txtInfo[i].setWildcard(m_achInfo[i]);
        m_txtInfo[i].setPosition(0, 0, c_iInfoWidth, 32);
        m_txtInfo[i].setVisible(false);
        m_conInfo[i].add(m_txtInfo[i]);
        add(m_conInfo[i]);
    }
    SetMode(omInit);
}

QuickDialogInit::~QuickDialogInit() = default;

uint8_t QuickDialogInit::GetUsersCount() const {
    set::AbstractSettings* pSet = m_pModel != nullptr ? m_pModel->GetSettings() : nullptr;
    return pSet != nullptr ? pSet->GetUsersCount() : 0;
}

void QuickDialogInit::ShowPilot() {
    set::AbstractSettings* pSet = m_pModel != nullptr ? m_pModel->GetSettings() : nullptr;
    m_uiListCount = GetUsersCount();
    const set::MorlaUserName* pUser =
        pSet != nullptr && m_iPilotId < m_uiListCount ? pSet->GetMorlaUser(static_cast<uint8_t>(m_iPilotId)) : nullptr;
    // A list that cannot be read is no empty list: the step says so and offers nobody.
    m_bListUnreadable = pSet != nullptr && ((m_iPilotId < m_uiListCount && pUser == nullptr) || pSet->IsUserListUnreadable());
    m_progressBar.setVisible(!m_bListUnreadable);
    m_progressBar.invalidate();
    if (m_bListUnreadable) {
        m_txtValue.setTypedText(touchgfx::TypedText(T_D_INIT_LIST_UNREADABLE));
        m_txtValue.setPosition(c_iNameX, c_iSurnameY, c_iNameWidth, 80);
        m_txtValue.invalidate();
        m_txtName.setVisible(false);
        m_txtName.invalidate();
        return;
    }
    // The bar runs over user indices. Four users give the range 0..3, and the third user sits at
    // 2.
    m_progressBar.SetMinMaxRange(0.0f, static_cast<float>(m_uiListCount) - 1.0f);
    SetName(pUser != nullptr ? pUser->GetName() : "");
    SetValue(pUser != nullptr ? pUser->GetSurname() : "");
    m_progressBar.Update(static_cast<float>(m_iPilotId));
}

void QuickDialogInit::FollowUserList() {
    if (m_eMode != omPilot || m_pModel == nullptr || m_pModel->GetSettings() == nullptr) {
        return;
    }
    set::AbstractSettings& rSet = *m_pModel->GetSettings();
    // Redraws only when the count or the readability has changed since ShowPilot last ran.
    if (rSet.IsUserListUnreadable() != m_bListUnreadable || GetUsersCount() != m_uiListCount) {
        ShowPilot();
    }
}

void QuickDialogInit::ShowValueLines(bool bValue) {
    m_txtValue.setVisible(bValue);
    m_txtUnits.setVisible(bValue);
    m_progressBar.setVisible(bValue);
    // The info texts may have changed, so their widths and the scroll phase start over.
    ResetScroll();
    for (touchgfx::TextAreaWithOneWildcard& rInfo : m_txtInfo) {
        rInfo.setVisible(!bValue);
    }
    for (touchgfx::Container& rWindow : m_conInfo) {
        rWindow.invalidate();
    }
    m_txtValue.invalidate();
    m_txtUnits.invalidate();
    m_progressBar.invalidate();
}

int16_t QuickDialogInit::GetInfoOverflow(int i) const {
    // The overflow is how far the area, widened to its text by ResetScroll, exceeds the window.
    // Text that fits gives 0.
    const int iOver = m_txtInfo[i].getWidth() - c_iInfoWidth;
    return static_cast<int16_t>(iOver > 0 ? iOver : 0);
}

void QuickDialogInit::ResetScroll() {
    m_iScrollTick = 0;
    for (touchgfx::TextAreaWithOneWildcard& rInfo : m_txtInfo) {
        // One spare pixel on the right for the last glyph's overhang.
        const int iWidth = rInfo.getTextWidth() + 1;
        // Each area is at least the window's width, so short text never gives a negative overflow.
        rInfo.setPosition(0, 0, static_cast<int16_t>(iWidth > c_iInfoWidth ? iWidth : c_iInfoWidth), 32);
    }
}

void QuickDialogInit::Scroll() {
    // Only the info step scrolls, and only while the pop-up is shown.
    if (!isVisible() || m_eMode != omInfo) {
        return;
    }
    ++m_iScrollTick;
    for (int i = 0; i < 2; ++i) {
        const int iOver = GetInfoOverflow(i);
        if (iOver == 0) {
            continue;
        }
        // Rest, move to the end, rest, move back to the start.
        const int iMove = iOver * c_iScrollStep;
        // One cycle lasts 2 * (rest + move) ticks. If the rest were 10 and the step 2, an overflow
        // of 5 would give iMove 10 and a 40-tick cycle. Ticks 0..9 give offset 0, 10..19 give
        // 0..4, 20..29 give 5, and 30..39 fall from 5 to 1.
        const int t = m_iScrollTick % (2 * (c_iScrollRest + iMove));
        int iOffset = 0;
        if (t < c_iScrollRest) {
            iOffset = 0;
        } else if (t < c_iScrollRest + iMove) {
            iOffset = (t - c_iScrollRest) / c_iScrollStep;
        } else if (t < 2 * c_iScrollRest + iMove) {
            iOffset = iOver;
        } else {
            iOffset = iOver - (t - 2 * c_iScrollRest - iMove) / c_iScrollStep;
        }
        // The area's x is the negated offset, and it is invalidated only when it moves.
        if (iOffset != -m_txtInfo[i].getX()) {
            m_txtInfo[i].setX(static_cast<int16_t>(-iOffset));
            m_conInfo[i].invalidate();
        }
    }
}

void QuickDialogInit::Show() {
    SetIcon(BITMAP_D_ICON_PILOT_32_ID);
    SetTexts(T_D_INIT_SELECT_PILOT, 0);
    SetMode(omPilot);
    AbstractQuickDialog::Show();
    // ShowPilot runs again after the base Show, whose bar update uses m_fValue, so that the bar
    // ends on the pilot index.
    ShowPilot();
    if (m_pModel != nullptr && m_pModel->GetVoice() != nullptr) {
        m_pModel->GetVoice()->SaySelectPilot();
    }
    // The elevation starts at the current altitude, and the pilot values are reset when no logger
    // is running.
    InitValues();
    invalidate();
}

bool QuickDialogInit::HandleOk() {
    // Outside the wizard steps, OK is swallowed and changes nothing.
    if (m_eMode == omInit || m_eMode >= omDone) {
        return true;
    }
    if (m_eMode == omPilot) {
        // With an unreadable list nobody is chosen, so Save loads no user.
        m_bPilotChosen = !m_bListUnreadable;
    }
    // A secondary device goes from the pilot step straight to done.
    if (m_eMode == omPilot && m_pModel != nullptr && m_pModel->IsSecondary()) {
        SetMode(omDone);
    } else {
        // Otherwise the wizard moves to the next mode in enum order, and the voice follows the
        // mode just entered.
        SetMode(static_cast<OperationMode>(m_eMode + 1));
        VoiceAnnouncement* pVoice = m_pModel != nullptr ? m_pModel->GetVoice() : nullptr;
        if (pVoice != nullptr) {
            if (m_eMode == omElevation) {
                pVoice->SaySetElevation();
            } else if (m_eMode == omQNH) {
                pVoice->SaySetQNH();
            } else {
                pVoice->ClearPlayList();
            }
        }
    }
    // Reaching done by either path commits the choice once.
    if (m_eMode == omDone) {
        Save();
    }
    return true;
}

bool QuickDialogInit::HandleCancel() {
    // Cancel cannot abort the wizard; it acts as OK.
    return HandleOk();
}

bool QuickDialogInit::HandleKnob1(bool bCW) {
    if (m_pModel == nullptr) {
        return true;
    }
    switch (m_eMode) {
        case omPilot: {
            const int16_t iCount = GetUsersCount();
            if (m_bListUnreadable) {
                // Nobody to step to: the turn only looks at the list again.
            } else if (iCount > 0) {
                if (bCW) {
                    // Clockwise moves to the previous user and wraps around. With three users,
                    // clockwise takes index 0 to 2, and counter-clockwise takes 2 to 0.
                    m_iPilotId = static_cast<int16_t>(m_iPilotId <= 0 ? iCount - 1 : m_iPilotId - 1);
                } else {
                    m_iPilotId = static_cast<int16_t>(m_iPilotId >= iCount - 1 ? 0 : m_iPilotId + 1);
                }
            } else {
                // An empty list keeps the index at 0.
                m_iPilotId = 0;
            }
            ShowPilot();
            break;
        }
        case omElevation: {
            // Whole units, truncated; a value that is no number starts from the lower limit.
            float fE = std::trunc(m_pModel->Convert(m_pModel->GetElevation(), model::ucAltitude, true));
            // Example with the range 0..2000: a shown 1999.7 truncates to 1999. One clockwise
            // detent gives 2000, and the next stays at 2000.
            fE += bCW ? 1.0f : -1.0f;
            if (!(fE >= m_fMin)) {
                fE = m_fMin;
            }
            if (fE > m_fMax) {
                fE = m_fMax;
            }
            // The value is converted back from the shown unit before it is stored.
            m_pModel->SetElevation(m_pModel->Convert(fE, model::ucAltitude, false));
            UpdateValue();
            break;
        }
        case omQNH: {
            float fQ = m_pModel->GetQNH(false);
            // One detent is one base pressure unit expressed in the shown unit. m_fMin and m_fMax
            // are set for that shown unit in RetrieveValue, so the clamp compares like with like.
            const float fStep = m_pModel->Convert(1.0f, model::ucPressure, true);
            fQ += bCW ? fStep : -fStep;
            if (fQ < m_fMin) {
                fQ = m_fMin;
            }
            if (fQ > m_fMax) {
                fQ = m_fMax;
            }
            m_pModel->SetQNH(fQ, false);
            UpdateValue();
            break;
        }
        default:
            break;
    }
    return true;
}

bool QuickDialogInit::HandleKnob2(bool bCW) {
    // The second knob moves ten detents at a time on elevation and QNH, one on the pilot step, and
    // none elsewhere.
    const int iSteps = m_eMode == omElevation || m_eMode == omQNH ? 10 : (m_eMode == omPilot ? 1 : 0);
    for (int i = 0; i < iSteps; ++i) {
        HandleKnob1(bCW);
    }
    return true;
}

void QuickDialogInit::UpdateUI() {
    // Never closes itself.
    m_byAutoCloseTimeout = 4;
    // When the setup is marked finished elsewhere, the wizard goes to done without calling Save.
    if (m_pModel != nullptr && m_pModel->IsInitialSetupFinished() && m_eMode != omDone) {
        SetMode(omDone);
    }
    FollowUserList();
}

void QuickDialogInit::Hide() {
    Hide(true);
}

void QuickDialogInit::Hide(bool bSave) {
    AbstractQuickDialog::Hide();
    // The settings are saved unless the caller passes false. The mode then returns to omInit, so
    // OK and the knobs do nothing until the next Show.
    if (bSave && m_pModel != nullptr) {
        m_pModel->SaveSettings(false);
    }
    SetMode(omInit);
}

// Values change only through the knob handlers.
void QuickDialogInit::ChangeValue(float) {}

void QuickDialogInit::Save() {
    if (m_pModel == nullptr) {
        return;
    }
    set::AbstractSettings* pSet = m_pModel->GetSettings();
    // The store makes the chosen pilot the active one; a profile that cannot be read
    // leaves the pilot before active with his own, and is told.
    if (pSet != nullptr && m_bPilotChosen && !pSet->LoadUser(static_cast<uint8_t>(m_iPilotId))) {
        m_pModel->Tell(model::AbstractModel::nNotSaved);
    }
    // The user database reload is started, and the settings are saved, whether or not a pilot was
    // loaded.
    m_pModel->StartLoadingNewUserDatabase();
    if (pSet != nullptr) {
        m_pModel->SaveSettings(false);
    }
    m_pModel->SetMenuMode(false);
    if (pSet != nullptr) {
        // The active user's vario range reaches the model after the user switch above.
        m_pModel->SetVarioScale(pSet->GetUser().GetVarioSc().GetRange());
    }
    // This is set last; UpdateUI then sees it and keeps the mode at done.
    m_pModel->SetInitialSetupFinished(true);
}

void QuickDialogInit::SetMode(OperationMode eMode) {
    // The skin width is read for the elevation step, which centres the value line again after the
    // pilot step moved it to the name position.
    const int16_t iSkinW = static_cast<int16_t>(m_imgSkin.getBitmap().getWidth());
    m_eMode = eMode;
    // Without a model no step is filled, and nothing but a redraw happens.
    if (m_pModel != nullptr) {
        switch (eMode) {
            case omPilot:
                SetTexts(T_D_INIT_SELECT_PILOT, 0);
                SetIcon(BITMAP_D_ICON_PILOT_32_ID);
                ShowValueLines(true);
                m_achUnit[0] = 0;
                ShowPilot();
                break;
            case omElevation:
                m_txtValue.setTypedText(touchgfx::TypedText(T_D_POPUP_VALUE));
                m_txtValue.setPosition(static_cast<int16_t>(163 - iSkinW / 2), 112, iSkinW, 80);
                m_txtName.setVisible(false);
                m_txtName.invalidate();
                InitValues();
                SetTexts(T_D_INIT_SET_ELEVATION, 0);
                SetIcon(BITMAP_D_ICON_ELEVATION_32_ID);
                RetrieveValue();
                // The unit text is copied after RetrieveValue has read the unit index and set the
                // limits.
                CopyUnit(m_achUnit, c_uiUnitLen, m_pModel->GetUnitString(model::ucAltitude));
                ShowValueLines(true);
                m_progressBar.SetMinMaxRange(m_fMin, m_fMax);
                UpdateValue();
                break;
            case omQNH:
                SetTexts(T_D_INIT_SET_QNH, 0);
                SetIcon(BITMAP_D_ICON_SETQNH_32_ID);
                RetrieveValue();
                CopyUnit(m_achUnit, c_uiUnitLen, m_pModel->GetUnitString(model::ucPressure));
                ShowValueLines(true);
                m_progressBar.SetMinMaxRange(m_fMin, m_fMax);
                UpdateValue();
                break;
            case omInfo: {
                SetTexts(T_D_INIT_INFO, 0);
                SetIcon(BITMAP_D_ICON_INFO_32_ID);
                m_txtName.setVisible(false);
                m_txtName.invalidate();
                char acLine[40];
                const set::AbstractSettings* pSet = m_pModel->GetSettings();
                const int32_t iPolar = pSet != nullptr ? pSet->GetGlider().GetPolarIndex() : 0;
                // A negative polar index means the pilot's own polar.
                if (iPolar < 0) {
                    std::snprintf(acLine, sizeof(acLine), "Glider: User polar");
                } else {
                    // A polar index past the built-in list names no glider.
                    const glider::GliderSimpleDataCon con;
                    const glider::GliderSimpleData* pData = con.GetData(iPolar);
                    std::snprintf(acLine, sizeof(acLine), "Glider: %s", pData != nullptr ? pData->GetName() : "---");
                }
                // The text is cut to one character short of c_uiInfoLen.
                touchgfx::Unicode::strncpy(m_achInfo[0], acLine, c_uiInfoLen - 1);
                const float fReserve = pSet != nullptr ? pSet->GetUser().GetReserve() : 0.0f;
                const char* pcUnit = m_pModel->GetUnitString(model::ucAltitude);
                // Whole units, truncated; no number for a value that is infinite or none.
                const float fShown = std::trunc(m_pModel->Convert(fReserve, model::ucAltitude, true));
                std::snprintf(acLine, sizeof(acLine), "Reserve: %s%s", common::Format(fShown, 0),
                              pcUnit != nullptr ? pcUnit : "");
                touchgfx::Unicode::strncpy(m_achInfo[1], acLine, c_uiInfoLen - 1);
                ShowValueLines(false);
                break;
            }
            case omInit:
            case omDone:
            case omSkipInit:
                break;
        }
    }
    // Refreshes the number for elevation and QNH; in other modes the value text stays as it is.
    UpdateValue();
    invalidate();
}

void QuickDialogInit::InitValues() {
    if (m_pModel == nullptr) {
        return;
    }
    const float fAltitude = m_pModel->GetAltitude(true);
    // The elevation starts at the measured altitude, and m_fElevationOld keeps that altitude for
    // the QNH correction in RetrieveValue.
    m_pModel->SetElevation(fAltitude);
    m_fElevationOld = fAltitude;
    const igclogger::AbstractLogger* pLogger = m_pModel->GetLogger();
    set::AbstractSettings* pSet = m_pModel->GetSettings();
    // While a log is running, the pilot values and QNH stay untouched.
    if ((pLogger == nullptr || !pLogger->IsRunning()) && pSet != nullptr) {
        // Set for the pilot: a late read of the system record keeps them.
        pSet->Set(pSet->GetSystem(), [](set::System& r) {
            r.SetBugs(0.0f);
            r.SetMc(0.0f);
            r.SetElevationOffset(0.0f);
        });
        // QNH starts at the standard 1013.25.
        m_pModel->SetQNH(1013.25f, true);
    }
}

void QuickDialogInit::RetrieveValue() {
    if (m_pModel == nullptr || m_pModel->GetSettings() == nullptr) {
        return;
    }
    const settings::Units& rUnits = m_pModel->GetSettings()->GetSystem().GetUnits();
    if (m_eMode == omElevation) {
        // The elevation is set back to the altitude each time this step is entered.
        InitValues();
        m_uiUnit = rUnits.GetAltitude();
        m_fMin = 0.0f;
        // Unit index 0 gets 0..2000, and any other index 0..6000, in the shown unit.
        m_fMax = m_uiUnit == 0 ? 2000.0f : 6000.0f;
    } else if (m_eMode == omQNH) {
        m_uiUnit = rUnits.GetPressure();
        // Raising the elevation above the measured altitude raises the QNH by the pressure
        // difference of the two heights.
        const isa::Altitude atmosphere(1013.25f);
        // If the pressure at the measured altitude is 1000 and at the entered elevation 990, a QNH
        // of 1013 becomes 1013 + 1000 - 990 = 1023.
        const float fQNH =
            m_pModel->GetQNH(true) + atmosphere.GetPressure(m_fElevationOld) - atmosphere.GetPressure(m_pModel->GetElevation());
        m_pModel->SetQNH(fQNH, true);
        // The limits are in the shown unit: 950..1050 for index 0, and 28.05..31.0 otherwise.
        m_fMin = m_uiUnit == 0 ? 950.0f : 28.05f;
        m_fMax = m_uiUnit == 0 ? 1050.0f : 31.0f;
    }
}

void QuickDialogInit::UpdateValue() {
    if (m_pModel == nullptr) {
        return;
    }
    if (m_eMode == omElevation) {
        SetValue(m_pModel->Convert(m_pModel->GetElevation(), model::ucAltitude, true), 0);
    } else if (m_eMode == omQNH) {
        // QNH shows two decimals for any unit index but 0, and none for 0.
        SetValue(m_pModel->GetQNH(false), static_cast<uint8_t>(m_uiUnit != 0 ? 2 : 0));
    }
}

void QuickDialogInit::SetName(const char* pcName) {
    // A null name leaves both lines as they were.
    if (pcName == nullptr) {
        return;
    }
    // The value line takes the name text style to carry the surname, while the name itself goes
    // into m_txtName.
    m_txtValue.setTypedText(touchgfx::TypedText(T_D_INIT_SET_NAME));
    // Above the icon, centred on the dark disc, where the longest name the wheel allows fits.
    m_txtValue.setPosition(c_iNameX, c_iSurnameY, c_iNameWidth, 80);
    // The name is cut to c_uiNameLen characters.
    touchgfx::Unicode::strncpy(m_achName, pcName, c_uiNameLen);
    m_txtName.setVisible(true);
    m_txtName.invalidate();
    m_txtValue.invalidate();
}

}  // namespace dialog
