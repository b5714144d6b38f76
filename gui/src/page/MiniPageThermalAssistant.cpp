/*
 * Draws the thermal assistant page from the model's thermal assistant data. A ring of c_iDots
 * circles takes its sizes and painters from per-sector climb values, with a glider image beside
 * the ring, a wind arrow and wind texts in the centre, and gain and altitude texts above and
 * below. The constructor builds and stacks the widgets, and MakeLayout places them with the ring
 * in its right-circling layout. UpdateUI is called every 100 ms and redraws at most once per 500
 * ms of the replaceable clock, rearranging the ring when the circling direction changes. Texts go
 * through SetText, so an unchanged value causes no invalidation.
 */
#include "gui/src/page/MiniPageThermalAssistant.h"

#include <cmath>
#include <cstdlib>

#include <images/BitmapDatabase.hpp>
#include <texts/TextKeysAndLanguages.hpp>
#include <touchgfx/Application.hpp>
#include <touchgfx/Bitmap.hpp>
#include <touchgfx/TypedText.hpp>

#include "Common/Application/AbstractModel.h"
#include "Common/Application/AbstractThermalAssistant.h"
#include "Common/Application/NavigationInfo.h"
#include "Common/Gui/dialog/AbstractDialog.h"
#include "Common/MathEx.h"
#include "gui/src/page/MiniPageView.h"

