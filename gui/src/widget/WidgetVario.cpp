/*
 * Draws the vario dial. A needle shows the chosen reading, and three markers show MacCready,
 * thermal average and average climb. There is also a battery icon, the scale's name and unit, and
 * an optional column of four nav boxes. UpdateCritical moves the needle, and UpdateUI refreshes
 * everything else. Each update compares with the value it drew last and redraws only on change,
 * first invalidating the old place and then the new one. InitUI and the Update methods read
 * m_pModel without a null check, so the model must be set first. AddWidgets adds the children in
 * drawing order.
 */
#include "gui/src/widget/WidgetVario.h"

#include <cmath>
#include <cstdio>

#include <images/BitmapDatabase.hpp>
#include <texts/TextKeysAndLanguages.hpp>
#include <touchgfx/Bitmap.hpp>
#include <touchgfx/TypedText.hpp>

#include "Common/Application/AbstractModel.h"
#include "Common/Application/AbstractSettings.h"
#include "Common/MathEx.h"

namespace widget {

namespace {

const float c_fPi = 3.14159265358979f;

// Blinks the battery icon while on the backup cell; shared by every dial of the run.
bool s_bBatteryBlink = true;

// Needle kinds of the indicator settings.
enum NeedleType : uint8_t { ntVario = 0, ntSC = 1, ntNetto = 2, ntRelative = 3, ntGForce = 4 };

// Dial degrees (clockwise from 12 o'clock) to the mathematical angle in radians.
float DialToRad(float fAngle) {
    // Converts dial angles to radians. 0 (12 o'clock) gives pi/2, 90 (3 o'clock) gives 0, and -90
    // (9 o'clock) gives pi.
    return c_fPi / 2.0f - fAngle * c_fPi / 180.0f;
}

// Markers divide by the full-scale value: skip them while it is not a positive number.
bool IsUsableScale(float fMax) {
    return std::isfinite(fMax) && fMax > 0.0f;
}

// A reading that is not a number counts as 0.
float Sanitize(float f) {
    return std::isnan(f) ? 0.0f : f;
}

// Four boxes stacked 50 px apart down the right edge, with the middle two 18 px further right.
const int16_t c_aiNavBoxX[WidgetVario::c_iNavBoxes] = {247, 265, 265, 247};
const int16_t c_aiNavBoxY[WidgetVario::c_iNavBoxes] = {63, 113, 163, 213};

// Page type 1 selects the turnpoint set, and any other page type selects this FLARM set.
const data::eIndVarSCBox c_aeFlarmSet[WidgetVario::c_iNavBoxes] = {data::indFlarmId, data::indFlarmAlt,
                                                                    data::indFlarmClimb, data::indFlarmDist};
const data::eIndVarSCBox c_aeTurnpointSet[WidgetVario::c_iNavBoxes] = {data::indE_Tp, data::indTRK, data::indBRGTp,
                                                                        data::indDistTPPage};

}  // namespace

WidgetVario::WidgetVario()
    : m_imgMask(),
      m_imgScale(),
      m_shapeNeedle(),
      m_painterNeedle(GetColor(255, 69, 29), 255),
      m_imgScaleType(),
      m_imgMc(),
      m_lineMc(),
      m_imgAvg(),
      m_lineAvg(),
      m_imgThermal(),
      m_lineThermal(),
      m_painterLine(GetColor(6, 28, 40), 255),
      m_imgBattery(),
      m_txtPageName(),
      m_acPageName(),
      m_txtScaleName(),
      m_acScaleName(),
      m_txtScaleUnit(),
      m_acScaleUnit(),
      m_imgNavBoxMask(),
      m_aNavBox(),
      m_iX(145),
      m_iY(160),
      m_iRadius(145),
      m_iMinAngle(-46),
      m_iMaxAngle(226),
      m_fVarioFrac(1.0f),
      m_fOldMc(0.0f),
      m_fOldTA(0.0f),
      m_fOldAvg(0.0f),
      m_fOldNeedleValue(-100.0f),
      m_bSC(false),
      m_iOldBatteryLevel(-10),
      m_OldScale(255),
      m_bNavboxShown(false),
      m_bNavboxCovered(false) {
    SetRefreshInterval(500);
    touchgfx::Unicode::strncpy(m_acPageName, "Main", c_uiPageNameSize);
    touchgfx::Unicode::strncpy(m_acScaleName, "VAR", c_uiScaleNameSize);
    touchgfx::Unicode::strncpy(m_acScaleUnit, "m/s", c_uiScaleUnitSize);
    // The dial has no background.
    remove(m_background);
    // Gives the boxes the FLARM kinds and leaves the column hidden. Because nothing is visible, no
    // nav box update runs here.
    ShowNavbox(false, 0);
}

WidgetVario::~WidgetVario() = default;

void WidgetVario::SetAngleRange(int16_t iMin, int16_t iMax) {
    m_iMinAngle = iMin;
    m_iMaxAngle = iMax;
}

float WidgetVario::GetRange() const {
    const float fRange = m_pModel->GetSettings()->GetUser().GetVarioSc().GetRange();
    // A zero, negative or NaN range (NaN > 0 is false) falls back to 5.
    return fRange > 0.0f ? fRange : 5.0f;
}

void WidgetVario::InitUI() {
    // The scale spans 272 degrees, from -226 to 46. Its middle, -90, is 9 o'clock and is where a
    // zero reading points.
    SetAngleRange(-226, 46);
    InitImages();
    InitMacCready();
    InitThermalAvg();
    InitAvg();
}

void WidgetVario::InitImages() {
    m_imgMask.setBitmap(touchgfx::Bitmap(BITMAP_W_VARIO_MASK_ID));
    m_imgMask.setXY(0, 0);
    touchgfx::Bitmap::cache(BITMAP_W_VARIO_SC_ICON_ID);
    touchgfx::Bitmap::cache(BITMAP_W_VARIO_VARIO_ICON_ID);
    m_imgScaleType.setBitmap(touchgfx::Bitmap(BITMAP_W_VARIO_VARIO_ICON_ID));
    m_imgScaleType.setXY(275, 221);

    m_painterLine.setColor(GetColor(6, 28, 40));
    m_painterLine.setAlpha(255);

    // GetRange reads the model, so InitUI needs m_pModel set.
    SetScaleImage(GetRange());

    m_imgBattery.setXY(290, 165);

    touchgfx::Unicode::snprintf(m_acPageName, c_uiPageNameSize, "%s", "Main");
    touchgfx::Unicode::snprintf(m_acScaleName, c_uiScaleNameSize, "%s", "VAR");
    touchgfx::Unicode::snprintf(m_acScaleUnit, c_uiScaleUnitSize, "%s", "m/s");
    m_txtPageName.setTypedText(touchgfx::TypedText(T_W_VARIO_PAGE_NAME));
    m_txtPageName.setColor(GetColor(255, 255, 255));
    m_txtPageName.setPosition(248, 140, 100, 15);
    m_txtPageName.setWildcard(m_acPageName);
    // The scale texts keep the places ShowNavbox gave them.
    m_txtScaleName.setTypedText(touchgfx::TypedText(T_W_VARIO_SCALE_NAME_UNITS));
    m_txtScaleName.setColor(GetColor(6, 28, 40));
    m_txtScaleName.setWildcard(m_acScaleName);
    m_txtScaleUnit.setTypedText(touchgfx::TypedText(T_W_VARIO_SCALE_NAME_UNITS));
    m_txtScaleUnit.setColor(GetColor(6, 28, 40));
    m_txtScaleUnit.setWildcard(m_acScaleUnit);

    m_imgNavBoxMask.setBitmap(touchgfx::Bitmap(BITMAP_W_VARIO_NAVBOX_MASK_ID));
    // Right-aligned on the 320 px screen and vertically centred on row 160.
    m_imgNavBoxMask.setXY(static_cast<int16_t>(320 - m_imgNavBoxMask.getWidth()),
                          static_cast<int16_t>(160 - m_imgNavBoxMask.getHeight() / 2));
    for (int i = 0; i < c_iNavBoxes; ++i) {
        m_aNavBox[i].SetType(c_aeFlarmSet[i]);
        m_aNavBox[i].setXY(c_aiNavBoxX[i], c_aiNavBoxY[i]);
        m_aNavBox[i].SetGeometry(nbsCenter);
    }
}

void WidgetVario::InitMarker(touchgfx::Image& rImg, touchgfx::Line& rLine, touchgfx::BitmapId id) {
    touchgfx::Bitmap::cache(id);
    rImg.setBitmap(touchgfx::Bitmap(id));
    // The icon is centred on row 160 at the left. The line's canvas covers the whole 320x320 dial
    // so PlaceMarker can draw it at any angle.
    rImg.setXY(15, static_cast<int16_t>(160 - rImg.getHeight() / 2));
    rLine.setPainter(m_painterLine);
    rLine.setLineWidth(3);
    rLine.setPosition(0, 0, 320, 320);
    rLine.setLine(15, 160, 30, 160);
}

void WidgetVario::InitMacCready() {
    InitMarker(m_imgMc, m_lineMc, BITMAP_W_VARIO_MC_ID);
}

void WidgetVario::InitThermalAvg() {
    InitMarker(m_imgThermal, m_lineThermal, BITMAP_W_VARIO_THERMAL_ID);
}

void WidgetVario::InitAvg() {
    InitMarker(m_imgAvg, m_lineAvg, BITMAP_W_VARIO_AVG_ID);
}

void WidgetVario::AddWidgets() {
    // A 28 px wedge, 2 px wide at x -14 and 12 px at x +14. It rotates about its centre (origin
    // 14, 14).
    static const touchgfx::ShapePoint<float> c_aNeedle[4] = {{-14, -1}, {14, -6}, {14, 6}, {-14, 1}};
    m_shapeNeedle.setShape(c_aNeedle);
    m_painterNeedle.setColor(GetColor(255, 69, 29));
    m_painterNeedle.setAlpha(255);
    m_shapeNeedle.setPainter(m_painterNeedle);
    m_shapeNeedle.setOrigin(14, 14);
    m_shapeNeedle.setPosition(0, static_cast<int16_t>(160 - m_shapeNeedle.getHeight() / 2), 28, 28);
    m_shapeNeedle.setVisible(true);

    // Order of adding is order of drawing. Each marker line lies under its icon, the needle lies
    // above the markers, and the nav box column covers everything.
    add(m_imgMask);
    add(m_imgScale);
    add(m_imgScaleType);
    add(m_lineAvg);
    add(m_imgAvg);
    add(m_lineThermal);
    add(m_imgThermal);
    add(m_lineMc);
    add(m_imgMc);
    add(m_shapeNeedle);
    add(m_imgBattery);
    add(m_txtPageName);
    add(m_txtScaleName);
    add(m_txtScaleUnit);
    add(m_imgNavBoxMask);
    for (int i = 0; i < c_iNavBoxes; ++i) {
        // The boxes start hidden. ApplyNavboxVisibility alone decides when they show.
        m_aNavBox[i].setVisible(false);
        add(m_aNavBox[i]);
    }
}

void WidgetVario::UpdateCritical() {
    UpdateVario();
}

void WidgetVario::UpdateUI() {
    UpdateMacCready();
    UpdateThermalAvg();
    UpdateAvg();
    UpdateBattery();
    UpdateScaleName();
    UpdateNavbox(common::GetTime());
}

void WidgetVario::SetScaleImage(float fScale) {
    // Key = range in tenths; a range that no 16-bit integer holds picks no known scale.
    const float fKey = fScale * 10.0f;
    uint8_t uiKey = 0;
    if (fKey > -32769.0f && fKey < 32768.0f) {
        uiKey = static_cast<uint8_t>(static_cast<int16_t>(fKey));
    }
    if (m_pModel != nullptr && m_pModel->GetSettings()->GetSystem().GetUnits().GetVario() != 0) {
        // For any vario unit other than 0 the key doubles. A range of 5 then gives 100 and the
        // scale-10 bitmap.
        uiKey = static_cast<uint8_t>(uiKey * 2);
    }
    // m_OldScale holds the key, not the bitmap, so two keys that both fall to the default still
    // reload the same bitmap once.
    if (uiKey == m_OldScale) {
        return;
    }
    m_OldScale = uiKey;
    touchgfx::BitmapId id = BITMAP_W_VARIO_SCALE_5_ID;
    switch (uiKey) {
        case 25:
            id = BITMAP_W_VARIO_SCALE_2_5_ID;
            break;
        case 50:
            id = BITMAP_W_VARIO_SCALE_5_ID;
            break;
        case 100:
            id = BITMAP_W_VARIO_SCALE_10_ID;
            break;
        case 200:
            id = BITMAP_W_VARIO_SCALE_20_ID;
            break;
        default:
            break;
    }
    touchgfx::Bitmap::cache(id);
    m_imgScale.setBitmap(touchgfx::Bitmap(id));
    m_imgScale.setXY(0, 0);
    m_imgScale.invalidate();
}

void WidgetVario::SetPageName(const char* pStr) {
    char acBuf[10];
    // At most 9 characters of the name are kept, and a null name becomes empty.
    std::snprintf(acBuf, sizeof(acBuf), "%s", pStr != nullptr ? pStr : "");
    touchgfx::Unicode::UnicodeChar acName[c_uiPageNameSize] = {};
    touchgfx::Unicode::strncpy(acName, acBuf, c_uiPageNameSize);
    uint16_t i = 0;
    while (i < c_uiPageNameSize && acName[i] == m_acPageName[i] && acName[i] != 0) {
        ++i;
    }
    // The loop stops at the first differing character, at a shared terminator, or after
    // c_uiPageNameSize equal characters. Equal characters at the stop mean both names end there,
    // so nothing changes.
    if (i == c_uiPageNameSize || acName[i] == m_acPageName[i]) {
        return;
    }
    touchgfx::Unicode::strncpy(m_acPageName, acName, c_uiPageNameSize);
    m_txtPageName.invalidate();
}

void WidgetVario::ShowNavbox(bool m_bShow, uint8_t byPageType) {
    const data::eIndVarSCBox* pSet = byPageType == 1 ? c_aeTurnpointSet : c_aeFlarmSet;
    bool bNewKinds = false;
    for (int i = 0; i < c_iNavBoxes; ++i) {
        // Records whether any box gets a different kind, which forces an immediate refresh of the
        // boxes.
        bNewKinds = bNewKinds || m_aNavBox[i].GetType() != pSet[i];
        m_aNavBox[i].SetType(pSet[i]);
    }
    m_bNavboxShown = m_bShow;
    ApplyNavboxVisibility(bNewKinds);
}

void WidgetVario::SetNavboxCovered(bool bCovered) {
    m_bNavboxCovered = bCovered;
    ApplyNavboxVisibility(false);
}

void WidgetVario::ApplyNavboxVisibility(bool bNewKinds) {
    // The column shows only when it is both requested and not covered.
    const bool bVisible = m_bNavboxShown && !m_bNavboxCovered;
    // Box 0 stands for all four, since they are always switched together.
    const bool bWasVisible = m_aNavBox[0].isVisible();
    // Old places out, new places in.
    m_imgNavBoxMask.invalidate();
    m_txtScaleName.invalidate();
    m_txtScaleUnit.invalidate();
    m_imgScaleType.invalidate();
    m_imgNavBoxMask.setVisible(bVisible);
    for (int i = 0; i < c_iNavBoxes; ++i) {
        m_aNavBox[i].invalidate();
        m_aNavBox[i].setVisible(bVisible);
        m_aNavBox[i].invalidate();
    }
    // The scale's name and kind move aside for the column.
    if (bVisible) {
        m_txtScaleName.setPosition(223, 32, 47, 12);
        m_txtScaleUnit.setPosition(225, 44, 47, 12);
        m_imgScaleType.setXY(235, 263);
    } else {
        m_txtScaleName.setPosition(263, 75, 47, 12);
        m_txtScaleUnit.setPosition(265, 87, 47, 12);
        m_imgScaleType.setXY(275, 221);
    }
    m_imgNavBoxMask.invalidate();
    m_txtScaleName.invalidate();
    m_txtScaleUnit.invalidate();
    m_imgScaleType.invalidate();
    // The boxes refresh with the dial: without this they would show what they held (at first
    // their bare unit) until the dial's next refresh.
    if (bVisible && (!bWasVisible || bNewKinds)) {
        // Time 0 also makes each box invalidate itself after updating.
        UpdateNavbox(0);
    }
}

void WidgetVario::UpdateNavbox(uint32_t uiTime) {
    for (int i = 0; i < c_iNavBoxes; ++i) {
        WidgetNavBox& rBox = m_aNavBox[i];
        if (!rBox.isVisible()) {
            continue;
        }
        // Colours and alpha are set again on every update, not only once.
        rBox.SetTextColor(GetColor(0, 233, 60), GetColor(255, 255, 255));
        rBox.SetAlpha(255);
        rBox.Update(uiTime);
        if (uiTime == 0) {
            rBox.invalidate();
        }
    }
}

bool WidgetVario::UpdateVario() {
    const float fRange = GetRange();
    SetScaleImage(fRange);

    float fValue = 0.0f;
    // The needle kind comes from indicator set 0 and depends on whether the model is in
    // speed-command mode. Any unknown kind reads plain vario.
    switch (m_pModel->GetSettings()->GetUser().GetIndicators(0).GetNeedle(m_pModel->IsSC())) {
        case ntSC:
            fValue = m_pModel->GetSC(true);
            break;
        case ntNetto:
            fValue = m_pModel->GetVarioNetto(true);
            break;
        case ntRelative:
            fValue = m_pModel->GetVarioRelative(true);
            break;
        case ntGForce:
            fValue = m_pModel->GetCurrentGForce();
            break;
        case ntVario:
        default:
            fValue = m_pModel->GetVario(true);
            break;
    }
    // NaN counts as 0, and the result is clamped to plus or minus the dial range.
    fValue = common::GetMinMax(Sanitize(fValue), -fRange, fRange);

    if (std::fabs(fValue - m_fOldNeedleValue) < 0.01f) {
        return false;
    }

    // With -226 and 46 the half span is 136. For range 5 and value 2.5 the angle is 68 - 90 = -22,
    // and a full-scale value reaches 46.
    const int iHalf = (m_iMaxAngle - m_iMinAngle) >> 1;
    int16_t iAngle = static_cast<int16_t>(static_cast<int16_t>(roundf(static_cast<float>(iHalf) * fValue / fRange)) - 90);
    if (fValue >= 0.0f) {
        iAngle = common::GetMin(iAngle, m_iMaxAngle);
    } else {
        iAngle = common::GetMax(iAngle, m_iMinAngle);
    }

    const float t = DialToRad(static_cast<float>(iAngle));
    // The tip runs on a circle of radius 144 around (145, 160). At -90 degrees, t is pi, so x =
    // 145 - 144 + 1 = 2 and y = 160.
    const float fR = static_cast<float>(m_iRadius - 1);
    const int iX = m_iX + static_cast<int>(roundf(fR * cosf(t))) + 1;
    const int iY = m_iY - static_cast<int>(roundf(fR * sinf(t)));

    m_shapeNeedle.setVisible(false);
    m_shapeNeedle.invalidate();
    m_shapeNeedle.setXY(static_cast<int16_t>(iX), static_cast<int16_t>(iY - m_shapeNeedle.getHeight() / 2));
    // The angle is truncated to whole degrees. It is 0 at 9 o'clock and 90 at 12 o'clock.
    m_shapeNeedle.setAngle(static_cast<float>(static_cast<int>(180.0f + (-t) * 180.0f / c_fPi)));
    m_shapeNeedle.setVisible(true);
    m_shapeNeedle.invalidate();

    m_fOldNeedleValue = fValue;
    return true;
}

void WidgetVario::PlaceMarker(touchgfx::Image& rImg, touchgfx::Line& rLine, float fValue, float fMax, bool bExact) {
    // The line spans the whole dial: only the pixels it covers are drawn again.
    rImg.setVisible(false);
    rImg.invalidate();
    rLine.setVisible(false);
    rLine.invalidateContent();

    const float fSpan = static_cast<float>(m_iMaxAngle - m_iMinAngle);
    // Maps -fMax to fMax onto the scale. With fMax 5, a value of 0 gives -226 + 272 * 5 / 10 =
    // -90, and a value of 5 gives 46.
    const float fQuotient = static_cast<float>(m_iMinAngle) + fSpan * (fValue + fMax) / (2.0f * fMax);
    float fAngle;
    if (bExact) {
        // Past the ends, but never round into the other half of the scale.
        fAngle = common::GetMinMax(fQuotient, static_cast<float>(m_iMaxAngle - 359), static_cast<float>(m_iMinAngle + 359));
    } else {
        // Averages are rounded to whole degrees and stop at the scale ends.
        fAngle = common::GetMinMax(roundf(fQuotient), static_cast<float>(m_iMinAngle), static_cast<float>(m_iMaxAngle));
    }

    const float t = DialToRad(fAngle);
    const int iHalf = rImg.getWidth() >> 1;
    // The icon's centre lies half its width inside the rim, and the line runs 10 px inward from
    // there. Markers use x centre m_iX + 15.
    const float r = static_cast<float>(m_iRadius - iHalf);
    const int iX0 = static_cast<int>(roundf(r * cosf(t))) + m_iX + 15;
    const int iY0 = m_iY - static_cast<int>(roundf(r * sinf(t)));
    const int iX1 = static_cast<int>(roundf((r - 10.0f) * cosf(t))) + m_iX + 15;
    const int iY1 = m_iY - static_cast<int>(roundf((r - 10.0f) * sinf(t)));

    rLine.setLine(static_cast<float>(iX0), static_cast<float>(iY0), static_cast<float>(iX1), static_cast<float>(iY1));
    // The icon is centred on the outer end of the line.
    rImg.setXY(static_cast<int16_t>(iX0 - iHalf), static_cast<int16_t>(iY0 - iHalf));

    rImg.setVisible(true);
    rImg.invalidate();
    rLine.setVisible(true);
    rLine.invalidateContent();
}

bool WidgetVario::UpdateMacCready() {
    // The markers scale against the model's maximal vario, not the needle's GetRange.
    const float fMax = m_pModel->GetMaximalVario(false);
    if (!IsUsableScale(fMax)) {
        return false;
    }
    const float fValue = Sanitize(m_pModel->GetMacCready(false));
    if (std::fabs(m_fOldMc - fValue) < 0.01f) {
        return false;
    }
    m_fOldMc = fValue;
    PlaceMarker(m_imgMc, m_lineMc, fValue, fMax, true);
    return true;
}

bool WidgetVario::UpdateThermalAvg() {
    const float fMax = m_pModel->GetMaximalVario(false);
    if (!IsUsableScale(fMax)) {
        return false;
    }
    float fValue = Sanitize(m_pModel->GetThermalAvg(false));
    // Thermal averages below -10 are drawn as -10.
    if (fValue < -10.0f) {
        fValue = -10.0f;
    }
    if (std::fabs(m_fOldTA - fValue) < 0.01f) {
        return false;
    }
    m_fOldTA = fValue;
    PlaceMarker(m_imgThermal, m_lineThermal, fValue, fMax, false);
    return true;
}

bool WidgetVario::UpdateAvg() {
    const float fMax = m_pModel->GetMaximalVario(false);
    if (!IsUsableScale(fMax)) {
        return false;
    }
    const float fValue = Sanitize(m_pModel->GetVarioAverage(false));
    if (std::fabs(m_fOldAvg - fValue) < 0.01f) {
        return false;
    }
    m_fOldAvg = fValue;
    PlaceMarker(m_imgAvg, m_lineAvg, fValue, fMax, false);
    return true;
}

void WidgetVario::UpdateBattery() {
    const int16_t iLevel = m_pModel->GetBatteryLevel();
    // An unchanged non-negative level is skipped. A negative level redraws on every call, which is
    // what makes the icon blink.
    if (iLevel == m_iOldBatteryLevel && iLevel >= 0) {
        return;
    }
    m_iOldBatteryLevel = iLevel;
    s_bBatteryBlink = iLevel < 0 ? !s_bBatteryBlink : true;
    const int iAbs = iLevel < 0 ? -iLevel : iLevel;
    touchgfx::BitmapId id = BITMAP_W_VARIO_BAT_GREEN_ID;
    // The absolute level picks the colour: 1 is red, 2 is yellow, and any other value is green.
    // For example, -2 shows a yellow icon that blinks.
    if (iAbs == 1) {
        id = BITMAP_W_VARIO_BAT_RED_ID;
    } else if (iAbs == 2) {
        id = BITMAP_W_VARIO_BAT_YELLOW_ID;
    }
    touchgfx::Bitmap::cache(id);
    m_imgBattery.setBitmap(touchgfx::Bitmap(id));
    m_imgBattery.setVisible(s_bBatteryBlink);
    m_imgBattery.invalidate();
}

void WidgetVario::UpdateScaleName() {
    const bool bSC = m_pModel->IsSC();
    // m_bSC starts false to match the vario icon InitImages sets. The icon is swapped only when
    // the mode flips.
    if (bSC != m_bSC) {
        m_bSC = bSC;
        m_imgScaleType.setBitmap(touchgfx::Bitmap(bSC ? BITMAP_W_VARIO_SC_ICON_ID : BITMAP_W_VARIO_VARIO_ICON_ID));
        m_imgScaleType.invalidate();
    }

    const char* pName = nullptr;
    switch (m_pModel->GetSettings()->GetUser().GetIndicators(0).GetNeedle(bSC)) {
        case ntVario:
            pName = "VAR";
            break;
        case ntSC:
            pName = "SC";
            break;
        case ntNetto:
            pName = "NET";
            break;
        case ntRelative:
            pName = "REL";
            break;
        default:
            // The g-force needle keeps the name it had.
            break;
    }
    if (pName != nullptr) {
        touchgfx::Unicode::strncpy(m_acScaleName, pName, c_uiScaleNameSize);
    }
    // Name and unit are invalidated on every UpdateUI, even when unchanged.
    m_txtScaleName.invalidate();

    // Only vario unit 1 shows kts, and every other unit shows m/s.
    const bool bKnots = m_pModel->GetSettings()->GetSystem().GetUnits().GetVario() == 1;
    touchgfx::Unicode::strncpy(m_acScaleUnit, bKnots ? "kts" : "m/s", c_uiScaleUnitSize);
    m_txtScaleUnit.invalidate();
}

}  // namespace widget
