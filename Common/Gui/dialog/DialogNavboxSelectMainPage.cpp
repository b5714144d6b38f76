/*
 * Edits the navbox count of indicator set 0 and enters navbox editing. The count is per mode, and
 * the mode is picked by the model's IsSC flag each time it is read or written. Init and
 * UpdateOnEdited both reach the indicators through Indicators and do nothing when there is no
 * model or no settings. GetItem maps fixed row positions, and the needle select box is set up but
 * GetItem never returns it.
 */
#include "Common/Gui/dialog/DialogNavboxSelectMainPage.h"

#include <images/BitmapDatabase.hpp>
#include <texts/TextKeysAndLanguages.hpp>

#include "Common/Application/AbstractModel.h"
#include "Common/Application/AbstractSettings.h"
#include "gui/src/common/ApplicationObjects.h"

namespace dialog {

namespace {

// Indicator set 0 of the user settings, or null without a model or settings.
settings::Indicators* Indicators(model::AbstractModel* pModel) {
    if (pModel == nullptr || pModel->GetSettings() == nullptr) {
        return nullptr;
    }
    // Always set 0; no other indicator set is touched here.
    return &pModel->GetSettings()->GetUser().GetIndicators(0);
}

}  // namespace

DialogNavboxSelectMainPage::DialogNavboxSelectMainPage()
    : m_itemNeedleType(), m_itemNrOfNavbox(), m_itemSelectNavbox(), m_sbNeedleType() {
    m_itemTitle.Set(T_D_NAVBOX_SELECT_TITLE, BITMAP_D_ICON_OPTIONS_21_ID);
    m_itemExit.Set(T_D_SETUP_EXIT, BITMAP_D_ICON_CANCEL_32_ID);

    m_itemNeedleType.Set(T_D_NB_NEEDLE_TYPE, -1);
    m_itemNeedleType.SetMenu(&m_sbNeedleType);
    m_sbNeedleType.SetParent(this);

    m_itemNrOfNavbox.Set(T_D_NB_NR_OF, -1);
    // Only 1, 2 or 3 navboxes can be entered.
    m_itemNrOfNavbox.SetRange(1, 3);

    // A literal string rather than a catalogue text id.
    m_itemSelectNavbox.SetCharText("Set navbox");
    Reset();
}

DialogNavboxSelectMainPage::~DialogNavboxSelectMainPage() = default;

void DialogNavboxSelectMainPage::Init() {
    model::AbstractModel* pModel = core::ApplicationObjects::GetInstance().GetModel();
    settings::Indicators* pInd = Indicators(pModel);
    if (pInd == nullptr) {
        return;
    }
    const bool bSC = pModel->IsSC();
    // The row's range bounds what a damaged or older record holds (4 shows as 3).
    m_itemNrOfNavbox.SetValue(pInd->GetNumberOfNavBox(bSC), false);
    m_itemNeedleType.SetCurrentItem(pInd->GetNeedle(bSC));
}

int16_t DialogNavboxSelectMainPage::GetCount() const {
    // Seven rows. Rows 1, 5 and 6 fall through to the shared empty item.
    return itLast;
}

menu::AbstractItem* DialogNavboxSelectMainPage::GetItem(int16_t iIndex) {
    switch (iIndex) {
    case itTitle:
        return &m_itemTitle;
    case itNumberOfNavboxes:
        return &m_itemNrOfNavbox;
    case itSelectNavbox:
        return &m_itemSelectNavbox;
    case itExit:
        return &m_itemExit;
    default:
        return &m_itemEmpty;
    }
}

void DialogNavboxSelectMainPage::UpdateOnEdited() {
    model::AbstractModel* pModel = core::ApplicationObjects::GetInstance().GetModel();
    settings::Indicators* pInd = Indicators(pModel);
    if (pInd == nullptr) {
        return;
    }
    // The count is the only row that can be edited; the needle, never a row, stays as
    // memory holds it.
    if (GetCurrentIndex() == itNumberOfNavboxes) {
        // The range of 1 to 3 fits in uint8_t, so the cast does not truncate.
        pInd->SetNumberOfNavBox(static_cast<uint8_t>(m_itemNrOfNavbox.GetValue()), pModel->IsSC());
    }
}

void DialogNavboxSelectMainPage::UpdateOnSelected() {
    model::AbstractModel* pModel = core::ApplicationObjects::GetInstance().GetModel();
    if (pModel != nullptr && GetCurrentIndex() == itSelectNavbox) {
        // Only sets the model flag; the menu does not close itself here.
        pModel->SetNavBoxEdit(true);
    }
}

}  // namespace dialog
