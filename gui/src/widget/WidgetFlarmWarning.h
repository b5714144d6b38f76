// The full-screen FLARM alarm picture: traffic in its clock sector (or a blinking ring
// without a bearing), an obstacle or an alert zone, the horizontal distance, and a strip
// that shows whether the other object is above or below. Asks the hub for warning beeps.
#pragma once

#include <cstdint>

#include <touchgfx/hal/Types.hpp>

#include <touchgfx/Unicode.hpp>
#include <touchgfx/widgets/Box.hpp>
#include <touchgfx/widgets/Image.hpp>
#include <touchgfx/widgets/TextArea.hpp>
#include <touchgfx/widgets/TextAreaWithWildcard.hpp>
#include <touchgfx/widgets/TextureMapper.hpp>
#include <touchgfx/widgets/canvas/Circle.hpp>
#include <touchgfx/widgets/canvas/PainterRGB565.hpp>

#include "Common/Application/AbstractModel.h"
#include "Common/Gui/widget/AbstractWidget.h"

namespace widget {

class WidgetFlarmWarning : public AbstractWidget {
public:
    WidgetFlarmWarning();
    ~WidgetFlarmWarning() override;

    void InitUI() override;
    void UpdateUI() override;
    // Places every child; run on every showing.
    virtual void MakeLayout();

    void Show();
    void Hide();

    static touchgfx::TypedTextId GetAlertZoneText(int8_t iAlarmType);
    static touchgfx::BitmapId GetTrafficBitmap(int8_t iAcftType);

private:
    // What one child shows: where, whether, and a digest of its bitmap, text and angle.
    struct Look {
        touchgfx::Rect rect;
        bool bVisible;
        uint32_t uiDetail;
        bool operator==(const Look& o) const {
            return rect == o.rect && bVisible == o.bVisible && uiDetail == o.uiDetail;
        }
    };
    static const int c_iLooks = 16;
    void TakeLooks(Look (&aLooks)[c_iLooks]) const;
    // Invalidates the old and the new place of every child whose look changed.
    void InvalidateChanged(const Look (&aBefore)[c_iLooks]);

    int16_t m_iXoffset;
    int16_t m_iYoffset;
    int16_t m_iBrgAngle;  // bearing sector of the last update, degrees
    touchgfx::PainterRGB565 m_painterRadar;
    touchgfx::Circle m_circleRadar;
    touchgfx::Image m_imgSkin;
    touchgfx::Image m_imgDottedCircle;
    touchgfx::TextureMapper m_imgDirection;
    touchgfx::Image m_imgTopMask;
    touchgfx::Image m_imgBottomMask;
    touchgfx::Image m_imgLine;
    touchgfx::Box m_boxGround;
    touchgfx::Box m_boxSky;
    touchgfx::TextArea m_txtWarning;
    touchgfx::TextArea m_txtType;
    touchgfx::Image m_imgAltInd;
    touchgfx::TextAreaWithOneWildcard m_txtAlt;
    touchgfx::Unicode::UnicodeChar m_achAlt[8];
    touchgfx::Image m_imgIcon;
    touchgfx::TextAreaWithOneWildcard m_txtDist;
    touchgfx::Unicode::UnicodeChar m_achDist[15];
    touchgfx::TextAreaWithOneWildcard m_txtUnit;
    touchgfx::Unicode::UnicodeChar m_achUnit[3];
    touchgfx::TextArea m_txtZone;
    model::GuiRightSideDispalys m_guiOld;
};

}  // namespace widget
