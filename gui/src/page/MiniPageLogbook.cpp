#include "gui/src/page/MiniPageLogbook.h"

#include <images/BitmapDatabase.hpp>
#include <texts/TextKeysAndLanguages.hpp>
#include <touchgfx/Application.hpp>
#include <touchgfx/Bitmap.hpp>
#include <touchgfx/TypedText.hpp>

#include "Common/Application/AbstractModel.h"
#include "Common/Gui/dialog/AbstractDialog.h"
#include "gui/src/common/FrontendApplication.h"
#include "gui/src/page/MiniPageView.h"

namespace page {

MiniPageLogbook::MiniPageLogbook()
    : AbstractMiniPage(), m_callbackExit(this, &MiniPageLogbook::HandleExit), m_flights() {
    m_imgLogo.setBitmap(touchgfx::Bitmap(BITMAP_P_INIT_LOGO_MORLA_ID));
    add(m_imgLogo);

    m_txtTitle.setTypedText(touchgfx::TypedText(T_P_LOGBOOK_TITLE));
    m_txtTitle.setColor(GetColor(0, 233, 60));
    add(m_txtTitle);

    // Prepared but not shown.
    m_imgSlider.setBitmap(touchgfx::Bitmap(BITMAP_C_ACTIVE_LINE_START_ID));
    m_imgIcon.setBitmap(touchgfx::Bitmap(BITMAP_D_ICON_LOGBOOK_32_ID));
    m_imgIcon.setAlpha(200);

    if (m_pDialog != nullptr) {
        m_pDialog->SetDialog(&m_flights);
    }
    HandleExit();
    SetRefreshInterval(1000);
}

MiniPageLogbook::~MiniPageLogbook() = default;

void MiniPageLogbook::InitUI() {
    AbstractMiniPage::InitUI();
    m_callbackExit = touchgfx::Callback<MiniPageLogbook, void, void>(this, &MiniPageLogbook::HandleExit);
    if (m_pDialog != nullptr) {
        m_pDialog->SetExitHandler(&m_callbackExit);
    }
    MakeLayout();
}

void MiniPageLogbook::MakeLayout() {
    m_imgLogo.setXY(-45, static_cast<int16_t>(160 - m_imgLogo.getHeight() / 2));
    m_imgLogo.setAlpha(150);
    m_txtTitle.setPosition(63, 128, 200, 60);
    m_imgSlider.setXY(21, 120);
    m_imgIcon.setXY(37, 142);
    // The frame shows its rows only once it has a size; it may come here before any other
    // page has given it one.
    if (m_pDialog != nullptr) {
        m_pDialog->SetSize(getWidth(), getHeight());
        m_pDialog->setXY(0, 0);
    }
}

void MiniPageLogbook::UpdateUI() {
    if (m_pModel == nullptr) {
        return;
    }
    MiniPageView* pView = CurrentView();
    if (pView != nullptr) {
        pView->GetVario().SetPageName("Logb.");
        pView->ShowWind(false);
    }
    if (m_pModel->IsFlying()) {
        // Taken off: the statistics page takes the position.
        ShowPageAgain();
    }
}

void MiniPageLogbook::SetDialogMode(bool bDialog) {
    m_txtTitle.setVisible(!bDialog);
    m_imgIcon.setVisible(!bDialog);
    m_imgSlider.setVisible(!bDialog);
    if (m_pModel != nullptr) {
        m_pModel->SetMenuMode(bDialog);
    }
    if (m_pDialog != nullptr) {
        m_pDialog->setVisible(bDialog);
    }
    invalidate();
}

void MiniPageLogbook::HandleExit() {
    SetDialogMode(false);
}

bool MiniPageLogbook::HandleKnob1(bool bCW) {
    if (IsMenuMode()) {
        return m_pDialog->HandleKnob1(bCW);
    }
    return false;
}

bool MiniPageLogbook::HandleKnob2(bool) {
    return true;
}

bool MiniPageLogbook::HandleOk() {
    if (IsMenuMode()) {
        return m_pDialog->HandleOk();
    }
    if (m_pDialog != nullptr) {
        m_pDialog->SetDialog(&m_flights);
        m_pDialog->Update(0);
        m_pDialog->invalidate();
    }
    SetDialogMode(true);
    return true;
}

bool MiniPageLogbook::HandleLongPressOk() {
    if (IsMenuMode()) {
        m_pDialog->HandleExit();
        m_pDialog->Update(0);
        m_pDialog->invalidate();
    }
    return true;
}

bool MiniPageLogbook::HandleCancel() {
    if (IsMenuMode()) {
        m_pDialog->HandleCancel();
        SetDialogMode(false);
    } else {
        HandleExit();
    }
    return true;
}

}  // namespace page
