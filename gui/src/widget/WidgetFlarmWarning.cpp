/*
 * Draws the full-screen FLARM alarm. On the left is a radar group with a rotating beam and
 * aircraft icon, or a pulsing ring, and the distance; on the right is an altitude strip split into
 * sky and ground with a marker and the height difference. UpdateUI reads the model's current
 * alarm, picks one of four looks (obstacle, alert zone, non-directional or directional traffic),
 * beeps, and sets the refresh interval. Blinking comes from toggling the beam or ring visibility
 * on each update, so the refresh interval is the blink rate. TakeLooks snapshots each child before
 * and after the update, so InvalidateChanged redraws only what moved, appeared, vanished or
 * changed content.
 */
#include "gui/src/widget/WidgetFlarmWarning.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include <images/BitmapDatabase.hpp>
#include <texts/TextKeysAndLanguages.hpp>
#include <touchgfx/Bitmap.hpp>
#include <touchgfx/Color.hpp>
#include <touchgfx/TypedText.hpp>

#include "Common/MathEx.h"

namespace widget {

namespace {

// Centre of the radar group on the display.
const int c_iRadarX = 116;
// The beam's origin, the icon's circle and the ring all centre on this point.
const int c_iRadarY = 160;
// Distance of the aircraft icon from the radar centre.
const float c_fIconRadius = 80.0f;
// Refresh interval of the steady obstacle and zone pictures (ms).
const uint32_t c_uiSteadyPeriod = 330;

// Sets a child's text, colours it white and gives it its rectangle; MakeLayout later overrides
// some of these rectangles.
void SetText(touchgfx::TextArea& rText, touchgfx::TypedTextId id, int16_t iX, int16_t iY, int16_t iW, int16_t iH) {
    rText.setTypedText(touchgfx::TypedText(id));
    rText.setColor(touchgfx::Color::getColorFrom24BitRGB(255, 255, 255));
    rText.setPosition(iX, iY, iW, iH);
}

}  // namespace

// Children are added back to front: the strip first, then the radar group, then the texts, so the
// distance draws over the ring and beam.
WidgetFlarmWarning::WidgetFlarmWarning()
    : m_iXoffset(0), m_iYoffset(0), m_iBrgAngle(0), m_achAlt(), m_achDist(), m_achUnit(), m_guiOld() {
    m_background.setColor(GetColor(65, 97, 115));

    m_painterRadar.setColor(GetColor(255, 0, 0));
    m_painterRadar.setAlpha(255);

    m_boxSky.setColor(GetColor(0, 148, 248));
    m_boxGround.setColor(GetColor(193, 108, 1));
    m_imgTopMask.setBitmap(touchgfx::Bitmap(BITMAP_W_TOP_MASK_ID));
    m_imgBottomMask.setBitmap(touchgfx::Bitmap(BITMAP_W_BOTTOM_MASK_ID));
    m_imgLine.setBitmap(touchgfx::Bitmap(BITMAP_W_LINE_ID));
    m_imgAltInd.setBitmap(touchgfx::Bitmap(BITMAP_W_FL_ALT_IND_ID));

    SetText(m_txtAlt, T_W_FL_ALT, 223, 160, 90, 25);
    m_txtAlt.setWildcard(m_achAlt);
    SetText(m_txtWarning, T_W_FL_WARNING, 0, 8, 320, 40);
    SetText(m_txtType, T_W_FL_TYPE_TRAFIC, 0, 279, 320, 40);

    m_imgDottedCircle.setBitmap(touchgfx::Bitmap(BITMAP_P_FL_W_CIRCLE_ID));
    m_imgDirection.setBitmap(touchgfx::Bitmap(BITMAP_P_FL_BEEM_00_ID));
    m_imgIcon.setBitmap(touchgfx::Bitmap(BITMAP_P_FL_I_GLD_ID));

    // A provisional geometry; MakeLayout replaces it with a 170 px box, centre 85 and radius 83.
    m_circleRadar.setCenter(64, 64);
    m_circleRadar.setRadius(62);
    m_circleRadar.setPainter(m_painterRadar);

    SetText(m_txtDist, T_FLARM_WARNING_DIST, 57, 116, 120, 80);
    m_txtDist.setWildcard(m_achDist);
    SetText(m_txtUnit, T_W_FLARM_UNIT, 67, 186, 100, 30);
    m_txtUnit.setWildcard(m_achUnit);
    SetText(m_txtZone, touchgfx::TYPED_TEXT_INVALID, 15, 138, 200, 80);

    add(m_boxSky);
    add(m_boxGround);
    add(m_imgTopMask);
    add(m_imgBottomMask);
    add(m_imgLine);
    add(m_imgAltInd);
    add(m_txtAlt);
    add(m_txtWarning);
    add(m_txtType);
    add(m_imgDottedCircle);
    add(m_imgDirection);
    add(m_imgIcon);
    add(m_circleRadar);
    add(m_txtDist);
    add(m_txtUnit);
    add(m_txtZone);

    // Beam and ring blink by toggling; hidden here, the first alarm update shows them.
    m_imgDirection.setVisible(false);
    m_circleRadar.setVisible(false);

    // Stays at 500 ms until the first alarm update sets an interval from the alarm kind and level.
    SetRefreshInterval(500);
    m_iBrgAngle = 0;
    // The widget stays hidden until Show is called.
    setVisible(false);
}

WidgetFlarmWarning::~WidgetFlarmWarning() = default;

void WidgetFlarmWarning::InitUI() {
    MakeLayout();
}

void WidgetFlarmWarning::MakeLayout() {
    m_iXoffset = 0;
    // The 41 px offset moves the radar group down; for example, the distance text lands at y = 41
    // + 75 = 116.
    m_iYoffset = 41;

    // Sky and ground split the right-hand 90 px column at y = 160; the 4 px line at 158 covers the
    // seam.
    m_boxSky.setPosition(230, 0, 90, 160);
    m_boxGround.setPosition(230, 160, 90, 160);

    m_imgTopMask.setBitmap(touchgfx::Bitmap(BITMAP_W_TOP_MASK_ID));
    // The top mask is centred horizontally at y = -1, and the bottom mask is placed so its lower
    // edge lies at y = 321.
    m_imgTopMask.setXY(static_cast<int16_t>((320 - m_imgTopMask.getWidth()) / 2), -1);
    m_imgBottomMask.setBitmap(touchgfx::Bitmap(BITMAP_W_BOTTOM_MASK_ID));
    m_imgBottomMask.setXY(static_cast<int16_t>((320 - m_imgBottomMask.getWidth()) / 2),
                          static_cast<int16_t>(321 - m_imgBottomMask.getHeight()));

    m_imgLine.setBitmap(touchgfx::Bitmap(BITMAP_W_LINE_ID));
    m_imgLine.setPosition(230, 158, 90, 4);

    m_txtWarning.setPosition(0, 8, 320, 40);
    m_txtType.setPosition(0, 279, 320, 40);

    m_imgAltInd.setBitmap(touchgfx::Bitmap(BITMAP_W_FL_ALT_IND_ID));
    // Centres the marker on (268,160); UpdateUI later moves only its y.
    m_imgAltInd.setXY(static_cast<int16_t>(268 - m_imgAltInd.getWidth() / 2),
                      static_cast<int16_t>(160 - m_imgAltInd.getHeight() / 2));
    m_txtAlt.setPosition(223, 160, 90, 25);

    m_imgDirection.setBitmap(touchgfx::Bitmap(BITMAP_P_FL_BEEM_00_ID));
    // The beam image spans the left 232 px. Its origin and camera sit at the radar centre, so the
    // z angle set in UpdateUI turns the beam about that point.
    m_imgDirection.setPosition(0, 0, 232, 320);
    m_imgDirection.setBitmapPosition(static_cast<float>(m_iXoffset + 97), static_cast<float>(m_iYoffset + 20));
    m_imgDirection.setCameraDistance(300);
    m_imgDirection.setOrigo(static_cast<float>(c_iRadarX), static_cast<float>(c_iRadarY), 300);
    m_imgDirection.setCamera(static_cast<float>(c_iRadarX), static_cast<float>(c_iRadarY));
    m_imgDirection.setRenderingAlgorithm(1);

    m_imgDottedCircle.setXY(static_cast<int16_t>(m_iXoffset + 31), static_cast<int16_t>(m_iYoffset + 34));

    // Box at (31,75) plus centre 85 puts the ring's centre at (116,160), the radar centre.
    m_circleRadar.setPosition(static_cast<int16_t>(m_iXoffset + 31), static_cast<int16_t>(m_iYoffset + 34), 170, 170);
    m_circleRadar.setCenter(85, 85);
    m_circleRadar.setRadius(83);
    m_circleRadar.setPainter(m_painterRadar);

    m_txtDist.setPosition(static_cast<int16_t>(m_iXoffset + 57), static_cast<int16_t>(m_iYoffset + 75), 120, 80);
    m_txtUnit.setPosition(static_cast<int16_t>(m_iXoffset + 67), static_cast<int16_t>(m_iYoffset + 145), 100, 30);
    m_txtZone.setPosition(static_cast<int16_t>(m_iXoffset + 15), static_cast<int16_t>(m_iYoffset + 97), 200, 80);
}

void WidgetFlarmWarning::Show() {
    setVisible(true);
}

void WidgetFlarmWarning::Hide() {
    setVisible(false);
}

void WidgetFlarmWarning::UpdateUI() {
    // Without a model there is no alarm to show, so the widget keeps its last look.
    if (m_pModel == nullptr) {
        return;
    }
    // The snapshot must be taken before any child changes, or InvalidateChanged could not see what
    // changed.
    Look aBefore[c_iLooks];
    TakeLooks(aBefore);
    const model::AbstractModel::PFLAU& rAlarm = m_pModel->GetFlarmWarning();
    const uint32_t uiId = static_cast<uint32_t>(rAlarm.m_uiId);
    // The table answers slot 0 for an unknown id: take the aircraft type only from its own record.
    const model::AbstractModel::PFLAA& rTraffic = m_pModel->GetFlarmObjectFromID(uiId);
    const touchgfx::BitmapId idIcon =
        rTraffic.m_uiId == uiId ? GetTrafficBitmap(rTraffic.m_iAircraftType) : BITMAP_P_FL_I_GLD_ID;

    // The overlay runs only during an alarm; a level outside 1..3 is taken as the nearest.
    int iLevel = rAlarm.m_iAlarmLevel;
    if (iLevel < 1) {
        iLevel = 1;
    } else if (iLevel > 3) {
        iLevel = 3;
    }
    // Level 1 gives a 330 ms period and a count of 500/330 + 1 = 2 for Beep; level 3 gives 110 ms
    // and 500/110 + 1 = 5.
    const uint16_t uiPeriod = static_cast<uint16_t>(330 / iLevel);
    m_pModel->Beep(100, static_cast<uint8_t>(500 / uiPeriod + 1), uiPeriod);

    const bool bObstacle = rAlarm.IsObstacle();
    // An alarm that is both obstacle and zone is treated as an obstacle.
    const bool bZone = !bObstacle && rAlarm.IsAlertZone();
    const bool bDirectional = !rAlarm.IsNonDirectional();
    // Obstacles and zones refresh at a steady 330 ms, while traffic refreshes at the level period,
    // so its beam or ring blinks faster as the level rises.
    if (bObstacle) {
        SetRefreshInterval(c_uiSteadyPeriod);
        m_imgDottedCircle.setBitmap(touchgfx::Bitmap(BITMAP_P_FL_OBSTACLE_ID));
        m_imgDottedCircle.setXY(static_cast<int16_t>(m_iXoffset + 50), static_cast<int16_t>(m_iYoffset + 30));
    } else if (bZone) {
        SetRefreshInterval(c_uiSteadyPeriod);
    } else {
        SetRefreshInterval(uiPeriod);
        m_imgDottedCircle.setBitmap(touchgfx::Bitmap(BITMAP_P_FL_W_CIRCLE_ID));
        m_imgDottedCircle.setXY(static_cast<int16_t>(m_iXoffset + 31), static_cast<int16_t>(m_iYoffset + 34));
    }

    // Direction: the nearest clock sector of the bearing, 0 and 12 both straight ahead.
    m_iBrgAngle = 0;
    if (bDirectional) {
        const int iBearing = rAlarm.m_iBearingRel;
        // Rounds to the nearest 30 degrees. Bearing 40 gives (40+15)/30 = 1, so 30 degrees; -20
        // gives 355/30 = 11, so 330 degrees; 350 gives 365/30 = 12, so 360 degrees, which is
        // straight ahead.
        const int iSector = iBearing >= 0 ? (iBearing + 15) / 30 : (iBearing + 375) / 30;
        m_iBrgAngle = static_cast<int16_t>(iSector * 30);
        m_circleRadar.setVisible(false);
        const float fAngle = common::Rad(static_cast<float>(m_iBrgAngle));
        m_imgDirection.updateAngles(0.0f, 0.0f, fAngle);
        m_imgIcon.setBitmap(touchgfx::Bitmap(idIcon));
        // Puts the icon on an 80 px circle around the radar centre; y is subtracted because screen
        // y grows downward. At 90 degrees, dx is 80 and dy is 0, so the icon centres at (196,160).
        const int iDx = static_cast<int>(c_fIconRadius * std::sin(fAngle));
        const int iDy = static_cast<int>(c_fIconRadius * std::cos(fAngle));
        CenterTo(m_imgIcon, c_iRadarX + iDx, c_iRadarY - iDy);
        m_imgIcon.invalidate();
    } else {
        // Without a bearing, a full 360-degree ring 5 px wide replaces the beam and icon.
        m_imgDirection.setVisible(false);
        m_circleRadar.setLineWidth(5);
        m_circleRadar.setArc(0, 360);
    }

    // The distance is printed without its sign, with the fixed unit "m" and no unit conversion,
    // unlike the altitude below.
    touchgfx::Unicode::snprintf(m_achDist, 10, "%u", static_cast<unsigned>(std::abs(rAlarm.m_iDistanceRel)));
    touchgfx::Unicode::strncpy(m_achUnit, "m", 3);

    if (bZone) {
        m_txtZone.setTypedText(touchgfx::TypedText(GetAlertZoneText(rAlarm.m_iAlarmType)));
    }

    m_imgDottedCircle.setVisible(true);
    m_txtType.setTypedText(touchgfx::TypedText(T_W_FL_TYPE_TRAFIC));

    // Relative altitude in the user's unit, without sign.
    const float fVertical = m_pModel->Convert(static_cast<float>(rAlarm.m_iVerticalRel), model::ucAltitude, true);
    unsigned uiVertical = 0;
    // A non-finite result prints as 0, and values of 1e6 or more print as 999999.
    if (std::isfinite(fVertical)) {
        const float fAbs = std::fabs(fVertical);
        uiVertical = fAbs < 1.0e6f ? static_cast<unsigned>(fAbs) : 999999u;
    }
    touchgfx::Unicode::snprintf(m_achAlt, 8, "%u%s", uiVertical, m_pModel->GetUnitString(model::ucAltitude));

    // The strip: marker and text above or below the zero line; exactly 0 m counts as below.
    const int iVertical = rAlarm.m_iVerticalRel;
    int16_t iMarkerY = 0;
    int16_t iTextY = 0;
    // The bands use the raw m_iVerticalRel, not the converted figure. For example, +100 falls in
    // 76..150, giving marker 85 and text 123. In the bands nearest the line (1..75 and -149..-75)
    // the text sits on the side of the marker toward the zero line.
    if (iVertical >= 151) {
        iMarkerY = 50;
        iTextY = 88;
    } else if (iVertical >= 76) {
        iMarkerY = 85;
        iTextY = 123;
    } else if (iVertical >= 1) {
        iMarkerY = 110;
        iTextY = 85;
    } else if (iVertical >= -74) {
        iMarkerY = 157;
        iTextY = 200;
    } else if (iVertical >= -149) {
        iMarkerY = 190;
        iTextY = 165;
    } else {
        iMarkerY = 220;
        iTextY = 195;
    }
    m_imgAltInd.setY(iMarkerY);
    m_txtAlt.setY(iTextY);

    // The traffic positions of the distance and unit; the obstacle look moves them 37 and 35 px
    // lower.
    const int16_t iDistY = static_cast<int16_t>(m_iYoffset + 75);
    const int16_t iUnitY = static_cast<int16_t>(m_iYoffset + 145);
    if (bObstacle) {
        m_txtType.setTypedText(touchgfx::TypedText(T_W_FL_TYPE_OBSTACLE));
        m_circleRadar.setVisible(false);
        m_imgDirection.setVisible(false);
        m_imgIcon.setVisible(false);
        m_txtZone.setVisible(false);
        m_txtDist.setVisible(true);
        m_txtUnit.setVisible(true);
        m_txtDist.setY(static_cast<int16_t>(m_iYoffset + 112));
        m_txtUnit.setY(static_cast<int16_t>(m_iYoffset + 180));
    } else if (bZone) {
        m_txtType.setTypedText(touchgfx::TypedText(T_W_FL_TYPE_ZONE));
        m_txtZone.setVisible(true);
        m_imgDottedCircle.setVisible(false);
        m_imgIcon.setVisible(false);
        m_txtDist.setVisible(false);
        m_txtUnit.setVisible(false);
        m_circleRadar.setVisible(false);
        m_imgDirection.setVisible(false);
    } else if (!bDirectional) {
        // The ring toggles on each update, so it blinks at the refresh interval.
        m_circleRadar.setVisible(!m_circleRadar.isVisible());
        m_imgIcon.setVisible(false);
        m_txtZone.setVisible(false);
        m_imgDirection.setVisible(false);
        // The distance is known without a bearing: shown where traffic shows it.
        m_txtDist.setVisible(true);
        m_txtUnit.setVisible(true);
        m_txtDist.setY(iDistY);
        m_txtUnit.setY(iUnitY);
    } else {
        // The beam toggles in the same way, while the icon stays visible.
        m_imgDirection.setVisible(!m_imgDirection.isVisible());
        m_circleRadar.setVisible(false);
        m_imgIcon.setVisible(true);
        m_txtDist.setVisible(true);
        m_txtUnit.setVisible(true);
        m_txtDist.setY(iDistY);
        m_txtUnit.setY(iUnitY);
        m_txtZone.setVisible(false);
    }

    // Requires the snapshot taken at the top of UpdateUI.
    InvalidateChanged(aBefore);
}

namespace {

// Folds each character into a 32-bit hash by XOR and then multiply; a null or empty text gives the
// starting value.
uint32_t Digest(const touchgfx::Unicode::UnicodeChar* pText) {
    uint32_t uiHash = 2166136261u;
    for (; pText != nullptr && *pText != 0; ++pText) {
        uiHash = (uiHash ^ *pText) * 16777619u;
    }
    return uiHash;
}

uint32_t Digest(const touchgfx::TextArea& rText) {
    // Shifts the text id into the high 16 bits; callers XOR in the wildcard's hash, so a change in
    // either shows up.
    return static_cast<uint32_t>(rText.getTypedText().getId()) << 16;
}

// Uses the float's bit pattern, so any change of angle, however small, changes the digest.
uint32_t Digest(float f) {
    uint32_t ui = 0;
    std::memcpy(&ui, &f, sizeof(ui));
    return ui;
}

}  // namespace

void WidgetFlarmWarning::TakeLooks(Look (&aLooks)[c_iLooks]) const {
    // This table and auiDetail must list the children in the same order, one entry per look.
    const touchgfx::Drawable* apChild[c_iLooks] = {
        &m_boxSky,         &m_boxGround, &m_imgTopMask, &m_imgBottomMask, &m_imgLine,    &m_imgAltInd,
        &m_txtAlt,         &m_txtWarning, &m_txtType,   &m_imgDottedCircle, &m_imgDirection, &m_imgIcon,
        &m_circleRadar,    &m_txtDist,   &m_txtUnit,    &m_txtZone};
    // The boxes get 0, so for them only rectangle and visibility are compared. For images the
    // bitmap id is compared, and for texts the text id and wildcard content.
    const uint32_t auiDetail[c_iLooks] = {0,
                                          0,
                                          m_imgTopMask.getBitmapId(),
                                          m_imgBottomMask.getBitmapId(),
                                          m_imgLine.getBitmapId(),
                                          m_imgAltInd.getBitmapId(),
                                          Digest(m_txtAlt) ^ Digest(m_achAlt),
                                          Digest(m_txtWarning),
                                          Digest(m_txtType),
                                          m_imgDottedCircle.getBitmapId(),
                                          Digest(m_imgDirection.getZAngle()) ^ m_imgDirection.getBitmap().getId(),
                                          m_imgIcon.getBitmapId(),
                                          Digest(m_circleRadar.getLineWidth()) ^ Digest(m_circleRadar.getArcEnd()),
                                          Digest(m_txtDist) ^ Digest(m_achDist),
                                          Digest(m_txtUnit) ^ Digest(m_achUnit),
                                          Digest(m_txtZone)};
    for (int i = 0; i < c_iLooks; ++i) {
        aLooks[i] = Look{apChild[i]->getRect(), apChild[i]->isVisible(), auiDetail[i]};
    }
}

void WidgetFlarmWarning::InvalidateChanged(const Look (&aBefore)[c_iLooks]) {
    Look aAfter[c_iLooks];
    TakeLooks(aAfter);
    for (int i = 0; i < c_iLooks; ++i) {
        if (aAfter[i] == aBefore[i]) {
            continue;
        }
        // Both the old and the new rectangle are redrawn, each only if it was visible at that
        // moment. A moved child clears its old spot, a hidden one is erased, and a newly shown one
        // is drawn.
        for (const Look& rLook : {aBefore[i], aAfter[i]}) {
            touchgfx::Rect rect = rLook.rect;
            if (rLook.bVisible) {
                invalidateRect(rect);
            }
        }
    }
}

touchgfx::TypedTextId WidgetFlarmWarning::GetAlertZoneText(int8_t iAlarmType) {
    // Any code not listed gets the unknown-zone text.
    switch (static_cast<uint8_t>(iAlarmType)) {
        case 0x41:
            return T_F_ZONE_SKYDIVER;
        case 0x42:
            return T_F_ZONE_AD;
        case 0x43:
            return T_F_ZONE_MILITARY;
        case 0x44:
            return T_F_ZONE_KITE;
        case 0x45:
            return T_F_ZONE_WINCH;
        case 0x46:
            return T_F_ZONE_RC;
        case 0x47:
            return T_F_ZONE_UAS;
        case 0x48:
            return T_F_ZONE_AEROBATIC;
        case 0x7E:
            return T_F_ZONE_DANGER;
        case 0x7F:
            return T_F_ZONE_PROHIBITED;
        default:
            return T_F_ZONE_UNKNOWN;
    }
}

touchgfx::BitmapId WidgetFlarmWarning::GetTrafficBitmap(int8_t iAcftType) {
    // Any type not listed, negatives included, gets the glider icon.
    switch (iAcftType) {
        case 2:
        case 5:
        case 8:
        case 9:
            return BITMAP_P_FL_I_PLANE_ID;
        case 3:
            return BITMAP_P_FL_I_HEL_ID;
        case 4:
        case 7:
            return BITMAP_P_FL_I_PARA_ID;
        default:
            return BITMAP_P_FL_I_GLD_ID;
    }
}

}  // namespace widget