namespace page {

namespace {

// Outline of the wind arrow; the constructor scales it by 2 and rotates it about (16, 16).
const touchgfx::ShapePoint<int> c_aArrow[7] = {{-5, 6}, {-5, 4}, {-1, -8}, {0, -8}, {5, 4}, {5, 6}, {0, 1}};
// Degree sign, used as the unit of the wind direction.
const touchgfx::Unicode::UnicodeChar c_chDegree = 0x00B0;

// Each dot lives in a 30-pixel square, which caps its radius at 15.
const int16_t c_iDotBox = 30;
const uint8_t c_uiMaxDot = 11;
// Redraws closer together than this are skipped (ms).
const uint32_t c_uiRedrawInterval = 499;

using common::WholeDegrees;

// A value truncated toward zero and limited to what fits the texts; 0 for what is no number.
int Truncated(float f, int iMin, int iMax) {
    // For example, 12.7 gives 12, -3.9 gives -3, 1e6 with a maximum of 99999 gives 99999, and NaN
    // or infinity gives 0.
    if (!std::isfinite(f)) {
        return 0;
    }
    if (f <= static_cast<float>(iMin)) {
        return iMin;
    }
    if (f >= static_cast<float>(iMax)) {
        return iMax;
    }
    return static_cast<int>(f);
}

// Copies a formatted text into a buffer; true when it changed.
bool SetText(touchgfx::Unicode::UnicodeChar* pDst, const touchgfx::Unicode::UnicodeChar* pSrc, uint16_t uiSize) {
    // Compares up to uiSize characters and stops at the source's terminator. Texts that are equal
    // up to there count as unchanged, nothing is copied, and the caller can skip the invalidate.
    bool bSame = true;
    for (uint16_t i = 0; i < uiSize; ++i) {
        if (pDst[i] != pSrc[i]) {
            bSame = false;
            break;
        }
        if (pSrc[i] == 0) {
            break;
        }
    }
    if (bSame) {
        return false;
    }
    touchgfx::Unicode::strncpy(pDst, pSrc, uiSize);
    return true;
}

void SetupText(touchgfx::TextAreaWithOneWildcard& rText, touchgfx::TypedTextId id, touchgfx::colortype col,
               touchgfx::Unicode::UnicodeChar* pBuffer) {
    rText.setTypedText(touchgfx::TypedText(id));
    rText.setColor(col);
    rText.setWildcard(pBuffer);
}

}  // namespace

MiniPageThermalAssistant::MiniPageThermalAssistant()
    : AbstractMiniPage(),
      m_iCenterX(0),
      m_iCenterY(0),
      m_uiLastUpdateTime(0),
      m_iLastCircling(0),
      m_iLastStartA(999),
      m_txtWindSpeedValue(),
      m_acWindSpeedValue(),
      m_txtWindDirValue(),
      m_acWindDirValue(),
      m_txtWindSpeedUnits(),
      m_acWindSpeedUnits(),
      m_txtWindDirUnit(),
      m_acWindDirUnits(),
      m_shapeArrow(),
      m_painterArrow(GetColor(255, 255, 255), 255),
      m_txtGainValue(),
      m_acGainValue(),
      m_txtGainTitle(),
      m_acGainTitle(),
      m_txtGainUnit(),
      m_acGainUnit(),
      m_txtAltValue(),
      m_acAltValue(),
      m_txtAltTitle(),
      m_acAltTitle(),
      m_txtAltUnit(),
      m_acAltUnit(),
      m_acirc(),
      m_aPainterPositive(GetColor(255, 0, 0), 255),
      m_aPainterNegative(GetColor(33, 157, 255), 255),
      m_aPainterMax(GetColor(255, 255, 255), 255),
      m_aPainterMC(GetColor(255, 245, 7), 255),
      m_imgAirplane(),
      m_imgBG(),
      m_iCircDir(0),
      m_options(),
      m_aLineNoGps(),
      m_painterNoGps(GetColor(255, 0, 0), 255),
      m_callbackExit(this, &MiniPageThermalAssistant::HandleExit),
      m_pfnClock(&common::GetTime) {
    const touchgfx::colortype colWhite = GetColor(255, 255, 255);
    const touchgfx::colortype colGreen = GetColor(0, 233, 60);

    // These are placeholder texts until the first redraw. The size of each buffer bounds the
    // snprintf sizes used for it in UpdateUI.
    touchgfx::Unicode::strncpy(m_acWindSpeedValue, "0", 4);
    touchgfx::Unicode::strncpy(m_acWindDirValue, "000", 5);
    touchgfx::Unicode::strncpy(m_acWindSpeedUnits, "km/h", 5);
    m_acWindDirUnits[0] = c_chDegree;
    m_acWindDirUnits[1] = 0;
    touchgfx::Unicode::strncpy(m_acGainValue, "---", 6);
    touchgfx::Unicode::strncpy(m_acGainTitle, "GAIN", 8);
    touchgfx::Unicode::strncpy(m_acGainUnit, "m", 5);
    touchgfx::Unicode::strncpy(m_acAltValue, "---", 6);
    touchgfx::Unicode::strncpy(m_acAltTitle, "ALT", 8);
    touchgfx::Unicode::strncpy(m_acAltUnit, "m", 5);

    SetupText(m_txtWindSpeedValue, T_TA_WIND, colWhite, m_acWindSpeedValue);
    SetupText(m_txtWindDirValue, T_TA_WIND, colWhite, m_acWindDirValue);
    SetupText(m_txtWindSpeedUnits, T_W_WIND_UNITS, colWhite, m_acWindSpeedUnits);
    SetupText(m_txtWindDirUnit, T_W_WIND_UNITS, colWhite, m_acWindDirUnits);
    SetupText(m_txtGainValue, T_TA_VALUE, colWhite, m_acGainValue);
    SetupText(m_txtGainTitle, T_NAVBOX_NAV_TITLE, colGreen, m_acGainTitle);
    SetupText(m_txtGainUnit, T_NAVBOX_SMALL_UNITS, colWhite, m_acGainUnit);
    SetupText(m_txtAltValue, T_TA_VALUE, colWhite, m_acAltValue);
    SetupText(m_txtAltTitle, T_NAVBOX_NAV_TITLE, colGreen, m_acAltTitle);
    SetupText(m_txtAltUnit, T_NAVBOX_SMALL_UNITS, colWhite, m_acAltUnit);

    m_shapeArrow.setShape(c_aArrow);
    m_shapeArrow.setScale(2);
    m_shapeArrow.setOrigin(16, 16);
    m_shapeArrow.setPainter(m_painterArrow);

    m_imgBG.setBitmap(touchgfx::Bitmap(BITMAP_P_TA_BG_ID));
    m_imgAirplane.setBitmap(touchgfx::Bitmap(BITMAP_P_NAV_PLANE_ID));

    // The background image takes the place of the page's background box.
    add(m_imgBG);
    // Each dot starts with the max painter; SetParameters picks its painter on each redraw.
    for (int i = 0; i < c_iDots; ++i) {
        m_acirc[i].setPainter(m_aPainterMax);
        add(m_acirc[i]);
    }
    // The glider, arrow and texts are added after the dots, so they are drawn over the ring.
    add(m_imgAirplane);
    add(m_shapeArrow);
    add(m_txtWindDirValue);
    add(m_txtWindSpeedValue);
    add(m_txtGainValue);
    add(m_txtAltValue);
    add(m_txtWindDirUnit);
    add(m_txtWindSpeedUnits);
    add(m_txtGainTitle);
    add(m_txtGainUnit);
    add(m_txtAltTitle);
    add(m_txtAltUnit);
    AddMissingFixCross(m_aLineNoGps, m_painterNoGps);

    // The options menu goes into the frame at construction; OK only has to show it.
    if (m_pDialog != nullptr) {
        m_pDialog->SetDialog(&m_options);
    }
    // The tick is 100 ms; UpdateUI throttles the actual redraw.
    SetRefreshInterval(100);
}

MiniPageThermalAssistant::~MiniPageThermalAssistant() = default;

void MiniPageThermalAssistant::InitUI() {
    AbstractMiniPage::InitUI();
    // The callback is rebuilt and registered again with the frame each time the UI is built.
    m_callbackExit = touchgfx::Callback<MiniPageThermalAssistant, void, void>(this, &MiniPageThermalAssistant::HandleExit);
    if (m_pDialog != nullptr) {
        m_pDialog->SetExitHandler(&m_callbackExit);
    }
    MakeLayout();
    Update(0);
}

void MiniPageThermalAssistant::MakeLayout() {
    AbstractMiniPage::MakeLayout();
    // Every layout pass switches the navigation info into thermal assistant mode.
    if (m_pModel != nullptr && m_pModel->GetNavigationInfo() != nullptr) {
        m_pModel->GetNavigationInfo()->SetNavigationMode(model::ntThermalAssis);
    }
    m_iCenterX = 160;
    m_iCenterY = 160;
    const int16_t cx = m_iCenterX;
    const int16_t cy = m_iCenterY;

    m_txtWindSpeedValue.setPosition(static_cast<int16_t>(cx - 49), static_cast<int16_t>(cy + 26), 100, 30);
    m_txtWindDirValue.setPosition(static_cast<int16_t>(cx - 49), static_cast<int16_t>(cy - 60), 100, 30);
    m_txtWindSpeedUnits.setPosition(static_cast<int16_t>(cx - 20), static_cast<int16_t>(cy + 51), 40, 20);
    // Puts the degree sign just right of the centred direction text. For example, a text 40 pixels
    // wide gives x = 160 - 1 + 20 = 179.
    m_txtWindDirUnit.setPosition(static_cast<int16_t>(cx - 1 + m_txtWindDirValue.getTextWidth() / 2),
                                 static_cast<int16_t>(cy - 55), 10, 12);
    m_shapeArrow.setPosition(static_cast<int16_t>(cx - 16), static_cast<int16_t>(cy - 17), 40, 40);
    m_txtGainValue.setPosition(115, 32, 80, 40);
    m_txtGainTitle.setPosition(105, 52, 40, 40);
    m_txtGainUnit.setPosition(197, 52, 80, 40);
    m_txtAltValue.setPosition(115, 245, 80, 40);
    m_txtAltTitle.setPosition(105, 250, 40, 40);
    m_txtAltUnit.setPosition(197, 250, 80, 40);
    CenterTo(m_imgBG, cx, cy);

    if (m_pModel != nullptr) {
        m_pModel->GetTA()->SetMaxDot(c_uiMaxDot);
    }
    // Every dot gets a 30-pixel square with its centre at (15, 15), so a dot of any radius is
    // drawn around the middle of its box.
    for (int i = 0; i < c_iDots; ++i) {
        m_acirc[i].setWidth(c_iDotBox);
        m_acirc[i].setHeight(c_iDotBox);
        m_acirc[i].setCenter(c_iDotBox / 2, c_iDotBox / 2);
    }
    // The ring starts in the right-circling layout, which sets m_iCircDir to 1; the next line then
    // sets m_iCircDir to 0.
    ArrangeRight();
    m_iCircDir = 0;

    for (int k = 0; k < 2; ++k) {
        m_aLineNoGps[k].setPosition(0, 0, 320, 320);
        m_aLineNoGps[k].setLineWidth(5);
    }
    // The no-fix cross is the two diagonals of the square from (60, 60) to (260, 260).
    m_aLineNoGps[0].setLine(60, 60, 260, 260);
    m_aLineNoGps[1].setLine(60, 260, 260, 60);

    if (m_pDialog != nullptr) {
        m_pDialog->SetSize(getWidth(), getHeight());
        m_pDialog->setXY(0, 0);
    }
}

void MiniPageThermalAssistant::ArrangeRight() {
    CenterTo(m_imgAirplane, m_iCenterX - GetRadius(), m_iCenterY);
    for (int i = 0; i < c_iDots; ++i) {
        // Dot i sits at 200 + 10·i degrees, counted counter-clockwise because y is subtracted on
        // screen. For example, dot 0 at 200 degrees and radius 80 lands at (84, 187) after
        // truncation, just below the glider at (80, 160). Dot 36, at 560 degrees, lands on the
        // same spot as dot 0.
        const double a = common::Rad(static_cast<double>(i * 10 + 200));
        // The dot is invalidated before and after the move, so both its old and new areas are
        // redrawn.
        m_acirc[i].invalidate();
        CenterTo(m_acirc[i], static_cast<int>(m_iCenterX + GetRadius() * std::cos(a)),
                 static_cast<int>(m_iCenterY - GetRadius() * std::sin(a)));
        m_acirc[i].invalidate();
    }
    m_iCircDir = 1;
}

void MiniPageThermalAssistant::ArrangeLeft() {
    CenterTo(m_imgAirplane, m_iCenterX + GetRadius(), m_iCenterY);
    for (int i = 0; i < c_iDots; ++i) {
        // Mirror of ArrangeRight using 340 - 10·i degrees. Dot 0 lands at (235, 187), just below
        // the glider at (240, 160), and the dots run clockwise.
        const double a = common::Rad(static_cast<double>(340 - i * 10));
        m_acirc[i].invalidate();
        CenterTo(m_acirc[i], static_cast<int>(m_iCenterX + GetRadius() * std::cos(a)),
                 static_cast<int>(m_iCenterY - GetRadius() * std::sin(a)));
        m_acirc[i].invalidate();
    }
    m_iCircDir = -1;
}

void MiniPageThermalAssistant::SetParameters(uint8_t i, uint8_t& uiR, uint8_t uiCircleNo) {
    // A dot number out of range or a missing model gives a radius of 0 and leaves the dot
    // unchanged.
    if (uiCircleNo >= c_iDots || m_pModel == nullptr) {
        uiR = 0;
        return;
    }
    AbstractThermalAssistant::ClimbType eType = AbstractThermalAssistant::ctMax;
    // GetTAValue fills in eType; only the magnitude of the value sets the size.
    const int iValue = std::abs(m_pModel->GetTA()->GetTAValue(static_cast<int>(i), eType));
    touchgfx::Circle& rDot = m_acirc[uiCircleNo];
    if (iValue == 0) {
        // A zero value still shows a 1-pixel dot in the max colour.
        uiR = 1;
        rDot.setPainter(m_aPainterMax);
    } else {
        // The radius is capped at half the dot box: a value of -22 gives 15, and -7 gives 7.
        uiR = static_cast<uint8_t>(iValue > c_iDotBox / 2 ? c_iDotBox / 2 : iValue);
        switch (eType) {
        case AbstractThermalAssistant::ctNegative:
            rDot.setPainter(m_aPainterNegative);
            break;
        case AbstractThermalAssistant::ctPositive:
            rDot.setPainter(m_aPainterPositive);
            break;
        case AbstractThermalAssistant::ctMC:
            rDot.setPainter(m_aPainterMC);
            break;
        default:
            rDot.setPainter(m_aPainterMax);
            break;
        }
    }
    rDot.setRadius(uiR);
}

void MiniPageThermalAssistant::InvalidateDot(uint8_t uiId, bool bVisibility) {
    // Only a change of visibility is applied and invalidated.
    if (uiId >= c_iDots || m_acirc[uiId].isVisible() == bVisibility) {
        return;
    }
    m_acirc[uiId].setVisible(bVisibility);
    m_acirc[uiId].invalidate();
}

void MiniPageThermalAssistant::UpdateUI() {
    if (m_pModel == nullptr) {
        return;
    }
    AbstractThermalAssistant& rTA = *m_pModel->GetTA();
    // The time is read through m_pfnClock, so a replaced clock can drive the pacing.
    const uint32_t uiNow = m_pfnClock();
    // iStart is the sector index of the current GPS track in whole degrees.
    const int iStart = rTA.GetIndex(static_cast<float>(WholeDegrees(m_pModel->GetGpsTrack(false))));
    const int8_t iCircling = rTA.GetCircling();

    MiniPageView* pView = CurrentView();
    // The vario label and wind display are set on every tick, before the throttle.
    if (pView != nullptr) {
        pView->GetVario().SetPageName("TA.");
        pView->ShowWind(false);
    }
    // Unsigned subtraction keeps this test right across a clock wrap. With the 100 ms tick, a
    // redraw happens about every fifth call, once more than 499 ms have passed.
    if (uiNow - m_uiLastUpdateTime <= c_uiRedrawInterval) {
        return;
    }

    // The no-fix cross shows whenever the GPS status is not sg3D, and is invalidated only when
    // that changes.
    const bool bNoFix = m_pModel->GetGPSStatus() != model::sg3D;
    for (int k = 0; k < 2; ++k) {
        if (m_aLineNoGps[k].isVisible() != bNoFix) {
            m_aLineNoGps[k].setVisible(bNoFix);
            m_aLineNoGps[k].invalidate();
        }
    }
    m_uiLastUpdateTime = uiNow;

    // The ring follows the circling direction only while circling.
    if (m_pModel->IsCircling() && iCircling != m_iLastCircling) {
        // The glider is hidden while the ring moves and then shown again, with invalidations so
        // both its old and new areas are redrawn. m_iLastCircling is stored at the end of every
        // redraw, so a change seen while not circling does not rearrange the ring later.
        m_imgAirplane.invalidate();
        m_imgAirplane.setVisible(false);
        // A GetCircling value of zero or below selects the left layout.
        if (iCircling <= 0) {
            ArrangeLeft();
        } else {
            ArrangeRight();
        }
        m_imgAirplane.setVisible(true);
        m_imgAirplane.invalidate();
    }

    // Dot k shows the k-th sector after the current one in the circling direction.
    const int n = rTA.GetCount() - 1;
    // For example, GetCount 36 gives n = 35. With iStart 10, left circling maps dots 0..34 to
    // sectors 11..45, and right circling maps them to 45..11. Dots from n onward are left as they
    // are.
    for (int k = 0; k < n; ++k) {
        const int iSector = iCircling <= 0 ? iStart + 1 + k : iStart + n - k;
        uint8_t uiR = 0;
        touchgfx::Circle& rDot = m_acirc[k];
        const float fRadius = rDot.getRadius();
        const touchgfx::AbstractPainter* pPainter = rDot.getPainter();
        SetParameters(static_cast<uint8_t>(iSector), uiR, static_cast<uint8_t>(k));
        // A dot is invalidated only when its radius or painter changed or it was hidden.
        if (rDot.getRadius() != fRadius || rDot.getPainter() != pPainter || !rDot.isVisible()) {
            rDot.setVisible(true);
            rDot.invalidate();
        }
    }

    // The arrow points where the wind blows to, relative to the track.
    const float fArrow = static_cast<float>(180 - WholeDegrees(m_pModel->GetWindDirectionRelative(false)));
    // For example, a relative wind of 30 degrees gives an arrow angle of 150. The arrow is
    // invalidated only when its angle changes or it was hidden.
    if (fArrow != m_shapeArrow.getAngle() || !m_shapeArrow.isVisible()) {
        m_shapeArrow.invalidate();
        m_shapeArrow.setAngle(fArrow);
        m_shapeArrow.setVisible(true);
        m_shapeArrow.invalidate();
    }

    // Scratch buffer of 8 characters; each snprintf size below matches the target buffer, not this
    // one.
    touchgfx::Unicode::UnicodeChar acText[8];

    // Three digits with leading zeros, so 7 degrees shows as 007.
    touchgfx::Unicode::snprintf(acText, 5, "%03u", static_cast<unsigned>(WholeDegrees(m_pModel->GetWindDirection(false))));
    if (SetText(m_acWindDirValue, acText, 5)) {
        m_txtWindDirValue.invalidate();
    }
    // The degree sign follows the width of the new direction text.
    const int16_t iUnitX = static_cast<int16_t>(m_iCenterX - 1 + m_txtWindDirValue.getTextWidth() / 2);
    if (iUnitX != m_txtWindDirUnit.getX()) {
        m_txtWindDirUnit.invalidate();
        m_txtWindDirUnit.setX(iUnitX);
        m_txtWindDirUnit.invalidate();
    }

    // Limited to 0..999 so it fits three characters plus the terminator of the 4-character buffer.
    touchgfx::Unicode::snprintf(acText, 4, "%u", static_cast<unsigned>(Truncated(m_pModel->GetWindSpeed(false), 0, 999)));
    if (SetText(m_acWindSpeedValue, acText, 4)) {
        m_txtWindSpeedValue.invalidate();
    }
    // Unit names are cut to four characters.
    touchgfx::Unicode::snprintf(acText, 5, "%s", m_pModel->GetUnitString(model::ucWindSpeed));
    if (SetText(m_acWindSpeedUnits, acText, 5)) {
        m_txtWindSpeedUnits.invalidate();
    }

    const char* pcAltUnit = m_pModel->GetUnitString(model::ucAltitude);
    // The gain is converted to the altitude unit before truncation, so 123.8 gives 123. The
    // -9999..99999 limits keep it within five characters.
    const float fGain = m_pModel->Convert(static_cast<float>(rTA.GetThermalGain()), model::ucAltitude, true);
    touchgfx::Unicode::snprintf(acText, 6, "%i", Truncated(fGain, -9999, 99999));
    if (SetText(m_acGainValue, acText, 6)) {
        m_txtGainValue.invalidate();
    }
    touchgfx::Unicode::snprintf(acText, 5, "%s", pcAltUnit);
    if (SetText(m_acGainUnit, acText, 5)) {
        m_txtGainUnit.invalidate();
    }

    // Signed: below sea level (or with a baro offset) the altitude is negative.
    touchgfx::Unicode::snprintf(acText, 6, "%i", Truncated(m_pModel->GetAltitude(false), -9999, 99999));
    if (SetText(m_acAltValue, acText, 6)) {
        m_txtAltValue.invalidate();
    }
    // The altitude unit copies the gain unit buffer, so both show pcAltUnit.
    if (SetText(m_acAltUnit, m_acGainUnit, 5)) {
        m_txtAltUnit.invalidate();
    }

    m_iLastStartA = static_cast<int16_t>(iStart);
    m_iLastCircling = iCircling;
}

bool MiniPageThermalAssistant::HandleOk() {
    if (IsMenuMode()) {
        // In menu mode, OK belongs to the options menu.
        return m_pDialog->HandleOk();
    }
    if (m_pDialog != nullptr) {
        // Shows the frame, rebuilds and refreshes it, and enters menu mode; OK is always consumed
        // here.
        m_pDialog->setVisible(true);
        m_pDialog->InitUI();
        m_pDialog->Update(0);
        if (m_pModel != nullptr) {
            m_pModel->SetMenuMode(true);
        }
        invalidate();
    }
    return true;
}

bool MiniPageThermalAssistant::HandleCancel() {
    // Returns false without a frame; otherwise the frame decides, whether or not menu mode is on.
    return m_pDialog != nullptr && m_pDialog->HandleCancel();
}

bool MiniPageThermalAssistant::HandleKnob1(bool bCW) {
    if (IsMenuMode()) {
        return m_pDialog->HandleKnob1(bCW);
    }
    return false;
}

bool MiniPageThermalAssistant::HandleKnob2(bool bCW) {
    return AbstractMiniPage::HandleKnob2(bCW);
}

void MiniPageThermalAssistant::HandleExit() {
    if (m_pModel != nullptr) {
        // Leaves menu mode and hides the frame before m_options.UpdateOnExit runs; invalidate then
        // redraws the whole page.
        m_pModel->SetMenuMode(false);
    }
    if (m_pDialog != nullptr) {
        m_pDialog->setVisible(false);
        m_pDialog->invalidate();
    }
    m_options.UpdateOnExit();
    invalidate();
}

}  // namespace page
