/*
 * Hosts one page over the full-screen vario dial. setupScreen stacks the background, the page, a
 * cover box, the dial, the wind widget, the notice box, the FLARM overlay and the simulator mask
 * in that order, so later widgets draw over earlier ones. tearDownScreen unlinks all of them and
 * resets the dialog and the model's menu state, which outlive the screen. Key events are offered
 * first to the FLARM overlay (knob 1 only), then to the open character wheel, then to the page. A
 * notice turns on the cover, hides the wind and tells the dial that its navbox is covered;
 * ApplyWindVisibility combines the page's wind wish with that cover.
 */
#include "gui/src/page/MiniPageView.h"

#include <algorithm>
#include <cassert>

#include <images/BitmapDatabase.hpp>
#include <touchgfx/Color.hpp>

#include "Common/Application/AbstractModel.h"
#include "Common/Gui/dialog/AbstractDialog.h"
#include "gui/src/common/ApplicationObjects.h"
#include "gui/src/widget/WidgetFlarmWarning.h"

namespace {

dialog::AbstractDialog* SharedDialog() {
    return core::ApplicationObjects::GetInstance().GetDialog();
}

}  // namespace

// The FLARM overlay is shared across screens, so each new screen starts with it hidden; only
// ShowFlarmWarning brings it back.
MiniPageView::MiniPageView()
    : touchgfx::View<MiniPagePresenter>(),
      core::KeyManagerInterface(),
      m_pPage(nullptr),
      m_keyboard(),
      m_vario(),
      m_wind(),
      m_pFlarmWarning(core::ApplicationObjects::GetInstance().GetFlarmWarning()),
      m_bg(),
      m_cover(),
      m_warningFrame(),
      m_warningBg(),
      m_aNotice(),
      m_auiNotice(),
      m_uiNotices(0),
      m_bWind(true),
      m_imgSimMask() {
    if (m_pFlarmWarning != nullptr) {
        m_pFlarmWarning->setVisible(false);
    }
}

MiniPageView::~MiniPageView() = default;

void MiniPageView::setupScreen() {
    // Added first, so it is the lowest layer under the page.
    m_bg.setColor(GetColor(31, 51, 62));
    m_bg.setPosition(0, 0, 320, 320);
    add(m_bg);

    // The shared dialog frame lives inside the page; each page that uses it installs its own
    // handlers afterwards.
    dialog::AbstractDialog* pDialog = SharedDialog();
    // m_pPage is set by MiniPageScreen's constructor, which runs before setupScreen; with no page
    // the dialog is left where it is.
    if (pDialog != nullptr && m_pPage != nullptr) {
        // Cleared before the new page can install its own, so no handler from a page that has gone
        // can still be called.
        pDialog->SetExitHandler(nullptr);
        pDialog->SetSelectHandler(nullptr);
        m_pPage->add(*pDialog);
        pDialog->setVisible(false);
    }

    if (m_pPage != nullptr) {
        // A fullscreen page gets 320x340 (GetTotalH is 320 + 2*10) at the origin; any other page
        // gets 320x320 at (0,10).
        if (m_pPage->IsFullscreen()) {
            m_pPage->SetSize(GetTotalW(), GetTotalH());
            m_pPage->setXY(0, 0);
        } else {
            m_pPage->SetSize(GetIdealW(), GetIdealH());
            m_pPage->setXY(GetIdealX(), GetIdealY());
        }
        m_pPage->SetActive(true);
        add(*m_pPage);
    }

    // Beneath the dial, so that its scale and needle stay in view.
    m_cover.setColor(GetColor(31, 51, 62));
    m_cover.setPosition(0, 0, 320, 320);
    m_cover.setVisible(false);
    add(m_cover);

    // Added after the cover, so the dial stays visible while a notice hides the page.
    m_vario.SetSize(320, 320);
    m_vario.setXY(0, 0);
    m_vario.AddWidgets();
    add(m_vario);

    m_wind.setXY(29, 105);
    m_wind.SetSize(64, 111);
    m_wind.AddWidgets();
    add(m_wind);

    // The notice box across the dial's centre: a yellow rim around the background colour.
    m_warningFrame.setColor(GetColor(255, 245, 7));
    m_warningFrame.setVisible(false);
    add(m_warningFrame);
    m_warningBg.setColor(GetColor(6, 28, 40));
    m_warningBg.setVisible(false);
    add(m_warningBg);
    // The lines are added after the frame and its background, so the text draws on top of them.
    for (touchgfx::TextArea& rLine : m_aNotice) {
        rLine.setColor(GetColor(255, 255, 255));
        rLine.setVisible(false);
        add(rLine);
    }

    // Added after the notice box, so a FLARM warning covers any notice that is showing.
    if (m_pFlarmWarning != nullptr) {
        add(*m_pFlarmWarning);
    }

    // The wheel is only hidden here; its visibility is what sends knob 1 and OK to it.
    m_keyboard.setVisible(false);

    // Added last, so the mask lies over everything, the FLARM overlay included.
    m_imgSimMask.setBitmap(touchgfx::Bitmap(BITMAP_SIMBACKGROUND_ID));
    m_imgSimMask.setPosition(0, 0, 320, 320);
    add(m_imgSimMask);

    if (m_pPage != nullptr) {
        // Called only after every widget is in the tree.
        m_pPage->Activate();
    }
}

