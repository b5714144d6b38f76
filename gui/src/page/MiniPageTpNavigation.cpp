/*
 * Draws the turnpoint navigation page on the radar base. A compass rose turns with the GPS track,
 * and a line runs from the centre toward the active turnpoint, with a yellow dot where it ends
 * inside the zoom range. The header shows the turnpoint name, and a lower text shows the GetFGTp
 * value with its unit. The zoom is read from the user settings at construction and in InitUI and
 * validated against c_zoomRange. The first knob changes it while zoom edit is on, and OK writes it
 * back when leaving zoom edit. UpdateUI runs once a second and does all drawing, with
 * DrawSelectedLine placing the line and dot.
 */
#include "gui/src/page/MiniPageTpNavigation.h"

#include <cmath>

#include <images/BitmapDatabase.hpp>
#include <texts/TextKeysAndLanguages.hpp>
#include <touchgfx/Application.hpp>
#include <touchgfx/Bitmap.hpp>
#include <touchgfx/TypedText.hpp>

#include "Common/Application/AbstractModel.h"
#include "Common/Application/AbstractSettings.h"
#include "Common/Application/Turnpoint.h"
#include "Common/Format.h"
#include "Common/MathEx.h"
#include "gui/src/common/ApplicationObjects.h"
#include "gui/src/page/MiniPageView.h"

