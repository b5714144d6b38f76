// The speed-command arc along the vario dial: from the zero point at 9 o'clock to the
// current speed command, on the needle's scale.
#pragma once

#include <cstdint>

#include <touchgfx/widgets/canvas/Circle.hpp>
#include <touchgfx/widgets/canvas/PainterRGB565.hpp>

#include "Common/Gui/widget/AbstractWidget.h"

namespace widget {

class WidgetScArc : public AbstractWidget {
public:
    WidgetScArc();
    ~WidgetScArc() override;

    void InitUI() override;
    void UpdateUI() override;
    void UpdateCritical() override;

    void InitImages();
    void InitSC();
    // Adds the arc to the widget (once).
    void AddWidgets();
    // Redraws the arc when the speed command moved; true when it redrew.
    bool UpdateSC();

private:
    touchgfx::Circle m_scArc;
    touchgfx::PainterRGB565 m_painterSc;
    int m_iX;
    int m_iY;
    int m_iRadius;
    int16_t m_iMinAngle;  // dial degrees, clockwise from 12 o'clock
    int16_t m_iMaxAngle;
    float m_fVarioFrac;
    float m_fOldSc;  // value drawn last
};

}  // namespace widget