void MiniPageView::tearDownScreen() {
    // The dialog frame outlives this page: nothing of the page may stay reachable from it.
    dialog::AbstractDialog* pDialog = SharedDialog();
    if (pDialog != nullptr) {
        pDialog->setVisible(false);
        pDialog->SetExitHandler(nullptr);
        pDialog->SetSelectHandler(nullptr);
        pDialog->ClearDialog();
    }
    // The page's menus and pop-ups go with it, and with them the model's menu mode and navbox
    // editing: the next page would otherwise take them for its own.
    model::AbstractModel* pModel = core::ApplicationObjects::GetInstance().GetModel();
    if (pModel != nullptr) {
        pModel->SetMenuMode(false);
        pModel->SetNavBoxEdit(false);
    }
    getRootContainer().removeAll();
    if (m_pPage != nullptr) {
        m_pPage->removeAll();
    }
    // Any key or tick that arrives after teardown then falls through the null checks instead of
    // reaching the removed page.
    m_pPage = nullptr;
}

void MiniPageView::handleGestureEvent(const touchgfx::GestureEvent& rEvent) {
    if (m_pPage != nullptr) {
        m_pPage->handleGestureEvent(rEvent);
    }
}

bool MiniPageView::HandleKnob1(bool bCW) {
    // While the warning shows, knob 1 steps are reported as handled and reach neither the wheel
    // nor the page; the other keys are not filtered.
    if (IsFlarmWarningVisable()) {
        return true;
    }
    if (m_keyboard.isVisible()) {
        return m_keyboard.HandleKnob1(bCW);
    }
    // Reports false when there is no page, so the caller can handle the key itself.
    return m_pPage != nullptr && m_pPage->HandleKnob1(bCW);
}

bool MiniPageView::HandleKnob2(bool bCW) {
    return m_pPage != nullptr && m_pPage->HandleKnob2(bCW);
}

bool MiniPageView::HandleOk() {
    if (m_keyboard.isVisible()) {
        return m_keyboard.HandleOk();
    }
    return m_pPage != nullptr && m_pPage->HandleOk();
}

bool MiniPageView::HandleLongPressOk() {
    return m_pPage != nullptr && m_pPage->HandleLongPressOk();
}

bool MiniPageView::HandleCancel() {
    return m_pPage != nullptr && m_pPage->HandleCancel();
}

bool MiniPageView::HandleF1() {
    return m_pPage != nullptr && m_pPage->HandleF1();
}

bool MiniPageView::HandleF2() {
    return m_pPage != nullptr && m_pPage->HandleF2();
}

void MiniPageView::Update(uint32_t uiTime) {
    m_vario.Update(uiTime);
    m_wind.Update(uiTime);
    if (m_pPage != nullptr) {
        m_pPage->Update(uiTime);
    }
}

void MiniPageView::ShowVario(bool bShow) {
    m_vario.setVisible(bShow);
    m_vario.invalidate();
}

void MiniPageView::ShowWind(bool bShow) {
    m_bWind = bShow;
    ApplyWindVisibility();
}

void MiniPageView::ApplyWindVisibility() {
    // The cover wins over the page's wish; m_bWind keeps that wish, so hiding a notice brings the
    // wind back if the page had asked for it.
    const bool bShow = m_bWind && !m_cover.isVisible();
    // Skips the invalidate when nothing changes.
    if (m_wind.isVisible() == bShow) {
        return;
    }
    m_wind.setVisible(bShow);
    m_wind.invalidate();
}

