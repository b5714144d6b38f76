/*
 * Orders the items of a waypoint database around a position in two phases: Start fixes the origin,
 * the count and an optional course, then repeated Continue calls compute distance and bearing for
 * up to c_iStepCount items each and, once all are done, sort the list with one of three
 * comparators and mark it done. UpdateSort restarts only after the position has moved more than a
 * given distance. GetFilteredSort separately copies the items passing ICAO, country and name
 * filters into a caller's list, ordered by match location and name. Items point to waypoints held
 * elsewhere; the owner fills the list through GetCon.
 */
#include "Common/Application/WaypointSort.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "Common/Application/Turnpoint.h"
#include "Common/Application/Waypoint.h"
#include "Common/MathEx.h"

namespace data {

namespace {

// Characters of a waypoint name.
const size_t c_uiNameLen = 16;

// Airfields and points of unknown type count as landable; a turnpoint only when the object is a
// Turnpoint that reports IsAirfield.
bool IsLandable(const Waypoint* pWpt) {
    if (pWpt->GetObjectType() != Waypoint::otTurnpoint) {
        return true;
    }
    // The object type is stored data; trust only the real type of the object.
    const Turnpoint* pTp = dynamic_cast<const Turnpoint*>(pWpt);
    return pTp != nullptr && pTp->IsAirfield();
}

bool BeginsWith(const char* pS, const char* pcPrefix) {
    // An empty prefix matches every text.
    return std::strncmp(pS, pcPrefix, std::strlen(pcPrefix)) == 0;
}

}  // namespace

// ---------------------------------------------------------------------------

WaypointSortItem::WaypointSortItem()
    : m_pWpt(nullptr), m_fDist(0.0f), m_fCourse(0.0f), m_iSubstringLoc(c_iNoLocation) {}

WaypointSortItem::WaypointSortItem(const Waypoint* pWpt, float fDist, float fCourse)
    : m_pWpt(pWpt), m_fDist(fDist), m_fCourse(fCourse), m_iSubstringLoc(c_iNoLocation) {}

void WaypointSortItem::Set(const Waypoint* pWpt, float fDist, float fCourse) {
    m_pWpt = pWpt;
    m_fDist = fDist;
    m_fCourse = fCourse;
}

bool CompareDistance(const WaypointSortItem& a, const WaypointSortItem& b) {
    return a.GetDistance() < b.GetDistance();
}

// Two non-landable items compare equal both ways, so their order among themselves is left to the
// algorithm; a landable point at 9 km goes before a non-landable one at 1 km.
bool CompareDistanceLandable(const WaypointSortItem& a, const WaypointSortItem& b) {
    const bool bA = IsLandable(a.GetWaypoint());
    const bool bB = IsLandable(b.GetWaypoint());
    if (bA && bB) {
        return a.GetDistance() < b.GetDistance();
    }
    return bA && !bB;
}

// Items never matched keep c_iNoLocation (10000) and so follow every matched one; a match at
// offset 0 precedes one at offset 3 whatever the names.
bool CompareAlpha(const WaypointSortItem& a, const WaypointSortItem& b) {
    if (a.GetLocation() != b.GetLocation()) {
        return a.GetLocation() < b.GetLocation();
    }
    return std::strncmp(a.GetWaypoint()->GetName(), b.GetWaypoint()->GetName(), c_uiNameLen) < 0;
}

bool CompareDistanceCourse::IsCourse() const {
    // The value -1 set by Clear and UpdateSort lies outside this range, which turns course
    // ordering off.
    return common::IsInRange(0.0f, common::c_f2Pi, m_fCourse);
}

bool CompareDistanceCourse::IsOnCourse(const WaypointSortItem& si) const {
    // On course when the item's bearing differs from the preferred course by less than 90 degrees
    // after wrapping into -pi..pi; course 350 and bearing 10 degrees differ by 20 and count as on
    // course.
    return std::fabs(common::AngleDifferencePiPi(si.GetCourse(), m_fCourse)) < common::c_fPi / 2.0f;
}

bool CompareDistanceCourse::operator()(const WaypointSortItem& siA, const WaypointSortItem& siB) const {
    const bool bA = IsOnCourse(siA);
    const bool bB = IsOnCourse(siB);
    if (bA && bB) {
        return siA.GetDistance() < siB.GetDistance();
    }
    return bA && !bB;
}

// ---------------------------------------------------------------------------

WaypointSort::WaypointSort()
    : m_con(), m_eState(sIdle), m_cds(), m_iSortCount(c_iDefaultSortCount), m_fe(), m_i(0) {}

void WaypointSort::Clear() {
    m_con.clear();
    m_eState = sIdle;
    m_cds.SetCourse(-1.0f);
    m_iSortCount = c_iDefaultSortCount;
    m_fe.SetOrigin(0.0f, 0.0f);
    m_i = 0;
}

// A sort in progress cannot be restarted. An iCount of 0 or below stays at or below 0 after the
// min and selects a full sort in Continue.
bool WaypointSort::Start(int32_t iCount, float fLon, float fLat, float fCourse) {
    if (m_eState == sSorting || m_con.empty()) {
        return false;
    }
    m_iSortCount = std::min(iCount, static_cast<int32_t>(m_con.size()));
    m_fe.SetOrigin(fLon, fLat);
    m_cds.SetCourse(fCourse);
    m_eState = sSorting;
    m_i = 0;
    return true;
}

bool WaypointSort::Continue(bool bIgnoreNonLandable) {
    if (m_eState != sSorting) {
        return false;
    }
    const int32_t iSize = static_cast<int32_t>(m_con.size());
    // Distance phase: 250 items take three calls computing 100, 100 and 50 entries, each returning
    // true; the fourth call sorts and returns false.
    if (m_i < iSize) {
        const int32_t iEnd = std::min(m_i + c_iStepCount, iSize);
        for (; m_i < iEnd; ++m_i) {
            WaypointSortItem& si = m_con[m_i];
            const Waypoint* pWpt = si.GetWaypoint();
            float fBear = 0.0f;
            float fDist = 0.0f;
            // Bearing and distance run from the origin set by Start to each waypoint.
            m_fe.GetBearingDistanceFromWGS(pWpt->GetLongitude(), pWpt->GetLatitude(), fBear, fDist,
                                           false);
            // A damaged position must not break the ordering: it goes last.
            if (!std::isfinite(fDist) || !std::isfinite(fBear)) {
                fDist = std::numeric_limits<float>::infinity();
                fBear = 0.0f;
            }
            si.SetDistance(fDist);
            si.SetCourse(fBear);
        }
        return true;
    }

    // The list may have been refilled since Start: never order beyond its end.
    // Landable points come first whenever they are asked for, also when the
    // whole list is ordered.
    const int32_t iCount = std::min(m_iSortCount, iSize);
    // partial_sort orders only the first iCount items; those from itMiddle on stay in unspecified
    // order. A course given to Start takes precedence over bIgnoreNonLandable.
    if (iCount > 0) {
        const ConWaypointSortItem::iterator itMiddle = m_con.begin() + iCount;
        if (m_cds.IsCourse()) {
            std::partial_sort(m_con.begin(), itMiddle, m_con.end(), m_cds);
        } else if (bIgnoreNonLandable) {
            std::partial_sort(m_con.begin(), itMiddle, m_con.end(), CompareDistanceLandable);
        } else {
            std::partial_sort(m_con.begin(), itMiddle, m_con.end(), CompareDistance);
        }
    } else if (m_cds.IsCourse()) {
        std::sort(m_con.begin(), m_con.end(), m_cds);
    } else if (bIgnoreNonLandable) {
        std::sort(m_con.begin(), m_con.end(), CompareDistanceLandable);
    } else {
        std::sort(m_con.begin(), m_con.end(), CompareDistance);
    }
    // Further calls return false at once until Start is called again.
    m_eState = sDone;
    return false;
}

bool WaypointSort::UpdateSort(int32_t iCount, float fLon, float fLat, float fCrit) {
    if (m_eState == sSorting) {
        return false;
    }
    // Measured from the origin of the last Start: with fCrit 500, a move of 300 m keeps the
    // current order. After Clear that origin is 0,0.
    if (m_fe.GetDistanceFromWGS(fLon, fLat) <= fCrit) {
        return false;
    }
    return Start(iCount, fLon, fLat, -1.0f);
}

int32_t WaypointSort::GetFilteredSort(ConWaypointSortItem& v, const char* pcName, const char* pcICAO,
                                      route::Country eC, bool bTpCodeSort) const {
    v.clear();
    // A null or empty ICAO text turns the code filter off.
    const bool bICAO = pcICAO != nullptr && pcICAO[0] != '\0';
    for (const WaypointSortItem& si : m_con) {
        const Waypoint* pWpt = si.GetWaypoint();
        // With an ICAO text, airfields are judged only by their code prefix and skip the country
        // and name filters; the base Waypoint's GetCode returns an empty text, which never begins
        // with a non-empty code.
        if (pWpt->GetObjectType() == Waypoint::otAirfield && bICAO) {
            if (BeginsWith(pWpt->GetCode(), pcICAO)) {
                v.push_back(si);
            }
            continue;
        }
        // User-defined points always pass, keeping their stored location.
        if (pWpt->IsUserDefined()) {
            v.push_back(si);
            continue;
        }
        if (eC != route::cUnknown && pWpt->GetCountry() != eC) {
            continue;
        }
        WaypointSortItem item = si;
        // A null name leaves the location as stored; an empty name puts every point at location 0;
        // otherwise the location is the case-sensitive offset of the first occurrence, so "PEN" in
        // "ALPEN" gives 2.
        if (pcName != nullptr) {
            if (pcName[0] == '\0') {
                item.SetLocation(0);
            } else {
                const char* pcText = bTpCodeSort ? pWpt->GetCode() : pWpt->GetName();
                const char* pcFound = std::strstr(pcText, pcName);
                if (pcFound == nullptr) {
                    continue;
                }
                item.SetLocation(static_cast<int>(pcFound - pcText));
            }
        }
        v.push_back(item);
    }
    // stable_sort keeps the order of m_con among items with equal location and name.
    std::stable_sort(v.begin(), v.end(), CompareAlpha);
    return static_cast<int32_t>(v.size());
}

}  // namespace data
