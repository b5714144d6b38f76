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

const int16_t c_iLetterW = 14;
const int16_t c_iLetterH = 21;
const int16_t c_iDotSize = 10;
// Radius of the line toward a turnpoint beyond the range: past the outer ring.
const int c_iBeyondRange = 160;

// The screen showing this page, if any.
// Whole degrees of an angle in degrees, truncated toward zero within -359..359; 0 for a value
// that is no number.
int16_t TruncDegrees(float fDeg) {
    if (!std::isfinite(fDeg)) {
        return 0;
    }
    return static_cast<int16_t>(std::fmod(fDeg, 360.0f));
}

}  // namespace

MiniPageTpNavigation::MiniPageTpNavigation()
    : AbstractMiniPage(),
      m_uiZoom(5000),
      m_uiZoomStep(1000),
      m_iMaxCircR(130),
      m_iCompasLettersOffset(20),
      m_iCenterX(160),
      m_iCenterY(160),
      m_acFG(),
      m_acHeader(),
      m_acZoom(),
      m_painterCircles(GetColor(255, 255, 255), 255),
      m_tpSymbolPainter(GetColor(255, 245, 7), 255),
      m_painterSel(GetColor(255, 245, 7), 255),
      m_painterNoGps(GetColor(255, 0, 0), 255),
      m_bZoomSet(false) {
    m_background.setPosition(30, 30, 260, 260);
    m_background.setColor(GetColor(31, 51, 62));
    add(m_background);

    AddRangeRings(m_aCircles, m_painterCircles);

    m_boxZoom.setColor(GetColor(31, 51, 62));
    // The backdrop reaches up to the floor of the mask's notch, so no ring shows between them.
    m_boxZoom.setPosition(217, 233, 50, 24);
    add(m_boxZoom);

    m_tpSymbol.setPosition(0, 0, c_iDotSize, c_iDotSize);
    m_tpSymbol.setCenter(5, 5);
    m_tpSymbol.setRadius(5);
    m_tpSymbol.setPainter(m_tpSymbolPainter);
    m_tpSymbol.setAlpha(255);
    m_tpSymbol.setVisible(false);
    add(m_tpSymbol);

    for (int i = 0; i < 4; ++i) {
        add(m_aTxtDir[i]);
    }

    m_lineSel.setPosition(0, 0, 320, 320);
    m_lineSel.setLineWidth(2);
    m_lineSel.setPainter(m_painterSel);
    m_lineSel.setVisible(false);
    add(m_lineSel);

    m_imgGlider.setBitmap(touchgfx::Bitmap(BITMAP_P_NAV_PLANE_ID));
    CenterTo(m_imgGlider, m_iCenterX, m_iCenterY);
    add(m_imgGlider);

    m_imgHeaderMask.setBitmap(touchgfx::Bitmap(BITMAP_W_TOP_MASK_ID));
    m_imgHeaderMask.setXY(static_cast<int16_t>(160 - m_imgHeaderMask.getWidth() / 2), 9);
    add(m_imgHeaderMask);

    m_imgBottomMask.setBitmap(touchgfx::Bitmap(BITMAP_W_BOTTOM_MASK_ID));
    m_imgBottomMask.setXY(static_cast<int16_t>(160 - m_imgBottomMask.getWidth() / 2), 250);
    add(m_imgBottomMask);

    add(m_txtHeader);
    add(m_txtFG);
    add(m_txtZoom);

    AddMissingFixCross(m_aLineNoGps, m_painterNoGps);

    SetRefreshInterval(1000);
    m_pModel = core::ApplicationObjects::GetInstance().GetModel();
    SetZoom(ValidZoom(GetStoredZoom()));
}

MiniPageTpNavigation::~MiniPageTpNavigation() = default;

uint16_t MiniPageTpNavigation::ValidZoom(uint32_t uiStored) {
    uint32_t ui = uiStored;
    if (ui < 1000) {
        ui *= 1000;
    }
    ui = ui / 1000 * 1000;  // whole units, as the number shows them
    if (ui < c_uiZoomMin || ui > c_uiZoomMax) {
        return static_cast<uint16_t>(c_uiZoomFactory);
    }
    return static_cast<uint16_t>(ui);
}

uint32_t MiniPageTpNavigation::GetStoredZoom() const {
    if (m_pModel == nullptr || m_pModel->GetSettings() == nullptr) {
        return c_uiZoomFactory;
    }
    return m_pModel->GetSettings()->GetUser().GetTPZoom();
}

void MiniPageTpNavigation::InitUI() {
    const touchgfx::colortype white = GetColor(255, 255, 255);

    m_txtZoom.setTypedText(touchgfx::TypedText(T_FLARM_ZOOM));
    m_txtZoom.setColor(m_bZoomSet ? GetColor(255, 0, 0) : white);
    m_txtZoom.setWildcard(m_acZoom);

    StyleCompassLetters(m_aTxtDir);

    m_txtHeader.setTypedText(touchgfx::TypedText(T_FLARM_ZOOM));
    m_txtHeader.setColor(GetColor(0, 233, 60));
    m_txtHeader.setWildcard(m_acHeader);

    m_txtFG.setTypedText(touchgfx::TypedText(T_NAVBOX_CENTER_VALUE));
    m_txtFG.setColor(white);
    m_txtFG.setWildcard(m_acFG);

    MakeLayout();
    m_uiZoom = ValidZoom(GetStoredZoom());
    SetZoom(m_uiZoom);
    Update(0);
}

