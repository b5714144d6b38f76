/*
 * Backs the thermal assistant options menu. The constructor configures the rows once, Init copies
 * the stored options into them on each visit, and UpdateOnExit writes back only the rows the menu
 * marked as edited. Settings are reached through the application's model; without a model nothing
 * is loaded or stored, but the edit marks are still cleared and the menu reset on exit.
 */
#include "Common/Gui/dialog/DialogTAOptionsModel.h"

#include <images/BitmapDatabase.hpp>
#include <texts/TextKeysAndLanguages.hpp>

#include "Common/Application/AbstractModel.h"
#include "Common/Application/AbstractSettings.h"
#include "Common/Application/UnitCategory.h"
#include "gui/src/common/ApplicationObjects.h"

namespace dialog {

namespace {

// Null when the application has no model; both callers check for it.
set::AbstractSettings* Settings() {
    model::AbstractModel* pModel = core::ApplicationObjects::GetInstance().GetModel();
    return pModel != nullptr ? pModel->GetSettings() : nullptr;
}

}  // namespace

DialogTAOptionsModel::DialogTAOptionsModel() : m_itemBeepOffset(), m_cbAutoTA(), m_cbMcColor() {
    m_itemExit.Set(T_D_SETUP_EXIT, BITMAP_D_ICON_CANCEL_32_ID);

    m_itemBeepOffset.Set(T_D_TA_OPT_BEEP, -1);
    // The offset is edited from 1 to 15 in time units, with an off value allowed besides that
    // range.
    m_itemBeepOffset.SetRange(1, 15);
    m_itemBeepOffset.AllowOffVal();
    m_itemBeepOffset.SetUnitCategory(model::ucTime);

    m_cbAutoTA.Set(T_D_TA_OPT_AUTO, -1);
    m_cbMcColor.Set(T_D_TA_OPT_MC, -1);
    Reset();
}

DialogTAOptionsModel::~DialogTAOptionsModel() = default;

void DialogTAOptionsModel::Init() {
    m_itemTitle.Set(T_D_TA_OPT_TITLE, BITMAP_D_ICON_SETUP_21_ID);
    const set::AbstractSettings* pSettings = Settings();
    // Without settings the rows keep whatever they showed last; only the title is set again.
    if (pSettings == nullptr) {
        return;
    }
    const settings::ThermalAssistant& rTA = pSettings->GetUser().GetThermalAssistant();
    m_cbAutoTA.SetChecked(rTA.IsAutoTA());
    m_cbMcColor.SetChecked(rTA.IsMCColor());
    m_itemBeepOffset.SetValue(rTA.GetBeepOffset(), false);
}

int16_t DialogTAOptionsModel::GetCount() const {
    return itLast;
}

menu::AbstractItem* DialogTAOptionsModel::GetItem(int16_t iIndex) {
    switch (iIndex) {
    case itTitle:
        return &m_itemTitle;
    case itAutoTA:
        return &m_cbAutoTA;
    case itMcColor:
        return &m_cbMcColor;
    case itBeepOffset:
        return &m_itemBeepOffset;
    case itExit:
        return &m_itemExit;
    default:
        return &m_itemEmpty;
    }
}

void DialogTAOptionsModel::UpdateOnExit() {
    set::AbstractSettings* pSettings = Settings();
    if (pSettings != nullptr) {
        // The options switched, each a value set whatever it is.
        const int32_t iOffset = m_itemBeepOffset.GetValue();
        pSettings->Set(pSettings->GetUser(), [&](set::User& r) {
            settings::ThermalAssistant& rTA = r.GetThermalAssistant();
            // Only rows marked as edited are written; the other options keep their stored value.
            if (IsEdited(itAutoTA)) {
                rTA.SetAutoTA(m_cbAutoTA.IsChecked() ? 1 : 0);
            }
            if (IsEdited(itMcColor)) {
                rTA.SetMCColor(m_cbMcColor.IsChecked() ? 1 : 0);
            }
            if (IsEdited(itBeepOffset)) {
                // The beep flag follows the offset: an offset of 0 stores the beep off with offset
                // 0, while an offset of 5 stores the beep on with offset 5.
                rTA.SetTABeep(iOffset != 0 ? 1 : 0);
                rTA.SetBeepOffset(static_cast<uint8_t>(iOffset));
            }
        });
    }
    // Runs even when no settings were found, so no edit mark carries over into the next visit.
    ClearEdited();
    Reset();
}

}  // namespace dialog
