/*
 * Holds airspace zones built from CUB images or text parsers and finds them by area, position and
 * height. A Zone turns longitude and latitude into whole-metre grid points around its Airspace's
 * centre, and its outline, tile keys and CRC signature all come from those points. Airspace owns
 * every zone through a map keyed by signature and lists the zones again under each tile key for
 * area queries. Loading and clearing can run over several calls, with m_iLoadIndex and the clear
 * counters recording how far they got. The pilot's disabled zones are written and read by
 * signature, so they only reattach to zones whose signature is the same.
 */
#include "Common/Application/Airspace32.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>

#include "Common/Application/AbstractAirspaceParser.h"
#include "Common/Application/CUBReader.h"
#include "Common/CRC/CRC32.h"
#include "Common/File/AbstractFile.h"
#include "Common/Format.h"
#include "Common/MathEx.h"

namespace data {

namespace {

// Flight levels up to this value are hundreds of feet; above it metres.
const int c_iMaxFlightLevel = 500;
// A flight-level limit above this value is reported as metres above sea level.
const int c_iMaxFlightLevelAttr = 999;
// Ceiling in metres for an unlimited ceiling; an unlimited floor becomes 0.
const int c_iUnlimitedCeiling = 20000;
// Number of zones one stepped Clear call removes during a stepped CreateFromCub.
const int c_iClearStep = 200;
const size_t c_uiReservedDisabled = 100;
// Largest item count a 16-bit count field can hold.
const size_t c_uiMaxDisabledItems = 65535;

// Rounded half away from zero and limited to 0..65535.
uint16_t RoundToU16(float f) {
    // NaN fails f == f, so NaN and values at or below zero give 0. For example 12.5 becomes 13,
    // 12.49 becomes 12 and 70000 becomes 65535.
    if (!(f == f) || f <= 0.0f) {
        return 0;
    }
    const float r = std::floor(f + 0.5f);
    if (r >= 65535.0f) {
        return 65535;
    }
    return static_cast<uint16_t>(r);
}

// Grid metres of an angle difference. Values beyond any distance on earth
// are limited, so that products of two grid differences fit 64 bits.
int32_t GridMetres(float fRad) {
    const int32_t c_iMax = int32_t(1) << 29;
    return std::min(std::max(common::Round(fRad * common::c_fEarthRadius), -c_iMax), c_iMax);
}

// Feeds the low iBytes bytes, lowest first, so the CRC does not depend on the host's byte order.
void PutLE(common::CRC32& crc, uint32_t ui, int iBytes) {
    for (int i = 0; i < iBytes; ++i) {
        crc.Update(static_cast<unsigned char>(ui >> (8 * i)));
    }
}

// No grammar of the text kinds is built into the system.
parse::AbstractAirspaceParser* NewTextParser(InputFileType /*eIFT*/) {
    return nullptr;
}

}  // namespace

// -1 means the ground elevation is unknown, so above-ground limits stay as stored.
int32_t Zone::s_iCurrentElev = -1;
int32_t Zone::s_iFLtom = -1;

// ---------------------------------------------------------------------------
// Zone::Disable

Zone::Disable::Disable() : m_eType(dtNotDisabled), m_iTime(0), m_jdDate(), m_bWarningOnly(false) {}

Zone::Disable::Disable(DisableType eType, common::JulianDay jd, int iTime)
    : m_eType(eType), m_iTime(iTime), m_jdDate(jd), m_bWarningOnly(false) {}

void Zone::Disable::Set(DisableType eType, common::JulianDay jd, int iTime) {
    m_eType = eType;
    m_jdDate = jd;
    m_iTime = iTime;
    m_bWarningOnly = false;
}

void Zone::Disable::DisableWarning(common::JulianDay jd, int iTime) {
    m_eType = dtDateTime;
    m_jdDate = jd;
    m_iTime = iTime;
    m_bWarningOnly = true;
}

// dtDateTime matches until the stored moment. With a stored day D and time 720, a query on D at
// 600 matches, but queries at 720 or on D+1 do not. dtWeekend matches the days after Friday in the
// day-of-week enumeration.
bool Zone::Disable::IsTimeMatching(common::JulianDay jd, int iTime) const {
    switch (m_eType) {
        case dtDisabled:
            return true;
        case dtWeekend:
            return jd.GetDayOfWeek() > common::dFriday;
        case dtWorkDay:
            return jd.GetDayOfWeek() < common::dSaturday;
        case dtDateTime:
            return jd < m_jdDate || (jd == m_jdDate && m_iTime > iTime);
        default:
            return false;
    }
}

// A warning-only entry never disables the zone itself, but it still silences warnings through
// IsWarningDisabled.
bool Zone::Disable::IsDisabled(common::JulianDay jd, int iTime) const {
    return !m_bWarningOnly && IsTimeMatching(jd, iTime);
}

bool Zone::Disable::IsWarningDisabled(common::JulianDay jd, int iTime) const {
    return IsTimeMatching(jd, iTime);
}

bool Zone::Disable::Write(file::AbstractFile& f) const {
    // Version 2 adds the warning-only flag as an int32 after the version 1 fields.
    f << static_cast<uint16_t>(2) << static_cast<int16_t>(m_eType) << m_jdDate.GetJulianDay() << m_iTime
      << static_cast<int32_t>(m_bWarningOnly ? 1 : 0);
    return true;
}

bool Zone::Disable::Read(file::AbstractFile& f) {
    // CheckVersion returns 0 when the version cannot be accepted.
    const uint16_t uiVersion = f.CheckVersion("Zone::Disable", 2);
    if (uiVersion == 0) {
        return false;
    }
    const uint32_t uiStart = f.GetPos();
    int16_t iType = 0;
    int32_t iDay = 0;
    int32_t iTime = 0;
    int32_t iWarningOnly = 0;
    f >> iType >> iDay >> iTime;
    // 10 bytes is int16 type plus int32 day plus int32 time. Members are changed only after the
    // whole record has been read.
    uint32_t uiSize = 10;
    if (uiVersion >= 2) {
        f >> iWarningOnly;
        uiSize += 4;
    }
    if (f.GetPos() - uiStart != uiSize) {
        return false;  // cut short
    }
    m_eType = static_cast<DisableType>(iType);
    m_jdDate = common::JulianDay(static_cast<uint32_t>(iDay));
    m_iTime = iTime;
    m_bWarningOnly = iWarningOnly > 0;
    return true;
}

// ---------------------------------------------------------------------------
// Zone

Zone::Zone(const Airspace* pAS)
    : m_pAS(pAS),
      m_uiSignature(0),
      m_acName{},
      m_fLeft(1000.0f),
      m_fTop(-1000.0f),
      m_fRight(-1000.0f),
      m_fBottom(1000.0f),
      m_rcBounding(),
      m_fLatC(0.0f),
      m_fLonC(0.0f),
      m_eType(cub::atUnknown),
      m_eClass(cub::acUnknown),
      m_eFloorAttr(cub::aaUnknown),
      m_eCeilingAttr(cub::aaUnknown),
      m_uiFloor(0),
      m_uiCeiling(0) {}

// A zone attached to an Airspace measures from that airspace's centre. A detached zone measures
// from zero longitude and latitude, so its grid points differ.
gui::Point Zone::GetDig(float fLon, float fLat) const {
    if (m_pAS != nullptr) {
        return m_pAS->GetDig(fLon, fLat);
    }
    return gui::Point(GridMetres(fLon), GridMetres(fLat));
}

void Zone::SetName(const char* pchName) {
    common::CopyString(m_acName, pchName, static_cast<int>(sizeof m_acName));
}

void Zone::SetBounds(float fLeft, float fTop, float fRight, float fBottom) {
    m_fLeft = fLeft;
    m_fTop = fTop;
    m_fRight = fRight;
    m_fBottom = fBottom;
    m_vKeys.clear();
    // Tile keys come from the bounds, not from the vertices. The airspace indexes the zone under
    // exactly these keys.
    common::GetKeysInRectRad(fLeft, fBottom, fRight, fTop, m_vKeys);
    // The grid rectangle runs from the west/north corner to the east/south corner. Area queries
    // test against it.
    m_rcBounding = gui::Rect(GetDig(fLeft, fTop), GetDig(fRight, fBottom));
}

void Zone::AppendVertex(float fLon, float fLat) {
    const gui::Point pt = GetDig(fLon, fLat);
    // Two vertices that round to the same whole-metre grid point are kept once. This holds the
    // polygon and both angle vectors at the same length.
    if (!m_pg.IsEmpty() && m_pg.GetLast() == pt) {
        return;
    }
    m_pg.Append(pt);
    m_vfLon.push_back(fLon);
    m_vfLat.push_back(fLat);
}

bool Zone::CreateFromCub(const cub::Airspace* pCA, int i) {
    if (pCA == nullptr) {
        return false;
    }
    const cub::Item* pItem = pCA->GetItem(i);
    if (pItem == nullptr) {
        return false;
    }
    // Points are scaled offsets from a moving origin that starts at the item's left/bottom corner.
    // With a scale of 0.001, point (10, 20) gives the vertex (left + 0.01, bottom + 0.02).
    const float fScale = pCA->GetHeader().GetScale();
    m_eType = pItem->GetType();
    m_eClass = pItem->GetClass();
    m_eFloorAttr = pItem->GetFloorAttr();
    m_eCeilingAttr = pItem->GetCeilingAttr();
    m_uiFloor = pItem->GetFloor();
    m_uiCeiling = pItem->GetCeiling();
    // Bounds go first because they use GetDig, and the vertices below use the same centre.
    SetBounds(pItem->GetLeft(), pItem->GetTop(), pItem->GetRight(), pItem->GetBottom());
    SetName(pItem->GetName());

    m_pg.Clear();
    m_vfLon.clear();
    m_vfLat.clear();
    m_pg.Reserve(static_cast<int>(pItem->GetTruePointCount()));
    float fLonO = pItem->GetLeft();
    float fLatO = pItem->GetBottom();
    for (uint32_t ui = 0; ui < pItem->GetPointCount(); ++ui) {
        const cub::Point& pt = pItem->GetPoint(ui);
        const float fX = static_cast<float>(pt.GetX()) * fScale;
        const float fY = static_cast<float>(pt.GetY()) * fScale;
        // An origin-move point shifts the origin and adds no vertex.
        if (pt.IsOriginMove()) {
            fLonO += fX;
            fLatO += fY;
        } else {
            AppendVertex(fLonO + fX, fLatO + fY);
        }
    }
    // The signature is computed even when the zone is then rejected for having too few vertices.
    CalculateSignature();
    return m_pg.GetCount() > 2;
}

bool Zone::CreateFromParser(parse::AbstractAirspaceParser* p, int& iPos) {
    if (p == nullptr || !p->Parse(iPos)) {
        return false;
    }
    m_eType = p->GetType();
    m_eClass = p->GetClass();
    m_eFloorAttr = p->GetFloorAttr();
    m_eCeilingAttr = p->GetCeilingAttr();
    // Parser limits are floats and are rounded into the 16-bit fields.
    m_uiFloor = RoundToU16(p->GetFloor());
    m_uiCeiling = RoundToU16(p->GetCeiling());
    SetBounds(p->GetLeft(), p->GetTop(), p->GetRight(), p->GetBottom());
    SetName(p->GetName());
    m_pg.Clear();
    m_vfLon.clear();
    m_vfLat.clear();
    const int n = p->GetPointCount();
    m_pg.Reserve(n);
    for (int i = 0; i < n; ++i) {
        AppendVertex(p->GetLongitude(i), p->GetLatitude(i));
    }
    CalculateSignature();
    return true;
}

// The CRC covers the name, grid vertices, type, class, both attributes and both limits, but not
// the disable state. Disabling a zone therefore keeps its identity, while moving the airspace
// centre changes every signature.
void Zone::CalculateSignature() {
    common::CRC32 crc;
    crc.Update(reinterpret_cast<const unsigned char*>(m_acName), static_cast<int>(std::strlen(m_acName)));
    for (int i = 0; i < m_pg.GetCount(); ++i) {
        PutLE(crc, static_cast<uint32_t>(m_pg[i].GetX()), 4);
        PutLE(crc, static_cast<uint32_t>(m_pg[i].GetY()), 4);
    }
    PutLE(crc, m_eType, 4);
    PutLE(crc, m_eClass, 4);
    PutLE(crc, m_eFloorAttr, 4);
    PutLE(crc, m_eCeilingAttr, 4);
    PutLE(crc, m_uiFloor, 2);
    PutLE(crc, m_uiCeiling, 2);
    m_uiSignature = crc.Get();
}

cub::AltAttr Zone::GetFloorAttr() const {
    // A value above 999 flagged as a flight level is already metres (see LimitInMetres).
    if (m_eFloorAttr == cub::aaFL && m_uiFloor > c_iMaxFlightLevelAttr) {
        return cub::aaMSL;
    }
    return m_eFloorAttr;
}

cub::AltAttr Zone::GetCeilingAttr() const {
    if (m_eCeilingAttr == cub::aaFL && m_uiCeiling > c_iMaxFlightLevelAttr) {
        return cub::aaMSL;
    }
    return m_eCeilingAttr;
}

void Zone::GetBoundingRect(float& fLeft, float& fTop, float& fRight, float& fBottom) const {
    if (m_vfLon.empty()) {
        fLeft = fTop = fRight = fBottom = 0.0f;
        return;
    }
    // These are extremes of the kept vertices in angle units, which can differ from the bounds
    // given by the source.
    fLeft = fRight = m_vfLon[0];
    fTop = fBottom = m_vfLat[0];
    for (size_t i = 1; i < m_vfLon.size(); ++i) {
        fLeft = std::min(fLeft, m_vfLon[i]);
        fRight = std::max(fRight, m_vfLon[i]);
        fBottom = std::min(fBottom, m_vfLat[i]);
        fTop = std::max(fTop, m_vfLat[i]);
    }
}

void Zone::RemovePoint(int i) {
    if (i < 0 || i >= GetPointCount()) {
        return;
    }
    // The three containers are parallel and must lose the same index.
    m_pg.Remove(i);
    m_vfLon.erase(m_vfLon.begin() + i);
    m_vfLat.erase(m_vfLat.begin() + i);
}

namespace {

int LimitInMetres(cub::AltAttr eAttr, uint16_t uiValue, bool bCeiling, int32_t iElev) {
    int i = uiValue;
    switch (eAttr) {
        case cub::aaFL:
            // Values up to 500 are hundreds of feet: FL95 gives 9500 ft, about 2896 m. A larger
            // value such as 3000 is taken as 3000 m.
            if (i <= c_iMaxFlightLevel) {
                i = static_cast<int>(common::ft_To_m(static_cast<float>(i) * 100.0f));
            }
            break;
        case cub::aaUnlimited:
            i = bCeiling ? c_iUnlimitedCeiling : 0;
            break;
        case cub::aaAGL:
            // Without a known elevation, an above-ground value is used as if above sea level.
            if (iElev >= 0) {
                i += iElev;
            }
            break;
        // Values above sea level and unknown kinds are used unchanged.
        default:
            break;
    }
    return i;
}

}  // namespace

void Zone::GetVerticalLimits(int& iFloor, int& iCeiling) const {
    iFloor = LimitInMetres(m_eFloorAttr, m_uiFloor, false, s_iCurrentElev);
    iCeiling = LimitInMetres(m_eCeilingAttr, m_uiCeiling, true, s_iCurrentElev);
}

bool Zone::IsBelow(int iAlt) const {
    // Altitudes below 1 count as below, whatever the limits are.
    if (iAlt < 1) {
        return true;
    }
    // The floor in metres above sea level, whatever kind of limit it is.
    int iFloor = 0;
    int iCeiling = 0;
    GetVerticalLimits(iFloor, iCeiling);
    return iFloor <= iAlt;
}

uint32_t Zone::GetRelativePosition(float fLon, float fLat, float fAlt) const {
    const int a = common::Round(fAlt);
    int iFloor = 0;
    int iCeiling = 0;
    GetVerticalLimits(iFloor, iCeiling);
    uint32_t ui = rpAbove;
    // Both limits are inclusive. With a floor of 1000 and a ceiling of 2000, altitude 1000 and
    // altitude 2000 are both vertically inside.
    if (a < iFloor) {
        ui = rpBelow;
    } else if (a <= iCeiling) {
        ui = rpVerInside;
    }
    // The cheap bounds test runs before the polygon test on the grid point.
    if (m_fLeft <= fLon && fLon <= m_fRight && m_fBottom <= fLat && fLat <= m_fTop &&
        m_pg.IsInside(GetDig(fLon, fLat))) {
        ui |= rpHorInside;
    }
    return ui;
}

int Zone::GetProximity(float fLon, float fLat, float fAlt) const {
    const uint32_t ui = GetRelativePosition(fLon, fLat, fAlt);
    if ((ui & rpHorInside) == 0) {
        return 0;
    }
    return (ui & rpVerInside) != 0 ? 2 : 1;
}

// ---------------------------------------------------------------------------
// DisabledZones

bool DisabledZones::Item::Write(file::AbstractFile& f) const {
    // The 4-byte signature comes first, then the Disable record with its own version.
    f << m_uiZoneSignature;
    return m_disable.Write(f);
}

bool DisabledZones::Item::Read(file::AbstractFile& f) {
    const uint32_t uiStart = f.GetPos();
    f >> m_uiZoneSignature;
    // A position that did not move 4 bytes means the file ended early.
    if (f.GetPos() - uiStart != 4) {
        return false;
    }
    return m_disable.Read(f);
}

DisabledZones::DisabledZones() {
    m_vDisZones.reserve(c_uiReservedDisabled);
}

void DisabledZones::Append(uint32_t uiSignature, const Zone::Disable& d) {
    m_vDisZones.push_back(Item(uiSignature, d));
}

bool DisabledZones::Write(file::AbstractFile& f) const {
    // Items beyond 65535 are left out, so the count written always matches the items written.
    const size_t uiCount = std::min(m_vDisZones.size(), c_uiMaxDisabledItems);
    f << static_cast<uint16_t>(1) << static_cast<uint16_t>(uiCount);
    for (size_t i = 0; i < uiCount; ++i) {
        m_vDisZones[i].Write(f);
    }
    return true;
}

bool DisabledZones::Read(file::AbstractFile& f) {
    m_vDisZones.clear();
    if (f.CheckVersion("DisabledZones", 1) == 0) {
        return false;
    }
    const uint32_t uiStart = f.GetPos();
    uint16_t uiCount = 0;
    f >> uiCount;
    if (f.GetPos() - uiStart != 2) {
        return false;
    }
    // Reading stops at the first bad item; the items already read stay in the list.
    for (uint16_t ui = 0; ui < uiCount; ++ui) {
        Item item;
        if (!item.Read(f)) {
            return false;
        }
        m_vDisZones.push_back(item);
    }
    return true;
}

// ---------------------------------------------------------------------------
// Airspace

Airspace::Airspace()
    : m_pCA(nullptr),
      m_iLoadIndex(0),
      m_fLatC(0.0f),
      m_fLonC(0.0f),
      m_bCreated(false),
      m_iClearMax(0),
      m_iClearCount(0),
      m_bCreateFailed(false),
      m_uiChangeCount(0) {}

Airspace::~Airspace() {
    Clear(0);
}

bool Airspace::Clear(int iMax) {
    // Every call counts, feeding the clearing half of GetCreateCubProgress.
    ++m_iClearCount;
    m_iLoadIndex = 0;
    const bool bAll = iMax < 1;
    if (!m_signMap.empty()) {
        // The tile index goes first, so that no query reaches a deleted zone
        // while the clearing runs over several calls.
        m_keyMap.clear();
        ++m_uiChangeCount;
        // Zones are removed in signature order. With 450 zones and iMax 200, calls one to three
        // remove 200, 200 and 50 and return false. The fourth call finds the map empty, releases
        // the reader and returns true.
        const size_t uiN = bAll ? m_signMap.size() : static_cast<size_t>(iMax);
        SignatureMap::iterator it = m_signMap.begin();
        for (size_t ui = 0; it != m_signMap.end() && ui < uiN; ++it, ++ui) {
            delete it->second;
            it->second = nullptr;
        }
        // Deleted entries before it are erased now, so the next call starts with the zones that
        // are still alive.
        if (it != m_signMap.end()) {
            m_signMap.erase(m_signMap.begin(), it);
            return false;
        }
        m_signMap.clear();
        if (!bAll) {
            return false;
        }
    }
    m_keyMap.clear();
    delete m_pCA;
    m_pCA = nullptr;
    return true;
}

void Airspace::ClearAll() {
    // With iMax below 1 every zone goes in one call, so the result is true.
    const bool bCleared = Clear(-1);
    assert(bCleared == true && "Clear(-1)==true");
    (void)bCleared;
    m_iLoadIndex = 0;
}

void Airspace::Insert(Zone* pZone) {
    const uint32_t uiSig = pZone->GetSignature();
    if (m_signMap.find(uiSig) != m_signMap.end()) {
        // Insert owns the zone: a duplicate is deleted, and the caller's pointer is invalid
        // afterwards.
        delete pZone;
        return;
    }
    m_signMap[uiSig] = pZone;
    for (uint32_t uiKey : pZone->GetKeys()) {
        // A zone whose bounds span several tiles is listed under each of them.
        m_keyMap[uiKey].push_back(pZone);
    }
    ++m_uiChangeCount;
}

bool Airspace::LoadItems(int iShare) {
    assert(m_pCA != 0);
    // With 1000 items and 4 steps the share is 250, so four calls load everything. With fewer
    // items than steps the share is 0, and one item is loaded per call.
    const int iCount = m_pCA->GetItemCount();
    // At least one item per call, so that every call makes progress.
    const int iEnd = std::min(m_iLoadIndex + std::max(iShare, 1), iCount);
    for (int i = m_iLoadIndex; i < iEnd; ++i) {
        Zone* pZone = new Zone(this);
        if (pZone->CreateFromCub(m_pCA, i)) {
            Insert(pZone);
        } else {
            delete pZone;
        }
    }
    // An empty reader gives iEnd 0, which finishes on the first call.
    m_iLoadIndex = std::max(iEnd, 0);
    if (m_iLoadIndex < iCount) {
        return false;
    }
    FinishLoad();
    return true;
}

void Airspace::FinishLoad() {
    m_iLoadIndex = 0;
    // Number of Clear calls a later stepped clearing needs, including the final call that finds
    // the map empty. 450 zones give 3 + 1 = 4.
    m_iClearMax = (GetZoneCount() + c_iClearStep - 1) / c_iClearStep + 1;
    m_iClearCount = 0;
}

bool Airspace::CreateFromCub(char* pMemCub, uint32_t uiSize, uint32_t uiSteps) {
    if (uiSteps == 0) {
        uiSteps = 1;
    }
    m_bCreated = false;
    // Load index 0 means no loading is under way. The call then clears first, which takes several
    // calls when stepped, and then opens the image.
    if (m_iLoadIndex == 0) {
        if (uiSteps == 1) {
            ClearAll();
        } else if (!Clear(c_iClearStep)) {
            return false;
        }
        m_pCA = new cub::Airspace();
        if (!m_pCA->SetCubBlock(pMemCub, uiSize)) {
            m_bCreateFailed = true;
            delete m_pCA;
            m_pCA = nullptr;
            return false;
        }
        m_bCreateFailed = false;
        const cub::Header& h = m_pCA->GetHeader();
        // The centre is set before any zone is built, because every grid point and signature is
        // measured from it.
        m_fLonC = (h.GetLeft() + h.GetRight()) / 2.0f;
        m_fLatC = (h.GetTop() + h.GetBottom()) / 2.0f;
    }
    const int iShare = static_cast<int>(static_cast<uint32_t>(m_pCA->GetItemCount()) / uiSteps);
    if (!LoadItems(iShare)) {
        return false;
    }
    delete m_pCA;
    m_pCA = nullptr;
    m_bCreated = true;
    return true;
}

// Clearing fills 0 to 50 and loading fills 50 to 100. With a clear maximum of 4 and 2 clear calls
// made, the result is 25; with 500 of 1000 items loaded, it is 75.
int Airspace::GetCreateCubProgress() const {
    if (m_bCreated) {
        return 100;
    }
    if (m_iLoadIndex == 0) {
        if (m_iClearMax == 0) {
            return 0;
        }
        return std::min(m_iClearCount * 50 / m_iClearMax, 50);
    }
    if (m_pCA != nullptr && m_pCA->GetItemCount() > 0) {
        return 50 + static_cast<int>(static_cast<int64_t>(m_iLoadIndex) * 50 / m_pCA->GetItemCount());
    }
    return 100;
}

// True keeps the current reader. False replaces it with a new one, which AppendInSteps and Append
// require. Existing zones and the centre stay as they are.
void Airspace::StartCreating(bool bFlag) {
    m_bCreated = false;
    if (!bFlag) {
        delete m_pCA;
        m_pCA = new cub::Airspace();
    }
}

bool Airspace::AppendInSteps(char* pMemCub, uint32_t uiSize, uint32_t uiSteps) {
    assert(m_pCA != 0);
    if (uiSteps == 0) {
        uiSteps = 1;
    }
    // Appended zones use the centre from the last CreateFromCub.
    if (!m_pCA->SetCubBlock(pMemCub, uiSize)) {
        m_bCreateFailed = true;
        return false;
    }
    m_bCreateFailed = false;
    const int iShare = static_cast<int>(static_cast<uint32_t>(m_pCA->GetItemCount()) / uiSteps);
    return LoadItems(iShare);
}

void Airspace::FinishCreating() {
    m_bCreated = true;
    delete m_pCA;
    m_pCA = nullptr;
}

bool Airspace::Append(char* pMemCub, uint32_t uiSize, InputFileType eIFT) {
    assert(m_pCA != 0);
    switch (eIFT) {
        // Every item of the image is loaded in this one call.
        case iftCUB: {
            if (!m_pCA->SetCubBlock(pMemCub, uiSize)) {
                return false;
            }
            for (int i = 0; i < m_pCA->GetItemCount(); ++i) {
                Zone* pZone = new Zone(this);
                if (pZone->CreateFromCub(m_pCA, i)) {
                    Insert(pZone);
                } else {
                    delete pZone;
                }
            }
            break;
        }
        case iftSUA:
        case iftOpenTXT:
        case iftAIP: {
            // When no parser exists for the kind, nothing is added and the call still returns
            // true.
            parse::AbstractAirspaceParser* pParser = NewTextParser(eIFT);
            if (pParser == nullptr || pMemCub == nullptr) {
                delete pParser;
                break;
            }
            // The parsers read a NUL-terminated text.
            std::vector<char> vText(pMemCub, pMemCub + uiSize);
            vText.push_back('\0');
            pParser->SetSource(vText.data());
            int iPos = 0;
            while (true) {
                Zone* pZone = new Zone(this);
                if (!pZone->CreateFromParser(pParser, iPos)) {
                    delete pZone;
                    break;
                }
                Insert(pZone);
            }
            delete pParser;
            break;
        }
        default:
            break;
    }
    return true;
}

// The copy keeps its original signature and vertices. Only the owner pointer changes.
bool Airspace::Append(const Zone& z) {
    if (m_signMap.find(z.GetSignature()) != m_signMap.end()) {
        return false;
    }
    Zone* pZone = new Zone(z);
    pZone->SetAirspace(this);
    Insert(pZone);
    return true;
}

bool Airspace::Save(char* /*pMemCub*/, int& iSize, const char* /*pchName*/) {
    iSize = 0;
    return false;
}

Zone* Airspace::FindBySignature(uint32_t uiSignature) const {
    const SignatureMap::const_iterator it = m_signMap.find(uiSignature);
    return it != m_signMap.end() ? it->second : nullptr;
}

// Angles relative to the centre become whole metres, limited by GridMetres.
gui::Point Airspace::GetDig(float fLon, float fLat) const {
    return gui::Point(GridMetres(fLon - m_fLonC), GridMetres(fLat - m_fLatC));
}

void Airspace::GetZones(const VecKey& vKeys, ConPZone& vZone) const {
    vZone.clear();
    for (uint32_t uiKey : vKeys) {
        const KeyMap::const_iterator it = m_keyMap.find(uiKey);
        if (it != m_keyMap.end()) {
            vZone.insert(vZone.end(), it->second.begin(), it->second.end());
        }
    }
    // Zones found under several tiles appear once; the result is ordered by pointer value.
    std::sort(vZone.begin(), vZone.end());
    vZone.erase(std::unique(vZone.begin(), vZone.end()), vZone.end());
}

void Airspace::GetZones(float fW, float fS, float fE, float fN, ConPZone& vZone) const {
    vZone.clear();
    // While loading, the maps are still being filled, so no zones are reported.
    if (IsLoading()) {
        return;
    }
    VecKey vKeys;
    common::GetKeysInRectRad(fW, fS, fE, fN, vKeys);
    GetZones(vKeys, vZone);
    // Only zones whose grid rectangle meets the query rectangle are kept.
    const gui::Rect rc(GetDig(fW, fS), GetDig(fE, fN));
    vZone.erase(std::remove_if(vZone.begin(), vZone.end(),
                               [&rc](const Zone* p) { return !p->GetBoundingRect().Intersects(rc); }),
                vZone.end());
}

void Airspace::GetZones(float fLon, float fLat, float fR, ConPZone& vZone) const {
    float fW = 0.0f;
    float fS = 0.0f;
    float fE = 0.0f;
    float fN = 0.0f;
    // The circle is widened to its west/south/east/north box, so zones near the box corners also
    // pass.
    common::GetWSEN(fLon, fLat, fR, fW, fS, fE, fN);
    GetZones(fW, fS, fE, fN, vZone);
}

void Airspace::GetParameters(float& fLeft, float& fTop, float& fRight, float& fBottom, float& fMaxW, float& fMaxH,
                             int& iMaxPts) const {
    // With no zones, every result stays 0.
    fLeft = fTop = fRight = fBottom = fMaxW = fMaxH = 0.0f;
    iMaxPts = 0;
    bool bFirst = true;
    for (const SignatureMap::value_type& e : m_signMap) {
        float fL = 0.0f;
        float fT = 0.0f;
        float fR = 0.0f;
        float fB = 0.0f;
        e.second->GetBoundingRect(fL, fT, fR, fB);
        if (bFirst) {
            fLeft = fL;
            fTop = fT;
            fRight = fR;
            fBottom = fB;
            bFirst = false;
        } else {
            fLeft = std::min(fLeft, fL);
            fTop = std::max(fTop, fT);
            fRight = std::max(fRight, fR);
            fBottom = std::min(fBottom, fB);
        }
        fMaxW = std::max(fMaxW, fR - fL);
        fMaxH = std::max(fMaxH, fT - fB);
        iMaxPts = std::max(iMaxPts, e.second->GetPointCount());
    }
}

void Airspace::GetDisabledZones(ConPZone& v) const {
    // Appends to v without clearing it first.
    for (const SignatureMap::value_type& e : m_signMap) {
        if (e.second->GetDisable().GetType() != Zone::dtNotDisabled) {
            v.push_back(e.second);
        }
    }
}

bool Airspace::WriteDisabled(file::AbstractFile& f, common::JulianDay jd, int iTime) const {
    DisabledZones dz;
    for (const SignatureMap::value_type& e : m_signMap) {
        // Only zones disabled at the given moment are saved. Expired date limits and warning-only
        // entries are dropped.
        if (e.second->IsDisabled(jd, iTime)) {
            dz.Append(e.first, e.second->GetDisable());
        }
    }
    return dz.Write(f);
}

// Entries apply only to zones already loaded, so this must follow loading. Signatures with no zone
// are ignored.
bool Airspace::ReadDisabled(file::AbstractFile& f) {
    DisabledZones dz;
    const bool bOK = dz.Read(f);
    // Items read before a bad one still apply.
    for (int i = 0; i < dz.GetCount(); ++i) {
        Zone* pZone = FindBySignature(dz.GetItem(i).GetZoneSignature());
        if (pZone != nullptr) {
            pZone->SetDisable(dz.GetItem(i).GetDisable());
        }
    }
    return bOK;
}

}  // namespace data
