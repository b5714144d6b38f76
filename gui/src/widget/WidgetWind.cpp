/*
 * Draws a wind panel: a seven-point arrow, direction and speed texts with their units, and GPS,
 * link and FLARM icons over a skin image. InitImages caches the bitmaps and lays out every child,
 * and AddWidgets then adds them in drawing order. UpdateUI polls the model and keeps the last GPS,
 * link and FLARM states, the last relative wind in whole degrees and the text buffers. It redraws
 * only what changed: each text helper rewrites its buffer and reports true only when the new text
 * differs from the shown one.
 */
#include "gui/src/widget/WidgetWind.h"

#include <cmath>
#include <cstdlib>

#include <images/BitmapDatabase.hpp>
#include <texts/TextKeysAndLanguages.hpp>
#include <touchgfx/Bitmap.hpp>
#include <touchgfx/TypedText.hpp>

#include "Common/Application/AbstractModel.h"
#include "Common/MathEx.h"

namespace widget {

namespace {

const touchgfx::ShapePoint<int> c_aArrow[7] = {{-5, 6}, {-5, 4}, {-1, -8}, {0, -8}, {5, 4}, {5, 6}, {0, 1}};

// Start value of m_iLastWind, set again by InitUI; the next UpdateUI sees a turn unless the
// relative wind is itself -555.
const int16_t c_iNoWind = -555;
const touchgfx::Unicode::UnicodeChar c_chDegree = 0x00B0;

using common::WholeDegrees;

// True only when both zero-terminated strings hold the same characters and end at the same place;
// "12" and "120" differ at the terminator.
bool SameText(const touchgfx::Unicode::UnicodeChar* pA, const touchgfx::Unicode::UnicodeChar* pB) {
    while (*pA != 0 && *pA == *pB) {
        ++pA;
        ++pB;
    }
    return *pA == *pB;
}

}  // namespace

WidgetWind::WidgetWind()
    : m_acDirUnits(), m_acDirection(), m_acValue(), m_acUnits(), m_bGPS(false), m_bBT(false), m_bFlarm(false),
      m_iLastWind(c_iNoWind) {
    // Also drops the inherited background, so the skin image is the bottom layer.
    SetRefreshInterval(1000);
    remove(m_background);
    InitUI();
}

WidgetWind::~WidgetWind() = default;

touchgfx::colortype WidgetWind::GetTextColor() {
    return GetColor(6, 28, 40);
}

void WidgetWind::InitUI() {
    m_iLastWind = c_iNoWind;
    InitImages();
}

void WidgetWind::InitImages() {
    touchgfx::Bitmap::cache(BITMAP_W_WIND_SKIN_ID);
    touchgfx::Bitmap::cache(BITMAP_W_WIND_GPS_OK_ID);
    touchgfx::Bitmap::cache(BITMAP_W_WIND_GPS_BAD_ID);
    touchgfx::Bitmap::cache(BITMAP_W_WIND_BT_ID);
    touchgfx::Bitmap::cache(BITMAP_W_WIND_FLARM_ID);

    m_imgMask.setBitmap(touchgfx::Bitmap(BITMAP_W_WIND_SKIN_ID));
    m_imgMask.setXY(0, 0);

    // The icon follows the remembered state, so a second layout keeps what is shown.
    m_imgGps.setBitmap(touchgfx::Bitmap(m_bGPS ? BITMAP_W_WIND_GPS_OK_ID : BITMAP_W_WIND_GPS_BAD_ID));
    m_imgGps.setXY(48, 51);

    m_imgBt.setBitmap(touchgfx::Bitmap(BITMAP_W_WIND_BT_ID));
    m_imgBt.setXY(43, 26);
    m_imgBt.setVisible(m_bBT);

    m_imgFlarm.setBitmap(touchgfx::Bitmap(BITMAP_W_WIND_FLARM_ID));
    m_imgFlarm.setXY(43, 73);
    m_imgFlarm.setVisible(m_bFlarm);

    m_painterArrow.setColor(GetColor(255, 255, 255));
    m_painterArrow.setAlpha(255);
    m_shapeArrow.setShape(c_aArrow);
    m_shapeArrow.setOrigin(8, 8);
    m_shapeArrow.setPosition(13, 39, 16, 16);
    m_shapeArrow.setPainter(m_painterArrow);

    const touchgfx::colortype colText = GetTextColor();

    m_txtDirection.setTypedText(touchgfx::TypedText(T_W_WIND_DIR));
    m_txtDirection.setColor(colText);
    m_txtDirection.setPosition(1, 17, 40, 20);
    touchgfx::Unicode::strncpy(m_acDirection, "000", 5);
    m_txtDirection.setWildcard(m_acDirection);

    m_acDirUnits[0] = c_chDegree;
    m_acDirUnits[1] = 0;
    m_txtDirUnit.setTypedText(touchgfx::TypedText(T_W_WIND_UNITS));
    m_txtDirUnit.setColor(colText);
    m_txtDirUnit.setWildcard(m_acDirUnits);
    m_txtDirUnit.setPosition(0, 21, 10, 12);
    PlaceDegreeSign(23);

    m_txtValue.setTypedText(touchgfx::TypedText(T_W_WIND_SPEED));
    m_txtValue.setColor(colText);
    m_txtValue.setPosition(1, 70, 40, 20);
    touchgfx::Unicode::strncpy(m_acValue, "0", 4);
    m_txtValue.setWildcard(m_acValue);

    m_txtSpeedUnits.setTypedText(touchgfx::TypedText(T_W_WIND_UNITS));
    m_txtSpeedUnits.setColor(colText);
    m_txtSpeedUnits.setPosition(1, 89, 40, 20);
    touchgfx::Unicode::strncpy(m_acUnits, "km/h", 5);
    m_txtSpeedUnits.setWildcard(m_acUnits);
}

void WidgetWind::AddWidgets() {
    add(m_imgMask);
    add(m_imgBt);
    add(m_imgFlarm);
    add(m_imgGps);

    m_shapeArrow.setShape(c_aArrow);
    m_shapeArrow.setPainter(m_painterArrow);
    m_shapeArrow.setOrigin(8, 8);
    m_shapeArrow.setPosition(13, 39, 16, 16);
    m_shapeArrow.setVisible(true);
    add(m_shapeArrow);

    add(m_txtDirection);
    add(m_txtDirUnit);
    add(m_txtValue);
    add(m_txtSpeedUnits);
}

void WidgetWind::PlaceDegreeSign(int iOffset) {
    // Centres the degree sign after the direction digits; a text 30 pixels wide with offset 18
    // puts it at x 33.
    m_txtDirUnit.setX(static_cast<int16_t>(m_txtDirection.getTextWidth() / 2 + iOffset));
}

bool WidgetWind::UpdateDirectionText(float fDirection) {
    touchgfx::Unicode::UnicodeChar acText[5];
    // "%03u" pads to three digits, so 7 degrees reads "007"; the five-character buffer leaves one
    // more place and the terminator.
    touchgfx::Unicode::snprintf(acText, 5, "%03u", static_cast<unsigned>(WholeDegrees(fDirection)));
    if (SameText(acText, m_acDirection)) {
        return false;
    }
    touchgfx::Unicode::strncpy(m_acDirection, acText, 5);
    return true;
}

bool WidgetWind::UpdateSpeedText(float fSpeed) {
    // Truncated; what is no number or negative shows 0, the text holds three digits.
    unsigned uiSpeed = 0;
    // Capping at 999 keeps three digits plus terminator in the four-character buffer; 12.9 shows
    // 12, and a value that is no number fails both tests and stays 0.
    if (fSpeed >= 999.0f) {
        uiSpeed = 999;
    } else if (fSpeed > 0.0f) {
        uiSpeed = static_cast<unsigned>(fSpeed);
    }
    touchgfx::Unicode::UnicodeChar acText[4];
    touchgfx::Unicode::snprintf(acText, 4, "%u", uiSpeed);
    if (SameText(acText, m_acValue)) {
        return false;
    }
    touchgfx::Unicode::strncpy(m_acValue, acText, 4);
    return true;
}

bool WidgetWind::UpdateUnitText(const char* pcUnit) {
    touchgfx::Unicode::UnicodeChar acText[5];
    // A unit longer than four characters is cut to four, the same length m_acUnits holds.
    touchgfx::Unicode::snprintf(acText, 5, "%s", pcUnit);
    if (SameText(acText, m_acUnits)) {
        return false;
    }
    touchgfx::Unicode::strncpy(m_acUnits, acText, 5);
    return true;
}

void WidgetWind::UpdateUI() {
    // Without a model nothing is read and the panel stays as last drawn.
    if (m_pModel == nullptr) {
        return;
    }

    const bool bGps = m_pModel->IsGpsValid();
    // Each icon is switched and invalidated only when its state changes, so a steady state costs
    // no redraw.
    if (bGps != m_bGPS) {
        m_bGPS = bGps;
        m_imgGps.setBitmap(touchgfx::Bitmap(m_bGPS ? BITMAP_W_WIND_GPS_OK_ID : BITMAP_W_WIND_GPS_BAD_ID));
        m_imgGps.invalidate();
    }

    const bool bBt = m_pModel->IsBtWiFiAlive();
    if (bBt != m_bBT) {
        m_bBT = bBt;
        m_imgBt.setVisible(m_bBT);
        m_imgBt.invalidate();
    }

    const bool bFlarm = m_pModel->HasFlarm();
    if (bFlarm != m_bFlarm) {
        m_bFlarm = bFlarm;
        m_imgFlarm.setVisible(m_bFlarm);
        m_imgFlarm.invalidate();
    }

    // A wind that is no number counts as no wind: the arrow points down, the texts read 0.
    const int iRel = WholeDegrees(m_pModel->GetWindDirectionRelative(false));
    // Any change of at least one whole degree turns the arrow.
    const bool bTurned = std::abs(iRel - m_iLastWind) >= 1;
    if (bTurned) {
        m_iLastWind = static_cast<int16_t>(iRel);
        // With a relative wind of 0 the angle is 180, turning the tip drawn at y -8 to the
        // opposite side; 90 gives 90.
        m_shapeArrow.setAngle(static_cast<float>(180 - iRel));
        m_shapeArrow.invalidate();
        // The mask is invalidated as well, so the area the arrow left is drawn again.
        m_imgMask.invalidate();
    }

    // The texts follow their own values, not only a turn of the arrow.
    const bool bDirection = UpdateDirectionText(m_pModel->GetWindDirection(false));
    const bool bSpeed = UpdateSpeedText(m_pModel->GetWindSpeed(false));
    const bool bUnit = UpdateUnitText(m_pModel->GetUnitString(model::ucWindSpeed));

    // A turn also redraws all three texts, even when their values stayed the same.
    if (bTurned || bDirection) {
        m_acDirUnits[0] = c_chDegree;
        m_acDirUnits[1] = 0;
        m_txtDirUnit.invalidate();
        PlaceDegreeSign(18);
        m_txtDirUnit.invalidate();
        m_txtDirection.invalidate();
    }
    if (bTurned || bSpeed) {
        m_txtValue.invalidate();
    }
    if (bTurned || bUnit) {
        m_txtSpeedUnits.invalidate();
    }
}

}  // namespace widget
