/*
 * A full-screen value pop-up built on AbstractWidget. The constructor stacks the skins, icon,
 * texts and progress bar, InitUI lays them out around a centre line, and SetValue refreshes the
 * number, the bar and the auto-close count. Show and Hide bracket each opening. Show records
 * whether the current screen's wind widget and speed-command arc were visible, hides them and
 * switches the model into menu mode; Hide puts both back and leaves menu mode. UpdateUI, called
 * once per refresh, counts the close timer down.
 */
#include "gui/src/dialog/AbstractQuickDialog.h"

#include <images/BitmapDatabase.hpp>
#include <texts/TextKeysAndLanguages.hpp>
#include <touchgfx/Application.hpp>
#include <touchgfx/Bitmap.hpp>
#include <touchgfx/TypedText.hpp>

#include "Common/Application/AbstractModel.h"
#include "Common/Format.h"
#include "gui/src/common/FrontendApplication.h"
#include "gui/src/page/MiniPageView.h"

namespace dialog {

namespace {

// The screen being shown, or null while there is none (or no front end runs).
MiniPageView* CurrentView() {
    // This is null when touchgfx runs another application type or the front end has no view yet;
    // callers then leave the page widgets alone.
    FrontendApplication* pApp = dynamic_cast<FrontendApplication*>(touchgfx::Application::getInstance());
    return pApp != nullptr && pApp->HasView() ? &pApp->GetView() : nullptr;
}

}  // namespace

AbstractQuickDialog::AbstractQuickDialog()
    : widget::AbstractWidget(),
      m_imgSkin(),
      m_imgSimulatorSkin(),
      m_txtTitle(),
      m_txtText(),
      m_txtValue(),
      m_achValue(),
      m_txtUnits(),
      m_imgIcon(),
      m_progressBar(),
      m_fValue(0.0f),
      m_byAutoCloseTimeout(1),
      m_bWindWidget(false),
      m_bScWidget(false) {
    // The base class background is taken out, so only the skins added below show behind the texts.
    remove(m_background);

    m_imgSimulatorSkin.setBitmap(touchgfx::Bitmap(BITMAP_SIMBACKGROUND_ID));
    m_imgSimulatorSkin.setPosition(0, 0, 320, 320);
    m_imgSkin.setBitmap(touchgfx::Bitmap(BITMAP_D_POPUP_SKIN_ID));

    m_txtTitle.setColor(GetColor(0, 233, 60));
    m_txtText.setColor(GetColor(255, 255, 255));
    m_txtText.setVisible(false);
    m_txtValue.setTypedText(touchgfx::TypedText(T_D_POPUP_VALUE));
    m_txtValue.setColor(GetColor(255, 255, 255));
    m_txtValue.setWildcard(m_achValue);
    m_txtUnits.setTypedText(touchgfx::TypedText(T_D_POPUP_UNITS));
    m_txtUnits.setColor(GetColor(255, 255, 255));

    // Widgets are drawn in the order they are added, so the simulator backdrop lies at the bottom
    // and the progress bar on top.
    add(m_imgSimulatorSkin);
    add(m_imgSkin);
    add(m_imgIcon);
    add(m_txtTitle);
    add(m_txtText);
    add(m_txtValue);
    add(m_txtUnits);
    add(m_progressBar);

    setVisible(false);
    // The pop-up starts closed, and a model that is already set is told no menu is open.
    if (m_pModel != nullptr) {
        m_pModel->SetMenuMode(false);
    }
}

AbstractQuickDialog::~AbstractQuickDialog() = default;

void AbstractQuickDialog::InitUI() {
    const int16_t iW = static_cast<int16_t>(m_imgSkin.getBitmap().getWidth());
    // Centres the text areas on x = 163. A skin 260 px wide gives iX = 33 and areas running from
    // 33 to 293.
    const int16_t iX = static_cast<int16_t>(163 - iW / 2);
    m_imgSkin.setXY(29, 34);
    m_txtTitle.setPosition(iX, 90, iW, 40);
    m_txtValue.setPosition(iX, 112, iW, 80);
    m_txtText.setPosition(iX, 140, iW, 80);
    m_txtText.setVisible(false);
    m_txtUnits.setPosition(iX, 190, iW, 80);
    m_imgIcon.setXY(43, 143);
    m_progressBar.SetSize(125, 7);
    m_progressBar.setXY(102, 220);
}

void AbstractQuickDialog::UpdateUI() {
    // A count of 0 means the timer is stopped. From the value 3 set by SetValue, the third refresh
    // without a new value closes the pop-up. The constructor's 1 reaches 0 on the first refresh
    // and closes only a pop-up that is already visible.
    if (m_byAutoCloseTimeout != 0) {
        --m_byAutoCloseTimeout;
        if (m_byAutoCloseTimeout == 0 && isVisible()) {
            Hide();
        }
    }
}

void AbstractQuickDialog::Show() {
    MiniPageView* pView = CurrentView();
    page::AbstractMiniPage* pPage = pView != nullptr ? pView->GetPage() : nullptr;
    // Visibility is read before anything is hidden, so Hide can restore exactly this state.
    m_bWindWidget = pView != nullptr && pView->IsWindVisible();
    m_bScWidget = pPage != nullptr && pPage->IsScArcVisible();
    if (pView != nullptr) {
        pView->ShowWind(false);
    }
    if (pPage != nullptr) {
        pPage->ShowScArc(false);
    }

    // Takes the whole screen size at the origin, covering the page below.
    SetSize(MiniPageView::GetTotalW(), MiniPageView::GetTotalH());
    setXY(0, 0);
    // Sizing lays the bar out afresh; it shows the current value again.
    m_progressBar.Update(m_fValue);
    setVisible(true);
    if (m_pModel != nullptr) {
        m_pModel->SetMenuMode(true);
    }
    invalidate();
}

void AbstractQuickDialog::Hide() {
    // What was remembered belongs to the last opening; a closed pop-up leaves the page alone.
    if (isVisible()) {
        MiniPageView* pView = CurrentView();
        page::AbstractMiniPage* pPage = pView != nullptr ? pView->GetPage() : nullptr;
        if (pView != nullptr) {
            pView->ShowWind(m_bWindWidget);
        }
        if (pPage != nullptr) {
            pPage->ShowScArc(m_bScWidget);
        }
    }
    setVisible(false);
    if (m_pModel != nullptr) {
        m_pModel->SetMenuMode(false);
    }
    invalidate();
}

void AbstractQuickDialog::SetTexts(touchgfx::TypedTextId title, touchgfx::TypedTextId text) {
    m_txtTitle.setTypedText(touchgfx::TypedText(title));
    m_txtText.setTypedText(touchgfx::TypedText(text));
    m_txtTitle.invalidate();
}

void AbstractQuickDialog::SetIcon(uint16_t uiBitmap) {
    touchgfx::Bitmap::cache(uiBitmap);
    m_imgIcon.setBitmap(touchgfx::Bitmap(uiBitmap));
    m_imgIcon.invalidate();
}

void AbstractQuickDialog::SetUnit(touchgfx::Unicode::UnicodeChar* pachUnit) {
    m_txtUnits.setWildcard(pachUnit);
    m_txtUnits.invalidate();
}

void AbstractQuickDialog::SetValue(float f, uint8_t uiDecimals) {
    m_fValue = f;
    // The formatted number is cut to at most c_uiValueLen characters.
    touchgfx::Unicode::strncpy(m_achValue, common::Format(f, uiDecimals), c_uiValueLen);
    m_txtValue.invalidate();
    // Each new number restarts the close count, so turning the knob keeps the pop-up open.
    m_byAutoCloseTimeout = c_byAutoClose;
    m_progressBar.Update(f);
}

void AbstractQuickDialog::SetValue(const char* pcText) {
    // m_fValue and the bar keep the last number.
    touchgfx::Unicode::strncpy(m_achValue, pcText, c_uiValueLen);
    m_txtValue.invalidate();
}

}  // namespace dialog
