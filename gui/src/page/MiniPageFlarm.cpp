/*
 * Traffic radar page built on the radar base: it shows up to 20 targets from the model's table
 * around the own glider and marks one selected target. The constructor adds, for each slot, a dark
 * outline shape under a coloured dart, then the rose marks, the selection highlight, the no-fix
 * cross, the header mask and the texts; this order of add sets what draws over what. On each
 * refresh UpdateUI places every target through DrawFlarmObject, PlaceTarget and
 * GetObjectPlacement, hides unused slots, keeps the model's selection valid by its id and writes
 * the header. The knob goes to the dialog in menu mode, cycles the selection in select mode, or
 * steps the range in zoom-edit mode. A long OK opens the options menu: its select handler enters
 * zoom edit, and its exit handler saves the settings and reloads the range.
 */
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
// The outline is the dart's points pushed outward by about 3 px, so it shows as a dark border once
// drawn beneath the dart.
const touchgfx::ShapePoint<int> c_aObjectStroke[4] = {{-13, 0}, {12, -10}, {6, 0}, {12, 10}};
// Both point sets span at most 13 px from the centre, so they fit a 28 px box whose centre is 14.
const int16_t c_iObjectSize = 28;

// Gives a 36 px box; 142 = 160 - 18 centres the highlight on (160, 160) until a target is marked.
const int16_t c_iSelR = 18;  // radius of the highlight of the selected target

// Relative altitude (m) from which a target counts as above or below.
const int c_iSameAltitude = 20;

// One range object serves both the base page and ValidZoom, so the page and the stored setting use
// the same limits.
const AbstractRadarPage::ZoomRange c_zoomRange = {MiniPageFlarm::c_uiZoomMin, MiniPageFlarm::c_uiZoomMax,
                                                  MiniPageFlarm::c_uiZoomDefault};

}  // namespace

