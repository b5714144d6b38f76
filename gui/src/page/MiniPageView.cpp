#include "gui/src/page/MiniPageView.h"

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

MiniPageView::MiniPageView()
    : touchgfx::View<MiniPagePresenter>(),
      core::KeyManagerInterface(),
      m_pPage(nullptr),
      m_keyboard(),
      m_vario(),
      m_wind(),
      m_pFlarmWarning(core::ApplicationObjects::GetInstance().GetFlarmWarning()),
      m_bg(),
      m_warningFrame(),
      m_warningBg(),
      m_warning(),
      m_uiWarning(touchgfx::TYPED_TEXT_INVALID),
      m_imgSimMask() {
    if (m_pFlarmWarning != nullptr) {
        m_pFlarmWarning->setVisible(false);
    }
}

MiniPageView::~MiniPageView() = default;

void MiniPageView::setupScreen() {
    m_bg.setColor(GetColor(31, 51, 62));
    m_bg.setPosition(0, 0, 320, 320);
    add(m_bg);

    // The shared dialog frame lives inside the page; each page that uses it installs its own
    // handlers afterwards.
    dialog::AbstractDialog* pDialog = SharedDialog();
    if (pDialog != nullptr && m_pPage != nullptr) {
        pDialog->SetExitHandler(nullptr);
        pDialog->SetSelectHandler(nullptr);
        m_pPage->add(*pDialog);
        pDialog->setVisible(false);
    }

    if (m_pPage != nullptr) {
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

    m_vario.SetSize(320, 320);
    m_vario.setXY(0, 0);
    m_vario.AddWidgets();
    add(m_vario);

    m_wind.setXY(29, 105);
    m_wind.SetSize(64, 111);
    m_wind.AddWidgets();
    add(m_wind);

    // The message box across the dial's centre: a yellow rim around the background colour.
    m_warningFrame.setColor(GetColor(255, 245, 7));
    m_warningFrame.setPosition(38, 138, 244, 44);
    m_warningFrame.setVisible(false);
    add(m_warningFrame);
    m_warningBg.setColor(GetColor(6, 28, 40));
    m_warningBg.setPosition(40, 140, 240, 40);
    m_warningBg.setVisible(false);
    add(m_warningBg);
    m_warning.setColor(GetColor(255, 255, 255));
    m_warning.setPosition(40, 146, 240, 30);
    m_warning.setVisible(false);
    add(m_warning);

    if (m_pFlarmWarning != nullptr) {
        add(*m_pFlarmWarning);
    }

    m_keyboard.setVisible(false);

    m_imgSimMask.setBitmap(touchgfx::Bitmap(BITMAP_SIMBACKGROUND_ID));
    m_imgSimMask.setPosition(0, 0, 320, 320);
    add(m_imgSimMask);

    if (m_pPage != nullptr) {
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
    m_pPage = nullptr;
}

void MiniPageView::handleGestureEvent(const touchgfx::GestureEvent& rEvent) {
    if (m_pPage != nullptr) {
        m_pPage->handleGestureEvent(rEvent);
    }
}

bool MiniPageView::HandleKnob1(bool bCW) {
    if (IsFlarmWarningVisable()) {
        return true;
    }
    if (m_keyboard.isVisible()) {
        return m_keyboard.HandleKnob1(bCW);
    }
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

void MiniPageView::ShowWarning(touchgfx::TypedTextId id) {
    if (m_warningBg.isVisible() && m_uiWarning == id) {
        return;
    }
    m_uiWarning = id;
    m_warning.setTypedText(touchgfx::TypedText(id));
    m_warningFrame.setVisible(true);
    m_warningBg.setVisible(true);
    m_warning.setVisible(true);
    m_warningFrame.invalidate();
}

void MiniPageView::HidePopUp() {
    if (!m_warningBg.isVisible()) {
        return;
    }
    m_warningFrame.setVisible(false);
    m_warningBg.setVisible(false);
    m_warning.setVisible(false);
    m_warningFrame.invalidate();
}

touchgfx::colortype MiniPageView::GetColor(uint8_t uiR, uint8_t uiG, uint8_t uiB) const {
    return touchgfx::Color::getColorFrom24BitRGB(uiR, uiG, uiB);
}
