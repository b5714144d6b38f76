// The one screen type of the instrument: one page over the full-screen vario dial, with the
// wind widget, the character wheel, the shared FLARM warning overlay and the simulator's
// display mask on top. It gets every key before the application.
#pragma once

#include <cstdint>

#include <touchgfx/Bitmap.hpp>
#include <touchgfx/hal/Types.hpp>
#include <touchgfx/mvp/View.hpp>
#include <touchgfx/widgets/Box.hpp>
#include <touchgfx/widgets/Image.hpp>
#include <touchgfx/widgets/TextArea.hpp>

#include "Common/Gui/widget/WidgetKeyboard.h"
#include "gui/src/common/KeyManagerInterface.h"
#include "gui/src/page/AbstractMiniPage.h"
#include "gui/src/page/MiniPagePresenter.h"
#include "gui/src/widget/WidgetVario.h"
#include "gui/src/widget/WidgetWind.h"

namespace edit {
class AbstractLineEditor;
}
namespace widget {
class WidgetFlarmWarning;
}

class MiniPageView : public touchgfx::View<MiniPagePresenter>, public core::KeyManagerInterface {
public:
    MiniPageView();
    ~MiniPageView() override;

    // Builds the screen around the page set by the concrete screen type.
    void setupScreen() override;
    // Unlinks everything, including the shared dialog frame and FLARM warning overlay.
    void tearDownScreen() override;
    void handleGestureEvent(const touchgfx::GestureEvent& rEvent) override;

    // Key handling: the FLARM warning swallows knob steps, the open character wheel takes
    // knob and OK, everything else goes to the page.
    bool HandleKnob1(bool bCW) override;
    virtual bool HandleKnob2(bool bCW);
    bool HandleOk() override;
    bool HandleLongPressOk() override;
    virtual bool HandleCancel();
    virtual bool HandleF1();
    virtual bool HandleF2();

    // Every tick, with the front end's millisecond clock: vario, wind, then the page.
    void Update(uint32_t uiTime);

    page::AbstractMiniPage* GetPage() const { return m_pPage; }
    widget::WidgetVario& GetVario() { return m_vario; }
    void ShowVario(bool bShow);
    void ShowWind(bool bShow);
    bool IsWindVisible() const { return m_wind.isVisible(); }

    // The character wheel for a line editor.
    void ActivateKeyboard(edit::AbstractLineEditor* pEditor);
    void DeactivateKeyboard();
    bool IsKeyboardActive() const { return m_keyboard.isVisible(); }

    // The shared FLARM warning overlay.
    bool IsFlarmWarningVisable() const;
    void ShowFlarmWarning();
    void HideFlarmWarning();
    void UpdateFlarmWarning(int32_t iTime);

    // Notices over the screen (beneath a FLARM warning): one line each in one box on the bare
    // dial; the page, the wind and the dial's navbox column are hidden while it shows.
    static constexpr uint8_t c_uiNoticeLines = 4;
    void ShowNotices(const touchgfx::TypedTextId* pIds, uint8_t uiCount);
    void HidePopUp();
    bool IsWarningVisible() const { return m_warningBg.isVisible(); }
    // The lines shown, top down.
    uint8_t GetNoticeCount() const { return m_uiNotices; }
    touchgfx::TypedTextId GetNotice(uint8_t ui) const;

    // Pop-ups this instrument never shows.
    void ShowProgressBar() {}
    void HideProgressBar() {}
    void ShowProgress(int) {}
    void ShowFlarmErr(uint8_t, uint16_t, char*) {}
    void ShowInfo(touchgfx::TypedTextId) {}
    void ShowCountDown(touchgfx::TypedTextId, int16_t) {}
    void HideQuestion() {}
    bool HandleOff() { return false; }

    static int16_t GetIdealX() { return 0; }
    static int16_t GetIdealY() { return 10; }
    static int16_t GetIdealW() { return 320; }
    static int16_t GetIdealH() { return 320; }
    static int16_t GetTotalW() { return GetIdealW() + 2 * GetIdealX(); }
    static int16_t GetTotalH() { return GetIdealH() + 2 * GetIdealY(); }

    touchgfx::colortype GetColor(uint8_t uiR, uint8_t uiG, uint8_t uiB) const;

protected:
    // Wind shown as the page asks, unless a notice lies over it.
    void ApplyWindVisibility();
    // Cover, box, wind and the dial's navbox column as a notice shows or goes.
    void SetNoticeShown(bool bShown);

    page::AbstractMiniPage* m_pPage;  // the hosted page, set by the concrete screen type
    widget::WidgetKeyboard m_keyboard;
    widget::WidgetVario m_vario;
    widget::WidgetWind m_wind;
    widget::WidgetFlarmWarning* m_pFlarmWarning;  // the registry's overlay, not owned
    touchgfx::Box m_bg;
    touchgfx::Box m_cover;  // hides the page while a notice shows
    touchgfx::Box m_warningFrame;
    touchgfx::Box m_warningBg;
    touchgfx::TextArea m_aNotice[c_uiNoticeLines];
    touchgfx::TypedTextId m_auiNotice[c_uiNoticeLines];
    uint8_t m_uiNotices;  // lines shown
    bool m_bWind;         // the wind as the page asked for it
    touchgfx::Image m_imgSimMask;
};
