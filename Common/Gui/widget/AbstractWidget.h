// Base of every page, dialog, editor and instrument widget: a kit container with a
// background box, the link to the model hub, a timed redraw and the input handlers.
#pragma once

#include <cstdint>

#include <touchgfx/Callback.hpp>
#include <touchgfx/containers/Container.hpp>
#include <touchgfx/widgets/Box.hpp>

namespace model {
class AbstractModel;
}

namespace widget {

class AbstractWidget : public touchgfx::Container {
public:
    AbstractWidget();
    ~AbstractWidget() override;

    AbstractWidget(const AbstractWidget&) = delete;
    AbstractWidget& operator=(const AbstractWidget&) = delete;

    // The periodic entry with the running time in ms: UpdateCritical on every call,
    // UpdateUI when uiTime is 0 or the refresh interval has passed. Nothing happens
    // before SetSize has attached the model.
    virtual void Update(uint32_t uiTime);
    // Attaches the model, sizes the widget and its background, lays it out (InitUI).
    virtual void SetSize(int16_t iWidth, int16_t iHeight);

    // Input handlers: true when the event was consumed.
    virtual bool HandleKnob1(bool bCW);
    virtual bool HandleKnob2(bool bCW);
    virtual bool HandleOk();
    virtual bool HandleLongPressOk();
    virtual bool HandleCancel();
    virtual bool HandleF1();
    virtual bool HandleF2();

    // Lays out the children (may run again: positions, never adds twice).
    virtual void InitUI() = 0;
    // Redraws the values, once per refresh interval.
    virtual void UpdateUI() = 0;
    // What must follow every call of Update.
    virtual void UpdateCritical();

    void SetRefreshInterval(uint32_t iRT) { m_iRefreshTime = iRT; }
    uint32_t GetRefreshInterval() const { return m_iRefreshTime; }

    // Moves rD so that its centre lies on (iX, iY).
    static void CenterTo(touchgfx::Drawable& rD, int iX, int iY);

    void SetBackgroundColor(uint32_t col, uint8_t uiAlpha);

    static touchgfx::colortype GetColor(uint8_t uiR, uint8_t uiG, uint8_t uiB);

protected:
    model::AbstractModel* m_pModel;
    touchgfx::Box m_background;
    touchgfx::Callback<AbstractWidget, void, void> m_callbackClose;
    uint32_t m_iLastUpdateTime;  // when UpdateUI is next due
    uint32_t m_iRefreshTime;
};

}  // namespace widget