namespace page {

namespace {

const int16_t c_iDotSize = 10;
// Radius of the line toward a turnpoint beyond the range: past the outer ring.
const int c_iBeyondRange = 160;

// The screen showing this page, if any.
// Whole degrees of an angle in degrees, truncated toward zero within -359..359; 0 for a value
// that is no number.
int16_t TruncDegrees(float fDeg) {
    // For example, 370.5 gives 10 and -725 gives -5. fmod keeps the sign of the input.
    if (!std::isfinite(fDeg)) {
        return 0;
    }
    return static_cast<int16_t>(std::fmod(fDeg, 360.0f));
}

const AbstractRadarPage::ZoomRange c_zoomRange = {MiniPageTpNavigation::c_uiZoomMin, MiniPageTpNavigation::c_uiZoomMax,
                                                  MiniPageTpNavigation::c_uiZoomFactory};

}  // namespace

MiniPageTpNavigation::MiniPageTpNavigation()
    : AbstractRadarPage(c_zoomRange), m_acFG(), m_tpSymbolPainter(GetColor(255, 245, 7), 255) {
    // A 10-pixel box holds a circle of radius 5 centred in it. It stays hidden until
    // DrawSelectedLine finds the turnpoint inside the range.
    m_tpSymbol.setPosition(0, 0, c_iDotSize, c_iDotSize);
    m_tpSymbol.setCenter(5, 5);
    m_tpSymbol.setRadius(5);
    m_tpSymbol.setPainter(m_tpSymbolPainter);
    m_tpSymbol.setAlpha(255);
    m_tpSymbol.setVisible(false);
    add(m_tpSymbol);

    AddRoseMarks();

    m_imgHeaderMask.setXY(static_cast<int16_t>(160 - m_imgHeaderMask.getWidth() / 2), 9);
    add(m_imgHeaderMask);

    m_imgBottomMask.setBitmap(touchgfx::Bitmap(BITMAP_W_BOTTOM_MASK_ID));
    m_imgBottomMask.setXY(static_cast<int16_t>(160 - m_imgBottomMask.getWidth() / 2), 250);
    add(m_imgBottomMask);

    add(m_txtHeader);
    add(m_txtFG);
    add(m_txtZoom);

    AddMissingFixCross(m_aLineNoFix, m_painterNoFix);

    SetRefreshInterval(1000);
    // m_pModel must be set before GetStoredZoom runs; with no model or no settings, the factory
    // zoom is used.
    m_pModel = core::ApplicationObjects::GetInstance().GetModel();
    SetZoom(ValidZoom(GetStoredZoom()));
}

MiniPageTpNavigation::~MiniPageTpNavigation() = default;

uint16_t MiniPageTpNavigation::ValidZoom(uint32_t uiStored) {
    return c_zoomRange.Valid(uiStored);
}

uint32_t MiniPageTpNavigation::GetStoredZoom() const {
    if (m_pModel == nullptr || m_pModel->GetSettings() == nullptr) {
        return c_uiZoomFactory;
    }
    return m_pModel->GetSettings()->GetUser().GetTPZoom();
}

void MiniPageTpNavigation::InitUI() {
    StyleRoseTexts();

    m_txtFG.setTypedText(touchgfx::TypedText(T_NAVBOX_CENTER_VALUE));
    m_txtFG.setColor(GetColor(255, 255, 255));
    m_txtFG.setWildcard(m_acFG);

    MakeLayout();
    // The zoom is read again on each InitUI, so the page follows the stored value.
    m_uiZoom = ValidZoom(GetStoredZoom());
    SetZoom(m_uiZoom);
    Update(0);
}

void MiniPageTpNavigation::MakeLayout() {
    AbstractRadarPage::MakeLayout();
    // The widget base stretches the box over the page; the rose only needs its square.
    m_background.setPosition(30, 30, 260, 260);
    m_txtFG.setPosition(0, 254, 320, 30);
}

bool MiniPageTpNavigation::HandleKnob1(bool bCW) {
    // Outside zoom edit the knob is not consumed.
    if (!m_bZoomSet) {
        return false;
    }
    StepZoom(bCW);
    return true;
}

bool MiniPageTpNavigation::HandleOk() {
    // Toggles zoom edit. When m_bZoomSet is false afterwards, the zoom is written to the user
    // settings and saved. Every OK is consumed.
    ShowZoomEdit(!m_bZoomSet);
    if (!m_bZoomSet) {
        set::AbstractSettings* pSettings = m_pModel != nullptr ? m_pModel->GetSettings() : nullptr;
        if (pSettings != nullptr) {
            pSettings->GetUser().SetTPZoom(m_uiZoom);
            m_pModel->SaveSettings(true);
        }
    }
    return true;
}

bool MiniPageTpNavigation::HandleLongPressOk() {
    // A long press of OK is not consumed.
    return false;
}

void MiniPageTpNavigation::Activate() {}

void MiniPageTpNavigation::UpdateUI() {
    if (m_pModel == nullptr) {
        return;
    }
    MiniPageView* pView = CurrentView();
    if (pView != nullptr) {
        pView->GetVario().SetPageName("Tp");
        pView->ShowWind(false);
        pView->GetVario().ShowNavbox(true, 1);
    }

    // The letters follow the track in whole degrees. The masks, and the view's navbox panel when a
    // view exists, are passed along with them.
    PlaceCompassLetters(m_aTxtDir, m_iMaxCircR, m_iCompasLettersOffset, m_iCenterX, m_iCenterY,
                        TruncDegrees(m_pModel->GetGpsTrack(false)),
                        {&m_imgHeaderMask, &m_imgBottomMask,
                         pView != nullptr ? &pView->GetVario().GetNavboxPanel() : nullptr});

    // The no-fix cross shows whenever the status is not sg3D.
    const bool bFix = m_pModel->GetGPSStatus() == model::sg3D;
    for (int i = 0; i < 2; ++i) {
        m_aLineNoFix[i].setVisible(!bFix);
        m_aLineNoFix[i].invalidate();
    }

    // Without an active turnpoint there is nothing to point at: no name, no height, no dot.
    const set::AbstractSettings* pSettings = m_pModel->GetSettings();
    const data::Turnpoint* pTp = pSettings != nullptr ? &pSettings->GetNavigation().GetActiveTp() : nullptr;
    const bool bTarget = pTp != nullptr && pTp->IsValid();

    // With no target, the header is left empty.
    touchgfx::Unicode::strncpy(m_acHeader, bTarget ? pTp->GetName() : "",
                               static_cast<uint16_t>(sizeof(m_acHeader) / sizeof(m_acHeader[0])));
    m_txtHeader.invalidate();

    if (bTarget) {
        touchgfx::Unicode::snprintf(m_acFG, sizeof(m_acFG) / sizeof(m_acFG[0]), "%s%s",
                                    common::Format(m_pModel->GetFGTp(false), 0),
                                    m_pModel->GetUnitString(model::ucAltitude));
    } else {
        m_acFG[0] = 0;
    }
    m_txtFG.invalidate();

    // Line and dot are invalidated before and after the change, so their old and new positions are
    // both redrawn.
    m_lineSel.invalidate();
    m_tpSymbol.invalidate();
    if (bTarget) {
        DrawSelectedLine(0);
        m_lineSel.setVisible(true);
    } else {
        m_lineSel.setVisible(false);
        m_tpSymbol.setVisible(false);
    }
    m_lineSel.invalidate();
    m_tpSymbol.invalidate();
    m_background.invalidate();
}

void MiniPageTpNavigation::DrawSelectedLine(uint8_t) {
    // Bearing and track come in through common::Deg and are truncated to whole degrees before the
    // relative direction is taken.
    const int16_t iBearing = TruncDegrees(common::Deg(m_pModel->GetBRGTp(true)));
    const int16_t iTrack = TruncDegrees(common::Deg(m_pModel->GetGpsTrack(true)));
    const int16_t iRelative = common::GetRelativeDir(iBearing, iTrack);

    // Range test and radius both in the user's distance unit.
    const float fDistance = m_pModel->GetDistanceTp(false);
    // The range is in whole units: a zoom of 2500 gives 2. A zoom below 1000 gives 0, which puts
    // every turnpoint beyond the range.
    const unsigned uiRange = m_uiZoom / 1000u;
    int iR = c_iBeyondRange;
    bool bInside = false;
    if (uiRange > 0 && std::isfinite(fDistance) && fDistance >= 0.0f && fDistance <= static_cast<float>(uiRange)) {
        // For example, m_iMaxCircR 120, distance 1.5 and range 2 give a radius of 90. A negative,
        // non-finite or farther distance keeps the radius at 160 and hides the dot.
        iR = static_cast<int>(std::roundf(static_cast<float>(m_iMaxCircR) * fDistance / static_cast<float>(uiRange)));
        bInside = true;
    }

    int iX = 0;
    int iY = 0;
    common::RotateTrack(iR, iRelative, iX, iY);
    const int iPx = iX + m_iCenterX;
    const int iPy = iY + m_iCenterY;

    // Centres the dot on the end point; the line always runs from the centre to that point.
    m_tpSymbol.setXY(static_cast<int16_t>(iPx - m_tpSymbol.getWidth() / 2),
                     static_cast<int16_t>(iPy - m_tpSymbol.getHeight() / 2));
    m_tpSymbol.setVisible(bInside);
    m_lineSel.setLine(static_cast<float>(m_iCenterX), static_cast<float>(m_iCenterY), static_cast<float>(iPx),
                      static_cast<float>(iPy));
}

}  // namespace page
