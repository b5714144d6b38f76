/*
 * Runs the setup page as a title card that, on OK, becomes the setup menu shown in the page's
 * dialog frame. SetDialogMode switches three things together: the title card, the frame's
 * visibility and the model's menu mode. While the menu is shown, knob, OK and cancel input goes to
 * the frame. Its exit handler, installed in InitUI, returns to the title card and saves the
 * settings. While the zone container m_conZone is visible it takes all input, and OK removes it.
 * UpdateUI sets the vario's page label and refreshes a pilots list in the frame when that list
 * asks to follow.
 */
#include "gui/src/page/MiniPageSetup.h"

#include <images/BitmapDatabase.hpp>
#include <texts/TextKeysAndLanguages.hpp>
#include <touchgfx/Application.hpp>
#include <touchgfx/Bitmap.hpp>
#include <touchgfx/TypedText.hpp>

#include "Common/Application/AbstractModel.h"
#include "Common/Application/AbstractSettings.h"
#include "Common/Gui/dialog/AbstractDialog.h"
#include "Common/Gui/dialog/DialogPilot.h"
#include "gui/src/common/ApplicationObjects.h"
#include "gui/src/common/FrontendApplication.h"
#include "gui/src/page/MiniPageView.h"

namespace page {

namespace {

// The screen being shown, or null while there is none (or no front end runs).
MiniPageView* ShownView() {
    // Null when no application runs, when it is not a FrontendApplication, or when it has no view;
    // callers then skip the view work.
    FrontendApplication* pApp = dynamic_cast<FrontendApplication*>(touchgfx::Application::getInstance());
    return pApp != nullptr && pApp->HasView() ? &pApp->GetView() : nullptr;
}

// Menu levels a long press of OK leaves at most.
const int c_iLongPressLevels = 3;

}  // namespace

MiniPageSetup::MiniPageSetup()
    : AbstractTitleCardPage(T_P_SETUP_TITLE, BITMAP_D_ICON_SETUP_32_ID),
      m_iCurrentlyShownAs(0),
      m_setup(),
      m_callbackExit(),
      m_callbackSelect(),
      m_callbackPassword(),
      m_pOldDialog(nullptr),
      m_conZone(),
      m_boxZone() {
    // Taken from the shared application objects; each use below checks it for null.
    m_pModel = core::ApplicationObjects::GetInstance().GetModel();

    if (m_pDialog != nullptr) {
        m_pDialog->SetDialog(&m_setup);
    }
    // The page starts on the title card with menu mode off, so the frame stays hidden until OK.
    SetDialogMode(false);

    m_boxZone.setColor(GetColor(31, 51, 62));
    m_conZone.add(m_boxZone);
    m_conZone.setVisible(false);
    SetRefreshInterval(1000);
}

MiniPageSetup::~MiniPageSetup() = default;

void MiniPageSetup::InitUI() {
    AbstractMiniPage::InitUI();
    // The callbacks are members, so the pointers handed to the frame stay valid for the life of
    // the page.
    m_callbackExit = touchgfx::Callback<MiniPageSetup, void, void>(this, &MiniPageSetup::HandleExit);
    m_callbackSelect = touchgfx::Callback<MiniPageSetup, menu::AbstractMenu*, int>(this, &MiniPageSetup::HandleDialogSelect);
    m_callbackPassword = touchgfx::Callback<MiniPageSetup, int, void>(this, &MiniPageSetup::HandlePassword);
    if (m_pDialog != nullptr) {
        m_pDialog->SetExitHandler(&m_callbackExit);
        m_pDialog->SetSelectHandler(&m_callbackSelect);
    }
    m_conZone.setPosition(0, 0, getWidth(), getHeight());
    m_boxZone.setPosition(0, 0, getWidth(), getHeight());
    MakeLayout();
}

void MiniPageSetup::UpdateUI() {
    MiniPageView* pView = ShownView();
    if (pView != nullptr) {
        pView->GetVario().SetPageName("Setup");
        pView->ShowWind(false);
    }
    // The pilots list follows a list that has become readable or unreadable.
    dialog::SelectBoxPilots* pPilots =
        m_pDialog != nullptr && m_pDialog->isVisible() ? dynamic_cast<dialog::SelectBoxPilots*>(m_pDialog->GetDialog()) : nullptr;
    // The pilots list is only checked while the frame is visible and holds a SelectBoxPilots. When
    // Follow reports true, the frame is rebuilt with Update(0) and redrawn.
    if (pPilots != nullptr && pPilots->Follow()) {
        m_pDialog->Update(0);
        m_pDialog->invalidate();
    }
}

int16_t MiniPageSetup::GetZoneX() const {
    return 150;
}

int16_t MiniPageSetup::GetZoneY() const {
    return 160;
}

void MiniPageSetup::SetDialogMode(bool bDialog) {
    ShowTitleCard(!bDialog);
    if (m_pDialog != nullptr) {
        m_pDialog->setVisible(bDialog);
    }
    if (m_pModel != nullptr) {
        m_pModel->SetMenuMode(bDialog);
    }
    invalidate();
}

void MiniPageSetup::HandleExit() {
    SetDialogMode(false);
    if (m_pModel != nullptr) {
        m_pModel->SaveSettings(false);
    }
}

void MiniPageSetup::HandleDialogSelect(menu::AbstractMenu*, int) {}

void MiniPageSetup::ShowZone(data::AbstractObsZone::Type, data::ObsZone*) {}

void MiniPageSetup::HandlePassword(int) {}

bool MiniPageSetup::HandleKnob1(bool bCW) {
    // While the zone container is visible, the knob is consumed and does nothing.
    if (m_conZone.isVisible()) {
        return true;
    }
    if (IsMenuMode()) {
        return m_pDialog->HandleKnob1(bCW);
    }
    return false;
}

bool MiniPageSetup::HandleKnob2(bool bCW) {
    return AbstractMiniPage::HandleKnob2(bCW);
}

bool MiniPageSetup::HandleOk() {
    // OK first closes the zone container: it is detached from the frame, and the frame is redrawn.
    if (m_conZone.isVisible()) {
        if (m_pDialog != nullptr) {
            m_pDialog->remove(m_conZone);
            m_pDialog->invalidate();
        }
        m_conZone.setVisible(false);
        return true;
    }
    if (IsMenuMode()) {
        return m_pDialog->HandleOk();
    }
    // The setup menu is put back into the frame before it is shown, so the frame opens on m_setup
    // whatever it held before.
    if (m_pDialog != nullptr) {
        m_pDialog->SetDialog(&m_setup);
    }
    SetDialogMode(true);
    return true;
}

// Always consumed. For example, at the third menu level three exits reach the title card.
// Update(0) and invalidate then refresh the frame whether it is still shown or not.
bool MiniPageSetup::HandleLongPressOk() {
    if (IsMenuMode()) {
        // Once the top level is left the frame is hidden and its exit handler has run.
        for (int i = 0; i < c_iLongPressLevels && m_pDialog->isVisible(); ++i) {
            m_pDialog->HandleExit();
        }
        m_pDialog->Update(0);
        m_pDialog->invalidate();
    }
    return true;
}

bool MiniPageSetup::HandleCancel() {
    if (m_conZone.isVisible()) {
        return true;
    }
    if (IsMenuMode()) {
        return m_pDialog->HandleCancel();
    }
    // Outside the menu, cancel runs the exit handler, so the title card stays and the settings are
    // saved.
    HandleExit();
    return true;
}

}  // namespace page
