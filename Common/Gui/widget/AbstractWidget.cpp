/*
 * Gives every widget a background box, the model link and a throttled redraw. SetSize attaches the
 * model and calls InitUI; after that, Update runs UpdateCritical on each call and UpdateUI only
 * when it is due.
 */
#include "Common/Gui/widget/AbstractWidget.h"

#include <touchgfx/Color.hpp>

#include "gui/src/common/ApplicationObjects.h"

namespace widget {

AbstractWidget::AbstractWidget()
    : m_pModel(nullptr), m_background(), m_callbackClose(), m_iLastUpdateTime(0), m_iRefreshTime(1000) {
    m_background.setColor(GetColor(31, 51, 62));
    // Added first, so later children are drawn above it.
    add(m_background);
}

AbstractWidget::~AbstractWidget() = default;

void AbstractWidget::Update(uint32_t uiTime) {
    if (m_pModel == nullptr) {
        return;
    }
    UpdateCritical();
    // Times compare as signed 32-bit numbers.
    if (uiTime != 0 && static_cast<int32_t>(uiTime) < static_cast<int32_t>(m_iLastUpdateTime)) {
        return;
    }
    UpdateUI();
    // uiTime 0 forces a redraw without moving the schedule.
    if (uiTime != 0) {
        m_iLastUpdateTime = uiTime + m_iRefreshTime;
    }
}

void AbstractWidget::SetSize(int16_t iWidth, int16_t iHeight) {
    m_pModel = core::ApplicationObjects::GetInstance().GetModel();
    setWidth(iWidth);
    setHeight(iHeight);
    // The box is a child: it starts at the widget's own origin wherever the widget lies.
    m_background.setPosition(0, 0, iWidth, iHeight);
    m_background.invalidate();
    InitUI();
}

bool AbstractWidget::HandleKnob1(bool) {
    return false;
}

bool AbstractWidget::HandleKnob2(bool) {
    return false;
}

bool AbstractWidget::HandleOk() {
    return false;
}

bool AbstractWidget::HandleLongPressOk() {
    return false;
}

bool AbstractWidget::HandleCancel() {
    return false;
}

bool AbstractWidget::HandleF1() {
    return false;
}

bool AbstractWidget::HandleF2() {
    return false;
}

void AbstractWidget::UpdateCritical() {}

void AbstractWidget::CenterTo(touchgfx::Drawable& rD, int iX, int iY) {
    const int16_t iHalfW = static_cast<int16_t>(rD.getWidth() >> 1);
    const int16_t iHalfH = static_cast<int16_t>(rD.getHeight() >> 1);
    // Halves are rounded down: a width of 21 centred at iX 100 puts the left edge at 90.
    rD.setXY(static_cast<int16_t>(iX - iHalfW), static_cast<int16_t>(iY - iHalfH));
}

void AbstractWidget::SetBackgroundColor(uint32_t col, uint8_t uiAlpha) {
    m_background.setColor(touchgfx::colortype(col));
    m_background.setAlpha(uiAlpha);
    // Marks the box for redraw so the new colour shows without waiting for UpdateUI.
    m_background.invalidate();
}

touchgfx::colortype AbstractWidget::GetColor(uint8_t uiR, uint8_t uiG, uint8_t uiB) {
    return touchgfx::Color::getColorFrom24BitRGB(uiR, uiG, uiB);
}

}  // namespace widget
