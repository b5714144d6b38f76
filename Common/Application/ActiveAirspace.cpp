/*
 * Rates the airspace zones near the aircraft for warnings. Update fetches the candidate zones
 * again when forced, when the database or its change count differs from the one the items were
 * taken from, or after more than 5000 m of travel from the projection origin. It then measures
 * every zone that warns for its class or type with Item::Calculate and sorts the list so the
 * highest penalty factor comes first. Calculate turns each outline into metres around the origin
 * through ConvertDigToRM, using the offsets and scaled cosine that Reselect stores, in one scratch
 * polygon shared by all items. The first two zones with a warning level form the warned list.
 */
#include "Common/Application/ActiveAirspace.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "Common/Application/CommonSettings.h"
#include "Common/MathEx.h"
#include "Common/SphereNavigation.h"

namespace data {

namespace {

// Radius handed to GetZones until SetActiveRadius sets another.
const float c_fDefaultActiveRadius = 15000.0f;
// Travel after which the candidate zones are fetched again, metres.
const float c_fReselectDistance = 5000.0f;
// Capacity reserved once in the shared outline.
const int c_iScratchPoints = 1000;
// Only this many zones from the top of the sorted list can enter the warned list.
const size_t c_uiWarnedZones = 2;
// Metres beyond any distance on earth; keeps the outline arithmetic in range.
const int64_t c_iMaxMetres = int64_t(1) << 29;

// Clamps to ±2^29 before narrowing, so 3e9 becomes 536870912 instead of wrapping in 32 bits.
int32_t Limit(int64_t i) {
    return static_cast<int32_t>(std::min(std::max(i, -c_iMaxMetres), c_iMaxMetres));
}

// Truncation toward zero; NaN gives 0 and far values are limited.
int32_t TruncMetres(float f) {
    // NaN is the only value that is unequal to itself.
    if (!(f == f)) {
        return 0;
    }
    const float fMax = static_cast<float>(c_iMaxMetres);
    // The clamp keeps the value inside the int32 range, where the float-to-integer conversion is
    // defined.
    return static_cast<int32_t>(std::min(std::max(f, -fMax), fMax));
}

}  // namespace

// Created by the first Item constructed and shared by every item after that.
std::unique_ptr<gui::Polygon> ActiveAirspace::Item::s_ppgM;

// ---------------------------------------------------------------------------
// Item

ActiveAirspace::Item::Item(const Zone* pZone)
    : m_pZone(pZone),
      m_fNearLon(0.0f),
      m_fNearLat(0.0f),
      m_iHorDistance(0),
      m_iVerDistance(0),
      m_uiRelPos(0),
      m_fFactor(0.0f) {
    if (!s_ppgM) {
        s_ppgM.reset(new gui::Polygon());
        s_ppgM->Reserve(c_iScratchPoints);
    }
}

// A zone that does not warn gets factor 0, while every measured zone gets a positive factor, so
// the sort puts it behind them and it never reaches the warned list.
void ActiveAirspace::Item::SetInactive() {
    m_fNearLon = 0.0f;
    m_fNearLat = 0.0f;
    m_iHorDistance = 0;
    m_iVerDistance = 0;
    m_uiRelPos = 0;
    m_fFactor = 0.0f;
}

void ActiveAirspace::Item::Calculate(const ActiveAirspace* pAA, const gui::Point& ptX, float fLon, float fLat,
                                     float fAlt) {
    assert(pAA != 0 && m_pZone != 0);
    m_uiRelPos = m_pZone->GetRelativePosition(fLon, fLat, fAlt);

    const gui::Polygon& pg = m_pZone->GetPolygon();
    gui::Polygon& pgM = *s_ppgM;
    // The scratch outline is overwritten for each zone, so its contents hold only during this
    // call.
    pgM.Resize(pg.GetCount());
    for (int i = 0; i < pg.GetCount(); ++i) {
        pAA->ConvertDigToRM(pg[i], pgM[i]);
    }
    int64_t iSqDis = 0;
    // The aircraft point ptX is in the same metre frame, so the square root of the squared
    // distance is metres: 9000000 gives 3000.
    const gui::Point ptNear = pgM.GetNearestPoint(ptX, &iSqDis);
    m_iHorDistance = static_cast<int32_t>(std::sqrt(static_cast<double>(iSqDis)));
    pAA->GetFlatEarth().GetWGSFromFlat(static_cast<float>(ptNear.GetX()), static_cast<float>(ptNear.GetY()),
                                       m_fNearLon, m_fNearLat);

    const int32_t a = TruncMetres(fAlt);
    int iFloor = 0;
    int iCeiling = 0;
    m_pZone->GetVerticalLimits(iFloor, iCeiling);
    // Below the floor the distance is up to the floor. Inside the band it is the nearer limit:
    // floor 1000 and ceiling 2500 at 1800 give min(700, 800) = 700. Otherwise it is the distance
    // down to the ceiling.
    if ((m_uiRelPos & Zone::rpBelow) != 0) {
        m_iVerDistance = iFloor - a;
    } else if ((m_uiRelPos & Zone::rpVerInside) != 0) {
        m_iVerDistance = std::min(iCeiling - a, a - iFloor);
    } else {
        m_iVerDistance = a - iCeiling;
    }
    // The rounded and the truncated altitude can disagree by a metre at a limit.
    m_iVerDistance = std::max(m_iVerDistance, 0);

    // Each curve gives 2 at the border. For example, outside at 1200 m horizontally and at 0 m
    // vertically gives 1/(0.5 + 0.5) = 1 times 2 = 2, which is at least 1.5 and so an alert.
    m_fFactor = CalcPenaltyHor(static_cast<float>(m_iHorDistance), (m_uiRelPos & Zone::rpHorInside) != 0) *
                CalcPenaltyVer(static_cast<float>(m_iVerDistance), (m_uiRelPos & Zone::rpVerInside) != 0);
}

float ActiveAirspace::Item::CalcPenaltyHor(float fX, bool bInside) {
    if (bInside) {
        // Inside, 1 + 1/(1 + x/1200) falls from 2 toward 1. Outside, 1/(0.5 + x/2400) gives 2 at
        // the border, 1 at 1200 m and 0.5 at 3600 m.
        return 1.0f / (fX * 0.00083333335f + 1.0f) + 1.0f;
    }
    return 1.0f / (fX * 0.00041666668f + 0.5f);
}

float ActiveAirspace::Item::CalcPenaltyVer(float fX, bool bInside) {
    // Same shape with scales of 200 m and 400 m: inside at 200 m gives 1.5, and outside at 200 m
    // gives 1.
    if (bInside) {
        return 1.0f / (fX * 0.005f + 1.0f) + 1.0f;
    }
    return 1.0f / (fX * 0.0025f + 0.5f);
}

bool ActiveAirspace::Item::IsClose() const {
    return m_fFactor >= 0.9f;
}

bool ActiveAirspace::Item::IsVeryClose() const {
    return m_fFactor >= 1.5f;
}

ActiveAirspace::WarningLevel ActiveAirspace::Item::GetWarningLevel() const {
    if (IsVeryClose()) {
        return wlAlert;
    }
    if (IsClose()) {
        return wlCaution;
    }
    return wlNoWarning;
}

bool ActiveAirspace::Item::Compare(const Item& a, const Item& b) {
    return a.m_fFactor > b.m_fFactor;
}

// ---------------------------------------------------------------------------
// ActiveAirspace

ActiveAirspace::ActiveAirspace(const Airspace* pAS)
    : m_pAS(pAS),
      m_iX0(0),
      m_iY0(0),
      m_iNCosLat(0),
      m_fActiveRadius(c_fDefaultActiveRadius),
      m_pSelectedAS(nullptr),
      m_uiSelectedChange(0) {
    Clear();
    m_vActOld.reserve(3);
    m_vActNew.reserve(3);
}

void ActiveAirspace::Clear() {
    m_vZone.clear();
    m_fe.SetOrigin(0.0f, 0.0f);
    m_iX0 = 0;
    m_iY0 = 0;
    m_iNCosLat = 0;
    m_pSelectedAS = nullptr;
    m_uiSelectedChange = 0;
}

void ActiveAirspace::SetDefaultActiveRadius() {
    m_fActiveRadius = c_fDefaultActiveRadius;
}

const ActiveAirspace::Item& ActiveAirspace::GetItem(int i) const {
    assert(i >= 0 && i < GetItemCount());
    return m_vZone[static_cast<size_t>(i)];
}

bool ActiveAirspace::GetItem(int i, Item& item) const {
    const Item* p = GetItemPtr(i);
    if (p == nullptr) {
        return false;
    }
    item = *p;
    return true;
}

const ActiveAirspace::Item* ActiveAirspace::GetItemPtr(int i) const {
    if (i < 0 || i >= GetItemCount()) {
        return nullptr;
    }
    return &m_vZone[static_cast<size_t>(i)];
}

void ActiveAirspace::ConvertDigToRM(const gui::Point& ptDig, gui::Point& ptRM) const {
    // m_iNCosLat is cos(lat) scaled by 2^32, so the multiply and the 32-bit shift scale east by
    // the cosine in integers: cos 0.5 is stored as 2147483648 and turns 1000 into 500. The offsets
    // then shift the point to the projection origin.
    const int64_t iX = ((m_iNCosLat * ptDig.GetX()) >> 32) + m_iX0;
    const int64_t iY = static_cast<int64_t>(ptDig.GetY()) + m_iY0;
    ptRM.Set(Limit(iX), Limit(iY));
}

void ActiveAirspace::Reselect(float fLon, float fLat, int iHideAbove) {
    // The origin moves to the aircraft here, and Update measures the reselect distance from this
    // point.
    m_fe.SetOrigin(fLon, fLat);
    m_vZone.clear();
    m_pSelectedAS = m_pAS;
    // Remembered so Update can tell when the database has changed under the held zone pointers.
    m_uiSelectedChange = (m_pAS != nullptr) ? m_pAS->GetChangeCount() : 0;
    const float fCos = std::cos(fLat);
    if (m_pAS != nullptr) {
        ConPZone vZone;
        m_pAS->GetZones(fLon, fLat, m_fActiveRadius, vZone);
        for (const Zone* pZone : vZone) {
            // Zones that IsBelow rejects for the hide-above limit never become items.
            if (pZone->IsBelow(iHideAbove)) {
                m_vZone.push_back(Item(pZone));
            }
        }
        m_iX0 = common::Round(fCos * common::c_fEarthRadius * common::AngleDifferencePiPi(m_pAS->GetLonC(), fLon));
        m_iY0 = common::Round(common::c_fEarthRadius * common::AngleDifferencePiPi(m_pAS->GetLatC(), fLat));
    } else {
        m_iX0 = 0;
        m_iY0 = 0;
    }
    // A NaN latitude leaves the scale at 0, so every converted x is just the east offset.
    m_iNCosLat = (fCos == fCos) ? static_cast<int64_t>(static_cast<double>(fCos) * 4294967296.0) : 0;
}

void ActiveAirspace::Update(float fLon, float fLat, float fAlt, common::JulianDay jdDate, int32_t iTime,
                            settings::SettingsAirspace* pSet, bool bForceUpdate, bool /*bSound*/,
                            float fElevation) {
    assert(pSet != 0);
    const int iLimit = pSet->GetHideAbove();
    // Zone pointers held from a database that has changed since are stale.
    const bool bStale = m_pAS != m_pSelectedAS ||
                        (m_pAS != nullptr && m_pAS->GetChangeCount() != m_uiSelectedChange);
    // The distance is taken from the origin of the last reselect, so a flight that stays within
    // 5000 m of it keeps the same candidates.
    if (bForceUpdate || bStale || m_fe.GetDistanceFromWGS(fLon, fLat) > c_fReselectDistance) {
        Reselect(fLon, fLat, iLimit);
    }

    float fEast = 0.0f;
    float fNorth = 0.0f;
    m_fe.GetFlatFromWGS(fLon, fLat, fEast, fNorth);
    // The aircraft position in metres from the origin, clamped like the outline points so both use
    // the same range.
    const gui::Point ptX(Limit(common::Round(fEast)), Limit(common::Round(fNorth)));

    for (Item& item : m_vZone) {
        const Zone* pZone = item.GetZone();
        // A zone warns when either its class or its type is enabled in the settings, unless its
        // own schedule disables warning at this date and time.
        const bool bWarn = (pSet->GetWarning(pZone->GetClass()) || pSet->GetWarning(pZone->GetType())) &&
                           !pZone->IsWarningDisabled(jdDate, iTime);
        if (!bWarn) {
            item.SetInactive();
            continue;
        }
        Zone::SetElevation(TruncMetres(fElevation));
        item.Calculate(this, ptX, fLon, fLat, fAlt);
    }
    // Compare is a strict greater-than, and stable_sort keeps zones with equal factors in their
    // fetch order.
    std::stable_sort(m_vZone.begin(), m_vZone.end(), Item::Compare);

    m_vActNew.clear();
    // The list is sorted in descending order, so the first zone without a warning level ends the
    // search.
    for (size_t i = 0; i < m_vZone.size() && i < c_uiWarnedZones; ++i) {
        if (m_vZone[i].GetWarningLevel() <= wlNoWarning) {
            break;
        }
        m_vActNew.push_back(m_vZone[i].GetZone()->GetSignature());
    }
    // Nothing acts on a newly warned zone yet; the list is kept for the next update.
    m_vActOld = m_vActNew;
}

}  // namespace data