void MiniPageTpNavigation::MakeLayout() {
    AbstractMiniPage::MakeLayout();
    m_iCenterX = 160;
    m_iCenterY = 160;
    m_iMaxCircR = 120;
    m_iCompasLettersOffset = 12;

    // The widget base stretches the box over the page; the rose only needs its square.
    m_background.setPosition(30, 30, 260, 260);

    CenterTo(m_imgGlider, m_iCenterX, m_iCenterY);
    m_boxZoom.setPosition(217, 233, 50, 24);
    m_txtZoom.setPosition(217, 237, 50, 20);
    m_txtHeader.setPosition(0, 34, 320, 20);
    m_txtFG.setPosition(0, 254, 320, 30);
    for (int i = 0; i < 4; ++i) {
        m_aTxtDir[i].setWidth(c_iLetterW);
        m_aTxtDir[i].setHeight(c_iLetterH);
    }
    for (int i = 0; i < 2; ++i) {
        m_aLineNoGps[i].setPosition(0, 0, 320, 320);
    }
    m_aLineNoGps[0].setLine(60, 60, 260, 260);
    m_aLineNoGps[1].setLine(60, 260, 260, 60);
    m_lineSel.setPosition(0, 0, 320, 320);
}

void MiniPageTpNavigation::SetZoom(uint16_t uiZoom) {
    // Validated here as well: the range divides below.
    m_uiZoom = ValidZoom(uiZoom);
    touchgfx::Unicode::snprintf(m_acZoom, sizeof(m_acZoom) / sizeof(m_acZoom[0]), "%u",
                                static_cast<unsigned>(m_uiZoom / 1000u));
    m_txtZoom.invalidate();

    ShowRangeRings(m_aCircles, m_uiZoom);
    Update(0);
}

bool MiniPageTpNavigation::HandleKnob1(bool bCW) {
    if (!m_bZoomSet) {
        return false;
    }
    if (bCW) {
        if (m_uiZoom > c_uiZoomMin) {
            m_uiZoom = static_cast<uint16_t>(m_uiZoom - m_uiZoomStep);
        }
    } else if (m_uiZoom < c_uiZoomMax) {
        m_uiZoom = static_cast<uint16_t>(m_uiZoom + m_uiZoomStep);
    }
    SetZoom(m_uiZoom);
    return true;
}

bool MiniPageTpNavigation::HandleOk() {
    m_bZoomSet = !m_bZoomSet;
    if (m_bZoomSet) {
        m_txtZoom.setColor(GetColor(255, 0, 0));
    } else {
        m_txtZoom.setColor(GetColor(255, 255, 255));
        set::AbstractSettings* pSettings = m_pModel != nullptr ? m_pModel->GetSettings() : nullptr;
        if (pSettings != nullptr) {
            pSettings->GetUser().SetTPZoom(m_uiZoom);
            pSettings->SaveSettings(true, false);
        }
    }
    m_txtZoom.invalidate();
    return true;
}

bool MiniPageTpNavigation::HandleLongPressOk() {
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

    PlaceCompassLetters(m_aTxtDir, m_iMaxCircR, m_iCompasLettersOffset, m_iCenterX, m_iCenterY,
                        TruncDegrees(m_pModel->GetGpsTrack(false)));

    const bool bFix = m_pModel->GetGPSStatus() == model::sg3D;
    for (int i = 0; i < 2; ++i) {
        m_aLineNoGps[i].setVisible(!bFix);
        m_aLineNoGps[i].invalidate();
    }

    // Without an active turnpoint there is nothing to point at: no name, no height, no dot.
    const set::AbstractSettings* pSettings = m_pModel->GetSettings();
    const data::Turnpoint* pTp = pSettings != nullptr ? &pSettings->GetNavigation().GetActiveTp() : nullptr;
    const bool bTarget = pTp != nullptr && pTp->IsValid();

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
    const int16_t iBearing = TruncDegrees(common::Deg(m_pModel->GetBRGTp(true)));
    const int16_t iTrack = TruncDegrees(common::Deg(m_pModel->GetGpsTrack(true)));
    const int16_t iRelative = common::GetRelativeDir(iBearing, iTrack);

    // Range test and radius both in the user's distance unit.
    const float fDistance = m_pModel->GetDistanceTp(false);
    const unsigned uiRange = m_uiZoom / 1000u;
    int iR = c_iBeyondRange;
    bool bInside = false;
    if (uiRange > 0 && std::isfinite(fDistance) && fDistance >= 0.0f && fDistance <= static_cast<float>(uiRange)) {
        iR = static_cast<int>(std::roundf(static_cast<float>(m_iMaxCircR) * fDistance / static_cast<float>(uiRange)));
        bInside = true;
    }

    int iX = 0;
    int iY = 0;
    common::RotateTrack(iR, iRelative, iX, iY);
    const int iPx = iX + m_iCenterX;
    const int iPy = iY + m_iCenterY;

    m_tpSymbol.setXY(static_cast<int16_t>(iPx - m_tpSymbol.getWidth() / 2),
                     static_cast<int16_t>(iPy - m_tpSymbol.getHeight() / 2));
    m_tpSymbol.setVisible(bInside);
    m_lineSel.setLine(static_cast<float>(m_iCenterX), static_cast<float>(m_iCenterY), static_cast<float>(iPx),
                      static_cast<float>(iPy));
}

}  // namespace page
