/*
 * Base radar page: a square background, range rings, a range box, compass letters, a selection
 * line and the own glider, all laid out around a centre point. The constructor adds the
 * background, rings and range box first; subclasses then call AddRoseMarks so the letters, line
 * and glider are added later and drawn above them. The range is kept in thousandths of a distance
 * unit and always passes ZoomRange::Valid in SetZoom, which also writes the whole-unit number into
 * the range box and resizes the rings. StepZoom and ShowZoomEdit are the two ways a subclass
 * changes the range from the knob.
 */
#include "gui/src/page/AbstractRadarPage.h"

#include <images/BitmapDatabase.hpp>
#include <texts/TextKeysAndLanguages.hpp>
#include <touchgfx/Bitmap.hpp>
#include <touchgfx/TypedText.hpp>

namespace page {

namespace {

// Box of one compass letter, used both when the letters are added and when they are laid out
// again.
const int16_t c_iLetterW = 14;
const int16_t c_iLetterH = 21;
// One whole unit in thousandths, so each knob step changes the shown number by 1.
const uint16_t c_uiZoomStep = 1000;

}  // namespace

// Example with limits 1000..9000 and factory 3000: stored 5 becomes 5000, 12 becomes 12000 and
// falls back to 3000, and 0 also falls back to 3000.
uint16_t AbstractRadarPage::ZoomRange::Valid(uint32_t uiStored) const {
    uint32_t ui = uiStored;
    if (ui < 1000) {
        ui *= 1000;  // a number of units
    }
    // Integer division drops the fraction: 3999 becomes 3000.
    ui = ui / 1000 * 1000;  // whole units, as the number shows them
    if (ui < uiMin || ui > uiMax) {
        return static_cast<uint16_t>(uiFactory);
    }
    return static_cast<uint16_t>(ui);
}

AbstractRadarPage::AbstractRadarPage(const ZoomRange& range)
    : AbstractMiniPage(),
      m_zoomRange(range),
      m_uiZoom(5000),
      m_iMaxCircR(130),
      m_iCompasLettersOffset(20),
      m_iCenterX(160),
      m_iCenterY(160),
      m_acHeader(),
      m_painterCircles(GetColor(255, 255, 255), 255),
      m_acZoom(),
      m_painterSel(GetColor(255, 245, 7), 255),
      m_painterNoFix(GetColor(255, 0, 0), 255),
      m_bZoomSet(false) {
    // The page shows its own background box behind the rose.
    m_background.setPosition(30, 30, 260, 260);
    m_background.setColor(GetColor(31, 51, 62));
    add(m_background);

    AddRangeRings(m_aCircles, m_painterCircles);

    m_boxZoom.setColor(GetColor(31, 51, 62));
    // The backdrop reaches up to the floor of the mask's notch, so no ring shows between them.
    m_boxZoom.setPosition(217, 233, 50, 24);
    add(m_boxZoom);

    m_imgGlider.setBitmap(touchgfx::Bitmap(BITMAP_P_NAV_PLANE_ID));
    m_imgHeaderMask.setBitmap(touchgfx::Bitmap(BITMAP_W_TOP_MASK_ID));
}

AbstractRadarPage::~AbstractRadarPage() = default;

// The line widget covers the whole 320 by 320 page, so the points later given to setLine are
// screen coordinates.
void AbstractRadarPage::AddRoseMarks() {
    StyleCompassLetters(m_aTxtDir);
    for (touchgfx::TextArea& rLetter : m_aTxtDir) {
        rLetter.setPosition(0, 0, c_iLetterW, c_iLetterH);
        add(rLetter);
    }

    m_lineSel.setPosition(0, 0, 320, 320);
    m_lineSel.setLineWidth(2);
    m_lineSel.setPainter(m_painterSel);
    m_lineSel.setVisible(false);
    add(m_lineSel);

    CenterTo(m_imgGlider, m_iCenterX, m_iCenterY);
    add(m_imgGlider);
}

// The base layout runs first, then the radar's own values replace those from the constructor: an
// outer ring radius of 120 instead of 130 and a letter offset of 12 instead of 20.
void AbstractRadarPage::MakeLayout() {
    AbstractMiniPage::MakeLayout();
    m_iCenterX = 160;
    m_iCenterY = 160;
    m_iMaxCircR = 120;
    m_iCompasLettersOffset = 12;

    CenterTo(m_imgGlider, m_iCenterX, m_iCenterY);
    m_boxZoom.setPosition(217, 233, 50, 24);
    m_txtZoom.setPosition(217, 237, 50, 20);
    m_txtHeader.setPosition(0, 34, 320, 20);
    for (touchgfx::TextArea& rLetter : m_aTxtDir) {
        rLetter.setWidth(c_iLetterW);
        rLetter.setHeight(c_iLetterH);
    }
    for (touchgfx::Line& rLine : m_aLineNoFix) {
        rLine.setPosition(0, 0, 320, 320);
    }
    // The two diagonals form an X over the 200 px square centred on (160, 160).
    m_aLineNoFix[0].setLine(60, 60, 260, 260);
    m_aLineNoFix[1].setLine(60, 260, 260, 60);
    m_lineSel.setPosition(0, 0, 320, 320);
}

void AbstractRadarPage::SetZoom(uint16_t uiZoom) {
    // Validated here too: the range divides every distance.
    m_uiZoom = m_zoomRange.Valid(uiZoom);
    // Only the whole-unit number is shown, for example 9000 shows as "9"; the buffer holds 4
    // characters including the terminator.
    touchgfx::Unicode::snprintf(m_acZoom, sizeof(m_acZoom) / sizeof(m_acZoom[0]), "%u",
                                static_cast<unsigned>(m_uiZoom / 1000u));
    m_txtZoom.invalidate();

    ShowRangeRings(m_aCircles, m_uiZoom);
    Update(0);
}

// Example: at 3000, clockwise gives 2000; at the lower limit 1000 the range stays, though SetZoom
// still runs and redraws.
void AbstractRadarPage::StepZoom(bool bCW) {
    if (bCW) {
        if (m_uiZoom > m_zoomRange.uiMin) {
            m_uiZoom = static_cast<uint16_t>(m_uiZoom - c_uiZoomStep);
        }
    } else if (m_uiZoom < m_zoomRange.uiMax) {
        m_uiZoom = static_cast<uint16_t>(m_uiZoom + c_uiZoomStep);
    }
    SetZoom(m_uiZoom);
}

// The flag is kept so that StyleRoseTexts restores the same colour when the texts are styled
// again.
void AbstractRadarPage::ShowZoomEdit(bool bEdit) {
    m_bZoomSet = bEdit;
    m_txtZoom.setColor(bEdit ? GetColor(255, 0, 0) : GetColor(255, 255, 255));
    m_txtZoom.invalidate();
}

// Safe to call again: it reapplies typed texts, colours and wildcard buffers.
void AbstractRadarPage::StyleRoseTexts() {
    m_txtZoom.setTypedText(touchgfx::TypedText(T_FLARM_ZOOM));
    m_txtZoom.setColor(m_bZoomSet ? GetColor(255, 0, 0) : GetColor(255, 255, 255));
    m_txtZoom.setWildcard(m_acZoom);

    StyleCompassLetters(m_aTxtDir);

    // The header reuses the range text's typed text but shows its own buffer, m_acHeader.
    m_txtHeader.setTypedText(touchgfx::TypedText(T_FLARM_ZOOM));
    m_txtHeader.setColor(GetColor(0, 233, 60));
    m_txtHeader.setWildcard(m_acHeader);
}

}  // namespace page
