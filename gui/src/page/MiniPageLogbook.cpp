/*
 * Drives the logbook page. The title card from AbstractTitleCardPage sits over the shared dialog
 * frame m_pDialog, and SetDialogMode switches between the two while keeping the model's menu mode
 * in step. OK on the card loads m_flights into the frame and opens it; the frame's exit handler
 * and Cancel bring the card back. UpdateUI, every 1000 ms, names the page on the vario, hides the
 * wind, leaves the page once flying, and reloads the list when m_flights.Follow reports a change.
 */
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
    : AbstractTitleCardPage(T_P_LOGBOOK_TITLE, BITMAP_D_ICON_LOGBOOK_32_ID),
      m_callbackExit(this, &MiniPageLogbook::HandleExit),
      m_flights() {
    if (m_pDialog != nullptr) {
        m_pDialog->SetDialog(&m_flights);
    }
    // The page starts on the title card with menu mode off and the frame hidden.
    HandleExit();
    SetRefreshInterval(1000);
}

MiniPageLogbook::~MiniPageLogbook() = default;

void MiniPageLogbook::InitUI() {
    AbstractMiniPage::InitUI();
    // The callback is rebuilt and registered on every InitUI, so the frame calls this page's
    // handler whenever the page is set up.
    m_callbackExit = touchgfx::Callback<MiniPageLogbook, void, void>(this, &MiniPageLogbook::HandleExit);
    if (m_pDialog != nullptr) {
        m_pDialog->SetExitHandler(&m_callbackExit);
    }
    MakeLayout();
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
        return;
    }
    // The list follows a logbook that has become readable or unreadable.
    if (m_flights.Follow() && IsMenuMode() && m_pDialog != nullptr) {
        m_pDialog->SetDialog(&m_flights);
        m_pDialog->invalidate();
    }
}

void MiniPageLogbook::SetDialogMode(bool bDialog) {
    ShowTitleCard(!bDialog);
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

// The second knob is always consumed and does nothing here.
bool MiniPageLogbook::HandleKnob2(bool) {
    return true;
}

bool MiniPageLogbook::HandleOk() {
    if (IsMenuMode()) {
        return m_pDialog->HandleOk();
    }
    if (m_pDialog != nullptr) {
        m_pDialog->SetDialog(&m_flights);
        // An update with time 0 makes the frame show the freshly set list at once.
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

// Cancel is always consumed and always ends on the title card, after passing the cancel to the
// list when it was open.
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
