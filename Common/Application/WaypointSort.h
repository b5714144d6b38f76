// Nearest-point ordering of the points of a database: distances from the
// glider computed a bounded number of points per step, then the nearest ones
// brought into order; and the filtered, alphabetical lists for selection.
#pragma once

#include <cstdint>
#include <vector>

#include "Common/Map/FlatEarth.h"
#include "Common/Route/Country.h"

namespace data {

class Waypoint;

class WaypointSortItem {
public:
    // Location of an item that has not been matched against a search text.
    static constexpr int c_iNoLocation = 10000;

    WaypointSortItem();
    WaypointSortItem(const Waypoint* pWpt, float fDist, float fCourse);

    void Set(const Waypoint* pWpt, float fDist, float fCourse);

    const Waypoint* GetWaypoint() const { return m_pWpt; }
    float GetDistance() const { return m_fDist; }
    void SetDistance(float fDist) { m_fDist = fDist; }
    float GetCourse() const { return m_fCourse; }
    void SetCourse(float fCourse) { m_fCourse = fCourse; }
    int GetLocation() const { return m_iSubstringLoc; }
    void SetLocation(int iLoc) { m_iSubstringLoc = iLoc; }

private:
    const Waypoint* m_pWpt;
    float m_fDist;
    float m_fCourse;
    int m_iSubstringLoc;
};

typedef std::vector<WaypointSortItem> ConWaypointSortItem;

// Each is true when the first item goes before the second.
bool CompareDistance(const WaypointSortItem& a, const WaypointSortItem& b);
// Landable points (airfields, and turnpoints of an airfield or outlanding
// style) first, each group by distance.
bool CompareDistanceLandable(const WaypointSortItem& a, const WaypointSortItem& b);
// The smaller search location first, then the name (at most 16 characters).
bool CompareAlpha(const WaypointSortItem& a, const WaypointSortItem& b);

// Points within 90 degrees of a preferred course first, each group by distance.
class CompareDistanceCourse {
public:
    explicit CompareDistanceCourse(float fCourse = -1.0f) : m_fCourse(fCourse) {}

    bool operator()(const WaypointSortItem& siA, const WaypointSortItem& siB) const;

    float GetCourse() const { return m_fCourse; }
    void SetCourse(float fCourse) { m_fCourse = fCourse; }
    // The course lies in 0..2pi; -1 means none.
    bool IsCourse() const;

private:
    bool IsOnCourse(const WaypointSortItem& si) const;

    float m_fCourse;
};

class WaypointSort {
public:
    enum State {
        sIdle = 0,
        sSorting = 1,
        sDone = 2
    };

    // Nearest items brought into order by default.
    static constexpr int32_t c_iDefaultSortCount = 30;
    // Distances computed per step.
    static constexpr int32_t c_iStepCount = 100;

    WaypointSort();
    WaypointSort(const WaypointSort&) = default;
    WaypointSort& operator=(const WaypointSort&) = default;

    void Clear();

    // The owner fills the list with items of distance 0 and course 0.
    ConWaypointSortItem& GetCon() { return m_con; }
    const ConWaypointSortItem& GetCon() const { return m_con; }

    State GetState() const { return m_eState; }
    int32_t GetSortCount() const { return m_iSortCount; }
    const common::FlatEarth& GetOrigin() const { return m_fe; }

    // False while sorting or with an empty list; iCount below 1 orders the
    // whole list.
    bool Start(int32_t iCount, float fLon, float fLat, float fCourse);
    // One step; true while more steps are needed.
    bool Continue(bool bIgnoreNonLandable);
    // Starts a new sort without course unless sorting or the position lies
    // within fCrit metres of the last sort position.
    bool UpdateSort(int32_t iCount, float fLon, float fLat, float fCrit);
    // The items that pass the filters, ordered by CompareAlpha; returns the count.
    int32_t GetFilteredSort(ConWaypointSortItem& v, const char* pcName, const char* pcICAO,
                            route::Country eC, bool bTpCodeSort) const;

private:
    ConWaypointSortItem m_con;
    State m_eState;
    CompareDistanceCourse m_cds;
    int32_t m_iSortCount;
    common::FlatEarth m_fe;
    int32_t m_i;
};

}  // namespace data
