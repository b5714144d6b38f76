// A pop-up over the whole screen that shows one value at a time in large type, with a title,
// an icon, a unit and a progress bar. The knob changes the value and the change is written to
// the model at once; the pop-up closes itself a few refreshes after the last change.
#pragma once

#include <cstdint>

#include <touchgfx/Unicode.hpp>
#include <touchgfx/hal/Types.hpp>
#include <touchgfx/widgets/Image.hpp>
#include <touchgfx/widgets/TextArea.hpp>
#include <touchgfx/widgets/TextAreaWithWildcard.hpp>

#include "Common/Gui/widget/AbstractWidget.h"
#include "gui/src/widget/WidgetProgressBar.h"

namespace dialog {

class AbstractQuickDialog : public widget::AbstractWidget {
public:
    // UI refreshes between the last change and the pop-up closing itself.
    static const uint8_t c_byAutoClose = 3;
    static const uint16_t c_uiValueLen = 16;

    AbstractQuickDialog();
    ~AbstractQuickDialog() override;

    void InitUI() override;
    // Counts the refreshes down and closes the visible pop-up when the count reaches 0.
    void UpdateUI() override;

    // Hides the wind widget and the page's speed-command arc and opens the pop-up over the
    // whole screen.
    virtual void Show();
    // Closes the pop-up and shows the wind widget and the arc as they were before Show.
    virtual void Hide();
    virtual void ChangeValue(float fDelta) = 0;

    void SetTexts(touchgfx::TypedTextId title, touchgfx::TypedTextId text);
    void SetIcon(uint16_t uiBitmap);
    // The buffer stays the caller's.
    void SetUnit(touchgfx::Unicode::UnicodeChar* pachUnit);
    // Shows f with the given decimals, moves the bar and restarts the auto-close count.
    void SetValue(float f, uint8_t uiDecimals);
    // Shows a text instead of a number; the auto-close count is left alone.
    void SetValue(const char* pcText);
    float GetValue() const { return m_fValue; }

    uint8_t GetAutoCloseTimeout() const { return m_byAutoCloseTimeout; }

protected:
    touchgfx::Image m_imgSkin;
    touchgfx::Image m_imgSimulatorSkin;
    touchgfx::TextArea m_txtTitle;
    touchgfx::TextArea m_txtText;
    touchgfx::TextAreaWithOneWildcard m_txtValue;
    touchgfx::Unicode::UnicodeChar m_achValue[c_uiValueLen];
    touchgfx::TextAreaWithOneWildcard m_txtUnits;
    touchgfx::Image m_imgIcon;
    widget::WidgetProgressBar m_progressBar;
    float m_fValue;
    uint8_t m_byAutoCloseTimeout;
    bool m_bWindWidget;  // the wind widget was visible when the pop-up opened
    bool m_bScWidget;    // the page's speed-command arc was visible when the pop-up opened
};

}  // namespace dialog
