// The FLARM traffic page: a track-up radar around the own glider with up to 20 targets of the
// hub's traffic table, range rings with the range number, compass letters turning with the
// track, a red cross without a 3D fix and the selected target marked in yellow with a line
// from the centre and its aircraft type in the header. The knob steps through the targets in
// select mode or changes the range in zoom mode; a long OK opens the options menu.
#pragma once

#include <cstdint>

#include <touchgfx/Callback.hpp>
#include <touchgfx/widgets/Image.hpp>
#include <touchgfx/widgets/canvas/Circle.hpp>
#include <touchgfx/widgets/canvas/PainterRGB565.hpp>
#include <touchgfx/widgets/canvas/Shape.hpp>

#include "Common/Application/AbstractFlarmNet.h"
#include "gui/src/dialog/DialogFlarm.h"
#include "gui/src/page/AbstractRadarPage.h"

namespace menu {
class AbstractMenu;
}

namespace page {

class MiniPageFlarm : public AbstractRadarPage {
public:
    static const int c_iMaxObjects = 20;
    // Range limits and the factory range, metres of the user's distance unit / 1000.
    static const uint16_t c_uiZoomMin = 1000;
    static const uint16_t c_uiZoomMax = 9000;
    static const uint16_t c_uiZoomDefault = 3000;

    MiniPageFlarm();
    ~MiniPageFlarm() override;

    bool HandleKnob1(bool bCW) override;
    bool HandleOk() override;
    bool HandleLongPressOk() override;
    void InitUI() override;
    void UpdateUI() override;
    void Activate() override;
    void MakeLayout() override;

    // The range of a stored setting: below 1000 it counts in whole units, it is cut to
    // whole units, and what lies outside 1000..9000 gives the factory 3000.
    static uint16_t ValidZoom(uint32_t uiStored);

    // The options menu's handlers.
    void HandleExit();
    void HandleDialogSelect(menu::AbstractMenu* pMenu, int iIndex);
    void HandleItemSelect(menu::AbstractMenu* pMenu, int iIndex);

    void SetDialogMode(bool bDialog);

    // Header text of the selected target: the type of its identity record, else the text of
    // the FLARM aircraft type code. Valid until the next call.
    const char* GetPlaneType(int8_t iAcftType);
    void SetObjectColor(uint8_t i, int16_t iRelAlt);
    // Places target i; returns false (shapes hidden) when it lies beyond the range.
    bool DrawFlarmObject(int i);
    // Marks target i as the selected one; hides the line and highlight when it lies beyond
    // the range. Returns whether it is marked.
    bool DrawSelectedLine(uint8_t i);

    bool IsSelectMode() const { return m_bSelect; }

protected:
    // Screen point and shape rotation of a target; false when it lies beyond the range.
    bool GetObjectPlacement(int i, int& iX, int& iY, int16_t& iRotation) const;
    // Moves and turns the shapes of target i to its place (iX, iY); hides them and returns
    // false when it lies beyond the range.
    bool PlaceTarget(int i, int& iX, int& iY);
    // The line from the centre and the highlight to (iX, iY).
    void MarkSelected(int iX, int iY);
    // The own track in whole degrees 0..359.
    int16_t GetTrack() const;
    void SetHeader(const char* pcText);
    void ShowDialogFrame(bool bShow);

    touchgfx::Circle m_circleSelected;
    touchgfx::Shape<4> m_aFlarmObj[c_iMaxObjects];
    touchgfx::Shape<4> m_aFlarmObjStroke[c_iMaxObjects];
    touchgfx::PainterRGB565 m_abovePainter;
    touchgfx::PainterRGB565 m_bellowPainter;
    touchgfx::PainterRGB565 m_samePainter;
    touchgfx::PainterRGB565 m_strokePainter;
    bool m_bSelect;
    int16_t m_iSelectedFlarmInd;
    touchgfx::Callback<MiniPageFlarm, void, void> m_callbackExit;
    touchgfx::Callback<MiniPageFlarm, menu::AbstractMenu*, int> m_callbackSelect;
    dialog::DialogFlarm m_setup;
    sFlarmNet m_flarmInfo;  // identity record of the header, kept for the whole run
};

}  // namespace page
