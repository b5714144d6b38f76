/*
 * Runs the main vario page. The constructor adds the speed-command arc, four navboxes and the
 * volume quick dialog, with updates every 500 ms. InitUI binds the select and exit callbacks to
 * the shared frame m_pDialog, then lays out the boxes from the stored count for the current mode.
 * Keys go first to the open volume dialog, then to the frame while in menu mode, then to the base
 * page, and only then to navbox editing. The model's navbox-edit flag and selected index are
 * shared by the knob, OK, long-press and cancel handlers, and the frame's select handler writes
 * the chosen kind into the settings.
 */
#include "gui/src/page/MiniPageMain.h"

#include <touchgfx/Application.hpp>

#include "Common/Application/AbstractModel.h"
#include "Common/Application/AbstractSettings.h"
#include "Common/Application/CommonSettings.h"
#include "Common/Application/NavigationInfo.h"
#include "Common/Gui/dialog/AbstractDialog.h"
#include "Common/MathEx.h"
#include "gui/src/common/FrontendApplication.h"
#include "gui/src/page/MiniPageView.h"

namespace page {

namespace {

// One box's top-left corner and size class inside c_aLayout.
struct BoxPlace {
    int16_t iX;
    int16_t iY;
    widget::NavboxSize eSize;
};

// Position and geometry of the boxes for 1, 2, 3 and 4 boxes (row = count - 1); a hidden
// box keeps the place of the last shown one. The top value keeps a gap to the speed-command
// arc over it.
const BoxPlace c_aLayout[4][MiniPageMain::c_iNavBoxes] = {
    {{50, 80, widget::nbsHuge}, {50, 80, widget::nbsHuge}, {50, 80, widget::nbsHuge}, {50, 80, widget::nbsHuge}},
    {{50, 50, widget::nbsBig}, {50, 150, widget::nbsBig}, {50, 150, widget::nbsBig}, {50, 150, widget::nbsBig}},
    {{50, 54, widget::nbsNormal},
     {50, 123, widget::nbsNormal},
     {50, 192, widget::nbsNormal},
     {50, 192, widget::nbsNormal}},
    {{50, 59, widget::nbsSmall}, {50, 109, widget::nbsSmall}, {50, 159, widget::nbsSmall}, {50, 209, widget::nbsSmall}},
};

// Boxes that are not selected are drawn at about half opacity while the navboxes are being edited.
const uint8_t c_uiDimmedAlpha = 128;

}  // namespace

MiniPageMain::MiniPageMain()
    : AbstractMiniPage(),
      m_aNavBox(),
      m_scArc(),
      m_dSelectNavboxMain(),
      m_dSelectNavbox(),
      m_dialogVolume(),
      m_callbackSelect(),
      m_callbackExit(),
      m_iNrOfNavBoxesOld(-1),
      m_iScOld(-1) {
    // The arc goes in first and the volume dialog last, so the dialog draws over the boxes and the
    // boxes over the arc.
    add(m_scArc);
    for (widget::WidgetNavBox& rBox : m_aNavBox) {
        add(rBox);
    }
    m_dialogVolume.SetSize(213, 228);
    add(m_dialogVolume);
    SetRefreshInterval(500);
}

MiniPageMain::~MiniPageMain() = default;

MiniPageView* MiniPageMain::View() {
    FrontendApplication* pApp = dynamic_cast<FrontendApplication*>(touchgfx::Application::getInstance());
    return pApp != nullptr && pApp->HasView() ? &pApp->GetView() : nullptr;
}

// For example, a stored 0 or 5 is laid out as three boxes.
int MiniPageMain::GetLayoutCount(int iStoredCount) {
    return iStoredCount == 1 || iStoredCount == 2 || iStoredCount == 4 ? iStoredCount : 3;
}

int MiniPageMain::GetStoredCount() const {
    if (m_pModel == nullptr || m_pModel->GetSettings() == nullptr) {
        return 3;
    }
    // The count comes from indicator set 0 and differs between vario and SC mode; it may be any
    // stored value, which GetLayoutCount then normalises.
    return m_pModel->GetSettings()->GetUser().GetIndicators(0).GetNumberOfNavBox(m_pModel->IsSC());
}

void MiniPageMain::InitUI() {
    // The callbacks are bound to this page and set on the frame before the base InitUI runs.
    m_callbackSelect = touchgfx::Callback<MiniPageMain, menu::AbstractMenu*, int>(this, &MiniPageMain::HandleDialogSelect);
    m_callbackExit = touchgfx::Callback<MiniPageMain, void, void>(this, &MiniPageMain::HandleExit);
    if (m_pDialog != nullptr) {
        m_pDialog->SetSelectHandler(&m_callbackSelect);
        m_pDialog->SetExitHandler(&m_callbackExit);
    }
    AbstractMiniPage::InitUI();
    m_scArc.setVisible(true);
    m_scArc.AddWidgets();
    UpdateNavBoxes();
    MakeLayout();
}

void MiniPageMain::MakeLayout() {
    AbstractMiniPage::MakeLayout();
    MakeNavboxLayout();
    if (m_pDialog != nullptr) {
        m_pDialog->SetSize(getWidth(), getHeight());
    }
    m_scArc.SetSize(320, 320);
}

void MiniPageMain::MakeNavboxLayout() {
    if (m_pModel == nullptr) {
        return;
    }
    model::NavigationInfo* pNav = m_pModel->GetNavigationInfo();
    if (pNav != nullptr) {
        // The navigation mode is set on every call, even when the early return below skips the
        // layout.
        pNav->SetNavigationMode(model::ntMainPage);
    }

    const int iStored = GetStoredCount();
    const int8_t iSc = m_pModel->IsSC() ? 1 : 0;
    // The cache compares the raw stored count, so changing it from 0 to 5 lays out again even
    // though both show three boxes.
    if (m_iScOld == iSc && m_iNrOfNavBoxesOld == static_cast<int8_t>(iStored)) {
        return;
    }
    m_iScOld = iSc;
    m_iNrOfNavBoxesOld = static_cast<int8_t>(iStored);

    const int iCount = GetLayoutCount(iStored);
    for (int i = 0; i < c_iNavBoxes; ++i) {
        widget::WidgetNavBox& rBox = m_aNavBox[i];
        const BoxPlace& rPlace = c_aLayout[iCount - 1][i];
        // For example, a stored count of 2 uses row 1: box 0 at (50,50), box 1 at (50,150), and
        // boxes 2 and 3 share box 1's place but end hidden.
        rBox.setVisible(true);
        rBox.setXY(rPlace.iX, rPlace.iY);
        rBox.SetGeometry(rPlace.eSize);
        rBox.setVisible(i < iCount);
    }
    invalidate();
}

void MiniPageMain::UpdateUI() {
    const uint32_t uiTime = common::GetTime();
    // While the volume dialog or the frame is open, only that one is updated, so the navboxes keep
    // their last state.
    if (m_dialogVolume.isVisible()) {
        m_dialogVolume.Update(uiTime);
        return;
    }
    if (IsMenuMode()) {
        m_pDialog->Update(uiTime);
        return;
    }
    // The layout comes first, then the box kinds, then the colours and the timed update of each
    // box.
    MakeNavboxLayout();
    UpdateNavBoxes();
    if (MiniPageView* pView = View()) {
        pView->GetVario().SetPageName("Main");
    }
    ShowWind();
    UpdateNavbox(uiTime);
}

void MiniPageMain::UpdateCritical() {
    // The arc is updated on every tick, not just at the 500 ms page interval.
    if (m_scArc.isVisible()) {
        m_scArc.Update(common::GetTime());
    }
}

void MiniPageMain::UpdateNavBoxes() {
    if (m_pModel == nullptr || m_pModel->GetSettings() == nullptr) {
        return;
    }
    const settings::NavBoxes& rNavBoxes = m_pModel->GetSettings()->GetUser().GetNavboxes();
    const bool bSC = m_pModel->IsSC();
    for (int i = 0; i < c_iNavBoxes; ++i) {
        // The kinds are read again on each call, so a kind changed in the settings appears on the
        // next update.
        m_aNavBox[i].SetType(rNavBoxes.GetNavBox(settings::ptMain, static_cast<uint8_t>(i), bSC));
    }
}

void MiniPageMain::UpdateNavbox(uint32_t uiTime) {
    const bool bEdit = m_pModel != nullptr && m_pModel->IsNavBoxEdit();
    const int iSelected = m_pModel != nullptr ? m_pModel->GetSelectedNavbox() : -1;
    for (int i = 0; i < c_iNavBoxes; ++i) {
        widget::WidgetNavBox& rBox = m_aNavBox[i];
        // While editing, the selected box is yellow in both colours at full opacity and the others
        // are green and white at half opacity; outside editing every box is full opacity.
        if (bEdit && i == iSelected) {
            rBox.SetTextColor(GetColor(255, 245, 7), GetColor(255, 245, 7));
            rBox.SetAlpha(255);
        } else {
            rBox.SetTextColor(GetColor(0, 233, 60), GetColor(255, 255, 255));
            rBox.SetAlpha(bEdit ? c_uiDimmedAlpha : 255);
        }
        rBox.Update(uiTime);
        // Callers pass 0 to force an immediate redraw of every box.
        if (uiTime == 0) {
            rBox.invalidate();
        }
    }
}

void MiniPageMain::ShowWind() {
    if (MiniPageView* pView = View()) {
        pView->ShowWind(true);
    }
}

void MiniPageMain::ShowScArc(bool bShow) {
    m_scArc.setVisible(bShow);
    m_scArc.invalidate();
}

bool MiniPageMain::IsScArcVisible() const {
    return m_scArc.isVisible();
}

void MiniPageMain::ResetKindMenu() {
    // A selection outside 0..3 falls back to box 0.
    int iSelected = m_pModel != nullptr ? m_pModel->GetSelectedNavbox() : 0;
    if (iSelected < 0 || iSelected >= c_iNavBoxes) {
        iSelected = 0;
    }
    data::eIndVarSCBox eKind = data::indEmpty;
    if (m_pModel != nullptr && m_pModel->GetSettings() != nullptr) {
        eKind = m_pModel->GetSettings()->GetUser().GetNavboxes().GetNavBox(
            settings::ptMain, static_cast<uint8_t>(iSelected), m_pModel->IsSC());
    }
    // Kind k sits on row k + 1.
    m_dSelectNavbox.Reset();
    m_dSelectNavbox.MoveCurrentItem(static_cast<int16_t>(eKind - 1));
}

void MiniPageMain::SaveSettings() {
    if (m_pModel != nullptr) {
        m_pModel->SaveSettings(true);
    }
}

bool MiniPageMain::HandleOk() {
    if (m_dialogVolume.isVisible()) {
        return m_dialogVolume.HandleOk();
    }
    if (IsMenuMode()) {
        m_pDialog->HandleOk();
        // "Set navbox" chosen: the frame changes to the kind list and stays hidden while the
        // knob moves the highlight over the boxes.
        if (m_pModel != nullptr && m_pModel->IsNavBoxEdit() && m_pDialog->GetDialog() == &m_dSelectNavboxMain) {
            m_pDialog->setVisible(false);
            m_pDialog->SetDialog(&m_dSelectNavbox);
            m_pDialog->InitUI();
            m_pDialog->Update(0);
            m_pModel->SetMenuMode(true);
            ResetKindMenu();
            invalidate();
        }
        return true;
    }
    // The base page gets the first chance to consume OK.
    if (AbstractMiniPage::HandleOk()) {
        return true;
    }
    // In edit mode with the frame hidden, OK opens the kind list, positioned at the highlighted
    // box's current kind.
    if (m_pModel != nullptr && m_pModel->IsNavBoxEdit()) {
        if (MiniPageView* pView = View()) {
            pView->ShowWind(false);
        }
        ResetKindMenu();
        if (m_pDialog != nullptr) {
            m_pDialog->setVisible(true);
            // The rows follow the list's new current row at once.
            m_pDialog->Update(0);
            m_pDialog->invalidate();
        }
        return true;
    }
    // Outside menus and editing, OK opens the volume quick dialog.
    m_dialogVolume.Show(true);
    return true;
}

bool MiniPageMain::HandleLongPressOk() {
    if (m_pModel == nullptr || m_pDialog == nullptr) {
        return true;
    }
    // When not editing, a long press closes the volume dialog, opens the options menu in the frame
    // and highlights box 0.
    if (!m_pModel->IsNavBoxEdit()) {
        if (m_dialogVolume.isVisible()) {
            m_dialogVolume.Hide();
        }
        if (MiniPageView* pView = View()) {
            pView->ShowWind(false);
        }
        m_pDialog->SetDialog(&m_dSelectNavboxMain);
        m_pDialog->setVisible(true);
        m_pDialog->InitUI();
        m_pDialog->Update(0);
        m_pModel->SetMenuMode(true);
        invalidate();
        m_pModel->SetSelectedNavbox(0);
        return true;
    }
    // When editing, a long press leaves edit mode, hides the frame, restores the box colours and
    // wind, and saves the settings.
    m_pModel->SetNavBoxEdit(false);
    m_pDialog->setVisible(false);
    m_pDialog->Update(0);
    m_pDialog->invalidate();
    UpdateNavbox(0);
    ShowWind();
    SaveSettings();
    Update(0);
    invalidate();
    return true;
}

bool MiniPageMain::HandleKnob1(bool bCW) {
    if (m_dialogVolume.isVisible()) {
        return m_dialogVolume.HandleKnob1(bCW);
    }
    if (IsMenuMode()) {
        return m_pDialog->HandleKnob1(bCW);
    }
    if (AbstractMiniPage::HandleKnob1(bCW)) {
        return true;
    }
    if (m_pModel != nullptr && m_pModel->IsNavBoxEdit()) {
        // For example, with three boxes shown and box 2 selected, a clockwise step gives 3, which
        // wraps to 0; an anticlockwise step from 0 gives -1, which wraps to 2.
        m_pModel->IncreaseSelectedNavbox(bCW ? 1 : -1);
        // Only the boxes of the layout shown can be selected, whatever count is stored.
        const int iCount = GetLayoutCount(GetStoredCount());
        int iSelected = m_pModel->GetSelectedNavbox();
        if (iSelected > iCount - 1 || iSelected < 0) {
            iSelected = bCW ? 0 : iCount - 1;
        }
        m_pModel->SetSelectedNavbox(static_cast<int8_t>(iSelected));
        UpdateNavbox(0);
        return true;
    }
    return false;
}

bool MiniPageMain::HandleKnob2(bool bCW) {
    return AbstractMiniPage::HandleKnob2(bCW);
}

bool MiniPageMain::HandleCancel() {
    // Cancel in edit mode ends editing and hides the frame without calling SaveSettings.
    if (m_pModel != nullptr && m_pModel->IsNavBoxEdit()) {
        m_pModel->SetNavBoxEdit(false);
        if (m_pDialog != nullptr) {
            m_pDialog->setVisible(false);
        }
        invalidate();
        UpdateNavbox(0);
        return true;
    }
    if (IsMenuMode()) {
        return m_pDialog->HandleCancel();
    }
    return AbstractMiniPage::HandleCancel();
}

void MiniPageMain::HandleDialogSelect(menu::AbstractMenu*, int iIndex) {
    // The handler acts only while editing with the frame open.
    if (m_pModel == nullptr || !m_pModel->IsNavBoxEdit() || !IsMenuMode()) {
        return;
    }
    // The list row iIndex is stored as kind iIndex - 1; a row for which GetKindName returns null
    // stores nothing, but the frame still closes below.
    if (m_pDialog->GetDialog() == &m_dSelectNavbox && m_pModel->GetSettings() != nullptr &&
        dialog::DialogSelectNavbox::GetKindName(static_cast<int16_t>(iIndex)) != nullptr) {
        const int8_t iSelected = m_pModel->GetSelectedNavbox();
        if (iSelected >= 0 && iSelected < c_iNavBoxes) {
            m_pModel->GetSettings()->GetUser().GetNavboxes().SetNavBoxItem(
                settings::ptMain, static_cast<uint8_t>(iIndex - 1), static_cast<uint8_t>(iSelected), m_pModel->IsSC());
        }
    }
    // Edit mode stays on after a choice, so the knob can highlight another box and OK can open the
    // list again.
    m_pModel->SetMenuMode(false);
    m_pDialog->setVisible(false);
    invalidate();
    ShowWind();
    UpdateNavBoxes();
    UpdateNavbox(0);
}

// Leaving the options menu saves the settings and reads the box kinds again.
void MiniPageMain::HandleExit() {
    if (m_pModel != nullptr) {
        m_pModel->SetMenuMode(false);
    }
    if (m_pDialog != nullptr) {
        m_pDialog->setVisible(false);
    }
    invalidate();
    ShowWind();
    SaveSettings();
    UpdateNavBoxes();
}

}  // namespace page
