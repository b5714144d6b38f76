/*
 * Holds a task as an ordered list of turnpoints, with an observation zone for every position from
 * start (position 1) through finish (the second-last position). The zone of position p sits at
 * index p - 1, and leg k runs from position k + 1 to k + 2. Every edit ends in UpdateInternals,
 * which recomputes the coordinate bounds, zone orientations and task type and clears cached
 * distances. CalculateDistances or CalculateTaskDistance must run afterwards to fill those
 * distances. Distances can use moved zone points and the nearest point of the finish zone. Read
 * parses a whole record into locals before committing it.
 */
#include "Common/Application/Task.h"

#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "Common/File/AbstractFile.h"
#include "Common/Format.h"
#include "Common/Map/FlatEarth.h"
#include "Common/MathEx.h"
#include "Common/SphereNavigation.h"

namespace data {

namespace {

// Points a task can hold: the record stores their number in 16 bits.
const int c_iMaxPoints = 65535;
// Tolerance of a coordinate counted as 0.
const float c_fZero = 1e-5f;

// Coordinates within 1e-5 of (0, 0) count as not yet set.
bool IsAtZero(const Task::Coor& c) {
    return std::fabs(c.first) < c_fZero && std::fabs(c.second) < c_fZero;
}

// Great-circle bearing (rad) and distance (m).
std::pair<float, float> GreatCircle(const Task::Coor& c1, const Task::Coor& c2) {
    // The helper returns an angular distance, which is scaled by the earth radius to give metres.
    const std::pair<float, float> bd =
        common::GetBearingDistanceGreatCircle<float>(c1.first, c1.second, c2.first, c2.second);
    return std::make_pair(bd.first, bd.second * common::c_fEarthRadius);
}

float GreatCircleDistance(const Task::Coor& c1, const Task::Coor& c2) {
    return common::GetDistanceGreatCircle<float>(c1.first, c1.second, c2.first, c2.second) *
           common::c_fEarthRadius;
}

// A name and a position other than exactly (0, 0).
bool IsPointSet(const Turnpoint& tp) {
    // Unlike IsAtZero, this uses an exact comparison with 0.
    return tp.GetName()[0] != '\0' && !(tp.GetLatitude() == 0.0f && tp.GetLongitude() == 0.0f);
}

// x limited to 0..fMax; NaN gives 0.
float ClampLeg(float x, float fMax) {
    if (!(x > 0.0f)) {
        return 0.0f;
    }
    return x > fMax ? fMax : x;
}

// Stores the float's bits least significant byte first regardless of host order: 1.0f (0x3F800000)
// becomes 00 00 80 3F.
void PutF32(uint8_t* p, float f) {
    uint32_t ui;
    std::memcpy(&ui, &f, sizeof ui);
    for (int i = 0; i < 4; ++i) {
        p[i] = static_cast<uint8_t>(ui >> (8 * i));
    }
}

float GetF32(const uint8_t* p) {
    uint32_t ui = 0;
    for (int i = 0; i < 4; ++i) {
        ui |= static_cast<uint32_t>(p[i]) << (8 * i);
    }
    float f;
    std::memcpy(&f, &ui, sizeof f);
    return f;
}

}  // namespace

// Every field is zeroed first, and Initialize then builds the minimal point and zone layout.
Task::Task()
    : m_acName(),
      m_uiTimeLimit(0),
      m_vTurnpoint(),
      m_vObsZone(),
      m_b1000Below(false),
      m_fMinFinishAlt(0.0f),
      m_fNorth(0.0f),
      m_fSouth(0.0f),
      m_fEast(0.0f),
      m_fWest(0.0f),
      m_fDistTotal(0.0f),
      m_fDistElapsed(0.0f),
      m_fDistLegElapsed(0.0f),
      m_fDistLegRemaining(0.0f),
      m_fDistLegCross(0.0f),
      m_eTaskType(ttGeneral) {
    Initialize(c_iMinPoints);
}

Task::Task(const Task& o) : Task() {
    CopyTask(o);
}

Task& Task::operator=(const Task& o) {
    if (this != &o) {
        CopyTask(o);
    }
    return *this;
}

// Cached distances, bounds and type are copied as well, so no UpdateInternals call is needed here.
void Task::CopyTask(const Task& o) {
    common::CopyString(m_acName, o.m_acName, c_iNameSize);
    m_uiTimeLimit = o.m_uiTimeLimit;
    m_vTurnpoint = o.m_vTurnpoint;
    m_vObsZone = o.m_vObsZone;
    m_b1000Below = o.m_b1000Below;
    m_fMinFinishAlt = o.m_fMinFinishAlt;
    m_fNorth = o.m_fNorth;
    m_fSouth = o.m_fSouth;
    m_fEast = o.m_fEast;
    m_fWest = o.m_fWest;
    m_fDistTotal = o.m_fDistTotal;
    m_fDistElapsed = o.m_fDistElapsed;
    m_fDistLegElapsed = o.m_fDistLegElapsed;
    m_fDistLegRemaining = o.m_fDistLegRemaining;
    m_fDistLegCross = o.m_fDistLegCross;
    m_eTaskType = o.m_eTaskType;
}

// The point count is clamped to c_iMinPoints..65535, and at least 8 slots are reserved so early
// inserts need no reallocation. Zone 0 is the start zone, zone n - 3 the finish zone, and every
// zone between them is a plain point.
void Task::Initialize(int iTps) {
    const int n = common::GetMinMax(iTps, c_iMinPoints, c_iMaxPoints);
    const int iReserve = common::GetMax(8, n);
    m_vTurnpoint.assign(static_cast<size_t>(n), Turnpoint());
    m_vTurnpoint.reserve(static_cast<size_t>(iReserve));
    m_vObsZone.clear();
    m_vObsZone.reserve(static_cast<size_t>(iReserve - 2));
    for (int i = 0; i < n - 2; ++i) {
        ObsZone::Type eType = ObsZone::tPoint;
        if (i == 0) {
            eType = ObsZone::tStart;
        } else if (i == n - 3) {
            eType = ObsZone::tFinish;
        }
        m_vObsZone.emplace_back(eType);
    }
    std::memset(m_acName, 0, sizeof m_acName);
    m_uiTimeLimit = 0;
    m_b1000Below = false;
    m_fMinFinishAlt = 0.0f;
    UpdateInternals();
}

// The comparison covers name, time limit, points and all n - 2 zones. The finish flags, minimum
// finish altitude and cached values are not compared.
bool Task::operator==(const Task& o) const {
    if (std::strcmp(m_acName, o.m_acName) != 0 || m_uiTimeLimit != o.m_uiTimeLimit ||
        m_vTurnpoint.size() != o.m_vTurnpoint.size()) {
        return false;
    }
    const int n = GetTurnpointCount();
    for (int i = 0; i < n; ++i) {
        if (!(m_vTurnpoint[i] == o.m_vTurnpoint[i])) {
            return false;
        }
        if (i > 0 && i < n - 1 && m_vObsZone[i - 1] != o.m_vObsZone[i - 1]) {
            return false;
        }
    }
    return true;
}

// The layout is: version, fixed-size name, time limit, 16-bit point count, points, 16-bit zone
// count, zones, a flag byte and 4 little-endian float bytes. Writing continues after a failure,
// and bOk reports whether any counted part fell short.
bool Task::Write(file::AbstractFile& f) const {
    f << c_uiVersion;
    bool bOk = f.Write(m_acName, c_iNameSize) == c_iNameSize;
    f << m_uiTimeLimit << static_cast<uint16_t>(m_vTurnpoint.size());
    for (const Turnpoint& tp : m_vTurnpoint) {
        bOk = tp.Write(f) && bOk;
    }
    f << static_cast<uint16_t>(m_vObsZone.size());
    for (const ObsZone& oz : m_vObsZone) {
        bOk = oz.Write(f) && bOk;
    }
    // The tail through Write, whose result shows a record cut short.
    uint8_t auiTail[5];
    auiTail[0] = m_b1000Below ? 1 : 0;
    PutF32(auiTail + 1, m_fMinFinishAlt);
    bOk = f.Write(auiTail, sizeof auiTail) == static_cast<int32_t>(sizeof auiTail) && bOk;
    return bOk;
}

bool Task::Read(file::AbstractFile& f) {
    // CheckVersion yields 0 for an unusable record. Version 2 added the flag byte and version 3
    // the altitude, so older records keep false and 0.
    const uint16_t uiVersion = f.CheckVersion("Task", c_uiVersion);
    if (uiVersion == 0) {
        return false;
    }
    // Everything is read aside first: a damaged record leaves the task as it was.
    char acName[c_iNameSize];
    if (f.Read(acName, c_iNameSize) != c_iNameSize) {
        return false;
    }
    // The terminator is forced so a damaged name cannot run past the buffer.
    acName[c_iNameSize - 1] = '\0';
    uint32_t uiTimeLimit = 0;
    uint16_t uiPoints = 0;
    f >> uiTimeLimit >> uiPoints;
    if (uiPoints < c_iMinPoints) {
        return false;
    }
    ConTurnpoint vTurnpoint;
    // The reservation is capped at 64 so a corrupt count does not allocate much before the reads
    // fail.
    vTurnpoint.reserve(common::GetMin<size_t>(uiPoints, 64));
    for (uint16_t i = 0; i < uiPoints; ++i) {
        Turnpoint tp;
        if (!tp.Read(f) || !std::isfinite(tp.GetLatitude()) || !std::isfinite(tp.GetLongitude())) {
            return false;
        }
        vTurnpoint.push_back(tp);
    }
    // One zone for every point from start to finish.
    uint16_t uiZones = 0;
    f >> uiZones;
    // The zone count must be exactly points - 2, matching the invariant UpdateInternals asserts.
    if (uiZones != uiPoints - 2) {
        return false;
    }
    ConObsZone vObsZone;
    vObsZone.reserve(uiZones);
    for (uint16_t i = 0; i < uiZones; ++i) {
        ObsZone oz;
        if (!oz.Read(f)) {
            return false;
        }
        vObsZone.push_back(oz);
    }
    bool b1000Below = false;
    float fMinFinishAlt = 0.0f;
    if (uiVersion >= 2) {
        uint8_t uiFlag = 0;
        if (f.Read(&uiFlag, 1) != 1) {
            return false;
        }
        b1000Below = uiFlag != 0;
    }
    if (uiVersion >= 3) {
        uint8_t auiAlt[4];
        if (f.Read(auiAlt, sizeof auiAlt) != static_cast<int32_t>(sizeof auiAlt)) {
            return false;
        }
        fMinFinishAlt = GetF32(auiAlt);
    }

    // Only now is the task changed. Cached values are not stored in the record and are rebuilt by
    // UpdateInternals.
    std::memcpy(m_acName, acName, sizeof m_acName);
    m_uiTimeLimit = uiTimeLimit;
    m_vTurnpoint.swap(vTurnpoint);
    m_vObsZone.swap(vObsZone);
    m_b1000Below = b1000Below;
    m_fMinFinishAlt = fMinFinishAlt;
    UpdateInternals();
    return true;
}

void Task::SetName(const char* pcName) {
    std::memset(m_acName, 0, sizeof m_acName);
    common::CopyString(m_acName, pcName != nullptr ? pcName : "", c_iNameSize);
}

// ---------------------------------------------------------------------------
// Positions

int Task::GetLegIndex(int iPos) const {
    // Legs are indexed by their destination position: position 2 is leg 0. Positions outside the
    // legs give -1.
    const int i = iPos - 2;
    return (i >= 0 && i < GetLegCount()) ? i : -1;
}

const char* Task::GetTurnpointPrefix(int iPos) const {
    // The numbered prefix lives in one static buffer, so each call for a numbered point overwrites
    // the text an earlier call returned. Position 2 prints as "1:".
    static char s_achPrefix[5];
    if (IsTakeoff(iPos)) {
        return "T:";
    }
    if (IsStart(iPos)) {
        return "S:";
    }
    if (IsFinish(iPos)) {
        return "F:";
    }
    if (IsLanding(iPos)) {
        return "L:";
    }
    // Cut to the 5-byte buffer.
    char achNumber[16];
    std::snprintf(achNumber, sizeof achNumber, "%i:", iPos - 1);
    common::CopyString(s_achPrefix, achNumber, sizeof s_achPrefix);
    return s_achPrefix;
}

bool Task::IsSet() const {
    for (const Turnpoint& tp : m_vTurnpoint) {
        if (IsPointSet(tp)) {
            return true;
        }
    }
    return false;
}

bool Task::IsCompletelySet() const {
    for (int i = GetStartPos(); i <= GetFinishPos(); ++i) {
        if (!IsPointSet(m_vTurnpoint[static_cast<size_t>(i)])) {
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------------------
// Editing

const Turnpoint* Task::GetTurnpoint(int iPos) const {
    // Out-of-range positions give nullptr rather than asserting.
    if (iPos < 0 || iPos >= GetTurnpointCount()) {
        return nullptr;
    }
    return &m_vTurnpoint[static_cast<size_t>(iPos)];
}

bool Task::SetTurnpoint(int iPos, const Turnpoint& tp) {
    if (iPos < 0 || iPos >= GetTurnpointCount()) {
        return false;
    }
    m_vTurnpoint[static_cast<size_t>(iPos)] = tp;
    UpdateInternals();
    return true;
}

// Only positions 2..finish are accepted, so the start cannot be displaced. Inserting at the finish
// position pushes the finish one further. Example: with start at 1 and finish at 2, inserting at 2
// moves the finish to 3. The zone is inserted at iPos - 1 so the p - 1 pairing holds.
bool Task::Insert(int iPos, const Turnpoint& tp, const ObsZone& oz) {
    if (iPos < 2 || iPos > GetFinishPos() || GetTurnpointCount() >= c_iMaxPoints) {
        return false;
    }
    m_vTurnpoint.insert(m_vTurnpoint.begin() + iPos, tp);
    m_vObsZone.insert(m_vObsZone.begin() + (iPos - 1), oz);
    UpdateInternals();
    return true;
}

bool Task::Delete(int iPos) {
    if (iPos < 0 || iPos >= GetTurnpointCount()) {
        return false;
    }
    // Positions for which IsTurnpoint holds are removed together with their zone. Any other
    // position is reset to a default Turnpoint so the point count is kept.
    if (IsTurnpoint(iPos)) {
        m_vTurnpoint.erase(m_vTurnpoint.begin() + iPos);
        m_vObsZone.erase(m_vObsZone.begin() + (iPos - 1));
    } else {
        m_vTurnpoint[static_cast<size_t>(iPos)] = Turnpoint();
    }
    UpdateInternals();
    return true;
}

// Zones exist only for positions 1..finish; take-off and landing give nullptr.
ObsZone* Task::Zone(int iPos) {
    if (iPos < 1 || iPos > GetFinishPos()) {
        return nullptr;
    }
    return &m_vObsZone[static_cast<size_t>(iPos - 1)];
}

const ObsZone* Task::GetObsZone(int iPos) const {
    if (iPos < 1 || iPos > GetFinishPos()) {
        return nullptr;
    }
    return &m_vObsZone[static_cast<size_t>(iPos - 1)];
}

void Task::SetObsZone(int iPos, const ObsZone& oz) {
    ObsZone* pZone = Zone(iPos);
    if (pZone != nullptr) {
        *pZone = oz;
        UpdateInternals();
    }
}

void Task::ResetObsZoneMove(int iPos) {
    ObsZone* pZone = Zone(iPos);
    if (pZone != nullptr) {
        pZone->ResetMove();
        UpdateInternals();
    }
}

void Task::ResetAllObsZoneMove() {
    for (ObsZone& oz : m_vObsZone) {
        oz.ResetMove();
    }
    UpdateInternals();
}

// ---------------------------------------------------------------------------
// Assigned-area task

bool Task::IsMovable(int iPos) const {
    // The zone is dereferenced without a check, which relies on IsTurnpoint positions having
    // zones.
    return IsTurnpoint(iPos) && !GetObsZone(iPos)->IsAutoNext();
}

bool Task::IsAAT() const {
    for (int i = 2; i < GetFinishPos(); ++i) {
        if (IsMovable(i)) {
            return true;
        }
    }
    return false;
}

int Task::GetNextMovableTP(int iPos) const {
    // Unlike IsMovable, this search includes start and finish zones and returns -1 when no zone
    // lacks auto-next.
    for (int i = common::GetMax(iPos + 1, 1); i <= GetFinishPos(); ++i) {
        if (!GetObsZone(i)->IsAutoNext()) {
            return i;
        }
    }
    return -1;
}

int Task::GetPreviousMovableTP(int iPos) const {
    for (int i = common::GetMin(iPos - 1, GetFinishPos()); i >= 1; --i) {
        if (!GetObsZone(i)->IsAutoNext()) {
            return i;
        }
    }
    return -1;
}

// A Coor is (longitude, latitude). Positions without a zone, such as take-off, landing or out of
// range, give (0, 0), which IsAtZero treats as unset.
Task::Coor Task::GetTurnpointCoor(int iPos, bool bMove) const {
    const ObsZone* pZone = GetObsZone(iPos);
    if (pZone == nullptr) {
        return Coor(0.0f, 0.0f);
    }
    const Turnpoint& tp = m_vTurnpoint[static_cast<size_t>(iPos)];
    if (bMove && pZone->IsMoved()) {
        Coor c;
        pZone->GetMovedPoint(tp.GetLongitude(), tp.GetLatitude(), c.first, c.second);
        return c;
    }
    return Coor(tp.GetLongitude(), tp.GetLatitude());
}

// ---------------------------------------------------------------------------
// Distances and bearings

float Task::GetLegDistance(int i, bool bMove) const {
    if (i < 0 || i >= GetLegCount()) {
        return 0.0f;
    }
    // Leg i runs from position i + 1 to i + 2, so leg 0 goes from the start to the first point
    // after it.
    return GreatCircleDistance(GetTurnpointCoor(i + 1, bMove), GetTurnpointCoor(i + 2, bMove));
}

float Task::GetBearingFromStart(int iPos, bool bMove) const {
    return GreatCircle(GetTurnpointCoor(GetStartPos(), bMove), GetTurnpointCoor(iPos, bMove)).first;
}

void Task::GetNearestPoint(float fLon, float fLat, int i, float& fNearLon, float& fNearLat) const {
    const ObsZone* pZone = GetObsZone(i);
    if (pZone == nullptr) {
        fNearLon = fLon;
        fNearLat = fLat;
        return;
    }
    const Turnpoint& tp = m_vTurnpoint[static_cast<size_t>(i)];
    pZone->GetNearestPoint(fLon, fLat, tp.GetLongitude(), tp.GetLatitude(), fNearLon, fNearLat);
}

// This measures from the previous position to iPos, for positions 2 up to just before landing. If
// either end is unset, it fills the no-distance and no-bearing sentinels yet still returns true.
// With bTakeNearest, the target becomes the nearest point of iPos's zone as seen from the previous
// point.
bool Task::GetBearingDistance(int iPos, float& fB, float& fD, bool bTakeNearest, bool bMove) const {
    fB = 0.0f;
    fD = 0.0f;
    if (iPos < 2 || iPos >= GetLandingPos()) {
        return false;
    }
    const Coor p1 = GetTurnpointCoor(iPos - 1, bMove);
    Coor p2 = GetTurnpointCoor(iPos, bMove);
    if (IsAtZero(p1) || IsAtZero(p2)) {
        fD = c_fNoDistance;
        fB = c_fNoBearing;
        return true;
    }
    if (bTakeNearest) {
        GetNearestPoint(p1.first, p1.second, iPos, p2.first, p2.second);
    }
    const std::pair<float, float> bd = GreatCircle(p1, p2);
    fB = bd.first;
    fD = bd.second;
    return true;
}

bool Task::GetBearingDistance(float fLon, float fLat, int iPos, float& fB, float& fD, bool bMove) const {
    fB = 0.0f;
    fD = 0.0f;
    if (iPos < 2 || iPos >= GetLandingPos()) {
        return false;
    }
    Coor p2 = GetTurnpointCoor(iPos, bMove);
    // Only the finish is reduced to its nearest zone point; other targets use the zone's (possibly
    // moved) point.
    if (IsFinish(iPos)) {
        GetNearestPoint(fLon, fLat, iPos, p2.first, p2.second);
    }
    const std::pair<float, float> bd = GreatCircle(Coor(fLon, fLat), p2);
    fB = bd.first;
    fD = bd.second;
    return true;
}

// This always uses moved points and measures the finish leg to the nearest finish-zone point.
float Task::CalculateTaskDistance() {
    float fTotal = 0.0f;
    for (int k = 0; k < GetLegCount(); ++k) {
        const int iTo = k + 2;
        const Coor from = GetTurnpointCoor(k + 1, true);
        Coor to = GetTurnpointCoor(iTo, true);
        if (IsFinish(iTo)) {
            GetNearestPoint(from.first, from.second, iTo, to.first, to.second);
        }
        fTotal += GreatCircleDistance(from, to);
    }
    m_fDistTotal = fTotal;
    return fTotal;
}

// Legs ending before iActPos count as fully elapsed. On the active leg, the position's flat offset
// from the leg's start is projected onto the leg-bearing unit vector (sin b, cos b), and the
// perpendicular part is the cross-track distance. Example: bearing 0, offset (300, 2000) and a
// 5000 m leg give 2000 elapsed, 3000 remaining and 300 across.
void Task::CalculateDistances(float fLon, float fLat, int iActPos, bool bMove) {
    m_fDistTotal = 0.0f;
    m_fDistElapsed = 0.0f;
    m_fDistLegElapsed = 0.0f;
    m_fDistLegRemaining = 0.0f;
    m_fDistLegCross = 0.0f;
    bool bUnavailable = false;
    for (int k = 0; k < GetLegCount(); ++k) {
        const int iTo = k + 2;
        const Coor from = GetTurnpointCoor(k + 1, bMove);
        Coor to = GetTurnpointCoor(iTo, bMove);
        if (IsFinish(iTo)) {
            GetNearestPoint(from.first, from.second, iTo, to.first, to.second);
        }
        const float d = GreatCircleDistance(from, to);
        m_fDistTotal += d;
        if (iTo < iActPos) {
            m_fDistElapsed += d;
        } else if (iTo == iActPos) {
            float fB = 0.0f;
            float fD = 0.0f;
            GetBearingDistance(iActPos, fB, fD, IsFinish(iActPos), bMove);
            // A negative distance from GetBearingDistance makes every figure c_fNoDistance after
            // the loop.
            if (fD < 0.0f) {
                bUnavailable = true;
                continue;
            }
            const common::FlatEarth fe(from.first, from.second);
            float fX = 0.0f;
            float fY = 0.0f;
            fe.GetFlatFromWGS(fLon, fLat, fX, fY);
            const float fSin = std::sin(fB);
            const float fCos = std::cos(fB);
            const float fAlong = fX * fSin + fY * fCos;
            // The along-track part is clamped to 0..leg length, so positions behind the start or
            // past the target do not overshoot.
            m_fDistLegElapsed = ClampLeg(fAlong, d);
            m_fDistLegRemaining = d - m_fDistLegElapsed;
            m_fDistElapsed += m_fDistLegElapsed;
            m_fDistLegCross = std::fabs(fX * fCos - fY * fSin);
        }
    }
    if (bUnavailable) {
        m_fDistTotal = c_fNoDistance;
        m_fDistElapsed = c_fNoDistance;
        m_fDistLegElapsed = c_fNoDistance;
        m_fDistLegRemaining = c_fNoDistance;
        m_fDistLegCross = c_fNoDistance;
    }
}

// This is the distance from the previous moved point to the given position plus, unless bOnlyFirst
// is set, on to the next point's unmoved position. Non-turnpoint positions give -1.
float Task::CalculateCurrAATDist(int iActPos, float fLon, float fLat, bool bOnlyFirst) const {
    if (!IsTurnpoint(iActPos)) {
        return -1.0f;
    }
    const Coor pos(fLon, fLat);
    float fDist = GreatCircleDistance(GetTurnpointCoor(iActPos - 1, true), pos);
    if (!bOnlyFirst) {
        fDist += GreatCircleDistance(pos, GetTurnpointCoor(iActPos + 1, false));
    }
    return fDist;
}

void Task::GetBoundingRect(float& fW, float& fH, float& fCenterLon, float& fCenterLat) const {
    bool bAny = false;
    float fWest = 0.0f;
    float fSouth = 0.0f;
    float fEast = 0.0f;
    float fNorth = 0.0f;
    for (int i = GetStartPos(); i <= GetFinishPos(); ++i) {
        const Turnpoint& tp = m_vTurnpoint[static_cast<size_t>(i)];
        const float fLon = tp.GetLongitude();
        const float fLat = tp.GetLatitude();
        if (IsAtZero(Coor(fLon, fLat))) {
            continue;
        }
        // Each set point is widened by its zone's R1 in the four compass directions.
        const float fR = GetObsZone(i)->GetR1();
        const float fN = common::GetCoordinateFlatEarth<float>(fLon, fLat, 0.0f, fR).second;
        const float fS = common::GetCoordinateFlatEarth<float>(fLon, fLat, 0.0f, -fR).second;
        const float fE = common::GetCoordinateFlatEarth<float>(fLon, fLat, fR, 0.0f).first;
        const float fWe = common::GetCoordinateFlatEarth<float>(fLon, fLat, -fR, 0.0f).first;
        if (!bAny) {
            fNorth = fN;
            fSouth = fS;
            fEast = fE;
            fWest = fWe;
            bAny = true;
        } else {
            fNorth = common::GetMax(fNorth, fN);
            fSouth = common::GetMin(fSouth, fS);
            fEast = common::GetMax(fEast, fE);
            fWest = common::GetMin(fWest, fWe);
        }
    }
    if (!bAny) {
        fW = 0.0f;
        fH = 0.0f;
        return;
    }
    // The width is the longer of the south and north edges because meridians converge. If no point
    // is set, the centre outputs are left untouched.
    fW = common::GetMax(GreatCircleDistance(Coor(fWest, fSouth), Coor(fEast, fSouth)),
                        GreatCircleDistance(Coor(fWest, fNorth), Coor(fEast, fNorth)));
    fH = common::GetMax(GreatCircleDistance(Coor(fWest, fSouth), Coor(fWest, fNorth)),
                        GreatCircleDistance(Coor(fEast, fSouth), Coor(fEast, fNorth)));
    fCenterLon = (fWest + fEast) / 2.0f;
    fCenterLat = (fSouth + fNorth) / 2.0f;
}

void Task::GetFinalGlideCoordinates(float fLon, float fLat, int iPos, ConCoor& conCoor, bool bMove) const {
    conCoor.clear();
    const int iFinish = GetFinishPos();
    // The glide runs over task points only: take-off has no target.
    for (int i = common::GetMax(iPos, GetStartPos()); i < iFinish; ++i) {
        conCoor.push_back(GetTurnpointCoor(i, bMove));
    }
    if (iPos <= iFinish) {
        const Coor from = conCoor.empty() ? Coor(fLon, fLat) : conCoor.back();
        Coor near;
        GetNearestPoint(from.first, from.second, iFinish, near.first, near.second);
        conCoor.push_back(near);
    }
}

Task::Coor Task::GetOptFinishPoint(float fLon, float fLat, int iActPos) const {
    const int iFinish = GetFinishPos();
    if (iActPos > iFinish) {
        return Coor(fLon, fLat);
    }
    // On the final leg the optimum is taken from the current position. Earlier, it is taken from
    // the moved point before the finish.
    const Coor from = (iActPos == iFinish) ? Coor(fLon, fLat) : GetTurnpointCoor(iFinish - 1, true);
    Coor near;
    GetNearestPoint(from.first, from.second, iFinish, near.first, near.second);
    return near;
}

uint32_t Task::GetMinimumTime(int iInt) const {
    const uint32_t c_uiNotSet = 300;
    if (!IsCompletelySet()) {
        return c_uiNotSet;
    }
    // An interval below one second would divide by zero.
    const int iStep = iInt < 1 ? 1 : iInt;
    float fTotal = 0.0f;
    for (int k = 0; k < GetLegCount(); ++k) {
        fTotal += GetLegDistance(k, true);
    }
    // Time is counted in units of 100 m per interval, rounded up. Example: 12,345 m and a 60 s
    // interval give 123.45 / 60 ≈ 2.06, which rounds up to 3, so 180 s. An unset task gives 300,
    // and an oversized result saturates at 0xFFFFFFFF.
    const float fUnits = std::ceil(fTotal / 100.0f / static_cast<float>(iStep));
    if (!std::isfinite(fUnits) || fUnits < 0.0f) {
        return c_uiNotSet;
    }
    const double dTime = static_cast<double>(fUnits) * iStep;
    return dTime >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<uint32_t>(dTime);
}

float Task::GetFinishElevation() const {
    return m_vTurnpoint[static_cast<size_t>(GetFinishPos())].GetElevation();
}

// ---------------------------------------------------------------------------
// Derived values

void Task::UpdateZoneOrientation(int i) {
    ObsZone& oz = m_vObsZone[static_cast<size_t>(i - 1)];
    const ObsZone::Direction eDir = oz.GetDirection();
    // Fixed zones keep their orientation. The incoming leg uses the finish's nearest point when i
    // is the finish, and the outgoing leg does so when i + 1 is.
    if (eDir == ObsZone::dFixed) {
        return;
    }
    float fIn = 0.0f;
    float fDist = 0.0f;
    bool bInSet = true;
    if (!IsStart(i)) {
        GetBearingDistance(i, fIn, fDist, IsFinish(i), false);
        bInSet = fDist != c_fNoDistance;
    }
    float fOut = 0.0f;
    GetBearingDistance(i + 1, fOut, fDist, IsFinish(i + 1), false);
    const bool bOutSet = fDist != c_fNoDistance;

    // A leg whose points are not set yet has no direction: the zone keeps its own.
    float fA21 = 0.0f;
    switch (eDir) {
        case ObsZone::dNext:
            if (!bOutSet) {
                return;
            }
            fA21 = fOut;
            break;
        // The zone points back along the incoming leg, measured between plain points without the
        // nearest-point reduction.
        case ObsZone::dPrevious: {
            float fInPlain = 0.0f;
            GetBearingDistance(i, fInPlain, fDist, false, false);
            if (fDist == c_fNoDistance) {
                return;
            }
            fA21 = common::AngleTo2Pi(fInPlain + common::c_fPi);
            break;
        }
        // This is the bisector between the reversed incoming and the outgoing bearing. Example:
        // incoming 0 gives a back bearing of π; with outgoing π/2 the difference is -π/2, giving
        // 3π/4.
        case ObsZone::dSymmetric: {
            if (!bInSet || !bOutSet) {
                return;
            }
            const float fBack = common::AngleTo2Pi(fIn + common::c_fPi);
            fA21 = common::AngleTo2Pi(fBack + common::AngleDifferencePiPi(fOut, fBack) / 2.0f);
            break;
        }
        case ObsZone::dStart:
            // The zone faces away from the start, using moved points.
            fA21 = common::AngleTo2Pi(common::c_fPi + GetBearingFromStart(i, true));
            break;
        default:
            return;
    }
    oz.SetA21(fA21, IsStart(i));
}

void Task::UpdateInternals() {
    assert(m_vTurnpoint.size() >= static_cast<size_t>(c_iMinPoints));
    assert(m_vObsZone.size() + 2 == m_vTurnpoint.size());
    // Cached distances are cleared on every edit and stay 0 until the distance calculations run
    // again.
    m_fDistTotal = 0.0f;
    m_fDistElapsed = 0.0f;
    m_fDistLegElapsed = 0.0f;
    m_fDistLegRemaining = 0.0f;
    m_fDistLegCross = 0.0f;

    // The ±10 starting bounds lie beyond any coordinate in radians, so the first point replaces
    // them. Take-off and landing count with a radius of 0.
    m_fNorth = -10.0f;
    m_fEast = -10.0f;
    m_fSouth = 10.0f;
    m_fWest = 10.0f;
    const int n = GetTurnpointCount();
    for (int i = 0; i < n; ++i) {
        const Turnpoint& tp = m_vTurnpoint[static_cast<size_t>(i)];
        const ObsZone* pZone = GetObsZone(i);
        const float r = pZone != nullptr ? pZone->GetR1() / common::c_fEarthRadius : 0.0f;
        const float fLat = tp.GetLatitude();
        const float fLon = tp.GetLongitude();
        const float fCos = std::cos(fLat);
        m_fNorth = common::GetMax(m_fNorth, fLat + r);
        m_fSouth = common::GetMin(m_fSouth, fLat - r);
        // A radius converted to an angle is divided by the cosine of latitude to give a longitude
        // span.
        m_fEast = common::GetMax(m_fEast, fLon + r / fCos);
        m_fWest = common::GetMin(m_fWest, fLon - r / fCos);
    }

    for (int i = GetStartPos(); i <= GetFinishPos(); ++i) {
        UpdateZoneOrientation(i);
    }

    const int iLegs = GetLegCount();
    // Two legs make an out-and-return. Three legs make a triangle, which is FAI when start and
    // finish lie within 1000 m and each leg's share qualifies.
    if (iLegs == 2) {
        m_eTaskType = ttOutAndReturn;
    } else if (iLegs == 3) {
        const Coor start = GetTurnpointCoor(GetStartPos(), false);
        const Coor finish = GetTurnpointCoor(GetFinishPos(), false);
        const float fStartFinish =
            common::GetBearingDistanceFlat<float>(start.first, start.second, finish.first, finish.second).second *
            common::c_fEarthRadius;
        if (fStartFinish > 1000.0f) {
            m_eTaskType = ttTriangle;
        } else {
            float fTotal = 0.0f;
            for (int k = 0; k < 3; ++k) {
                fTotal += GetLegDistance(k, false);
            }
            int iQualifying = 0;
            for (int k = 0; k < 3; ++k) {
                const float fLeg = GetLegDistance(k, true);
                // At 500 km or more, each leg must be 25–45% of the total; below that, each must
                // be at least 28%. Example: legs of 100/100/100 km qualify at 33% each, while
                // 150/90/60 km fail because 60 km is only 20%.
                const bool bOk = fTotal >= 500000.0f
                                     ? (fLeg >= 0.25f * fTotal && fLeg <= 0.45f * fTotal)
                                     : fLeg >= 0.28f * fTotal;
                if (bOk) {
                    ++iQualifying;
                }
            }
            m_eTaskType = iQualifying == 3 ? ttFAITriangle : ttTriangle;
        }
    } else {
        m_eTaskType = ttGeneral;
    }
}

}  // namespace data