void MiniPageView::ActivateKeyboard(edit::AbstractLineEditor* pEditor) {
    m_keyboard.Activate(pEditor);
}

void MiniPageView::DeactivateKeyboard() {
    m_keyboard.Deactivate();
}

bool MiniPageView::IsFlarmWarningVisable() const {
    return m_pFlarmWarning != nullptr && m_pFlarmWarning->isVisible();
}

void MiniPageView::ShowFlarmWarning() {
    // A repeated call while the overlay is visible does nothing, so it does not restart the
    // overlay or cause a redraw.
    if (m_pFlarmWarning == nullptr || m_pFlarmWarning->isVisible()) {
        return;
    }
    m_pFlarmWarning->SetSize(320, 320);
    m_pFlarmWarning->Show();
    m_pFlarmWarning->invalidate();
}

void MiniPageView::HideFlarmWarning() {
    if (m_pFlarmWarning == nullptr || !m_pFlarmWarning->isVisible()) {
        return;
    }
    m_pFlarmWarning->Hide();
    m_pFlarmWarning->invalidate();
}

void MiniPageView::UpdateFlarmWarning(int32_t iTime) {
    if (m_pFlarmWarning != nullptr) {
        m_pFlarmWarning->Update(static_cast<uint32_t>(iTime));
    }
}

void MiniPageView::ShowNotices(const touchgfx::TypedTextId* pIds, uint8_t uiCount) {
    // Precondition: 1 to c_uiNoticeLines (4) ids.
    assert(uiCount >= 1 && uiCount <= c_uiNoticeLines);
    // The same ids in the same count need no new layout and no redraw.
    if (m_uiNotices == uiCount && std::equal(pIds, pIds + uiCount, m_auiNotice)) {
        return;
    }
    // One line of 30 pixels each, the box centred on the dial.
    const int16_t iHeight = static_cast<int16_t>(14 + 30 * uiCount);
    const int16_t iTop = static_cast<int16_t>(160 - iHeight / 2);
    m_warningFrame.setPosition(38, iTop, 244, iHeight);
    m_warningBg.setPosition(40, static_cast<int16_t>(iTop + 2), 240, static_cast<int16_t>(iHeight - 4));
    for (uint8_t ui = 0; ui < c_uiNoticeLines; ++ui) {
        const bool bShown = ui < uiCount;
        // Unused slots are set to invalid so that the comparison above sees a shorter list as
        // different.
        m_auiNotice[ui] = bShown ? pIds[ui] : touchgfx::TYPED_TEXT_INVALID;
        if (bShown) {
            m_aNotice[ui].setTypedText(touchgfx::TypedText(pIds[ui]));
        }
        m_aNotice[ui].setPosition(40, static_cast<int16_t>(iTop + 8 + 30 * ui), 240, 30);
        m_aNotice[ui].setVisible(bShown);
    }
    m_uiNotices = uiCount;
    SetNoticeShown(true);
}

void MiniPageView::HidePopUp() {
    // Does nothing when no notice is up, so the cover and wind are left as they are.
    if (m_uiNotices == 0) {
        return;
    }
    m_uiNotices = 0;
    for (uint8_t ui = 0; ui < c_uiNoticeLines; ++ui) {
        m_auiNotice[ui] = touchgfx::TYPED_TEXT_INVALID;
        m_aNotice[ui].setVisible(false);
    }
    SetNoticeShown(false);
}

touchgfx::TypedTextId MiniPageView::GetNotice(uint8_t ui) const {
    // Only the first GetNoticeCount() slots hold notices.
    assert(ui < m_uiNotices);
    return m_auiNotice[ui];
}

void MiniPageView::SetNoticeShown(bool bShown) {
    m_cover.setVisible(bShown);
    m_warningFrame.setVisible(bShown);
    m_warningBg.setVisible(bShown);
    m_vario.SetNavboxCovered(bShown);
    ApplyWindVisibility();
    m_cover.invalidate();  // the whole screen, box and page alike
}

touchgfx::colortype MiniPageView::GetColor(uint8_t uiR, uint8_t uiG, uint8_t uiB) const {
    return touchgfx::Color::getColorFrom24BitRGB(uiR, uiG, uiB);
}
