#include "gui/src/page/MiniPageFlarm.h"

#include <cmath>
#include <cstdlib>

#include <images/BitmapDatabase.hpp>
#include <texts/TextKeysAndLanguages.hpp>
#include <touchgfx/Application.hpp>
#include <touchgfx/Bitmap.hpp>
#include <touchgfx/TypedText.hpp>

#include "Common/Application/AbstractModel.h"
#include "Common/Application/AbstractSettings.h"
#include "Common/Gui/dialog/AbstractDialog.h"
#include "Common/MathEx.h"
#include "gui/src/common/ApplicationObjects.h"
#include "gui/src/page/MiniPageView.h"

namespace page {

namespace {

// A target is a dart: the point (at -x, turned to the front along its track) and two wings
// with a notch between them, so its heading reads at a glance; the dark outline lies about
// 1.3 px around it.
const touchgfx::ShapePoint<int> c_aObject[4] = {{-10, 0}, {9, -7}, {4, 0}, {9, 7}};
const touchgfx::ShapePoint<int> c_aObjectStroke[4] = {{-13, 0}, {12, -10}, {6, 0}, {12, 10}};
const int16_t c_iObjectSize = 28;

const int16_t c_iLetterW = 14;
const int16_t c_iLetterH = 21;

const int16_t c_iSelR = 18;  // radius of the highlight of the selected target

// Relative altitude (m) from which a target counts as above or below.
const int c_iSameAltitude = 20;

}  // namespace

MiniPageFlarm::MiniPageFlarm()
    : AbstractMiniPage(),
      m_uiZoom(5000),
      m_uiZoomStep(1000),
      m_iMaxCircR(130),
      m_iCompasLettersOffset(20),
      m_iCenterX(160),
      m_iCenterY(160),
      m_imgGlider(),
      m_imgHeaderMask(),
      m_txtHeader(),
      m_acHeader(),
      m_circleSelected(),
      m_painterCircles(GetColor(255, 255, 255), 255),
      m_aCircles(),
      m_imCircles(),
      m_aLineNoDevice(),
      m_painterNoDevice(GetColor(255, 0, 0), 255),
      m_boxZoom(),
      m_txtZoom(),
      m_acZoom(),
      m_aTxtDir(),
      m_aFlarmObj(),
      m_aFlarmObjStroke(),
      m_abovePainter(GetColor(0, 148, 248), 255),
      m_bellowPainter(GetColor(193, 108, 1), 255),
      m_samePainter(GetColor(255, 255, 255), 255),
      m_strokePainter(GetColor(31, 51, 62), 255),
      m_lineSel(),
      m_painterSel(GetColor(255, 245, 7), 255),
      m_bSelect(false),
      m_bZoomSet(false),
      m_iSelectedFlarmInd(0),
      m_callbackExit(this, &MiniPageFlarm::HandleExit),
      m_callbackSelect(this, &MiniPageFlarm::HandleDialogSelect),
      m_setup(),
      m_flarmInfo() {
    m_flarmInfo.Clear();

    // The page shows its own background box behind the radar.
    m_background.setPosition(30, 30, 260, 260);
    m_background.setColor(GetColor(31, 51, 62));
    add(m_background);

    AddRangeRings(m_aCircles, m_painterCircles);

    m_boxZoom.setColor(GetColor(31, 51, 62));
    // The backdrop reaches up to the floor of the mask's notch, so no ring shows between them.
    m_boxZoom.setPosition(217, 233, 50, 24);
    add(m_boxZoom);

    for (int i = 0; i < c_iMaxObjects; ++i) {
        touchgfx::Shape<4>& rStroke = m_aFlarmObjStroke[i];
        rStroke.setShape(c_aObjectStroke);
        rStroke.setOrigin(c_iObjectSize / 2, c_iObjectSize / 2);
        rStroke.setPosition(0, 0, c_iObjectSize, c_iObjectSize);
        rStroke.setPainter(m_strokePainter);
        add(rStroke);

        touchgfx::Shape<4>& rObj = m_aFlarmObj[i];
        rObj.setShape(c_aObject);
        rObj.setOrigin(c_iObjectSize / 2, c_iObjectSize / 2);
        rObj.setPosition(0, 0, c_iObjectSize, c_iObjectSize);
        rObj.setPainter(m_samePainter);
        add(rObj);
    }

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

    m_imgGlider.setBitmap(touchgfx::Bitmap(BITMAP_P_NAV_PLANE_ID));
    add(m_imgGlider);

    m_circleSelected.setPosition(142, 142, 2 * c_iSelR, 2 * c_iSelR);
    m_circleSelected.setCenter(c_iSelR, c_iSelR);
    m_circleSelected.setRadius(c_iSelR);
    m_circleSelected.setPainter(m_painterSel);
    m_circleSelected.setAlpha(100);
    m_circleSelected.setVisible(false);
    add(m_circleSelected);

    AddMissingFixCross(m_aLineNoDevice, m_painterNoDevice);

    m_imgHeaderMask.setBitmap(touchgfx::Bitmap(BITMAP_W_TOP_MASK_ID));
    add(m_imgHeaderMask);

    m_txtHeader.setTypedText(touchgfx::TypedText(T_FLARM_ZOOM));
    m_txtHeader.setColor(GetColor(0, 233, 60));
    m_txtHeader.setWildcard(m_acHeader);
    add(m_txtHeader);

    m_txtZoom.setTypedText(touchgfx::TypedText(T_FLARM_ZOOM));
    m_txtZoom.setColor(GetColor(255, 255, 255));
    m_txtZoom.setWildcard(m_acZoom);
    add(m_txtZoom);

    SetRefreshInterval(1000);
    m_pModel = core::ApplicationObjects::GetInstance().GetModel();
    const set::AbstractSettings* pSettings = m_pModel != nullptr ? m_pModel->GetSettings() : nullptr;
    SetZoom(ValidZoom(pSettings != nullptr ? pSettings->GetUser().GetFlarmZoom() : c_uiZoomDefault));
}

MiniPageFlarm::~MiniPageFlarm() = default;

uint16_t MiniPageFlarm::ValidZoom(uint32_t uiStored) {
    uint64_t uiZoom = uiStored;
    if (uiZoom < 1000) {
        uiZoom *= 1000;  // a number of units
    }
    uiZoom = uiZoom / 1000 * 1000;  // whole units, as the number shows them
    if (uiZoom < c_uiZoomMin || uiZoom > c_uiZoomMax) {
        return c_uiZoomDefault;
    }
    return static_cast<uint16_t>(uiZoom);
}

void MiniPageFlarm::InitUI() {
    m_callbackExit = touchgfx::Callback<MiniPageFlarm, void, void>(this, &MiniPageFlarm::HandleExit);
    m_callbackSelect =
        touchgfx::Callback<MiniPageFlarm, menu::AbstractMenu*, int>(this, &MiniPageFlarm::HandleDialogSelect);
    if (m_pDialog != nullptr) {
        m_pDialog->SetExitHandler(&m_callbackExit);
        m_pDialog->SetSelectHandler(&m_callbackSelect);
    }

    m_txtZoom.setTypedText(touchgfx::TypedText(T_FLARM_ZOOM));
    m_txtZoom.setColor(m_bZoomSet ? GetColor(255, 0, 0) : GetColor(255, 255, 255));
    m_txtZoom.setWildcard(m_acZoom);

    StyleCompassLetters(m_aTxtDir);

    m_txtHeader.setColor(GetColor(0, 233, 60));
    m_txtHeader.setWildcard(m_acHeader);

    MakeLayout();
    m_circleSelected.setXY(static_cast<int16_t>(m_iCenterY - c_iSelR), static_cast<int16_t>(m_iCenterY - c_iSelR));
    SetZoom(m_uiZoom);
    Update(0);
}

void MiniPageFlarm::MakeLayout() {
    AbstractMiniPage::MakeLayout();
    m_iCenterX = 160;
    m_iCenterY = 160;
    m_iMaxCircR = 120;
    m_iCompasLettersOffset = 12;

    for (int k = 0; k < 2; ++k) {
        m_aLineNoDevice[k].setPosition(0, 0, 320, 320);
        m_aLineNoDevice[k].setLineWidth(5);
    }
    m_aLineNoDevice[0].setLine(60, 60, 260, 260);
    m_aLineNoDevice[1].setLine(60, 260, 260, 60);

    CenterTo(m_imgGlider, m_iCenterX, m_iCenterY);

    m_boxZoom.setPosition(217, 233, 50, 24);
    m_txtZoom.setPosition(217, 237, 50, 20);
    m_txtHeader.setPosition(0, 34, 320, 20);
    m_imgHeaderMask.setXY(static_cast<int16_t>((320 - m_imgHeaderMask.getWidth()) / 2), 9);

    for (int k = 0; k < 4; ++k) {
        m_aTxtDir[k].setWidth(c_iLetterW);
        m_aTxtDir[k].setHeight(c_iLetterH);
    }

    if (m_pDialog != nullptr) {
        m_pDialog->setXY(0, 0);
        m_pDialog->SetSize(getWidth(), getHeight());
    }

    m_lineSel.setPosition(0, 0, 320, 320);
}

void MiniPageFlarm::SetZoom(uint16_t uiZoom) {
    // Validated here too: the range divides every distance.
    m_uiZoom = ValidZoom(uiZoom);
    touchgfx::Unicode::snprintf(m_acZoom, 4, "%u", static_cast<unsigned>(m_uiZoom / 1000));
    m_txtZoom.invalidate();

    ShowRangeRings(m_aCircles, m_uiZoom);
    Update(0);
}

int16_t MiniPageFlarm::GetTrack() const {
    const float fDeg = m_pModel != nullptr ? m_pModel->GetGpsTrack(false) : 0.0f;
    return static_cast<int16_t>(common::WholeDegrees(fDeg));
}

void MiniPageFlarm::UpdateUI() {
    if (m_pModel == nullptr) {
        return;
    }
    MiniPageView* pView = CurrentView();
    if (pView != nullptr) {
        pView->GetVario().SetPageName("Flarm");
        pView->ShowWind(false);
    }

    if (IsMenuMode()) {
        if (pView != nullptr) {
            pView->GetVario().ShowNavbox(false, 0);
        }
        m_pDialog->Update(0);
        m_pDialog->invalidate();
        return;
    }
    if (pView != nullptr) {
        pView->GetVario().ShowNavbox(true, 0);
    }

    const bool bNoFix = m_pModel->GetGPSStatus() != model::sg3D;
    for (int k = 0; k < 2; ++k) {
        m_aLineNoDevice[k].setVisible(bNoFix);
        m_aLineNoDevice[k].invalidate();
    }

    const int16_t iTrack = GetTrack();

    // Compass letters on a circle inside the outer ring, turning with the track.
    PlaceCompassLetters(m_aTxtDir, m_iMaxCircR, m_iCompasLettersOffset, m_iCenterX, m_iCenterY, iTrack);

    int iCount = m_pModel->GetFlarmObjectsCount();
    iCount = iCount < 0 ? 0 : (iCount > c_iMaxObjects ? c_iMaxObjects : iCount);

    const uint32_t uiSelected = m_pModel->GetSelectedFlarmId();
    bool bSelFound = false;
    bool bSelShown = false;
    for (int i = 0; i < iCount; ++i) {
        const bool bShown = DrawFlarmObject(i);
        if (m_pModel->GetFlarmObject(i).m_uiId == uiSelected) {
            bSelFound = true;
            bSelShown = bShown;
            m_iSelectedFlarmInd = static_cast<int16_t>(i);
        }
    }
    for (int i = iCount; i < c_iMaxObjects; ++i) {
        m_aFlarmObjStroke[i].setVisible(false);
        m_aFlarmObj[i].setVisible(false);
        m_aFlarmObjStroke[i].invalidate();
    }

    // A selection that left the table falls back to the first target.
    if (!bSelFound && iCount > 0) {
        m_pModel->SetSelectedFlarmId(m_pModel->GetFlarmObject(0).m_uiId);
        m_iSelectedFlarmInd = 0;
        bSelShown = DrawSelectedLine(0);
    }

    SetHeader(GetPlaneType(m_pModel->GetActiveFlarmObject().m_iAircraftType));

    // Line and highlight only for a selected target drawn inside the range.
    m_lineSel.setVisible(bSelShown);
    m_circleSelected.setVisible(m_bSelect && bSelShown);
    m_lineSel.invalidate();
    m_circleSelected.invalidate();
    m_background.invalidate();
}

bool MiniPageFlarm::GetObjectPlacement(int i, int& iX, int& iY, int16_t& iRotation) const {
    const model::AbstractModel::PFLAA& rObj = m_pModel->GetFlarmObject(i);
    const float fDist = common::GetDistance(rObj.m_iNorthRel, rObj.m_iEastRel);
    const float fDistUser = m_pModel->Convert(fDist, model::ucDistance, true);
    // The range and the distance in the same unit: the target is shown exactly when it
    // lies within the outer ring.
    const int iRange = m_uiZoom / 1000;
    if (iRange <= 0 || !(fDistUser <= static_cast<float>(iRange))) {
        return false;
    }
    const int iR = static_cast<int>(std::roundf(static_cast<float>(m_iMaxCircR) * fDistUser / static_cast<float>(iRange)));
    const int16_t iTrack = GetTrack();
    const int16_t iBearing = common::GetBearing(rObj.m_iNorthRel, rObj.m_iEastRel);
    common::RotateTrack(iR, common::GetRelativeDir(iBearing, iTrack), iX, iY);
    iX += m_iCenterX;
    iY += m_iCenterY;
    // The shapes point along +x unturned; the C remainder may be negative.
    iRotation = static_cast<int16_t>((rObj.m_iTrack - iTrack + 90) % 360);
    return true;
}

bool MiniPageFlarm::DrawFlarmObject(int i) {
    if (m_pModel == nullptr || i < 0 || i >= c_iMaxObjects || i >= m_pModel->GetFlarmObjectsCount()) {
        return false;
    }
    touchgfx::Shape<4>& rObj = m_aFlarmObj[i];
    touchgfx::Shape<4>& rStroke = m_aFlarmObjStroke[i];
    rObj.invalidate();
    rStroke.invalidate();

    int iX = 0;
    int iY = 0;
    int16_t iRotation = 0;
    if (!GetObjectPlacement(i, iX, iY, iRotation)) {
        rObj.setVisible(false);
        rStroke.setVisible(false);
        return false;
    }

    const model::AbstractModel::PFLAA& rData = m_pModel->GetFlarmObject(i);
    CenterTo(rStroke, iX, iY);
    CenterTo(rObj, iX, iY);
    SetObjectColor(static_cast<uint8_t>(i), rData.m_iVerticalRel);
    rStroke.setAngle(iRotation);
    rObj.setAngle(iRotation);
    if (rData.m_uiId == m_pModel->GetSelectedFlarmId()) {
        rObj.setPainter(m_painterSel);
        m_lineSel.invalidate();
        m_lineSel.setLine(static_cast<float>(m_iCenterX), static_cast<float>(m_iCenterY), static_cast<float>(iX),
                          static_cast<float>(iY));
        m_circleSelected.invalidate();
        m_circleSelected.setXY(static_cast<int16_t>(iX - c_iSelR), static_cast<int16_t>(iY - c_iSelR));
    }
    rStroke.setVisible(true);
    rObj.setVisible(true);
    rStroke.invalidate();
    rObj.invalidate();
    return true;
}

bool MiniPageFlarm::DrawSelectedLine(uint8_t i) {
    if (m_pModel == nullptr || static_cast<int>(i) >= m_pModel->GetFlarmObjectsCount() || i >= c_iMaxObjects) {
        return false;
    }
    touchgfx::Shape<4>& rObj = m_aFlarmObj[i];
    touchgfx::Shape<4>& rStroke = m_aFlarmObjStroke[i];
    rObj.invalidate();
    rStroke.invalidate();
    m_lineSel.invalidate();
    m_circleSelected.invalidate();

    int iX = 0;
    int iY = 0;
    int16_t iRotation = 0;
    if (!GetObjectPlacement(i, iX, iY, iRotation)) {
        // Beyond the range: selected, but nothing marks a stale place.
        rObj.setVisible(false);
        rStroke.setVisible(false);
        m_lineSel.setVisible(false);
        m_circleSelected.setVisible(false);
        return false;
    }
    CenterTo(rStroke, iX, iY);
    CenterTo(rObj, iX, iY);
    rStroke.setAngle(iRotation);
    rObj.setAngle(iRotation);
    rObj.setPainter(m_painterSel);
    m_lineSel.setLine(static_cast<float>(m_iCenterX), static_cast<float>(m_iCenterY), static_cast<float>(iX),
                      static_cast<float>(iY));
    m_circleSelected.setXY(static_cast<int16_t>(iX - c_iSelR), static_cast<int16_t>(iY - c_iSelR));
    rStroke.setVisible(true);
    rObj.setVisible(true);
    rStroke.invalidate();
    rObj.invalidate();
    m_lineSel.invalidate();
    m_circleSelected.invalidate();
    return true;
}

void MiniPageFlarm::SetObjectColor(uint8_t i, int16_t iRelAlt) {
    if (i >= c_iMaxObjects) {
        return;
    }
    const int iAlt = iRelAlt;
    if (std::abs(iAlt) < c_iSameAltitude) {
        m_aFlarmObj[i].setPainter(m_samePainter);
    } else if (iAlt > 0) {
        m_aFlarmObj[i].setPainter(m_abovePainter);
    } else {
        m_aFlarmObj[i].setPainter(m_bellowPainter);
    }
}

const char* MiniPageFlarm::GetPlaneType(int8_t iAcftType) {
    // The identity record of the selected target, when it is in the table.
    const uint32_t uiId = m_pModel != nullptr ? m_pModel->GetSelectedFlarmId() : 0;
    if (uiId != 0 && m_pModel->GetActiveFlarmObject().m_uiId == uiId) {
        m_flarmInfo.Clear();
        if (m_pModel->SearchForFlarmInfo(uiId, m_flarmInfo)) {
            m_flarmInfo.m_acType[sizeof(m_flarmInfo.m_acType) - 1] = '\0';
            return m_flarmInfo.m_acType;
        }
    }
    switch (iAcftType) {
    case 1:
        return "Glider";
    case 2:
        return "Tow plane";
    case 3:
        return "Helicopter";
    case 4:
        return "Skydiver";
    case 5:
        return "Drop plane";
    case 6:
        return "Hang glider";
    case 7:
        return "Para glider";
    case 8:
        return "Plane";
    case 9:
        return "Jet palne";
    case 11:
        return "Balloon";
    case 12:
        return "Airship";
    case 13:
        return "Drone";
    default:
        return "---";
    }
}

void MiniPageFlarm::SetHeader(const char* pcText) {
    // A plain copy of at most 15 characters, never a format.
    touchgfx::Unicode::strncpy(m_acHeader, pcText, 16);
    m_txtHeader.invalidate();
}

bool MiniPageFlarm::HandleKnob1(bool bCW) {
    if (IsMenuMode()) {
        return m_pDialog->HandleKnob1(bCW);
    }
    const int iCount = m_pModel != nullptr ? m_pModel->GetFlarmObjectsCount() : 0;
    if (m_bSelect && iCount > 0) {
        const int i = m_pModel->FindFlarmIndex(m_pModel->GetSelectedFlarmId(), true);
        int iNext = 0;
        if (i >= 0 && i < iCount) {
            if (bCW) {
                iNext = i + 1 >= iCount ? 0 : i + 1;
            } else {
                iNext = i - 1 < 0 ? iCount - 1 : i - 1;
            }
        }
        const model::AbstractModel::PFLAA& rNext = m_pModel->GetFlarmObject(iNext);
        m_pModel->SetSelectedFlarmId(rNext.m_uiId);
        m_iSelectedFlarmInd = static_cast<int16_t>(iNext);
        SetHeader(GetPlaneType(rNext.m_iAircraftType));
        Update(0);
        return true;
    }
    if (m_bZoomSet) {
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
    return false;
}

bool MiniPageFlarm::HandleOk() {
    if (IsMenuMode()) {
        return m_pDialog->HandleOk();
    }
    if (m_bZoomSet) {
        m_bZoomSet = false;
        m_txtZoom.setColor(GetColor(255, 255, 255));
        m_txtZoom.invalidate();
        // Into the settings in memory; the file follows with the next save.
        set::AbstractSettings* pSettings = m_pModel != nullptr ? m_pModel->GetSettings() : nullptr;
        if (pSettings != nullptr) {
            pSettings->GetUser().SetFlarmZoom(m_uiZoom);
        }
    } else if (m_pModel != nullptr && m_pModel->GetFlarmObjectsCount() > 0) {
        m_bSelect = !m_bSelect;
        Update(0);
    }
    return true;
}

bool MiniPageFlarm::HandleLongPressOk() {
    if (IsMenuMode()) {
        return true;
    }
    if (m_pDialog != nullptr) {
        m_pDialog->SetDialog(&m_setup);
        SetDialogMode(true);
        Update(0);
    }
    return true;
}

void MiniPageFlarm::ShowDialogFrame(bool bShow) {
    if (m_pDialog != nullptr) {
        m_pDialog->setVisible(bShow);
        m_pDialog->invalidate();
    }
}

void MiniPageFlarm::SetDialogMode(bool bDialog) {
    ShowDialogFrame(bDialog);
    if (m_pModel != nullptr) {
        m_pModel->SetMenuMode(bDialog);
    }
    invalidate();
}

void MiniPageFlarm::HandleExit() {
    SetDialogMode(false);
    set::AbstractSettings* pSettings = m_pModel != nullptr ? m_pModel->GetSettings() : nullptr;
    if (pSettings != nullptr) {
        pSettings->SaveSettings(true, false);
        SetZoom(ValidZoom(pSettings->GetUser().GetFlarmZoom()));
    }
}

void MiniPageFlarm::HandleDialogSelect(menu::AbstractMenu*, int) {
    m_bZoomSet = true;
    m_txtZoom.setColor(GetColor(255, 0, 0));
    m_txtZoom.invalidate();
    SetDialogMode(false);
    Update(0);
}

void MiniPageFlarm::HandleItemSelect(menu::AbstractMenu*, int) {}

void MiniPageFlarm::Activate() {}

}  // namespace page
