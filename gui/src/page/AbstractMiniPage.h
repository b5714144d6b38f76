// Base of the pages of the instrument. The screen host places a page on the screen, activates
// it, updates it every tick and offers it every key. A page opens its menus in the one shared
// dialog frame and is in menu mode while that frame is visible.
#pragma once

#include <cstdint>
#include <initializer_list>

#include <touchgfx/widgets/Image.hpp>
#include <touchgfx/widgets/TextArea.hpp>
#include <touchgfx/widgets/canvas/AbstractPainter.hpp>
#include <touchgfx/widgets/canvas/Circle.hpp>
#include <touchgfx/widgets/canvas/Line.hpp>

#include "Common/Gui/widget/AbstractWidget.h"

class MiniPageView;

namespace dialog {
class AbstractDialog;
}

namespace page {

class AbstractMiniPage : public widget::AbstractWidget {
public:
    AbstractMiniPage();
    ~AbstractMiniPage() override;

    // The timed update of the widget base, only while the page is active.
    void Update(uint32_t uiTime) override;

    // Not consumed: the application turns to the next page.
    bool HandleKnob1(bool bCW) override;
    // Consumed, nothing happens.
    bool HandleKnob2(bool bCW) override;
    bool HandleOk() override;
    bool HandleLongPressOk() override;
    bool HandleCancel() override;
    // Consumed, nothing happens.
    bool HandleF1() override;
    bool HandleF2() override;
    void InitUI() override;
    // UpdateUI stays pure: every page redraws its values there.

    // Called by the screen host once the screen's widgets are in place.
    virtual void Activate();
    virtual void ShowScArc(bool bShow);
    virtual bool IsScArcVisible() const;
    virtual int GetPreferredWidth() const;
    // A full-screen page covers 320 x 340 at (0, 0), else 320 x 320 at (0, 10).
    virtual bool IsFullscreen() const;
    // Positions the page's drawables.
    virtual void MakeLayout();

    void SetActive(bool bActive) { m_bActive = bActive; }
    bool IsActive() const { return m_bActive; }
    // True while the shared dialog frame is visible, whoever showed it.
    bool IsMenuMode() const;

protected:
    // The screen the kit shows now, if it hosts a page; null otherwise.
    static MiniPageView* CurrentView();
    // Asks the front end to show the current position again (it picks the page by the flying
    // state); nothing without a front end.
    static void ShowPageAgain();
    // Adds the two hidden diagonals of the cross that marks a missing fix or device.
    void AddMissingFixCross(touchgfx::Line (&aLine)[2], touchgfx::AbstractPainter& painter);

    // The radar pages' rose: four hidden range rings of radii 120, 80, 40 and 60 around
    // (160, 160), added in that order.
    void AddRangeRings(touchgfx::Circle (&aRing)[4], touchgfx::AbstractPainter& painter);
    // Shows the outer ring and divides the range in thirds when uiZoom divides by three,
    // else in halves.
    static void ShowRangeRings(touchgfx::Circle (&aRing)[4], uint32_t uiZoom);
    // The compass letters N, E, S, W: white, translucent.
    static void StyleCompassLetters(touchgfx::TextArea (&aLetter)[4]);
    // Places the letters on a circle iInset inside the outer ring of radius iMaxR around
    // (iCx, iCy), turned against the track (whole degrees); baseline 15 below each top. A
    // letter is drawn whole or not at all: one that would lie in part under a visible cover
    // (drawn above the letters; null ones are skipped) is hidden.
    static void PlaceCompassLetters(touchgfx::TextArea (&aLetter)[4], int iMaxR, int iInset, int iCx, int iCy,
                                    int16_t iTrack, std::initializer_list<const touchgfx::Image*> covers);
    // True when a pixel of the glyph box of the one-letter text lies on a pixel of the
    // visible image that is not fully transparent.
    static bool LiesUnder(const touchgfx::TextArea& rLetter, const touchgfx::Image& rCover);

    bool m_bActive;
    dialog::AbstractDialog* m_pDialog;  // the registry's dialog frame, not owned
};

}  // namespace page
