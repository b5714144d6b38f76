/*
 * Runs the start-up page. The constructor stacks a dimmed base emblem, the logo, two texts and a
 * hidden quick dialog, and asks for an update every 1000 ms. UpdateUI counts updates and keeps the
 * screen's vario and wind hidden until the fourth. On the fourth it sets the TouchGFX language
 * from the settings, then either opens the dialog on the ground or, in flight, marks the setup
 * finished and applies the pilot's vario range. Once the model reports the setup finished, the
 * dialog is forced to done, and IsFinished reads the dialog's mode.
 */
#include "gui/src/page/MiniPageInit.h"

#include <images/BitmapDatabase.hpp>
#include <texts/TextKeysAndLanguages.hpp>
#include <touchgfx/Application.hpp>
#include <touchgfx/Bitmap.hpp>
#include <touchgfx/Texts.hpp>
#include <touchgfx/TypedText.hpp>

#include "Common/Application/AbstractModel.h"
#include "Common/Application/AbstractSettings.h"
#include "Common/Application/CommonSettings.h"
#include "Common/MathEx.h"
#include "gui/src/common/FrontendApplication.h"
#include "gui/src/page/MiniPageView.h"

namespace page {

namespace {

// The screen being shown, or null while there is none (or no front end runs).
MiniPageView* ShownView() {
    // dynamic_cast yields null when the running application is not a FrontendApplication, so
    // callers get null then as well as when no view is shown.
    FrontendApplication* pApp = dynamic_cast<FrontendApplication*>(touchgfx::Application::getInstance());
    return pApp != nullptr && pApp->HasView() ? &pApp->GetView() : nullptr;
}

}  // namespace

MiniPageInit::MiniPageInit()
    : AbstractMiniPage(),
      m_eMode(omInit),
      m_imgLogoBase(),
      m_imgLogo(),
      m_txtFlyWith(),
      m_txtFw(),
      m_acFw(),
      m_dialogInit(),
      m_iCounter(0) {
    m_imgLogoBase.setBitmap(touchgfx::Bitmap(BITMAP_P_INIT_LOGO_MORLA_ID));
    // An alpha of 150 out of 255 lets the base emblem show through at reduced strength behind the
    // logo.
    m_imgLogoBase.setAlpha(150);
    add(m_imgLogoBase);
    m_imgLogo.setBitmap(touchgfx::Bitmap(BITMAP_MORLAS_LOGO_ID));
    add(m_imgLogo);

    m_txtFlyWith.setColor(GetColor(255, 255, 255));
    m_txtFlyWith.setTypedText(touchgfx::TypedText(T_P_INIT_FLYWITH));
    add(m_txtFlyWith);

    m_txtFw.setColor(GetColor(255, 255, 255));
    m_txtFw.setAlpha(220);
    m_txtFw.setWildcard(m_acFw);
    m_txtFw.setTypedText(touchgfx::TypedText(T_P_INIT_FW));
    // This writes "FW: 1.0.B6", ten characters, which fits the twelve-character buffer with its
    // terminator; the count passed must not exceed the array size.
    touchgfx::Unicode::snprintf(m_acFw, 12, "FW: %u.%u.B%u", 1u, 0u, 6u);
    add(m_txtFw);

    // TouchGFX draws children in the order they are added, so the dialog, added last, lies above
    // the emblem, logo and texts.
    add(m_dialogInit);
    m_dialogInit.setVisible(false);

    SetRefreshInterval(1000);
}

MiniPageInit::~MiniPageInit() = default;

void MiniPageInit::InitUI() {
    AbstractMiniPage::InitUI();
    MakeLayout();
}

void MiniPageInit::MakeLayout() {
    // An x of -45 lets the base emblem run off the left edge, and y centres it on row 160; for
    // example, a 200-pixel-high bitmap lands at y 60.
    m_imgLogoBase.setXY(-45, static_cast<int16_t>(160 - m_imgLogoBase.getHeight() / 2));
    CenterTo(m_imgLogo, 160, 160);
    m_txtFlyWith.setPosition(0, 185, 320, 20);
    m_txtFw.setPosition(0, 285, 320, 20);
}

void MiniPageInit::UpdateUI() {
    // With updates 1000 ms apart, the counter reaches c_iDialogUpdate (4) about four seconds after
    // the page starts updating.
    ++m_iCounter;
    MiniPageView* pView = ShownView();
    // Updates 1 to 3 hide the vario and the wind each time, in case something else showed them in
    // between.
    if (m_iCounter < c_iDialogUpdate && pView != nullptr) {
        pView->ShowVario(false);
        pView->ShowWind(false);
    }
    if (m_iCounter == c_iDialogUpdate && m_pModel != nullptr) {
        set::AbstractSettings* pSet = m_pModel->GetSettings();
        if (pSet != nullptr) {
            const settings::Locale::TranslationLanguage eLang = pSet->GetSystem().GetLocale().GetLanguage();
            // Any other language in the settings leaves the current text language unchanged.
            if (eLang == settings::Locale::English) {
                touchgfx::Texts::setLanguage(0);
            } else if (eLang == settings::Locale::German) {
                touchgfx::Texts::setLanguage(1);
            }
        }
        if (!m_pModel->IsFlying()) {
            m_pModel->SetIntroFinished(true);
            // The vario is shown again only when the dialog is not yet open.
            if (!m_dialogInit.isVisible() && pView != nullptr) {
                pView->ShowVario(true);
            }
            // The counter moves past c_iDialogUpdate so this branch cannot run again on the next
            // update.
            m_iCounter = c_iDialogUpdate + 1;
            m_eMode = omFinished;
            m_pModel->SetMenuMode(true);
            m_dialogInit.setVisible(true);
            m_dialogInit.Show();
            m_imgLogo.setVisible(false);
            m_imgLogo.invalidate();
        } else {
            // A restart in the air: no dialog, and the dial takes the pilot's range.
            m_pModel->SetInitialSetupFinished(true);
            if (pSet != nullptr) {
                m_pModel->SetVarioScale(pSet->GetUser().GetVarioSc().GetRange());
            }
        }
    }
    // This is checked on every update, so a setup finished by any path, including the in-flight
    // branch above, forces the dialog to its done mode.
    if (m_pModel != nullptr && m_pModel->IsInitialSetupFinished()) {
        m_eMode = omFinished;
        if (m_dialogInit.GetMode() != dialog::QuickDialogInit::omDone) {
            m_dialogInit.SetMode(dialog::QuickDialogInit::omDone);
        }
    }
    // In flight the dialog is never made visible, so it is never updated there.
    if (m_dialogInit.isVisible()) {
        m_dialogInit.Update(common::GetTime());
    }
}

void MiniPageInit::UpdateCritical() {
    // A summary line wider than its window scrolls frame by frame.
    m_dialogInit.Scroll();
}

// While the dialog is hidden the knob is consumed, so it does nothing on this page.
bool MiniPageInit::HandleKnob1(bool bCW) {
    if (m_dialogInit.isVisible()) {
        return m_dialogInit.HandleKnob1(bCW);
    }
    return true;
}

bool MiniPageInit::HandleOk() {
    if (m_dialogInit.isVisible()) {
        return m_dialogInit.HandleOk();
    }
    // Without the dialog, OK is left unconsumed for the caller.
    return false;
}

bool MiniPageInit::IsFinished() const {
    // This relies on the order of the QuickDialogInit modes: any mode declared after omInfo counts
    // as finished.
    return m_dialogInit.GetMode() > dialog::QuickDialogInit::omInfo;
}

}  // namespace page
