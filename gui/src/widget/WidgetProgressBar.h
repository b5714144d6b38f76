// A thin bar whose green, round-ended line shows a value between a minimum and a maximum.
#pragma once

#include <touchgfx/widgets/Image.hpp>
#include <touchgfx/widgets/canvas/Line.hpp>
#include <touchgfx/widgets/canvas/PainterRGB565.hpp>

#include "Common/Gui/widget/AbstractWidget.h"

namespace widget {

class WidgetProgressBar : public AbstractWidget {
public:
    WidgetProgressBar();
    ~WidgetProgressBar() override;

    void InitUI() override;
    void UpdateUI() override;
    void UpdateCritical() override;

    void SetMinMaxRange(float fMin, float fMax);
    // Draws the value. The timed update of the base is reached only through the base.
    void Update(float fVal);

private:
    touchgfx::Image m_imgMask;
    touchgfx::Line m_progressLine;
    touchgfx::PainterRGB565 m_painterLine;
    float m_fMinValue;
    float m_fMaxValue;
};

}  // namespace widget