MiniPageFlarm::MiniPageFlarm()
    : AbstractRadarPage(c_zoomRange),
      m_circleSelected(),
      m_aFlarmObj(),
      m_aFlarmObjStroke(),
      m_abovePainter(GetColor(0, 148, 248), 255),
      m_bellowPainter(GetColor(193, 108, 1), 255),
      m_samePainter(GetColor(255, 255, 255), 255),
      m_strokePainter(GetColor(31, 51, 62), 255),
      m_bSelect(false),
      m_iSelectedFlarmInd(0),
      m_callbackExit(this, &MiniPageFlarm::HandleExit),
      m_callbackSelect(this, &MiniPageFlarm::HandleDialogSelect),
      m_setup(),
      m_flarmInfo() {
    m_flarmInfo.Clear();

    // The outline is added before its dart in each slot, so the dart draws on top of it.
    for (int i = 0; i < c_iMaxObjects; ++i) {
        touchgfx::Shape<4>& rStroke = m_aFlarmObjStroke[i];
        rStroke.setShape(c_aObjectStroke);
        // With the origin at the box centre, setAngle turns the dart about its middle and CenterTo
        // places it by that point.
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

    // Added after all targets, so the letters, the selection line and the glider draw above them.
    AddRoseMarks();

    m_circleSelected.setPosition(142, 142, 2 * c_iSelR, 2 * c_iSelR);
    m_circleSelected.setCenter(c_iSelR, c_iSelR);
    m_circleSelected.setRadius(c_iSelR);
    m_circleSelected.setPainter(m_painterSel);
    // Translucent, so the selected dart still shows through its highlight.
    m_circleSelected.setAlpha(100);
    m_circleSelected.setVisible(false);
    add(m_circleSelected);

    AddMissingFixCross(m_aLineNoFix, m_painterNoFix);

    // Added after the cross so it draws above the top of the cross and rings.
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
    // Without a model or settings the default 3000 is used; SetZoom validates again, and a valid
    // value passes unchanged.
    SetZoom(ValidZoom(pSettings != nullptr ? pSettings->GetUser().GetFlarmZoom() : c_uiZoomDefault));
}

MiniPageFlarm::~MiniPageFlarm() = default;

uint16_t MiniPageFlarm::ValidZoom(uint32_t uiStored) {
    return c_zoomRange.Valid(uiStored);
}

// Both callbacks are rebuilt to point at this page before they are handed to the dialog.
void MiniPageFlarm::InitUI() {
    m_callbackExit = touchgfx::Callback<MiniPageFlarm, void, void>(this, &MiniPageFlarm::HandleExit);
    m_callbackSelect =
        touchgfx::Callback<MiniPageFlarm, menu::AbstractMenu*, int>(this, &MiniPageFlarm::HandleDialogSelect);
    if (m_pDialog != nullptr) {
        m_pDialog->SetExitHandler(&m_callbackExit);
        m_pDialog->SetSelectHandler(&m_callbackSelect);
    }

    StyleRoseTexts();
    MakeLayout();
    m_circleSelected.setXY(static_cast<int16_t>(m_iCenterY - c_iSelR), static_cast<int16_t>(m_iCenterY - c_iSelR));
    // Rewrites the range number and rings after the texts were restyled and laid out again.
    SetZoom(m_uiZoom);
    Update(0);
}

void MiniPageFlarm::MakeLayout() {
    AbstractRadarPage::MakeLayout();
    // Centres the mask on the 320 px width; the dialog frame is then stretched over the whole
    // page.
    m_imgHeaderMask.setXY(static_cast<int16_t>((320 - m_imgHeaderMask.getWidth()) / 2), 9);
    if (m_pDialog != nullptr) {
        m_pDialog->setXY(0, 0);
        m_pDialog->SetSize(getWidth(), getHeight());
    }
}

// With no model the track is 0, so the rose is drawn north-up.
int16_t MiniPageFlarm::GetTrack() const {
    const float fDeg = m_pModel != nullptr ? m_pModel->GetGpsTrack(false) : 0.0f;
    return static_cast<int16_t>(common::WholeDegrees(fDeg));
}

void MiniPageFlarm::UpdateUI() {
    // Without a model nothing is redrawn, not even the cross.
    if (m_pModel == nullptr) {
        return;
    }
    MiniPageView* pView = CurrentView();
    if (pView != nullptr) {
        pView->GetVario().SetPageName("Flarm");
        pView->ShowWind(false);
    }

    // While the menu is open only the dialog is refreshed, and the targets keep their last state.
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

    // Every status other than a 3D fix shows the cross, including the last-fix state.
    const bool bNoFix = m_pModel->GetGPSStatus() != model::sg3D;
    for (int k = 0; k < 2; ++k) {
        m_aLineNoFix[k].setVisible(bNoFix);
        m_aLineNoFix[k].invalidate();
    }

    const int16_t iTrack = GetTrack();

    // Compass letters on a circle inside the outer ring, turning with the track.
    PlaceCompassLetters(m_aTxtDir, m_iMaxCircR, m_iCompasLettersOffset, m_iCenterX, m_iCenterY, iTrack,
                        {&m_imgHeaderMask, pView != nullptr ? &pView->GetVario().GetNavboxPanel() : nullptr});

    // Clamped to the slots that exist: 25 targets draw 20, and a negative count draws none.
    int iCount = m_pModel->GetFlarmObjectsCount();
    iCount = iCount < 0 ? 0 : (iCount > c_iMaxObjects ? c_iMaxObjects : iCount);

    // The selection is tracked by id, because a target's index in the table can change between
    // refreshes.
    const uint32_t uiSelected = m_pModel->GetSelectedFlarmId();
    bool bSelFound = false;
    bool bSelShown = false;
    // Drawing the selected target also moves the line and highlight to it; the loop records its
    // index and whether it was in range.
    for (int i = 0; i < iCount; ++i) {
        const bool bShown = DrawFlarmObject(i);
        if (m_pModel->GetFlarmObject(i).m_uiId == uiSelected) {
            bSelFound = true;
            bSelShown = bShown;
            m_iSelectedFlarmInd = static_cast<int16_t>(i);
        }
    }
    // Slots beyond the count are hidden so that targets which left the table do not stay on
    // screen.
    for (int i = iCount; i < c_iMaxObjects; ++i) {
        m_aFlarmObjStroke[i].setVisible(false);
        m_aFlarmObj[i].setVisible(false);
        m_aFlarmObjStroke[i].invalidate();
    }

    // A selection that left the table falls back to the first target.
    if (!bSelFound && iCount > 0) {
        // With no targets the stored selection stays unchanged, and the line and highlight stay
        // hidden.
        m_pModel->SetSelectedFlarmId(m_pModel->GetFlarmObject(0).m_uiId);
        m_iSelectedFlarmInd = 0;
        bSelShown = DrawSelectedLine(0);
    }

    // The header follows the active object from the model, not necessarily the slot drawn in
    // yellow.
    SetHeader(GetPlaneType(m_pModel->GetActiveFlarmObject().m_iAircraftType));

    // Line and highlight only for a selected target drawn inside the range.
    m_lineSel.setVisible(bSelShown);
    // The line shows whenever the selected target is in range; the highlight shows only in select
    // mode.
    m_circleSelected.setVisible(m_bSelect && bSelShown);
    m_lineSel.invalidate();
    m_circleSelected.invalidate();
    m_background.invalidate();
}

// The distance comes from the north and east offsets and is converted into the user's unit, the
// same unit as the range.
bool MiniPageFlarm::GetObjectPlacement(int i, int& iX, int& iY, int16_t& iRotation) const {
    const model::AbstractModel::PFLAA& rObj = m_pModel->GetFlarmObject(i);
    const float fDist = common::GetDistance(rObj.m_iNorthRel, rObj.m_iEastRel);
    const float fDistUser = m_pModel->Convert(fDist, model::ucDistance, true);
    // The range and the distance in the same unit: the target is shown exactly when it
    // lies within the outer ring.
    const int iRange = m_uiZoom / 1000;
    // The negated comparison also rejects a distance that is not a number, so such a target stays
    // hidden.
    if (iRange <= 0 || !(fDistUser <= static_cast<float>(iRange))) {
        return false;
    }
    // Example: radius 120, range 3 and distance 1.5 give 120 * 1.5 / 3 = 60 px from the centre.
    const int iR = static_cast<int>(std::roundf(static_cast<float>(m_iMaxCircR) * fDistUser / static_cast<float>(iRange)));
    // The same own track feeds both the position and the rotation; for an own track of 350 and a
    // target track of 10 the rotation is (10 - 350 + 90) % 360 = -250.
    const int16_t iTrack = GetTrack();
    const int16_t iBearing = common::GetBearing(rObj.m_iNorthRel, rObj.m_iEastRel);
    // The bearing is taken relative to the own track, so a target straight ahead lands above the
    // centre, and iR becomes the offset from the centre.
    common::RotateTrack(iR, common::GetRelativeDir(iBearing, iTrack), iX, iY);
    iX += m_iCenterX;
    iY += m_iCenterY;
    // The shapes point along +x unturned; the C remainder may be negative.
    iRotation = static_cast<int16_t>((rObj.m_iTrack - iTrack + 90) % 360);
    return true;
}

// Invalidating before the move repaints the old place; iX and iY are left for the caller to mark
// the selection.
bool MiniPageFlarm::PlaceTarget(int i, int& iX, int& iY) {
    touchgfx::Shape<4>& rObj = m_aFlarmObj[i];
    touchgfx::Shape<4>& rStroke = m_aFlarmObjStroke[i];
    rObj.invalidate();
    rStroke.invalidate();
    int16_t iRotation = 0;
    const bool bShown = GetObjectPlacement(i, iX, iY, iRotation);
    if (bShown) {
        CenterTo(rStroke, iX, iY);
        CenterTo(rObj, iX, iY);
        rStroke.setAngle(iRotation);
        rObj.setAngle(iRotation);
    }
    // Out-of-range targets are hidden here, with their last position left unchanged.
    rStroke.setVisible(bShown);
    rObj.setVisible(bShown);
    return bShown;
}

// The old line and highlight areas are invalidated before the move so their previous places are
// redrawn.
void MiniPageFlarm::MarkSelected(int iX, int iY) {
    m_lineSel.invalidate();
    m_lineSel.setLine(static_cast<float>(m_iCenterX), static_cast<float>(m_iCenterY), static_cast<float>(iX),
                      static_cast<float>(iY));
    m_circleSelected.invalidate();
    m_circleSelected.setXY(static_cast<int16_t>(iX - c_iSelR), static_cast<int16_t>(iY - c_iSelR));
}

// Rejects an index beyond the slots or the model's current count, so no table entry is read that
// isn't there.
bool MiniPageFlarm::DrawFlarmObject(int i) {
    if (m_pModel == nullptr || i < 0 || i >= c_iMaxObjects || i >= m_pModel->GetFlarmObjectsCount()) {
        return false;
    }
    int iX = 0;
    int iY = 0;
    if (!PlaceTarget(i, iX, iY)) {
        return false;
    }
    const model::AbstractModel::PFLAA& rData = m_pModel->GetFlarmObject(i);
    // Picks the altitude colour on every call, so a target that is no longer selected drops its
    // yellow painter.
    SetObjectColor(static_cast<uint8_t>(i), rData.m_iVerticalRel);
    // The selected target's yellow painter replaces the altitude colour just chosen.
    if (rData.m_uiId == m_pModel->GetSelectedFlarmId()) {
        m_aFlarmObj[i].setPainter(m_painterSel);
        MarkSelected(iX, iY);
    }
    m_aFlarmObjStroke[i].invalidate();
    m_aFlarmObj[i].invalidate();
    return true;
}

// Used when the selection falls back to the first target, which the loop above drew without
// marking it.
bool MiniPageFlarm::DrawSelectedLine(uint8_t i) {
    if (m_pModel == nullptr || static_cast<int>(i) >= m_pModel->GetFlarmObjectsCount() || i >= c_iMaxObjects) {
        return false;
    }
    m_lineSel.invalidate();
    m_circleSelected.invalidate();
    int iX = 0;
    int iY = 0;
    if (!PlaceTarget(i, iX, iY)) {
        // Beyond the range: selected, but nothing marks a stale place.
        m_lineSel.setVisible(false);
        m_circleSelected.setVisible(false);
        return false;
    }
    // Same marking as in DrawFlarmObject, but without the altitude colour being chosen again
    // first.
    m_aFlarmObj[i].setPainter(m_painterSel);
    MarkSelected(iX, iY);
    m_aFlarmObjStroke[i].invalidate();
    m_aFlarmObj[i].invalidate();
    m_lineSel.invalidate();
    m_circleSelected.invalidate();
    return true;
}

// Example: +25 m uses the above painter, -19 m the same-altitude painter, and -20 m the below
// painter.
void MiniPageFlarm::SetObjectColor(uint8_t i, int16_t iRelAlt) {
    if (i >= c_iMaxObjects) {
        return;
    }
    const int iAlt = iRelAlt;
    // The band is open at 20, so exactly 20 m above or below already counts as different.
    if (std::abs(iAlt) < c_iSameAltitude) {
        m_aFlarmObj[i].setPainter(m_samePainter);
    } else if (iAlt > 0) {
        m_aFlarmObj[i].setPainter(m_abovePainter);
    } else {
        m_aFlarmObj[i].setPainter(m_bellowPainter);
    }
}

// The returned text points either into m_flarmInfo or to a fixed literal, so the next call may
// overwrite it.
const char* MiniPageFlarm::GetPlaneType(int8_t iAcftType) {
    // The identity record of the selected target, when it is in the table.
    const uint32_t uiId = m_pModel != nullptr ? m_pModel->GetSelectedFlarmId() : 0;
    // The identity record is searched only when the active object is the selected one.
    if (uiId != 0 && m_pModel->GetActiveFlarmObject().m_uiId == uiId) {
        m_flarmInfo.Clear();
        if (m_pModel->SearchForFlarmInfo(uiId, m_flarmInfo)) {
            // Forcing the last byte to the terminator keeps the returned text inside the record's
            // buffer.
            m_flarmInfo.m_acType[sizeof(m_flarmInfo.m_acType) - 1] = '\0';
            return m_flarmInfo.m_acType;
        }
    }
    // Codes 0 and 10 and any code above 13 give "---".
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

// Select mode takes priority over zoom edit; false lets the caller handle the knob.
bool MiniPageFlarm::HandleKnob1(bool bCW) {
    if (IsMenuMode()) {
        return m_pDialog->HandleKnob1(bCW);
    }
    const int iCount = m_pModel != nullptr ? m_pModel->GetFlarmObjectsCount() : 0;
    // Example with 3 targets: clockwise from index 2 wraps to 0, and counter-clockwise from 0
    // wraps to 2; a selection not found in the table restarts at 0.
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
        // The dial's column shows the selected target: it follows in the same frame.
        MiniPageView* pView = CurrentView();
        if (pView != nullptr) {
            pView->GetVario().UpdateNavbox(0);
        }
        return true;
    }
    // The range is stepped only while its number is being edited.
    if (m_bZoomSet) {
        StepZoom(bCW);
        return true;
    }
    return false;
}

// OK is always consumed: it either ends the zoom edit or toggles select mode.
bool MiniPageFlarm::HandleOk() {
    if (IsMenuMode()) {
        return m_pDialog->HandleOk();
    }
    // Ending the edit writes the range only to the settings in memory.
    if (m_bZoomSet) {
        ShowZoomEdit(false);
        // Into the settings in memory; the file follows with the next save.
        set::AbstractSettings* pSettings = m_pModel != nullptr ? m_pModel->GetSettings() : nullptr;
        if (pSettings != nullptr) {
            pSettings->GetUser().SetFlarmZoom(m_uiZoom);
        }
    } else if (m_pModel != nullptr && m_pModel->GetFlarmObjectsCount() > 0) {
        // Select mode toggles only while there are targets to step through.
        m_bSelect = !m_bSelect;
        Update(0);
    }
    return true;
}

// Ignored while the menu is already open.
bool MiniPageFlarm::HandleLongPressOk() {
    if (IsMenuMode()) {
        return true;
    }
    if (m_pDialog != nullptr) {
        // The options dialog is put into the shared frame before the frame is shown.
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

// The frame's visibility and the model's menu mode are switched together, so IsMenuMode and what
// is on screen agree.
void MiniPageFlarm::SetDialogMode(bool bDialog) {
    ShowDialogFrame(bDialog);
    if (m_pModel != nullptr) {
        m_pModel->SetMenuMode(bDialog);
    }
    invalidate();
}

// Leaving the menu saves the settings and then reloads the range, so any range change made in the
// menu takes effect.
void MiniPageFlarm::HandleExit() {
    SetDialogMode(false);
    set::AbstractSettings* pSettings = m_pModel != nullptr ? m_pModel->GetSettings() : nullptr;
    if (pSettings != nullptr) {
        m_pModel->SaveSettings(true);
        SetZoom(ValidZoom(pSettings->GetUser().GetFlarmZoom()));
    }
}

// Any item chosen in the menu starts zoom edit; the menu and index are not read.
void MiniPageFlarm::HandleDialogSelect(menu::AbstractMenu*, int) {
    ShowZoomEdit(true);
    SetDialogMode(false);
    Update(0);
}

void MiniPageFlarm::HandleItemSelect(menu::AbstractMenu*, int) {}

void MiniPageFlarm::Activate() {}

}  // namespace page
