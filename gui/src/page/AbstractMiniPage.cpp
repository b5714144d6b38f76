/*
 * Gives pages their default behaviour: timed updates run only while the page is active, some keys
 * are passed on and others are swallowed, and menu mode follows the shared dialog's visibility. It
 * also holds drawing helpers for the radar-style pages, all working on a 320-pixel square: a
 * missing-fix cross, range rings and compass letters. The Add helpers insert their drawables
 * hidden, and callers show them later through ShowRangeRings, PlaceCompassLetters or setVisible.
 */
#include "gui/src/page/AbstractMiniPage.h"

#include <texts/TextKeysAndLanguages.hpp>
#include <touchgfx/Bitmap.hpp>
#include <touchgfx/Font.hpp>
#include <touchgfx/TypedText.hpp>

#include "Common/Gui/dialog/AbstractDialog.h"
#include "Common/MathEx.h"
#include "gui/src/common/ApplicationObjects.h"
#include "gui/src/common/FrontendApplication.h"
#include "gui/src/page/MiniPageView.h"

namespace page {

MiniPageView* AbstractMiniPage::CurrentView() {
    touchgfx::Application* pApp = touchgfx::Application::getInstance();
    // dynamic_cast yields null when the current screen is not a MiniPageView, so callers must
    // check the result even when an application exists.
    return pApp != nullptr ? dynamic_cast<MiniPageView*>(pApp->getCurrentScreen()) : nullptr;
}

void AbstractMiniPage::ShowPageAgain() {
    FrontendApplication* pApp = dynamic_cast<FrontendApplication*>(touchgfx::Application::getInstance());
    if (pApp != nullptr) {
        pApp->showPage();
    }
}

AbstractMiniPage::AbstractMiniPage()
    : widget::AbstractWidget(), m_bActive(false), m_pDialog(core::ApplicationObjects::GetInstance().GetDialog()) {
    // Pages show the screen's background unless they add the box back themselves.
    remove(m_background);
    SetRefreshInterval(10);
}

AbstractMiniPage::~AbstractMiniPage() = default;

void AbstractMiniPage::Update(uint32_t uiTime) {
    if (m_bActive) {
        widget::AbstractWidget::Update(uiTime);
    }
}

bool AbstractMiniPage::HandleKnob1(bool) {
    return false;
}

bool AbstractMiniPage::HandleKnob2(bool) {
    return true;
}

bool AbstractMiniPage::HandleOk() {
    return false;
}

bool AbstractMiniPage::HandleLongPressOk() {
    return false;
}

bool AbstractMiniPage::HandleCancel() {
    return false;
}

bool AbstractMiniPage::HandleF1() {
    return true;
}

bool AbstractMiniPage::HandleF2() {
    return true;
}

void AbstractMiniPage::InitUI() {}

void AbstractMiniPage::Activate() {}

void AbstractMiniPage::ShowScArc(bool) {}

bool AbstractMiniPage::IsScArcVisible() const {
    return false;
}

int AbstractMiniPage::GetPreferredWidth() const {
    return 0;
}

bool AbstractMiniPage::IsFullscreen() const {
    return true;
}

void AbstractMiniPage::MakeLayout() {}

bool AbstractMiniPage::IsMenuMode() const {
    return m_pDialog != nullptr && m_pDialog->isVisible();
}

void AbstractMiniPage::AddMissingFixCross(touchgfx::Line (&aLine)[2], touchgfx::AbstractPainter& painter) {
    for (touchgfx::Line& line : aLine) {
        // Each line gets the whole 320 by 320 square, so the diagonals set below, running from 60
        // to 260 on both axes, lie inside it.
        line.setPosition(0, 0, 320, 320);
        line.setLineWidth(5);
        line.setPainter(painter);
        line.setVisible(false);
        add(line);
    }
    aLine[0].setLine(60, 60, 260, 260);
    aLine[1].setLine(60, 260, 260, 60);
}

void AbstractMiniPage::AddRangeRings(touchgfx::Circle (&aRing)[4], touchgfx::AbstractPainter& painter) {
    // Index 3 (radius 60) is the halves ring, and indices 1 and 2 are the thirds rings;
    // ShowRangeRings depends on this order.
    const int16_t aiRadius[4] = {120, 80, 40, 60};
    for (int k = 0; k < 4; ++k) {
        touchgfx::Circle& rRing = aRing[k];
        rRing.setPosition(0, 0, 320, 320);
        rRing.setCenter(160, 160);
        rRing.setRadius(aiRadius[k]);
        rRing.setLineWidth(2);
        rRing.setAlpha(175);
        rRing.setPainter(painter);
        rRing.setVisible(false);
        add(rRing);
    }
}

void AbstractMiniPage::ShowRangeRings(touchgfx::Circle (&aRing)[4], uint32_t uiZoom) {
    // For example, zoom 6 gives 6 % 3 == 0 and shows radii 120, 80 and 40, while zoom 4 shows
    // radii 120 and 60.
    const bool bThirds = (uiZoom % 3u) == 0;
    aRing[0].setVisible(true);
    aRing[1].setVisible(bThirds);
    aRing[2].setVisible(bThirds);
    aRing[3].setVisible(!bThirds);
    // All four rings are invalidated, the ones just hidden as well, so their old pixels get
    // repainted.
    for (touchgfx::Circle& rRing : aRing) {
        rRing.invalidate();
    }
}

void AbstractMiniPage::StyleCompassLetters(touchgfx::TextArea (&aLetter)[4]) {
    const touchgfx::TypedTextId aText[4] = {T_FLARM_N, T_FLARM_E, T_FLARM_S, T_FLARM_W};
    for (int k = 0; k < 4; ++k) {
        aLetter[k].setTypedText(touchgfx::TypedText(aText[k]));
        aLetter[k].setColor(GetColor(255, 255, 255));
        aLetter[k].setAlpha(150);
    }
}

bool AbstractMiniPage::LiesUnder(const touchgfx::TextArea& rLetter, const touchgfx::Image& rCover) {
    const touchgfx::Font* pFont = rLetter.getTypedText().getFont();
    const touchgfx::Unicode::UnicodeChar* pText = rLetter.getTypedText().getText();
    const touchgfx::Bitmap::BitmapData* pBitmap = rCover.getBitmap().getData();
    // A hidden cover, or a missing font, text or bitmap, counts as no overlap, so the letter stays
    // visible.
    if (!rCover.isVisible() || pFont == nullptr || pText == nullptr || pBitmap == nullptr) {
        return false;
    }
    const touchgfx::GlyphNode* pGlyph = pFont->getGlyph(pText[0]);
    if (pGlyph == nullptr) {
        return false;
    }
    // The letters are centred in their areas.
    const touchgfx::Rect area = rLetter.getAbsoluteRect();
    // The glyph box: x is the area's left edge plus half the spare width (the centring) plus the
    // glyph's left bearing; y is the baseline minus the glyph's top.
    const touchgfx::Rect glyph(static_cast<int16_t>(area.x + ((area.width - rLetter.getTextWidth()) >> 1) + pGlyph->left),
                               static_cast<int16_t>(area.y + pFont->getBaseline() - pGlyph->top),
                               static_cast<int16_t>(pGlyph->width), static_cast<int16_t>(pGlyph->height));
    const touchgfx::Rect cover = rCover.getAbsoluteRect();
    // When the two boxes do not meet, the intersection is empty, both loops run zero times and the
    // result is false.
    const touchgfx::Rect both = glyph & cover;
    for (int y = both.y; y < both.bottom(); ++y) {
        for (int x = both.x; x < both.right(); ++x) {
            // Screen coordinates are shifted to the cover bitmap's own origin; any pixel with
            // nonzero alpha counts as covering.
            if (touchgfx::Bitmap::alpha(*pBitmap, x - cover.x, y - cover.y) != 0) {
                return true;
            }
        }
    }
    return false;
}

void AbstractMiniPage::PlaceCompassLetters(touchgfx::TextArea (&aLetter)[4], int iMaxR, int iInset, int iCx, int iCy,
                                           int16_t iTrack, std::initializer_list<const touchgfx::Image*> covers) {
    for (int k = 0; k < 4; ++k) {
        touchgfx::TextArea& rLetter = aLetter[k];
        // Taking away half the letter height keeps the whole letter inside the inset circle rather
        // than only its centre.
        const int iR = iMaxR - iInset - (rLetter.getHeight() >> 1);
        int iX = 0;
        int iY = 0;
        // Each angle is k * 90 minus the track: with iTrack 90, E gets 0 and N gets -90, so the
        // rose turns against the heading.
        common::RotateTrack(iR, static_cast<int16_t>(k * 90 - iTrack), iX, iY);
        // Invalidating before the move repaints the old spot; the second invalidate below paints
        // the new one.
        rLetter.invalidate();
        const int iTop = iY + iCy - rLetter.getHeight() / 2;
        rLetter.setXY(static_cast<int16_t>(iX + iCx - rLetter.getWidth() / 2), static_cast<int16_t>(iTop));
        rLetter.setBaselineY(static_cast<int16_t>(iTop + 15));
        bool bWhole = true;
        for (const touchgfx::Image* pCover : covers) {
            bWhole = bWhole && (pCover == nullptr || !LiesUnder(rLetter, *pCover));
        }
        rLetter.setVisible(bWhole);
        rLetter.invalidate();
    }
}

}  // namespace page
