/*
 * Walks the quick-settings pop-up through volume, MacCready, ballast, bugs, QNH and brightness,
 * one step per OK. GetStep gives each step's title, icon, unit category, range, knob step and
 * decimals in the user's units. ReadValue fetches the step's current value from the model, and
 * SaveChangedValue writes it back. Show(bStart) opens the sequence and HandleOk moves it on: each
 * OK saves the current step and calls SetUpStep for the next one, until the mode passes brightness
 * and the pop-up closes. The model pointer is fetched on the first Show, and the knob, OK and
 * setup paths check it before using it.
 */
#include "gui/src/dialog/QuickDialogVolume.h"

#include <cstdio>

#include <images/BitmapDatabase.hpp>
#include <texts/TextKeysAndLanguages.hpp>
#include <touchgfx/Bitmap.hpp>

#include "Common/Application/AbstractModel.h"
#include "Common/Application/AbstractSettings.h"
#include "Common/Application/UnitCategory.h"
#include "gui/src/common/ApplicationObjects.h"

namespace dialog {

namespace {

// A whole-number setting from the shown value (truncated; the range keeps it in 0..100).
uint8_t ToByte(float f) {
    // Truncates toward zero, so a shown 57.9 is stored as 57.
    return static_cast<uint8_t>(static_cast<int>(f));
}

}  // namespace

// Caches the six step icons up front. The pop-up starts idle, with the volume title and icon and a
// percent unit.
QuickDialogVolume::QuickDialogVolume() : AbstractQuickDialog(), m_achUnit(), m_eMode(qmIdle) {
    touchgfx::Bitmap::cache(BITMAP_D_ICON_VOLUME_32_ID);
    touchgfx::Bitmap::cache(BITMAP_D_ICON_MACCREADY_32_ID);
    touchgfx::Bitmap::cache(BITMAP_D_ICON_BALLAST_32_ID);
    touchgfx::Bitmap::cache(BITMAP_D_ICON_BUGS_32_ID);
    touchgfx::Bitmap::cache(BITMAP_D_ICON_SETQNH_32_ID);
    touchgfx::Bitmap::cache(BITMAP_D_ICON_BRIGHTNESS_32_ID);
    SetTexts(T_D_POPUP_VOLUME, 0);
    SetIcon(BITMAP_D_ICON_VOLUME_32_ID);
    touchgfx::Unicode::strncpy(m_achUnit, "%", c_uiUnitLen);
    SetUnit(m_achUnit);
    SetRefreshInterval(1000);
}

QuickDialogVolume::~QuickDialogVolume() = default;

bool QuickDialogVolume::GetStep(Mode eMode, Step& rStep) const {
    const model::AbstractModel* pM = m_pModel;
    switch (eMode) {
        case qmVolume:
            // The title depends on the model's mode when the step is set up: the SC title while
            // the model reports SC, the plain volume title otherwise. The range is 0..100 in steps
            // of 5.
            rStep = Step{pM != nullptr && pM->IsSC() ? static_cast<touchgfx::TypedTextId>(T_D_POPUP_VOLUME_SC)
                                                      : static_cast<touchgfx::TypedTextId>(T_D_POPUP_VOLUME),
                         BITMAP_D_ICON_VOLUME_32_ID, model::ucPercent, 0.0f, 100.0f, 5.0f, 0};
            return true;
        case qmMC:
            // The limits are the stored MacCready range, converted to the user's vario unit. One
            // knob step is 0.1 in that unit, shown with one decimal.
            rStep = Step{T_D_POPUP_MACCREADY, BITMAP_D_ICON_MACCREADY_32_ID, model::ucVario,
                         pM->Convert(set::System::c_rMc.fLow, model::ucVario, true),
                         pM->Convert(set::System::c_rMc.fHigh, model::ucVario, true), 0.1f, 1};
            return true;
        case qmBallast:
            // One knob step is 5 base mass units converted to the user's unit, the same way as the
            // limits.
            rStep = Step{T_D_POPUP_BALLAST,
                         BITMAP_D_ICON_BALLAST_32_ID,
                         model::ucMass,
                         pM->Convert(settings::Pilot::c_rBallast.fLow, model::ucMass, true),
                         pM->Convert(settings::Pilot::c_rBallast.fHigh, model::ucMass, true),
                         pM->Convert(5.0f, model::ucMass, true),
                         0};
            return true;
        case qmBugs:
            // Shown in percent, stored as a fraction.
            rStep = Step{T_D_POPUP_BUGS, BITMAP_D_ICON_BUGS_32_ID, model::ucPercent,
                         set::System::c_rBugs.fLow * 100.0f, set::System::c_rBugs.fHigh * 100.0f, 1.0f, 0};
            return true;
        case qmQNH: {
            // A non-zero pressure-unit setting shows two decimals and zero shows none. The step is
            // one base unit, converted like the limits.
            const bool bInHg = pM->GetSettings()->GetSystem().GetUnits().GetPressure() != 0;
            rStep = Step{T_D_POPUP_QNH,
                         BITMAP_D_ICON_SETQNH_32_ID,
                         model::ucPressure,
                         pM->Convert(set::System::c_rQnh.fLow, model::ucPressure, true),
                         pM->Convert(set::System::c_rQnh.fHigh, model::ucPressure, true),
                         pM->Convert(1.0f, model::ucPressure, true),
                         static_cast<uint8_t>(bInHg ? 2 : 0)};
            return true;
        }
        case qmBrightnes:
            // Brightness cannot be set below 5 percent.
            rStep = Step{T_D_POPUP_BRIGHTNESS, BITMAP_D_ICON_BRIGHTNESS_32_ID, model::ucPercent, 5.0f, 100.0f, 5.0f, 0};
            return true;
        case qmIdle:
        case qmExit:
            break;
    }
    // Idle and exit have no value, so callers leave the display as it is.
    return false;
}

float QuickDialogVolume::ReadValue(Mode eMode) const {
    switch (eMode) {
        case qmVolume:
            // Reads the SC volume or the vario volume, whichever mode the model is in now.
            return m_pModel->IsSC() ? m_pModel->GetScVolume() : m_pModel->GetVarioVolume();
        case qmMC:
            return m_pModel->GetMacCready(false);
        case qmBallast:
            return m_pModel->GetBallast(false);
        case qmBugs:
            return m_pModel->GetBugs();
        case qmQNH:
            return m_pModel->GetQNH(false);
        case qmBrightnes:
            return m_pModel->GetBrightness();
        case qmIdle:
        case qmExit:
            break;
    }
    return 0.0f;
}

bool QuickDialogVolume::HandleKnob1(bool bCW) {
    Step step;
    // While idle, or without a model, the knob changes nothing but is still reported as handled.
    if (m_pModel != nullptr && GetStep(m_eMode, step)) {
        ChangeValue(bCW ? step.fStep : -step.fStep);
    }
    return true;
}

bool QuickDialogVolume::HandleOk() {
    // Stores before moving on, so the value of the step being left is kept even if the knob never
    // turned.
    SaveChangedValue();
    m_eMode = static_cast<Mode>(m_eMode + 1);
    // Passing brightness reaches qmExit: the auto-close timeout is cleared and the pop-up hides.
    // Hide then sets the mode back to idle, so the mode reads idle once this returns.
    if (m_eMode >= qmExit) {
        m_eMode = qmExit;
        m_byAutoCloseTimeout = 0;
        Hide(false);
    } else {
        SetUpStep();
    }
    return true;
}

bool QuickDialogVolume::HandleCancel() {
    // Nothing is undone, because ChangeValue has already written every knob step to the model.
    Hide();
    return true;
}

void QuickDialogVolume::Hide() {
    AbstractQuickDialog::Hide();
    // The mode is reset after the base class hides, so the next Show(true) starts from idle.
    m_eMode = qmIdle;
}

void QuickDialogVolume::Hide(bool) {
    Hide();
}

void QuickDialogVolume::ChangeValue(float fDelta) {
    Step step;
    if (m_pModel == nullptr || !GetStep(m_eMode, step)) {
        return;
    }
    // Clamps to the step's range. Volume at 95 plus 5 gives 100, and a further 5 still gives 100;
    // brightness at 5 minus 5 stays at 5.
    float f = m_fValue + fDelta;
    if (f < step.fMin) {
        f = step.fMin;
    }
    if (f > step.fMax) {
        f = step.fMax;
    }
    m_fValue = f;
    // Written at once, so the model follows every knob step.
    SaveChangedValue();
    SetValue(f, step.uiDecimals);
}

void QuickDialogVolume::Show(bool bStart) {
    if (m_pModel == nullptr) {
        // Not sized yet: the steps need the model before the pop-up opens.
        m_pModel = core::ApplicationObjects::GetInstance().GetModel();
    }
    // When opening, the volume is shown with no decimals before the pop-up appears. The mode is
    // then set to idle, so the HandleOk below saves nothing and advances to the volume step.
    // Otherwise the mode is set to volume, so HandleOk stores the volume and advances to
    // MacCready.
    if (bStart) {
        SetIcon(BITMAP_D_ICON_VOLUME_32_ID);
        SetTexts(T_D_POPUP_VOLUME, 0);
        m_progressBar.SetMinMaxRange(0.0f, 100.0f);
        if (m_pModel != nullptr) {
            SetValue(ReadValue(qmVolume), 0);
        }
        touchgfx::Unicode::strncpy(m_achUnit, "%", c_uiUnitLen);
        AbstractQuickDialog::Show();
        m_eMode = qmIdle;
    } else {
        m_eMode = qmVolume;
    }
    HandleOk();
}

void QuickDialogVolume::SaveChangedValue() {
    if (m_pModel == nullptr) {
        return;
    }
    switch (m_eMode) {
        case qmVolume:
            // The mode current at storing decides which volume this is.
            if (m_pModel->IsSC()) {
                m_pModel->SetScVolume(ToByte(m_fValue));
            } else {
                m_pModel->SetVarioVolume(ToByte(m_fValue));
            }
            break;
        case qmMC:
            m_pModel->SetMacCready(m_fValue, false);
            break;
        case qmBallast:
            m_pModel->SetBallast(m_fValue, false);
            break;
        case qmBugs:
            // Bugs and brightness are stored as whole numbers of the shown value.
            m_pModel->SetBugs(ToByte(m_fValue));
            break;
        case qmQNH:
            m_pModel->SetQNH(m_fValue, false);
            break;
        case qmBrightnes:
            m_pModel->SetBrightness(ToByte(m_fValue));
            break;
        case qmIdle:
        case qmExit:
            break;
    }
    // Runs after every save, including idle and exit, where nothing was written.
    m_pModel->SyncMCBalBugs();
}

void QuickDialogVolume::SetUpStep() {
    Step step;
    if (m_pModel == nullptr || !GetStep(m_eMode, step)) {
        return;
    }
    m_progressBar.SetMinMaxRange(step.fMin, step.fMax);
    SetIcon(step.uiIcon);
    SetTexts(step.uiTitle, 0);
    char acUnit[8];
    const char* pcUnit = m_pModel->GetUnitString(step.eCategory);
    // The unit text passes through an 8-byte buffer, with a missing unit giving an empty one. It
    // is then copied into the unit buffer of c_uiUnitLen characters.
    std::snprintf(acUnit, sizeof(acUnit), "%s", pcUnit != nullptr ? pcUnit : "");
    touchgfx::Unicode::strncpy(m_achUnit, acUnit, c_uiUnitLen);
    // The unit buffer was changed in place, so its text area must be redrawn explicitly.
    m_txtUnits.invalidate();
    SetValue(ReadValue(m_eMode), step.uiDecimals);
    // Opens the pop-up only when a step is reached while it is closed; an open pop-up is just
    // redrawn.
    if (!isVisible()) {
        AbstractQuickDialog::Show();
    }
    invalidate();
}

}  // namespace dialog
