// The full task model: turnpoints from take-off to landing with one zone for
// every point from start to finish, the derived bounding box, zone
// orientations and task type, and the task distances for a glider position,
// assigned-area targets included.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "Common/Application/ObsZone.h"
#include "Common/Application/Turnpoint.h"

namespace file {
class AbstractFile;
}

namespace data {

typedef std::vector<Turnpoint> ConTurnpoint;
typedef std::vector<ObsZone> ConObsZone;

class Task {
public:
    enum TaskType {
        ttOutAndReturn = 0,
        ttTriangle = 1,
        ttFAITriangle = 2,
        ttGeneral = 3
    };

    // (longitude, latitude) in radians.
    typedef std::pair<float, float> Coor;
    typedef std::vector<Coor> ConCoor;

    static constexpr int c_iNameSize = 12;
    static constexpr int c_iMinPoints = 4;
    static constexpr uint16_t c_uiVersion = 3;
    // Distance and bearing of a leg whose points are not set.
    static constexpr float c_fNoDistance = -100000.0f;
    static constexpr float c_fNoBearing = -999.9f;

    Task();
    Task(const Task& o);
    Task& operator=(const Task& o);

    void Initialize(int iTps);
    bool operator==(const Task& o) const;
    bool operator!=(const Task& o) const { return !(*this == o); }

    bool Write(file::AbstractFile& f) const;
    // False, with the task unchanged, for another version or a record that is
    // cut short or inconsistent.
    bool Read(file::AbstractFile& f);

    void SetName(const char* pcName);
    const char* GetName() const { return m_acName; }
    uint32_t GetTimeLimit() const { return m_uiTimeLimit; }
    void SetTimeLimit(uint32_t ui) { m_uiTimeLimit = ui; }
    bool Is1000Below() const { return m_b1000Below; }
    void Set1000Below(bool b) { m_b1000Below = b; }
    float GetMinFinishAlt() const { return m_fMinFinishAlt; }
    void SetMinFinishAlt(float f) { m_fMinFinishAlt = f; }
    TaskType GetType() const { return m_eTaskType; }

    // --- Positions ---------------------------------------------------------

    int GetTurnpointCount() const { return static_cast<int>(m_vTurnpoint.size()); }
    int GetStartPos() const { return 1; }
    int GetFinishPos() const { return GetTurnpointCount() - 2; }
    int GetLandingPos() const { return GetTurnpointCount() - 1; }
    int GetLegCount() const { return GetTurnpointCount() - 3; }
    bool IsTakeoff(int iPos) const { return iPos == 0; }
    bool IsStart(int iPos) const { return iPos == 1; }
    bool IsFinish(int iPos) const { return iPos == GetFinishPos(); }
    bool IsLanding(int iPos) const { return iPos == GetLandingPos(); }
    bool IsTurnpoint(int iPos) const { return iPos >= 2 && iPos < GetFinishPos(); }
    // iPos - 2 when that is a leg, else -1.
    int GetLegIndex(int iPos) const;
    // "T:", "S:", "F:", "L:" or the turnpoint number; valid until the next call.
    const char* GetTurnpointPrefix(int iPos) const;
    bool IsValid() const { return GetTurnpointCount() > 3; }
    bool IsSet() const;
    bool IsCompletelySet() const;

    // --- Editing -----------------------------------------------------------

    const Turnpoint* GetTurnpoint(int iPos) const;
    bool SetTurnpoint(int iPos, const Turnpoint& tp);
    // A new turnpoint before the finish (2 <= iPos <= n - 2).
    bool Insert(int iPos, const Turnpoint& tp, const ObsZone& oz);
    // Take-off, start, finish and landing become default points; a turnpoint
    // goes with its zone. False for a position outside the task.
    bool Delete(int iPos);
    const ObsZone* GetObsZone(int iPos) const;
    void SetObsZone(int iPos, const ObsZone& oz);
    void ResetObsZoneMove(int iPos);
    void ResetAllObsZoneMove();

    // --- Assigned-area task --------------------------------------------------

    bool IsMovable(int iPos) const;
    bool IsAAT() const;
    int GetNextMovableTP(int iPos) const;
    int GetPreviousMovableTP(int iPos) const;
    // The point, or with bMove its moved target; (0, 0) without a zone.
    Coor GetTurnpointCoor(int iPos, bool bMove) const;

    // --- Distances and bearings ------------------------------------------------

    float GetLegDistance(int i, bool bMove) const;
    float GetBearingFromStart(int iPos, bool bMove) const;
    void GetNearestPoint(float fLon, float fLat, int i, float& fNearLon, float& fNearLat) const;
    bool GetBearingDistance(int iPos, float& fB, float& fD, bool bTakeNearest, bool bMove) const;
    bool GetBearingDistance(float fLon, float fLat, int iPos, float& fB, float& fD, bool bMove) const;
    float CalculateTaskDistance();
    void CalculateDistances(float fLon, float fLat, int iActPos, bool bMove);
    float CalculateCurrAATDist(int iActPos, float fLon, float fLat, bool bOnlyFirst) const;
    void GetBoundingRect(float& fW, float& fH, float& fCenterLon, float& fCenterLat) const;
    void GetFinalGlideCoordinates(float fLon, float fLat, int iPos, ConCoor& conCoor, bool bMove) const;
    Coor GetOptFinishPoint(float fLon, float fLat, int iActPos) const;
    uint32_t GetMinimumTime(int iInt) const;
    float GetFinishElevation() const;

    float GetDistTotal() const { return m_fDistTotal; }
    float GetDistElapsed() const { return m_fDistElapsed; }
    float GetDistLegElapsed() const { return m_fDistLegElapsed; }
    float GetDistLegRemaining() const { return m_fDistLegRemaining; }
    float GetDistLegCross() const { return m_fDistLegCross; }
    float GetNorth() const { return m_fNorth; }
    float GetSouth() const { return m_fSouth; }
    float GetEast() const { return m_fEast; }
    float GetWest() const { return m_fWest; }

private:
    void CopyTask(const Task& o);
    void UpdateInternals();
    void UpdateZoneOrientation(int i);
    ObsZone* Zone(int iPos);
    // Great-circle distance (m) from the point before the finish, or from
    // p1, to the nearest point of the finish zone.
    float GetFinishLegDistance(const Coor& p1) const;

    char m_acName[c_iNameSize];
    uint32_t m_uiTimeLimit;
    ConTurnpoint m_vTurnpoint;
    ConObsZone m_vObsZone;
    bool m_b1000Below;
    float m_fMinFinishAlt;
    float m_fNorth;
    float m_fSouth;
    float m_fEast;
    float m_fWest;
    float m_fDistTotal;
    float m_fDistElapsed;
    float m_fDistLegElapsed;
    float m_fDistLegRemaining;
    float m_fDistLegCross;
    TaskType m_eTaskType;
};

}  // namespace data
